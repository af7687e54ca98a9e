#pragma once
// The relations explorer of loss, standard deviation, MSD and S/N: from a target, a tolerance, a production
// cost per unit, a monthly production and the S/N before and after an improvement it computes the current
// loss per unit, MSD, standard deviation and the monthly savings, and draws one of six relations.
#include <cstdint>
#include <string>

#include "platform/chart/drawing_model.h"
#include "quality/explorers/explorer_canvas.h"
#include "quality/explorers/loss_plot_manipulations.h"

namespace kv {

enum SdvPlot : int {
    kMsdVsStDev = 1,
    kSnVsStDev = 2,
    kSnVsMsd = 3,
    kLossVsY = 4,
    kLossVsSn = 5,
    kLossVsMsd = 6
};

// The six boxes as typed: those of the loss function explorer's plot, under the same captions.
using SdvRelationsInput = LossPlotInput;

struct SdvRelationsOutcome {
    // The values (LossFiguresOf): empty Refusal when they were computed. Shown whole: seven significant
    // digits, the standard deviation fifteen.
    std::string Refusal;
    double K = 0, MSD = 0, StDev = 0, LossPerUnit = 0, SavingsPerMonth = 0;
    std::string LossText, StDevText, MSDText, SavingText;
    // The plot: empty PlotRefusal when it was drawn.
    std::string PlotRefusal;
    std::string Fdef;  // the caption stating the relation
    ExplorerPlot Plot;
};

inline constexpr CanvasFrame kSdvFrame{400, 500, 7600, 6500, 20, 3000};
inline constexpr int kSdvPacing = 300;

// Computes the values and, when they can be, draws plot `plot` into `d` (cleared first) on the kept range,
// raising the kept colour. A refused computation or plot leaves `d` and `keep` as they were.
SdvRelationsOutcome PlotSdvRelation(int plot, const SdvRelationsInput& in, ExplorerKeep& keep,
                                    DrawingModel& d);

}  // namespace kv
