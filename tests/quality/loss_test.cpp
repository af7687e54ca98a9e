// The nominal and general loss estimates on the worked defaults, on a textbook case, on the same problem in
// other units, on a loss of a ten-thousandth of a dollar, and where a division would have no divisor; the
// inputs refused, the key rule and the reading of the boxes.
#include "quality/loss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "loss_cases.h"
#include "platform/basic/conversions.h"
#include "platform/chart/drawing_model.h"
#include "quality/explorers/loss_sdv_relations.h"
#include "quality/number_texts.h"

namespace kv {
namespace {

using testing::GeneralDefaults;
constexpr auto Nominal = testing::NominalInputs;

TEST(NominalLoss, TheDefaultsGiveTheWorkedFiguresAndTexts) {
    LossRecord r = Nominal(70, 20, 45, 20000, -20.7, -18.58);
    EstimateNominalLoss(r);
    // K = 45 / 400 in double; the losses from the MSDs 117.4898 and 72.1107, nothing cut before the savings.
    EXPECT_DOUBLE_EQ(r.LossConstantK, 0.1125);
    EXPECT_NEAR(r.LossPerUnitBefore, 13.21760, 1e-5);
    EXPECT_NEAR(r.LossPerUnitAfter, 8.11246, 1e-5);
    EXPECT_NEAR(r.LossMonthlySavings, 102102.77, 0.01);
    const NominalEstimateTexts t = NominalTexts(r);
    EXPECT_EQ(t.K, "0.1125");
    EXPECT_EQ(t.LossBefore, "13.217");
    EXPECT_EQ(t.LossAfter, "8.112");
    EXPECT_EQ(t.PctBefore, "29.37 % OUT OF TOLERANCE");
    EXPECT_EQ(t.PctAfter, "18.02 % OUT OF TOLERANCE");
    EXPECT_EQ(t.Monthly, "Monthly Savings is calculated based on 20000 Units/Month at improved condition");
    EXPECT_EQ(t.Savings, "Savings = ( $13.217 - $8.112 ) x 20000 = $102102.76 per month");
    EXPECT_EQ(t.CostSavings, "     (Savings =  38.6 Cents for every dollar of Loss Before Experiment)");

    // The loss explorer computes the same savings its own way, from the MSD difference.
    ExplorerKeep keep;
    DrawingModel d;
    const SdvRelationsOutcome explorer =
        PlotSdvRelation(kLossVsY, {"70", "20", "45", "20000", "-20.7", "-18.58"}, keep, d);
    ASSERT_TRUE(explorer.Refusal.empty()) << explorer.Refusal;
    EXPECT_NEAR(r.LossMonthlySavings, explorer.SavingsPerMonth, 0.05);
}

// A loss of a ten-thousandth of a dollar a unit keeps its figures, and the savings come from it uncut.
TEST(NominalLoss, ASmallLossKeepsItsDigits) {
    LossRecord r = Nominal(20, 1, 0.002, 50000, 13, 99);
    EstimateNominalLoss(r);
    const NominalEstimateTexts t = NominalTexts(r);
    EXPECT_EQ(t.LossBefore, "0.0001002");
    EXPECT_EQ(t.LossAfter, "2.517E-13");
    EXPECT_EQ(t.Savings, "Savings = ( $.0001002 - $2.517E-13 ) x 50000 = $5.01 per month");
    EXPECT_EQ(t.PctBefore, "5.01 % OUT OF TOLERANCE");
    EXPECT_EQ(t.PctAfter, "1.258E-08 % OUT OF TOLERANCE");
    EXPECT_EQ(t.CostSavings, "     (Savings =  99.9 Cents for every dollar of Loss Before Experiment)");
}

// Phadke, Quality Engineering Using Robust Design (Prentice Hall, 1989), chapter 2: a television power
// supply of target 115 V fails at a deviation of 20 V with a repair cost of $100, so k = 100 / 20^2 = 0.25
// $/V^2, and a unit 5 V off target (MSD 25, S/N -13.9794 dB) loses 0.25 x 25 = $6.25.
TEST(NominalLoss, TextbookPowerSupply) {
    LossRecord r = Nominal(115, 20, 100, 1000, -13.9794, 0);  // the new design on target within 1 V
    EstimateNominalLoss(r);
    EXPECT_DOUBLE_EQ(r.LossConstantK, 0.25);
    EXPECT_NEAR(r.LossPerUnitBefore, 6.25, 0.0001);
    EXPECT_DOUBLE_EQ(r.LossPerUnitAfter, 0.25);
    EXPECT_NEAR(r.LossMonthlySavings, 6000, 0.1);
}

// The same problem in units a thousand times smaller (tolerance 0.02, S/N 60 dB higher) and with its target
// shifted to a million: the money does not change.
TEST(NominalLoss, OtherUnitsAndAShiftedTargetGiveTheSameMoney) {
    LossRecord base = Nominal(70, 20, 45, 20000, -20.7, -18.58);
    LossRecord small = Nominal(1000000, 0.02, 45, 20000, 39.3, 41.42);
    EstimateNominalLoss(base);
    EstimateNominalLoss(small);
    EXPECT_NEAR(small.LossPerUnitBefore / base.LossPerUnitBefore, 1, 1e-12);
    EXPECT_NEAR(small.LossMonthlySavings / base.LossMonthlySavings, 1, 1e-12);
    EXPECT_EQ(NominalTexts(small).Savings, NominalTexts(base).Savings);
}

TEST(NominalLoss, NoDivisionByAZeroCostOrAZeroLossBefore) {
    LossRecord free = Nominal(70, 20, 0, 20000, -20.7, -18.58);
    const NominalEstimate e = EstimateNominalLoss(free);
    EXPECT_FALSE(e.PercentsDefined);
    EXPECT_FALSE(e.CentsDefined);  // K = 0, so no loss before either
    EXPECT_DOUBLE_EQ(free.LossPctOutBefore, 0);
    EXPECT_EQ(NominalTexts(free).PctBefore, "Not Calculated % OUT OF TOLERANCE");
    EXPECT_EQ(NominalTexts(free).CostSavings,
              "     (Savings =  Not Calculated Cents for every dollar of Loss Before Experiment)");

    // A tiny K is not cut away: the cents stand.
    LossRecord wide = Nominal(70, 2000, 0.0003, 20000, -20.7, -18.58);
    EXPECT_TRUE(EstimateNominalLoss(wide).CentsDefined);
    EXPECT_EQ(NominalTexts(wide).K, "7.5E-11");

    LossRecord worse = Nominal(70, 20, 45, 20000, -18.58, -20.7);
    EstimateNominalLoss(worse);
    EXPECT_LT(worse.LossMonthlySavings, 0);
    EXPECT_EQ(NominalTexts(worse).CostSavings,
              "     (Savings = -63 Cents for every dollar of Loss Before Experiment)");  // -62.92 cut down
}

TEST(LossInputs, WhatTheEstimatesRefuseNamesTheBox) {
    struct Case {
        LossRecord r;
        const char* starts;  // "" when accepted
    } nominal[] = {
        {Nominal(70, 20, 45, 20000, -20.7, -18.58), ""},
        {Nominal(70, 0, 45, 20000, -20.7, -18.58),
         "Tolerance of quality characteristic: enter a number greater"},
        {Nominal(70, -5, 45, 20000, -20.7, -18.58),
         "Tolerance of quality characteristic: enter a number greater"},
        {Nominal(70, 20, -45, 20000, -20.7, -18.58), "Cost of rejection at production(Per Unit) ($): enter"},
        {Nominal(70, 20, 45, -1, -20.7, -18.58), "Units of production per month (Total): enter"},
        {Nominal(70, 20, 45, 20000, -999999, -18.58), "S/N of current design/part: -999999 dB is too low"},
        {Nominal(70, 20, 45, 20000, -20.7, -999999), "S/N of new design/part: -999999 dB is too low"},
        {Nominal(70, 1e-200, 45, 20000, -20.7, -18.58),
         "Tolerance of quality characteristic: a tolerance of 1E-200 is too small"},
        {Nominal(70, 20, 45, 9999999, -3080, -18.58),
         "Tolerance of quality characteristic, Cost of rejection at production(Per Unit) ($), Units of "
         "production per month (Total), S/N of current design/part and S/N of new design/part: these values "
         "give losses too large"},
        // An MSD below the doubles would show a loss of 0: refused, for either design.
        {Nominal(70, 20, 45, 20000, 4000, -18.58), "S/N of current design/part: 4000 dB is too high"},
        {Nominal(70, 20, 45, 20000, -20.7, 71110), "S/N of new design/part: 71110 dB is too high"},
        {Nominal(70, 1e150, 45, 20000, 3000, 3000), "Tolerance of quality characteristic, Cost"},
        // A K of 0, or below full precision, would show every loss as 0 or off in its digits; so would a
        // loss below full precision from a K that is not.
        {Nominal(70, 1e308, 45, 20000, -20.7, -18.58),
         "Tolerance of quality characteristic: a tolerance of 1E+308 is too large"},
        {Nominal(70, 1e160, 45, 20000, -20.7, -18.58),
         "Tolerance of quality characteristic: a tolerance of 1E+160 is too large"},
        {Nominal(70, 1e150, 45, 20000, 100, -18.58), "Tolerance of quality characteristic, Cost"},
        {Nominal(70, 20, 0, 20000, 3000, 3000), ""},     // no cost, no loss: 0 is the figure
        {Nominal(70, 20, 45, 20000, -1300, -1290), ""},  // losses of 1.125E+129, four digits shown
    };
    for (const Case& c : nominal) {
        const std::string problem = NominalInputProblem(c.r);
        EXPECT_EQ(problem.rfind(c.starts, 0), 0u) << problem;
        if (*c.starts == 0) {
            EXPECT_TRUE(problem.empty()) << problem;
            LossRecord r = c.r;
            EstimateNominalLoss(r);
            const NominalEstimateTexts t = NominalTexts(r);
            for (const std::string& s :
                 {t.K, t.LossBefore, t.LossAfter, t.PctBefore, t.Savings, t.CostSavings})
                for (const char* bad : {"Inf", "inf", "NaN", "nan"})
                    EXPECT_EQ(s.find(bad), std::string::npos) << s;
        }
    }
    // Extreme figures keep four significant digits, not fifteen.
    LossRecord huge = Nominal(70, 20, 45, 20000, -1300, -1290);
    EstimateNominalLoss(huge);
    const NominalEstimateTexts ht = NominalTexts(huge);
    EXPECT_EQ(ht.LossBefore, "1.125E+129");
    EXPECT_EQ(ht.LossAfter, "1.125E+128");
    EXPECT_EQ(ht.Savings, "Savings = ( $1.125E+129 - $1.125E+128 ) x 20000 = $2.025E+133 per month");

    LossRecord g = GeneralDefaults();
    EXPECT_EQ(GeneralInputProblem(g), "");
    g.LossCurrentPerUnitGiven = -5;
    EXPECT_EQ(GeneralInputProblem(g).rfind("Loss associated with current production ($): enter", 0), 0u);
    g = GeneralDefaults();
    g.LossUnitsPerMonth = -1;
    EXPECT_EQ(GeneralInputProblem(g).rfind("Units of production per month: enter", 0), 0u);
    g = GeneralDefaults();
    g.LossCurrentSN = 9999999;  // an MSD of 0 would divide K
    EXPECT_EQ(GeneralInputProblem(g).rfind("S/N of current design/part: 9999999 dB is too high", 0), 0u);
    g.LossCurrentSN = -999999;
    EXPECT_EQ(GeneralInputProblem(g).rfind("S/N of current design/part: -999999 dB is too low", 0), 0u);
    g.LossCurrentSN = 3085;  // an MSD of 3.2E-309 holds no figures of its own
    EXPECT_EQ(GeneralInputProblem(g).rfind("S/N of current design/part: 3085 dB is too high", 0), 0u);
    g = GeneralDefaults();
    g.LossNewSN = 71110;  // a loss after of 0
    EXPECT_EQ(GeneralInputProblem(g).rfind("S/N of new design/part: 71110 dB is too high", 0), 0u);
}

TEST(GeneralLoss, TheDefaultsGiveTheWorkedFiguresAndTexts) {
    LossRecord r = GeneralDefaults();
    const double savings = EstimateGeneralLoss(r);
    EXPECT_NEAR(r.LossConstantK, 5 / 117.4898, 1e-6);
    EXPECT_DOUBLE_EQ(r.LossPerUnitBefore, 5);  // the loss given, as given
    EXPECT_NEAR(r.LossPerUnitAfter, 5 * std::pow(10.0, -0.212), 1e-12);
    EXPECT_NEAR(savings, 38623.8, 0.1);
    const GeneralEstimateTexts t = GeneralTexts(r, savings);
    EXPECT_EQ(t.K, "0.04255");
    EXPECT_EQ(t.LossBefore, "5");
    EXPECT_EQ(t.LossAfter, "3.068");
    EXPECT_EQ(t.Monthly, "Monthly Savings: (Based on 20000 Units/Month at improved condition)");
    EXPECT_EQ(t.Savings,
              "Savings = ( $5 - $3.068 ) x 20000 = $" + CStr(CutToDecimals(savings, 2)) + " per month");
}

TEST(GeneralLoss, ZeroLossAndAVeryQuietCurrentDesign) {
    LossRecord r = GeneralDefaults();
    r.LossCurrentPerUnitGiven = 0;
    EXPECT_DOUBLE_EQ(EstimateGeneralLoss(r), 0);
    EXPECT_DOUBLE_EQ(r.LossConstantK, 0);

    // Far above 60 dB the MSDs are tiny but their ratio is what the loss after needs.
    r.LossCurrentPerUnitGiven = 5;
    r.LossCurrentSN = 80;
    r.LossNewSN = 81;
    EstimateGeneralLoss(r);
    EXPECT_NEAR(r.LossConstantK, 5e8, 1e-3);
    EXPECT_NEAR(r.LossPerUnitAfter, 5 * std::pow(10.0, -0.1), 1e-12);
}

TEST(LossBoxes, KeyRule) {
    struct Case {
        const char* text;
        int key;
        bool accepted;
    } cases[] = {
        {"", '7', true},        {"123456", '7', true}, {"1234567", '8', true}, {"1234567", 8, true},
        {"1234567", 127, true}, {"1.5", '.', false},   {"15", '.', true},      {"-2", '-', true},
        {"2", ' ', true},       {"2", 'e', false},     {"2", 13, false},       {"2", 22, false},
        {"2", 3, false},        {"2", ',', false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LossKeyAccepted(c.text, c.key), c.accepted) << c.text << " " << c.key;
}

// A box holds a number or is refused by its caption; the text is never read as a part of itself.
TEST(LossBoxes, TypedNumbers) {
    struct Case {
        const char* text;
        bool refused;
        double value;
        const char* message;
    } cases[] = {
        {"-20.7", false, -20.7, ""},
        {" 20000 ", false, 20000, ""},
        {"1.5E+07", false, 1.5e7, ""},
        // Below full precision a value keeps only some of its digits: refused, quoted as typed.
        {"1e-320", true, 0,
         "Tolerance: \"1e-320\" is too small: below about 2.2E-308 in size a number loses its digits. Enter "
         "0, or a number of at least 2.2250738585072014E-308 in size."},
        {"-1e-400", true, 0,
         "Tolerance: \"-1e-400\" is too small: below about 2.2E-308 in size a number loses its digits. Enter "
         "0, or a number of at least 2.2250738585072014E-308 in size."},
        // The least size the advice names is the edge: taken, the double below it refused.
        {"2.2250738585072014E-308", false, std::numeric_limits<double>::min(), ""},
        {"2.2250738585072009E-308", true, 0,
         "Tolerance: \"2.2250738585072009E-308\" is too small: below about 2.2E-308 in size a number loses "
         "its digits. Enter 0, or a number of at least 2.2250738585072014E-308 in size."},
        {"2.3e-308", false, 2.3e-308, ""},
        {"", true, 0, "Tolerance: the box is empty. Enter a number."},
        {"   ", true, 0, "Tolerance: the box is empty. Enter a number."},
        {"-", true, 0, "Tolerance: \"-\" is not a number. Enter a number."},
        {".", true, 0, "Tolerance: \".\" is not a number. Enter a number."},
        {"1-2", true, 0, "Tolerance: \"1-2\" is not a number. Enter a number."},
        {" 5 0", true, 0, "Tolerance: \"5 0\" is not a number. Enter a number."},
        {"abc", true, 0, "Tolerance: \"abc\" is not a number. Enter a number."},
        {"1e999", true, 0, "Tolerance: \"1e999\" is too large. Enter a smaller number."},
    };
    for (const Case& c : cases) {
        const Figure f = TypedNumber("Tolerance ", c.text);
        EXPECT_EQ(f.refused, c.refused) << c.text;
        EXPECT_EQ(f.value, c.value) << c.text;
        EXPECT_EQ(f.message, c.message) << c.text;
    }
    // A box that takes no 0, or no negative number, or a count, is not advised to enter one.
    const std::string tooSmall =
        "MSD: \"1e-320\" is too small: below about 2.2E-308 in size a number loses its digits. ";
    EXPECT_EQ(TypedNumber("MSD", "1e-320", kTakesAboveZero).message,
              tooSmall + "Enter a number of 2.2250738585072014E-308 or more.");
    EXPECT_EQ(TypedNumber("MSD", "1e-320", kTakesZeroOrMore).message,
              tooSmall + "Enter 0, or a number of 2.2250738585072014E-308 or more.");
    EXPECT_EQ(TypedNumber("MSD", "1e-320", kTakesCount).message, tooSmall + "Enter a number of 1 or more.");
    EXPECT_EQ(Val(kSmallestFullPrecisionText), std::numeric_limits<double>::min());
}

}  // namespace
}  // namespace kv
