#pragma once
// The texts and lines a screen draws on itself at positions in twips: a drawing model (its strokes are what
// tests read) painted in the font the screens draw in.
#include <QFont>
#include <string>

#include "platform/chart/drawing_model.h"
#include "platform/qt/drawing_painter.h"

namespace kv {

using DrawnText = DrawingModel;
using DrawnItem = Stroke;

// The font the screens draw in, on screen: the drawing model's default font.
QFont DrawingFont();
double TextWidthTwips(const QFont& font, const std::string& text);
double TextHeightTwips(const QFont& font);

}  // namespace kv
