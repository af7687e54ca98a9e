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
constexpr double kLabelCentre = 1.15;

struct Span {
    int first, last;
    int Size() const { return last - first + 1; }
};

// Splits 1..n into the fewest pieces of at most `most`, as even as they come (81 by 72 gives 41 and 40).
std::vector<Span> Pieces(int n, int most) {
    if (n <= 0) return {{1, 0}};
    if (most < 1) most = 1;
    const int count = (n + most - 1) / most;
    const int size = (n + count - 1) / count;
    std::vector<Span> spans;
    for (int first = 1; first <= n; first += size) spans.push_back({first, std::min(first + size - 1, n)});
    return spans;
}

// How many pitches fit between `start` and `end`; a hair of slack so that an exact fit counts.
int Fit(double start, double end, double pitch) {
    return static_cast<int>(std::floor((end - start) / pitch + 1e-9));
}

void GridPage(Surface& p, Span trials, Span columns, double rp, double cp, const Table2<uint8_t>& array) {
    const int nt = trials.Size() > 0 ? trials.Size() : 0;
    const int nc = columns.Size() > 0 ? columns.Size() : 0;
    const double w = nc * cp + kBand;
    const double h = nt * rp + kBand;
    const double firstX = kLeft + kBand, firstY = kTop + kBand;

    ReportStep([&] { p.Box(kLeft, kTop, kLeft + w, kTop + h); });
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
    const double rp = trials < 28 ? 0.3 : 0.12;
    const double cp = columns < 31 ? 0.3 : 0.1;
    // The grid stays on the paper and above the frame's bottom rule and footer: as many columns and trials as
    // fit there go on one page.
    const std::vector<Span> trialPieces = Pieces(trials, Fit(kTop + kBand, BodyBottomInches(p), rp));
    const std::vector<Span> columnPieces = Pieces(columns, Fit(kLeft + kBand, p.PrintableWidthInches(), cp));

    bool first = true;
    for (const Span& t : trialPieces)
        for (const Span& c : columnPieces) {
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
