/*
 * Measures text in a given screen font and returns twips, rounding the pixel size to a whole pixel
 * first, so results move in steps of one pixel.
 */
#include "platform/qt/drawn_text.h"

#include <QFontMetricsF>
#include <cmath>

#include "platform/qt/form.h"

namespace kv {

QFont DrawingFont() { return ToScreenFont(DefaultDrawingFont()); }

double TextWidthTwips(const QFont& font, const std::string& text) {
    return PixelsToTwipsX(
        static_cast<int>(std::lround(QFontMetricsF(font).horizontalAdvance(QString::fromStdString(text)))));
}

double TextHeightTwips(const QFont& font) {
    return PixelsToTwipsY(static_cast<int>(std::lround(QFontMetricsF(font).height())));
}

}  // namespace kv
