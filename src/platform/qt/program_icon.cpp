/*
 * Paints the program's pictures in code instead of loading image files: the icon is redrawn at
 * each of its sizes, with its measures taken as fractions of the size, and the background is one
 * gradient fill.
 */
#include "platform/qt/program_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace kv {

namespace {

QPixmap DrawIcon(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(20, 40, 110));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0, 0, size, size), size * 0.15, size * 0.15);
    QPainterPath curve;
    const double base = size * 0.8;
    curve.moveTo(size * 0.1, base);
    for (int i = 0; i <= 40; ++i) {
        // t runs from -3 to 3 over 41 points. At i = 20 it is 0 and exp gives 1, so the peak
        // stands 0.6 of the size above the base: at y = 6.4 for size 32.
        const double t = -3.0 + 6.0 * i / 40.0;
        curve.lineTo(size * (0.1 + 0.8 * i / 40.0), base - size * 0.6 * std::exp(-t * t / 2));
    }
    curve.lineTo(size * 0.9, base);
    curve.closeSubpath();
    p.setBrush(QColor(255, 210, 0));
    p.drawPath(curve);
    p.setPen(QPen(Qt::white, std::max(1.0, size / 24.0)));
    p.drawLine(QPointF(size * 0.08, base), QPointF(size * 0.92, base));
    return pm;
}

}  // namespace

QIcon ProgramIcon() {
    QIcon icon;
    for (int s : {16, 32, 48, 64}) icon.addPixmap(DrawIcon(s));
    return icon;
}

QPixmap ProgramBackground() {
    QPixmap pm(640, 480);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, 480);
    g.setColorAt(0, QColor(0, 128, 128));
    g.setColorAt(1, QColor(0, 64, 96));
    p.fillRect(pm.rect(), g);
    return pm;
}

}  // namespace kv
