// Variation reduction: where the values come from, the statistics of both conditions in any units, the
// checks before plotting, and the diagram of the two distributions.
#include "quality/variation_reduction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "analysis/analysis_state.h"
#include "analysis/trial_values.h"
#include "core/experiment_record.h"
#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"
#include "platform/chart/chart_model.h"
#include "quality/number_texts.h"

namespace kv {
namespace {

// The nominal example in units scaled by `a` and shifted by `b`: S/N ratios move by -20 log10(a).
VariationRecord NominalExample(double a, double b) {
    VariationRecord v;
    v.VarFlag = kVarNominalExample;
    v.VarQCText = kVarNominalText;
    v.VarAvgCurrent = 65 * a + b;
    v.VarTarget = 70 * a + b;
    v.VarSNCurrent = -25.11 - 20 * std::log10(a);
    v.VarSNImproved = -20.9 - 20 * std::log10(a);
    return v;
}

TEST(VariationValues, ExperimentAveragesAndTheImprovedSnFromYopt) {
    // No optimum yet and an analysis of averages: the expected result becomes 0.9 and the gain in dB comes
    // from 65 against 0.9.
    VariationRecord v;
    v.VarAvgCurrent = 65;
    v.VarSNCurrent = -25.11;
    ExperimentRecord r;
    ImprovedSNFromAverages(v, r);
    EXPECT_DOUBLE_EQ(r.ExpectedResult, 0.9);
    EXPECT_NEAR(v.VarSNImproved, 12.06, 0.005);

    // Opening on an S/N analysis: the current S/N cut to three decimals, the improved one the expected
    // result.
    ExperimentRecord sn;
    sn.DataType = 2;
    sn.QCType = 1;
    sn.TargetValue = 72;
    sn.ExpectedResult = -20.5;
    AnalysisState a;
    a.ResultGrandMean = 70;
    std::vector<ScreenMessage> told;
    VariationRecord w;
    w.VarFlag = kVarBiggerExample;
    TakeExperimentValues(w, sn, a, -25.11789, told);
    EXPECT_EQ(w.VarFlag, kVarFromExperiment);
    EXPECT_EQ(w.VarQCText, kVarNominalText);
    EXPECT_DOUBLE_EQ(w.VarTarget, 72);
    EXPECT_DOUBLE_EQ(w.VarSNCurrent, -25.118);
    EXPECT_DOUBLE_EQ(w.VarSNImproved, -20.5);
    EXPECT_TRUE(told.empty());

    // Reset after an example: back to the experiment's own values, so the analysis decides again.
    ExperimentRecord avgs;
    avgs.DataType = 1;
    avgs.QCType = 2;
    avgs.NumTrials = 2;
    avgs.NumResultsPerTrial = 2;
    for (int t = 1; t <= 2; ++t)
        for (int s = 1; s <= 2; ++s) avgs.ResultData(s, t) = static_cast<float>(10 * t + s);
    avgs.ExpectedResult = 11;
    VariationRecord x;
    x.VarFlag = kVarSmallerExample;
    RetakeExperimentValues(x, avgs, a, told);
    EXPECT_EQ(x.VarFlag, kVarFromExperiment);
    EXPECT_DOUBLE_EQ(x.VarAvgCurrent, 16.5);
    // Each S/N as its box shows it: -10 log10(1190 / 4) = -24.73487, and -24.735 + 20 log10(16.5 / 11) =
    // -21.21318, cut.
    EXPECT_DOUBLE_EQ(x.VarSNCurrent, -24.735);
    EXPECT_DOUBLE_EQ(x.VarSNImproved, -21.214);
}

// The current average is the analysis's mean of all results as the screen cuts it, not the single the
// analysis keeps: results of 1234567 and 1234568 average 1234567.5 (the single reads 1234568), of 12345.67
// and 12345.68 average 12345.675 (12345.67); so in the billions. The deviation likewise (0.5 and .005).
TEST(VariationValues, TheCurrentAverageIsTheAnalysissMean) {
    const struct {
        float low, high;
        double mean, sd;
    } cases[] = {{1234567, 1234568, 1234567.5, 0.5},
                 {12345.67f, 12345.68f, 12345.675, 0.005},
                 {1234567000.0f, 1234568000.0f, 1234567500, 500}};
    for (const auto& c : cases) {
        ExperimentRecord r;
        AnalysisState a;
        r.NumTrials = 4;
        r.NumResultsPerTrial = 2;
        for (int t = 1; t <= 4; ++t) {
            r.ResultData(1, t) = c.low;
            r.ResultData(2, t) = c.high;
        }
        BeginTrialValues(r, a);
        EXPECT_EQ(SpreadOf(a).ResultGrandMean, c.mean) << c.mean;
        // n - 1 = 7 of 8 results half a step either side: sqrt(8 / 7) halves of the step, cut to three
        // decimals or four digits.
        EXPECT_EQ(SpreadOf(a).ResultStdDev, CutKeepingFigures(c.sd * std::sqrt(8.0 / 7), 3)) << c.mean;
        r.DataType = 2;
        r.QCType = 2;
        r.ExpectedResult = 1;
        VariationRecord v;
        std::vector<ScreenMessage> told;
        TakeExperimentValues(v, r, a, 0, told);
        EXPECT_EQ(v.VarAvgCurrent, c.mean);
        EXPECT_EQ(VariationFigureText(v.VarAvgCurrent), CStr(c.mean));
    }
}

// After an analysis of standard deviations the optimum's figures are deviations: the S/N boxes take the S/N
// of all results as the current one, and as the improved one the S/N that shrinks the current deviation to
// the expected one, 20 log10(current / expected) dB higher; the improved deviation is the expected one.
TEST(VariationValues, AnAnalysisOfDeviationsShowsSNRatiosInTheSNBoxes) {
    ExperimentRecord r;
    AnalysisState a;
    r.NumTrials = 2;
    r.NumResultsPerTrial = 2;
    // Results 1, 3 | 2, 4: mean 2.5, deviation sqrt(5 / 3) = 1.290994, shown 1.29; MSD (1+9+4+16)/4 = 7.5.
    const float y[2][2] = {{1, 3}, {2, 4}};
    for (int t = 1; t <= 2; ++t)
        for (int s = 1; s <= 2; ++s) r.ResultData(s, t) = y[t - 1][s - 1];
    BeginTrialValues(r, a);
    r.DataType = 12;
    r.QCType = 2;
    r.ExpectedResult = 0.645;  // the expected deviation at the optimum: half the current one, as shown
    VariationRecord v;
    std::vector<ScreenMessage> told;
    TakeExperimentValues(v, r, a, 1.414, told);
    const double sn = -10 * std::log10(7.5);  // -8.75061
    EXPECT_DOUBLE_EQ(v.VarSNCurrent, CutToDecimals(sn, 3));
    EXPECT_DOUBLE_EQ(v.VarSNImproved, CutToDecimals(CutToDecimals(sn, 3) + 20 * std::log10(1.29 / 0.645), 3));
    EXPECT_NEAR(v.VarSNImproved - v.VarSNCurrent, 6.0206, 0.001);
    ComputeVariationStatistics(v, r, a, true, 0, 0);
    EXPECT_DOUBLE_EQ(v.VarStDevCurrent, 1.29);
    EXPECT_DOUBLE_EQ(v.VarStDevImproved, 0.645);
    // Reset Experiment Data takes them so again.
    VariationRecord w;
    RetakeExperimentValues(w, r, a, told);
    EXPECT_DOUBLE_EQ(w.VarSNImproved, v.VarSNImproved);
    // No expected deviation above 0: no gain.
    r.ExpectedResult = -0.2;
    TakeExperimentValues(v, r, a, 1.414, told);
    EXPECT_DOUBLE_EQ(v.VarSNImproved, v.VarSNCurrent);
}

TEST(VariationValues, DeviationFloorsOnOpening) {
    AnalysisState a;
    a.ResultGrandMean = 50;
    a.ResultStdDev = 3;
    VariationRecord v;
    v.VarStDevCurrent = 3;
    EXPECT_TRUE(FloorExperimentDeviation(v, a));
    EXPECT_FLOAT_EQ(a.ResultStdDev, 6);
    // In thousandths the floor keeps its digits rather than cutting to 0.
    a.ResultGrandMean = 0.05f;
    v.VarStDevCurrent = 0.003;
    EXPECT_TRUE(FloorExperimentDeviation(v, a));
    EXPECT_FLOAT_EQ(a.ResultStdDev, 0.006f);
    v.VarStDevCurrent = 0.01;
    EXPECT_FALSE(FloorExperimentDeviation(v, a));
}

TEST(VariationStatistics, BothConditionsInAnyUnits) {
    const double base[][2] = {{1, 0}, {1e-3, 0}, {1e3, 0}, {1, 1e6}};
    for (const auto& u : base) {
        const double a = u[0], b = u[1];
        VariationRecord v = NominalExample(a, b);
        ExperimentRecord r;
        AnalysisState an;
        an.ResultStdDev = static_cast<float>(6.5 * a);
        ComputeVariationStatistics(v, r, an, false, 15 * a + b, 135 * a + b);
        // The improved deviation as the diagram shows it (4.0032559 is 4.003).
        const double s2 = CutKeepingFigures(6.5 * a * std::pow(10.0, -(25.11 - 20.9) / 20), 3);
        EXPECT_NEAR(v.VarStDevImproved, s2, 1e-12 * s2) << a;
        EXPECT_NEAR(v.VarAvgImproved, 70 * a + b, 1e-9 * (70 * a + b));
        EXPECT_NEAR(v.VarCpCurrent, 120.0 / 39, 1e-5) << a << " " << b;
        EXPECT_NEAR(v.VarCpkCurrent, 50 / 19.5, 1e-5) << a << " " << b;
        EXPECT_NEAR(v.VarCpImproved, 120 * a / (6 * s2), 1e-4) << a << " " << b;
        EXPECT_NEAR(v.VarCpkImproved, 55 * a / (3 * s2), 1e-4) << a << " " << b;
        EXPECT_NEAR(v.VarMSDCurrent, MSDFromSN(-25.11) * a * a, 1e-9 * MSDFromSN(-25.11) * a * a);
    }

    // Limits at 3 sigma about the target; a zero deviation becomes a fifth of the average, kept.
    VariationRecord v = NominalExample(1, 0);
    ExperimentRecord r;
    AnalysisState an;
    ComputeVariationStatistics(v, r, an, true, 0, 0);
    EXPECT_FLOAT_EQ(an.ResultStdDev, 13);
    EXPECT_DOUBLE_EQ(v.VarUSL, 70 + 39);
    EXPECT_DOUBLE_EQ(v.VarLSL, 70 - 39);
    EXPECT_NEAR(v.VarCpCurrent, 1, 1e-12);

    // Unticked limits read from empty boxes: 0 and 0, Cp 0 and no division by zero.
    ComputeVariationStatistics(v, r, an, false, 0, 0);
    EXPECT_DOUBLE_EQ(v.VarCpCurrent, 0);
}

// A gain of hundreds of dB shrinks the deviation to a hundred-billionth: a figure of its own, whose Cp and
// Cpk are shown as they are, with no notice, and whose curve is drawn to its peak. The screen's sample
// (average 65, target 75, limits 15 and 135; the results have no deviation, so a fifth of 65, 13):
//   improved S/N 200: sigma 13 x 10^(-(200 + 25.11)/20) = 7.2184E-11, used as shown, 7.218E-11, Cp = Cpk =
//   120 / (6 sigma) = 2.77085E+11; current S/N -200, improved -20.9: sigma 13 x 10^(-179.1/20) = 1.4419E-08,
//   shown 1.441E-08, Cp = Cpk = 1.38793E+09.
// No deviation at all is one refusal, before any diagram.
TEST(VariationStatistics, ExtremeGainsShowTheirFiguresAndNoDeviationIsOneRefusal) {
    const struct {
        double sn1, sn2, sigma, cp;
    } cases[] = {{-25.11, 200, 7.218e-11, 2.7708507e11}, {-200, -20.9, 1.441e-8, 1.3879251e9}};
    for (const auto& c : cases) {
        VariationRecord v;
        v.VarQCText = kVarNominalText;
        v.VarAvgCurrent = 65;
        v.VarTarget = 75;
        v.VarSNCurrent = c.sn1;
        v.VarSNImproved = c.sn2;
        ExperimentRecord r;
        AnalysisState an;
        ASSERT_TRUE(CheckVariationInput(v).ok) << c.sn2;
        ComputeVariationStatistics(v, r, an, false, 15, 135);
        EXPECT_NEAR(v.VarStDevImproved, c.sigma, 1e-6 * c.sigma) << c.sn2;
        EXPECT_NEAR(v.VarCpImproved, c.cp, 1e-6 * c.cp) << c.sn2;
        EXPECT_NEAR(v.VarCpkImproved, c.cp, 1e-6 * c.cp) << c.sn2;
        EXPECT_NEAR(v.VarCpCurrent, 120.0 / 78, 1e-12);
        EXPECT_TRUE(CheckVariationLimits(v).ok) << c.sn2;
        ChartModel m;
        const DiagramOutcome d = BuildVariationDiagram(m, v, "", "");
        EXPECT_FALSE(d.refused) << c.sn2;
        EXPECT_TRUE(d.messages.empty()) << c.sn2;
        // The narrow curve's point nearest its average stands on it, at the full height.
        const int at = static_cast<int>(std::lround((75 - 15) / 0.06));
        EXPECT_DOUBLE_EQ(m.X(2, at), 75);
        EXPECT_NEAR(m.Value(2, at), 1000 / (c.sigma * std::sqrt(6.2832)), 1e-5 * m.Value(2, at));
    }

    // Averages of 0 leave the results no deviation, current or improved: one message, the cause.
    VariationRecord v;
    v.VarQCText = kVarNominalText;
    v.VarSNCurrent = -25.11;
    v.VarSNImproved = -20.9;
    ExperimentRecord r;
    AnalysisState an;
    ComputeVariationStatistics(v, r, an, false, -15, 135);
    EXPECT_EQ(v.VarCpCurrent, 0);
    EXPECT_EQ(v.VarCpkImproved, 0);
    const VariationCheck k = CheckVariationLimits(v);
    EXPECT_FALSE(k.ok);
    ASSERT_EQ(k.messages.size(), 1u);
    EXPECT_EQ(
        k.messages[0].text,
        "Incorrect input: the standard deviation at the current condition is 0, so Cp and Cpk cannot be "
        "calculated: they need a standard deviation above 0. " +
            std::string(kBadVariationDataText));
}

TEST(VariationChecks, TheFirstFailureToldWithBadDataInOneMessage) {
    struct Case {
        const char* name;
        double sn1, sn2, avg, target, lsl;
        std::vector<std::string> told;
    };
    const std::string bad = std::string(" ") + kBadVariationDataText;
    const Case cases[] = {
        {"fine", -25.11, -20.9, 65, 70, 15, {}},
        // S/N ratios a plant produces far from 0 are taken; one whose MSD the doubles cannot hold is told
        // why.
        {"S/N of millionths", 133.98, 140, 0.000003, 0.000003, 0, {}},
        {"S/N of millions", -103, -100, 65, 65, 15, {}},
        {"S/N too high",
         4000,
         4100,
         65,
         65,
         15,
         {"Incorrect input: Current S/N of 4000 dB is too high: its MSD, 10^(-S/N/10), is below the smallest "
          "number the program holds, so every figure from it would be 0." +
          bad}},
        {"inconsistent",
         -10,
         -5,
         65,
         75,
         15,
         {"Incorrect input: Current Average, S/N or Nominal value are not correct or consistent." + bad}},
        {"LSL above",
         -25.11,
         -20.9,
         65,
         70,
         66,
         {"Incorrect input: LCL limit is greater than average value." + bad}},
        {"no gain",
         -25.11,
         -30,
         65,
         70,
         15,
         {"Incorrect input: Current S/N greater than Improved S/N." + bad}},
    };
    for (const Case& c : cases) {
        VariationRecord v;
        v.VarQCText = kVarNominalText;
        v.VarSNCurrent = c.sn1;
        v.VarSNImproved = c.sn2;
        v.VarAvgCurrent = c.avg;
        v.VarTarget = c.target;
        v.VarLSL = c.lsl;
        const VariationCheck k = CheckVariationInput(v);  // which takes the record as it stands
        EXPECT_EQ(k.ok, c.told.empty()) << c.name;
        std::vector<std::string> texts;
        for (const ScreenMessage& m : k.messages) {
            texts.push_back(m.text);
            EXPECT_EQ(m.caption, kVariationCheckCaption);
            EXPECT_EQ(m.style, vbOKOnly | vbCritical);
        }
        EXPECT_EQ(texts, c.told) << c.name;
    }
}

TEST(VariationDiagram, TwoCurvesBetweenTheLimitsWithLabelledLines) {
    VariationRecord v = NominalExample(1, 0);
    v.VarLSL = 15;
    v.VarUSL = 135;
    v.VarStDevCurrent = 6.5;
    v.VarStDevImproved = 4;
    v.VarAvgImproved = 70;
    ChartModel m;
    const DiagramOutcome d = BuildVariationDiagram(m, v, "piston.kvw", "12/12/2026");
    ASSERT_FALSE(d.refused);
    EXPECT_TRUE(d.messages.empty());
    EXPECT_EQ(m.Kind(), ChartKind::XY);
    ASSERT_EQ(m.NumSets(), 2);
    ASSERT_EQ(m.NumPoints(), 2000);
    EXPECT_NEAR(m.X(1, 1), 15.06, 1e-9);
    EXPECT_NEAR(m.X(2, 2000), 135, 1e-9);
    EXPECT_NEAR(m.X(1, 2) - m.X(1, 1), 0.06, 1e-9);
    // Heights are 1000 times the density with 6.2832 for 2 pi: the peak of the current curve at 65.
    const int peak = static_cast<int>(std::lround((65 - 15) / 0.06));
    const double dz = (m.X(1, peak) - 65) / 6.5;
    EXPECT_NEAR(m.Value(1, peak), 1000 * std::exp(-dz * dz / 2) / (6.5 * std::sqrt(6.2832)), 1e-9);
    EXPECT_GT(m.Value(2, static_cast<int>(std::lround((70 - 15) / 0.06))), m.Value(1, peak));
    EXPECT_EQ(m.Legend(1), "Current Condition");
    EXPECT_EQ(m.Legend(2), "New/Improved Condition");
    ASSERT_EQ(m.MarkerLines.size(), 3u);
    EXPECT_EQ(m.MarkerLines[0], (ChartMarkerLine{15, PenStyle::Dash, 0xFF0000, "LCL"}));
    EXPECT_EQ(m.MarkerLines[1], (ChartMarkerLine{135, PenStyle::Dash, 0xFF0000, "UCL"}));
    EXPECT_EQ(m.MarkerLines[2], (ChartMarkerLine{70, PenStyle::DashDot, 0x0000FF, "Target"}));
    EXPECT_EQ(m.Title, "Variation Reduction Plot");
    EXPECT_EQ(m.Subtitle, "(Based on Assumed Normal Performance Distributions: Current vs. Improved)");
    EXPECT_EQ(m.XAxisTitle, "Measured Results(y)  [Expt. File: PISTON.KVW Kestrava-4, 12/12/2026 ]");

    // Narrow limits keep their own values (rounding 0.2 and 0.4 to whole numbers would leave no range);
    // limits beyond 16 bits and a plant's offset are drawn as they are.
    const double ranges[][2] = {{0.2, 0.4}, {-50000, 70000}, {1e6 + 15, 1e6 + 135}};
    for (const auto& lim : ranges) {
        VariationRecord w = v;
        w.VarLSL = lim[0];
        w.VarUSL = lim[1];
        w.VarAvgCurrent = (lim[0] + lim[1]) / 2;
        w.VarStDevCurrent = (lim[1] - lim[0]) / 12;
        ASSERT_FALSE(BuildVariationDiagram(m, w, "", "").refused) << lim[0];
        EXPECT_NEAR(m.X(1, 2000), lim[1], 1e-9 * std::fabs(lim[1])) << lim[0];
        EXPECT_NEAR(m.X(1, 1000), w.VarAvgCurrent, 1e-9 * std::fabs(lim[1])) << lim[0];
        EXPECT_NEAR(m.Value(1, 1000), 1000 / (w.VarStDevCurrent * std::sqrt(6.2832)), 1e-6 * m.Value(1, 1000))
            << lim[0];
    }

    // No deviation: each curve told once and drawn with 0.00001; equal limits: nothing to draw.
    VariationRecord z = v;
    z.VarStDevCurrent = 0;
    z.VarStDevImproved = 0;
    const DiagramOutcome zero = BuildVariationDiagram(m, z, "", "");
    ASSERT_EQ(zero.messages.size(), 2u);
    EXPECT_EQ(zero.messages[0].text, " Value of Standard Deviation is near zero (V01VarDiagram).");
    EXPECT_EQ(zero.messages[1].text, " Value of Standard Deviation (S2) is near zero.");
    z.VarUSL = z.VarLSL;
    EXPECT_TRUE(BuildVariationDiagram(m, z, "", "").refused);
    EXPECT_EQ(m.NumPoints(), 0);
}

TEST(VariationDiagram, SavingsText) {
    EXPECT_EQ(VariationSavingsText(62), " 62 Cents/$1 Loss");
    EXPECT_EQ(VariationSavingsText(-37.2), "-37.2 Cents/$1 Loss");
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// Whether every figure of the two conditions is a finite number.
bool AllFinite(const VariationRecord& v) {
    for (double f :
         {v.VarAvgImproved, v.VarStDevCurrent, v.VarStDevImproved, v.VarLSL, v.VarUSL, v.VarCpCurrent,
          v.VarCpImproved, v.VarCpkCurrent, v.VarCpkImproved, v.VarMSDCurrent, v.VarMSDImproved})
        if (!std::isfinite(f)) return false;
    return true;
}

TEST(VariationExamples, EachPlotsTheDeviationItShows) {
    for (double experimentSd : {13.0, 0.0}) {
        for (int n : {1, 2, 3}) {
            const VariationExample& e = VariationExampleOf(n);
            VariationRecord v;
            ExperimentRecord r;
            AnalysisState an;
            an.ResultStdDev = static_cast<float>(experimentSd);
            TakeVariationExample(v, an, n);
            // With no deviation of the results, a fifth of the example's average is taken for them.
            EXPECT_FLOAT_EQ(an.ResultStdDev, experimentSd == 0 ? 0.2 * e.average : experimentSd);
            ComputeVariationStatistics(v, r, an, true, 0, 0);
            EXPECT_DOUBLE_EQ(v.VarStDevCurrent, e.stDev) << n;
            EXPECT_DOUBLE_EQ(v.VarUSL, v.VarTarget + 3 * e.stDev) << n;
        }
    }
    // Back to the experiment, its own deviation counts again.
    VariationRecord v;
    ExperimentRecord r;
    AnalysisState an;
    an.ResultStdDev = 13;
    TakeVariationExample(v, an, 2);
    std::vector<ScreenMessage> told;
    TakeExperimentValues(v, r, an, 0, told);
    ComputeVariationStatistics(v, r, an, true, 0, 0);
    EXPECT_DOUBLE_EQ(v.VarStDevCurrent, 13);
}

// The ticked limits about a typed target are the target +/- 3 deviations exactly, with every digit they
// have, and a process on target has Cp 1 and Cpk 1 from those same decimals (limits cut to three decimals,
// 25.055 and -13.945 about 5.5555, gave Cpk .999). Worked by hand, scaled and shifted.
TEST(VariationStatistics, LimitsAboutATypedTargetKeepTheirDigits) {
    const struct {
        const char *target, *sd, *usl, *lsl;
    } cases[] = {
        {"5.5555", "6.5", "25.0555", "-13.9445"},  {"5.5555", "13", "44.5555", "-33.4445"},
        {"-5.5555", ".111", "-5.2225", "-5.8885"}, {"1000000.5555", ".0001", "1000000.5558", "1000000.5552"},
        {"55555", "650", "57505", "53605"},        {".00123", ".0001", ".00153", ".00093"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        VariationRecord v;
        ExperimentRecord r;
        AnalysisState an;
        TakeVariationExample(v, an, 1);
        v.VarAvgCurrent = v.VarTarget = Val(c.target);
        v.VarStDevGiven = Val(c.sd);
        ComputeVariationStatistics(v, r, an, true, 0, 0);
        EXPECT_EQ(v.VarUSL, Val(c.usl));
        EXPECT_EQ(v.VarLSL, Val(c.lsl));
        EXPECT_EQ(Val(VariationFigureText(v.VarUSL)), Val(c.usl));
        EXPECT_EQ(Val(VariationFigureText(v.VarLSL)), Val(c.lsl));
        EXPECT_EQ(CutIndex(v.VarCpCurrent, 3), 1);
        EXPECT_EQ(CutIndex(v.VarCpkCurrent, 3), 1);
    }
}

TEST(VariationChecks, LimitsThatLeaveNoRangeOrFiguresBeyondTheDoublesAreRefused) {
    VariationRecord v = NominalExample(1, 0);
    ExperimentRecord r;
    AnalysisState an;
    an.ResultStdDev = 6.5;
    struct Case {
        double lsl, usl;
        bool ok;
    } cases[] = {{15, 135, true}, {15, 15, false}, {135, 15, false},
                 {15, 0, false},  {15, 68, false}, {-1e300, 1e300, true}};
    for (const Case& c : cases) {
        ComputeVariationStatistics(v, r, an, false, c.lsl, c.usl);
        const VariationCheck check = CheckVariationLimits(v);
        EXPECT_EQ(check.ok, c.ok) << c.lsl << " " << c.usl;
        if (!c.ok) {
            // One mistake, one message, which ends with the bad-data text: limits the wrong way round are
            // not also told as a USL below the average.
            ASSERT_EQ(check.messages.size(), 1u) << c.lsl << " " << c.usl;
            const std::string& text = check.messages[0].text;
            EXPECT_NE(text.find(c.usl > c.lsl ? "less than average" : "is not greater than LSL"),
                      std::string::npos)
                << text;
            EXPECT_EQ(text.size() - text.rfind(kBadVariationDataText),
                      std::string(kBadVariationDataText).size());
        }
    }
    v.VarCpCurrent = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(CheckVariationLimits(v).ok);
}

// Hostile texts through every box of the input screen: a box that cannot be taken is named; what is taken
// either fails a check or gives finite figures and a diagram of finite points.
TEST(VariationChecks, HostileInputThroughEveryBox) {
    const char* hostile[] = {"", "-", ".", "abc", "7a0", "0", "-5", "1e308", "1e-320"};
    for (int box = 0; box < 6; ++box) {
        for (const char* text : hostile) {
            const std::string problem = VariationBoxProblem("X", text);
            const bool taken = std::string(text) == "0" || std::string(text) == "-5";
            EXPECT_EQ(problem.empty(), taken) << text;
            if (!taken) {
                EXPECT_EQ(problem.rfind("X: ", 0), 0u) << problem;
                continue;
            }
            VariationRecord v = NominalExample(1, 0);
            double lsl = 15, usl = 135;
            const double value = std::strtod(text, nullptr);
            double* fields[] = {&v.VarAvgCurrent, &v.VarTarget, &v.VarSNCurrent,
                                &v.VarSNImproved, &lsl,         &usl};
            *fields[box] = value;
            ExperimentRecord r;
            AnalysisState an;
            an.ResultStdDev = 6.5;
            VariationCheck check = CheckVariationInput(v);
            if (!check.ok) continue;
            ComputeVariationStatistics(v, r, an, false, lsl, usl);
            check = CheckVariationLimits(v);
            if (!check.ok) continue;
            EXPECT_TRUE(AllFinite(v)) << box << " " << text;
            ChartModel m;
            const DiagramOutcome d = BuildVariationDiagram(m, v, "", "");
            ASSERT_FALSE(d.refused) << box << " " << text;
            for (int set = 1; set <= m.NumSets(); ++set)
                for (int k = 1; k <= m.NumPoints(); ++k)
                    ASSERT_TRUE(std::isfinite(m.Value(set, k)) && std::isfinite(m.X(set, k))) << box << text;
        }
    }
}

}  // namespace
}  // namespace kv
