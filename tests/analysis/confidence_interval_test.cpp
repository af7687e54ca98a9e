// The confidence interval of the expected result against the textbook formula
// C.I. = sqrt(F(1, n2; CL) x Ve / Ne), Ne = N x r / (1 + DOF of the columns in the estimate), with the F
// quantile taken from Boost; the refusals; and the shared ANOVA state left as it was.
#include "analysis/confidence_interval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "analysis/f_distribution.h"
#include "analysis/optimum_fixture.h"
#include "analysis/pooling.h"
#include "platform/basic/conversions.h"

#ifdef KV_HAVE_BOOST_MATH
#include <boost/math/distributions/fisher_f.hpp>
#endif

namespace kv {
namespace {

using testing::OptimumFixture;

// Column 1 and 2 unpooled, 3 pooled, 4 without a sum of squares: four DOF in the estimate.
void TwoFactorModel(OptimumFixture& f) {
    f.Column(1, {1, 2, 3});
    f.Column(2, {1, 2, 3});
    f.Column(3, {1, 2, 3}, true);
}

TEST(EffectiveReplications, CountsTheColumnsOfTheEstimate) {
    OptimumFixture f;
    TwoFactorModel(f);
    EXPECT_EQ(EstimateFactorDOF(f.r, f.a), 4);
    // Exactly: a quotient of whole numbers, not of singles (9 / 5, not 1.79999995).
    EXPECT_EQ(EffectiveReplications(f.r, f.a, 4), ExactNumber(9) / ExactNumber(5));
    // r is the ANOVA's values per trial (averages of three results), never the record's NumResultsPerTrial.
    f.a.ResultsPerTrial = 3;
    EXPECT_EQ(EffectiveReplications(f.r, f.a, 4), ExactNumber(27) / ExactNumber(5));
    // An interaction column in the estimate counts like a factor.
    f.Column(4, {1, 2, 3});
    f.r.LevelDesc(4, 1) = "*INTER*";
    EXPECT_EQ(EstimateFactorDOF(f.r, f.a), 6);
    // Nothing in the estimate: Ne is every value.
    for (int c = 1; c <= 4; ++c) f.r.ColumnPooled(c) = 1.1f;
    EXPECT_EQ(EstimateFactorDOF(f.r, f.a), 0);
    EXPECT_EQ(EffectiveReplications(f.r, f.a, 0), ExactNumber(27));
}

struct IntervalCase {
    int16_t errorDOF;
    double ve;
    int16_t resultsPerTrial;
    int pooledColumns;  // of columns 1..4, the first ones unpooled
    double cl;          // as typed
    double expected;
};

class IntervalTest : public ::testing::TestWithParam<IntervalCase> {};

#ifdef KV_HAVE_BOOST_MATH
TEST_P(IntervalTest, MatchesTheTextbookFormula) {
    const IntervalCase& k = GetParam();
    OptimumFixture f;
    for (int c = 1; c <= 4; ++c) f.Column(c, {1, 2, 3}, c > 4 - k.pooledColumns);
    f.r.ErrorDOF = k.errorDOF;
    f.a.ErrorVariance = k.ve;
    f.a.ResultsPerTrial = k.resultsPerTrial;

    const double F = boost::math::quantile(boost::math::fisher_f(1, k.errorDOF), k.cl / 100.0);
    const double ne = 9.0 * k.resultsPerTrial / (1 + 2 * (4 - k.pooledColumns));
    const double half = std::sqrt(F * k.ve / ne);

    const ConfidenceInterval ci = ComputeConfidenceInterval(f.r, f.a, static_cast<float>(k.cl), k.expected);
    ASSERT_TRUE(ci.Computed) << ci.Refusal.Text;
    EXPECT_NEAR(ci.FRatio.ToDouble(), F, 1e-9 * F);
    EXPECT_NEAR(ci.Ne.ToDouble(), ne, 1e-15 * ne);
    EXPECT_NEAR(ci.CI.ToDouble(), half, 1e-9 * half);
    const double bound = 1e-9 * (std::fabs(k.expected) + half);  // carried whole, not in single precision
    EXPECT_NEAR(ci.LowValue.ToDouble(), k.expected - half, bound);
    EXPECT_NEAR(ci.HighValue.ToDouble(), k.expected + half, bound);
}

INSTANTIATE_TEST_SUITE_P(Cases, IntervalTest,
                         ::testing::Values(IntervalCase{4, 0.5, 1, 2, 90, 10},
                                           IntervalCase{6, 2.25, 3, 3, 95, -12.5},
                                           // One error DOF: the F(1, 1) quantile is huge, not a guess.
                                           IntervalCase{1, 0.01, 1, 3, 99.99, 40},
                                           IntervalCase{2, 3.5, 1, 2, 70, 0},
                                           IntervalCase{60, 0.125, 4, 0, 97.5, 1.5}));
#endif

TEST(ConfidenceInterval, HandWorkedCaseAndItsTexts) {
    OptimumFixture f;
    for (int c = 1; c <= 4; ++c) f.Column(c, {1, 2, 3}, c > 1);
    f.r.ErrorDOF = 6;
    f.a.ErrorVariance = 2.25;
    f.a.ResultsPerTrial = 3;
    f.r.DataType = 2;
    // F(1, 6; 95%) = t(6; 97.5%)^2 = 2.446912^2 = 5.987378; Ne = 27 / 3 = 9; C.I. = sqrt(5.987378 x 2.25 /
    // 9).
    const ConfidenceInterval ci = ComputeConfidenceInterval(f.r, f.a, 95, 10);
    ASSERT_TRUE(ci.Computed);
    EXPECT_NEAR(ci.FRatio.ToDouble(), 5.987378, 1e-6);
    EXPECT_NEAR(ci.CI.ToDouble(), 1.2234559, 1e-6);
    EXPECT_TRUE(ci.TransformEnabled);

    const std::vector<DrawnLine> screen = ConfidenceIntervalScreenLines(ci);
    ASSERT_EQ(screen.size(), 10u);
    EXPECT_EQ(screen[1].Text, "Where: F(n1, n2)  =  5.987  (Computed Value)");
    EXPECT_EQ(screen[2].Text, "             n1  = 1  Error DOF,   n2 = 6");
    EXPECT_EQ(screen[4].Text, "             Ne  =    Effective Number of Replications = 9.0");
    EXPECT_EQ(screen[5].Text, "             [Factor DOF's Included in the Estimate    = 2]");
    // A whole number keeps no point after it.
    EXPECT_EQ(screen[6].Text, "Confidence Level      =  95");
    EXPECT_EQ(screen[8].Text, "Expected Results at Optimum  =  10   +/-   1.223");
    EXPECT_EQ(screen[9].Y, 0);
    EXPECT_EQ(screen[9].Text, "( Low Value =  8.777,   High Value =  11.223 )");

    const std::vector<std::string> print = ConfidenceIntervalPrintLines(ci);
    ASSERT_EQ(print.size(), 8u);
    EXPECT_EQ(print[1], "Where: F(n1, n2)  =  Computed Value of F = 5.987");
    EXPECT_EQ(print[3], "                       Ve  =  Error Variance = 2.25");
    EXPECT_EQ(print[6], "Confidence Interval =  +/-  1.22346");
    EXPECT_EQ(ConfidenceIntervalPrintBounds(ci), "(8.7765, 11.2235)");
}

// A bound exactly on a place's half shows it rounded away from zero; one a hair below, below. On two error
// DOF F(1, 2) at 60% is 9 / 8 exactly (2 p^2 / (1 - p^2)), and with Ve = .000000004 and Ne = 9 / 5 the
// half-width is .00005 exactly: 5.5151 reaches 5.51515, printed 5.5152. With Ve the double just below it,
// the bound lies some 1E-21 below 5.51515 (which a double would round onto it) and prints 5.5151.
TEST(ConfidenceInterval, BoundsOnADecimalBoundary) {
    OptimumFixture f;
    for (int c = 1; c <= 4; ++c) f.Column(c, {1, 2, 3}, c > 2);
    f.r.ErrorDOF = 2;
    f.a.ErrorVariance = 4e-9;
    for (double expected : {5.5151, -5.5152}) {
        ConfidenceInterval ci = ComputeConfidenceInterval(f.r, f.a, 60, expected);
        ASSERT_TRUE(ci.Computed);
        EXPECT_LE(ci.FRatioLow, ExactNumber(9) / ExactNumber(8));
        EXPECT_GE(ci.FRatioHigh, ExactNumber(9) / ExactNumber(8));
        EXPECT_EQ(ConfidenceIntervalScreenLines(ci)[1].Text, "Where: F(n1, n2)  =  1.125  (Computed Value)");
        EXPECT_EQ(ConfidenceIntervalPrintLines(ci)[6], "Confidence Interval =  +/-  5.000E-05");
        EXPECT_EQ(ConfidenceIntervalPrintBounds(ci),
                  expected > 0 ? "(5.5151, 5.5152)" : "(-5.5153, -5.5152)");
        f.a.ErrorVariance = std::nextafter(4e-9, 0.0);
        ci = ComputeConfidenceInterval(f.r, f.a, 60, expected);
        EXPECT_EQ(ConfidenceIntervalPrintLines(ci)[6], "Confidence Interval =  +/-  4.999E-05");
        EXPECT_EQ(ConfidenceIntervalPrintBounds(ci),
                  expected > 0 ? "(5.5151, 5.5151)" : "(-5.5152, -5.5152)");
        f.a.ErrorVariance = 4e-9;
    }
}

TEST(ConfidenceInterval, RefusesInsteadOfInventingValues) {
    OptimumState opt;
    OptimumFixture f;
    TwoFactorModel(f);
    f.r.ErrorDOF = 2;
    f.a.ErrorVariance = 0;

    // No error variance: a message, and the ANOVA's value stays 0.
    ConfidenceInterval ci = RunConfidenceInterval(f.r, f.a, opt, 90, 5);
    EXPECT_FALSE(ci.Computed);
    EXPECT_EQ(ci.Refusal.Caption, "Calculation not possible");
    EXPECT_EQ(f.a.ErrorVariance, 0);
    EXPECT_EQ(opt.CIStatus, 0);

    // A success, then a failure: the status follows the last one.
    f.a.ErrorVariance = 1.5;
    EXPECT_TRUE(RunConfidenceInterval(f.r, f.a, opt, 90, 5).Computed);
    EXPECT_EQ(opt.CIStatus, 1.11f);
    EXPECT_EQ(opt.CIFactorDOF, 4);
    for (float bad : {100.0f, 250.0f, -5.0f}) {
        ci = RunConfidenceInterval(f.r, f.a, opt, bad, 5);
        EXPECT_FALSE(ci.Computed) << bad;
        EXPECT_EQ(ci.Refusal.Caption, "Not valid");
        EXPECT_EQ(opt.CIStatus, 0);
    }

    // No values at all: Ne would be 0.
    f.r.NumTrials = 0;
    ci = ComputeConfidenceInterval(f.r, f.a, 90, 5);
    EXPECT_FALSE(ci.Computed);
    EXPECT_NE(ci.Refusal.Text.find("effective number of replications"), std::string::npos);
    f.r.NumTrials = 9;

    // A level of 0 is an interval of no width.
    ci = ComputeConfidenceInterval(f.r, f.a, 0, 5);
    ASSERT_TRUE(ci.Computed);
    EXPECT_TRUE(ci.CI.IsZero());
    EXPECT_EQ(ci.LowValue, ExactNumber(5));
    EXPECT_EQ(ConfidenceIntervalPrintBounds(ci), "(5, 5)");

    // No error DOF: refused before the dialog, with the mode code recorded and the level cleared.
    f.r.ErrorDOF = 0;
    opt.CIConfidenceLevel = 90;
    const CIMessage m = BeginConfidenceInterval(f.r, f.a, opt);
    EXPECT_EQ(
        m.Text,
        "The error degrees of freedom must be a positive integer before C.I. can be calculated. Attempt to "
        "pool factors & try again.");
    EXPECT_EQ(m.Caption, "Calculation not possible");
    EXPECT_EQ(f.a.ColumnConfidence, 1.3f);
    EXPECT_EQ(opt.CIConfidenceLevel, -1);
    EXPECT_FALSE(ComputeConfidenceInterval(f.r, f.a, 90, 5).Computed);
    f.r.ErrorDOF = 1;
    EXPECT_TRUE(BeginConfidenceInterval(f.r, f.a, opt).Empty());
}

TEST(ConfidenceLevelBox, KeyFilter) {
    // Typing into an emptied box, one key at a time: every key of the rule is taken, however many, so that
    // no dropped key leaves another level (99.995 as 99.99, 955 as 95); OK judges the whole text.
    std::string text;
    for (char k : std::string("99.995")) {
        ASSERT_TRUE(ConfidenceLevelKeyAccepted(text, k)) << text << k;
        text += k;
    }
    EXPECT_EQ(text, "99.995");
    struct Case {
        const char* text;
        int key;
        bool accepted;
    } cases[] = {
        {"99.99", '1', true},                       // a sixth character
        {"99.99", 8, true},   {"10", '0', true},    // 100 is typed, for OK to refuse
        {"10", '.', true},    {"9.5", '.', false},  // a second point
        {"9", 'a', false},    {"9", '-', false},   {"9", ' ', true}, {"9", 8, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConfidenceLevelKeyAccepted(c.text, c.key), c.accepted) << c.text << " " << c.key;
    EXPECT_EQ(ConfidenceLevelFromText("95.5").value, 95.5f);
    EXPECT_EQ(ConfidenceLevelFromText("99.995").value, 99.995f);
    EXPECT_EQ(ConfidenceLevelFromText("").message,
              "Confidence Level (C.L.): the box is empty. Enter a number.");
    EXPECT_EQ(ConfidenceLevelFromText("9 5").message,
              "Confidence Level (C.L.): \"9 5\" is not a number. Enter a number.");
    // A level of 100 or more is refused by the box's name; one below 100 that the single holds as 100 is
    // refused for its digits, never called too large.
    const std::string tooLarge =
        " is too large: a confidence level is a percent below 100. Enter a smaller level.";
    const std::string kept100 =
        " is kept as 100, as a level holds about seven significant digits, and a confidence level is a "
        "percent below 100. Enter a level of at most 99.99999.";
    for (const auto& [typed, why] :
         {std::pair{"100", tooLarge}, std::pair{"955", tooLarge}, std::pair{"1000000000000", tooLarge},
          std::pair{"99.999999", kept100}, std::pair{"99.9999999999", kept100}}) {
        const Figure f = ConfidenceLevelFromText(typed);
        EXPECT_TRUE(f.refused) << typed;
        EXPECT_EQ(f.message, std::string("Confidence Level (C.L.): \"") + typed + "\"" + why);
    }
    EXPECT_FALSE(ConfidenceLevelFromText("99.99999").refused) << "below 100 as the single holds it";
}

// The confidence level line shows the level the interval is computed at, as typed: the screen's "##.#" and
// the page's "##.###" where they show it, its own digits where they would round it to another level (99.99
// to 100, 95.55 to 95.6); a whole number keeps no point after it.
TEST(ConfidenceLevelLine, ShowsTheLevelAsTyped) {
    const struct {
        const char* typed;
        const char* shown;  // on the screen and the page alike
    } cases[] = {
        {"90.00", "90"},
        {"95.5", "95.5"},
        {"99.99", "99.99"},
        {"99.95", "99.95"},
        {"95.55", "95.55"},
        {"99.9995", "99.9995"},
        {"99.99999", "99.99999"},
        {"70.125", "70.125"},
        {".5", ".5"},
        {"0", "0"},
    };
    for (const auto& c : cases) {
        const Figure level = ConfidenceLevelFromText(c.typed);
        ASSERT_FALSE(level.refused) << c.typed;
        const float cl = static_cast<float>(level.value);
        EXPECT_EQ(ConfidenceLevelText(cl, "##.#"), c.shown) << c.typed;
        EXPECT_EQ(ConfidenceLevelText(cl, "##.###"), c.shown) << c.typed;
    }

    // On the screen and the page of an interval computed at 99.99 (the search takes F at 99.99, not 100).
    OptimumFixture f;
    for (int c = 1; c <= 4; ++c) f.Column(c, {1, 2, 3}, c > 1);
    f.r.ErrorDOF = 1;
    f.a.ErrorVariance = 0.01;
    const ConfidenceInterval ci = ComputeConfidenceInterval(f.r, f.a, 99.99f, 40);
    ASSERT_TRUE(ci.Computed);
    EXPECT_EQ(ci.Probability, ExactNumber(9999) / ExactNumber(10000));
    EXPECT_EQ(ConfidenceIntervalScreenLines(ci)[6].Text, "Confidence Level      =  99.99");
    EXPECT_EQ(ConfidenceIntervalPrintLines(ci)[5], "Confidence Level       =  99.99");
}

// The whole chain on a worked L8 of S/N values (bigger is better): level averages and ANOVA as the screens
// run them, column 7 pooled, then the optimum, the estimate and the interval. Worked by hand: grand average
// 134.25 / 8 = 16.78125; optimum levels 2, 1, 2 of columns 1, 2, 4 with contributions 2.40625, 1.53125,
// 2.28125 (cut 2.406, 1.531, 2.281); column 7 (pooled) 17.5625 - 16.78125 = .78125. After pooling
// Se = 35.7109375 + 4.8828125 on 4 DOF, Ve = 10.1484375; Ne = 8 / (1 + 3) = 2;
// C.I.(90%) = sqrt(F(1, 4; .90) x Ve / Ne) = sqrt(4.544770 x 10.1484375 / 2) = 4.80220.
TEST(OptimumChain, WorkedL8FromTheAnova) {
    auto e = testing::WorkedL8();
    e->r.QCType = 3;
    e->r.NumResultsPerTrial = 4;  // entered results; the S/N ANOVA uses one value per trial
    e->a.TrialValueMean = 16.78125f;
    testing::RunAnova(*e);
    PoolColumn(e->r, e->a, 7);
    ASSERT_EQ(e->r.ErrorDOF, 4);

    OptimumState state;
    const OptimumTable t = LoadOptimum(e->r, e->a, state);
    ASSERT_EQ(t.OptRowCount(), 3);
    EXPECT_EQ(t.Rows[0].FactorText, "1 F1");
    EXPECT_EQ(t.Rows[1].LevelText, "   1");
    EXPECT_EQ(t.Rows[2].ContributionText, "2.281 ");
    EXPECT_DOUBLE_EQ(state.OptCurrentSN, 16.78125);
    EXPECT_NEAR(t.TotalContribution, 2.40625 + 1.53125 + 2.28125, 1e-12);
    EXPECT_EQ(t.ExpResLabel, "23");
    EXPECT_EQ(t.Warning, "");

    const OptimumTable est = LoadEstimate(e->r, e->a);
    EXPECT_EQ(est.OptRowCount(), 4);
    EXPECT_DOUBLE_EQ(est.TotalContribution, 7.0);

    const double veBefore = e->a.ErrorVariance;
    const ConfidenceInterval ci = RunConfidenceInterval(e->r, e->a, state, 90, e->r.ExpectedResult);
    ASSERT_TRUE(ci.Computed);
    EXPECT_EQ(ci.FactorDOF, 3);
    EXPECT_EQ(ci.Ne, ExactNumber(2));
    EXPECT_EQ(ci.Ve, ExactNumber(649500) / ExactNumber(64000));  // 10.1484375 exactly
    EXPECT_NEAR(ci.CI.ToDouble(), 4.80220, 1e-4);
    EXPECT_NEAR(ci.LowValue.ToDouble(), 23 - 4.80220, 1e-4);
    EXPECT_EQ(e->a.ErrorVariance, veBefore);
}

}  // namespace
}  // namespace kv
