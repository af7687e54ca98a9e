/*
 * Gathers each listed column's level averages, labels and cell texts into one listing, and turns a
 * column's levels into a line chart. ListEffects knows nothing of where its figures come from:
 * three functions supply them, so other effects than the main ones can be listed through it. Both
 * chart builders take the axis from the caller, which keeps graphs of different columns
 * comparable, and share FillLevels for the points.
 */
#include "analysis/main_effect_graphs.h"

#include <algorithm>
#include <cmath>

#include "analysis/graph_common.h"
#include "analysis/level_averages.h"
#include "platform/basic/conversions.h"
#include "platform/chart/chart_model.h"

namespace kv {

std::pair<double, double> MainEffectAxis(const AnalysisState& a) {
    return PaddedAxis(DecimalOfSingle(a.MinLevelAverage), DecimalOfSingle(a.MaxLevelAverage), 5);
}

namespace {

// Points 1..highest present level; absent levels are left out of the line.
int FillLevels(ChartModel& m, const EffectLevels& levels) {
    // The highest present level, not the count of present ones, sets the number of points, so that
    // point l is level l. With levels 1, 2 and 4 present there are four points, point 3 is left
    // out and 3 is returned.
    int highest = 0;
    for (int l = 1; l <= kMaxLevels; ++l)
        if (levels.Present[l]) highest = l;
    m.SetNumSets(1);
    m.SetNumPoints(highest);
    int plotted = 0;
    for (int l = 1; l <= highest; ++l) {
        m.SetPointLabel(l, std::to_string(l));
        m.SetPointLeftOut(l, !levels.Present[l]);
        if (!levels.Present[l]) continue;
        m.SetValue(1, l, levels.Average[l]);
        ++plotted;
    }
    return plotted;
}

// The average is copied for absent levels too; readers go by Present, since an average of 0 can be
// real.
EffectLevels MainEffectLevels(const ExperimentRecord& r, const AnalysisState& a, int column) {
    EffectLevels e;
    for (int l = 1; l <= kMaxLevels; ++l) {
        e.Present[l] = LevelPresent(a, column, l);
        e.Average[l] = r.LevelAverage(column, l);
    }
    return e;
}

EffectChartLabels MainEffectLabels(const ExperimentRecord& r, int column) {
    EffectChartLabels t;
    t.Name = r.FactorName(column);
    t.Column = column;
    t.FileName = r.CurrentFileName;
    t.ValueTitle = AnalysedValueTitle(r);
    return t;
}

}  // namespace

int BuildEffectChart(ChartModel& m, const EffectLevels& levels, std::pair<double, double> axis,
                     const EffectChartLabels& labels, const std::string& date) {
    // Starting from a fresh model keeps settings of an earlier chart from showing through.
    m = ChartModel();
    m.SetKind(ChartKind::Line);
    const int plotted = FillLevels(m, levels);
    m.AxisBottom = axis.first;
    m.AxisTop = axis.second;
    m.MeanLine = true;
    m.TitleSizePercent = 125;
    const std::string name = TrimStr(labels.Name);
    m.Title = labels.TitleLead + name;
    m.BottomTitle = "Levels of " + name + GraphDateFileTitle(date, labels.FileName);
    m.XAxisTitle = "Level of " + name + " (column " + std::to_string(labels.Column) + ")";
    m.YAxisTitle = labels.ValueTitle;
    m.DrawRequest = kChartDraw;
    return plotted;
}

void BuildSmallEffectChart(ChartModel& m, const EffectLevels& levels, std::pair<double, double> axis,
                           const EffectChartLabels& labels) {
    m = ChartModel();
    m.SetKind(ChartKind::Line);
    FillLevels(m, levels);
    m.AxisBottom = axis.first;
    m.AxisTop = axis.second;
    m.MeanLine = true;
    m.Title = labels.Name;
    m.XAxisTitle = "Level";
    m.YAxisTitle = labels.ValueTitle;
    m.DrawRequest = kChartDraw;
}

size_t EffectListing::Step(size_t k, int step) const {
    const size_t n = Columns.size();
    if (n == 0) return 0;
    // Only the sign of step counts, and 0 goes back like -1. Adding n before subtracting keeps the
    // unsigned index from wrapping below zero: with 5 columns, entry 0 steps back to (0 + 5 - 1) %
    // 5 = 4.
    return step > 0 ? (k + 1) % n : (k + n - 1) % n;
}

// The three functions are called only during this call and are not kept, so they may capture the
// caller's locals by reference.
EffectListing ListEffects(const std::vector<int16_t>& columns, std::pair<double, double> axis, int levelRows,
                          const std::function<EffectLevels(int)>& levels,
                          const std::function<EffectChartLabels(int)>& labels,
                          const std::function<std::string(int, int)>& levelText) {
    EffectListing listing;
    listing.Axis = axis;
    // At least two rows, because a listed column has levels 1 and 2.
    listing.LevelRows = std::clamp(levelRows, 2, kMaxLevels);
    for (int16_t c : columns) {
        EffectColumn e;
        e.Number = c;
        e.Levels = levels(c);
        e.Labels = labels(c);
        for (int l = 1; l <= kMaxLevels; ++l)
            if (e.Levels.Present[l]) e.LevelText[l] = levelText(c, l);
        listing.Columns.push_back(std::move(e));
    }
    return listing;
}

EffectListing MainEffectListing(const ExperimentRecord& r, const AnalysisState& a) {
    return ListEffects(
        ListedColumns(r, a), MainEffectAxis(a), r.MaxLevels, [&](int c) { return MainEffectLevels(r, a, c); },
        [&](int c) { return MainEffectLabels(r, c); },
        [&](int c, int l) { return LevelValueText(r, a, c, l); });
}

}  // namespace kv
