#include "analysis/interaction_graphs.h"

#include <algorithm>

#include "analysis/graph_common.h"
#include "platform/basic/conversions.h"
#include "platform/chart/chart_model.h"

namespace kv {

void BuildInteractionPlot(ChartModel& m, const ExperimentRecord& r, const InteractionState& s,
                          const std::string& date) {
    m = ChartModel();
    m.SetKind(ChartKind::Line);
    const std::string x = TrimStr(InteractionColumnName(r, s, s.InterColumn1));
    const std::string y = TrimStr(InteractionColumnName(r, s, s.InterColumn2));
    m.Title = "Interaction Between " + x + " and " + y;
    m.TitleSizePercent = 125;
    m.BottomTitle = "Levels of Factor (X) - " + InteractionColumnName(r, s, s.InterColumn1) +
                    GraphDateFileTitle(date, r.CurrentFileName);
    m.XAxisTitle = "Levels of Factor (X) - " + x + " (column " + std::to_string(s.InterColumn1) + ")";
    // Noise factors are judged on the averages of the results under each noise condition.
    m.YAxisTitle = s.InterOuterColumns == -1 ? "Average of Results" : AnalysedValueTitle(r);
    m.DrawRequest = kChartDraw;
    if (!s.InterComputable(0)) {
        m.Title += " - not computable: a level combination has no trial";
        return;
    }
    m.SetNumSets(s.InterLevels2);
    m.SetNumPoints(s.InterLevels1);
    for (int i = 1; i <= s.InterLevels1; ++i) m.SetPointLabel(i, std::to_string(i));
    for (int j = 1; j <= s.InterLevels2; ++j) {
        m.SetLegend(j, "Y: " + y + " at level " + std::to_string(j));
        for (int i = 1; i <= s.InterLevels1; ++i) m.SetValue(j, i, s.InteractionCells(i, j));
    }
    const auto [bottom, top] = PaddedAxis(s.InterCellMin, s.InterCellMax, 3);
    m.AxisBottom = bottom;
    m.AxisTop = top;
}

bool PlottedValuePresent(const InteractionState& s, int levelX, int levelY) {
    return s.InterComputable(0) && levelX <= s.InterLevels1 && levelY <= s.InterLevels2;
}

std::string PlottedValueText(const InteractionState& s, int levelX, int levelY) {
    std::string t = "X" + std::to_string(levelX) + "Y" + std::to_string(levelY) + ":";
    if (PlottedValuePresent(s, levelX, levelY)) {
        // Two decimals, or four significant digits where two decimals would lose the value (below 1), cut
        // from the cell's exact mean (where it is the cell held) at the top of its interval.
        const double v = s.InteractionCells(levelX, levelY);
        const BoundedNumber& exact = s.InteractionCellsExact(levelX, levelY);
        const BoundedNumber cell =
            exact.held.ToDouble() == v ? exact : BoundedNumber{ExactNumber::OfDecimal(v), 0};
        t += " " + (ShowsEnoughDigits(v, 2) ? CutBounded(cell, 2).text : CutBoundedKeepingDigits(cell).text);
    }
    return t;
}

std::string SeverityLabelText(const InteractionState& s) {
    if (!s.InterComputable(0)) return "not computable";
    return Str(s.SeverityIndex(0)) + "%";
}

std::string SeverityLegendText(const ExperimentRecord& r, const InteractionState& s, int slot) {
    return std::to_string(slot) + " " + TrimStr(r.FactorName(s.InterPairColumns(slot, 1))) + " x " +
           TrimStr(r.FactorName(s.InterPairColumns(slot, 2)));
}

void BuildSeverityGraph(ChartModel& m, const ExperimentRecord& r, const InteractionState& s,
                        const BarPaging& paging, const int styleCodes[11], const std::string& date) {
    m = ChartModel();
    // One set per bar, each with its value at its own point only: the bars stand full width, each in its
    // own style, and the legend names every pair.
    m.SetKind(ChartKind::StackedBar);
    m.LegendAtRight = true;
    const int bars = std::clamp(s.NumInterPairs - paging.First, 0, 5);
    m.SetNumSets(bars);
    m.SetNumPoints(bars);
    for (int i = 1; i <= bars; ++i) {
        const int slot = paging.First + i;
        m.SetPointLabel(i, std::to_string(slot));
        m.SetSetColourCode(i, styleCodes[paging.StyleOf(i) - 1]);
        std::string legend = SeverityLegendText(r, s, slot);
        if (s.InterComputable(slot))
            m.SetValue(i, i, s.SeverityIndex(slot));
        else
            legend += " (not computable)";
        m.SetLegend(i, legend);
    }
    m.Title = "Interaction Severity Index";
    m.TitleSizePercent = 125;
    m.BottomTitle = GraphDateFileTitle(date, r.CurrentFileName);
    m.XAxisTitle = "Interacting pair (list order, highest SI first)";
    m.YAxisTitle = "Severity Index (%)";
    m.AxisBottom = 0;
    m.AxisTop = 110;  // room above a bar of 100
    m.YTickIntervals = 11;
    m.DrawRequest = kChartDraw;
}

}  // namespace kv
