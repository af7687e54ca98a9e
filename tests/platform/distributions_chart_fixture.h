#pragma once
// Two normal curves of 2000 points between the limits 15 and 135, the limits as lines and the tolerance as a
// band: the x-y chart that the chart control draws and the printer prints.
#include <cmath>

#include "platform/chart/chart_model.h"

namespace kv::test {

inline ChartModel TwoDistributionsChart() {
    ChartModel m;
    m.SetKind(ChartKind::XY);
    m.SetNumSets(2);
    m.SetNumPoints(2000);
    const double mean[] = {70, 78}, sd[] = {15, 6};
    for (int s = 1; s <= 2; ++s)
        for (int p = 1; p <= 2000; ++p) {
            const double x = 15 + p * 0.06;
            const double z = (x - mean[s - 1]) / sd[s - 1];
            m.SetXY(s, p, x, 1000 * std::exp(-z * z / 2) / (sd[s - 1] * std::sqrt(6.2832)));
        }
    m.SetLegend(1, "Current Condition");
    m.SetLegend(2, "New/Improved Condition");
    m.SetSetColourCode(1, 2);
    m.SetSetColourRgb(2, 0x800000);
    m.SetSetLineStyle(2, PenStyle::Dash);
    m.MarkerLines.push_back({15, PenStyle::Dash, 0xFF0000, "LCL"});
    m.MarkerLines.push_back({135, PenStyle::Dash, 0x0000FF, "UCL"});
    m.Band = ChartBand{60, 90, 0xDDEEDD, "Within 20"};
    m.Title = "Variation Reduction Plot";
    m.Subtitle = "(Current vs. Improved)";
    m.YAxisTitle = "Frequency Distribution";
    m.XAxisTitle = "Measured Results(y)";
    m.FontFamily = "Times New Roman";
    return m;
}

}  // namespace kv::test
