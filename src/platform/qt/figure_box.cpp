#include "platform/qt/figure_box.h"

#include <QGuiApplication>
#include <QLineEdit>

namespace kv {

void ShowsFromFirstDigit(QLineEdit* box) {
    const auto fromFirst = [box] {
        if (box->isReadOnly() && box->cursorPosition() != 0) box->setCursorPosition(0);
    };
    fromFirst();
    // A new text in a read-only box is always the program's.
    QObject::connect(box, &QLineEdit::textChanged, box, fromFirst);
    // A text written again moves the cursor alone; the user moves it only in the box or with its focus.
    QObject::connect(box, &QLineEdit::cursorPositionChanged, box, [box, fromFirst] {
        if (!box->hasFocus() && QGuiApplication::mouseButtons() == Qt::NoButton) fromFirst();
    });
}

}  // namespace kv
