#include "analysis/contribution_graphs.h"

#include <algorithm>
#include <cmath>

#include "analysis/anova.h"
#include "analysis/graph_common.h"
#include "platform/basic/conversions.h"
#include "platform/chart/chart_model.h"

namespace kv {

namespace {
constexpr int kErrorColour = 14;
constexpr int kMaxStackedBars = 8;
}  // namespace

std::vector<AnovaGraphItem> AnovaGraphItems(const ExperimentRecord& r) {
    std::vector<AnovaGraphItem> items;
    for (int c = 1; c <= r.NumColumns; ++c)
        if (ColumnHasRow(r, c) && !IsPooled(r, c))
            items.push_back({c, static_cast<float>(r.ColumnPercent(c)), r.FactorName(c)});
    std::stable_sort(items.begin(), items.end(),
                     [](const AnovaGraphItem& a, const AnovaGraphItem& b) { return a.Value > b.Value; });
    return items;
}

namespace {
void AnovaTitles(ChartModel& m, const std::string& bottomTitle) {
    m.Title = "Significant Factor and Interaction Influences";
    m.TitleSizePercent = 125;
    m.BottomTitle = bottomTitle;
    m.DrawRequest = kChartDraw;
}
}  // namespace

void BuildAnovaPie(ChartModel& m, const std::vector<AnovaGraphItem>& items, float errorPercent,
                   const std::string& bottomTitle) {
    m = ChartModel();
    m.SetKind(ChartKind::Pie);
    const int n = static_cast<int>(items.size());
    m.SetNumSets(1);
    m.SetNumPoints(n + (errorPercent > 0 ? 1 : 0));
    for (int i = 1; i <= n; ++i) {
        m.SetValue(1, i, items[i - 1].Value);
        m.SetPointLabel(i, TrimStr(items[i - 1].Label));
    }
    if (errorPercent > 0) {
        m.SetValue(1, n + 1, errorPercent);
        m.SetPointLabel(n + 1, "Error");
        m.SetPointColourCode(n + 1, kErrorColour);
    }
    AnovaTitles(m, bottomTitle);
}

void BuildAnovaBarPage(ChartModel& m, const std::vector<AnovaGraphItem>& items, float errorPercent,
                       const BarPaging& paging, const int colourCodes[11], const std::string& bottomTitle) {
    m = ChartModel();
    m.SetKind(ChartKind::Bar);
    const int n = static_cast<int>(items.size());
    const int shown = std::clamp(n - paging.First, 0, 5);
    m.SetNumSets(1);
    m.SetNumPoints(shown + 1);
    for (int p = 1; p <= shown; ++p) {
        const AnovaGraphItem& it = items[static_cast<size_t>(paging.First + p - 1)];
        m.SetValue(1, p, it.Value);
        m.SetPointLabel(p, TrimStr(it.Label));
        m.SetPointColourCode(p, colourCodes[paging.StyleOf(p) - 1]);
    }
    // The error on every page, also when it is 0.
    m.SetValue(1, shown + 1, errorPercent);
    m.SetPointLabel(shown + 1, "Error");
    m.SetPointColourCode(shown + 1, kErrorColour);
    m.XAxisTitle = "Factors and interactions (largest influence first)";
    m.YAxisTitle = "Influence (% of total variation)";
    AnovaTitles(m, bottomTitle);
}

void BuildStackedContributionGraph(ChartModel& m, const ExperimentRecord& r, const OptimumState& o,
                                   const std::string& date) {
    struct Entry {
        double c;
        std::string name;
        int col;
    };
    // Only the factors the optimum screen lists; a pooled factor takes no bar from them.
    std::vector<Entry> list;
    for (int c = 1; c <= r.NumColumns; ++c)
        if (ColumnHasRow(r, c) && !IsPooled(r, c)) list.push_back({o.Contribution(c), r.FactorName(c), c});
    std::stable_sort(list.begin(), list.end(),
                     [](const Entry& x, const Entry& y) { return std::fabs(x.c) > std::fabs(y.c); });
    const int k = static_cast<int>(list.size());
    const double total = o.TotalContribution;
    // The grand average the optimum screen measures the contributions from (the mean of the analysed values
    // itself, never a single's seven digits).
    const double tvm = o.OptCurrentSN;
    const bool positive = total > 0;
    // With no factor listed there is the grand average and the total alone.
    int n = k == 0 ? 2 : positive ? (k <= 6 ? k + 1 : kMaxStackedBars) : (k <= 6 ? k + 2 : kMaxStackedBars);
    const auto c = [&](int i) { return i >= 1 && i <= k ? list[static_cast<size_t>(i - 1)].c : 0.0; };
    const auto col = [&](int i) { return std::to_string(list[static_cast<size_t>(i - 1)].col); };
    const auto name = [&](int i) { return list[static_cast<size_t>(i - 1)].name; };

    m = ChartModel();
    m.SetKind(ChartKind::StackedBar);
    m.LegendAtRight = true;
    m.SetNumSets(n);
    m.SetNumPoints(n);
    m.SetPointLabel(1, "Avg");
    m.SetLegend(1, "Grand Average");
    double base = 0, top = 0;
    bool offsetAxis = true;
    // A stack reads right only on a base above zero; a grand average of zero or below (S/N ratios in dB)
    // takes a base of the same size instead, and the axis' offset keeps the readings.
    const double scale = std::fabs(tvm) < 500 ? std::fabs(tvm) / 10 : std::fabs(tvm) / 100;
    if (positive) {
        base = tvm < 500 ? tvm / 10 : tvm / 100;
        if (!(base > 0)) base = scale > 0 ? scale : total;
        for (int p = 1; p <= n; ++p) {
            m.SetValue(1, p, base);
            for (int s = 2; s <= p; ++s) m.SetValue(s, p, c(s - 1));
        }
        if (n == kMaxStackedBars) {
            double six = 0;
            for (int i = 1; i <= 6; ++i) six += c(i);
            m.SetValue(kMaxStackedBars, kMaxStackedBars, total - six);
        }
        for (int p = 2; p <= n - 1; ++p) m.SetPointLabel(p, col(p - 1));
        for (int s = 2; s <= n - 1; ++s) m.SetLegend(s, "Col " + col(s - 1) + " - " + name(s - 1));
        if (k == 0) {
            m.SetValue(2, 2, total);
            m.SetPointLabel(2, "Total");
            m.SetLegend(2, "Total Contribution");
        } else if (n < kMaxStackedBars) {
            m.SetPointLabel(n, col(n - 1) + " - (Total)");
            m.SetLegend(n, "Col " + col(n - 1) + " - " + name(n - 1) + " / Total Contribution");
        } else {
            m.SetPointLabel(n, "Total");
            m.SetLegend(n, "Total Contirbution");
        }
        // A contribution below zero cannot lie on top of the stack: it lowers the bar's bottom layer instead,
        // so that every bar's top still reads the grand average plus the contributions so far.
        double deepest = 0;
        for (int p = 2; p <= n; ++p) {
            double below = 0;
            for (int s = 2; s <= n; ++s) below += std::min(0.0, m.Value(s, p));
            deepest = std::min(deepest, below);
        }
        if (!(base + deepest > 0)) base = std::max(scale, -deepest) - deepest;
        for (int p = 1; p <= n; ++p) {
            double below = 0;
            for (int s = 2; s <= n; ++s)
                if (m.Value(s, p) < 0) below += m.Value(s, p), m.SetValue(s, p, 0);
            m.SetValue(1, p, base + below);
        }
        top = 2 * base + total;
    } else {
        if (r.ExpectedResult > 15) {
            base = tvm < 250 ? tvm / 2 : tvm / 20;
            top = base + tvm / 10;
        } else {
            base = tvm;
            top = base + base / 5;
            offsetAxis = false;
        }
        // The running value must stay above zero all the way down to the total.
        double lowest = std::min(total, 0.0), running = 0;
        for (int i = 1; i <= std::min(k, kMaxStackedBars - 2); ++i)
            lowest = std::min(lowest, running += c(i));
        if (!(base + lowest > 0)) {
            const double room = std::max({scale, std::fabs(total), std::fabs(lowest)});
            base = room > 0 ? room - lowest : 1;
            top = base + room;
            offsetAxis = true;
        }
        m.SetValue(1, 1, base);
        running = base;
        for (int p = 2; p <= n - 1; ++p) {
            running += c(p - 1);
            m.SetValue(1, p, running);
            for (int s = 2; s <= p; ++s) m.SetValue(s, p, std::fabs(c(s - 1)));
            m.SetPointLabel(p, col(p - 1));
        }
        m.SetValue(1, n, base + total);
        for (int s = 2; s <= n - 1; ++s) m.SetLegend(s, "Col " + col(s - 1) + " - " + name(s - 1));
        m.SetPointLabel(n, n < kMaxStackedBars && k > 0 ? col(n - 2) + " - (Total)" : "Total");
    }
    // No bar is cut off at the top.
    double tallest = 0;
    for (int p = 1; p <= n; ++p) {
        double height = 0;
        for (int s = 1; s <= n; ++s) height += std::max(0.0, m.Value(s, p));
        tallest = std::max(tallest, height);
    }
    if (tallest > top) top = tallest * 1.05;
    m.AxisBottom = 0;
    m.AxisTop = top;
    // Ten intervals at round readings. The axis reads the grand average at the top of the "Avg" bar: a
    // height h reads the grand average less the base, plus h (where the base is the grand average itself,
    // heights read directly).
    m.YTickIntervals = 10;
    if (offsetAxis) m.ValueAxisOffset = tvm - base;
    m.Title = "Optimum Performance With Major Factor Contributions";
    m.TitleSizePercent = 125;
    m.BottomTitle = GraphDateFileTitle(date, r.CurrentFileName);
    m.XAxisTitle = "Factor column (largest contribution first)";
    m.YAxisTitle = AnalysedValueTitle(r);
    m.DrawRequest = kChartDraw;
}

}  // namespace kv
