// Transformations of the results grid's texts, with hand-worked values: scaling, omega and back, integer and
// the functions; refusals leave every cell as it was.
#include "results/transformations.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/basic/conversions.h"

namespace kv {
namespace {

// A one-column grid of `texts` with the edit box over the first cell.
TransformCells Column(std::vector<std::string> texts) {
    TransformCells cells(static_cast<int>(texts.size()), 1);
    cells.Cells = std::move(texts);
    cells.EditText = cells.Cells.empty() ? "" : cells.Cells[0];
    return cells;
}

struct Case {
    const char* in;
    const char* out;
};

void ExpectEach(const std::function<TransformOutcome(TransformCells&)>& f,
                std::initializer_list<Case> cases) {
    std::vector<std::string> in;
    for (const Case& c : cases) in.push_back(c.in);
    TransformCells cells = Column(in);
    const TransformOutcome o = f(cells);
    ASSERT_TRUE(o.Applied) << o.Refusal;
    size_t i = 0;
    for (const Case& c : cases) EXPECT_EQ(cells.Cells[i++], c.out) << "from " << c.in;
    EXPECT_EQ(cells.EditText, cases.begin()->out);
}

TEST(Transformations, ScalingUpAndDownCutsDownwardAndChecksTheLimits) {
    const struct {
        const char* in;
        float factor;
        ScaleDirection dir;
        const char* out;
    } cases[] = {
        {"2.5", 100, ScaleDirection::Up, "250"},
        {"999.99", 100, ScaleDirection::Up, "99999"},
        {"-1.23456", 10, ScaleDirection::Up, "-12.3456"},  // nothing to cut: the exact product
        {"-50000", 10, ScaleDirection::Up, "-500000"},     // negatives are never refused
        {"12.3", 0.1f, ScaleDirection::Down, "1.23"},
        {"1.1", 0.1f, ScaleDirection::Down, ".11"},
        {"1.23456", 0.01f, ScaleDirection::Down, ".01234"},
        {"0", 0.0001f, ScaleDirection::Down, "0"},
        // Results that four decimals would lose keep four significant digits; those in the thousands scale
        // as they always did.
        {"15.99", 0.0001f, ScaleDirection::Down, ".001599"},
        {"-29.87", 0.0001f, ScaleDirection::Down, "-.002987"},
        {"0.5", 0.0001f, ScaleDirection::Down, "5E-05"},
        {"0.00012346", 10, ScaleDirection::Up, ".001234"},
        {"2345.67", 0.1f, ScaleDirection::Down, "234.567"},
        {"-8765.4321", 0.0001f, ScaleDirection::Down, "-.8766"},
        {"1234.5678", 10, ScaleDirection::Up, "12345.68"},  // a single's seven digits
        {"", 10, ScaleDirection::Up, ""},
        // A product a hair below its decimal in binary is cut as the decimal it prints as.
        {"0.29", 100, ScaleDirection::Up, "29"},
        {"1.005", 1000, ScaleDirection::Up, "1005"},
        {"0.0013", 100, ScaleDirection::Up, ".13"},  // the single .1299999952
        {"1.2347", 10, ScaleDirection::Up, "12.347"},
        {"0.57", 0.1f, ScaleDirection::Down, ".057"},
        // The exact decimal product, cut downward to four decimals, on both signs and by every factor: no
        // nudge lifts a product past its decimal (5000.001, -10.0001) or a cut one unit further down.
        {"50000", 0.1f, ScaleDirection::Down, "5000"},
        {"4000", 0.1f, ScaleDirection::Down, "400"},
        {"1234.5678", 0.1f, ScaleDirection::Down, "123.4567"},
        {"-1234.5678", 0.1f, ScaleDirection::Down, "-123.4568"},
        {"-4000", 0.1f, ScaleDirection::Down, "-400"},
        {"99999", 0.01f, ScaleDirection::Down, "999.99"},
        {"-99999", 0.01f, ScaleDirection::Down, "-999.99"},
        {"12345", 0.001f, ScaleDirection::Down, "12.345"},
        {"-12345.6", 0.001f, ScaleDirection::Down, "-12.3456"},
        {"-99999", 0.0001f, ScaleDirection::Down, "-9.9999"},
        {"99999", 0.0001f, ScaleDirection::Down, "9.9999"},
        {"-1", 10, ScaleDirection::Up, "-10"},
        {"1.23456", 10, ScaleDirection::Up, "12.3456"},
        {"-1.234567", 10, ScaleDirection::Up, "-12.3457"},  // cut downward
        {"-0.57", 100, ScaleDirection::Up, "-57"},
        {"-2.01", 100, ScaleDirection::Up, "-201"},
        {"-1.005", 1000, ScaleDirection::Up, "-1005"},
        {"4.35", 1000, ScaleDirection::Up, "4350"},
        {"-0.0029", 10000, ScaleDirection::Up, "-29"},
        {"9.9999", 10000, ScaleDirection::Up, "99999"},
    };
    for (const auto& c : cases) {
        TransformCells cells = Column({c.in});
        EXPECT_EQ(CheckScaleResults(cells, c.factor, c.dir), 0) << c.in;
        ScaleResults(cells, c.factor);
        EXPECT_EQ(cells.Cells[0], c.out) << c.in;
        EXPECT_EQ(cells.EditText, c.out);
    }
    // Every value of two decimals, on both signs, scales up by 100 to its whole number and back down by .01
    // to itself.
    for (int k = -9999; k <= 9999; ++k) {
        const std::string text = CStrSingle(static_cast<float>(k) / 100);
        ASSERT_EQ(ScaledValue(Val(text), 100), k) << text;
        ASSERT_EQ(CStrSingle(static_cast<float>(ScaledValue(k, 0.01f))), text) << k;
    }
    EXPECT_EQ(CheckScaleResults(Column({"2.5", "1000"}), 100, ScaleDirection::Up), -1);
    // Only a text that reads as 0 without being "0" still asks; Yes writes it as "0" and scales the others.
    EXPECT_EQ(CheckScaleResults(Column({"12", "0.00"}), 0.0001f, ScaleDirection::Down), -1);
    TransformCells cells = Column({"12", "0.00"});
    ScaleResults(cells, 0.0001f);
    EXPECT_EQ(cells.Cells[0], ".0012");
    EXPECT_EQ(cells.Cells[1], "0");
}

TEST(Transformations, OmegaAndBackWithTheirBoundsAndRoundTrips) {
    ExpectEach(OmegaResults, {{"10", "-9.5425"},
                              {"50", "0"},
                              {"90", "9.5424"},
                              // Cut downward as computed, on both sides: -79.99999996 and 79.99999996.
                              {"0.000001", "-80"},
                              {"99.999999", "79.9999"},
                              {"0.11", "-29.5813"},  // -29.58129328
                              {"99.89", "29.5812"},
                              {"", ""}});
    // Outside 0 to 100 the values are moved to .00001 and 99.99999, whose omega is -69.99999957 and
    // 69.99999957.
    TransformCells clamped = Column({"0", "-5", "100", "120"});
    const TransformOutcome o = OmegaResults(clamped);
    EXPECT_EQ(clamped.Cells, (std::vector<std::string>{"-70", "-70", "69.9999", "69.9999"}));
    EXPECT_EQ(o.Beeps, 5);  // four cells and the edit box over the first
    ExpectEach(OmegaBackResults, {{"-9.5425", "10"},
                                  {"0", "50"},
                                  {"9.5424", "90"},
                                  {"70", "100"},
                                  {"69.9999", "100"},
                                  {"-70", "0"},
                                  {"-70.0001", "0"},
                                  {"-33.7245", ".042"},    // .04239999: below the four tenths that round up
                                  {"0.0025", "50.014"}});  // 50.0143912
    // There and back returns the values to the shown precision.
    TransformCells trip = Column({"33.333", "0.5", "99.99"});
    OmegaResults(trip);
    EXPECT_EQ(trip.Cells, (std::vector<std::string>{"-3.0104", "-22.9886", "39.9995"}));
    OmegaBackResults(trip);
    EXPECT_EQ(trip.Cells, (std::vector<std::string>{"33.333", ".5", "99.99"}));
}

TEST(Transformations, IntegerAndFunctionsCutDownward) {
    // A cell that is no number ("abc") is refused, not written over with 0: WholeBoxTexts holds that.
    ExpectEach(IntegerResults, {{"3.99999", "3"}, {"12", "12"}, {"-2.5", "-3"}});
    auto trig = [](int choice, double m = 0) {
        return [choice, m](TransformCells& c) { return TrigTransformResults(c, choice, m); };
    };
    ExpectEach(trig(kTrigSine), {{"1", ".8414"}, {"-1", "-.8415"}});
    ExpectEach(trig(kTrigCosine), {{"2", "-.4162"}});
    ExpectEach(trig(kTrigTangent), {{"1", "1.5574"}});
    ExpectEach(trig(kTrigLog), {{"10", "2.3025"}, {"1", "0"}});
    ExpectEach(trig(kTrigExp), {{"1", "2.7182"}, {"0", "1"}});
    ExpectEach(trig(kTrigAbs), {{"-2.5", "2.5"}, {"-2345.6789", "2345.6789"}});
    ExpectEach(trig(kTrigMultiplier, 2), {{"1.5", "3"}, {"-0.25", "-.5"}, {"1234.56789", "2469.1357"}});
    // Results that four decimals would cut to nothing keep four significant digits instead.
    ExpectEach(
        trig(kTrigAbs),
        {{"-0.000123", ".000123"}, {"-0.00001", "1E-05"}, {"-0.0123456", ".01234"}, {"-0.123456", ".1234"}});
    ExpectEach(trig(kTrigMultiplier, 0.0001), {{"15.99", ".001599"}, {"29.87", ".002987"}});
    ExpectEach(trig(kTrigExp), {{"-10", "4.539E-05"}});        // 4.53999E-05
    ExpectEach(trig(kTrigSine), {{"0.0001234", ".0001233"}});  // .00012339999999969
    ExpectEach(trig(kTrigLog), {{"1.0005", ".0004998"}});      // .00049987504
    ExpectEach(trig(kTrigMultiplier, 0), {{"1.5", "0"}, {"", ""}});
}

// A product a hair below its decimal in binary (0.29 x 100 is 28.999999999999996) is cut as the decimal it
// prints as, in every transformation that cuts: the scale dialog's 29 and the typed multiplier's agree.
TEST(Transformations, CutsTakeTheDecimalTheResultPrintsAs) {
    auto trig = [](int choice, double m = 0) {
        return [choice, m](TransformCells& c) { return TrigTransformResults(c, choice, m); };
    };
    ExpectEach(trig(kTrigMultiplier, 100), {{"0.29", "29"}, {"-0.29", "-29"}, {"0.57", "57"}});
    ExpectEach(trig(kTrigMultiplier, 1000), {{"1.005", "1005"}, {"4.35", "4350"}});
    ExpectEach(trig(kTrigMultiplier, 3), {{"-1.1", "-3.3"}, {"1.1", "3.3"}});
    ExpectEach(trig(kTrigAbs), {{"0.57", ".57"}, {"-1.13", "1.13"}, {"2.01", "2.01"}});
    ExpectEach(trig(kTrigMultiplier, 1), {{"-2.01", "-2.01"}, {"1234.5678", "1234.5678"}});
    // The scalings likewise: see the rows on binary noise in ScalingUpAndDownCutsDownwardAndChecksTheLimits.
}

TEST(Transformations, LogRaisesSmallValuesAndReportsTheFirstThreeInWalkOrder) {
    TransformCells cells(2, 3);
    cells.Cells = {"0.005", "0", "5", "-3", "0.003", "0.004"};  // rows: trial 1, trial 2
    cells.EditText = "-1";
    const TransformOutcome o = TrigTransformResults(cells, kTrigLog);
    ASSERT_TRUE(o.Applied);
    // Column by column, top to bottom: (0,0), (0,1), (1,0); zero and negatives are raised like 0.005.
    EXPECT_EQ(o.RaisedCells, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}}));
    for (int i : {0, 1, 3, 4, 5}) EXPECT_EQ(cells.Cells[static_cast<size_t>(i)], "-4.6052") << i;
    EXPECT_EQ(cells.At(0, 2), "1.6094");
    EXPECT_EQ(cells.EditText, "-4.6052") << "raised without a report";
    EXPECT_EQ(BadLogResultText(0, 0).substr(0, 11), "BAD RESULT.");
}

