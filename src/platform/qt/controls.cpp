/*
 * Makes the named widgets screens are built from, sets the application-wide style and font, and
 * handles keys and focus for them. The overloads that take a position build the widget through the
 * plain one and then place it. The beep count is the one piece of state kept here, and it only
 * grows.
 */
#include "platform/qt/controls.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "platform/qt/form.h"
#include "platform/qt/typed_box.h"

namespace kv {
namespace {
int g_beeps = 0;
}  // namespace

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text, double left, double top,
                 double width, double height) {
    QLabel* l = NewLabel(parent, name, text);
    PlaceTwips(l, left, top, width, height);
    return l;
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& text, double left, double top,
                       double width, double height) {
    QPushButton* b = NewButton(parent, name, text);
    PlaceTwips(b, left, top, width, height);
    return b;
}

QRadioButton* NewOption(QWidget* parent, const QString& name, const QString& text, double left, double top,
                        double width, double height) {
    auto* o = new QRadioButton(text, parent);
    o->setObjectName(name);
    PlaceTwips(o, left, top, width, height);
    return o;
}

void SetUpScreenLook() {
    QApplication::setStyle("Fusion");
    // If this family is not installed, the style hint steers Qt to another sans-serif face.
    QFont f("Liberation Sans");
    f.setStyleHint(QFont::SansSerif);
    // At 96 dots per inch this is 8.25 * 96 / 72 = 11 pixels.
    f.setPointSizeF(8.25);
    QApplication::setFont(f);
    HoldEveryBoxToLongestText();
}

void ScreenBeep() {
    ++g_beeps;
    QApplication::beep();
}

int ScreenBeepCount() { return g_beeps; }

int KeyAsciiOf(const QKeyEvent* e) {
    // Named keys are settled first, whatever the modifiers: Ctrl+Backspace still gives 8.
    switch (e->key()) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Delete:
            return 127;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:  // types nothing: the window's, which gives it to its Cancel
            return 0;
        default:
            break;
    }
    const QString t = e->text();
    if (t.isEmpty()) return 0;
    const char16_t ch = t.at(0).unicode();
    // Control combinations (Ctrl+C and the like) are the control's own business.
    if (ch < 32 && (e->modifiers() & Qt::ControlModifier)) return 0;
    return ch;
}

void KeysBackAfterButtons(QWidget* form, std::function<QWidget*()> current) {
    const QPointer<QWidget> f(form);
    // One shared copy of the callback serves the connections of all the buttons.
    const auto named = std::make_shared<std::function<QWidget*()>>(std::move(current));
    // Connected after the buttons' own handlers, so it runs once each has finished.
    for (QPushButton* b : form->findChildren<QPushButton*>())
        QObject::connect(b, &QPushButton::clicked, form, [f, named] {
            // The button's own handler may have closed or hidden the form.
            if (!f || !f->isVisible()) return;
            QWidget* w = (*named)();
            // The window test means `form` must be a top-level window, or focus is never moved.
            if (w && w->window() == f && w->isVisible() && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
        });
}

}  // namespace kv
