#pragma once
// Normal distribution curves from a typed average and standard deviation: one curve per plot on the axes of
// the first (to compare distributions), and the growth plot of the distribution before and after an
// improvement. Both draw the density with 22/7 for pi, as the screens' formula line says.
#include <string>

#include "platform/chart/drawing_model.h"
#include "quality/explorers/explorer_canvas.h"

namespace kv {

// The captions of the boxes, by which a refusal names them: the average and standard deviation of the
// normal curve (and of the growth plot's curve after the improvement, its average the target), and of the
// curve before the improvement.
inline constexpr const char* kNormalAvgBox = "Avg.";
inline constexpr const char* kNormalStDevBox = "St.Dev";
inline constexpr const char* kGrowthAvgBox = "Target/Avg.";
inline constexpr const char* kGrowthBeforeAvgBox = "Avg. (Before Improvement)";
inline constexpr const char* kGrowthBeforeStDevBox = "St.Dev (Before Improvement)";

// Each box is read whole (an empty box or other text is refused naming it) and a standard deviation not
// above 0, or one that vanishes beside its average, has no curve: refused naming its box.
struct NormalPlotOutcome {
    std::string Refusal;  // empty when drawn
    double Area = 0;  // the sum of f x StepX over the curve's points (of the curve after, on the growth plot)
    std::string AreaText;  // " Area ND =" and the area cut to 4 decimals
    ExplorerPlot Plot;
};

inline constexpr CanvasFrame kNormalFrame{200, 100, 10200, 5700, 20, 3000};
inline constexpr int kNormalPacing = 500;
inline constexpr CanvasFrame kGrowthFrame{200, 100, 11000, 6500, 20, 3000};
inline constexpr int kGrowthPacing = 200;

// One more curve on the kept range. `clearFirst` starts a new drawing. The colour runs 3, 4, ... 14, 0, 1,
// ... from a kept index of 2.
NormalPlotOutcome PlotNormalCurve(const std::string& avgText, const std::string& sdText, bool clearFirst,
                                  ExplorerKeep& keep, DrawingModel& d);

// The curves after (average and standard deviation `avgText`, `sdText`, in blue) and before the improvement
// (`avg2Text`, `sd2Text`, in red) on a new drawing and the kept range.
NormalPlotOutcome PlotGrowthCurves(const std::string& avgText, const std::string& sdText,
                                   const std::string& avg2Text, const std::string& sd2Text,
                                   ExplorerKeep& keep, DrawingModel& d);

}  // namespace kv
