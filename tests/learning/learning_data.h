#pragma once
// The installed data folder of the source tree, for the learning aids' tests.
#include <cstdlib>
#include <string>

namespace kv::test {

inline std::string InstalledDataFolder() {
    const char* root = std::getenv("KV_SOURCE_DIR");
    if (root && *root) return std::string(root) + "/data/";
    const std::string here = __FILE__;
    return here.substr(0, here.rfind("/tests/")) + "/data/";
}

}  // namespace kv::test
