#pragma once
// The main-effects report's experiment of many rows, for its recording-surface cases and its PDF.
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "analysis/level_averages.h"
#include "analysis_fixture.h"

namespace kv::testing {

// A 64-run array of two-level columns (column c at level 1 + parity of (t - 1) & c) with the first `listed`
// columns analysed and the rest marked unused.
inline std::unique_ptr<Experiment> TwoLevelColumns(int listed) {
    std::vector<std::vector<uint8_t>> rows(64, std::vector<uint8_t>(63));
    for (int t = 1; t <= 64; ++t)
        for (int c = 1; c <= 63; ++c)
            rows[t - 1][c - 1] = static_cast<uint8_t>(1 + std::popcount(unsigned(t - 1) & unsigned(c)) % 2);
    auto e = std::make_unique<Experiment>(rows);
    std::vector<double> y;
    for (int t = 1; t <= 64; ++t) y.push_back(0.5 * t);
    e->TrialValues(y);
    for (int c = listed + 1; c <= 63; ++c) e->MarkUnused(c);
    ComputeLevelAverages(e->r, e->a);
    SelectLevelDifference(e->r, e->a, "L2 - L1");
    return e;
}

}  // namespace kv::testing
