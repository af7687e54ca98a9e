// The precise root and logarithm of a trial's figures: the variances and mean squares of 120 decimals of
// seven digits (as an analysis takes them, exact fractions of some 60 bits over 30), beside the floor of the
// double root and logarithm of the same figures; and operands of some 256 bits over 256, the widest an
// analysis keeps quick.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "bench_fixture.h"
#include "platform/basic/exact_number.h"
#include "platform/basic/precise_functions.h"

namespace {

using namespace kv;

constexpr int kTrials = 81;
constexpr int kSamples = 120;

struct Figures {
    std::vector<ExactNumber> variances, meanSquares;
};

// Each trial's 120 decimals of three places about its own centre; the exact sums over n.
Figures TrialFigures() {
    Figures f;
    std::mt19937_64 random(81);
    for (int t = 0; t < kTrials; ++t) {
        const auto centre = static_cast<int64_t>(random() % 9000000) + 1000000;
        BigInt sum, squares;
        for (int s = 0; s < kSamples; ++s) {
            const BigInt units(centre + static_cast<int64_t>(random() % 20001) - 10000);
            sum += units;
            squares += units * units;
        }
        const BigInt n(kSamples), scale(1000000);
        f.variances.emplace_back(n * squares - sum * sum, n * BigInt(kSamples - 1) * scale);
        f.meanSquares.emplace_back(squares, n * scale);
    }
    return f;
}

// Fractions of 256 bits over 256.
std::vector<ExactNumber> WideOperands() {
    std::vector<ExactNumber> xs;
    std::mt19937_64 random(256);
    const auto wide = [&] {
        BigInt v(static_cast<int64_t>(random() >> 1) | (int64_t{1} << 62));
        for (int i = 0; i < 3; ++i) v = v.Shifted(64) + BigInt(static_cast<int64_t>(random() >> 1));
        return v;
    };
    for (int i = 0; i < kTrials; ++i) xs.emplace_back(wide(), wide());
    return xs;
}

// The floor: the double root or logarithm of each figure's nearest double.
template <class Function>
double DoubleFloor(const std::vector<ExactNumber>& xs, Function f) {
    std::vector<double> values;
    for (const ExactNumber& x : xs) values.push_back(x.ToDouble());
    return bench::FloorSeconds(
               [&] {
                   for (double v : values) benchmark::DoNotOptimize(f(v));
               },
               200) /
           static_cast<double>(xs.size());
}

template <class Precise>
void PerFigure(benchmark::State& state, const std::vector<ExactNumber>& xs, double floor, Precise precise) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        for (const ExactNumber& x : xs) benchmark::DoNotOptimize(precise(x));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                           static_cast<double>(state.iterations() * static_cast<int64_t>(xs.size()));
    bench::ReportAgainstFloor(state, seconds, floor);
    state.counters["ns_per_call"] = seconds * 1e9;
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(xs.size()));
}

double Root(double v) { return std::sqrt(v); }
double Log(double v) { return std::log10(v); }

void BM_PreciseSqrtOfVariances(benchmark::State& state) {
    const Figures f = TrialFigures();
    PerFigure(state, f.variances, DoubleFloor(f.variances, Root), PreciseSqrt);
}

void BM_PreciseLog10OfMeanSquares(benchmark::State& state) {
    const Figures f = TrialFigures();
    PerFigure(state, f.meanSquares, DoubleFloor(f.meanSquares, Log), PreciseLog10);
}

void BM_PreciseLog10OfVariances(benchmark::State& state) {
    const Figures f = TrialFigures();
    PerFigure(state, f.variances, DoubleFloor(f.variances, Log), PreciseLog10);
}

void BM_PreciseSqrtOfWideOperands(benchmark::State& state) {
    const std::vector<ExactNumber> xs = WideOperands();
    PerFigure(state, xs, DoubleFloor(xs, Root), PreciseSqrt);
}

void BM_PreciseLog10OfWideOperands(benchmark::State& state) {
    const std::vector<ExactNumber> xs = WideOperands();
    PerFigure(state, xs, DoubleFloor(xs, Log), PreciseLog10);
}

}  // namespace

BENCHMARK(BM_PreciseSqrtOfVariances)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreciseLog10OfMeanSquares)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreciseLog10OfVariances)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreciseSqrtOfWideOperands)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreciseLog10OfWideOperands)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
