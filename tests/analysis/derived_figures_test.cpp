// Analyses of derived per-trial values whose figures were shown wrong, each with the figures it must show: a
// trial of equal results (a deviation of exactly 0) and a trial of exactly 0 dB, whose value of 0 a stand-in
// used to replace in every figure; results in millionths, where that stand-in outweighed the data and chose
// the worse level; results in the trillions, whose sums of squares are whole; S/N ratios whose level
// averages are equal exactly (a sum of squares of exactly 0 from logarithms); a nominal IV trial of exactly
// 0 dB with a result of 0, which is data there; S/N ratios near 80 dB whose F lies a hair below a boundary;
// bigger is better with results of 0, whose trials rank 70 dB below the others, with the same F, percents,
// pooling and optimum in any unit.
// The figures named are worked by hand on the decimals typed where they are rational (half the squares of the
// differences, for deviations of two results a trial) and checked against the exact reference where they are
// not; every other figure of the case (results screen, main effects, ANOVA before and after pooling, optimum,
// interval) is compared with the reference too.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/anova.h"
#include "analysis/optimum.h"
#include "analysis/pooling.h"
#include "analysis/trial_values.h"
#include "analysis_fixture.h"
#include "exact_analysis_figures.h"

namespace kv::testing {
namespace {

using namespace exact_analysis;

// Bigger is better on an L8 with a result of 0 in trial 3. Column 1 multiplies the results by 10000 (80 dB),
// column 2 by 100: beside a trial 70 dB below the others only so strong a factor stays unpooled.
const std::vector<std::vector<std::string>> kL8WithAZero = {{"1.12", "1.05", "1.21"},
                                                            {"2.05", "2.31", "2.18"},
                                                            {"0", "103", "108"},
                                                            {"198", "205", "211"},
                                                            {"10400", "10700", "10300"},
                                                            {"19800", "20500", "20200"},
                                                            {"1010000", "990000", "1020000"},
                                                            {"2080000", "2130000", "2110000"}};

// Its figures in every unit.
const std::map<std::string, std::string> kL8WithAZeroFigures = {
    {"F c1", "15.179"}, {"percent c1", "68.074"}, {"F c2", ".203"},          {"percent c2", "0"},
    {"F c4", "1.466"},  {"percent c4", "2.241"},  {"optimum level c1", "2"}, {"pooled F c1", "18.955"}};

struct WorkedCase {
    const char* name;
    const std::vector<std::vector<uint8_t>>* array;
    std::vector<int> factors;
    Kind kind;
    uint8_t qc;
    std::vector<std::vector<std::string>> typed;
    int pooled;                                // the column of the smallest sum of squares (0: a tie)
    std::map<std::string, std::string> named;  // the figures worked out, by the sweep's names
    int variant = 0;                           // nominal S/N: the variant
};

void PrintTo(const WorkedCase& c, std::ostream* os) { *os << c.name; }

const WorkedCase kWorkedCases[] = {
    // Deviations |a - b| / sqrt 2 of .01, .02, 0, .04: S = (T1 - T2)^2 / 8 of the differences, so S1 =
    // .01^2 / 8, S2 = .05^2 / 8, S3 = .03^2 / 8; after pooling column 1 on its DOF, F = 25 and 9.
    {"DeviationsWithATrialOfEqualResults",
     &kL4,
     {1, 2, 3},
     Kind::Deviations,
     kQCSmaller,
     {{"1.25", "1.26"}, {"1.30", "1.32"}, {"1.27", "1.27"}, {"1.35", "1.31"}},
     1,
     {{"results screen t3", "0"},
      {"trial value t3", "0"},
      {"sum of squares c1", "1.25E-05"},
      {"sum of squares c2", ".0003125"},
      {"sum of squares c3", ".0001125"},
      {"pooled sum of squares c1", "(1.25E-05)"},
      {"pooled error variance", "1.25E-05"},
      {"pooled F c2", "25"},
      {"pooled F c3", "9"},
      {"pooled interval error variance", "1.25E-05"}}},
    // Differences .2, .4, 0, .6: level sums .6 and .6 of column 1 (S exactly 0: no row, its DOF kept from
    // the error), S2 = .8^2 / 8 = .08, S3 = .4^2 / 8 = .02 of a total (.56 - .36) / 2 = .1: 20 percent.
    // Pooling column 3 makes the error .02 on 1 DOF: F of column 2 is 4.
    {"DeviationsOfEqualResultsOnABoundary",
     &kL4,
     {1, 2, 3},
     Kind::Deviations,
     kQCSmaller,
     {{"10.0", "10.2"}, {"10.0", "10.4"}, {"10.0", "10.0"}, {"10.0", "10.6"}},
     3,
     {{"results screen t3", "0"},
      {"rows", " c2 c3"},
      {"error DOF", "0"},
      {"sum of squares c2", ".08"},
      {"percent c2", "80"},
      {"percent c3", "20"},
      {"total sum of squares", ".1"},
      {"pooled error sum of squares", ".02"},
      {"pooled F c2", "4"},
      {"pooled note", ""}}},
    // Differences of 4, 3, 0 and 2 millionths: the column sums' differences are 5, -1 and 3 of them, so F1 =
    // 25 / 9 and F2 = 1 / 9 against column 3. The deviation of 0 keeps level 1 of column 2 the smaller (4 + 0
    // against 3 + 2); the expected result is (1 + 2 - 9 / 4) / sqrt 2 millionths.
    {"MillionthsWithATrialOfEqualResults",
     &kL4,
     {1, 2},
     Kind::Deviations,
     kQCSmaller,
     {{"1E-06", "5E-06"}, {"2E-06", "5E-06"}, {"3E-06", "3E-06"}, {"1E-06", "3E-06"}},
     2,
     {{"results screen t3", "0"},
      {"F c1", "2.777"},
      {"F c2", ".111"},
      {"optimum level c1", "2"},
      {"optimum level c2", "1"},
      {"expected result", "5.303E-07"}}},
    // S/N 0, -20, -20 and -40 dB: an exact fit of columns 1 and 2, no F, an expected result of exactly 0.
    {"ExactFitWithATrialOfZeroDecibels",
     &kL4,
     {1, 2},
     Kind::SN,
     kQCSmaller,
     {{"1", "1"}, {"10", "10"}, {"10", "10"}, {"100", "100"}},
     0,
     {{"results screen t1", "0"},
      {"trial value t1", "0"},
      {"results screen t4", "-40"},
      {"error sum of squares", "0"},
      {"F c1", "-----"},
      {"F c2", "-----"},
      {"note", kExactFitNote},
      {"grand average", "-20"},
      {"expected result", "0"},
      {"interval", "(none)"}}},
    // Smaller is better of MSD 1, 100, 25 and 4: 0, -20, -13.979... and -6.020... dB. Column 1's levels both
    // average -10 exactly (10 log 25 + 10 log 4 = 20): its S is exactly 0, so it has no row and no place in
    // the optimum, and column 2's F is against the error of column 3 alone.
    {"DecibelsWhoseLevelsCancelExactly",
     &kL4,
     {1, 2},
     Kind::SN,
     kQCSmaller,
     {{"1.4", ".2"}, {"2", "14"}, {"1", "7"}, {".4", "2.8"}},
     0,
     {{"results screen t1", "0"},
      {"trial value t1", "0"},
      {"results screen t2", "-20"},
      {"level average c1 L1", "-10"},
      {"level average c1 L2", "-10"},
      {"main effect L2-L1 c1", "0"},
      {"rows", " c2"},
      {"error DOF", "1"},
      {"optimum level c2", "1"}}},
    // Nominal IV of 0, 1, 2: mean 1 and variance 1, exactly 0 dB; the others 20, 13.979 and 6.020 dB. A
    // result of 0 is data here: the S/N of its trial has a value of its own. Column 1's levels both sum to
    // 20 dB (10 log 25 + 10 log 4): no row.
    {"NominalIVWithAResultOfZero",
     &kL4,
     {1, 2},
     Kind::SN,
     kQCNominal,
     {{"0", "1", "2"}, {"9", "10", "11"}, {"4", "5", "6"}, {"1", "2", "3"}},
     0,
     {{"results screen t1", "0"}, {"trial value t1", "0"}, {"results screen t3", "13.979"}, {"rows", " c2"}},
     4},
    // Differences of 440, 55, 19, 139, 184, 288, 288 and 449 million: S2 = 72000000^2 / 16, column 4's
    // level sums are equal (no row, its DOF kept from the error), and every sum is whole. Pooling column 2
    // gives (5.994675E+16 + 3.24E+14) / 4.
    {"DeviationsOfTrillions",
     &kL8,
     {1, 2, 4, 7},
     Kind::Deviations,
     kQCSmaller,
     {{"999697000000", "1000137000000"},
      {"999301000000", "999246000000"},
      {"1000613000000", "1000594000000"},
      {"999476000000", "999337000000"},
      {"999310000000", "999494000000"},
      {"998011000000", "998299000000"},
      {"999948000000", "999660000000"},
      {"998816000000", "999265000000"}},
     2,
     {{"sum of squares c1", "1.9321E+16"},
      {"sum of squares c2", "324000000000000"},
      {"rows", " c1 c2 c7"},
      {"sum of squares c7", "1.2544E+16"},
      {"error DOF", "3"},
      {"error sum of squares", "5.994675E+16"},
      {"error variance", "1.998225E+16"},
      {"total sum of squares", "9.213575E+16"},
      {"pooled error variance", "1.50676875E+16"}}},
    // S/N near 80 dB: F1 = 2630367.0220207..., a hundredth below the figure a bound of the S/N's double
    // lifts it to.
    {"BiggerIsBetterNear80Decibels",
     &kL4,
     {1, 2},
     Kind::SN,
     kQCBigger,
     {{"10059.2", "9974.89", "9994.04", "9974.19"},
      {"9792.51", "9877.05", "9774.99", "9802.04"},
      {"10096.42", "10153.34", "10158.46", "10143.67"},
      {"9910.04", "10038.68", "9915.55", "9921.97"}},
     1,
     {{"F c1", "2630367.022"}}},
    // Trials 1 and 4 both hold 0 and 5: one figure for both, 70 dB below trial 2's 1, 2 (MSD .625, 2.0412
    // dB, as worked by hand for bigger is better), whatever their trial numbers.
    {"BiggerWithTwoTrialsOfAZero",
     &kL4,
     {1, 2},
     Kind::SN,
     kQCBigger,
     {{"0", "5"}, {"1", "2"}, {"3", "4"}, {"0", "5"}},
     0,
     {{"trial value t2", "2.0412"},
      {"results screen t2", "2.041"},
      {"trial value t1", "-67.9588"},
      {"results screen t1", "-67.959"},
      {"trial value t4", "-67.9588"},
      {"results screen t4", "-67.959"}}},
    // The L8 with a result of 0 as typed and in billionths: the same F and percents, every figure exact.
    {"BiggerWithAResultOfZero",
     &kL8,
     {1, 2, 4, 7},
     Kind::SN,
     kQCBigger,
     kL8WithAZero,
     2,
     kL8WithAZeroFigures},
    {"BiggerWithAResultOfZeroInBillionths",
     &kL8,
     {1, 2, 4, 7},
     Kind::SN,
     kQCBigger,
     Times(kL8WithAZero, -9),
     2,
     kL8WithAZeroFigures},
};

class DerivedFigures : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(DerivedFigures, ShowTheExactFigures) {
    const WorkedCase& w = GetParam();
    const Design& d = DesignOf(w.name, *w.array, w.factors);
    Case c = Make(d, w.kind, w.qc, w.typed, "(worked)");
    c.variant = w.variant;
    const CaseFigures f = AnalyseCase(c);
    ASSERT_TRUE(f.ran);
    EXPECT_EQ(f.pooled, w.pooled);
    for (const auto& [key, text] : w.named) {
        const bool pooled = key.rfind("pooled ", 0) == 0;
        const Figures& want = pooled ? f.wantPooled : f.want;
        const Figures& shown = pooled ? f.shownPooled : f.shown;
        // The reference agrees with the figure worked by hand, and the program shows it.
        EXPECT_EQ(want.count(key) ? want.at(key) : "(not computed)", text) << key << " (the reference)";
        EXPECT_EQ(shown.count(key) ? shown.at(key) : "(not shown)", text) << key;
    }
    Tally tally;
    CompareCase(f, tally);
    EXPECT_EQ(tally.Mismatches(), 0) << tally.Summary();
}

INSTANTIATE_TEST_SUITE_P(Worked, DerivedFigures, ::testing::ValuesIn(kWorkedCases),
                         [](const ::testing::TestParamInfo<WorkedCase>& c) {
                             return std::string(c.param.name);
                         });

// Bigger is better on an L8 with one result of 0 (trial 3): the trial ranks 70 dB below the lowest trial
// without a 0, a margin the same in every unit, so the results as typed, ten times, a thousand times and a
// billionth of them give the same F and percent of every column before and after Auto Pool, the same columns
// pooled and the same optimum levels.
TEST(ResultOfZero, TheAnalysisIsTheSameInAnyUnit) {
    struct Shown {
        std::vector<std::string> f, percent, pooledF, pooledPercent;
        std::vector<int> pooled, levels;
        bool operator==(const Shown&) const = default;
    };
    const auto analyse = [&](int exponent) {
        Shown shown;
        Experiment e(kL8);
        for (int c : {3, 5, 6}) e.MarkUnused(c);
        std::vector<std::vector<float>> rows;
        for (const auto& trial : Times(kL8WithAZero, exponent)) {
            rows.emplace_back();
            for (const std::string& y : trial) rows.back().push_back(std::strtof(y.c_str(), nullptr));
        }
        e.Results(rows);
        e.r.StandardAnalysis = 0;
        e.r.DataType = 2;
        BeginTrialValues(e.r, e.a);
        const TrialValuesOutcome out = ComputeTrialValues(e.r, e.a, kQCBigger);
        EXPECT_TRUE(out.ok);
        EXPECT_EQ(out.floored.zeroResult, std::vector<int16_t>{3});
        EXPECT_EQ(e.a.TrialValueHeld(3).held, e.a.TrialValueHeld(1).held - ExactNumber(70))
            << "trial 1 is the lowest of the others";
        ApplyEffectiveQC(e.r, e.a);
        RunAnova(e);
        const auto cells = [&](std::vector<std::string>& f, std::vector<std::string>& p) {
            for (int k = 1; k <= e.a.AnovaRowCount; ++k) {
                f.push_back(e.a.AnovaTable(k).Text[kCellFRatio]);
                p.push_back(e.a.AnovaTable(k).Text[kCellPercent]);
            }
        };
        cells(shown.f, shown.percent);
        shown.pooled = AutoPool(e.r, e.a, 90.0).pooled;
        cells(shown.pooledF, shown.pooledPercent);
        OptimumState state;
        for (const OptimumRow& row : LoadOptimum(e.r, e.a, state).Rows) shown.levels.push_back(row.Level);
        return shown;
    };
    const Shown base = analyse(0);
    ASSERT_EQ(base.f.size(), 4u);
    // Column 1 stays, at F 16.119 against the pooled error, and its level 2 is the optimum.
    EXPECT_EQ(base.pooled, (std::vector<int>{2, 4, 7}));
    EXPECT_EQ(base.pooledF.front(), "16.119 ");
    EXPECT_EQ(base.levels, std::vector<int>{2});
    for (int exponent : {1, 3, -9}) {
        SCOPED_TRACE("x1E" + std::to_string(exponent));
        const Shown o = analyse(exponent);
        EXPECT_EQ(o.f, base.f);
        EXPECT_EQ(o.percent, base.percent);
        EXPECT_EQ(o.pooled, base.pooled);
        EXPECT_EQ(o.pooledF, base.pooledF);
        EXPECT_EQ(o.pooledPercent, base.pooledPercent);
        EXPECT_EQ(o.levels, base.levels);
    }
}

}  // namespace
}  // namespace kv::testing
