// Feeds arbitrary bytes to the experiment-file opener (both readers) and to the results import. Every input
// must end in a read or a message, never in a crash or an access out of bounds; a failed read must leave the
// record without a file name.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "core/experiment_file.h"
#include "core/results_file.h"
#include "platform/basic/msgbox.h"

namespace {

const std::string& ScratchFile() {
    static const std::string path = "/tmp/kv-fuzz-" + std::to_string(::getpid()) + ".kvw";
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        kv::SetMsgBoxHandler([](const std::string&, int style, const std::string&) {
            return (style & 7) == kv::vbYesNo ? int(kv::vbYes) : int(kv::vbOK);
        });
        return true;
    }();
    (void)quiet;
    {
        std::ofstream f(ScratchFile(), std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    static auto r = std::make_unique<kv::ExperimentRecord>();
    r->OpenLastUsedFile = 0;
    r->UseOpenedPath = -1;
    r->OpenedPath = ScratchFile();
    if (!kv::Readkv4(*r) && !r->CurrentFilePath.empty()) std::abort();

    r->NumTrials = 8;
    r->NumResultsPerTrial = 3;
    kv::ImportResults(*r, ScratchFile());
    return 0;
}
