#pragma once
// What the variation and capability screens share: reading a number box, telling a list of messages, the
// separator lines, and the few texts they build.
#include <string>
#include <vector>

class QLineEdit;
class QWidget;

namespace kv {

struct ScreenMessage;

// The number the box's whole text holds (WholeNumber), for a box whose text was judged first (TypedNumber,
// VariationBoxProblem) or that the screen filled itself; a text that is no number reads as 0, never as the
// number it begins with.
double ReadBox(const QLineEdit* box);
// Each message in its own box, in order.
void TellAll(const std::vector<ScreenMessage>& messages);
// A sunken horizontal line across a screen, in twips.
void SeparatorLine(QWidget* parent, double left, double top, double width);
std::string UpperCase(std::string s);
// The Str text (a blank before a value that is not negative) of a figure cut to three decimals, or with four
// significant digits where the cut would lose it.
std::string StrCut(double v);

}  // namespace kv
