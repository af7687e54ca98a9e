#include "analysis/nominal_search.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

namespace kv {

namespace {

using Blocks = std::vector<std::vector<double>>;

struct Split {
    std::vector<size_t> first, second;  // block numbers of the two halves
    double firstCount = 1, secondCount = 1;
    bool Fits(const ExactSearchLimits& l) const { return firstCount <= l.half && secondCount <= l.half; }
};

// The largest blocks first, each into the half with fewer combinations so far.
Split SplitBlocks(const std::vector<size_t>& counts, const std::vector<size_t>& which) {
    std::vector<size_t> order = which;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return counts[a] > counts[b]; });
    Split s;
    for (size_t b : order) {
        const double n = static_cast<double>(counts[b]);
        if (s.firstCount <= s.secondCount) {
            s.first.push_back(b);
            s.firstCount *= n;
        } else {
            s.second.push_back(b);
            s.secondCount *= n;
        }
    }
    std::sort(s.first.begin(), s.first.end());
    std::sort(s.second.begin(), s.second.end());
    return s;
}

// Calls f(number, sum) for every combination of the half's blocks, the last block turning fastest, until f
// answers false. The sum is always added in the same order, so a sum met again compares equal.
template <class F>
void EachCombination(const Blocks& blocks, const std::vector<size_t>& half, F&& f) {
    const size_t k = half.size();
    if (k == 0) {
        f(uint64_t{0}, 0.0);
        return;
    }
    std::vector<size_t> at(k, 0);
    std::vector<double> prefix(k, 0);
    auto fill = [&](size_t from) {
        for (size_t j = from; j < k; ++j) prefix[j] = (j > 0 ? prefix[j - 1] : 0.0) + blocks[half[j]][at[j]];
    };
    fill(0);
    for (uint64_t n = 0;; ++n) {
        if (!f(n, prefix[k - 1])) return;
        size_t j = k - 1;
        while (++at[j] == blocks[half[j]].size()) {
            at[j] = 0;
            if (j == 0) return;
            --j;
        }
        fill(j);
    }
}

void Decode(const Blocks& blocks, const std::vector<size_t>& half, uint64_t n, std::vector<size_t>& option) {
    for (size_t j = half.size(); j-- > 0;) {
        const uint64_t size = blocks[half[j]].size();
        option[half[j]] = static_cast<size_t>(n % size);
        n /= size;
    }
}

// The sums of every combination of the half's blocks in ascending order, built block by block: the sums so
// far plus each option are sorted runs, merged. Each sum is added in block order, as EachCombination adds it.
std::vector<double> SortedSums(const Blocks& blocks, const std::vector<size_t>& half) {
    std::vector<double> sums{0.0}, next;
    for (size_t b : half) {
        const std::vector<double>& options = blocks[b];
        next.resize(sums.size() * options.size());
        if (options.size() <= 4) {
            std::vector<double> sorted = options;
            std::sort(sorted.begin(), sorted.end());
            size_t at[4] = {0, 0, 0, 0};
            for (double& out : next) {
                size_t pick = options.size();
                double least = 0;
                for (size_t o = 0; o < sorted.size(); ++o) {
                    if (at[o] == sums.size()) continue;
                    const double v = sums[at[o]] + sorted[o];
                    if (pick == options.size() || v < least) {
                        pick = o;
                        least = v;
                    }
                }
                out = least;
                ++at[pick];
            }
        } else {
            size_t k = 0;
            for (double v : options)
                for (double prefix : sums) next[k++] = prefix + v;
            std::sort(next.begin(), next.end());
        }
        sums.swap(next);
    }
    return sums;
}

// Finds a combination of the half whose sum is `sum` (as SortedSums computed it) and sets its options.
void FindCombination(const Blocks& blocks, const std::vector<size_t>& half, double sum,
                     std::vector<size_t>& option) {
    EachCombination(blocks, half, [&](uint64_t n, double v) {
        if (v != sum) return true;
        Decode(blocks, half, n, option);
        return false;
    });
}

// The exact search over the blocks of a split: both halves' sums sorted, then one merge that walks the first
// upwards and the second downwards towards the goal. The options of the split's blocks go into `option`.
void MeetInTheMiddle(const Blocks& blocks, const Split& s, double goal, std::vector<size_t>& option) {
    const std::vector<double> low = SortedSums(blocks, s.first), high = SortedSums(blocks, s.second);
    double bestDistance = std::numeric_limits<double>::infinity(), bestLow = 0, bestHigh = 0;
    size_t i = 0, j = high.size();
    while (i < low.size() && j > 0) {
        const double sum = low[i] + high[j - 1];
        const double d = std::fabs(sum - goal);
        if (d < bestDistance) {
            bestDistance = d;
            bestLow = low[i];
            bestHigh = high[j - 1];
        }
        if (sum < goal)
            ++i;
        else if (sum > goal)
            --j;
        else
            break;
    }
    FindCombination(blocks, s.first, bestLow, option);
    FindCombination(blocks, s.second, bestHigh, option);
}

