#include "analysis/main_effect_graphs.h"

#include <algorithm>
#include <cmath>

#include "analysis/graph_common.h"
#include "analysis/level_averages.h"
#include "platform/basic/conversions.h"
#include "platform/chart/chart_model.h"

namespace kv {

std::pair<double, double> MainEffectAxis(const AnalysisState& a) {
    return PaddedAxis(a.MinLevelAverage, a.MaxLevelAverage, 5);
}

namespace {

// Points 1..highest present level; absent levels are left out of the line.
int FillLevels(ChartModel& m, const AnalysisState& a, int column, bool floored, const ExperimentRecord& r) {
    int highest = 0;
    for (int l = 1; l <= kMaxLevels; ++l)
        if (LevelPresent(a, column, l)) highest = l;
    m.SetNumSets(1);
    m.SetNumPoints(highest);
    int plotted = 0;
    for (int l = 1; l <= highest; ++l) {
        m.SetPointLabel(l, std::to_string(l));
        const bool present = LevelPresent(a, column, l);
        m.SetPointLeftOut(l, !present);
        if (!present) continue;
        const double v = r.LevelAverage(column, l);
        m.SetValue(1, l, floored ? FlooredAverage(v) : v);
        ++plotted;
    }
    return plotted;
}

void SharedAxis(ChartModel& m, const AnalysisState& a) {
    const auto [bottom, top] = MainEffectAxis(a);
    m.AxisBottom = bottom;
    m.AxisTop = top;
}

}  // namespace

int BuildMainEffectChart(ChartModel& m, const ExperimentRecord& r, const AnalysisState& a, int column,
                         const std::string& date) {
    m = ChartModel();
    m.SetKind(ChartKind::Line);
    const int plotted = FillLevels(m, a, column, false, r);
    SharedAxis(m, a);
    m.MeanLine = true;
    m.TitleSizePercent = 125;
    const std::string name = TrimStr(r.FactorName(column));
    m.Title = "Average Effects of " + name;
    m.BottomTitle = "Levels of " + name + GraphDateFileTitle(date, r.CurrentFileName);
    m.XAxisTitle = "Level of " + name + " (column " + std::to_string(column) + ")";
    m.YAxisTitle = AnalysedValueTitle(r);
    m.DrawRequest = kChartDraw;
    return plotted;
}

int StepAnalysedColumn(const ExperimentRecord& r, const AnalysisState& a, int column, int step) {
    const int n = r.NumColumns;
    if (n < 1) return 0;
    int c = std::clamp(column, 1, n);
    for (int i = 0; i < n; ++i) {
        c += step;
        if (c > n) c = 1;
        if (c < 1) c = n;
        if (a.ColumnAnalysed(c)) return c;
    }
    return 0;
}

// Averages are kept as singles: taken as the decimal the single shows before the cut, so -3.2 stays -3.2
// and does not become -3.201, as on the main-effects table.
double FlooredAverage(double v) { return Round3(DecimalOfSingle(static_cast<float>(v))); }

void BuildSmallMainEffectChart(ChartModel& m, const ExperimentRecord& r, const AnalysisState& a, int column) {
    m = ChartModel();
    m.SetKind(ChartKind::Line);
    FillLevels(m, a, column, true, r);
    SharedAxis(m, a);
    m.MeanLine = true;
    m.Title = r.FactorName(column);
    m.XAxisTitle = "Level";
    m.YAxisTitle = AnalysedValueTitle(r);
    m.DrawRequest = kChartDraw;
}

}  // namespace kv
