#pragma once
// What a screen draws on its own form, as data: lines, boxes, points and texts in the order drawn, each with
// its colour, pen and font, placed in twips from the top-left corner of the form's drawing area. The Qt
// painter (platform/qt/drawing_painter.h) shows a model at once or stroke by stroke; tests read the strokes.
//
// Screens draw in twips, or in a scale of their own set with Scale (as the title screen's 640 x 480): a
// stroke is turned into twips when it is drawn, so changing the scale later leaves it where it is.
// Coordinates are doubles all the way: a stroke is clipped to the drawing area (with a margin, so that a
// clipped edge never shows), and a stroke with no finite coordinates or nothing inside is not kept. Values
// far beyond the form therefore cost nothing and never reach integer pixel arithmetic.
//
//     DrawingModel d;
//     d.SetArea(12000, 7200);                      // the form's client area in twips
//     d.Box(400, 500, 7600, 6500, QBColor(12));    // a red frame
//     d.Line(400, 3000, 7600, 3000);               // the axis, in the pen colour
//     d.LineTo(900, 2500, QBColor(9));             // on from the pen's position
//     d.Text(500, 6600, "0, 0");
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/chart/pen_style.h"
#include "platform/print/font_metrics.h"

namespace kv {

struct Rgb {
    uint8_t R = 0, G = 0, B = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The sixteen basic colours by number: 0 black, 1 dark blue, 2 dark green, 3 dark cyan, 4 dark red,
// 5 dark magenta, 6 dark yellow, 7 light grey, 8 dark grey, 9 blue, 10 green, 11 cyan, 12 red, 13 magenta,
// 14 yellow, 15 white. Another number is run-time error 5.
Rgb QBColor(int index);

enum class StrokeKind { Line, Box, FilledBox, Point, Text };

struct Stroke {
    StrokeKind Kind = StrokeKind::Line;
    // Twips from the drawing area's top-left corner. A line from (X, Y) to (X2, Y2); a box between the
    // corners (X, Y) top-left and (X2, Y2) bottom-right; a point at (X, Y); a text with its top-left at (X,
    // Y).
    double X = 0, Y = 0;
    double X2 = 0, Y2 = 0;
    Rgb Color;
    int Width = 1;  // pixels
    PenStyle Style = PenStyle::Solid;
    std::string Text;
    PrintFont Font;
};

// The font the screens draw in unless they choose another: Arial, 9.75 points.
PrintFont DefaultDrawingFont();

class DrawingModel {
  public:
    DrawingModel();

    // --- The drawing area and its scale
    // The form's client area in twips; strokes are clipped to it. Until it is set the area is very large.
    void SetArea(double widthTwips, double heightTwips);
    double AreaWidth() const { return areaWidth_; }
    double AreaHeight() const { return areaHeight_; }
    // A user scale: (x1, y1) is the area's top-left corner and (x2, y2) its bottom-right. Equal corners on an
    // axis are run-time error 380. Without arguments, back to twips.
    void Scale(double x1, double y1, double x2, double y2);
    void Scale();
    bool HasUserScale() const { return userScale_; }
    double ScaleLeft() const { return userScale_ ? scaleLeft_ : 0; }
    double ScaleTop() const { return userScale_ ? scaleTop_ : 0; }
    double ScaleWidth() const { return userScale_ ? scaleWidth_ : areaWidth_; }
    double ScaleHeight() const { return userScale_ ? scaleHeight_ : areaHeight_; }
    // From the current scale to twips and back.
    double ToTwipsX(double x) const;
    double ToTwipsY(double y) const;
    double FromTwipsX(double twips) const;
    double FromTwipsY(double twips) const;

    // --- The pen
    Rgb ForeColor;  // the colour of strokes drawn without one; black
    PrintFont Font = DefaultDrawingFont();
    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int pixels);  // 1 to 32767, else run-time error 380
    PenStyle DrawStyle = PenStyle::Solid;
    // The pen's position in the current scale: where the last line ended.
    double CurrentX = 0, CurrentY = 0;

    // --- Drawing (coordinates in the current scale)
    void Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, ForeColor); }
    void Line(double x1, double y1, double x2, double y2, Rgb color);
    // A line from the pen's position.
    void LineTo(double x, double y) { LineTo(x, y, ForeColor); }
    void LineTo(double x, double y, Rgb color);
    // The outline of a box, or a box filled with the colour; the pen moves to (x2, y2).
    void Box(double x1, double y1, double x2, double y2) { Box(x1, y1, x2, y2, ForeColor); }
    void Box(double x1, double y1, double x2, double y2, Rgb color);
    void FilledBox(double x1, double y1, double x2, double y2, Rgb color);
    void Point(double x, double y) { Point(x, y, ForeColor); }
    void Point(double x, double y, Rgb color);
    // A text in the current font with its top-left corner at (x, y); the pen moves to the start of the next
    // line under it.
    void Text(double x, double y, const std::string& text) { Text(x, y, text, ForeColor); }
    void Text(double x, double y, const std::string& text, Rgb color);
    // Wipes the drawing; the pen returns to the area's top-left corner.
    void Clear();

    // --- Reading back
    const std::vector<Stroke>& Strokes() const { return strokes_; }
    // Counts the clears, so that a painter can tell a new drawing from a longer one.
    uint64_t ClearCount() const { return clears_; }
    // The texts drawn with their top at y twips (within half a twip), joined in the order drawn; "" when
    // none.
    std::string TextAt(double yTwips) const;
    // The first text stroke equal to `text`, or nullptr.
    const Stroke* Find(const std::string& text) const;

  private:
    Stroke NewStroke(StrokeKind kind, Rgb color) const;
    void AddLine(double x1, double y1, double x2, double y2, Rgb color);
    void AddBox(StrokeKind kind, double x1, double y1, double x2, double y2, Rgb color);
    // The clipping rectangle in twips: the area widened by a margin that a pen of the current width cannot
    // reach across.
    double Margin() const;

    double areaWidth_, areaHeight_;
    bool userScale_ = false;
    double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 1, scaleHeight_ = 1;
    int drawWidth_ = 1;
    std::vector<Stroke> strokes_;
    uint64_t clears_ = 0;
};

}  // namespace kv
