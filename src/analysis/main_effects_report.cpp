#include "analysis/main_effects_report.h"

#include <algorithm>
#include <vector>

#include "analysis/analysis_state.h"
#include "analysis/level_averages.h"
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/report_frame.h"
#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"
#include "platform/print/surface.h"

namespace kv {

namespace {

constexpr const char* kModule = "PrintRoutines";
constexpr const char* kTitle = "Main Effects";
constexpr int kRowsFirstPage = 31;

// The ruled table, in inches: a number column, a factor column, one column per level, the difference.
constexpr double kLeft = 1.0;
constexpr double kTop = 1.25;
constexpr double kHeadHeight = 0.3;
constexpr double kRowHeight = 0.2;
constexpr double kNumberRight = 1.3;
constexpr double kFactorRight = 3.2;
constexpr double kValueWidth = 0.8;
constexpr double kTextInset = 0.07;  // texts of a row start this far right of their column's rule

double ValueColumnLeft(int i) {
    return kFactorRight + kValueWidth * (i - 1);
}  // level i; MaxLevels + 1 = difference

void Rules(Surface& p, int maxLevels, int rows) {
    const double right = ValueColumnLeft(maxLevels + 2);
    std::vector<double> columnRules;
    for (int i = 1; i <= maxLevels + 1; ++i) columnRules.push_back(ValueColumnLeft(i));
    PrintRuledTable(p, {kLeft, kTop, right, kNumberRight, kHeadHeight, kRowHeight}, rows, columnRules);
}

void Headings(Surface& p, int maxLevels, const std::string& difference) {
    const double top = kTop + kHeadHeight / 2 - p.TextHeight("Factors") / 2;
    PrintCentredAt(p, (kNumberRight + kFactorRight) / 2, top, "Factors");
    for (int i = 1; i <= maxLevels; ++i)
        PrintCentredAt(p, ValueColumnLeft(i) + kValueWidth / 2, top, "Level " + std::to_string(i));
    // Placed as a heading of the usual width would be, so that every choice starts at the same place.
    const double centre = ValueColumnLeft(maxLevels + 1) + kValueWidth / 2;
    PrintTextAt(p, centre - p.TextWidth("Lev 2-Lev 1") / 2, top, difference);
}

// One page of the table: rows [first, last) of the listed columns.
void TablePage(Surface& p, const ExperimentRecord& r, const AnalysisState& a, int maxLevels,
               const std::vector<int16_t>& listed, size_t first, size_t last,
               const MainEffectsDifferences& differences) {
    const int rows = static_cast<int>(last - first);
    Rules(p, maxLevels, rows);
    Headings(p, maxLevels, differences.Heading);
    auto middle = [](size_t row) {
        return kTop + kHeadHeight + kRowHeight * (static_cast<double>(row) + 0.5);
    };
    for (size_t k = first; k < last; ++k)
        PrintCentredOn(p, (kLeft + kNumberRight) / 2, middle(k - first), std::to_string(listed[k]));
    for (size_t k = first; k < last; ++k) {
        const int c = listed[k];
        const std::string& name = r.FactorName(c);
        const double top = middle(k - first) - p.TextHeight(name) / 2;
        PrintTextAt(p, kNumberRight + kTextInset, top, name);
        for (int l = 1; l <= maxLevels; ++l)
            if (LevelPresent(a, c, l))
                PrintTextAt(p, ValueColumnLeft(l) + kTextInset, top, LevelValueText(r, c, l));
        const std::string diff = k < differences.Texts.size() ? differences.Texts[k] : std::string();
        PrintTextAt(p, ValueColumnLeft(maxLevels + 1) + kTextInset, top, diff);
    }
}

}  // namespace

MainEffectsDifferences StoredMainEffectsDifferences(const ExperimentRecord& r, const AnalysisState& a) {
    MainEffectsDifferences d;
    const std::vector<int16_t> listed = ListedColumns(r, a);
    int la = 0, lb = 0;
    if (ParseDifferenceItem(a.MainEffectsDifferenceItem, la, lb)) {
        d.Heading = a.MainEffectsDifferenceItem;
        for (size_t k = 1; k <= listed.size(); ++k)
            d.Texts.push_back(a.MainEffectsDifferenceText(static_cast<int>(k)));
        return d;
    }
    const std::vector<std::string> items = DifferenceItems(r.MaxLevels);
    d.Heading = items[static_cast<size_t>(DefaultDifferenceIndex(r.MaxLevels))];
    ParseDifferenceItem(d.Heading, la, lb);
    for (int16_t c : listed) d.Texts.push_back(LevelDifferenceText(r, a, c, la, lb));
    return d;
}

void PrintMainEffects(Surface& p, const ExperimentRecord& r, const AppState& app, const AnalysisState& a,
                      const MainEffectsDifferences& differences) {
    Trapped("PrintMainEffects", kModule, [&] {
        StartUprightDocument(p);
        const int maxLevels = std::clamp<int>(r.MaxLevels, 2, kMaxLevels);
        const std::vector<int16_t> listed = ListedColumns(r, a);
        const size_t firstPageRows = std::min(listed.size(), static_cast<size_t>(kRowsFirstPage));
        p.SetDocumentName(kTitle);
        PrintPageFrame(p, r, app);
        PrintReportTitle(p, kTitle);
        TablePage(p, r, a, maxLevels, listed, 0, firstPageRows, differences);
        if (listed.size() > firstPageRows) {
            p.NewPage();
            PrintPageFrame(p, r, app);
            PrintReportTitle(p, std::string(kTitle) + " (cont.)");
            TablePage(p, r, a, maxLevels, listed, firstPageRows, listed.size(), differences);
        }
        p.EndDoc();
    });
}

}  // namespace kv
