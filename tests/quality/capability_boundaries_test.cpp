// Cp and Cpk that lie exactly on a boundary (1, 1.33, 2) from limits a few ten-thousandths apart, at centres
// from 65 to 2500 and deviations from .00001 to .0002: every screen that shows the indices shows the
// boundary. The limits' difference in binary is off by up to 5E-9 of itself here (100.0003 - 99.9997), which
// the cut's hair does not cover; the indices take it on the decimals as typed.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "analysis/analysis_state.h"
#include "analysis/trial_values.h"
#include "core/experiment_record.h"
#include "platform/basic/conversions.h"
#include "platform/print/recording_surface.h"
#include "quality/all_calculations.h"
#include "quality/assumed_deviation_cases.h"
#include "quality/capability_reports.h"
#include "quality/explorers/capability_relations.h"
#include "quality/explorers/limits_statistics.h"
#include "quality/loss_capability.h"
#include "quality/number_texts.h"
#include "quality/variation_reduction.h"

namespace kv {
namespace {

// centre + units / 10^7, written as a typed decimal ("100.0000399", "99.9997").
std::string TenMillionths(long long centre, long long units) {
    const long long n = centre * 10000000 + units;
    std::string fraction = std::to_string(n % 10000000);
    fraction.insert(0, 7 - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    return std::to_string(n / 10000000) + (fraction.empty() ? "" : "." + fraction);
}

// A number of hundredths as the explorers write it (Str): " 1", " 1.33", " 2.3".
std::string HundredthsText(int n) {
    std::string fraction = n % 100 < 10 ? "0" + std::to_string(n % 100) : std::to_string(n % 100);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    return " " + std::to_string(n / 100) + (fraction.empty() ? "" : "." + fraction);
}

struct Process {
    std::string centre, sd, lsl, usl, sn;  // sn: the S/N of the deviation about the centre, as typed
    int cp, cpk;                           // the indices in hundredths
};

// Each centre, deviation and index: the average on the centre and the limits 3 k deviations either side
// (Cp = Cpk = k), and the lower limit 6 deviations further out (Cp = k + 1, Cpk = k, to the upper limit).
std::vector<Process> Processes() {
    const struct {
        long long units;  // the deviation in ten-millionths
        const char* sn;   // -10 log10(sd^2)
    } deviations[] = {{100, "100"}, {1000, "80"}, {2000, "73.9794000867204"}};
    std::vector<Process> out;
    for (long long centre : {65, 100, 500, 1000, 2500})
        for (const auto& d : deviations)
            for (int k : {100, 133, 200})
                for (bool offCentre : {false, true}) {
                    const long long half = 3 * d.units * k / 100;
                    const long long below = half + (offCentre ? 6 * d.units : 0);
                    out.push_back({std::to_string(centre), TenMillionths(0, d.units),
                                   TenMillionths(centre, -below), TenMillionths(centre, half), d.sn,
                                   offCentre ? k + 100 : k, k});
                }
    return out;
}

TEST(CapabilityOnItsBoundaries, EveryScreenShowsTheBoundary) {
    for (const Process& p : Processes()) {
        const std::string row = p.lsl + " " + p.usl + " sd " + p.sd;
        const double centre = Val(p.centre), sd = Val(p.sd), lsl = Val(p.lsl), usl = Val(p.usl);
        const double cp = p.cp / 100.0, cpk = p.cpk / 100.0;
        // The routines every screen computes them with, cut to three places and to two.
        EXPECT_EQ(CutToDecimals(CapabilityCp(usl, lsl, sd).value, 3), cp) << row;
        EXPECT_EQ(CutToDecimals(CapabilityCpk(centre, usl, lsl, sd).value, 3), cpk) << row;
        EXPECT_EQ(CutToDecimals(CpOfSigma(usl, lsl, sd), 2), cp) << row;
        EXPECT_EQ(CutToDecimals(CpkOfSigma(centre, usl, lsl, sd), 2), cpk) << row;

        // The loss and capability calculator's block 1, from the S/N of the deviation.
        VariationRecord v;
        const CapabilityOutcome block =
            CalculateCapability(v, {"Nominal is the Best!", centre, centre, Val(p.sn), lsl, usl});
        ASSERT_TRUE(block.ok && block.cpShown) << row;
        EXPECT_EQ(" " + CutText(v.VarCpCurrent), HundredthsText(p.cp)) << row;
        EXPECT_EQ(" " + CutText(v.VarCpkCurrent), HundredthsText(p.cpk)) << row;

        // The loss function explorer's companion, two decimals.
        const LimitsOutcome companion =
            LimitsCapability({kChoiceNominalText, p.centre, p.centre, p.sd, p.lsl, p.usl});
        ASSERT_TRUE(companion.Ok) << row;
        EXPECT_EQ(companion.Cp, HundredthsText(p.cp)) << row;
        EXPECT_EQ(companion.Cpk, HundredthsText(p.cpk)) << row;

        // The capability explorer, three decimals (each press draws 3000 points: the centred processes).
        if (p.cp != p.cpk) continue;
        ExplorerKeep keep;
        DrawingModel d;
        const CapabilityPlotOutcome explorer =
            PlotCapability(kCpVsAvg, {p.usl, p.lsl, p.centre, p.centre, p.sd}, keep, d);
        ASSERT_TRUE(explorer.Refusal.empty()) << row << explorer.Refusal;
        EXPECT_EQ(explorer.CpText, HundredthsText(p.cp)) << row;
        EXPECT_EQ(explorer.CpkText, HundredthsText(p.cpk)) << row;
    }
}

// An index is cut, never rounded, also where four figures stand for the two decimals that would lose it: a
// process just short of Cp 1 is not shown as capable on the companion.
TEST(CapabilityOnItsBoundaries, AnIndexJustShortOfOneIsNotShownOnIt) {
    // Limits 5.99976 apart at a deviation of 1: Cp .99996, Cpk the same.
    const LimitsOutcome o =
        LimitsCapability({kChoiceNominalText, "100", "100", "1", "97.00012", "102.99988"});
    ASSERT_TRUE(o.Ok);
    EXPECT_EQ(o.Cp, " .9999");
    EXPECT_EQ(o.Cpk, " .9999");
    EXPECT_EQ(CutIndex(0.99996, 2), 0.9999);
    EXPECT_EQ(CutIndex(-0.123456, 2), -0.1235);
    EXPECT_EQ(CutIndex(1.33, 2), 1.33);
    EXPECT_EQ(CutIndex(2.5e15, 2), 2.5e15);
}

// A number of hundred-thousandths as typed: 79200 is "0.792", 1800000 is "18".
std::string HundredThousandths(long long n) {
    std::string fraction = std::to_string(n % 100000);
    fraction.insert(0, 5 - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    return std::to_string(n / 100000) + (fraction.empty() ? "" : "." + fraction);
}

// The variation input screen's steps on an analysed experiment: opening (the floor under the deviation
// included), the limits typed, and Plot, which computes again. What the diagram's panel and the printed
// report show is the record it leaves, cut. The steps write into the experiment and the analysis as they do
// on the screen.
VariationRecord PlottedFromAnalysis(ExperimentRecord& r, AnalysisState& a, double optCurrentSN,
                                    const std::string& lsl, const std::string& usl) {
    VariationRecord v;
    std::vector<ScreenMessage> told;
    TakeExperimentValues(v, r, a, optCurrentSN, told);
    if (r.DataType == 1) ImprovedSNFromAverages(v, r);
    ComputeVariationStatistics(v, r, a, false, 0, 0);
    FloorExperimentDeviation(v, a);
    v.VarLSL = Val(lsl);
    v.VarUSL = Val(usl);
    EXPECT_TRUE(CheckVariationInput(v, {"", lsl, usl}).ok) << lsl << " " << usl;
    ComputeVariationStatistics(v, r, a, false, Val(lsl), Val(usl));
    EXPECT_TRUE(CheckVariationLimits(v, {"", lsl, usl}).ok) << lsl << " " << usl;
    return v;
}

// The deviation and the average the screen takes from the experiment (the results' own, the floor, or a
// fifth of the average) are used as the label, the boxes, the diagram and the printed data show them:
// limits 3 shown deviations either side of the shown average give Cp and Cpk of 1, never .999 (5.555 with
// .6666 used gave Cp .999, .5555 used where .555 is shown Cpk .998).
TEST(CapabilityOnItsBoundaries, AFlooredOrAssumedDeviationIsUsedAsShown) {
    for (const auto& c : test::kAssumedDeviationCases) {
        const std::string row = std::string(c.mean) + " sd " + c.resultsSd;
        ExperimentRecord r;
        AnalysisState a;
        r.QCType = 1;
        r.DataType = 2;
        r.ExpectedResult = -5;
        a.ResultGrandMean = static_cast<float>(Val(c.mean));
        a.ResultStdDev = static_cast<float>(Val(c.resultsSd));
        r.TargetValue = a.StdAnalysisTarget = a.ResultGrandMean;
        const VariationRecord v = PlottedFromAnalysis(r, a, -10, c.lsl, c.usl);
        // The label after opening, the diagram's panel and the record the printed data print.
        const double shown = Val(c.shown);
        EXPECT_EQ(SpreadOf(a).ResultStdDev, shown) << row;
        EXPECT_EQ(Val(CutKeepingDigits(SpreadOf(a).ResultStdDev)), shown) << row;
        EXPECT_EQ(v.VarStDevCurrent, shown) << row;
        EXPECT_EQ(Val(CutText(v.VarStDevCurrent)), shown) << row;
        EXPECT_EQ(v.VarAvgCurrent, Val(c.meanShown)) << row;
        EXPECT_EQ(Val(CutText(v.VarAvgCurrent)), Val(c.meanShown)) << row;
        EXPECT_EQ(CutText(v.VarCpCurrent), "1") << row;
        EXPECT_EQ(CutText(v.VarCpkCurrent), "1") << row;
        RecordingSurface p;
        ASSERT_TRUE(PrintVariationData(p, v, {}, nullptr));
        EXPECT_NE(p.FindText("Std Deviation =  " + CutText(shown)), nullptr) << row;
        EXPECT_NE(p.FindText("CP =  1"), nullptr) << row;
        EXPECT_NE(p.FindText("CPK =  1"), nullptr) << row;
    }
}

// Results of 5.555 give or take .6666 reach the screen through the analysis, which keeps their average and
// deviation cut as it shows them: the .666 shown is the one used, and limits 3 of it either side give Cp 1.
TEST(CapabilityOnItsBoundaries, MeasuredResultsEnterAsTheAnalysisShowsThem) {
    ExperimentRecord r;
    AnalysisState a;
    r.NumTrials = 1;
    r.NumResultsPerTrial = 3;
    r.ResultData(1, 1) = 4.8884f;
    r.ResultData(2, 1) = 5.555f;
    r.ResultData(3, 1) = 6.2216f;
    r.QCType = 1;
    r.DataType = 2;
    r.ExpectedResult = -5;
    BeginTrialValues(r, a);
    EXPECT_EQ(SpreadOf(a).ResultGrandMean, 5.555);
    EXPECT_EQ(SpreadOf(a).ResultStdDev, .666);
    r.TargetValue = a.StdAnalysisTarget = a.ResultGrandMean;
    const VariationRecord v = PlottedFromAnalysis(r, a, -10, "3.557", "7.553");
    EXPECT_EQ(CutText(v.VarCpCurrent), "1");
    EXPECT_EQ(CutText(v.VarCpkCurrent), "1");
}

// The analysis keeps the deviation, the grand average and the target as singles: 1.2 is 1.2000000477 there.
// Every deviation from .001 to 2 (the average 8 deviations, so that no floor replaces it), limits 3 k
// deviations either side (Cp = Cpk = 1, 1.33, 1.67, 2): the diagram and the printed report show the
// boundary, at the current condition and, where averages were analysed (the deviation kept), at the
// improved one too. A slice for each analysed quantity (2 S/N ratios, 1 averages) and index.
class ADeviationTheAnalysisKeptAsASingle : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(ADeviationTheAnalysisKeptAsASingle, ShowsTheIndicesOnTheirBoundary) {
    const auto [dataType, k] = GetParam();
    // The records are large: one pair serves every case, what the steps write into them put back each time.
    ExperimentRecord r;
    AnalysisState a;
    r.QCType = 1;
    r.DataType = static_cast<int16_t>(dataType);
    const std::string index = HundredthsText(k).substr(1);
    for (long long n = 1; n <= 2000; ++n) {
        const double typed = Val(HundredThousandths(100 * n));
        const float sd = static_cast<float>(typed);
        const long long centre = 800 * n, half = 3 * k * n;  // hundred-thousandths
        r.ExpectedResult = -5;
        a.ResultStdDev = sd;
        a.ResultGrandMean = static_cast<float>(Val(HundredThousandths(centre)));
        r.TargetValue = a.StdAnalysisTarget = a.ResultGrandMean;
        const std::string lsl = HundredThousandths(centre - half), usl = HundredThousandths(centre + half);
        const std::string row = "sd " + CStrSingle(sd) + " " + lsl + " " + usl;
        const VariationRecord v = PlottedFromAnalysis(r, a, -10, lsl, usl);
        EXPECT_EQ(v.VarStDevCurrent, typed) << row;
        EXPECT_EQ(CutText(v.VarCpCurrent), index) << row;
        EXPECT_EQ(CutText(v.VarCpkCurrent), index) << row;
        if (dataType == 1) {
            EXPECT_EQ(CutText(v.VarCpImproved), index) << row;
            EXPECT_EQ(CutText(v.VarCpkImproved), index) << row;
        }
        // The printed report, which prints the same record, on every 50th deviation and on 1.2.
        if (n % 50 != 0 && n != 1200) continue;
        RecordingSurface p;
        ASSERT_TRUE(PrintVariationData(p, v, {}, nullptr));
        EXPECT_NE(p.FindText("Std Deviation =  " + CutText(typed)), nullptr) << row;
        EXPECT_NE(p.FindText("CP =  " + index), nullptr) << row;
        EXPECT_NE(p.FindText("CPK =  " + index), nullptr) << row;
    }
}

INSTANTIATE_TEST_SUITE_P(CapabilityOnItsBoundaries, ADeviationTheAnalysisKeptAsASingle,
                         testing::Combine(testing::Values(2, 1), testing::Values(100, 133, 167, 200)));

}  // namespace
}  // namespace kv
