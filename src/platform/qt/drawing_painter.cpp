/*
 * Draws a recorded drawing, a list of strokes placed in twips, onto a widget through QPainter,
 * whole or stroke by stroke over time. PaintDrawing turns each stroke into pixels with the colour,
 * font and pen style helpers. A DrawingPainter ties a model to a surface and holds limit_, the
 * number of strokes Paint may draw. ShowPaced raises that limit by the clock and repaints after
 * each step, then lifts it again.
 */
#include "platform/qt/drawing_painter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QThread>
#include <algorithm>
#include <cmath>

#include "platform/qt/form.h"

namespace kv {

namespace {

// One setting for every painter in the process.
DrawingPainter::Pacing g_pacing = DrawingPainter::Pacing::Default;

// Twips well beyond any screen and well within the range of pixel positions.
constexpr double kFar = 1.0e6;

// How often a paced show repaints: about a frame of the display.
constexpr std::chrono::milliseconds kFrame(15);

}  // namespace

QColor ToQColor(Rgb c) { return QColor(c.R, c.G, c.B); }

// Alpha is dropped; a colour held in another model, such as HSV, is converted first.
Rgb ToRgb(const QColor& c) {
    const QColor rgb = c.toRgb();
    return Rgb{static_cast<uint8_t>(rgb.red()), static_cast<uint8_t>(rgb.green()),
               static_cast<uint8_t>(rgb.blue())};
}

// Qt refuses a point size of 0 or less, so such a size becomes 1.
QFont ToScreenFont(const PrintFont& font) {
    QFont f(QString::fromStdString(font.Name));
    f.setPointSizeF(font.Size > 0 ? font.Size : 1);
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    return f;
}

void PaintDrawing(QPainter& p, const DrawingModel& model, size_t count) {
    const std::vector<Stroke>& strokes = model.Strokes();
    // A count above the number of strokes draws them all.
    count = std::min(count, strokes.size());
    const double sx = 1 / TwipsPerPixelX(), sy = 1 / TwipsPerPixelY();
    p.save();
    for (size_t i = 0; i < count; ++i) {
        const Stroke& s = strokes[i];
        const QColor colour = ToQColor(s.Color);
        // A one-pixel pen is the cosmetic hairline, which stays one pixel at any scale.
        QPen pen(colour, s.Width > 1 ? s.Width : 0, ToQtStyle(s.Style));
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const QPointF a(s.X * sx, s.Y * sy), b(s.X2 * sx, s.Y2 * sy);
        switch (s.Kind) {
            case StrokeKind::Line:
                p.drawLine(QLineF(a, b));
                break;
            case StrokeKind::Box:
                // A box of no width or height is a tick: one segment.
                if (s.X == s.X2 || s.Y == s.Y2)
                    p.drawLine(QLineF(a, b));
                else
                    p.drawRect(QRectF(a, b));
                break;
            case StrokeKind::FilledBox:
                // The outline follows in the same colour because fillRect draws no border and
                // leaves a box of no width or height empty.
                p.fillRect(QRectF(a, b), colour);
                p.drawRect(QRectF(a, b));
                break;
            case StrokeKind::Point:
                p.drawPoint(a);
                break;
            case StrokeKind::Text: {
                // Texts stand on whole pixels, as controls' texts do.
                const QFont font = ToScreenFont(s.Font);
                p.setFont(font);
                const QPointF top(std::round(a.x()), std::round(a.y()));
                // drawText takes the baseline while the stroke gives the top, so the ascent is
                // added: top 20 and ascent 12 put the baseline at 32.
                p.drawText(QPointF(top.x(), top.y() + QFontMetricsF(font).ascent()),
                           QString::fromStdString(s.Text));
                break;
            }
        }
    }
    p.restore();
}

void PlaceMarkTwips(QWidget* control, double left, double top) {
    // NaN passes through std::clamp unchanged, so non-finite positions are caught first and put
    // the mark far off to the left or top.
    const auto bounded = [](double t) { return std::isfinite(t) ? std::clamp(t, -kFar, kFar) : -kFar; };
    control->move(TwipsToPixelsX(bounded(left)), TwipsToPixelsY(bounded(top)));
}

DrawingPainter::DrawingPainter(QWidget& surface, const DrawingModel& model)
    : surface_(&surface), model_(model) {}

size_t DrawingPainter::Shown() const { return std::min(limit_, model_.Strokes().size()); }

void DrawingPainter::Paint(QPainter& p) const { PaintDrawing(p, model_, limit_); }

void DrawingPainter::SetPacing(Pacing pacing) { g_pacing = pacing; }

// Under Default, Qt's displayless platforms do not pace, so nothing waits there.
bool DrawingPainter::PacingOn() {
    if (g_pacing != Pacing::Default) return g_pacing == Pacing::On;
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

void DrawingPainter::ShowPaced(size_t first, std::chrono::microseconds perStroke, Input input) {
    if (!surface_) return;
    // A show already running is not nested, and a zero time per stroke would divide by zero below.
    if (!PacingOn() || Showing() || !surface_->isVisible() || perStroke.count() <= 0 ||
        first >= model_.Strokes().size()) {
        surface_->update();
        return;
    }
    // The count of clears is compared, not the strokes, because a cleared drawing may be refilled
    // to the same size.
    const uint64_t clears = model_.ClearCount();
    const auto step = static_cast<double>(perStroke.count());
    QElapsedTimer clock;
    clock.start();
    limit_ = first;
    // Each frame shows the strokes that are due by now; a drawing cleared meanwhile ends the show.
    while (surface_ && model_.ClearCount() == clears && limit_ < model_.Strokes().size()) {
        // With first 10 and 5000 microseconds per stroke, the limit is 11 at the start and 14
        // after 15 ms. A late frame catches up by showing several strokes.
        const double due = static_cast<double>(clock.nsecsElapsed()) / 1000.0 / step;
        const double target = std::min(static_cast<double>(first) + std::floor(due) + 1,
                                       static_cast<double>(model_.Strokes().size()));
        limit_ = static_cast<size_t>(target);
        // Paints at once, before limit_ moves on.
        surface_->repaint();
        // Handlers run here and may change the model or surface, so the loop tests both again.
        // Excluded input stays queued for later.
        QCoreApplication::processEvents(input == Input::LetIn ? QEventLoop::AllEvents
                                                              : QEventLoop::ExcludeUserInputEvents);
        if (limit_ < model_.Strokes().size()) QThread::msleep(static_cast<unsigned long>(kFrame.count()));
    }
    // Lifted before the last update, so that it draws everything, also after a clear.
    limit_ = kAll;
    if (surface_) surface_->update();
}

Qt::PenStyle ToQtStyle(PenStyle s) {
    switch (s) {
        case PenStyle::Dash:
            return Qt::DashLine;
        case PenStyle::Dot:
            return Qt::DotLine;
        case PenStyle::DashDot:
            return Qt::DashDotLine;
        case PenStyle::DashDotDot:
            return Qt::DashDotDotLine;
        // Solid and any value outside the enum end at the solid line below.
        case PenStyle::Solid:
            break;
    }
    return Qt::SolidLine;
}

}  // namespace kv
