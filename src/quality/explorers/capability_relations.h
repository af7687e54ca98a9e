#pragma once
// The capability relations explorer: from the lower and upper limits (LSL, USL), the target, the average and
// the standard deviation it computes Cp and Cpk and draws one of five plots: the distribution between the
// limits, Cpk against the standard deviation or the average, Cp against the standard deviation or the
// average.
//
// Cp and Cpk are those of the capability routine: Cpk measures to the nearer limit, so it never exceeds Cp.
#include <string>

#include "platform/chart/drawing_model.h"
#include "quality/explorers/explorer_canvas.h"

namespace kv {

enum CapabilityPlot : int {
    kCapabilityDistribution = 1,
    kCpkVsStDev = 2,
    kCpkVsAvg = 3,
    kCpVsStDev = 4,
    kCpVsAvg = 5
};

struct CapabilityPlotInput {
    std::string USL, LSL, Target, Avg, StDev;
};

struct CapabilityPlotOutcome {
    float Cp = 0, Cpk = 0;
    std::string CpText, CpkText;
    std::string PlotRefusal;  // empty when drawn
    ExplorerPlot Plot;
};

inline constexpr CanvasFrame kCapabilityFrame{200, 100, 8000, 5700, 20, 3000};
inline constexpr int kCapabilityPacing = 500;

// Computes Cp and Cpk and draws the plot into `d` (cleared first) on the kept y scale, raising the kept
// colour. A refused plot leaves `d` and `keep` as they were.
CapabilityPlotOutcome PlotCapability(int plot, const CapabilityPlotInput& in, ExplorerKeep& keep,
                                     DrawingModel& d);

}  // namespace kv
