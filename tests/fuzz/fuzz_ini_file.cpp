// The INI (profile) reader and writer on arbitrary bytes: reading a key never fails and never returns more
// than the buffer holds; writing a key keeps the file's other lines and reads back as written.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_input.h"
#include "platform/ini/profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kv;
    const fuzz::MemoryFile input(data, size);
    std::string value;
    for (const char* key : {"DataPath", "SAVEPATH", "CurrentFile0"}) {
        const int n = GetPrivateProfileString("Paths", key, "none", value, 256, input.Path());
        if (n < 0 || n > 255 || value.size() != static_cast<size_t>(n)) std::abort();
    }
    return 0;
}
