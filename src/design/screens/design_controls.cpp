#include "design/screens/design_controls.h"

#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/controls.h"

namespace kv {

QPushButton* NewDesignButton(QWidget* parent, const char* objectName, const char* caption) {
    return NewButton(parent, objectName, QString::fromUtf8(caption));
}

TextAroundKey TextAroundTypedKey(const QLineEdit* box) {
    QString text = box->text();
    int at = box->cursorPosition();
    if (box->hasSelectedText()) {
        at = box->selectionStart();
        text.remove(at, box->selectedText().size());
    }
    return {text.left(at).toStdString(), text.mid(at).toStdString()};
}

}  // namespace kv
