#pragma once
// The capability relations explorer: from the lower and upper limits (LSL, USL), the target, the average and
// the standard deviation it computes Cp and Cpk and draws one of five plots: the distribution between the
// limits, Cpk against the standard deviation or the average, Cp against the standard deviation or the
// average.
//
// Cp and Cpk are those of the capability routine: Cpk measures to the nearer limit, so it never exceeds Cp.
// Every box is read as one whole number; a box that holds none, or a value that cannot serve (a standard
// deviation of 0 or below, a USL not above the LSL), is refused naming the box, with no figures.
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

// The captions of the input boxes, by which a refusal names them.
inline constexpr const char* kCapUSLBox = "USL";
inline constexpr const char* kCapLSLBox = "LSL";
inline constexpr const char* kCapTargetBox = "Target";
inline constexpr const char* kCapAvgBox = "Avg";
inline constexpr const char* kCapStDevBox = "StDev";

struct CapabilityPlotOutcome {
    std::string Refusal;  // the input gives no figures: why, naming the box; CpText and CpkText are empty
    double Cp = 0, Cpk = 0;
    std::string CpText, CpkText;
    std::string PlotRefusal;  // the figures stand but the plot cannot be drawn; empty when drawn
    ExplorerPlot Plot;
};

inline constexpr CanvasFrame kCapabilityFrame{200, 100, 8000, 5700, 20, 3000};
inline constexpr int kCapabilityPacing = 500;

// Computes Cp and Cpk and draws the plot into `d` (cleared first), raising the kept colour. The x range holds
// the curve, both limits and the target. The y range of the first press (a kept Ymax of 0) fits the figures
// plotted; later presses keep it while their curve fits in it and stands at least a twentieth of the
// frame's height, and fit their own when it would leave it or lie as a sliver on the axis. The
// kept range belongs to one plot: a screen sets it to 0 when another plot is chosen. A refused input or plot
// leaves `d` and `keep` as they were.
CapabilityPlotOutcome PlotCapability(int plot, const CapabilityPlotInput& in, ExplorerKeep& keep,
                                     DrawingModel& d);

}  // namespace kv
