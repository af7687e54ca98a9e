/*
 * Prints one chart as one document. The rectangle is worked out in inches counted upward from the
 * bottom, narrowed when a page frame is wanted, and turned to the page's downward count only when
 * the chart is drawn.
 */
#include "core/graph_printing.h"

#include <algorithm>

#include "core/report_frame.h"
#include "platform/chart/chart_model.h"
#include "platform/print/surface.h"

namespace kv {

GraphRect GraphPrintRectangle(const GraphPrintSettings& s, double pw, double ph) {
    // Cutting the size to the page first keeps pw - w and ph - h from going negative below.
    const double w = std::clamp(s.GraphPrintWidth, 0.0, pw);
    const double h = std::clamp(s.GraphPrintHeight, 0.0, ph);
    GraphRect r;
    switch (s.GraphPrintHPos) {
        case 1:
            r.x1 = (pw - w) / 2;
            break;
        case 2:
            r.x1 = pw - w;
            break;
        default:
            r.x1 = 0;
            break;
    }
    r.x2 = r.x1 + w;
    // Only the right edge moves: on a page 8 wide, a right-aligned chart 3 wide runs from 5 to
    // 7.99.
    if (r.x2 >= pw) r.x2 = pw - 0.01;
    switch (s.GraphPrintVPos) {
        // Zero is the top: with y counted upward, the chart's upper edge lands on ph.
        case 0:
            r.y1 = ph - h;
            break;
        case 1:
            r.y1 = (ph - h) / 2;
            break;
        default:
            r.y1 = 0;
            break;
    }
    r.y2 = r.y1 + h;
    return r;
}

GraphRect FitInsidePageFrame(GraphRect r, double pw, double ph) {
    // The frame's rules and footer, in its 8.5 by 11 units: rules from 0.82 to 8.29 across, at 0.5 and 10.2
    // down, the footer below the lower one. A little room is kept from each.
    constexpr double kGap = 0.05;
    const double left = 0.82 / kFrameWidthUnits * pw, right = 8.29 / kFrameWidthUnits * pw;
    const double top = ph - 0.5 / kFrameHeightUnits * ph - kGap;
    const double bottom = ph - 10.2 / kFrameHeightUnits * ph + kGap;
    // Moves before it cuts: 0 to 3 between 0.82 and 8.29 becomes 0.82 to 3.82, and only a longer
    // span is shortened.
    auto fit = [](double& lo, double& hi, double min, double max) {
        const double size = std::min(hi - lo, max - min);
        lo = std::clamp(lo, min, max - size);
        hi = lo + size;
    };
    fit(r.x1, r.x2, left, right);
    fit(r.y1, r.y2, bottom, top);
    return r;
}

int GraphPrintMode(const GraphPrintSettings& s) { return s.GraphPrintOrientation == 1 ? 4 : 2; }

std::string GraphDocumentName(const ChartModel& chart) {
    const std::string& t = chart.Title;
    const size_t from = t.find_first_not_of(' ');
    if (from == std::string::npos) return "Graph";
    // Inner blanks stay: a title of two blanks, "A B" and one blank gives 4 - 2 + 1 = 3
    // characters.
    return t.substr(from, t.find_last_not_of(' ') - from + 1);
}

void PrintGraph(Surface& printer, const ChartModel& chart, const GraphPrintSettings& s,
                const std::function<void(Surface&)>& pageFrame) {
    if (printer.DocumentName().empty()) printer.SetDocumentName(GraphDocumentName(chart));
    printer.SetOrientation(s.GraphPrintOrientation == 1 ? vbPRORLandscape : vbPRORPortrait);
    printer.SetScaleMode(vbInches);
    // Read after the orientation and scale mode are set, since both change these figures.
    const double pw = printer.ScaleWidth();
    const double ph = printer.ScaleHeight();
    GraphRect r = GraphPrintRectangle(s, pw, ph);
    if (pageFrame) r = FitInsidePageFrame(r, pw, ph);
    // The rectangle counts upward from the bottom; the page counts down from the top.
    printer.Chart(r.x1, ph - r.y2, r.x2 - r.x1, r.y2 - r.y1, chart);
    if (pageFrame) pageFrame(printer);
    printer.EndDoc();
}

}  // namespace kv
