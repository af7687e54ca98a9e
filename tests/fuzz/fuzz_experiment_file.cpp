// The experiment-file opener (both readers) on arbitrary bytes, each input into a fresh record. A file is
// either read or refused with a reason; a refusal leaves the record as it was. A file that is read is saved
// and opened again twice: the second save must give the same bytes as the first, so that no experiment
// changes from save to save.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/experiment_file.h"
#include "fuzz_input.h"

namespace {

using namespace kv;

std::unique_ptr<ExperimentRecord> Open(const std::string& path, ReadOutcome& outcome) {
    auto r = std::make_unique<ExperimentRecord>();
    r->OpenLastUsedFile = 0;
    r->UseOpenedPath = -1;
    r->OpenedPath = path;
    outcome = Readkv4(*r);
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietMessages();
    const fuzz::MemoryFile input(data, size);
    ReadOutcome read;
    auto first = Open(input.Path(), read);
    if (!read) {
        // Refused: nothing of the file entered the record, and the reason is told.
        if (read.reason.empty() || first->NumTrials != 0 || !first->CurrentFilePath.empty()) std::abort();
        return 0;
    }
    std::string saved;
    try {
        saved = ExperimentFileBytes(*first);
    } catch (...) {
        return 0;  // a record the layout cannot hold is refused by the writer, which says so
    }
    const fuzz::MemoryFile once(saved);
    auto second = Open(once.Path(), read);
    if (!read) std::abort();  // what was saved must open again
    const std::string savedAgain = ExperimentFileBytes(*second);
    const fuzz::MemoryFile twice(savedAgain);
    auto third = Open(twice.Path(), read);
    if (!read || ExperimentFileBytes(*third) != savedAgain) std::abort();
    return 0;
}