TEST(Transformations, ScaleCheckJudgesTheEditBoxAndTheSingleRangeBothWays) {
    const struct {
        std::vector<std::string> cells;
        std::string edit;
        float factor;
        ScaleDirection dir;
        int flag;
    } cases[] = {
        {{"1"}, "1000", 100, ScaleDirection::Up, -1},                // the box alone would reach 100000
        {{"12"}, "0.00", 0.0001f, ScaleDirection::Down, -1},         // the box alone would become 0
        {{"-3E+38"}, "1", 10, ScaleDirection::Up, -2},               // below the single range
        {{"1"}, "-3E+38", 10000, ScaleDirection::Up, -2},            // the box beyond it, not written "-Inf"
        {{"1E+300", "0.5"}, "", 0.0001f, ScaleDirection::Down, -3},  // no result: named, even scaled down
        {{"3E+33"}, "1", 10000, ScaleDirection::Up, -1},             // within it: the usual limit
        {{"1", "1E-35"}, "", 0.0001f, ScaleDirection::Down, -3},     // below the smallest single
        {{"1E+300"}, "1E-36", 0.001f, ScaleDirection::Down, -3},     // the box too, before the range
    };
    for (const auto& c : cases) {
        TransformCells cells = Column(c.cells);
        cells.EditText = c.edit;
        EXPECT_EQ(CheckScaleResults(cells, c.factor, c.dir), c.flag) << c.cells[0] << " / " << c.edit;
    }
    // The refusal of a too small result names its cell.
    TransformCells small = Column({"1", "1E-35"});
    EXPECT_NE(JudgeScaling(small, 0.0001f, ScaleDirection::Down)
                  .refusal.find("trial 2, sample 1 (1E-35): the result would be too small to keep"),
              std::string::npos);
}

