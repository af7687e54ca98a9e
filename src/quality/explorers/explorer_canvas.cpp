#include "quality/explorers/explorer_canvas.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "platform/basic/conversions.h"
#include "quality/number_texts.h"

namespace kv {

MappingOutcome DeriveMapping(const CanvasFrame& frame, const CanvasRange& range) {
    MappingOutcome out;
    const double width = range.Xmax - range.Xmin;
    const double height = range.Ymax - range.Ymin;
    if (!std::isfinite(width) || !std::isfinite(height)) {
        out.Refusal = "The plot range cannot be computed from these values. Check the input and plot again.";
        return out;
    }
    if (width == 0) {
        out.Refusal = "The plot range has no width (Xmin = Xmax =" + Str(range.Xmin) +
                      "). Check the input and plot again.";
        return out;
    }
    if (height == 0) {
        out.Refusal = "The plot range has no height (Ymin = Ymax =" + Str(range.Ymin) +
                      "). Check the input and plot again.";
        return out;
    }
    CanvasMapping& m = out.Map;
    m.YScale = (frame.Bottom - frame.Top) / height;
    m.XScale = (frame.Right - frame.Left) / width;
    if (m.XScale == 0 || m.YScale == 0 || !std::isfinite(m.XScale) || !std::isfinite(m.YScale)) {
        out.Refusal = "The plot range is too wide to be drawn. Check the input and plot again.";
        return out;
    }
    m.XOrigin = frame.Left - range.Xmin * m.XScale;
    // A non-zero Ymin lifts the x axis by its size, whatever its sign.
    m.YOrigin = frame.Bottom - std::fabs(range.Ymin) * m.YScale;
    m.StepX = width / frame.PointCount;
    m.GridStepX = (frame.Right - frame.Left) / frame.GridCount;
    m.GridStepY = (frame.Bottom - frame.Top) / frame.GridCount;
    out.Ok = true;
    return out;
}

CanvasReadouts ReadoutsOf(const CanvasFrame& frame, const CanvasRange& range, const CanvasMapping& map) {
    (void)frame;
    CanvasReadouts r;
    r.Xmin = Str(range.Xmin);
    r.Xmax = Str(range.Xmax);
    // Two ends that fifteen digits would show alike (a narrow range far from 0) show every digit they have.
    if (r.Xmin == r.Xmax && range.Xmin != range.Xmax) {
        r.Xmin = StrRoundTrip(range.Xmin);
        r.Xmax = StrRoundTrip(range.Xmax);
    }
    // The tick spacing in user units, cut to 3 decimals; where they would show no digit of it, four
    // significant digits. It is the twentieth of a range whose ends carry their own size's rounding noise
    // (999999.9995 to 1000000.0005 spaces its ticks 5E-05 apart).
    r.XGrid = Str(CutKeepingADigit(map.GridStepX / map.XScale, 3,
                                   std::max(std::fabs(range.Xmin), std::fabs(range.Xmax))));
    r.YGrid = Str(CutKeepingADigit(map.GridStepY / map.YScale, 3,
                                   std::max(std::fabs(range.Ymin), std::fabs(range.Ymax))));
    return r;
}

void DrawFrameAndAxes(DrawingModel& d, const CanvasFrame& frame, const CanvasMapping& map, double yAxisX) {
    d.Box(frame.Left, frame.Top, frame.Right, frame.Bottom, kCanvasRed);
    d.Line(frame.Left, map.YOrigin, frame.Right, map.YOrigin, QBColor(0));
    d.Line(yAxisX, frame.Top, yAxisX, frame.Bottom, QBColor(0));
}

void DrawTicks(DrawingModel& d, const CanvasFrame& frame, const CanvasMapping& map, double tickX) {
    double gx = frame.Left;
    double gy = frame.Top;
    for (int k = 0; k < frame.GridCount; ++k) {
        // Boxes of no width or height: each shows as one red segment.
        d.Box(gx, map.YOrigin - 100, gx, map.YOrigin, kCanvasRed);
        d.Box(tickX, gy, tickX + 100, gy, kCanvasRed);
        gy += map.GridStepY;
        gx += map.GridStepX;
    }
}

double DrawCurve(DrawingModel& d, const CanvasFrame& frame, const CanvasRange& range,
                 const CanvasMapping& map, const std::function<double(double)>& f, Rgb colour) {
    double area = 0;
    double pointX = 0, pointY = 0;
    for (int i = 1; i <= frame.PointCount; ++i) {
        // Each point from Xmin afresh rather than by adding steps, so that the last lands on Xmax and a range
        // far from 0 loses no digits to 3000 additions.
        const double curveX = i == frame.PointCount ? range.Xmax : range.Xmin + i * map.StepX;
        const double fy = f(curveX);
        area += fy * map.StepX;
        pointX = Int(map.X(curveX));
        pointY = Int(map.Y(fy));
        // A value the function has not (a logarithm of 0) is held at the bottom edge.
        if (std::isnan(pointY)) pointY = frame.Bottom;
        pointX = std::clamp(pointX, frame.Left, frame.Right);
        pointY = std::clamp(pointY, frame.Top, frame.Bottom);
        if (i == 1)
            d.Line(pointX, pointY, pointX + 1, pointY + 1, QBColor(0));
        else
            d.LineTo(pointX, pointY, colour);
    }
    d.LineTo(pointX, map.YOrigin, QBColor(0));
    return area;
}

LabelPlacement PlaceLabel(std::string name, double left, double top, LabelShow v) {
    LabelPlacement p;
    p.Name = std::move(name);
    p.Left = left;
    p.Top = top;
    p.Visibility = v;
    return p;
}

LabelPlacement PlaceLabel(std::string name, double left, double top, std::string caption, LabelShow v) {
    LabelPlacement p = PlaceLabel(std::move(name), left, top, v);
    p.Caption = std::move(caption);
    return p;
}

LabelPlacement HideLabel(std::string name) {
    LabelPlacement p;
    p.Name = std::move(name);
    p.Visibility = LabelShow::Hide;
    p.Moves = false;
    return p;
}

MappingOutcome BeginPlot(const CanvasFrame& frame, const CanvasRange& range, std::string title, bool clear,
                         YAxisAt yAxis, ExplorerKeep& keep, ExplorerPlot& plot, DrawingModel& d) {
    MappingOutcome mo = DeriveMapping(frame, range);
    if (!mo.Ok) return mo;
    keep.Range = range;
    plot.Title = std::move(title);
    plot.Readouts = ReadoutsOf(frame, range, mo.Map);
    if (clear) d.Clear();
    DrawFrameAndAxes(d, frame, mo.Map, yAxis == YAxisAt::Origin ? mo.Map.XOrigin : frame.Left);
    return mo;
}

CalculatorResult ResultOf(double v, const std::string& suffix) {
    CalculatorResult r;
    if (!std::isfinite(v)) {
        r.Refusal = kBeyondComputation;
        return r;
    }
    r.Value = v;
    r.Text = Str(v) + suffix;
    return r;
}

CalculatorResult ResultNaming(const std::string& boxes, double v, const std::string& suffix) {
    CalculatorResult r = ResultOf(v, suffix);
    if (!r.Refusal.empty()) r.Refusal = boxes + ": " + r.Refusal;
    return r;
}

CalculatorResult RefusedResult(std::string why) {
    CalculatorResult r;
    r.Refusal = std::move(why);
    return r;
}

int16_t NextColourIndex(int16_t index, int16_t last) {
    constexpr int16_t kFormGrey = 7;
    ++index;
    if (index == kFormGrey) ++index;
    return index > last ? int16_t{0} : index;
}

namespace {

std::string Trimmed(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return s.substr(b, e - b);
}

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsExponentMark(char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }

// Reads sign, mantissa and exponent. `complete` says whether the text is a whole number; `onTheWay` whether
// it is the start of one (a sign, a point, an exponent mark waiting for its digits).
void Classify(const std::string& t, bool& complete, bool& onTheWay) {
    complete = onTheWay = false;
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t digits = 0;
    bool point = false;
    while (i < t.size() && (IsDigit(t[i]) || (t[i] == '.' && !point))) {
        if (t[i] == '.')
            point = true;
        else
            ++digits;
        ++i;
    }
    if (i == t.size()) {
        complete = digits > 0;
        onTheWay = digits == 0;
        return;
    }
    if (digits == 0 || !IsExponentMark(t[i])) return;
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++expDigits;
    if (i != t.size()) return;
    complete = expDigits > 0;
    onTheWay = expDigits == 0;
}

}  // namespace

bool IsNumberText(const std::string& text) {
    bool complete = false, onTheWay = false;
    Classify(Trimmed(text), complete, onTheWay);
    return complete;
}

FilterVerdict FilterExplorerInput(const std::string& text, double lower, bool numericTest) {
    const std::string t = Trimmed(text);
    if (numericTest) {
        bool complete = false, onTheWay = false;
        Classify(t, complete, onTheWay);
        const bool negative = !t.empty() && t[0] == '-';
        if (!complete && !(onTheWay && !t.empty() && (!negative || lower < 0))) return FilterVerdict::Empty;
    }
    const double v = ValSaturated(text);
    if (v < lower || v > kExplorerInputMax) return FilterVerdict::Empty;
    return FilterVerdict::Keep;
}

}  // namespace kv
