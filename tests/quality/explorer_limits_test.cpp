// The loss function explorer's statistics of a process against its limits: the worked figures, the same
// process in other units and shifted, the checks with their messages, and the four conversions.
#include <gtest/gtest.h>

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
        // Smaller is better judges about its own average; Cpk is to the nearer limit, 20 / 15.
        {{kChoiceSmallerText, "30", "99", "5", "0", "50"}, " 25", "-13.98", " 1.66", " 1.33"},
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

    // No deviation: no finite indices, and one message.
    o = LimitsCapability({kChoiceNominalText, "75", "75", "0", "15", "135"});
    ASSERT_FALSE(o.Ok);
    ASSERT_EQ(o.Messages.size(), 1u);
    EXPECT_EQ(o.Messages[0].Caption, "Invalid");
}

TEST(ExplorerLimits, Conversions) {
    EXPECT_EQ(MSDOfSN("-85").Text, " 10000000");
    EXPECT_EQ(MSDOfSN("-25.11").Text, " 324.339");
    EXPECT_EQ(SNOfMSD("0").Text, " 70");
    EXPECT_EQ(SNOfMSD("0.025").Text, " 16.02");
    EXPECT_EQ(SavingsOfSN("-25.11", "-20.5").Text, " 65.4 Cents/$Loss");
    EXPECT_EQ(SavingsOfSN("-20", "-20").Text, " 0 Cents/$Loss");
    EXPECT_EQ(MSDOfSpread("80", "10", "85").Text, " 125");
    // Garbage that overflows the doubles has no figure.
    EXPECT_EQ(SavingsOfSN("1e999", "-1e999").Refusal, kBeyondComputation);
    EXPECT_EQ(MSDOfSpread("1e999", "1", "0").Refusal, kBeyondComputation);
}

}  // namespace
}  // namespace kv
