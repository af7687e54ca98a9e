// The nearest sum: one option from each block, the sum as close to a goal as any combination brings it; on
// more combinations than the exact search takes, a choice that no single change improves.
#include "analysis/nominal_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace kv {
namespace {

using Blocks = std::vector<std::vector<double>>;

double Distance(const Blocks& b, const std::vector<size_t>& option, double goal) {
    double sum = 0;
    for (size_t i = 0; i < b.size(); ++i) sum += b[i][option[i]];
    return std::fabs(sum - goal);
}

// Every combination, the plain way.
double BruteForceDistance(const Blocks& b, double goal) {
    std::vector<size_t> at(b.size(), 0);
    double best = std::numeric_limits<double>::infinity();
    while (true) {
        best = std::min(best, Distance(b, at, goal));
        size_t i = 0;
        while (i < at.size() && ++at[i] == b[i].size()) at[i++] = 0;
        if (i == at.size()) return best;
    }
}

Blocks RandomBlocks(uint32_t seed, size_t count) {
    Blocks b(count);
    for (auto& block : b) {
        seed = seed * 1103515245u + 12345u;
        block.resize(1 + (seed >> 16) % 4);
        for (double& v : block) {
            seed = seed * 1103515245u + 12345u;
            v = (static_cast<int>((seed >> 8) % 200001) - 100000) / 997.0;
        }
    }
    return b;
}

TEST(NearestSum, WeighsEveryCombination) {
    struct Case {
        uint32_t seed;
        size_t blocks;
        double goal;
    };
    // One block, an even and an odd count, a goal beyond every sum, and blocks of one option.
    const Case cases[] = {{1, 1, 3.3}, {7, 6, 0}, {11, 9, -12.5}, {23, 8, 1e4}, {5, 10, 17}};
    for (const Case& c : cases) {
        const Blocks b = RandomBlocks(c.seed, c.blocks);
        const NearestSumChoice choice = NearestSum(b, c.goal);
        ASSERT_EQ(choice.option.size(), b.size());
        EXPECT_TRUE(choice.exact);
        EXPECT_EQ(Distance(b, choice.option, c.goal), BruteForceDistance(b, c.goal)) << c.seed;
        EXPECT_NEAR(std::fabs(choice.sum - c.goal), Distance(b, choice.option, c.goal), 1e-9);
    }
}

// A goal beyond every sum (the grand average of results far from their target, beside contributions of
// millionths) is nearest the largest sum, or the smallest: each block at its largest or smallest option, the
// first of equals, though every sum less the goal is the same double.
TEST(NearestSum, AGoalBeyondEverySumTakesTheFarthestSumThatWay) {
    const Blocks b = {{1e-20, 3e-20, 2e-20}, {-5e-21, 5e-21}, {7e-21, 7e-21, -7e-21}, {4e-20}};
    struct Case {
        double goal;
        std::vector<size_t> option;
    };
    const Case cases[] = {
        {3e9, {1, 1, 0, 0}}, {-2999999998.4988, {0, 0, 2, 0}}, {1e-19, {1, 1, 0, 0}}, {-1e300, {0, 0, 2, 0}}};
    for (const Case& c : cases) {
        const NearestSumChoice choice = NearestSum(b, c.goal);
        EXPECT_EQ(choice.option, c.option) << c.goal;
        EXPECT_TRUE(choice.exact);
    }
}

// The reach of the exact search: 38 two-level or 24 three-level factors, and mixed designs such as the
// L18's one two-level and seven three-level columns with room to spare.
TEST(NearestSum, ExactAsFarAsTheBenchmarkAllows) {
    EXPECT_TRUE(NearestSumIsExact(std::vector<size_t>(13, 3)));
    EXPECT_TRUE(NearestSumIsExact(std::vector<size_t>(38, 2)));
    EXPECT_FALSE(NearestSumIsExact(std::vector<size_t>(39, 2)));
    EXPECT_TRUE(NearestSumIsExact(std::vector<size_t>(24, 3)));
    EXPECT_FALSE(NearestSumIsExact(std::vector<size_t>(25, 3)));
    EXPECT_TRUE(NearestSumIsExact({2, 3, 3, 3, 3, 3, 3, 3}));
}

// Thirty blocks of 0 or a weight, beyond a limit of 2^8 combinations a half (the heuristic is the
// same at the program's limits): it says it is a heuristic, and no single change brings its sum closer.
TEST(NearestSum, BeyondTheExactSearchNoSingleChangeImproves) {
    Blocks b;
    for (int i = 0; i < 30; ++i) b.push_back({0, 1 + std::fmod(i * 0.618034, 1.0) * (i % 5 + 1)});
    const double goal = 21.123456;
    const NearestSumChoice choice = NearestSum(b, goal, {256});
    EXPECT_FALSE(choice.exact);
    const double d = Distance(b, choice.option, goal);
    std::vector<size_t> changed = choice.option;
    for (size_t i = 0; i < b.size(); ++i) {
        changed[i] = 1 - changed[i];
        EXPECT_GE(Distance(b, changed, goal), d) << i;
        changed[i] = choice.option[i];
    }
    EXPECT_LT(d, 0.05) << "the fine blocks searched exactly close the gap";
}

}  // namespace
}  // namespace kv
