#pragma once
// What the loss and distribution diagram windows share: the chart filling most of the window, read-only
// text boxes beside it, and the Print and Return buttons.
#include <QLineEdit>
#include <QPushButton>

namespace kv {

class Form;
class ChartControl;

inline constexpr double kDiagramWidth = 13200;
inline constexpr double kDiagramHeight = 8400;
inline constexpr double kDiagramChartTop = 900;

ChartControl* NewDiagramChart(Form* screen);
QLineEdit* NewDiagramBox(Form* screen, const char* name, const QString& text, double left, double top,
                         double width);
// Print and Return at the bottom right; Print prints the chart alone at once.
void NewDiagramButtons(Form* screen, ChartControl* chart, QPushButton** print, const char* printName,
                       const QString& printText, QPushButton** ret, const char* returnName,
                       const QString& returnText);

}  // namespace kv