TEST(Transformations, TypedMultiplierIsTheWholeAnswerOrNothing) {
    using K = MultiplierAnswer::Kind;
    const struct {
        const char* answer;
        K kind;
        double value;
    } cases[] = {{"", K::None, 0},           {"   ", K::None, 0},
                 {"2", K::Number, 2},        {" -0.5 ", K::Number, -0.5},
                 {"1e3", K::Number, 1000},   {"2x", K::NotANumber, 0},
                 {"x2", K::NotANumber, 0},   {"1e999", K::NotANumber, 0},
                 {"1 000", K::NotANumber, 0}};
    for (const auto& c : cases) {
        const MultiplierAnswer m = ReadMultiplier(c.answer);
        EXPECT_EQ(m.kind, c.kind) << '"' << c.answer << '"';
        EXPECT_EQ(m.value, c.value) << '"' << c.answer << '"';
    }
}

TEST(Transformations, ResultsOutsideTheDomainRefuseTheWholeGridAndNameTheCell) {
    const struct {
        std::vector<std::string> cells;
        int choice;
        double m;
        const char* names;
    } cases[] = {
        {{"1", "1.5707963"}, kTrigTangent, 0, "trial 2, sample 1"},
        {{"1", "100"}, kTrigExp, 0, "trial 2, sample 1"},
        {{"1", "3E+38"}, kTrigMultiplier, 1e10, "trial 2, sample 1"},
        // Below the smallest single a result would be kept as 0: refused alike.
        {{"1", "-1E-30"},
         kTrigMultiplier,
         1e-10,
         "trial 2, sample 1 (-1E-30): the result would be too small"},
        {{"1", "-100"}, kTrigExp, 0, "trial 2, sample 1 (-100): the result would be too small"},
        {{"1", "2e-45"},
         kTrigTangent,
         0,
         "trial 2, sample 1 (2e-45): it is too small to be kept as a result"},
    };
    for (const auto& c : cases) {
        TransformCells cells = Column(c.cells);
        const TransformCells before = cells;
        const TransformOutcome o = TrigTransformResults(cells, c.choice, c.m);
        EXPECT_FALSE(o.Applied) << c.names;
        EXPECT_NE(o.Refusal.find(c.names), std::string::npos) << o.Refusal;
        EXPECT_EQ(cells.Cells, before.Cells);
        EXPECT_EQ(cells.EditText, before.EditText);
    }
    TransformCells huge = Column({"1", "-8e371"});
    EXPECT_FALSE(IntegerResults(huge).Applied) << "a whole part beyond the single range";
    EXPECT_EQ(huge.Cells[1], "-8e371");
    TransformCells far = Column({"1", "-4000"});
    EXPECT_FALSE(OmegaBackResults(far).Applied);
    EXPECT_EQ(far.Cells[0], "1");
}

}  // namespace
}  // namespace kv
