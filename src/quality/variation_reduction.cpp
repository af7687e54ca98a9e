#include "quality/variation_reduction.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "analysis/analysis_state.h"
#include "analysis/shown_values.h"
#include "core/experiment_record.h"
#include "core/normal_density.h"
#include "platform/basic/conversions.h"
#include "platform/basic/key_text.h"
#include "platform/basic/msgbox.h"
#include "platform/chart/chart_model.h"
#include "quality/number_texts.h"

namespace kv {

namespace {

constexpr int kCurvePoints = 2000;
// The densities are scaled to read as frequencies.
constexpr double kFrequencyScale = 1000;
// Limits this far apart are rounded to whole numbers for the x range; closer ones are kept as they are, or
// rounding would move them out of sight (0.2 and 0.4 would both become 0).
constexpr double kWholeNumberSpan = 100;

// A figure the program puts in a box of the screen, its label, the diagram or the printed data is used as
// they show it (three decimals, or four significant digits where three would lose it), so that a figure read
// off the screen gives the indices the screen shows: limits 3 shown deviations either side of the average
// give Cp 1, not the .999 of the .6666 behind a .666 shown. A typed figure is used as typed and never passes
// here, nor do the limits, sums of shown and typed figures that keep their digits.
double AsShown(double v) { return CutKeepingFigures(v, 3); }

// A deviation the screen puts in place of the results' own, as shown, within the seven digits of the single
// the analysis keeps it as.
void PutDeviation(AnalysisState& a, double sd) {
    SetShownResultsDeviation(a, CutToSignificant(AsShown(sd), 7));
}

void Tell(std::vector<ScreenMessage>& to, const Figure& f) {
    if (!f.message.empty()) to.push_back({f.message, vbOKOnly, ""});
}

// The S/N of all results as the current one, or the refusal told; the floor under a sum of 0 is told too.
void TakeSNOfAllResults(VariationRecord& v, const ExperimentRecord& r, std::vector<ScreenMessage>& messages) {
    const Figure sn = SNOfAllResults(r, v.VarTarget, v.VarQCText);
    if (sn.refused) {
        messages.push_back({sn.message, vbOKOnly | vbExclamation, ""});
        return;
    }
    if (!sn.message.empty()) messages.push_back({sn.message, vbOKOnly | vbInformation, ""});
    v.VarSNCurrent = AsShown(sn.value);
}

}  // namespace

ResultSpread SpreadOf(const AnalysisState& a) {
    return {AsShown(ShownResultsMean(a)), AsShown(ShownResultsDeviation(a))};
}

std::string VariationFigureText(double v) {
    if (!std::isfinite(v) || AsShown(v) == v) return PlainText(AsShown(v));
    std::string digits = TrimStr(StrRoundTrip(v));
    const size_t point = digits[0] == '-' ? 1 : 0;
    if (digits.size() > point && digits[point] == '.') digits.insert(point, "0");
    return digits;
}

void ApplyExperimentQC(VariationRecord& v, const ExperimentRecord& r) {
    v.VarTarget = v.VarAvgCurrent;
    if (r.QCType == 1) {
        v.VarQCText = kVarNominalText;
        // The target as the experiment keeps it (10.1, not 10.1000004), shown in the box.
        v.VarTarget = AsShown(DecimalOfSingle(r.TargetValue));
    } else if (const char* text = VarTextOfQC(r.QCType)) {
        v.VarQCText = text;
    }
}

void ImprovedSNFromAverages(VariationRecord& v, ExperimentRecord& r) {
    if (r.ExpectedResult <= 0) r.ExpectedResult = 0.9;
    if (v.VarAvgCurrent <= 0) v.VarAvgCurrent = 0.000001;
    v.VarSNImproved =
        AsShown(std::fabs(20 * std::log10(std::fabs(v.VarAvgCurrent) / r.ExpectedResult)) + v.VarSNCurrent);
}

void ImprovedSNFromDeviations(VariationRecord& v, const ExperimentRecord& r, AnalysisState& a) {
    AssumeDeviationWhenNone(v, a);
    const double current = SpreadOf(a).ResultStdDev, improved = AsShown(r.ExpectedResult);
    v.VarSNImproved = current > 0 && improved > 0
                          ? AsShown(v.VarSNCurrent + 20 * std::log10(current / improved))
                          : v.VarSNCurrent;
}

void TakeExperimentValues(VariationRecord& v, ExperimentRecord& r, AnalysisState& a, double optCurrentSN,
                          std::vector<ScreenMessage>& messages) {
    v.VarFlag = kVarFromExperiment;
    v.VarStDevGiven = 0;
    v.VarAvgCurrent = SpreadOf(a).ResultGrandMean;
    if (r.DataType == 1) r.TargetValue = a.StdAnalysisTarget;
    ApplyExperimentQC(v, r);
    // An analysis of averages or of deviations has no S/N of its own: the current one is that of all results.
    if (r.DataType == 1 || r.DataType == 12)
        TakeSNOfAllResults(v, r, messages);
    else
        v.VarSNCurrent = Round3(optCurrentSN);
    if (r.DataType == 12)
        ImprovedSNFromDeviations(v, r, a);
    else
        v.VarSNImproved = AsShown(r.ExpectedResult);
}

void TakeVariationSample(VariationRecord& v) {
    const VariationExample& e = VariationExampleOf(1);
    v.VarFlag = kVarNominalExample;
    v.VarQCText = kVarNominalText;
    v.VarAvgCurrent = kVarSampleAverage;
    v.VarTarget = kVarSampleTarget;
    v.VarStDevGiven = AsShown(0.2 * kVarSampleAverage);
    v.VarStDevCurrent = v.VarStDevGiven;
    v.VarSNCurrent = e.snCurrent;
    v.VarSNImproved = e.snImproved;
    v.VarLSL = e.lsl;
    v.VarUSL = e.usl;
}

void RetakeExperimentValues(VariationRecord& v, ExperimentRecord& r, AnalysisState& a,
                            std::vector<ScreenMessage>& messages) {
    v.VarFlag = kVarFromExperiment;
    v.VarStDevGiven = 0;
    const Figure avg = OverallAverage(r);
    Tell(messages, avg);
    v.VarAvgCurrent = AsShown(avg.value);
    ApplyExperimentQC(v, r);
    TakeSNOfAllResults(v, r, messages);
    if (r.ExpectedResult != 0 && r.DataType == 12)
        ImprovedSNFromDeviations(v, r, a);
    else if (r.ExpectedResult != 0 && r.DataType != 1)
        v.VarSNImproved = AsShown(r.ExpectedResult);
    else
        ImprovedSNFromAverages(v, r);
}

void AssumeDeviationWhenNone(const VariationRecord& v, AnalysisState& a) {
    if (SpreadOf(a).ResultStdDev == 0) PutDeviation(a, 0.2 * v.VarAvgCurrent);
}

void ComputeVariationStatistics(VariationRecord& v, ExperimentRecord& r, AnalysisState& a,
                                bool limitsFromSigma, double lsl, double usl) {
    AssumeDeviationWhenNone(v, a);
    ResultSpread spread = SpreadOf(a);
    // An example brings its own deviation: the diagram shows the one its label gives.
    if (v.VarFlag != kVarFromExperiment && v.VarStDevGiven > 0) spread.ResultStdDev = v.VarStDevGiven;
    v.VarMSDCurrent = MSDFromSN(v.VarSNCurrent);
    v.VarMSDImproved = MSDFromSN(v.VarSNImproved);
    v.VarStDevCurrent = CurrentSigmaByQC(v.VarQCText, spread);
    // The improved deviation, and a target the analysis puts in place of the one in the box (the expected
    // result at the optimum), are shown cut.
    const double target = v.VarTarget;
    v.VarStDevImproved = AsShown(ImprovedSigmaFromSN(v.VarQCText, v, r, spread));
    if (v.VarTarget != target) v.VarTarget = AsShown(v.VarTarget);
    v.VarAvgImproved = ImprovedAverageByQC(v.VarQCText, v);
    // The limits are the decimals the target and the deviation give, with every digit they have: a target
    // typed 5.5555 three deviations of 6.5 from its limits gives 25.0555 and -13.9445, so that a process on
    // target has Cpk 1, not the .999 of limits cut to 25.055 and -13.945.
    v.VarUSL = ThreeSigmaLimit(kUpperLimitSide, v.VarTarget, v.VarStDevCurrent);
    v.VarLSL = ThreeSigmaLimit(kLowerLimitSide, v.VarTarget, v.VarStDevCurrent);
    if (!limitsFromSigma) {
        v.VarLSL = lsl;
        v.VarUSL = usl;
    }
    // A deviation here is a figure of its own, however small: the improved one is the current one shrunk by
    // the S/N gain, and 200 dB of gain makes it a hundred-billionth. Its indices are shown as they are. A
    // deviation of 0 or below has none: the record holds 0 and CheckVariationLimits refuses it, once.
    const auto indices = [&](double avg, double sd, double& cp, double& cpk) {
        const bool some = sd > 0;
        cp = some ? CpOfSigma(v.VarUSL, v.VarLSL, sd) : 0;
        cpk = some ? CpkOfSigma(avg, v.VarUSL, v.VarLSL, sd) : 0;
    };
    indices(v.VarAvgCurrent, v.VarStDevCurrent, v.VarCpCurrent, v.VarCpkCurrent);
    indices(v.VarAvgImproved, v.VarStDevImproved, v.VarCpImproved, v.VarCpkImproved);
}

bool FloorExperimentDeviation(const VariationRecord& v, AnalysisState& a) {
    const double mean = SpreadOf(a).ResultGrandMean;
    if (!(0.1 * mean > v.VarStDevCurrent)) return false;
    const double floor = 0.12 * mean;
    // Cut to two decimals (.6666 is .66, .06666 is .06); below .01, where the cut would leave 0, the floor is
    // kept as the screen shows it (.006666).
    const double cut = CutToDecimals(floor, 2);
    PutDeviation(a, cut != 0 ? cut : floor);
    return true;
}

VariationCheck CheckVariationInput(const VariationRecord& v, const VariationTexts& typed) {
    VariationCheck c;
    const int critical = vbOKOnly | vbCritical;
    // One press, one message: the first check that fails, with the bad-data sentence in the same box.
    auto fail = [&](const std::string& text) {
        if (!c.ok) return;
        c.ok = false;
        c.messages.push_back({text + " " + kBadVariationDataText, critical, kVariationCheckCaption});
    };
    // The figures the statistics use: a typed average as typed.
    const double avg = v.VarAvgCurrent;
    const Figure msd = MSDOfTypedSN(v.VarSNCurrent, TypedTextOf(v.VarSNCurrent, typed.SNCurrent));
    if (msd.refused) fail("Incorrect input: Current S/N of " + msd.message);
    if (!msd.refused && v.VarQCText == kVarNominalText &&
        !MSDContradiction(v.VarQCText, msd.value, avg, v.VarTarget).empty())
        fail("Incorrect input: Current Average, S/N or Nominal value are not correct or consistent.");
    if (v.VarLSL > avg || v.VarLSL > v.VarTarget)
        fail("Incorrect input: LCL limit is greater than average value.");
    if (v.VarSNImproved < v.VarSNCurrent) fail("Incorrect input: Current S/N greater than Improved S/N.");
    return c;
}

const VariationExample& VariationExampleOf(int n) {
    static const double kAverage = std::numeric_limits<double>::quiet_NaN();
    static const VariationExample examples[] = {
        {kVarNominalExample, kVarNominalText, 65, 6.5, 70, -25.11, -20.9, false, 15, 135},
        {kVarSmallerExample, kVarSmallerText, 80, 8, kAverage, -25.2, -22.5, true, 11, 25},
        {kVarBiggerExample, kVarBiggerText, 120, 12, kAverage, 14.7, 20.5, true, 2, 10},
    };
    return examples[std::clamp(n, 1, 3) - 1];
}

void TakeVariationExample(VariationRecord& v, AnalysisState& a, int n) {
    const VariationExample& e = VariationExampleOf(n);
    v.VarFlag = e.flag;
    v.VarQCText = e.qcText;
    v.VarAvgCurrent = e.average;
    v.VarStDevCurrent = e.stDev;
    v.VarStDevGiven = e.stDev;
    AssumeDeviationWhenNone(v, a);
    v.VarTarget = std::isnan(e.target) ? e.average : e.target;
    v.VarSNCurrent = e.snCurrent;
    v.VarSNImproved = e.snImproved;
    v.VarLSL = e.lsl;
    v.VarUSL = e.usl;
}

std::string VariationBoxProblem(const std::string& caption, const std::string& text) {
    const Figure f = TypedNumber(caption, text);
    if (f.refused) return f.message;
    if (std::fabs(f.value) > kLargestVariationValue)
        return TrimStr(caption) + ": " + TrimStr(text) +
               " is too large for the statistics. Enter a value between -1E+30 and 1E+30.";
    return {};
}

VariationCheck CheckVariationLimits(const VariationRecord& v, const VariationTexts& typed) {
    VariationCheck c;
    // One mistake, one message: limits typed the wrong way round are that alone, not also a USL below the
    // average.
    std::string mistake;
    if (!(v.VarUSL > v.VarLSL))
        mistake = "Incorrect input: USL limit (" + TypedInMessage(TypedTextOf(v.VarUSL, typed.USL)) +
                  ") is not greater than LSL limit (" + TypedInMessage(TypedTextOf(v.VarLSL, typed.LSL)) +
                  "): the limits leave no range to plot.";
    else if (v.VarUSL < v.VarAvgCurrent || v.VarUSL < v.VarTarget)
        mistake = "Incorrect input: USL limit is less than average value.";
    else if (!(v.VarStDevCurrent > 0) || !(v.VarStDevImproved > 0))
        mistake = "Incorrect input: the standard deviation at the " +
                  std::string(v.VarStDevCurrent > 0 ? "improved" : "current") + " condition is " +
                  CStr(v.VarStDevCurrent > 0 ? v.VarStDevImproved : v.VarStDevCurrent) +
                  ", so Cp and Cpk cannot be calculated: they need a standard deviation above 0.";
    for (double f :
         {v.VarStDevCurrent, v.VarStDevImproved, v.VarAvgImproved, v.VarLSL, v.VarUSL, v.VarCpCurrent,
          v.VarCpImproved, v.VarCpkCurrent, v.VarCpkImproved, v.VarMSDCurrent, v.VarMSDImproved}) {
        if (mistake.empty() && !std::isfinite(f))
            mistake =
                "Incorrect input: the deviations, limits or indices computed from these values are beyond "
                "the range of numbers.";
    }
    if (!mistake.empty()) {
        c.ok = false;
        c.messages.push_back(
            {mistake + " " + kBadVariationDataText, vbOKOnly | vbCritical, kVariationCheckCaption});
    }
    return c;
}

std::string VariationSavingsText(double savingsPct) { return Str(Round3(savingsPct)) + " Cents/$1 Loss"; }

DiagramOutcome BuildVariationDiagram(ChartModel& m, const VariationRecord& v, const std::string& fileName,
                                     const std::string& dateText) {
    DiagramOutcome out;
    m = ChartModel();
    m.SetKind(ChartKind::XY);
    m.Title = "Variation Reduction Plot";
    m.Subtitle = "(Based on Assumed Normal Performance Distributions: Current vs. Improved)";
    m.YAxisTitle = "Frequency Distribution";
    m.FontFamily = "Times New Roman";
    std::string upper = fileName;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    m.XAxisTitle = "Measured Results(y)  [Expt. File: " + upper + " Kestrava-4, " + dateText + " ]";

    double lo = v.VarLSL, hi = v.VarUSL;
    if (std::fabs(std::nearbyint(hi) - std::nearbyint(lo)) >= kWholeNumberSpan) {
        lo = std::nearbyint(lo);
        hi = std::nearbyint(hi);
    }
    if (!std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(hi - lo) || hi == lo) {
        out.refused = true;
        out.messages.push_back({"The specification limits LSL = " + CStr(v.VarLSL) + " and USL = " +
                                    CStr(v.VarUSL) + " leave no range to draw the distributions over.",
                                vbOKOnly | vbExclamation, ""});
        return out;
    }

    m.SetNumSets(2);
    m.SetNumPoints(kCurvePoints);
    const double step = (hi - lo) / kCurvePoints;
    const struct {
        double mean, sd;
        const char* nearZero;
    } curves[2] = {
        {v.VarAvgCurrent, v.VarStDevCurrent, " Value of Standard Deviation is near zero (V01VarDiagram)."},
        {v.VarAvgImproved, v.VarStDevImproved, " Value of Standard Deviation (S2) is near zero."},
    };
    for (int c = 0; c < 2; ++c) {
        // A deviation above 0 is drawn as it is, however narrow; only none at all is told.
        double sd = curves[c].sd;
        if (!(sd > 0)) {
            out.messages.push_back({curves[c].nearZero, vbOKOnly, ""});
            sd = kNearZeroSigma;
        }
        const double peak = kFrequencyScale * NormalDensity(curves[c].mean, curves[c].mean, sd, kDiagramPi);
        if (!(peak <= std::numeric_limits<float>::max())) {
            out.refused = true;
            out.messages = {
                {std::string("The standard deviation at the ") + (c == 0 ? "current" : "improved") +
                     " condition, " + CStr(sd) +
                     ", is too small for its curve to be drawn: its height is beyond what a chart "
                     "holds. The figures stand beside the diagram.",
                 vbOKOnly | vbExclamation, ""}};
            m.SetNumPoints(0);
            return out;
        }
        // A curve narrower than the step between two points could fall between them and not be seen: its
        // point nearest the average is moved onto it, so that the peak is drawn.
        const double at = (curves[c].mean - lo) / step;
        const int nearest =
            sd < step && at >= 0.5 && at < kCurvePoints + 0.5 ? static_cast<int>(std::lround(at)) : 0;
        for (int k = 1; k <= kCurvePoints; ++k) {
            const double x = k == nearest ? curves[c].mean : k * step + lo;
            m.SetXY(c + 1, k, x, kFrequencyScale * NormalDensity(x, curves[c].mean, sd, kDiagramPi));
        }
    }
    m.SetLegend(1, "Current Condition");
    m.SetLegend(2, "New/Improved Condition");
    m.SetSetColourCode(1, 2);  // dark green
    m.SetSetColourCode(2, 4);  // dark red
    m.MarkerLines.push_back({v.VarLSL, PenStyle::Dash, 0xFF0000, "LCL"});
    m.MarkerLines.push_back({v.VarUSL, PenStyle::Dash, 0xFF0000, "UCL"});
    m.MarkerLines.push_back({v.VarTarget, PenStyle::DashDot, 0x0000FF, "Target"});
    m.DrawRequest = kChartDraw;
    return out;
}

}  // namespace kv
