// The loss and capability calculator and the two reports of the variation and capability record: the
// worked defaults, a capability study in other units, the refusals, and the pages as printed.
#include "quality/loss_capability.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/basic/msgbox.h"
#include "platform/print/recording_surface.h"
#include "quality/capability_reports.h"

namespace kv {
namespace {

CapabilityInput Defaults() {
    const LossCapabilityDefaults d;
    return {" Nominal is the Best", d.average, d.target, d.snCurrent, d.lsl, d.usl};
}

// The record as the calculator leaves it after opening with no analysis done.
VariationRecord OpenedCalculator() {
    VariationRecord v;
    CalculateCapability(v, Defaults(), ResultSpread{});
    const LossCapabilityDefaults d;
    MSDOfGivenSN(v, d.snGiven);
    SNOfGivenMSD(v, d.msdGiven);
    v.VarSNCalc = std::stod(CutText(v.VarSNCalc));  // read back from its box, cut
    SavingsOfSNPair(v, d.snPairCurrent, d.snPairImproved);
    return v;
}

TEST(LossCapability, DefaultsWithNoAnalysisDone) {
    VariationRecord v;
    const CapabilityOutcome out = CalculateCapability(v, Defaults(), ResultSpread{});
    ASSERT_TRUE(out.ok);
    ASSERT_EQ(out.messages.size(), 2u);  // Cp and Cpk each tell the near-zero deviation
    EXPECT_EQ(out.messages[0].text, kSigmaNearZeroText);
    EXPECT_EQ(CutText(v.VarMSDCurrent), "324.339");
    EXPECT_EQ(CutText(v.VarCpkCurrent), "1666666.666");
    EXPECT_EQ(CutText(v.VarCpCurrent), "2000000");

    EXPECT_EQ(CutText(SNOfGivenMSD(v, 0.025)), "16.02");
    EXPECT_EQ(CapabilitySavingsText(SavingsOfSNPair(v, -25.11, -20.5)), " 65.4 Cents/$Loss");
    // The floors: +/-70 dB, an MSD of at least 1e-07.
    EXPECT_DOUBLE_EQ(MSDOfGivenSN(v, 85), 1e-7);
    EXPECT_DOUBLE_EQ(v.VarSNInput, 70);
    EXPECT_DOUBLE_EQ(MSDOfGivenSN(v, -85), 1e7);
    EXPECT_DOUBLE_EQ(SNOfGivenMSD(v, -1), 70);
    EXPECT_DOUBLE_EQ(v.VarMSDInput, 1e-7);
}

TEST(LossCapability, ChecksRefuseAndKeepTheFigures) {
    struct Case {
        const char* name;
        CapabilityInput in;
        std::string first;  // the first message; the bad-data one follows
    };
    const Case cases[] = {
        {"smaller MSD below avg^2",
         {"Smaller is Better", 20, 75, -20, 15, 135},
         "Incorrect input: Either S/N or Avergae value is incorrect. MSD<Avg^2 "},
        {"bigger MSD*avg^2 below 1",
         {"Bigger is Better", 20, 20, 30, 15, 135},
         "Incorrect input: Either S/N or Avergae value is incorrect. MSD*Avg^2 < 1 "},
        {"USL below average",
         {" Nominal is the Best", 65, 65, -25.11, 15, 60},
         "Incorrect input: USL is less"},
        {"LSL above average",
         {" Nominal is the Best", 65, 65, -25.11, 70, 135},
         "Incorrect input: LSL limit"},
        {"S/N of 150",
         {" Nominal is the Best", 65, 75, 150, 15, 135},
         "Incorrect input: Current S/N is too high. "},
    };
    for (const Case& c : cases) {
        VariationRecord v;
        v.VarCpCurrent = 1.5;  // from an earlier calculation
        const CapabilityOutcome out = CalculateCapability(v, c.in, ResultSpread{70, 5});
        EXPECT_FALSE(out.ok) << c.name;
        ASSERT_GE(out.messages.size(), 2u) << c.name;
        EXPECT_EQ(out.messages.front().text.rfind(c.first, 0), 0u)
            << c.name << ": " << out.messages.front().text;
        EXPECT_EQ(out.messages.back().text, kBadVariationDataText) << c.name;
        EXPECT_DOUBLE_EQ(v.VarCpCurrent, 1.5) << c.name;
    }
    VariationRecord v;
    const CapabilityOutcome high = CalculateCapability(v, cases[4].in, ResultSpread{});
    EXPECT_EQ(high.messages.front().caption, "Variation Reduction (input data check) SN1=150");
    EXPECT_DOUBLE_EQ(v.VarSNCurrent, 99);  // what the report then prints

    // A characteristic of the user's own words: no consistency check, no deviation.
    const CapabilityOutcome own =
        CalculateCapability(v, {"tight", 20, 20, -20, 15, 135}, ResultSpread{70, 5});
    EXPECT_TRUE(own.ok);
    EXPECT_EQ(v.VarQCText, "tight");
    EXPECT_DOUBLE_EQ(v.VarStDevCurrent, 0);
}

TEST(LossCapability, CapabilityStudyInAnyUnits) {
    // Montgomery's hard-bake flow width (limits 1.00 and 2.00, mean 1.5056, sigma 0.1398): Cp 1.192, and the
    // S/N about a target of 1.5 from the MSD (mean - target)^2 + sigma^2. (In millionths the S/N passes the
    // calculator's 99 dB bound and is refused as too high.)
    for (double a : {1.0, 1e-3, 1e3}) {
        const double msd = (0.0056 * 0.0056 + 0.1398 * 0.1398) * a * a;
        VariationRecord v;
        const CapabilityOutcome out =
            CalculateCapability(v,
                                {"Nominal is the Best!", 1.5056 * a, 1.5 * a,
                                 -10 * std::log10(msd) * 0.999999, 1.00 * a, 2.00 * a},
                                ResultSpread{static_cast<float>(1.5056 * a), static_cast<float>(0.1398 * a)});
        ASSERT_TRUE(out.ok) << a;
        EXPECT_TRUE(out.messages.empty()) << a;
        EXPECT_NEAR(v.VarCpCurrent, 1.192, 0.0005) << a;
        EXPECT_NEAR(v.VarCpkCurrent, 0.4944 / (3 * 0.1398), 1e-5) << a;
        EXPECT_NEAR(v.VarMSDCurrent / (a * a), 0.0056 * 0.0056 + 0.1398 * 0.1398, 1e-6) << a;
    }
}

std::vector<std::string> Lines(const RecordingSurface& p) {
    std::vector<std::string> out;
    for (const PrintRecord& r : p.Texts()) out.push_back(r.text);
    return out;
}

bool Has(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

TEST(CapabilityReports, LossAndCapabilityPageAfterOpening) {
    RecordingSurface p;
    std::string failure;
    ASSERT_TRUE(PrintLossCapability(p, OpenedCalculator(), {"PISTON.KVW", "AB"}, &failure)) << failure;
    EXPECT_EQ(p.DocumentsEnded(), 1);
    EXPECT_EQ(p.PageCount(), 1);
    const auto lines = Lines(p);
    for (const char* text :
         {"Loss and Capability Statistics", "Input Parameters", "Calculated Output",
          "Additional Calculations", "Quality Characteristic:   Nominal is the Best", "Average  =  65",
          "Nominal/Target  = 75", "S/N Raio(SN1)  = -25.11", "LSL   =  15", "USL  =  135", "MSD  =  324.339",
          "Std. Deviation  =  0", "CPK  = 1666666.666", "S/N Ratio(Input)  =  -25.11",
          "MSD (calculated)  = 324.339", "MSD(Input)  = 0.025", "S/N Ratio (calculated)  =  16.02",
          "S/N Ratios (Current and Improved)  =   -25.11    -20.5",
          "Savings  =  65.4 Cents for each Dollar Loss at current condition"})
        EXPECT_TRUE(Has(lines, text)) << text;
    // The additional section stays in the heading's size, below the calculated output.
    const PrintRecord* saving =
        p.FindText("Savings  =  65.4 Cents for each Dollar Loss at current condition");
    ASSERT_NE(saving, nullptr);
    EXPECT_EQ(saving->font.Size, 16);
    EXPECT_GT(saving->y1, p.FindText("CPK  = 1666666.666")->y1);
    EXPECT_LT(saving->y2, 10.2 - 0.25);  // above the frame's lower rule
}

TEST(CapabilityReports, VariationDataPageAndAnUnreachablePrinter) {
    VariationRecord v;
    v.VarQCText = kVarNominalText;
    v.VarSNCurrent = -25.11;
    v.VarSNImproved = -20.9;
    v.VarAvgCurrent = 65;
    v.VarAvgImproved = 70;
    v.VarTarget = 70;
    v.VarLSL = 15;
    v.VarUSL = 135;
    v.VarCpkCurrent = -0.25;
    v.VarSavingsPct = 62;
    RecordingSurface p;
    ASSERT_TRUE(PrintVariationData(p, v, {}, nullptr));
    const auto lines = Lines(p);
    for (const char* text :
         {"Variation Reduction Data", "Current Condition", "Improved Condition", "Control Limits and Savings",
          "S/N Ratio =  -25.11", "S/N Ratio = -20.9", "Average =  65", "Average:  70", "CPK =  -0.25",
          "Nominal Val =  70", "Quality Char =   Nominal is the Best", "Savings =  62",
          "(Savings represents % of amount of $Loss at the Current Condition)"})
        EXPECT_TRUE(Has(lines, text)) << text;
    // Each heading is ruled 1.5 inches plus the width of "Current" from x 1.5.
    EXPECT_EQ(p.FindText("Current Condition")->x1, 1.5);
    EXPECT_NEAR(p.FindText("S/N Ratio =  -25.11")->x1, 1.8, 1e-9);

    RecordingSurface off;
    off.SetOffline(true);
    std::string failure;
    EXPECT_FALSE(PrintVariationData(off, v, {}, &failure));
    EXPECT_FALSE(failure.empty());
    EXPECT_EQ(off.DocumentsBegun(), 0);
    EXPECT_TRUE(off.Texts().empty());
}

}  // namespace
}  // namespace kv
