// The loss function explorer's statistics of a process against its limits: the worked figures, the same
// process in other units and shifted, the checks with their messages, and the four conversions.
#include <gtest/gtest.h>

#include <string>

#include "core/sn_ratio.h"
#include "platform/basic/msgbox.h"
#include "quality/explorers/limits_statistics.h"
#include "quality/loss_capability.h"

namespace kv {
namespace {

TEST(ExplorerLimits, CapabilityOfTheDefaultsAndTheSameProcessScaledAndShifted) {
    struct Case {
        LimitsInput in;
        const char *msd, *sn, *cp, *cpk;
    } cases[] = {
        {{kChoiceNominalText, "65", "75", "10", "15", "135"}, " 200", "-23.02", " 2", " 1.66"},
        {{kChoiceNominalListText, "65", "75", "10", "15", "135"}, " 200", "-23.02", " 2", " 1.66"},
        // Smaller is better: the MSD of the average and deviation together, as the loss and capability
        // calculator takes it; the limits are checked against the average. Cpk is to the nearer limit, 20
        // / 15.
        {{kChoiceSmallerText, "30", "99", "5", "0", "50"}, " 925", "-29.67", " 1.66", " 1.33"},
        {{kChoiceSmallerText, "5", "5", "1", "0", "50"}, " 26", "-14.15", " 8.33", " 1.66"},
        // Bigger is better: the mean of 1/y^2, (1 + 3 s^2 / y^2) / y^2, kept to four figures.
        {{kChoiceBiggerText, "30", "99", "5", "0", "50"}, " .001203", " 29.19", " 1.66", " 1.33"},
        // The target near the upper limit: Cpk still to the nearer limit, never above Cp; 7 / 10.5 keeps four
        // figures, as two decimals would leave two, and is cut there too (.66666...).
        {{kChoiceNominalText, "78", "80", "3.5", "55", "85"}, " 16.25", "-12.11", " 1.42", " .6666"},
        {{kChoiceNominalText, "62", "60", "3.5", "55", "85"}, " 16.25", "-12.11", " 1.42", " .6666"},
        // Shifted by a million: the MSD and indices stay.
        {{kChoiceNominalText, "1000065", "1000075", "10", "1000015", "1000135"},
         " 200",
         "-23.02",
         " 2",
         " 1.66"},
        // In millionths: the MSD keeps its figures and the S/N is that of the true MSD.
        {{kChoiceNominalText, ".000065", ".000075", ".00001", ".000015", ".000135"},
         " 2E-10",
         " 96.98",
         " 2",
         " 1.66"},
    };
    for (const Case& c : cases) {
        const LimitsOutcome o = LimitsCapability(c.in);
        ASSERT_TRUE(o.Ok) << c.in.Average;
        EXPECT_EQ(o.MSD, c.msd) << c.in.Average;
        EXPECT_EQ(o.SN, c.sn) << c.in.Average;
        EXPECT_EQ(o.Cp, c.cp) << c.in.Average;
        EXPECT_EQ(o.Cpk, c.cpk) << c.in.Average;
    }
}

// Bigger is better holds its MSD to a deviation of a third of the average at most, on this screen and on the
// loss and capability calculator alike, judged on the values themselves. Average 10, deviation 5: refused
// here, as the calculator finds no deviation for the S/N of that MSD ((1 + 3 / 4) / 100 = .0175). Average
// 100, deviation 33.3: MSD (1 + 3 x .110889) / 10^4 = 1.3327E-04, S/N 38.7526, and the calculator takes
// that S/N.
TEST(ExplorerLimits, BiggerIsBetterHasOneVerdictOnTheSpreadWithTheCalculator) {
    const struct {
        const char *avg, *sd;
        double msd;
        const char *msdText, *snText;
    } cases[] = {
        {"10", "5", 0.0175, nullptr, nullptr},
        {"100", "33.4", (1 + 3 * 0.334 * 0.334) / 1e4, nullptr, nullptr},
        {"100", "33.3", (1 + 3 * 0.333 * 0.333) / 1e4, " .0001332", " 38.75"},
        {"30", "5", (1 + 3 * 25.0 / 900) / 900, " .001203", " 29.19"},
    };
    for (const auto& c : cases) {
        const LimitsOutcome o = LimitsCapability({kChoiceBiggerText, c.avg, "0", c.sd, "0", "500"});
        VariationRecord v;
        const CapabilityOutcome calc =
            CalculateCapability(v, {"Bigger is Better", std::stod(c.avg), 0, SNRatioOfMSD(c.msd), 0, 500});
        ASSERT_TRUE(calc.ok) << c.sd;
        EXPECT_EQ(o.Ok, calc.sigmaShown) << c.avg << " " << c.sd;
        if (o.Ok) {
            EXPECT_EQ(o.MSD, c.msdText);
            EXPECT_EQ(o.SN, c.snText);
            EXPECT_NEAR(v.VarStDevCurrent, std::stod(c.sd), 1e-9 * std::stod(c.sd));
            continue;
        }
        ASSERT_EQ(o.Messages.size(), 1u) << c.sd;
        EXPECT_EQ(o.Messages[0].Text.rfind("Average Performance and Std.Deviation: For Bigger is Better the "
                                           "standard deviation (" +
                                               std::string(c.sd) + ") is more than a third of the average (" +
                                               c.avg + ")",
                                           0),
                  0u)
            << o.Messages[0].Text;
    }
}

// Cp of 10^15 and more keeps four significant digits: limits 2E+17 apart over 6 x 10 give 3.333E+15.
TEST(ExplorerLimits, HugeIndicesKeepFourFigures) {
    const LimitsOutcome o = LimitsCapability({kChoiceNominalText, "65", "75", "10", "-1e17", "1e17"});
    ASSERT_TRUE(o.Ok);
    EXPECT_EQ(o.MSD, " 200");
    EXPECT_EQ(o.Cp, " 3.333E+15");
    EXPECT_EQ(o.Cpk, " 3.333E+15");
}

// One press, one message: the first cause, naming its box (or both limits), under the screen's caption,
// with the bad-data sentence in the same box. A USL of 0 is the limits' fault, not the deviation's, the
// target's and the average's besides.
TEST(ExplorerLimits, ChecksTellTheFirstCauseInOneMessageNamingItsBox) {
    const std::string bad =
        " Bad data. Variation statistics cannot be calculated. Check input data and try again.";
    const std::string caption = "Quality Loss Function Manipulation (2)";
    const struct {
        LimitsInput in;
        std::string told;
        int style;
    } one[] = {
        {{kChoiceNominalText, "65", "75", "10", "15", "0"},
         "LSL and USL: Incorrect input: the USL (0) is not above the LSL (15), so the limits leave no range.",
         vbCritical},
        {{kChoiceSmallerText, "15", "75", "0", "15", "15"},
         "LSL and USL: Incorrect input: the USL (15) is not above the LSL (15), so the limits leave no "
         "range.",
         vbCritical},
        {{kChoiceNominalText, "65", "75", "200", "15", "135"},
         "Std.Deviation: Incorrect input: Value of Standard Deviation too high.",
         vbOKOnly},
        {{kChoiceNominalText, "10", "150", "-1", "15", "135"},
         "Std.Deviation: Incorrect input: Standard Deviation cannot be less than zero.",
         vbCritical},
        {{kChoiceNominalText, "10", "150", "10", "15", "135"},
         "LSL: Incorrect input: LSL limit is greater than average value.",
         vbCritical},
        // A target outside the limits on either side is named; the average beyond the USL is the USL's.
        // Smaller and bigger are judged about their average, so their typed target is no cause.
        {{kChoiceNominalListText, "65", "10", "10", "15", "135"},
         "Nominal / Target: Incorrect input: the target 10 lies outside the limits (LSL 15, USL 135). Enter "
         "a target between them.",
         vbCritical},
        {{kChoiceNominalListText, "140", "75", "10", "15", "135"},
         "USL: Incorrect input: USL is less than average value.",
         vbCritical},
        {{kChoiceSmallerText, "140", "75", "10", "15", "135"},
         "USL: Incorrect input: USL is less than average value.",
         vbCritical},
    };
    for (const auto& c : one) {
        const LimitsOutcome o = LimitsCapability(c.in);
        EXPECT_FALSE(o.Ok) << c.told;
        ASSERT_EQ(o.Messages.size(), 1u) << c.told;
        EXPECT_EQ(o.Messages[0].Text, c.told + bad);
        EXPECT_EQ(o.Messages[0].Style, c.style) << c.told;
        EXPECT_EQ(o.Messages[0].Caption, caption) << c.told;
    }
    EXPECT_TRUE(LimitsCapability({kChoiceSmallerText, "65", "500", "10", "15", "135"}).Ok);
    // A deviation typed equal to the limits' distance as typed is not above it (10008.4 - 10003.2 is a hair
    // below 5.2 in binary); one a hundredth more is.
    EXPECT_TRUE(LimitsCapability({kChoiceNominalText, "10005.8", "10005.8", "5.2", "10003.2", "10008.4"}).Ok);
    EXPECT_FALSE(
        LimitsCapability({kChoiceNominalText, "10005.8", "10005.8", "5.21", "10003.2", "10008.4"}).Ok);
    LimitsOutcome o;

    // One message naming the box, and no figures: a box that holds no number, no deviation, no
    // characteristic, and a bigger-is-better average of 0.
    const struct {
        LimitsInput in;
        const char* message;
    } refused[] = {
        {{kChoiceNominalText, "65", "75", "10", "15", "7a"}, "USL: \"7a\" is not a number. Enter a number."},
        {{kChoiceNominalText, "", "75", "10", "15", "135"},
         "Average Performance: the box is empty. Enter a number."},
        {{kChoiceNominalText, "65", "-", "10", "15", "135"},
         "Nominal / Target: \"-\" is not a number. Enter a number."},
        {{kChoiceNominalText, "75", "75", "0", "15", "135"},
         "Std.Deviation: the standard deviation is 0 (or too small beside the limits), so Cp and Cpk have no "
         "finite value. Enter a standard deviation above 0."},
        {{"Tight", "65", "75", "10", "15", "135"},
         "Quality Characteristic: \"Tight\" is none of the three characteristics. Choose one from the list."},
        {{kChoiceBiggerText, "0", "75", "10", "-15", "135"},
         "Average Performance and Std.Deviation: A bigger-is-better average of 0 has no MSD (the mean of "
         "1/y^2). "
         "Check the average."},
    };
    for (const auto& c : refused) {
        o = LimitsCapability(c.in);
        EXPECT_FALSE(o.Ok) << c.message;
        ASSERT_EQ(o.Messages.size(), 1u) << c.message;
        EXPECT_EQ(o.Messages[0].Text, c.message);
        EXPECT_EQ(o.Messages[0].Caption, "Invalid");
        EXPECT_EQ(o.MSD + o.SN + o.Cp + o.Cpk, "");
    }
}

// The conversions are the loss and capability calculator's: no clamp at 70 dB, no floor under the MSD.
TEST(ExplorerLimits, Conversions) {
    EXPECT_EQ(MSDOfSN("80").Text, " 1E-08");
    EXPECT_EQ(MSDOfSN("-200").Text, " 1E+20");
    EXPECT_EQ(MSDOfSN("-25.11").Text, " 324.339");
    EXPECT_EQ(SNOfMSD("1e-9").Text, " 90");
    EXPECT_EQ(SNOfMSD("0.025").Text, " 16.02");
    EXPECT_EQ(SavingsOfSN("-25.11", "-20.5").Text, " 65.4 Cents/$Loss");
    EXPECT_EQ(SavingsOfSN("-20", "-20").Text, " 0 Cents/$Loss");
    // A gain of a ten-thousandth of a dB saves 0.0023 %, which two decimals would show as 0.
    EXPECT_EQ(SavingsOfSN("-20", "-19.9999").Text, " .002302 Cents/$Loss");
    EXPECT_EQ(MSDOfSpread("80", "10", "85").Text, " 125");
    // What is no number, cannot serve or overflows the doubles has no figure and a message naming its box.
    const struct {
        CalculatorResult r;
        std::string message;
    } refused[] = {
        {MSDOfSN("-85a"), "S/N Ratio (SN1): \"-85a\" is not a number. Enter a number."},
        {SNOfMSD(""), "MSD: the box is empty. Enter a number."},
        {SNOfMSD("0"), "MSD: The MSD must be greater than 0 to have an S/N ratio."},
        {SNOfMSD("-1"), "MSD: The MSD must be greater than 0 to have an S/N ratio."},
        {MSDOfSN("4000"),
         "S/N Ratio (SN1): 4000 dB is too high: its MSD, 10^(-S/N/10), is below the smallest number the "
         "program holds, so every figure from it would be 0."},
        {SavingsOfSN(".", "-20.5"), "Current S/N: \".\" is not a number. Enter a number."},
        {SavingsOfSN("-25.11", "1e999"), "Improved S/N: \"1e999\" is too large. Enter a smaller number."},
        {SavingsOfSN("1e308", "-1e308"), "Current S/N and Improved S/N: " + std::string(kBeyondComputation)},
        {MSDOfSpread("80", "-10", "85"),
         "Std. Deviation: a standard deviation cannot be less than zero. Enter 0 or more."},
        {MSDOfSpread("1e200", "1", "-1e200"),
         "Average, Std. Deviation and Target Value: " + std::string(kBeyondComputation)},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(c.r.Refusal, c.message);
        EXPECT_EQ(c.r.Text, "");
    }
}

}  // namespace
}  // namespace kv
