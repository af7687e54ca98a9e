#pragma once
// The loss function manipulation explorer: five small calculators of loss, savings and S/N, and the plot of
// the quality loss function L = K (Y - Target)^2, K = production cost per unit / tolerance^2, with the loss
// before and after an improvement computed from two S/N ratios.
#include <string>

#include "platform/chart/drawing_model.h"
#include "quality/explorers/explorer_canvas.h"

namespace kv {

// [1] the loss per unit from the production volume, the cost per unit and the parts rejected.
CalculatorResult LossFromProduction(const std::string& volume, const std::string& cost,
                                    const std::string& rejected);
// [2] the loss at a performance Y: cost / tolerance^2 x (Y - Yo)^2.
CalculatorResult LossAtPerformance(const std::string& target, const std::string& tolerance,
                                   const std::string& cost, const std::string& y);
// [5] the total savings from the loss before and the S/N before and after.
CalculatorResult SavingsFromSN(const std::string& lossBefore, const std::string& volume,
                               const std::string& snBefore, const std::string& snAfter);
// [6] the S/N of a sample from its size, average and standard deviation about a target.
CalculatorResult SNFromDeviation(const std::string& count, const std::string& target,
                                 const std::string& average, const std::string& sd);
// [7] the loss per part from a known S/N.
CalculatorResult LossFromSN(const std::string& tolerance, const std::string& cost, const std::string& sn);

struct LossPlotInput {
    std::string Target, Tol, UnitCost, Volume, SNBefore, SNAfter;
};

struct LossPlotOutcome {
    std::string Refusal;  // empty when the values were computed
    float LossK = 0, LossBefore = 0, LossCurrent = 0, Savings = 0;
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
