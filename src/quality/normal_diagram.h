#pragma once
// The normal distribution diagram: the frequency curve of an average and a standard deviation over
// m - 4s to m + 4s, with the target as a vertical line where it stands near the curve.
#include <string>

#include "platform/chart/chart_model.h"

namespace kv {

struct NormalDiagram {
    bool Drawn = false;
    std::string Refusal;         // why there is no diagram
    bool NearZeroSigma = false;  // a deviation that counts as none: drawn with 0.00001 after a message
    double Scale = 0;            // the frequencies are drawn multiplied by it
    double Lo = 0, Hi = 0, Step = 0;
    double MarkX = 0, MarkY = 0;  // the point that carries the diagram's marker (point 280)
    std::string AverageText;      // "Average  = " m
    std::string StdDevText;       // "Std.Dev. = " s
    std::string TargetText;       // "Target    = " target
    ChartModel Chart;
};

inline constexpr int kNormalPoints = 500;
inline constexpr const char* kNearZeroSigmaMessage =
    " Value of Standard Deviation is near zero (V01VarDiagram).";

// A standard deviation of exactly 0 is the caller's to replace (the example curve, average 80 and deviation
// 10). An average of 0 or below has no scale (its logarithm is taken): no diagram, and Refusal says why.
NormalDiagram BuildNormalDiagram(double average, double stdDev, double target, const std::string& dateText);

}  // namespace kv
