// The loss and capability calculator and the two reports of the variation and capability record: the
// worked defaults, a capability study in other units, the refusals, and the pages as printed.
#include "quality/loss_capability.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"
#include "platform/print/recording_surface.h"
#include "quality/capability_reports.h"
#include "quality/explorers/limits_statistics.h"
#include "quality/explorers/loss_plot_manipulations.h"
#include "quality/loss.h"

namespace kv {
namespace {

CapabilityInput Defaults() {
    const LossCapabilityDefaults d;
    return {" Nominal is the Best", d.average, d.target, d.snCurrent, d.lsl, d.usl};
}

// The record as the calculator leaves it after opening.
VariationRecord OpenedCalculator() {
    VariationRecord v;
    CalculateCapability(v, Defaults());
    const LossCapabilityDefaults d;
    MSDOfGivenSN(v, d.snGiven);
    SNOfGivenMSD(v, d.msdGiven);
    v.VarSNCalc = std::stod(CutText(v.VarSNCalc));  // read back from its box, cut
    SavingsOfSNPair(v, d.snPairCurrent, d.snPairImproved);
    return v;
}

// Every figure of the capability block from the typed values: the MSD of the S/N, 10^2.511 = 324.3396; the
// deviation it leaves beside the offset of 10 from the target, sqrt(324.3396 - 100) = 14.97797; Cp = 120 /
// (6 x 14.97797) = 1.33529; Cpk = (65 - 15) / (3 x 14.97797) = 1.11274. No experiment is asked.
TEST(LossCapability, DefaultsFromTheTypedValues) {
    VariationRecord v;
    const CapabilityOutcome out = CalculateCapability(v, Defaults());
    ASSERT_TRUE(out.ok);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_TRUE(out.sigmaShown && out.cpShown);
    EXPECT_NEAR(v.VarStDevCurrent, 14.97797, 1e-5);
    EXPECT_NEAR(v.VarCpCurrent, 1.33529, 1e-5);
    EXPECT_NEAR(v.VarCpkCurrent, 1.11274, 1e-5);
    EXPECT_EQ(CutText(v.VarMSDCurrent), "324.339");
    EXPECT_EQ(CutText(v.VarStDevCurrent), "14.977");
    EXPECT_EQ(CutText(v.VarCpCurrent), "1.335");
    EXPECT_EQ(CutText(v.VarCpkCurrent), "1.112");

    EXPECT_EQ(CutText(SNOfGivenMSD(v, 0.025).value), "16.02");
    EXPECT_EQ(CapabilitySavingsText(SavingsOfSNPair(v, -25.11, -20.5).value), " 65.4 Cents/$Loss");
    // Any S/N whose MSD the doubles hold is taken as typed; beyond, refused with the record as it was.
    EXPECT_DOUBLE_EQ(MSDOfGivenSN(v, 80).value, 1e-8);
    EXPECT_EQ(CutText(v.VarMSDCalc), "1E-08");
    EXPECT_DOUBLE_EQ(v.VarSNInput, 80);
    EXPECT_NEAR(MSDOfGivenSN(v, -85).value / std::pow(10.0, 8.5), 1, 1e-12);
    for (double sn : {3100.0, -3100.0, 1e308}) {
        const Figure f = MSDOfGivenSN(v, sn);
        EXPECT_TRUE(f.refused) << sn;
        EXPECT_NE(f.message.find(sn > 0 ? "is too high" : "is too low"), std::string::npos) << f.message;
        EXPECT_DOUBLE_EQ(v.VarSNInput, -85) << sn;
    }
}

// The deviation each characteristic's MSD leaves, on a case made from a known one, and the same case shifted
// and scaled.
TEST(LossCapability, DeviationOfEachCharacteristic) {
    struct Case {
        const char* qc;
        double avg, target, sigma, msd;
    } cases[] = {
        {kVarNominalText, 65, 75, 14.97797, 14.97797 * 14.97797 + 100},
        {kVarSmallerText, 10, 0, 2, 104},
        {kVarBiggerText, 50, 0, 5, (1 + 3 * 25.0 / 2500) / 2500},  // the mean of 1/y^2 to second order
    };
    for (const Case& c : cases) {
        const Figure f = SigmaOfMSD(c.qc, c.msd, c.avg, c.target);
        EXPECT_FALSE(f.refused) << c.qc;
        EXPECT_NEAR(f.value / c.sigma, 1, 1e-12) << c.qc;
    }
    for (double a : {1e-3, 1.0, 1e3})
        for (double b : {0.0, 1e6}) {
            const double sigma = 2 * a;
            const Figure f = SigmaOfMSD(kVarNominalText, sigma * sigma + 9 * a * a, 5 * a + b, 2 * a + b);
            EXPECT_NEAR(f.value / sigma, 1, 1e-6) << a << " " << b;
        }
    // No spread left: 0 with a notice; no characteristic: refused.
    const Figure none = SigmaOfMSD(kVarNominalText, 100, 65, 75);
    EXPECT_FALSE(none.refused);
    EXPECT_EQ(none.value, 0);
    EXPECT_FALSE(none.message.empty());
    EXPECT_TRUE(SigmaOfMSD("tight", 100, 65, 75).refused);
    EXPECT_TRUE(SigmaOfMSD(kVarBiggerText, 1e300, 1e200, 0).refused);  // beyond the doubles
}

// Values no one set of results can give, and a bigger-is-better spread beyond its approximation: refused,
// never a deviation of 0 nor one far outside the formula's range. The edge of each is still taken.
TEST(LossCapability, ValuesThatContradictEachOtherGiveNoDeviation) {
    struct Case {
        const char* qc;
        double msd, avg, target;
        bool refused;
        double sigma;     // when taken
        const char* why;  // a piece of the refusal
    } cases[] = {
        {kVarNominalText, 99, 65, 75, true, 0, "cannot come from one set of results"},
        {kVarSmallerText, 399, 20, 0, true, 0, "cannot come from one set of results"},
        {kVarBiggerText, 0.9 / 400, 20, 0, true, 0, "cannot come from one set of results"},
        {kVarBiggerText, 324.3396, 65, 75, true, 0, "too low for the average"},  // the defaults
        {kVarBiggerText, (4.0 / 3) * 1.0001 / 400, 20, 0, true, 0, "too low for the average"},
        // Just within a third of the average.
        {kVarBiggerText, (4.0 / 3) * 0.9999 / 400, 20, 0, false, 20 * std::sqrt(((4.0 / 3) * 0.9999 - 1) / 3),
         ""},
        {kVarSmallerText, 400, 20, 0, false, 0, "the standard deviation is 0"},
    };
    for (const Case& c : cases) {
        const Figure f = SigmaOfMSD(c.qc, c.msd, c.avg, c.target);
        EXPECT_EQ(f.refused, c.refused) << c.qc << " " << c.msd;
        EXPECT_NEAR(f.value, c.sigma, 1e-9 * c.avg) << c.qc << " " << c.msd;
        EXPECT_NE(f.message.find(c.why), std::string::npos) << f.message;
    }
    EXPECT_EQ(MSDContradiction(kVarBiggerText, 0.9 / 400, 20, 0),
              "Incorrect input: Either S/N or Avergae value is incorrect. MSD*Avg^2 < 1 ");
    EXPECT_EQ(MSDContradiction(kVarBiggerText, 324.3396, 65, 75), "");

    // The calculator's defaults switched to bigger-is-better: the MSD stands, no deviation, Cp or Cpk.
    VariationRecord v;
    CapabilityInput bigger = Defaults();
    bigger.qcChoice = "Bigger is Better";
    const CapabilityOutcome out = CalculateCapability(v, bigger);
    ASSERT_TRUE(out.ok);
    EXPECT_FALSE(out.sigmaShown || out.cpShown);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_NE(out.messages[0].text.find("too low for the average"), std::string::npos);
    EXPECT_EQ(CutText(v.VarMSDCurrent), "324.339");
    EXPECT_EQ(v.VarStDevCurrent, 0);
    EXPECT_EQ(v.VarCpCurrent, 0);
}

// Hostile values through the capability, S/N, MSD and savings blocks: each gives a message or a finite
// figure with its digits, never an infinity.
TEST(LossCapability, HostileValuesGiveAMessageOrAFiniteFigure) {
    const double huge = 1e308, tiny = 1e-320;
    struct Block1 {
        CapabilityInput in;
        bool ok;
        bool cpShown;
    } block1[] = {
        {{" Nominal is the Best", 65, 75, -25.11, 15, huge}, true, true},  // Cp of 1.1E+306
        {{" Nominal is the Best", 65, 75, -25.11, -huge, huge}, true, false},
        {{" Nominal is the Best", huge, 75, -25.11, 15, huge}, false, false},
        {{" Nominal is the Best", 65, 75, 0, 15, 135}, false, false},  // MSD 1 < 100
        {{" Nominal is the Best", 65, 65, tiny, 15, 135}, true, true},
        {{" Nominal is the Best", 75, 75, -20, 75, 75}, true, true},    // Cp 0
        {{" Nominal is the Best", 65, 75, -20, 15, 135}, true, false},  // MSD 100 all offset
        {{"Bigger is Better", huge, 0, -25.11, 15, huge}, true, false},
        {{"Smaller is Better", 0, 0, -25.11, -1, 135}, true, true},
        {{" Nominal is the Best", 1.1e-5, 0, 99, 0, 1e6}, true, false},  // sigma near zero beside the limits
        {{" Nominal is the Best", 65, 75, 7111, 15, 135}, false, false},
        {{" Nominal is the Best", 0, 0, -25.11, -tiny, tiny}, true, true},  // a Cp of 1.85E-322
    };
    for (const Block1& c : block1) {
        VariationRecord v;
        const CapabilityOutcome out = CalculateCapability(v, c.in);
        EXPECT_EQ(out.ok, c.ok) << c.in.usl << " " << c.in.snCurrent;
        if (!c.ok) continue;
        EXPECT_EQ(out.cpShown, c.cpShown) << c.in.usl << " " << c.in.snCurrent;
        EXPECT_LE(out.messages.size(), 1u);  // a figure the values cannot give is told once
        EXPECT_EQ(out.cpShown, out.messages.empty());
        for (double f : {v.VarMSDCurrent, v.VarStDevCurrent, v.VarCpCurrent, v.VarCpkCurrent}) {
            EXPECT_TRUE(std::isfinite(f)) << c.in.usl << " " << c.in.snCurrent;
            EXPECT_EQ(CutText(f).find_first_of("IN"), std::string::npos) << CutText(f);  // no Inf, no NaN
        }
    }
    VariationRecord v = OpenedCalculator();
    CalculateCapability(v, block1[0].in);
    EXPECT_EQ(CutText(v.VarCpCurrent), "1.112E+306");  // 1e308 / 89.868, four significant digits

    for (double sn : {0.0, -1.0, huge, -huge, tiny, 7111.0}) {
        const Figure f = MSDOfGivenSN(v, sn);
        EXPECT_TRUE(f.refused || (f.value > 0 && std::isfinite(f.value))) << sn;
    }
    for (double msd : {0.0, -1.0}) EXPECT_TRUE(SNOfGivenMSD(v, msd).refused) << msd;
    EXPECT_DOUBLE_EQ(v.VarMSDInput, 0.025);  // a refusal leaves the record as it was
    EXPECT_NEAR(SNOfGivenMSD(v, huge).value, -3080, 1);

    const Figure inf = SavingsOfSNPair(v, 7111, 0);
    EXPECT_TRUE(inf.refused);
    EXPECT_NE(inf.message.find("7111"), std::string::npos);
    EXPECT_DOUBLE_EQ(v.VarSNPairCurrent, -25.11);
    EXPECT_TRUE(SavingsOfSNPair(v, huge, -huge).refused);
    EXPECT_DOUBLE_EQ(SavingsOfSNPair(v, 0, 3000).value, 100);
    EXPECT_DOUBLE_EQ(SavingsOfSNPair(v, tiny, 0).value, 0);
}

// One range of S/N and MSD on every block and screen that converts one into the other: an MSD of 1e-320 is
// refused by block 3 as its S/N of 3200 dB is by block 2, and at the ends of the range each conversion takes
// what the other gives back.
TEST(LossCapability, EveryConversionTakesTheOneRangeOfSNAndMSD) {
    VariationRecord v = OpenedCalculator();
    const Figure tiny = SNOfGivenMSD(v, 1e-320);
    EXPECT_TRUE(tiny.refused);
    EXPECT_NE(tiny.message.find("below the smallest number"), std::string::npos) << tiny.message;
    EXPECT_TRUE(MSDOfGivenSN(v, 3200).refused);
    EXPECT_DOUBLE_EQ(v.VarMSDInput, 0.025);

    // The S/N at each end of the range, and just beyond it, through every conversion.
    const double top = -10 * std::log10(std::numeric_limits<double>::min());     // 3076.5
    const double bottom = -10 * std::log10(std::numeric_limits<double>::max());  // -3082.5
    for (const double sn : {top - 0.01, top + 0.01, bottom + 0.01, bottom - 0.01, 0.0}) {
        const bool inside = sn < top && sn > bottom;
        const std::string where = "S/N " + std::to_string(sn);
        const Figure msd = MSDOfGivenSN(v, sn);
        EXPECT_EQ(msd.refused, !inside) << where;
        EXPECT_EQ(SavingsOfSNPair(v, sn, sn).refused, !inside) << where;
        EXPECT_EQ(MSDOfSN(Str(sn)).Refusal.empty(), inside) << where;
        EXPECT_EQ(LossFromSN("1", "1", Str(sn)).Refusal.empty(), inside) << where;
        EXPECT_EQ(LossFiguresOf({"0", "1", "1", "0", Str(sn), Str(sn)}).Refusal.empty(), inside) << where;
        LossRecord r;
        r.LossTolerance = 1, r.LossRejectionCost = 0, r.LossCurrentSN = r.LossNewSN = sn;
        EXPECT_EQ(NominalInputProblem(r).empty(), inside) << where << ": " << NominalInputProblem(r);
        if (!inside) continue;
        // Back again: block 3 and the companion take the MSD block 2 gave.
        const Figure back = SNOfGivenMSD(v, msd.value);
        ASSERT_FALSE(back.refused) << where;
        EXPECT_NEAR(back.value, sn, 1e-9 * std::max(1.0, std::fabs(sn))) << where;
        EXPECT_EQ(SNOfMSD(Str(msd.value)).Refusal, "") << where;
    }
    // An MSD just below the smallest full-precision double is refused by every conversion from an MSD.
    for (const double m : {std::numeric_limits<double>::min() / 2, 1e-320}) {
        EXPECT_TRUE(SNOfGivenMSD(v, m).refused) << m;
        EXPECT_EQ(SNOfMSD(Str(m)).Refusal.rfind("MSD: ", 0), 0u) << m;
    }
}

TEST(LossCapability, ChecksRefuseAndKeepTheFigures) {
    struct Case {
        const char* name;
        CapabilityInput in;
        std::string first;  // the one message begins so; the bad-data sentence ends it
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
        {"S/N whose MSD is below the doubles",
         {" Nominal is the Best", 65, 75, 4000, 15, 135},
         "Incorrect input: Current S/N of 4000 dB is too high: its MSD"},
        {"S/N whose MSD is beyond the doubles",
         {" Nominal is the Best", 65, 75, -4000, 15, 135},
         "Incorrect input: Current S/N of -4000 dB is too low: its MSD"},
    };
    for (const Case& c : cases) {
        // A refusal leaves the record, inputs and figures alike, as the last calculation left it: the
        // report prints one consistent set.
        VariationRecord v = OpenedCalculator();
        const VariationRecord before = v;
        const CapabilityOutcome out = CalculateCapability(v, c.in);
        EXPECT_FALSE(out.ok) << c.name;
        ASSERT_EQ(out.messages.size(), 1u) << c.name;
        const std::string& told = out.messages.front().text;
        EXPECT_EQ(told.rfind(c.first, 0), 0u) << c.name << ": " << told;
        EXPECT_EQ(told.substr(told.size() - std::string(kBadVariationDataText).size()), kBadVariationDataText)
            << c.name;
        EXPECT_EQ(v.VarQCText, before.VarQCText) << c.name;
        for (auto field : {&VariationRecord::VarAvgCurrent, &VariationRecord::VarTarget,
                           &VariationRecord::VarSNCurrent, &VariationRecord::VarLSL, &VariationRecord::VarUSL,
                           &VariationRecord::VarMSDCurrent, &VariationRecord::VarStDevCurrent,
                           &VariationRecord::VarCpCurrent, &VariationRecord::VarCpkCurrent})
            EXPECT_EQ(v.*field, before.*field) << c.name;
    }
    VariationRecord v;
    const CapabilityOutcome high = CalculateCapability(v, cases[4].in);
    EXPECT_EQ(high.messages.front().caption, "Variation Reduction (input data check) SN1=4000");

    // A characteristic of the user's own words: no consistency check, no deviation, told once.
    const CapabilityOutcome own = CalculateCapability(v, {"tight", 20, 20, -20, 15, 135});
    EXPECT_TRUE(own.ok);
    EXPECT_FALSE(own.sigmaShown || own.cpShown);
    EXPECT_EQ(own.messages.size(), 1u);
    EXPECT_EQ(v.VarQCText, "tight");
    EXPECT_DOUBLE_EQ(v.VarStDevCurrent, 0);
}

TEST(LossCapability, CapabilityStudyInAnyUnits) {
    // Montgomery's hard-bake flow width (limits 1.00 and 2.00, mean 1.5056, sigma 0.1398): Cp 1.192, from the
    // S/N about a target of 1.5 of the MSD (mean - target)^2 + sigma^2. In millionths the S/N is about 137
    // dB, in millions about -103 dB: both are S/N ratios a plant produces.
    for (double a : {1.0, 1e-3, 1e3, 1e-6, 1e6}) {
        const double msd = (0.0056 * 0.0056 + 0.1398 * 0.1398) * a * a;
        VariationRecord v;
        const CapabilityOutcome out = CalculateCapability(
            v, {"Nominal is the Best!", 1.5056 * a, 1.5 * a, -10 * std::log10(msd), 1.00 * a, 2.00 * a});
        ASSERT_TRUE(out.ok) << a;
        EXPECT_TRUE(out.messages.empty()) << a;
        EXPECT_NEAR(v.VarCpCurrent, 1.192, 0.0005) << a;
        EXPECT_NEAR(v.VarStDevCurrent / a, 0.1398, 1e-9) << a;
        EXPECT_NEAR(v.VarCpkCurrent, 0.4944 / (3 * 0.1398), 1e-5) << a;
        EXPECT_NEAR(v.VarMSDCurrent / (a * a), 0.0056 * 0.0056 + 0.1398 * 0.1398, 1e-6) << a;
    }
    // Results in millionths on target: average and target 0.000003, sigma 0.0000002, an S/N of 133.98 dB.
    VariationRecord v;
    const CapabilityOutcome out = CalculateCapability(
        v, {"Nominal is the Best!", 0.000003, 0.000003, -10 * std::log10(4e-14), 0.0000025, 0.0000035});
    ASSERT_TRUE(out.ok);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(CutText(v.VarSNCurrent), "133.979");
    EXPECT_NEAR(v.VarStDevCurrent / 2e-7, 1, 1e-9);
    EXPECT_EQ(CutText(v.VarStDevCurrent), "2E-07");
    EXPECT_NEAR(v.VarCpCurrent, 1e-6 / 1.2e-6, 1e-9);
    EXPECT_NEAR(v.VarCpkCurrent, 0.5e-6 / 0.6e-6, 1e-9);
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
    ASSERT_TRUE(PrintLossCapability(p, OpenedCalculator(), {}, {"PISTON.KVW", "AB"}, &failure)) << failure;
    EXPECT_EQ(p.DocumentsEnded(), 1);
    EXPECT_EQ(p.PageCount(), 1);
    const auto lines = Lines(p);
    for (const char* text : {"Loss and Capability Statistics",
                             "Input Parameters",
                             "Calculated Output",
                             "Additional Calculations",
                             "Quality Characteristic:   Nominal is the Best",
                             "Average  =  65",
                             "Nominal/Target  = 75",
                             "S/N Raio(SN1)  = -25.11",
                             "LSL   =  15",
                             "USL  =  135",
                             "MSD  =  324.339",
                             "Std. Deviation  =  14.977",
                             "CP  = 1.335",
                             "CPK  = 1.112",
                             "S/N Ratio(Input)  =  -25.11",
                             "MSD (calculated)  = 324.339",
                             "MSD(Input)  = 0.025",
                             "S/N Ratio (calculated)  =  16.02",
                             "S/N Ratios (Current and Improved)  =   -25.11    -20.5",
                             "Savings  =  65.4 Cents for each Dollar Loss at current condition"})
        EXPECT_TRUE(Has(lines, text)) << text;
    // The additional section stays in the heading's size, below the calculated output.
    const PrintRecord* saving =
        p.FindText("Savings  =  65.4 Cents for each Dollar Loss at current condition");
    ASSERT_NE(saving, nullptr);
    EXPECT_EQ(saving->font.Size, 16);
    EXPECT_GT(saving->y1, p.FindText("CPK  = 1.112")->y1);
    EXPECT_LT(saving->y2, 10.2 - 0.25);  // above the frame's lower rule

    // Figures the typed values could not give print as not calculated.
    RecordingSurface q;
    VariationRecord v = OpenedCalculator();
    CalculateCapability(v, {"tight", 65, 75, -25.11, 15, 135});
    ASSERT_TRUE(PrintLossCapability(q, v, {false, false}, {}, nullptr));
    for (const char* text : {"Std. Deviation  =  Not Calculated", "CP  = Not Calculated",
                             "CPK  = Not Calculated", "Quality Characteristic:  tight"})
        EXPECT_NE(q.FindText(text), nullptr) << text;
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
