#pragma once
// What the benchmarks share: the largest designs built in memory, and the best-of-batches timing of a floor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/experiment_record.h"

namespace kv::bench {

// A full orthogonal array of base p (2 or 3) with p^k runs: one column per direction vector of GF(p)^k whose
// first non-zero entry is 1; the level of a run is 1 + (the direction . the run's digits) mod p.
inline void BuildArray(ExperimentRecord& r, int p, int k) {
    int runs = 1;
    for (int i = 0; i < k; ++i) runs *= p;
    int column = 0;
    for (int v = 1; v < runs; ++v) {
        int digits[8] = {}, x = v, lead = -1;
        for (int i = 0; i < k; ++i, x /= p) digits[i] = x % p;
        for (int i = k - 1; i >= 0 && lead < 0; --i)
            if (digits[i] != 0) lead = digits[i];
        if (lead != 1) continue;
        ++column;
        for (int t = 0; t < runs; ++t) {
            int y = t, dot = 0;
            for (int i = 0; i < k; ++i, y /= p) dot += digits[i] * (y % p);
            r.InnerArray(column, t + 1) = static_cast<uint8_t>(1 + dot % p);
        }
    }
    r.NumTrials = static_cast<int16_t>(runs);
    r.NumColumns = static_cast<int16_t>(column);
    for (int c = 1; c <= column; ++c) {
        r.FactorName(c) = "Factor " + std::to_string(c);
        r.LevelDesc(c, 1) = "Low";
    }
}

// Seconds of one call of `floor`, the best of a few batches (the least disturbed).
template <class F>
double FloorSeconds(F&& floor, int batch) {
    using Clock = std::chrono::steady_clock;
    double best = 1e30;
    for (int b = 0; b < 5; ++b) {
        const auto start = Clock::now();
        for (int i = 0; i < batch; ++i) floor();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count() / batch);
    }
    return best;
}

// Reports a measured time per iteration beside its floor: floor_us, and x_floor the time over the floor.
inline void ReportAgainstFloor(benchmark::State& state, double seconds, double floor) {
    state.counters["floor_us"] = floor * 1e6;
    state.counters["x_floor"] = floor > 0 ? seconds / floor : 0;
}

}  // namespace kv::bench
