#include "core/graph_printing.h"

#include <algorithm>

#include "platform/chart/chart_model.h"
#include "platform/print/surface.h"

namespace kv {

GraphRect GraphPrintRectangle(const GraphPrintSettings& s, double pw, double ph) {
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
    if (r.x2 >= pw) r.x2 = pw - 0.01;
    switch (s.GraphPrintVPos) {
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

int GraphPrintMode(const GraphPrintSettings& s) { return s.GraphPrintOrientation == 1 ? 4 : 2; }

void PrintGraph(Surface& printer, const ChartModel& chart, const GraphPrintSettings& s,
                const std::function<void(Surface&)>& pageFrame) {
    printer.SetOrientation(s.GraphPrintOrientation == 1 ? vbPRORLandscape : vbPRORPortrait);
    printer.SetScaleMode(vbInches);
    const double pw = printer.ScaleWidth();
    const double ph = printer.ScaleHeight();
    const GraphRect r = GraphPrintRectangle(s, pw, ph);
    // The rectangle counts upward from the bottom; the page counts down from the top.
    printer.Chart(r.x1, ph - r.y2, r.x2 - r.x1, r.y2 - r.y1, chart);
    if (pageFrame) pageFrame(printer);
    printer.EndDoc();
}

}  // namespace kv
