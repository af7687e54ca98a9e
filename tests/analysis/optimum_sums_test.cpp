// The optimum's sums on level averages that are decimals: each contribution is its level average less the
// grand average, and the total and the expected result are summed once, exactly, on those decimals and cut
// only for their texts. Added in binary, seven contributions near 10000 lie a unit of the last place below
// their total, and an expected result a hair from 0 a unit below its own.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "analysis/optimum.h"
#include "analysis_fixture.h"
#include "platform/basic/conversions.h"

namespace kv {
namespace {

// An L8 with a factor in each of its seven columns, averages analysed, smaller is better: level 1 of each
// column averages as given, level 2 one above the grand average, so that level 1 is the optimum of each.
struct SumsCase {
    const char* name;
    const char* grand;
    std::vector<const char*> levelOne;
    std::vector<const char*> contributions;  // as listed
    const char *total, *expected;            // worked by hand on the decimals
};

void PrintTo(const SumsCase& c, std::ostream* os) { *os << c.name; }

class OptimumSums : public ::testing::TestWithParam<SumsCase> {};

TEST_P(OptimumSums, AreExactOnTheDecimalsAndCutOnceForTheirTexts) {
    const SumsCase& k = GetParam();
    testing::Experiment e(testing::kL8);
    e.r.DataType = 1;
    e.r.QCType = 2;
    e.a.ResultsPerTrial = 1;
    e.a.FirstColumn = 1;
    const double grand = Val(k.grand);
    // Every trial at the grand average: their mean is the decimal typed.
    for (int t = 1; t <= 8; ++t) e.r.TrialValue(t) = e.r.ResultData(0, t) = static_cast<float>(grand);
    for (int c = 1; c <= 7; ++c) {
        e.r.LevelAverage(c, 1) = Val(k.levelOne[static_cast<size_t>(c - 1)]);
        e.r.LevelAverage(c, 2) = grand + 1;
        e.r.ColumnSumSq(c) = 1;
        e.r.ColumnInAnova(c) = 1;
        e.a.ColumnDOF(c) = 1;
    }

    OptimumState o;
    const OptimumTable t = LoadOptimum(e.r, e.a, o);
    ASSERT_EQ(t.OptRowCount(), 7);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(t.Rows[i].Level, 1);
        EXPECT_EQ(t.Rows[i].ContributionText, std::string(k.contributions[i]) + " ") << i;
    }
    EXPECT_EQ(t.GrndAvgLabel, k.grand);
    EXPECT_EQ(t.TotContrLabel, k.total);
    EXPECT_EQ(t.ExpResLabel, k.expected);
    // The expected result goes on to the variation screen as the decimal it is.
    EXPECT_EQ(CutKeepingDigits(e.r.ExpectedResult), k.expected);

    // The estimate at the same levels sums alike.
    OptimumTable estimate = LoadEstimate(e.r, e.a);
    ASSERT_TRUE(EstimateSetLevel(e.r, estimate, 0, 1));
    EXPECT_EQ(TrimStr(estimate.TotContrLabel), k.total);
    EXPECT_EQ(TrimStr(estimate.ExpResLabel), k.expected);
    EXPECT_EQ(TrimStr(estimate.Rows[0].ContributionText), k.contributions[0]);
}

const std::vector<const char*> kSevenContributions = {"-.053",  "-.0505", "-.0365", "-.0415",
                                                      "-.0295", "-.0605", "-.0235"};

INSTANTIATE_TEST_SUITE_P(
    Cases, OptimumSums,
    ::testing::Values(
        // .053 + .0505 + .0365 + .0415 + .0295 + .0605 + .0235 = .295 below the grand average: -.295, not
        // the -.296 of the binary sum; the same contributions about other grand averages.
        SumsCase{
            "SevenNearFifteenThousand",
            "14584.79",
            {"14584.737", "14584.7395", "14584.7535", "14584.7485", "14584.7605", "14584.7295", "14584.7665"},
            kSevenContributions,
            "-.295",
            "14584.495"},
        SumsCase{"SevenNearEightThousand",
                 "8278.531",
                 {"8278.478", "8278.4805", "8278.4945", "8278.4895", "8278.5015", "8278.4705", "8278.5075"},
                 kSevenContributions,
                 "-.295",
                 "8278.236"},
        // 75.665 + (-2.419 - 3.539 - 2.964 - 3.56 - 3.431 - .223 - 59.5291175) = -.0001175, not -.0001176.
        SumsCase{"ExpectedResultAHairBelowZero",
                 "75.665",
                 {"73.246", "72.126", "72.701", "72.105", "72.234", "75.442", "16.1358825"},
                 {"-2.419", "-3.539", "-2.964", "-3.56", "-3.431", "-.223", "-59.53"},
                 "-75.666",
                 "-.0001175"}),
    [](const auto& tp) { return std::string(tp.param.name); });

}  // namespace
}  // namespace kv
