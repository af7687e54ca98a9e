// The nominal and general loss estimates on the worked defaults, on a textbook case, on the same problem in
// other units, and where a division would have no divisor; the key rule and the reading of the boxes.
#include "quality/loss.h"

#include <gtest/gtest.h>

#include <cmath>

#include "loss_cases.h"

namespace kv {
namespace {

using testing::GeneralDefaults;
constexpr auto Nominal = testing::NominalInputs;

TEST(NominalLoss, TheDefaultsGiveTheWorkedFiguresAndTexts) {
    LossRecord r = Nominal(70, 20, 45, 20000, -20.7F, -18.58F);
    const NominalEstimate e = EstimateNominalLoss(r);
    // 45 / 400 held as a single lies just below 0.1125, so K cuts to 0.1124.
    EXPECT_FLOAT_EQ(r.LossConstantK, 0.1124F);
    EXPECT_FLOAT_EQ(r.LossPerUnitBefore, 13.205F);
    EXPECT_FLOAT_EQ(r.LossPerUnitAfter, 8.105F);
    EXPECT_NEAR(r.LossMonthlySavings, 102012.06, 0.01);
    EXPECT_FLOAT_EQ(r.LossPctOutBefore, 29.34F);
    EXPECT_FLOAT_EQ(r.LossPctOutAfter, 18.01F);
    EXPECT_FLOAT_EQ(r.LossCentsPerDollar, 38.6F);
    const NominalEstimateTexts t = NominalTexts(r, e);
    EXPECT_EQ(t.PctBefore, "29.34 % OUT OF TOLERANCE");
    EXPECT_EQ(t.PctAfter, "18.01 % OUT OF TOLERANCE");
    EXPECT_EQ(t.Monthly, "Monthly Savings is calculated based on 20000 Units/Month at improved condition");
    EXPECT_EQ(t.Savings, "Savings = ( $13.205 - $8.105 ) x 20000 = $102012.1 per month");
    EXPECT_EQ(t.CostSavings, "     (Savings =  38.6 Cents for every dollar of Loss Before Experiment)");
}

// Phadke, Quality Engineering Using Robust Design (Prentice Hall, 1989), chapter 2: a television power
// supply of target 115 V fails at a deviation of 20 V with a repair cost of $100, so k = 100 / 20^2 = 0.25
// $/V^2, and a unit 5 V off target (MSD 25, S/N -13.9794 dB) loses 0.25 x 25 = $6.25.
TEST(NominalLoss, TextbookPowerSupply) {
    LossRecord r = Nominal(115, 20, 100, 1000, -13.9794F, 0);  // the new design on target within 1 V
    EstimateNominalLoss(r);
    EXPECT_FLOAT_EQ(r.LossConstantK, 0.25F);
    EXPECT_NEAR(r.LossPerUnitBefore, 6.25, 0.001);
    EXPECT_FLOAT_EQ(r.LossPerUnitAfter, 0.25F);
    EXPECT_NEAR(r.LossMonthlySavings, 6000, 1);
}

// The same problem in units a thousand times smaller (tolerance 0.02, S/N 60 dB higher) and with its target
// shifted to a million: the money does not change.
TEST(NominalLoss, OtherUnitsAndAShiftedTargetGiveTheSameMoney) {
    LossRecord base = Nominal(70, 20, 45, 20000, -20.7F, -18.58F);
    LossRecord small = Nominal(1000000, 0.02F, 45, 20000, 39.3F, 41.42F);
    EstimateNominalLoss(base);
    EstimateNominalLoss(small);
    EXPECT_NEAR(small.LossPerUnitBefore / base.LossPerUnitBefore, 1, 2e-3);
    EXPECT_NEAR(small.LossPerUnitAfter / base.LossPerUnitAfter, 1, 2e-3);
    EXPECT_NEAR(small.LossCentsPerDollar, base.LossCentsPerDollar, 0.11);
}

TEST(NominalLoss, NoDivisionByAZeroCostOrAZeroLossBefore) {
    LossRecord free = Nominal(70, 20, 0, 20000, -20.7F, -18.58F);
    const NominalEstimate e = EstimateNominalLoss(free);
    EXPECT_FALSE(e.PercentsDefined);
    EXPECT_FLOAT_EQ(free.LossPctOutBefore, 0);
    EXPECT_EQ(NominalTexts(free, e).PctBefore, "Not Calculated % OUT OF TOLERANCE");
    EXPECT_FALSE(e.CentsDefined);  // K = 0, so no loss before either

    // cost / tolerance^2 below 0.0001: K cuts to 0 and the loss before with it.
    LossRecord wide = Nominal(70, 2000, 0.0003F, 20000, -20.7F, -18.58F);
    const NominalEstimate w = EstimateNominalLoss(wide);
    EXPECT_TRUE(w.PercentsDefined);
    EXPECT_FALSE(w.CentsDefined);
    EXPECT_EQ(NominalTexts(wide, w).CostSavings,
              "     (Savings =  Not Calculated Cents for every dollar of Loss Before Experiment)");
    EXPECT_TRUE(LossFiguresFinite(wide));
}

TEST(NominalLoss, ToleranceFloorNegativeSavingsAndOverflow) {
    LossRecord r = Nominal(70, 0, 45, 20000, -20.7F, -18.58F);
    EstimateNominalLoss(r);
    EXPECT_FLOAT_EQ(r.LossTolerance, 0.0000001F);  // kept in the record, shown and printed
    EXPECT_TRUE(LossFiguresFinite(r));

    LossRecord worse = Nominal(70, 20, 45, 20000, -18.58F, -20.7F);
    EstimateNominalLoss(worse);
    EXPECT_LT(worse.LossMonthlySavings, 0);
    EXPECT_FLOAT_EQ(worse.LossCentsPerDollar, -63.0F);  // -62.92... cut downwards

    LossRecord huge = Nominal(70, 20, 45, 20000, -999999, -18.58F);
    EstimateNominalLoss(huge);
    EXPECT_FALSE(LossFiguresFinite(huge));
}

TEST(GeneralLoss, TheDefaultsGiveTheWorkedFiguresAndTexts) {
    LossRecord r = GeneralDefaults();
    const float savings = EstimateGeneralLoss(r);
    EXPECT_FLOAT_EQ(r.LossConstantK, 0.04255F);
    EXPECT_FLOAT_EQ(r.LossPerUnitBefore, 4.999F);  // slightly below the given 5: K is cut
    EXPECT_FLOAT_EQ(r.LossPerUnitAfter, 3.068F);
    EXPECT_NEAR(savings, 38617.55, 0.01);
    const GeneralEstimateTexts t = GeneralTexts(r, savings);
    EXPECT_EQ(t.Monthly, "Monthly Savings: (Based on 20000 Units/Month at improved condition)");
    EXPECT_EQ(t.Savings, "Savings = ( $4.999 - $3.068 ) x 20000 = $38617.55 per month");
}

TEST(GeneralLoss, ZeroLossAndAVeryQuietCurrentDesign) {
    LossRecord r = GeneralDefaults();
    r.LossCurrentPerUnitGiven = 0;
    EXPECT_FLOAT_EQ(EstimateGeneralLoss(r), 0);
    EXPECT_FLOAT_EQ(r.LossConstantK, 0);

    // Above 60 dB the current MSD is taken as 0.0000001, so K stays finite.
    r.LossCurrentPerUnitGiven = 5;
    r.LossCurrentSN = 80;
    r.LossNewSN = 81;
    EstimateGeneralLoss(r);
    EXPECT_FLOAT_EQ(r.LossConstantK, 50000000);
    EXPECT_TRUE(LossFiguresFinite(r));
}

TEST(LossBoxes, KeyRule) {
    struct Case {
        const char* text;
        int key;
        bool accepted;
    } cases[] = {
        {"", '7', true},        {"123456", '7', true}, {"1234567", '8', false}, {"1234567", 8, true},
        {"1234567", 127, true}, {"1.5", '.', false},   {"15", '.', true},       {"-2", '-', true},
        {"2", ' ', true},       {"2", 'e', false},     {"2", 13, false},        {"2", 22, false},
        {"2", 3, false},        {"2", ',', false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LossKeyAccepted(c.text, c.key), c.accepted) << c.text << " " << c.key;
}

TEST(LossBoxes, LeadingNumberAndTheSingleRange) {
    struct Case {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"", 0.0F},        {"-", 0.0F},         {"1-2", 1.0F},          {" 5 0", 50.0F},         {".", 0.0F},
        {"-20.7", -20.7F}, {"1.5E+07", 1.5e7F}, {"9e99", std::nullopt}, {"1e999", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(LossBoxValue(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace kv
