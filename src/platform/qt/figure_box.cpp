#include "platform/qt/figure_box.h"

#include <QEvent>
#include <QLineEdit>
#include <QObject>

namespace kv {

namespace {

// Tells whether a mouse button pressed in the box is still held (the press grabs the mouse, so the release
// comes back to the box wherever it is let go).
class PressInBox : public QObject {
  public:
    explicit PressInBox(QLineEdit* box) : QObject(box) { box->installEventFilter(this); }
    bool Held() const { return held_; }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                held_ = true;
                break;
            case QEvent::MouseButtonRelease:
            case QEvent::Hide:
            case QEvent::FocusOut:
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
