#include "platform/chart/drawing_model.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/basic/vb_error.h"
#include "platform/chart/chart_model.h"

namespace kv {

namespace {

// An area not set yet: large enough for any form, small enough for pixel arithmetic.
constexpr double kOpenArea = 1.0e7;
// A text can show when its top-left corner lies this far left of or above the area (it runs right and
// down from there); no text of a form is longer.
constexpr double kTextReach = 100000;
constexpr double kTwipsPerPoint = 20;

bool Finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

[[noreturn]] void InvalidValue() { throw VbError(380, "Invalid property value"); }

}  // namespace

Rgb QBColor(int index) {
    if (index < 0 || index > 15) RaiseError(5);
    const unsigned rgb = ChartColour(index);
    return Rgb{static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>((rgb >> 8) & 0xFF),
               static_cast<uint8_t>(rgb & 0xFF)};
}

PrintFont DefaultDrawingFont() {
    PrintFont f;
    f.Name = "Arial";
    f.Size = 9.75;
    return f;
}

DrawingModel::DrawingModel() : areaWidth_(kOpenArea), areaHeight_(kOpenArea) {}

void DrawingModel::SetArea(double widthTwips, double heightTwips) {
    // A window can be zero-sized (minimised); only a finite, non-negative area is meaningful.
    areaWidth_ = std::isfinite(widthTwips) ? std::clamp(widthTwips, 0.0, kOpenArea) : kOpenArea;
    areaHeight_ = std::isfinite(heightTwips) ? std::clamp(heightTwips, 0.0, kOpenArea) : kOpenArea;
}

void DrawingModel::Scale(double x1, double y1, double x2, double y2) {
    const double w = x2 - x1, h = y2 - y1;
    if (!Finite(x1, y1) || !Finite(w, h) || w == 0 || h == 0) InvalidValue();
    userScale_ = true;
    scaleLeft_ = x1;
    scaleTop_ = y1;
    scaleWidth_ = w;
    scaleHeight_ = h;
}

void DrawingModel::Scale() { userScale_ = false; }

double DrawingModel::ToTwipsX(double x) const {
    return userScale_ ? (x - scaleLeft_) * areaWidth_ / scaleWidth_ : x;
}
double DrawingModel::ToTwipsY(double y) const {
    return userScale_ ? (y - scaleTop_) * areaHeight_ / scaleHeight_ : y;
}
double DrawingModel::FromTwipsX(double twips) const {
    return userScale_ ? twips * scaleWidth_ / areaWidth_ + scaleLeft_ : twips;
}
double DrawingModel::FromTwipsY(double twips) const {
    return userScale_ ? twips * scaleHeight_ / areaHeight_ + scaleTop_ : twips;
}

void DrawingModel::SetDrawWidth(int pixels) {
    if (pixels < 1 || pixels > 32767) InvalidValue();
    drawWidth_ = pixels;
}

double DrawingModel::Margin() const { return 1440 + 30.0 * drawWidth_; }

Stroke DrawingModel::NewStroke(StrokeKind kind, Rgb color) const {
    Stroke s;
    s.Kind = kind;
    s.Color = color;
    s.Width = drawWidth_;
    s.Style = DrawStyle;
    return s;
}

void DrawingModel::AddLine(double x1, double y1, double x2, double y2, Rgb color) {
    x1 = ToTwipsX(x1);
    y1 = ToTwipsY(y1);
    x2 = ToTwipsX(x2);
    y2 = ToTwipsY(y2);
    if (!Finite(x1, y1) || !Finite(x2, y2)) return;
    // Cut the ends that lie outside the widened area back to its edges, one edge at a time. A cut end takes
    // the edge exactly and the other coordinate by interpolation between the two ends (never from their
    // difference, which can overflow when the ends lie at opposite extremes of the doubles).
    const double m = Margin();
    const double left = -m, top = -m, right = areaWidth_ + m, bottom = areaHeight_ + m;
    const auto outside = [&](double x, double y) {
        return (x < left ? 1 : x > right ? 2 : 0) | (y < top ? 4 : y > bottom ? 8 : 0);
    };
    int c1 = outside(x1, y1), c2 = outside(x2, y2);
    for (int cuts = 0; c1 | c2; ++cuts) {
        if ((c1 & c2) != 0 || cuts == 8) return;  // wholly beyond one edge
        const bool first = c1 != 0;
        const int c = first ? c1 : c2;
        double x, y;
        if (c & 3) {
            x = (c & 1) ? left : right;
            const double r = ((x - x1) * 0.5) / (x2 * 0.5 - x1 * 0.5);
            y = std::lerp(y1, y2, r);
        } else {
            y = (c & 4) ? top : bottom;
            const double r = ((y - y1) * 0.5) / (y2 * 0.5 - y1 * 0.5);
            x = std::lerp(x1, x2, r);
        }
        if (first) {
            x1 = x;
            y1 = y;
            c1 = outside(x1, y1);
        } else {
            x2 = x;
            y2 = y;
            c2 = outside(x2, y2);
        }
    }
    Stroke s = NewStroke(StrokeKind::Line, color);
    s.X = x1;
    s.Y = y1;
    s.X2 = x2;
    s.Y2 = y2;
    strokes_.push_back(std::move(s));
}

void DrawingModel::Line(double x1, double y1, double x2, double y2, Rgb color) {
    AddLine(x1, y1, x2, y2, color);
    CurrentX = x2;
    CurrentY = y2;
}

void DrawingModel::LineTo(double x, double y, Rgb color) { Line(CurrentX, CurrentY, x, y, color); }

void DrawingModel::AddBox(StrokeKind kind, double x1, double y1, double x2, double y2, Rgb color) {
    x1 = ToTwipsX(x1);
    y1 = ToTwipsY(y1);
    x2 = ToTwipsX(x2);
    y2 = ToTwipsY(y2);
    if (!Finite(x1, y1) || !Finite(x2, y2)) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Cut to the widened area: an outline's cut edges then lie in the margin, where they cannot be seen.
    const double m = Margin();
    Stroke s = NewStroke(kind, color);
    s.X = std::max(x1, -m);
    s.Y = std::max(y1, -m);
    s.X2 = std::min(x2, areaWidth_ + m);
    s.Y2 = std::min(y2, areaHeight_ + m);
    if (s.X > s.X2 || s.Y > s.Y2) return;
    strokes_.push_back(std::move(s));
}

void DrawingModel::Box(double x1, double y1, double x2, double y2, Rgb color) {
    AddBox(StrokeKind::Box, x1, y1, x2, y2, color);
    CurrentX = x2;
    CurrentY = y2;
}

void DrawingModel::FilledBox(double x1, double y1, double x2, double y2, Rgb color) {
    AddBox(StrokeKind::FilledBox, x1, y1, x2, y2, color);
    CurrentX = x2;
    CurrentY = y2;
}

void DrawingModel::Point(double x, double y, Rgb color) {
    CurrentX = x;
    CurrentY = y;
    x = ToTwipsX(x);
    y = ToTwipsY(y);
    if (!Finite(x, y) || x < 0 || y < 0 || x > areaWidth_ || y > areaHeight_) return;
    Stroke s = NewStroke(StrokeKind::Point, color);
    s.X = s.X2 = x;
    s.Y = s.Y2 = y;
    strokes_.push_back(std::move(s));
}

void DrawingModel::Text(double x, double y, const std::string& text, Rgb color) {
    const double tx = ToTwipsX(x), ty = ToTwipsY(y);
    const double lineHeight = FontTextHeightPoints(Font) * kTwipsPerPoint;
    CurrentX = x;
    CurrentY = FromTwipsY(ty + lineHeight);
    if (!Finite(tx, ty) || tx > areaWidth_ || ty > areaHeight_ || tx < -kTextReach || ty < -kTextReach)
        return;
    Stroke s = NewStroke(StrokeKind::Text, color);
    s.X = s.X2 = tx;
    s.Y = s.Y2 = ty;
    s.Text = text;
    s.Font = Font;
    strokes_.push_back(std::move(s));
}

void DrawingModel::Clear() {
    strokes_.clear();
    ++clears_;
    CurrentX = ScaleLeft();
    CurrentY = ScaleTop();
}

std::string DrawingModel::TextAt(double yTwips) const {
    std::string s;
    for (const Stroke& st : strokes_)
        if (st.Kind == StrokeKind::Text && std::fabs(st.Y - yTwips) < 0.5) s += st.Text;
    return s;
}

const Stroke* DrawingModel::Find(const std::string& text) const {
    for (const Stroke& st : strokes_)
        if (st.Kind == StrokeKind::Text && st.Text == text) return &st;
    return nullptr;
}

}  // namespace kv
