// Reading and writing the largest experiment file (an L81 inner array, an outer array, 120 samples per
// trial), each beside its floor: one plain read of the file's bytes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "bench_fixture.h"
#include "core/experiment_file.h"
#include "core/experiment_record.h"

namespace {

using namespace kv;

// The process id keeps two runs at the same time from sharing a file. Within one process every
// call gives the same path, so each benchmark rewrites the file and removes it at its end.
std::string ScratchPath() {
    return (std::filesystem::temp_directory_path() / ("kv-bench-" + std::to_string(::getpid()) + ".kvw"))
        .string();
}

std::unique_ptr<ExperimentRecord> LargestExperiment() {
    auto r = std::make_unique<ExperimentRecord>();
    bench::BuildArray(*r, 3, 4);  // L81, 40 columns
    r->CurrentArrayName = "L81";
    // The outer array: an L8 of seven noise factors.
    for (int t = 1; t <= 8; ++t)
        for (int c = 1; c <= 7; ++c)
            r->OuterArray(c, t) = static_cast<uint8_t>(1 + (((t - 1) >> (c % 3)) & 1));
    r->NumOuterTrials = 8;
    r->NumOuterRowsStored = 8;
    r->NumOuterColumns = 7;
    r->OuterArrayName = "L8";
    for (int c = 1; c <= 7; ++c) r->NoiseFactorName(c) = "Noise " + std::to_string(c);
    r->NumResultsPerTrial = kMaxSamples;
    // BuildArray has set NumTrials to 3^4 = 81, so it must run first; the loops then fill 81 x 120
    // = 9720 results, each between 982.75 and 1017.25.
    for (int t = 1; t <= r->NumTrials; ++t)
        for (int s = 1; s <= kMaxSamples; ++s)
            r->ResultData(s, t) = static_cast<float>(1000 + 17.25 * std::sin(3.0 * t + s));
    SetColumnStatusForDefault(*r);
    return r;
}

// Binary mode and the stream-buffer iterator take each byte as it stands, white space included. A
// file that can't be opened gives an empty string.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

double Seconds(std::chrono::steady_clock::time_point start, int64_t iterations) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
           static_cast<double>(iterations);
}

// Writes the largest experiment to a scratch file and times `step` on it beside a plain read of its bytes.
template <class Step>
void RunOnLargestFile(benchmark::State& state, Step step) {
    // Building the record, the first write and the floor all come before the clock starts, so none
    // of them counts in the step's time.
    auto r = LargestExperiment();
    const std::string path = ScratchPath();
    if (!WriteExperimentFile(*r, path)) {
        state.SkipWithError("the experiment file could not be written");
        return;
    }
    const double floor = bench::FloorSeconds([&] { benchmark::DoNotOptimize(Bytes(path)); }, 20);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        if (!step(*r, path)) {
            state.SkipWithError("the experiment file could not be written or read back");
            // SkipWithError only marks the run as failed; leaving the loop is up to the caller.
            break;
        }
    bench::ReportAgainstFloor(state, Seconds(start, state.iterations()), floor);
    // The size is taken while the file still exists: file_size throws on a missing path, so the
    // removal comes last.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
    std::filesystem::remove(path);
}

void BM_WriteLargestFile(benchmark::State& state) {
    RunOnLargestFile(
        state, [](ExperimentRecord& r, const std::string& path) { return WriteExperimentFile(r, path); });
}

// Both records are allocated once, outside the timed loop, and are separate from the record that
// was written.
void BM_ReadLargestFile(benchmark::State& state) {
    auto read = std::make_unique<ExperimentRecord>();
    auto scratch = std::make_unique<ExperimentRecord>();
    RunOnLargestFile(state, [&](ExperimentRecord&, const std::string& path) {
        // Readkv4 is handed no path, only the records, so the path travels in the record and is
        // set again before each read.
        read->UseOpenedPath = -1;
        read->OpenedPath = path;
        return Readkv4(*read, *scratch);
    });
}

// The unit changes only the reported times; floor_us stays in microseconds.
BENCHMARK(BM_WriteLargestFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLargestFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
