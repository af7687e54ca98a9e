#pragma once
// The nominal optimum as a sum to bring to a goal: one option is chosen from each block (a factor, or the
// factors an interaction ties together, with the contributions they bring), and the sum of the chosen values
// is to come as close to the goal as any combination can.
//
// Every combination is weighed by meeting in the middle: the blocks are split into two halves, the sums of
// each half's combinations are listed in ascending order, and one merge walks the first half's sums up and
// the second's down towards the goal. That stays exact as long as each half stays within the limit below
// (bench/nominal_search_bench.cpp keeps the largest exact search under 0.2 s); beyond it a stated heuristic
// chooses.
#include <cstddef>
#include <vector>

namespace kv {

// The most combinations either half of an exact search may have.
struct ExactSearchLimits {
    double half = 600000;  // 2^19 and 3^12 fit
};

struct NearestSumChoice {
    std::vector<size_t> option;  // the option chosen in each block
    double sum = 0;              // the sum of their values, added in block order
    bool exact = true;           // every combination was weighed; false: the heuristic chose
};

// `blocks[i]` lists the values of block i's options (at least one each). Beyond the limits: the blocks with
// the smallest spread of values, as many as an exact search takes, are searched exactly, after the others
// were set one at a time from the widest down, each aiming at what the rest can reach; then single changes
// of any block are taken while they bring the sum closer.
NearestSumChoice NearestSum(const std::vector<std::vector<double>>& blocks, double goal,
                            const ExactSearchLimits& limits = {});

// Whether every combination of blocks with these option counts is weighed.
bool NearestSumIsExact(const std::vector<size_t>& optionCounts, const ExactSearchLimits& limits = {});

}  // namespace kv
