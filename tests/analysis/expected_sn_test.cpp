// The expected result another screen takes from the optimum or estimate screen: its label's caption, read
// whole as the decimal it writes, never the table's exact value beside it nor the caption's leading number.
#include "analysis/expected_sn.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>

#include "analysis/back_transform.h"
#include "analysis/confidence_interval.h"
#include "analysis/exact_decimal_reference.h"
#include "analysis/optimum.h"
#include "analysis/pooling.h"
#include "optimum_fixture.h"
#include "platform/basic/typed_numbers.h"

namespace kv {
namespace {

using testing::OptimumFixture;

// The decimal a reference reads the same digits as, for the comparison.
ExactNumber Reference(const std::string& text) {
    const testing::Rational v = testing::DecimalOf(text);
    return {BigInt(std::stoll(numerator(v).str())), BigInt(std::stoll(denominator(v).str()))};
}

TEST(ExpectedSN, TheCaptionIsReadWholeAsTheDecimalItWrites) {
    const struct {
        const char* caption;
        const char* value;  // "" where the caption holds no number: 0
    } cases[] = {
        {"12.091", "12.091"},
        {" 18.187", "18.187"},
        {"-.5", "-0.5"},
        {" -16558.159", "-16558.159"},
        {".01234", "0.01234"},
        {"4.21E-05", "4.21E-05"},
        {"40", "40"},
        {"0", "0"},
        {"-2999975.234", "-2999975.234"},
        // Not the leading number of a text that holds none whole.
        {"1-37", ""},
        {"12.091 dB", ""},
        {"", ""},
        {"**NO OPTIMUM**", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(ExpectedResultShown(c.caption), *c.value ? Reference(c.value) : ExactNumber());
    }
    // Digits beyond a double's: the caption's own, not the nearest double's.
    const ExactNumber many = ExpectedResultShown("98240838.123456789");
    EXPECT_EQ(many, ExactNumber(BigInt(98240838123456789), BigInt(1000000000)));
    EXPECT_NE(many, ExactNumber::OfBinary(98240838.123456789));
}

// The estimate's label after a typed level, shifted by a constant (S/N ratios of the same results in another
// unit): the figure taken is the label's, cut to three decimals, not the table's 11.2505.
TEST(ExpectedSN, TakesTheEstimatesLabelNotItsExactValue) {
    for (const double shift : {0.0, 20.0, -140.0}) {
        SCOPED_TRACE(shift);
        OptimumFixture f;
        f.r.DataType = 2;
        f.GrandAverage(10 + shift);
        f.Column(1, {9 + shift, 11.0004 + shift, 10 + shift});
        f.Column(2, {10 + shift, 10.2501 + shift, 9 + shift}, true);
        OptimumTable e = LoadEstimate(f.r, f.a);
        EXPECT_EQ(ExpectedResultShown(e.ExpResLabel), ExactNumber::OfDecimal(11.25 + shift));
        EXPECT_NE(ExpectedResultShown(e.ExpResLabel), e.ExpectedResultExact.held);

        // Column 1 at level 1 instead of its optimum: the figure follows the label.
        ASSERT_TRUE(EstimateSetLevel(f.r, e, 0, 1));
        EXPECT_EQ(ExpectedResultShown(e.ExpResLabel), ExactNumber::OfDecimal(9.25 + shift)) << e.ExpResLabel;
    }
}

// The number a figure's text writes, exactly (a pattern's blank may stand between a minus sign and the
// digits: "- 302.256").
ExactNumber Written(std::string text) {
    std::erase(text, ' ');
    const std::optional<ExactNumber> v = WholeDecimal(text);
    return v ? *v : ExactNumber(BigInt(-999999999), BigInt(7));  // no number: matches no figure
}

// Random L8 S/N designs, some columns unused and one pooled: the expected result shows one figure on the
// optimum and estimate labels, the interval's screen and page, and the S/N lines of the back-transformation;
// each bound shows one figure on the interval's screen and its back-transformation's lines.
TEST(ExpectedSN, RandomDesignsShowOneFigureOnEveryScreenAndPage) {
    std::mt19937_64 rng(85);
    int compared = 0;
    for (int k = 0; k < 120; ++k) {
        testing::Experiment e(testing::kL8);
        std::vector<double> sn;
        for (int t = 0; t < 8; ++t)
            sn.push_back(static_cast<double>(static_cast<int64_t>(rng() % 800001) - 400000) / 10000);
        e.TrialValues(sn);
        e.r.QCType = static_cast<uint8_t>(2 + rng() % 2);
        for (int c : {3, 5, 6})
            if (rng() % 2 == 0) e.MarkUnused(c);
        testing::RunAnova(e);
        if (e.r.ErrorDOF < 1) PoolColumn(e.r, e.a, 7);
        if (e.r.ErrorDOF < 1) continue;
        OptimumState state;
        const OptimumTable optimum = LoadOptimum(e.r, e.a, state);
        const OptimumTable estimate = LoadEstimate(e.r, e.a);
        const std::string what = "design " + std::to_string(k) + ", label " + optimum.ExpResLabel;
        const ExactNumber shown = ExpectedResultShown(optimum.ExpResLabel);

        const ConfidenceInterval ci = RunConfidenceInterval(e.r, e.a, state, 90, shown);
        if (!ci.Computed) continue;
        ++compared;
        EXPECT_EQ(Written(testing::TextBetween(ConfidenceIntervalScreenLines(ci)[8].Text,
                                               "Optimum  =  ", "   +/-")),
                  shown)
            << what;
        EXPECT_EQ(Written(testing::TextBetween(ConfidenceIntervalPrintLines(ci)[7], "Optimum  =  ", "  +/-")),
                  shown)
            << what;

        for (const OptimumTable* t : {&optimum, &estimate}) {
            const BackTransformTexts x = BackTransformLines(
                ComputeBackTransformOf(ExpectedResultShown(t->ExpResLabel), e.r.QCType, 0.0f));
            EXPECT_EQ(Written(testing::TextBetween(x.SNLine, "(MSD)   = ", "")), Written(t->ExpResLabel))
                << what;
            EXPECT_EQ(Written(testing::TextBetween(x.BasedOnLine, "S/N = ", " at")), Written(t->ExpResLabel))
                << what;
        }
        const std::string bounds = ConfidenceIntervalScreenLines(ci)[9].Text;
        const std::string low = testing::TextBetween(bounds, "Low Value = ", ","),
                          high = testing::TextBetween(bounds, "High Value = ", " )");
        for (const auto& [text, isHigh] : {std::pair{low, false}, std::pair{high, true}}) {
            const ExactNumber bound = BoundAsShown(ci, isHigh);
            EXPECT_EQ(bound, Written(text)) << what;
            const BackTransformTexts x = BackTransformLines(ComputeBackTransformOf(bound, e.r.QCType, 0.0f));
            EXPECT_EQ(Written(testing::TextBetween(x.SNLine, "(MSD)   = ", "")), Written(text)) << what;
            EXPECT_EQ(Written(testing::TextBetween(x.BasedOnLine, "S/N = ", " at")), Written(text)) << what;
        }
    }
    EXPECT_GT(compared, 60);
}

}  // namespace
}  // namespace kv