double SumOf(const Blocks& blocks, const std::vector<size_t>& option) {
    double sum = 0;
    for (size_t b = 0; b < blocks.size(); ++b) sum += blocks[b][option[b]];
    return sum;
}

}  // namespace

bool NearestSumIsExact(const std::vector<size_t>& optionCounts, const ExactSearchLimits& limits) {
    std::vector<size_t> all(optionCounts.size());
    std::iota(all.begin(), all.end(), size_t{0});
    return SplitBlocks(optionCounts, all).Fits(limits);
}

NearestSumChoice NearestSum(const Blocks& blocks, double goal, const ExactSearchLimits& limits) {
    NearestSumChoice c;
    c.option.assign(blocks.size(), 0);
    std::vector<size_t> counts;
    for (const auto& b : blocks) counts.push_back(b.size());
    std::vector<size_t> all(blocks.size());
    std::iota(all.begin(), all.end(), size_t{0});
    std::vector<double> low(blocks.size()), high(blocks.size());
    double lowest = 0, highest = 0;
    for (size_t b = 0; b < blocks.size(); ++b) {
        low[b] = *std::min_element(blocks[b].begin(), blocks[b].end());
        high[b] = *std::max_element(blocks[b].begin(), blocks[b].end());
        lowest += low[b];
        highest += high[b];
    }
    // A goal that no sum reaches is nearest the largest sum (or the smallest), each block at its largest
    // (smallest) option, the first of equals. Decided so, the goal is never added to a sum: results far from
    // their target put it so far beyond contributions of millionths that every sum less the goal is the same
    // double.
    if (goal >= highest || goal <= lowest) {
        for (size_t b = 0; b < blocks.size(); ++b) {
            const auto& options = blocks[b];
            c.option[b] =
                static_cast<size_t>((goal >= highest ? std::max_element(options.begin(), options.end())
                                                     : std::min_element(options.begin(), options.end())) -
                                    options.begin());
        }
        c.sum = SumOf(blocks, c.option);
        return c;
    }
    const Split whole = SplitBlocks(counts, all);
    if (whole.Fits(limits)) {
        MeetInTheMiddle(blocks, whole, goal, c.option);
        c.sum = SumOf(blocks, c.option);
        return c;
    }

    // Too many combinations: the fine blocks exactly, the coarse ones set first.
    c.exact = false;
    std::vector<size_t> bySpread = all;  // widest first
    std::stable_sort(bySpread.begin(), bySpread.end(),
                     [&](size_t a, size_t b) { return high[a] - low[a] > high[b] - low[b]; });
    std::vector<size_t> fine;
    size_t coarseCount = bySpread.size();
    while (coarseCount > 0) {
        std::vector<size_t> trial = fine;
        trial.push_back(bySpread[coarseCount - 1]);
        if (!SplitBlocks(counts, trial).Fits(limits)) break;
        fine = trial;
        --coarseCount;
    }
    // Each coarse block aims at the goal less the middle of what the blocks after it can still add.
    double middleRest = 0;
    for (size_t b : all) middleRest += (low[b] + high[b]) / 2;
    double remaining = goal;
    for (size_t i = 0; i < coarseCount; ++i) {
        const size_t b = bySpread[i];
        middleRest -= (low[b] + high[b]) / 2;
        double best = std::numeric_limits<double>::infinity();
        for (size_t o = 0; o < blocks[b].size(); ++o) {
            const double d = std::fabs(remaining - blocks[b][o] - middleRest);
            if (d < best) {
                best = d;
                c.option[b] = o;
            }
        }
        remaining -= blocks[b][c.option[b]];
    }
    MeetInTheMiddle(blocks, SplitBlocks(counts, fine), remaining, c.option);
    // Single changes while they bring the sum closer.
    double distance = std::fabs(SumOf(blocks, c.option) - goal);
    for (int pass = 0; pass < 100; ++pass) {
        bool improved = false;
        for (size_t b = 0; b < blocks.size(); ++b) {
            const size_t was = c.option[b];
            for (size_t o = 0; o < blocks[b].size(); ++o) {
                const size_t keep = c.option[b];
                c.option[b] = o;
                const double d = std::fabs(SumOf(blocks, c.option) - goal);
                if (d < distance) {
                    distance = d;
                } else {
                    c.option[b] = keep;
                }
            }
            improved |= c.option[b] != was;
        }
        if (!improved) break;
    }
    c.sum = SumOf(blocks, c.option);
    return c;
}

}  // namespace kv
