#pragma once
// Shows a form's drawing (platform/chart/drawing_model.h) on the form, at once or stroke by stroke.
//
// A form keeps its model and a painter, and paints from its paint handling:
//     void Form_Paint(QPainter& p) override { painter_.Paint(p); }
// Strokes added to the model show at the next repaint. A screen that wants a curve to be seen growing adds
// all its strokes and then paces their showing:
//     const size_t first = drawing_.Strokes().size();
//     for (...) drawing_.LineTo(x, y, QBColor(c));
//     painter_.ShowPaced(first, std::chrono::microseconds(500));
// While a paced show runs, the window repaints and timers run but the user's input waits until the drawing
// is complete, as it would behind a busy loop. Pacing is off on the offscreen platform (the tests), so there
// the show ends at once with every stroke in the model.
#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>
#include <chrono>
#include <cstddef>

#include "platform/chart/drawing_model.h"

class QPainter;

namespace kv {

QColor ToQColor(Rgb c);
Rgb ToRgb(const QColor& c);
// The screen font of a drawing's font.
QFont ToScreenFont(const PrintFont& font);

// Paints the first `count` strokes of the model (all by default) in the painter's pixel coordinates.
void PaintDrawing(QPainter& p, const DrawingModel& model, size_t count = static_cast<size_t>(-1));

// Moves a control that marks a place of the drawing (a label by a line) to a position in twips computed by
// the screen. Positions far off the form, or undefined, put it off the form where it cannot be seen, never at
// a pixel position that wraps round onto the form.
void PlaceMarkTwips(QWidget* control, double left, double top);

class DrawingPainter {
  public:
    DrawingPainter(QWidget& surface, const DrawingModel& model);

    // Paints what is to be seen now: every stroke, or during a paced show the strokes shown so far.
    void Paint(QPainter& p) const;
    // Shows the strokes from `first` on one after another, `perStroke` apart; those before `first` show at
    // once. Returns when every stroke shows, the surface has gone or the drawing was cleared. Without pacing,
    // on a hidden surface or when a show is already running, it only asks for a repaint.
    // The user's input waits until the show ends, unless `input` lets it in: then a click may close the form
    // or clear the drawing (which ends the show), and the screen keeps its other buttons from starting
    // another drawing meanwhile.
    enum class Input { Waits, LetIn };
    void ShowPaced(size_t first, std::chrono::microseconds perStroke, Input input = Input::Waits);
    bool Showing() const { return limit_ != kAll; }
    // The number of strokes a repaint shows now.
    size_t Shown() const;

    enum class Pacing { Default, On, Off };
    // Default paces on a real display and not on the offscreen platform; tests may turn it on or off.
    static void SetPacing(Pacing pacing);
    static bool PacingOn();

  private:
    static constexpr size_t kAll = static_cast<size_t>(-1);
    QPointer<QWidget> surface_;
    const DrawingModel& model_;
    size_t limit_ = kAll;
};

// The Qt pen style of a dash pattern (the charts use it too).
Qt::PenStyle ToQtStyle(PenStyle s);

}  // namespace kv
