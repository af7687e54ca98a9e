#include "analysis/main_effects_report.h"

#include <algorithm>
#include <vector>

#include "analysis/analysis_state.h"
#include "analysis/level_averages.h"
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/report_frame.h"
#include "core/report_table.h"
#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"
#include "platform/print/surface.h"

namespace kv {

namespace {

constexpr const char* kModule = "PrintRoutines";
constexpr const char* kTitle = "Main Effects";

constexpr double kFigureWidth = 0.8;  // a level or difference column, inches
constexpr double kFigureInset = 0.07;

// A number column, a factor column, one column per level and the difference, from x 1.0.
ReportTable MainEffectsTable(int maxLevels, const std::string& differenceHeading) {
    const double figureWidth = kFigureWidth;
    ReportTable t;
    t.Columns = {{"", 0.3, CellAlign::Centre, 0}, {"Factors", 1.9}};
    for (int i = 1; i <= maxLevels; ++i) t.Columns.push_back({"Level " + std::to_string(i), figureWidth});
    // Placed as a heading of the usual width would be, so that every choice starts at the same place.
    t.Columns.push_back({differenceHeading, figureWidth, CellAlign::Left, kFigureInset, "Lev 2-Lev 1"});
    return t;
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
        std::vector<ReportRow> rows;
        for (size_t k = 0; k < listed.size(); ++k) {
            const int c = listed[k];
            ReportRow row = {std::to_string(c), r.FactorName(c)};
            for (int l = 1; l <= maxLevels; ++l)
                row.push_back(LevelPresent(a, c, l) ? LevelValueText(r, a, c, l) : std::string());
            row.push_back(k < differences.Texts.size() ? differences.Texts[k] : std::string());
            rows.push_back(std::move(row));
        }
        p.SetDocumentName(kTitle);
        // Averages in the billions widen their columns, or are drawn smaller where the page has no more room.
        PrintPagedTable(p, FitReportTable(p, MainEffectsTable(maxLevels, differences.Heading), rows), rows,
                        {r.CurrentFileName, app.UserInitials, kTitle, ""});
        p.EndDoc();
    });
}

}  // namespace kv
