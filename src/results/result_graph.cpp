/*
 * Turns an experiment's results into a bar chart that shows eight trials at a time.
 * SetUpResultGraph must run first: it fixes the number of points and sets, and both plot functions
 * loop over the chart's points. The kind it answers tells which of them fits: PlotSingles reads
 * the record directly, while PlotRanges takes the pairs ComputeTrialRange has worked out. No state
 * is kept here; the scroll position is handed in with each drawing.
 */
#include "results/result_graph.h"

#include <algorithm>

#include "core/experiment_record.h"
#include "platform/chart/chart_model.h"

namespace kv {

namespace {
constexpr int kRangeColour = 9;  // the customary light blue of the spread bars
}

std::vector<std::pair<float, float>> ComputeTrialRange(const ExperimentRecord& r) {
    const int trials = std::clamp<int>(r.NumTrials, 0, 81);
    const int nr = std::clamp<int>(r.NumResultsPerTrial, 0, 120);
    std::vector<std::pair<float, float>> range(trials, {0.0f, 0.0f});
    for (int t = 1; t <= trials; ++t) {
        bool found = false;
        auto& [lo, hi] = range[t - 1];
        for (int s = 1; s <= nr; ++s) {
            const float x = r.ResultData(s, t);
            // The negated test also skips negative results and NaN, not just 0. Results 0, 5 and 3
            // give the pair 3 and 5.
            if (!(x > 0)) continue;
            if (!found) {
                lo = hi = x;
                found = true;
            }
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
    }
    return range;
}

std::string ResultGraphBottomTitle(const std::string& shortDate, const std::string& fileName) {
    return "(Date:" + shortDate + "-File:" + fileName + ")";
}

// With 27 trials the largest position is 19, which shows trials 20 to 27.
int ResultGraphScrollMax(int numTrials) { return std::max(0, numTrials - kResultGraphTrialsShown); }

std::string SetUpResultGraph(ChartModel& m, const ExperimentRecord& r, const std::string& bottomTitle) {
    m.Title = "Varibilities Within and Between Trial Results";
    m.XAxisTitle = "Trial #";
    m.BottomTitle = bottomTitle;
    m.SetKind(ChartKind::StackedBar);
    const int nr = r.NumResultsPerTrial;
    const int points = std::clamp<int>(r.NumTrials, 0, kResultGraphTrialsShown);
    std::string kind;
    if (nr == 1) {
        kind = "SINGLE";
        m.SetNumPoints(points);
        m.SetNumSets(1);
        m.SetLegend(1, "Result");
    } else if (nr >= 2) {
        kind = "MULTI";
        m.SetNumPoints(points);
        m.SetNumSets(2);
        // The lower set only lifts the spread bar to the trial's smallest result.
        m.SetSetHidden(1, true);
        m.SetLegend(2, "Range of results (smallest to largest)");
        m.SetSetColourCode(2, kRangeColour);
    }
    m.Set(37, 3);
    m.Set(kChartTitleSize, 125);
    return kind;
}

void PlotSingles(ChartModel& m, const ExperimentRecord& r, int v) {
    for (int i = 1; i <= m.NumPoints(); ++i) {
        m.Set(kChartCurrentPoint, i);
        // v + i is not checked against the trials here, so v has to stay within 0 to
        // ResultGraphScrollMax.
        m.SetIndexed(kChartValue, i, r.ResultData(1, v + i));
        m.SetIndexedText(kChartPointLabel, i, std::to_string(v + i));
    }
    m.SetIndexed(kChartSetStyle, 1, kRangeColour);
    m.Set(kChartDrawRequest, kChartDraw);
}

void PlotRanges(ChartModel& m, const std::vector<std::pair<float, float>>& range, int v) {
    for (int i = 1; i <= m.NumPoints(); ++i) {
        const int t = v + i;
        if (t < 1 || t > static_cast<int>(range.size())) break;
        m.Set(kChartCurrentPoint, i);
        m.Set(kChartCurrentSet, 1);
        m.SetIndexed(kChartValue, i, range[t - 1].first);
        m.Set(kChartCurrentSet, 2);
        // The second set is stacked on the hidden first one, so its value is the height of the bar
        // and not its top: results from 3 to 8 give 3 and 5.
        m.SetIndexed(kChartValue, i, static_cast<double>(range[t - 1].second) - range[t - 1].first);
        m.SetIndexedText(kChartPointLabel, i, std::to_string(t));
    }
    m.Set(kChartDrawRequest, kChartDraw);
}

}  // namespace kv
