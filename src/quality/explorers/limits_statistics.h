#pragma once
// The loss function explorer's calculator of a process against its limits: the MSD, S/N, Cp and Cpk of a
// typed average, target, standard deviation, quality characteristic and limits; an S/N to its MSD and back;
// the savings of an S/N gain; and the MSD of an average and deviation about a target. Everything comes from
// what is typed and goes back as texts; nothing is asked here.
#include <string>
#include <vector>

#include "quality/explorers/explorer_canvas.h"

namespace kv {

// A message the screen shows: its text, its buttons and icon as MsgBox takes them, and its caption (empty:
// the program's title).
struct ExplorerMessage {
    std::string Text;
    int Style = 0;
    std::string Caption;
};

inline constexpr const char* kChoiceNominalText = "Nominal is the Best";  // what loading and Reset choose
inline constexpr const char* kChoiceNominalListText = "Nominal is the Best!";
inline constexpr const char* kChoiceSmallerText = "Smaller is Better";
inline constexpr const char* kChoiceBiggerText = "Bigger is Better";

// The screen's title, the caption of the checks' messages.
inline constexpr const char* kLimitsScreenCaption = "Quality Loss Function Manipulation (2)";

// The captions of the boxes, by which a refusal names them.
inline constexpr const char* kLimitsAverageCaption = "Average Performance";
inline constexpr const char* kLimitsTargetCaption = "Nominal / Target";
inline constexpr const char* kLimitsStDevCaption = "Std.Deviation";
inline constexpr const char* kLimitsQCCaption = "Quality Characteristic";
inline constexpr const char* kLimitsLSLCaption = "LSL";
inline constexpr const char* kLimitsUSLCaption = "USL";
inline constexpr const char* kLimitsSNGivenCaption = "S/N Ratio (SN1)";
inline constexpr const char* kLimitsMSDGivenCaption = "MSD";
inline constexpr const char* kLimitsSNCurrentCaption = "Current S/N";
inline constexpr const char* kLimitsSNImprovedCaption = "Improved S/N";
inline constexpr const char* kLimitsSpreadAverageCaption = "Average";
inline constexpr const char* kLimitsSpreadStDevCaption = "Std. Deviation";
inline constexpr const char* kLimitsSpreadTargetCaption = "Target Value";

struct LimitsInput {
    std::string QC;  // the characteristic as chosen or typed; another text counts as none
    std::string Average, Target, StDev, LSL, USL;
};

// Each box read as one whole number (an empty box or other text is refused, naming the box), the checks of
// the input each with its message naming its box (a target outside the limits among them), then the
// figures: the MSD of the characteristic (MSDByQC, with its bigger-is-better verdict on the spread; cut to 3
// decimals), its S/N cut to 2, and Cp and Cpk (of the capability routine: toward the nearer limit) cut to 2,
// each keeping 4 significant digits where the cut would lose them. Refused: the messages say why (the
// checks' end with the bad-data one) and there are no figures.
struct LimitsOutcome {
    bool Ok = false;
    std::vector<ExplorerMessage> Messages;
    std::string MSD, SN, Cp, Cpk;
};
LimitsOutcome LimitsCapability(const LimitsInput& in);

// The four conversions. Each box is read as one whole number; an empty box, other text, a value that
// cannot serve and an answer beyond the doubles are refused naming the box.
// The MSD of an S/N and the S/N of an MSD, as the loss and capability calculator converts them
// (MSDOfTypedSN, SNFromMSD): an S/N beyond their range and an MSD of 0 or below are refused.
CalculatorResult MSDOfSN(const std::string& sn);
CalculatorResult SNOfMSD(const std::string& msd);
// The percentage by which the loss falls from the current to the improved S/N, cut to 2 decimals, with
// " Cents/$Loss".
CalculatorResult SavingsOfSN(const std::string& snCurrent, const std::string& snImproved);
// (average - target)^2 + deviation^2; a negative deviation is refused.
CalculatorResult MSDOfSpread(const std::string& average, const std::string& sd, const std::string& target);

}  // namespace kv
