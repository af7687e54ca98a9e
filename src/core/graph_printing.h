#pragma once
// Printing a graph: the chart alone in a rectangle of the page, sized, placed and turned as the graph print
// setup chose (core/print_setup.h). Every graph screen prints through PrintGraph; the screen side (question,
// setup, initials, pointer) is core/screens/graph_print_screen.h.
#include <functional>
#include <string>

#include "core/print_setup.h"

namespace kv {

class Surface;
class ChartModel;

// The chart's rectangle in inches: x from the left edge and y upward from the bottom edge of the printable
// area (pw by ph). Left, centre or right and top, centre or bottom as the setup says; a position outside 0 to
// 2 leaves that edge at 0. The rectangle stays on the printable area: a chart wider than the room to the
// right edge ends 0.01 inch short of it, and one taller or wider than the area is cut to it.
struct GraphRect {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
GraphRect GraphPrintRectangle(const GraphPrintSettings& s, double pw, double ph);

// The same rectangle moved (and cut where it must be) to lie between the page frame's rules and above its
// footer, so that a graph printed with the frame keeps clear of it.
GraphRect FitInsidePageFrame(GraphRect r, double pw, double ph);

// The print mode that goes with an orientation setting: 4 landscape, 2 portrait.
int GraphPrintMode(const GraphPrintSettings& s);

// The name a printed graph goes by (its PDF file is named after it): the chart's title, "Graph" without one.
std::string GraphDocumentName(const ChartModel& chart);

// One graph, one document, named after the graph unless the printer's next document has a name: turns the
// printer (2 landscape when GraphPrintOrientation is 1, else 1 portrait), switches it to inches, draws the
// chart into the rectangle (inside the frame when `pageFrame` is given), then runs `pageFrame` on the same
// sheet, and ends the document. A printer failure is passed on to the caller.
void PrintGraph(Surface& printer, const ChartModel& chart, const GraphPrintSettings& s,
                const std::function<void(Surface&)>& pageFrame = {});

}  // namespace kv
