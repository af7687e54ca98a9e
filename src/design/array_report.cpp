/*
 * Prints an orthogonal array as a ruled grid of level numbers, over as many pages as it needs.
 * PrintArray picks the row and column pitch, cuts trials and columns into spans, and for each pair
 * of spans prints the frame, the title and one grid. GridPage takes its trial and column numbers
 * from the spans, so a continued page still shows the array's own numbering.
 */
#include "design/array_report.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/report_frame.h"
#include "design/report_steps.h"
#include "platform/print/surface.h"

namespace kv {

namespace {

constexpr double kLeft = 0.9, kTop = 1.25;
constexpr double kBand = 0.5;  // heading band above, label column at the left
// Middle of the label column, 0.9 + 0.5 / 2 = 1.15, so it has to move with kLeft and kBand.
constexpr double kLabelCentre = 1.15;

void GridPage(Surface& p, PageSpan trials, PageSpan columns, double rp, double cp,
              const Table2<uint8_t>& array) {
    const int nt = trials.Size() > 0 ? trials.Size() : 0;
    const int nc = columns.Size() > 0 ? columns.Size() : 0;
    const double w = nc * cp + kBand;
    const double h = nt * rp + kBand;
    const double firstX = kLeft + kBand, firstY = kTop + kBand;

    ReportStep([&] { p.Box(kLeft, kTop, kLeft + w, kTop + h); });
    // The heavy pen serves the two heading bands and the corner, then goes back to 1.
    ReportStep([&] { p.SetDrawWidth(6); });
    ReportStep([&] { p.Box(kLeft, kTop, kLeft + w, kTop + kBand); });
    ReportStep([&] { p.Box(kLeft, kTop, kLeft + kBand, kTop + h); });
    ReportStep([&] { p.FilledBox(kLeft, kTop, kLeft + kBand, kTop + kBand); });
    ReportStep([&] { p.SetDrawWidth(1); });
    ReportStep([&] { PrintCentredOn(p, firstX + (w - kBand) / 2, 1.35, "Columns"); });

    for (int i = 0; i < nc; ++i) {
        const int c = columns.first + i;
        const double x = firstX + i * cp + cp / 2;
        ReportStep([&] {
            p.SetFontSize(8);
            // At the 0.1 in pitch two digits are stacked: column 31 prints 3 at 1.53 in and 1
            // below it at 1.65 in.
            if (cp < 0.3 && c >= 10) {
                PrintCentredOn(p, x, 1.53, std::to_string(c / 10));
                PrintCentredOn(p, x, 1.65, std::to_string(c % 10));
            } else {
                PrintCentredOn(p, x, 1.65, std::to_string(c));
            }
        });
        ReportStep([&] { p.SetFontSize(10); });
        for (int k = 0; k < nt; ++k) {
            const int t = trials.first + k;
            const double y = firstY + k * rp + rp / 2;
            ReportStep([&] {
                // Trial labels go out with the page's first column, so each appears once per page.
                // A cell outside the table prints as 0.
                if (i == 0) PrintCentredOn(p, kLabelCentre, y, "Trial " + std::to_string(t));
                const int level = array.InBounds(c, t) ? array(c, t) : 0;
                PrintCentredOn(p, x, y, std::to_string(level));
            });
        }
    }
}

}  // namespace

void PrintArray(Surface& p, const ExperimentRecord& r, const AppState& app, int trials, int columns,
                const Table2<uint8_t>& array, const std::string& title) {
    StartUprightDocument(p);
    // The pitch follows the size of the whole array, not of one page's share, so continued pages
    // keep the same spacing.
    const double rp = trials < 28 ? 0.3 : 0.12;
    const double cp = columns < 31 ? 0.3 : 0.1;
    // The grid stays on the paper and above the frame's bottom rule and footer: as many columns and trials as
    // fit there go on one page.
    const std::vector<PageSpan> trialPieces = Pieces(trials, Fit(kTop + kBand, BodyBottomInches(p), rp));
    const std::vector<PageSpan> columnPieces =
        Pieces(columns, Fit(kLeft + kBand, p.PrintableWidthInches(), cp));

    bool first = true;
    for (const PageSpan& t : trialPieces)
        for (const PageSpan& c : columnPieces) {
            // Breaking before each grid but the first leaves no blank page at the end.
            if (!first) ReportStep([&] { p.NewPage(); });
            PrintPageFrame(p, r, app);
            PrintReportTitle(p, first ? title : title + " (cont.)");
            ReportStep([&] { p.SetFontSize(10); });
            GridPage(p, t, c, rp, cp, array);
            first = false;
        }
    ReportStep([&] { p.EndDoc(); });
}

}  // namespace kv
