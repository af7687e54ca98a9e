// The loss function explorer's statistics of a process against its limits: the worked figures, the same
// process in other units and shifted, the checks with their messages, and the four conversions.
#include <gtest/gtest.h>

#include <string>

#include "platform/basic/msgbox.h"
#include "quality/explorers/limits_statistics.h"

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
        {{kChoiceBiggerText, "30", "99", "5", "0", "50"}, " .001204", " 29.19", " 1.66", " 1.33"},
        // The target near the upper limit: Cpk still to the nearer limit, never above Cp.
        {{kChoiceNominalText, "78", "80", "3.5", "55", "85"}, " 16.25", "-12.11", " 1.42", " .66"},
        {{kChoiceNominalText, "62", "60", "3.5", "55", "85"}, " 16.25", "-12.11", " 1.42", " .66"},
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

TEST(ExplorerLimits, ChecksTellEachFailureThenBadData) {
    const std::string bad =
        "Bad data. Variation statistics cannot be calculated. Check input data and try again.";
    LimitsOutcome o = LimitsCapability({kChoiceNominalText, "65", "75", "200", "15", "135"});
    ASSERT_FALSE(o.Ok);
    ASSERT_EQ(o.Messages.size(), 2u);
    EXPECT_EQ(o.Messages[0].Text, "Incorrect input: Value of Standard Deviation too high.");
    EXPECT_EQ(o.Messages[0].Style, vbOKOnly);
    EXPECT_EQ(o.Messages[1].Text, bad);
    EXPECT_EQ(o.Messages[1].Caption, "Variation Reduction (input data check)");

    o = LimitsCapability({kChoiceNominalText, "10", "150", "-1", "15", "135"});
    ASSERT_EQ(o.Messages.size(), 4u);
    EXPECT_EQ(o.Messages[0].Caption, "Variation Reduction (input data check) SN1=");
    EXPECT_EQ(o.Messages[1].Text, "Incorrect input: USL is less than average value or bad nominal value.");
    EXPECT_EQ(o.Messages[2].Text, "Incorrect input: LSL limit is greater than average value.");
    EXPECT_EQ(o.Messages[3].Text, bad);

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

TEST(ExplorerLimits, Conversions) {
    EXPECT_EQ(MSDOfSN("-85").Text, " 316227766.017");
    EXPECT_EQ(MSDOfSN("-25.11").Text, " 324.339");
    EXPECT_EQ(SNOfMSD("0").Refusal, "MSD: The MSD must be greater than 0 to have an S/N ratio.");
    EXPECT_EQ(SNOfMSD("0.025").Text, " 16.02");
    EXPECT_EQ(SavingsOfSN("-25.11", "-20.5").Text, " 65.4 Cents/$Loss");
    EXPECT_EQ(SavingsOfSN("-20", "-20").Text, " 0 Cents/$Loss");
    EXPECT_EQ(MSDOfSpread("80", "10", "85").Text, " 125");
    // What is no number, cannot serve or overflows the doubles has no figure and a message naming its box.
    const struct {
        CalculatorResult r;
        std::string message;
    } refused[] = {
        {MSDOfSN("-85a"), "S/N Ratio (SN1): \"-85a\" is not a number. Enter a number."},
        {SNOfMSD(""), "MSD: the box is empty. Enter a number."},
        {SNOfMSD("-1"), "MSD: an MSD is a mean of squares and cannot be negative. Enter 0 or more."},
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
