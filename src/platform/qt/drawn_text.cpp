#include "platform/qt/drawn_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "platform/qt/form.h"

namespace kv {

void DrawnText::Text(double x, double y, const std::string& text, const QColor& color) {
    DrawnItem item;
    item.X = x;
    item.Y = y;
    item.Text = text;
    item.Color = color;
    items_.push_back(std::move(item));
}

void DrawnText::Line(double x1, double y1, double x2, double y2, const QColor& color) {
    DrawnItem item;
    item.IsLine = true;
    item.X = x1;
    item.Y = y1;
    item.X2 = x2;
    item.Y2 = y2;
    item.Color = color;
    items_.push_back(std::move(item));
}

void DrawnText::Paint(QPainter& p, const QFont& font) const {
    p.save();
    p.setFont(font);
    const QFontMetricsF m(font);
    for (const DrawnItem& item : items_) {
        p.setPen(item.Color);
        const QPointF at(TwipsToPixelsX(item.X), TwipsToPixelsY(item.Y));
        if (item.IsLine)
            p.drawLine(at, QPointF(TwipsToPixelsX(item.X2), TwipsToPixelsY(item.Y2)));
        else
            p.drawText(QPointF(at.x(), at.y() + m.ascent()), QString::fromStdString(item.Text));
    }
    p.restore();
}

std::string DrawnText::TextAt(double y) const {
    std::string s;
    for (const DrawnItem& item : items_)
        if (!item.IsLine && std::fabs(item.Y - y) < 0.5) s += item.Text;
    return s;
}

const DrawnItem* DrawnText::Find(const std::string& text) const {
    for (const DrawnItem& item : items_)
        if (!item.IsLine && item.Text == text) return &item;
    return nullptr;
}

QFont DrawingFont() {
    QFont f("Arial");
    f.setPointSizeF(9.75);
    return f;
}

double TextWidthTwips(const QFont& font, const std::string& text) {
    return PixelsToTwipsX(
        static_cast<int>(std::lround(QFontMetricsF(font).horizontalAdvance(QString::fromStdString(text)))));
}

double TextHeightTwips(const QFont& font) {
    return PixelsToTwipsY(static_cast<int>(std::lround(QFontMetricsF(font).height())));
}

}  // namespace kv
