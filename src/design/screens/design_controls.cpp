#include "design/screens/design_controls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace kv {
namespace {
int g_beeps = 0;
}

void ScreenBeep() {
    ++g_beeps;
    QApplication::beep();
}

int ScreenBeepCount() { return g_beeps; }

QPushButton* NewDesignButton(QWidget* parent, const char* objectName, const char* caption) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(objectName);
    b->setAutoDefault(false);
    return b;
}

int KeyAsciiOf(const QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Delete: return 127;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return 0;
        default: break;
    }
    const QString t = e->text();
    if (t.isEmpty()) return 0;
    const char16_t ch = t.at(0).unicode();
    // Control combinations (Ctrl+C and the like) are the control's own business.
    if (ch < 32 && (e->modifiers() & Qt::ControlModifier)) return 0;
    return ch;
}

}  // namespace kv
