#include "support/test_environment.h"

#include <cstdlib>

// Sanitizer defaults live here rather than in the test environment, so a test program run by hand behaves as
// it does under CTest. Leak checking is on; what Qt and fontconfig keep until exit is suppressed by the list
// in support/lsan.supp.
extern "C" const char* __asan_default_options() { return "detect_leaks=1"; }
extern "C" const char* __lsan_default_options() { return "suppressions=" KV_LSAN_SUPPRESSIONS; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

namespace kv::test {

namespace {

void SetIfEmpty(const char* name, const char* value) {
    const char* now = std::getenv(name);
    if (now == nullptr || *now == '\0') setenv(name, value, 1);
}

}  // namespace

void SetTestEnvironmentDefaults() {
    SetIfEmpty("KV_SOURCE_DIR", KV_SOURCE_DIR_DEFAULT);
    SetIfEmpty("KV_FIXTURES", KV_FIXTURES_DEFAULT);
}

}  // namespace kv::test
