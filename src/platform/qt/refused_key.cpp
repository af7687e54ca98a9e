/*
 * Shows a refused key through a beep, a short tint of the box and a note naming the refusal.
 * ShowRefusedKey writes the note into the label marked on the box's window, and otherwise into one
 * floating label made on first need and reused. State lives in dynamic properties and object names
 * on the widgets themselves, so later calls find the label, the saved palette and the watch mark
 * again.
 */
#include "platform/qt/refused_key.h"

#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "platform/basic/key_text.h"
#include "platform/qt/controls.h"

namespace kv {
namespace {

constexpr const char* kLineMark = "kvRefusedKeyLine";
constexpr const char* kFlashing = "kvRefusedKeyFlashing";
constexpr const char* kPaletteBefore = "kvPaletteBeforeFlash";
constexpr const char* kWatched = "kvRefusedKeyWatched";
constexpr const char* kNoteName = "RefusedKeyNote";
constexpr int kFlashMs = 350;
constexpr int kNoteMs = 5000;

QLabel* ScreenLine(const QWidget* screen) {
    for (QLabel* l : screen->findChildren<QLabel*>())
        if (l->property(kLineMark).toBool()) return l;
    return nullptr;
}

QLabel* FloatingNote(const QWidget* screen) {
    return screen->findChild<QLabel*>(kNoteName, Qt::FindDirectChildrenOnly);
}

// Hides the floating note when the box it belongs to loses the focus or is hidden.
class NoteWatch : public QObject {
  public:
    // The note is the parent, so the filter goes when the note does and note_ does not outlive its
    // label.
    explicit NoteWatch(QLabel* note) : QObject(note), note_(note) {}

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusOut || e->type() == QEvent::Hide) note_->hide();
        return false;
    }

  private:
    QLabel* note_;
};

QLabel* MakeFloatingNote(QWidget* screen) {
    auto* note = new QLabel(screen);
    note->setObjectName(kNoteName);
    // The note lies over the boxes below the refusing one: a click meant for them goes through to them.
    note->setAttribute(Qt::WA_TransparentForMouseEvents);
    note->setWordWrap(true);
    note->setFrameShape(QFrame::Box);
    note->setMargin(3);
    note->setAutoFillBackground(true);
    QPalette p = note->palette();
    p.setColor(QPalette::Window, QColor(255, 255, 225));
    p.setColor(QPalette::WindowText, QColor(176, 0, 0));
    note->setPalette(p);
    auto* timer = new QTimer(note);
    timer->setObjectName("hideTimer");
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, note, &QWidget::hide);
    return note;
}

// The note needs its text first, as its height comes from wrapping that text. With a box 100 wide
// at x 500 in a window 600 wide, the note is 280 wide and moves left to x 320.
void PlaceBelow(QLabel* note, QWidget* box, QWidget* screen) {
    const int width = std::min(std::max(box->width(), 280), std::max(1, screen->width() - 8));
    const int height = note->heightForWidth(width);
    const QPoint at = box->mapTo(screen, QPoint(0, 0));
    int y = at.y() + box->height() + 2;
    // In a window 420 high, a box at y 380 and 20 high would put a 40-high note at 402, past the
    // foot, so it goes to 338.
    if (y + height > screen->height()) y = std::max(0, at.y() - height - 2);
    const int x = std::clamp(at.x(), 0, std::max(0, screen->width() - width));
    note->setGeometry(x, y, width, height > 0 ? height : note->sizeHint().height());
}

void Flash(QWidget* box) {
    // A second refusal during a flash must not save the palette again: the tint would then be
    // restored as the box's own colour.
    if (!box->property(kFlashing).toBool()) box->setProperty(kPaletteBefore, box->palette());
    box->setProperty(kFlashing, true);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, QColor(244, 160, 160));
    box->setPalette(p);
    // The box is the timer's context, so the call is dropped if the box is destroyed first.
    QTimer::singleShot(kFlashMs, box, [box] {
        box->setProperty(kFlashing, false);
        box->setPalette(box->property(kPaletteBefore).value<QPalette>());
    });
}

}  // namespace

void SetRefusedKeyLine(QWidget* screen, QLabel* line) {
    // Clearing the old marks first leaves one marked label at most; a null line brings back the
    // floating note.
    for (QLabel* l : screen->findChildren<QLabel*>()) l->setProperty(kLineMark, QVariant());
    if (line) line->setProperty(kLineMark, true);
}

void ShowRefusedKey(QWidget* box, const QString& note) {
    ScreenBeep();
    Flash(box);
    QWidget* screen = box->window();
    if (QLabel* line = ScreenLine(screen)) {
        line->setText(note);
        return;
    }
    QLabel* floating = FloatingNote(screen);
    if (!floating) floating = MakeFloatingNote(screen);
    // One filter per box is enough; without the mark each refusal would add another.
    if (!box->property(kWatched).toBool()) {
        box->setProperty(kWatched, true);
        box->installEventFilter(new NoteWatch(floating));
    }
    floating->setText(note);
    PlaceBelow(floating, box, screen);
    floating->show();
    floating->raise();
    // Starting a running timer restarts it, so a new refusal gets its full time.
    if (auto* timer = floating->findChild<QTimer*>("hideTimer")) timer->start(kNoteMs);
}

void ShowRefusedKey(QWidget* box, int key, const std::string& why) {
    ShowRefusedKey(box, QString::fromStdString(KeyRefusedText(key, why)));
}

// A marked line is returned even before a refusal, and the floating note remains after hiding, so
// a non-null result does not mean a note is showing.
QLabel* RefusedKeyNote(const QWidget* box) {
    const QWidget* screen = box->window();
    if (QLabel* line = ScreenLine(screen)) return line;
    return FloatingNote(screen);
}

bool RefusedKeyFlashing(const QWidget* box) { return box->property(kFlashing).toBool(); }

}  // namespace kv
