#pragma once
// The plot canvas the loss and distribution explorers share: a frame at a fixed place on the form, a linear
// mapping from the plotted quantities (user units) to form twips, two axes, twenty red ticks on each, a curve
// of many points joined one short line at a time, the read-outs that state the plotted range and the tick
// spacing, and the input filter of their boxes.
//
// Everything here draws into a DrawingModel (twips, y downwards) and answers texts; the screens show them.
// An explorer keeps its range from one plot to the next (CanvasRange), so that a later curve lands on the
// axes of the first.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/chart/drawing_model.h"

namespace kv {

struct CanvasFrame {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
    int16_t GridCount = 20;     // tick steps per axis
    int16_t PointCount = 3000;  // curve points
};

// The plotted range in user units. An explorer recomputes Xmax and Ymax only while they are 0.
struct CanvasRange {
    double Xmin = 0, Xmax = 0, Ymin = 0, Ymax = 0;
};

struct CanvasMapping {
    double XScale = 0, YScale = 0;        // twips per user unit
    double XOrigin = 0, YOrigin = 0;      // form position of the user value 0
    double StepX = 0;                     // x step between two curve points, user units
    double GridStepX = 0, GridStepY = 0;  // tick spacing, twips
    double X(double v) const { return v * XScale + XOrigin; }
    double Y(double v) const { return YOrigin - v * YScale; }
};

// The mapping of a range onto a frame, or why there is none: a range of no width or height, or one so wide
// that its scale comes out 0, has no mapping and must not be plotted.
struct MappingOutcome {
    bool Ok = false;
    std::string Refusal;
    CanvasMapping Map;
};
MappingOutcome DeriveMapping(const CanvasFrame& frame, const CanvasRange& range);

// The four read-out boxes: the range as Str texts, with every digit where fifteen would show its two ends
// alike; the tick spacing in user units cut to 3 decimals, or to four significant digits where three
// decimals would lose it (CutKeepingFigures).
struct CanvasReadouts {
    std::string Xmin, Xmax, XGrid, YGrid;
};
CanvasReadouts ReadoutsOf(const CanvasFrame& frame, const CanvasRange& range, const CanvasMapping& map);

// Red frame, black x axis at YOrigin, black y axis at `yAxisX` (XOrigin, or the frame's left edge).
void DrawFrameAndAxes(DrawingModel& d, const CanvasFrame& frame, const CanvasMapping& map, double yAxisX);
// GridCount red ticks on each axis from the left and top edges (none on the right or bottom edge); the
// ticks of the y axis stand at `tickX`.
void DrawTicks(DrawingModel& d, const CanvasFrame& frame, const CanvasMapping& map, double tickX);
// The curve of f from Xmin + StepX to Xmax, each point cut to whole twips and held inside the frame, joined
// in `colour`, begun with a black dot and closed by a black line down to the x axis. Answers the sum of
// f(x) x StepX over the points (the area under the curve).
double DrawCurve(DrawingModel& d, const CanvasFrame& frame, const CanvasRange& range,
                 const CanvasMapping& map, const std::function<double(double)>& f, Rgb colour);

// The colour cycle of the explorers: one up, and past `last` back to 0. Basic colour 7 is the light grey
// of the form itself, so the cycle steps over it.
int16_t NextColourIndex(int16_t index, int16_t last = 15);
// A basic colour that shows on the grey form, for lines that stand back from the curves.
inline constexpr int kFaintLineColour = 8;

// Red as the canvas draws its frame and ticks.
inline constexpr Rgb kCanvasRed{255, 0, 0};

// A label an explorer moves (and may recaption and show) with its plot.
enum class LabelShow { Show, Keep, Hide };
struct LabelPlacement {
    std::string Name;
    double Left = 0, Top = 0;
    std::optional<std::string> Caption;
    LabelShow Visibility = LabelShow::Show;  // Keep: moved and recaptioned, its visibility left as it is
    bool Moves = true;                       // false: only shown, hidden or recaptioned
};
LabelPlacement PlaceLabel(std::string name, double left, double top, LabelShow v = LabelShow::Show);
LabelPlacement PlaceLabel(std::string name, double left, double top, std::string caption,
                          LabelShow v = LabelShow::Show);
LabelPlacement HideLabel(std::string name);

// What a plot hands the screen besides its strokes: the title, the read-outs, the labels to place before
// and after the curve, and the first stroke of the curve (the part shown growing).
struct ExplorerPlot {
    std::string Title;
    CanvasReadouts Readouts;
    std::vector<LabelPlacement> Before, After;
    size_t CurveFirst = 0;
};

// What an explorer keeps between plots: its range and its colour counter.
struct ExplorerKeep {
    CanvasRange Range;
    int16_t ColorIndex = 0;
};

// Starts a plot on `range`: when it has a mapping, the range is kept, the title and read-outs are filled,
// the drawing is cleared (when `clear`) and the frame and axes are drawn, the y axis at XOrigin or on the
// frame's left edge. A refused range changes nothing.
enum class YAxisAt { Origin, LeftEdge };
MappingOutcome BeginPlot(const CanvasFrame& frame, const CanvasRange& range, std::string title, bool clear,
                         YAxisAt yAxis, ExplorerKeep& keep, ExplorerPlot& plot, DrawingModel& d);

// A calculator's answer: the output text, or why there is none. `Capped` marks a loss held at its cost.
struct CalculatorResult {
    std::string Refusal;
    std::string Text;
    bool Capped = false;
    double Value = 0;
};
inline constexpr const char* kBeyondComputation =
    "The result is beyond what can be computed. Check the input and try again.";
// The Str text of a value and `suffix`, or the refusal of a value that is not finite.
CalculatorResult ResultOf(double v, const std::string& suffix = "");
// The same, the refusal naming the boxes the value came from ("Customer Tolerance and S/N: The result ...").
CalculatorResult ResultNaming(const std::string& boxes, double v, const std::string& suffix = "");
// A refusal, with no figure.
CalculatorResult RefusedResult(std::string why);

// The input filter of the explorers' boxes, run on every change of a box's text. A numeric box empties a
// text that is not a number (an empty one included); every filtered box empties a text whose leading number
// lies below `lower` or above 99999. A number on its way ("-", ".", "-.", "1e-") is let stand where it can
// still become one the box takes, so that a negative value or a decimal can be typed from its first key.
enum class FilterVerdict { Keep, Empty };
inline constexpr double kExplorerInputMax = 99999;
FilterVerdict FilterExplorerInput(const std::string& text, double lower, bool numericTest);
// A whole text that is a number: blanks around, a sign, digits with at most one point, an exponent.
bool IsNumberText(const std::string& text);

}  // namespace kv
