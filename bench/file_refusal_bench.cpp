// Files that cannot be what a reader expects are refused quickly and without taking memory: a 60 MB file of
// nothing but line ends (beyond the size limit, refused before it is read) and a 15 MB one (within the size,
// beyond the line count, given up while it is read), each offered to the experiment opener, the results
// import, the array data files and the INI file. The counter peak_rss_growth_kb is the growth of the
// process's peak resident size over the whole run of a benchmark; it stays near 0.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/experiment_file.h"
#include "core/experiment_record.h"
#include "core/results_file.h"
#include "design/array_editor.h"
#include "platform/ini/profile.h"

namespace {

using namespace kv;

long PeakRssKb() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// A file of `megabytes` MB of line ends in a folder of its own, removed at exit.
const std::string& LineEnds(int megabytes) {
    static const std::string folder = [] {
        std::string f =
            (std::filesystem::temp_directory_path() / ("kv-bench-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(f);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(
                (std::filesystem::temp_directory_path() / ("kv-bench-" + std::to_string(::getpid()))), ec);
        });
        return f;
    }();
    static std::string paths[2];
    std::string& path = paths[megabytes > 30 ? 1 : 0];
    if (path.empty()) {
        path = folder + "/LINES" + std::to_string(megabytes) + ".KVW";
        std::ofstream out(path, std::ios::binary);
        const std::string chunk(1 << 20, '\n');
        for (int i = 0; i < megabytes; ++i)
            out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    }
    return path;
}

template <typename Read>
void Refuse(benchmark::State& state, Read read) {
    const std::string& path = LineEnds(static_cast<int>(state.range(0)));
    const long before = PeakRssKb();
    for (auto _ : state) benchmark::DoNotOptimize(read(path));
    state.counters["peak_rss_growth_kb"] = static_cast<double>(PeakRssKb() - before);
}

void ExperimentFile(benchmark::State& state) {
    auto r = std::make_unique<ExperimentRecord>();
    auto scratch = std::make_unique<ExperimentRecord>();
    Refuse(state, [&](const std::string& path) {
        r->OpenLastUsedFile = 0;
        r->UseOpenedPath = -1;
        r->OpenedPath = path;
        return Readkv4(*r, *scratch).ok;
    });
}

void ResultsFile(benchmark::State& state) {
    Refuse(state, [](const std::string& path) {
        ResultsFileTable table;
        return ReadResultsFile(path, table).ok;
    });
}

void ArrayDataFile(benchmark::State& state) {
    Refuse(state, [](const std::string& path) {
        Table2<uint8_t> levels(1, kMaxTrials, 1, kMaxColumns);
        int16_t rows = 0, columns = 0;
        std::string problem;
        return ReadArrayDataFile(path, levels, rows, columns, problem);
    });
}

void IniFile(benchmark::State& state) {
    Refuse(state, [](const std::string& path) {
        std::string value;
        return GetPrivateProfileString("Paths", "DataPath", "", value, 256, path);
    });
}

}  // namespace

BENCHMARK(ExperimentFile)->Arg(60)->Arg(15)->Unit(benchmark::kMillisecond);
BENCHMARK(ResultsFile)->Arg(60)->Arg(15)->Unit(benchmark::kMillisecond);
BENCHMARK(ArrayDataFile)->Arg(60)->Arg(15)->Unit(benchmark::kMillisecond);
BENCHMARK(IniFile)->Arg(60)->Arg(15)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
