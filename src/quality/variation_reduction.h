#pragma once
// Variation reduction from the current to the improved condition: the steps of the variation input screen
// that compute (where its values come from, the standard deviations, limits and capability of both
// conditions, the checks before plotting) and the diagram of the two assumed normal distributions.
#include <string>
#include <vector>

#include "quality/all_calculations.h"
#include "quality/variation_record.h"

namespace kv {

struct ExperimentRecord;
struct AnalysisState;
class ChartModel;

// A message the screen shows, with its icon style and caption (empty: the program's title).
struct ScreenMessage {
    std::string text;
    int style = 0;
    std::string caption;
    bool operator==(const ScreenMessage&) const = default;
};

inline constexpr const char* kVariationCheckCaption = "Variation Reduction (input data check)";
inline constexpr const char* kBadVariationDataText =
    "Bad data. Variation statistics cannot be calculated. Check input data and try again.";
inline constexpr const char* kNotEnoughVariationDataText =
    "Not enough data. Please make sure all values have been entered for Current and Improved Status.";
inline constexpr const char* kNoImprovedSNText =
    "Analysis incomplete or missing S/N for improved condition. A sample data(QC=Nominal) will be entered. "
    "To "
    "analyze the experiment results, you must first complete anlysis using ANALYSIS menu option.";
inline constexpr const char* kAveragesAnalysedText =
    "Since the results of the experiments are analyzed using AVERAGE of results, the StDev. at improved "
    "condition is assumed to be unchanged. The performance mean at the improved condition is shifted to the "
    "estimated (Yopt) condition. ";

// The figures of the variation screen are the ones its boxes show. A typed figure is used as typed, and its
// box, the diagram and the printed data show it as typed (5.5555); every figure the program puts in a box
// (the experiment's average, deviation, target and S/N ratios, the expected result, the improved deviation)
// is used as the boxes show it, cut to three decimals or to four significant digits where three would lose
// it (.6666 is .666). The 3-sigma limits are sums of those figures, exact on their decimals and shown with
// every digit they have: 5.5555 +/- 3 x 6.5 is 25.0555 / -13.9445.
//
// The analysis values the variation steps read besides the record, as the screen shows them (the decimals
// its singles show, cut as its boxes, label and diagram show them).
ResultSpread SpreadOf(const AnalysisState& a);

// The text of a figure the screen uses (not an index), for the diagram's panel and the printed data: the
// plain text of the cut where that is the figure (every figure the program put in a box), else the figure's
// own digits, the fewest that read back as it, which are the digits it was typed as ("5.5555").
std::string VariationFigureText(double v);

// The characteristic and target of the open experiment: the target is the current average, or the nominal
// target of a nominal characteristic; QCType 2 and 3 name their characteristic, other values leave it.
void ApplyExperimentQC(VariationRecord& v, const ExperimentRecord& r);

// An analysis of averages has no improved S/N: the gain in dB is taken from the ratio of the current
// average to the expected average at the optimum (an expected result of 0 or below counts as 0.9).
void ImprovedSNFromAverages(VariationRecord& v, ExperimentRecord& r);

// An analysis of standard deviations has no S/N of the improved condition: its expected deviation at the
// optimum is the improved one, and the S/N gain is the one that shrinks the current deviation to it, 20
// log10(current / improved) dB above the current S/N (the relation ImprovedSigmaFromSN shrinks by). With no
// expected deviation above 0 there is no gain.
void ImprovedSNFromDeviations(VariationRecord& v, const ExperimentRecord& r, AnalysisState& a);

// The values of the open experiment as the screen opens, before its boxes are filled: the current average,
// the target, the S/N ratios, each as its box will show it. The S/N ratios are the optimum's where it
// analysed S/N ratios; after an analysis of averages or deviations the current one is the S/N of all results
// (the improved one of averages follows from ImprovedSNFromAverages, of deviations from
// ImprovedSNFromDeviations). `messages` gets what to tell (a refused S/N of all results).
void TakeExperimentValues(VariationRecord& v, ExperimentRecord& r, AnalysisState& a, double optCurrentSN,
                          std::vector<ScreenMessage>& messages);
// The same from the raw results again (Reset Experiment Data): also back to the experiment's own values,
// so that the analysis decides the improved deviation again after an example. The average of the results is
// taken as its box shows it.
void RetakeExperimentValues(VariationRecord& v, ExperimentRecord& r, AnalysisState& a,
                            std::vector<ScreenMessage>& messages);

// When the results have no deviation (0), a fifth of the current average is taken for it (the experiment's
// ResultStdDev keeps it), as the screen shows it: a fifth of .5555 is .111.
void AssumeDeviationWhenNone(const VariationRecord& v, AnalysisState& a);

// The central step: deviations, improved average, the 3-sigma limits about the target, and Cp and Cpk of
// both conditions. With `limitsFromSigma` false the limits typed (`lsl`, `usl`) replace the 3-sigma ones.
// The figures in the record are taken as they are (typed, or put there as shown); the current deviation is
// the experiment's as SpreadOf gives it (after AssumeDeviationWhenNone), or an example's own while the record
// holds an example. What this step computes and the screen shows (the improved deviation, a target taken
// from the optimum) is kept as shown; the 3-sigma limits are the target +/- 3 deviations exactly
// (ThreeSigmaLimit), and the indices are taken on the same decimals. The indices are those of the deviations
// as they are, however small; a deviation of 0 or below leaves its indices 0, for CheckVariationLimits to
// refuse.
void ComputeVariationStatistics(VariationRecord& v, ExperimentRecord& r, AnalysisState& a,
                                bool limitsFromSigma, double lsl, double usl);

// The floor the screen puts under the experiment's deviation as it opens: 12 % of the grand average, cut to
// two decimals (.6666 is .66, .06666 is .06), when the deviation is below 10 % of it. Below .01, where the
// cut would leave 0, it is kept as the screen shows it (.006666 stays). Answers whether it applied.
bool FloorExperimentDeviation(const VariationRecord& v, AnalysisState& a);

// The checks of Plot, in order, each with its message: a current S/N whose MSD the doubles hold
// (MSDOfTypedSN), consistent with the average and the nominal value, the LSL not above the average, the
// improved S/N not below the current one: each on the figures the statistics use (a typed .5555 as typed).
// When any failed, the one message is the first failure followed by the bad-data sentence, and nothing may be
// plotted; the record is not changed.
struct VariationCheck {
    bool ok = true;
    std::vector<ScreenMessage> messages;
};
// The texts the S/N and the limits were typed as, which a refusal quotes; an empty one (limits the diagram
// computed) is quoted as CStr writes the value.
struct VariationTexts {
    std::string SNCurrent, LSL, USL;
};
VariationCheck CheckVariationInput(const VariationRecord& v, const VariationTexts& typed = {});

// The sample the screen shows when the experiment has no optimum to take: its own figures throughout,
// none of the experiment's (average 65, target 75, S/N -25.11 and -20.9, limits 15 and 135, and a deviation
// of a fifth of its average, 13, as the screen takes for results without one). It counts as the nominal
// example, so that no analysis of the experiment replaces its deviations or its target.
inline constexpr double kVarSampleAverage = 65;
inline constexpr double kVarSampleTarget = 75;
void TakeVariationSample(VariationRecord& v);

// The three examples of the screen.
struct VariationExample {
    int16_t flag;
    const char* qcText;
    double average;
    double stDev;
    double target;  // NaN: the average
    double snCurrent, snImproved;
    bool limitsFromSigma;
    double lsl, usl;
};
const VariationExample& VariationExampleOf(int n);  // 1 to 3
// Puts example n (1 to 3) into the record: its characteristic, average, deviation, target, S/N ratios and
// limits. The screen shows them.
void TakeVariationExample(VariationRecord& v, AnalysisState& a, int n);

// The largest size a typed value may have: the deviations and limits computed from it stay finite.
inline constexpr double kLargestVariationValue = 1e30;
// The value boxes as a refusal names them.
inline constexpr const char* kVarAverageCaption = "Average Performance";
inline constexpr const char* kVarTargetCaption = "Nominal / Target";
inline constexpr const char* kVarSNCurrentCaption = "S/N Ratio (SN1)";
inline constexpr const char* kVarSNImprovedCaption = "S/N Ratio (SN2)";
inline constexpr const char* kVarLSLCaption = "LSL";
inline constexpr const char* kVarUSLCaption = "USL";
// The diagram screen's current S/N, the one box of its panel that takes typing.
inline constexpr const char* kVarDiagramSNCaption = "S/N ratio (current condition)";
// Why the text of a value box cannot be taken, headed by the box's caption as every typed box's refusal is;
// empty when it is a number.
std::string VariationBoxProblem(const std::string& caption, const std::string& text);

// The checks after the statistics are computed, before the diagram opens: limits that leave a range (the USL
// above the LSL), a USL not below the average and the target, a standard deviation above 0 at both
// conditions, and figures that are finite. The first that fails is the one message, ending with the
// bad-data text.
VariationCheck CheckVariationLimits(const VariationRecord& v, const VariationTexts& typed = {});

// The savings of the diagram: the percentage by which the MSD falls, one decimal, as "<Str> Cents/$1 Loss".
std::string VariationSavingsText(double savingsPct);

// The diagram of the two conditions on an x-y chart: two normal curves of 2000 points each between the
// limits, the limits and the target as labelled lines, the titles. The x range runs from LSL to USL,
// rounded to whole numbers when they are far enough apart for that not to move them visibly. A deviation
// of 0 is drawn as 0.00001 (told once for each curve). Limits that leave nothing to draw (equal, or not
// numbers) are refused and the chart left empty.
struct DiagramOutcome {
    bool refused = false;
    std::vector<ScreenMessage> messages;
};
DiagramOutcome BuildVariationDiagram(ChartModel& m, const VariationRecord& v, const std::string& fileName,
                                     const std::string& dateText);

}  // namespace kv
