/*
 * Stateless helpers between the quality screens and the platform layer: text to number, number to
 * text, message boxes and a drawn line.
 */
#include "quality/screens/quality_screen_support.h"

#include <QFrame>
#include <QLineEdit>
#include <algorithm>
#include <cctype>

#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"
#include "platform/basic/typed_numbers.h"
#include "platform/qt/form.h"
#include "quality/loss_capability.h"

namespace kv {

// The result alone cannot tell a typed 0 from a text that is no number.
double ReadBox(const QLineEdit* box) { return WholeNumber(box->text().toStdString()).value_or(0); }

void TellAll(const std::vector<ScreenMessage>& messages) {
    for (const ScreenMessage& m : messages) MsgBox(m.text, m.style, m.caption);
}

void SeparatorLine(QWidget* parent, double left, double top, double width) {
    // The parent owns the line and deletes it.
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    PlaceTwips(line, left, top, width, 30);
}

std::string UpperCase(std::string s) {
    // Taking unsigned char keeps toupper defined for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

std::string StrCut(double v) {
    const std::string s = CutKeepingDigits(v);
    // "2.5" becomes " 2.5"; "-2.5" and an empty text stay unchanged.
    return s.empty() || s[0] == '-' ? s : " " + s;
}

}  // namespace kv
