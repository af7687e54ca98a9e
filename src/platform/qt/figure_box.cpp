#include "platform/qt/figure_box.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QObject>

namespace kv {

namespace {

// Tells whether the left button pressed in the box is still held: the press grabs the mouse, so the release
// comes back to the box wherever it is let go. Only the left button moves the cursor; a press whose release
// goes elsewhere (a context menu or a dialog the press opens takes it, another window takes the grab) holds
// nothing once the application sees no left button down, nor once the box's context menu opens or its
// window is left. A left button the application still counts as down without a press in the box (its stale
// record after a dialog's double-click) holds nothing either.
class PressInBox : public QObject {
  public:
    explicit PressInBox(QLineEdit* box) : QObject(box) { box->installEventFilter(this); }
    bool Held() const { return held_ && (QGuiApplication::mouseButtons() & Qt::LeftButton); }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                held_ = static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
                break;
            case QEvent::MouseButtonRelease:
            case QEvent::ContextMenu:
            case QEvent::Hide:
            case QEvent::FocusOut:
            case QEvent::WindowDeactivate:
                held_ = false;
                break;
            default:
                break;
        }
        return false;
    }

  private:
    bool held_ = false;
};

}  // namespace

void ShowsFromFirstDigit(QLineEdit* box) {
    const auto fromFirst = [box] {
        if (box->isReadOnly() && box->cursorPosition() != 0) box->setCursorPosition(0);
    };
    fromFirst();
    // A new text in a read-only box is always the program's.
    QObject::connect(box, &QLineEdit::textChanged, box, fromFirst);
    // A text written again moves the cursor alone; the user moves it only with the focus in the box or with a
    // button pressed in it. A button held elsewhere (a scroll bar dragged, which rewrites the figures) is not
    // the user's move of this box's cursor.
    const PressInBox* press = new PressInBox(box);
    QObject::connect(box, &QLineEdit::cursorPositionChanged, box, [box, press, fromFirst] {
        if (!box->hasFocus() && !press->Held()) fromFirst();
    });
}

}  // namespace kv
