/*
 * Turns the results of one trial into an x-y chart model. Each noise level becomes a set of cell
 * averages over the signal values, and the fitted line, when there is one, is added as the last
 * set.
 */
#include "dynamic/response_plot.h"

#include <algorithm>
#include <string>

#include "core/experiment_record.h"
#include "dynamic/dynamic_anova_report.h"
#include "platform/basic/conversions.h"
#include "platform/chart/pen_style.h"

namespace kv {

// Relies on samples being stored signal level by signal level, then noise level, then repetition.
// With 3 noise levels and 2 results per cell, signal 2 and noise 1 start at (1 * 3 + 0) * 2 + 1 =
// 7, so samples 7 and 8 are averaged. A count of 0 is taken as 1, which avoids dividing by zero.
double CellAverage(const ExperimentRecord& r, int trial, int signal, int noise) {
    const int perCell = std::max<int>(1, r.NumResultsPerCell);
    const int first = ((signal - 1) * r.NumNoiseLevels + (noise - 1)) * perCell + 1;
    double sum = 0;
    for (int q = 0; q < perCell; ++q) sum += DecimalOfSingle(r.ResultData(first + q, trial));
    return sum / perCell;
}

ChartModel ResponsePlotModel(const ExperimentRecord& r, int trial, const std::optional<DCTrialResult>& fit) {
    ChartModel m;
    m.SetKind(ChartKind::XY);
    const int signalLevels = r.NumSignalLevels, noiseLevels = r.NumNoiseLevels;
    m.SetNumSets(noiseLevels + (fit ? 1 : 0));
    m.SetNumPoints(signalLevels);
    for (int j = 1; j <= noiseLevels; ++j) {
        for (int h = 1; h <= signalLevels; ++h) m.SetXY(j, h, r.SignalValue(h), CellAverage(r, trial, h, j));
        m.SetLegend(j, r.NoiseLevelName(j));
    }
    // The line is evaluated at the same signal values as the averages, so it fits the one point
    // count set for the whole chart.
    if (fit) {
        const int set = noiseLevels + 1;
        for (int h = 1; h <= signalLevels; ++h) {
            const double x = r.SignalValue(h);
            m.SetXY(set, h, x, FittedResponse(*fit, x));
        }
        m.SetLegend(set, "Fitted line, Beta = " + DCCellText(fit->Beta, true));
        m.SetSetColourRgb(set, 0x000000);
        m.SetSetLineStyle(set, PenStyle::Dash);
    }
    m.Title = "Response Plot - Trial " + std::to_string(trial);
    m.Subtitle = r.NoiseName.empty() ? std::string() : "One line per level of " + r.NoiseName;
    m.XAxisTitle = r.SignalName.empty() ? std::string("Signal") : "Signal: " + r.SignalName;
    m.YAxisTitle = r.DCResponse.empty() ? std::string("Response") : "Response: " + r.DCResponse.substr(0, 20);
    m.LegendAtRight = true;
    m.DrawRequest = 3;
    return m;
}

}  // namespace kv
