#pragma once
// The normal distribution diagram: the frequency curve of an average and a standard deviation over
// m - 4s to m + 4s, with the target as a vertical line where it stands near the curve.
#include <string>

#include "platform/chart/chart_model.h"

namespace kv {

struct NormalDiagram {
    bool Drawn = false;
    std::string Refusal;  // why there is no diagram
    double Scale = 0;     // the frequencies are drawn multiplied by it
    double Lo = 0, Hi = 0, Step = 0;
    double MarkX = 0, MarkY = 0;  // the point that carries the diagram's marker (point 280)
    std::string AverageText;      // "Average  = " m
    std::string StdDevText;       // "Std.Dev. = " s
    std::string TargetText;       // "Target    = " target
    ChartModel Chart;
};

inline constexpr int kNormalPoints = 500;
// The diagram's boxes, by which a refusal names what cannot be drawn.
inline constexpr const char* kNormalAverageCaption = "Average";
inline constexpr const char* kNormalStdDevCaption = "Std. Deviation";

// No diagram, and Refusal says why naming the box, for an average of 0 or below (its logarithm gives the
// scale), a standard deviation of 0, below 0 or vanishing beside the average (no spread to draw), an average
// whose frequency scale (100 times its power of ten) lies beyond what a chart holds, and a spread whose
// curve or heights do.
NormalDiagram BuildNormalDiagram(double average, double stdDev, double target, const std::string& dateText);

}  // namespace kv
