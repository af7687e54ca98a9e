#pragma once
// The loss function manipulation explorer: five small calculators of loss, savings and S/N, and the plot of
// the quality loss function L = K (Y - Target)^2, K = production cost per unit / tolerance^2, with the loss
// before and after an improvement computed from two S/N ratios.
#include <string>

#include "platform/chart/drawing_model.h"
#include "quality/explorers/explorer_canvas.h"

namespace kv {

// The captions of the calculators' boxes, by which a refusal names them.
inline constexpr const char* kVolumeBox1 = "Production volume";
inline constexpr const char* kCostBox1 = "Cost of Prod/unit";
inline constexpr const char* kRejectedBox1 = "# of Parts Rejected";
inline constexpr const char* kTargetBox2 = "Target (Yo)";
inline constexpr const char* kToleranceBox2 = "Customer Tolerance";
inline constexpr const char* kCostBox2 = "Cost Rejection $";
inline constexpr const char* kPerformanceBox2 = "Performance (Y)";
inline constexpr const char* kLossBox5 = "Loss - before $/part";
inline constexpr const char* kVolumeBox5 = "Prod per month";
inline constexpr const char* kSNBeforeBox5 = "S/N (Before)";
inline constexpr const char* kSNAfterBox5 = "S/N (After)";
inline constexpr const char* kCountBox6 = "# of Data in Sample";
inline constexpr const char* kTargetBox6 = "Target";
inline constexpr const char* kAverageBox6 = "Avergage";
inline constexpr const char* kStDevBox6 = "Std. Deviation";
inline constexpr const char* kToleranceBox7 = "Customer Tolerance";
inline constexpr const char* kCostBox7 = "Cost of Rjection $/part";
inline constexpr const char* kSNBox7 = "S/N of Performance";

// Each calculator reads every box whole (an empty box or other text is refused naming it), refuses a value
// that cannot serve naming its box, computes in double and shows its figure cut (to 3 decimals, the S/N to
// 2), keeping four significant digits where the cut would lose it.
// [1] the loss per unit from the production volume, the cost per unit and the parts rejected.
CalculatorResult LossFromProduction(const std::string& volume, const std::string& cost,
                                    const std::string& rejected);
// [2] the loss at a performance Y: cost / tolerance^2 x (Y - Yo)^2.
CalculatorResult LossAtPerformance(const std::string& target, const std::string& tolerance,
                                   const std::string& cost, const std::string& y);
// [5] the total savings from the loss before and the S/N before and after: (Lb - La) x volume, La = Lb x
// 10^((SNb - SNa) / 10), of the two losses cut to 3 decimals (four significant digits where the cut would
// leave no digit of a loss).
CalculatorResult SavingsFromSN(const std::string& lossBefore, const std::string& volume,
                               const std::string& snBefore, const std::string& snAfter);
// [6] the S/N of a sample from its size, average and standard deviation about a target.
CalculatorResult SNFromDeviation(const std::string& count, const std::string& target,
                                 const std::string& average, const std::string& sd);
// [7] the loss per part from a known S/N.
CalculatorResult LossFromSN(const std::string& tolerance, const std::string& cost, const std::string& sn);

// The six boxes of the loss explorers' plots, as typed, and their captions (the same on both explorers).
struct LossPlotInput {
    std::string Target, Tol, UnitCost, Volume, SNBefore, SNAfter;
};
inline constexpr const char* kPlotTargetBox = "Target";
inline constexpr const char* kPlotToleranceBox = "Customer Tolerance";
inline constexpr const char* kPlotCostBox = "Prod.Cost/unit";
inline constexpr const char* kPlotVolumeBox = "Monthly Production";
inline constexpr const char* kPlotSNBeforeBox = "S/N (Before)";
inline constexpr const char* kPlotSNAfterBox = "S/N (Current/After)";

// What both loss explorers compute from their six boxes, in double: K = cost / tolerance^2, the MSD before
// and now of the two S/N ratios (within the one range of S/N and MSD), the standard deviation now (the root
// of its MSD), the loss per unit before and now (K x MSD) and the savings per month ((before - now) x
// volume). A box that holds no number or a value that cannot serve (a tolerance or a cost not above 0, a
// volume below 0, an S/N beyond the range) is refused naming the box, and so are figures beyond the doubles.
struct LossFigures {
    std::string Refusal;  // empty when the figures stand
    double Target = 0, Tol = 0, UnitCost = 0, Volume = 0, SNBefore = 0, SNAfter = 0;
    double K = 0, MSDBefore = 0, MSD = 0, StDev = 0, LossBefore = 0, LossCurrent = 0, Savings = 0;
};
LossFigures LossFiguresOf(const LossPlotInput& in);

// The plot's figures: the loss before and now cut to 2 decimals and held at the production cost (a unit costs
// no more than its rejection), the savings of those two losses as shown, cut to 3 decimals, the standard
// deviation cut to 3 and the MSD to 6; each cut keeps four significant digits where it would lose them.
struct LossPlotOutcome {
    std::string Refusal;  // empty when the values were computed
    double LossK = 0, LossBefore = 0, LossCurrent = 0, Savings = 0;
    double MSD = 0, StDev = 0;
    std::string LossBeforeText, LossText, StDevText, MSDText, SavingText;
    std::string PlotRefusal;  // empty when drawn
    std::string Fdef;
    ExplorerPlot Plot;
};

inline constexpr CanvasFrame kLossFrame{400, 500, 7600, 6500, 20, 3000};
inline constexpr int kLossPacing = 300;

// "Plot Loss": the values, then the loss function on the kept range into `d` (cleared first), raising the
// kept colour. A refusal leaves `d` and `keep` as they were.
LossPlotOutcome PlotLossFunction(const LossPlotInput& in, ExplorerKeep& keep, DrawingModel& d);

}  // namespace kv
