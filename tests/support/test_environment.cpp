#include "support/test_environment.h"

#include <dirent.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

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

// The threads of this process as the system lists them; -1 when it cannot tell.
int ThreadCount() {
    DIR* tasks = opendir("/proc/self/task");
    if (tasks == nullptr) return -1;
    int count = 0;
    while (const dirent* entry = readdir(tasks))
        if (entry->d_name[0] != '.') ++count;
    closedir(tasks);
    return count;
}

}  // namespace

void SetTestEnvironmentDefaults() {
    SetIfEmpty("KV_SOURCE_DIR", KV_SOURCE_DIR_DEFAULT);
    SetIfEmpty("KV_FIXTURES", KV_FIXTURES_DEFAULT);
    // The profile (its data and save folders) is read wherever no test wrote one: never the user's, which
    // `make run` writes, so that a test finds the same profile on a developer's machine as on a fresh one.
    static std::string configDir;
    std::string pattern = (std::filesystem::temp_directory_path() / "kv-test-config-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "No temporary profile folder could be made (%s)\n", pattern.c_str());
        std::exit(1);
    }
    configDir = pattern;
    setenv("XDG_CONFIG_HOME", configDir.c_str(), 1);
    // Qt warns before the first test when the session has no runtime folder (a bare CI machine): one of the
    // program's own, private as Qt wants it.
    const std::string runtimeDir = configDir + "/runtime";
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if ((runtime == nullptr || *runtime == '\0') && mkdir(runtimeDir.c_str(), 0700) == 0)
        setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(configDir, ignored);
    });
}

void AwaitOtherThreadsGone() {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(10);
    int count = ThreadCount();
    while (count > 1 && steady_clock::now() < deadline) {
        std::this_thread::sleep_for(milliseconds(1));
        count = ThreadCount();
    }
    // Said, not failed: the leak check at exit may still pass, and if it fails this line tells why.
    if (count > 1)
        std::fprintf(stderr,
                     "AwaitOtherThreadsGone: %d thread(s) besides the main one still run after 10 s\n",
                     count - 1);
}

}  // namespace kv::test
