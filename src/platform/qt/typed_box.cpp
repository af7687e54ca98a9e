#include "platform/qt/typed_box.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <memory>
#include <set>
#include <vector>

#include "platform/basic/key_text.h"
#include "platform/qt/controls.h"
#include "platform/qt/form.h"
#include "platform/qt/refused_key.h"

namespace kv {

QString TextKeptByKey(const QLineEdit* box) {
    QString kept = box->text();
    if (box->hasSelectedText()) kept.remove(box->selectionStart(), box->selectedText().size());
    return kept;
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

namespace {

TextStretch StretchOf(QStringView text) { return TextStretch(text.toUtf8().toStdString()); }

}  // namespace

void TakeText(TextAroundKey& text, QStringView piece) {
    for (qsizetype j = 0; j < piece.size(); ++j) {
        if (piece[j].isHighSurrogate() && j + 1 < piece.size() && piece[j + 1].isLowSurrogate()) {
            text.Take(QChar::surrogateToUcs4(piece[j], piece[j + 1]));
            ++j;
        } else {
            text.Take(piece[j].isSurrogate() ? char32_t{QChar::ReplacementCharacter} : piece[j].unicode());
        }
    }
}

EditedSpan EditAt(const QString& was, const QString& now, qsizetype from, qsizetype to) {
    const qsizetype tail = was.size() - to;
    if (0 <= from && from <= to && to <= was.size() && from + tail <= now.size() &&
        QStringView(now).left(from) == QStringView(was).left(from) &&
        QStringView(now).right(tail) == QStringView(was).right(tail))
        return {from, tail};
    return EditBetween(was, now);
}

EditedSpan EditBetween(const QString& was, const QString& now) {
    qsizetype head = 0;
    while (head < now.size() && head < was.size() && now[head] == was[head]) ++head;
    qsizetype tail = 0;
    while (tail < now.size() - head && tail < was.size() - head &&
           now[now.size() - 1 - tail] == was[was.size() - 1 - tail])
        ++tail;
    return {head, tail};
}

QString ShowTextAsKept(QLineEdit* box, const KeptText& kept) {
    const QString text = box->text();
    const QString shown = QString::fromStdString(kept(text.toStdString()));
    if (shown == text) return text;
    // The edit stays an edit: screens that tell a typed text from one they put there ask isModified.
    const bool modified = box->isModified();
    box->setText(shown);
    box->setModified(modified);
    return shown;
}

namespace {

// Shows a box's text as its file keeps it when the focus leaves the box within its window.
class KeptTextOnLeaving : public QObject {
  public:
    KeptTextOnLeaving(QLineEdit* box, KeptText kept) : QObject(box), box_(box), kept_(std::move(kept)) {}
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == box_ && e->type() == QEvent::FocusOut) {
            const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
            if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason)
                ShowTextAsKept(box_, kept_);
        }
        return false;
    }

  private:
    QLineEdit* box_;
    KeptText kept_;
};

// A rule that judges the whole text, told where the character goes: it is given the text joined.
KeyRule Joined(KeyRule accept) {
    return [accept = std::move(accept)](const TextAroundKey& text, int key) {
        return accept(text.Joined(), key);
    };
}
RefusalNote Joined(RefusalNote note) {
    if (!note) return {};
    return [note = std::move(note)](const TextAroundKey& text, int key) { return note(text.Joined(), key); };
}

}  // namespace

void ShowTextAsKeptOnLeaving(QLineEdit* box, KeptText kept) {
    // Installed last, it sees the focus leave before the screen's own filter writes the text anywhere.
    box->installEventFilter(new KeptTextOnLeaving(box, std::move(kept)));
}

BoxHolds BoxHolds::Number(std::string name) {
    return BoxHolds([name = std::move(name)] { return name; });
}

namespace {

// What a box held to a key rule holds, kept with the box for NumberBoxName.
class HeldToRule : public QObject {
  public:
    HeldToRule(QLineEdit* box, BoxHolds holds) : QObject(box), holds_(std::move(holds)) {
        setObjectName(kName);
    }
    const BoxHolds& Holds() const { return holds_; }
    static constexpr const char* kName = "kvHeldToKeyRule";

  private:
    BoxHolds holds_;
};

// Remembers the text of the key being typed into the box, until any other event reaches it: an edit that
// inserts just that text is the key's, judged as typed keys are, not as a paste.
class KeyBeingTyped : public QObject {
  public:
    explicit KeyBeingTyped(QLineEdit* box) : QObject(box) { box->installEventFilter(this); }
    bool Typed(QStringView inserted) const { return !text_.isEmpty() && inserted == text_; }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        text_ = e->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(e)->text() : QString();
        return false;
    }

  private:
    QString text_;
};

const HeldToRule* RuleOf(const QLineEdit* box) {
    return box->findChild<const HeldToRule*>(HeldToRule::kName, Qt::FindDirectChildrenOnly);
}

}  // namespace

bool HeldToKeyRule(const QLineEdit* box) { return RuleOf(box) != nullptr; }

namespace {

// Every line edit, as it is first shown, takes a paste of any length (TakeTextOfAnyLength), unless a key
// rule holds it as a text box: a box that no rule holds may be given a number to read.
class NumberBoxesTakeAnyLength : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Polish) return false;
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            const HeldToRule* rule = RuleOf(box);
            if (!rule || rule->Holds().HoldsNumbers()) TakeTextOfAnyLength(box);
        }
        return false;
    }
};

}  // namespace

void LetNumberBoxesTakeAnyLength() {
    static bool installed = false;
    if (!installed) qApp->installEventFilter(new NumberBoxesTakeAnyLength(qApp));
    installed = true;
}

std::string NumberBoxName(const QLineEdit* box) {
    const HeldToRule* rule = RuleOf(box);
    return rule ? rule->Holds().NumberName() : std::string();
}

void KeepInsertionsToKeyRule(QLineEdit* box, BoxHolds holds, KeyRule accept, RefusalNote note) {
    KeepInsertionsToPlacedKeyRule(box, std::move(holds), Joined(std::move(accept)), Joined(std::move(note)));
}

void KeepInsertionsToPlacedKeyRule(QLineEdit* box, BoxHolds holds, KeyRule accept, RefusalNote note) {
    const HeldToRule* rule = new HeldToRule(box, std::move(holds));
    if (rule->Holds().HoldsNumbers()) TakeTextOfAnyLength(box);
    const KeyBeingTyped* typing = new KeyBeingTyped(box);
    // The text before the user's edit: textEdited comes before textChanged, and a text put right here is
    // followed by the edit's own, stale textChanged, so the box is asked rather than the signal. Whether the
    // box was edited before is kept with it, for an edit refused whole to leave the box as it was, and the
    // caret or the selection, where the edit goes in: the box moves them only once its text has changed.
    struct Before {
        QString text;
        bool modified = false;
        qsizetype from = 0, to = 0;
    };
    auto before = std::make_shared<Before>();
    const auto keepPlace = [box, before] {
        before->from = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
        before->to = before->from + box->selectionLength();
    };
    const auto keepText = [box, before, keepPlace] {
        before->text = box->text();
        before->modified = box->isModified();
        keepPlace();
    };
    keepText();
    QObject::connect(box, &QLineEdit::textChanged, box, keepText);
    QObject::connect(box, &QLineEdit::cursorPositionChanged, box, keepPlace);
    QObject::connect(box, &QLineEdit::selectionChanged, box, keepPlace);
    QObject::connect(
        box, &QLineEdit::textEdited, box,
        [box, before, rule, typing, accept = std::move(accept), note = std::move(note)] {
            const QString now = box->text();
            const QString was = before->text;
            const bool wasModified = before->modified;
            const EditedSpan edit = EditAt(was, now, before->from, before->to);
            const qsizetype head = edit.head, tail = edit.tail;
            const QStringView inserted = QStringView(now).mid(head, now.size() - head - tail);
            const QStringView back = QStringView(now).right(tail);
            // The text around each character: what the box keeps of the edit so far in front of it, grown a
            // character at a time, and the text behind it. No rule reads more of it than a few facts kept
            // as it grows, so that a long paste costs no more than its length here.
            TextAroundKey around(StretchOf(QStringView(now).left(head)), StretchOf(back));
            const auto noteOn = [&](int key) {
                return note ? note(around, key) : QString::fromStdString(KeyRefusedText(key, {}));
            };
            // A typed key the box's rule refuses is dropped as in a text box, with its own note.
            const bool typed = typing->Typed(inserted);
            const std::string number = typed ? std::string() : rule->Holds().NumberName();
            QString front = now.left(head);
            QString firstNote;
            std::vector<std::string> left;  // the characters left out, each once
            std::set<std::string> leftOnce;
            bool refused = false;
            for (qsizetype i = 0; i < inserted.size(); ++i) {
                // An emoji's two halves stand or fall together.
                const qsizetype n = inserted[i].isHighSurrogate() && i + 1 < inserted.size() ? 2 : 1;
                const int key = inserted[i].unicode();
                if (accept(around, key)) {
                    front += inserted.mid(i, n);
                    TakeText(around, inserted.mid(i, n));
                } else if (!number.empty()) {
                    // Nothing of it goes in: the box is as it was, the cursor where the paste ended.
                    box->setText(was);
                    box->setCursorPosition(static_cast<int>(was.size() - tail));
                    box->setModified(wasModified);
                    before->modified = wasModified;
                    ShowRefusedKey(box, QString::fromStdString(PasteRefusedText(number, now.toStdString(),
                                                                                noteOn(key).toStdString())));
                    return;
                } else {
                    if (!refused) firstNote = noteOn(key);
                    refused = true;
                    const std::string c = inserted.mid(i, n).toString().toStdString();
                    if (leftOnce.insert(c).second) left.push_back(c);
                }
                i += n - 1;
            }
            if (!refused) return;
            const QString held = front + back.toString();
            box->setText(held);
            box->setCursorPosition(static_cast<int>(front.size()));
            box->setModified(true);
            // A paste that lost characters says which, and what the box holds, as a number box's refusal
            // does.
            ShowRefusedKey(box, typed ? firstNote
                                      : QString::fromStdString(
                                            PasteCutText(left, held.toStdString(), firstNote.toStdString())));
        });
}

GridEditBox::GridEditBox(QWidget* parent) : QLineEdit(parent) {}

void GridEditBox::setText(const QString& text) {
    given_ = text;
    QLineEdit::setText(text);
}

void GridEditBox::TypeText(const QString& text) {
    QLineEdit::setText(text);
    setModified(true);
}

bool GridEditBox::UndoEdit() {
    if (!Edited()) return false;
    setText(given_);
    SelectWhole();
    WriteBack();
    if (afterUndo_) afterUndo_();
    return true;
}

bool UndoOpenCellEdit(QWidget* form) {
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != form) return false;
    // (The box is no QObject of its own kind: the line edits are looked at one by one.)
    for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
        auto* box = dynamic_cast<GridEditBox*>(edit);
        if (!box || box->window() != form || !box->isVisible()) continue;
        const bool keysHere = focus == box || (box->Grid() && box->Grid()->isAncestorOf(focus));
        if (keysHere) return box->UndoEdit();
    }
    return false;
}

void GridEditBox::Bind(DisplayGrid* grid, int row, int col) {
    caretEditing_ = false;
    grid_ = grid;
    row_ = row;
    col_ = col;
}

void GridEditBox::Unbind() { Bind(nullptr, -1, -1); }

void GridEditBox::SelectWhole() {
    caretEditing_ = false;
    selectAll();
}

void GridEditBox::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || caretEditing_) {
        QLineEdit::mousePressEvent(e);
        return;
    }
    // A click chooses the cell: its text is selected, whatever the caret did before.
    if (!hasFocus()) setFocus(Qt::MouseFocusReason);
    selectAll();
    e->accept();
}

void GridEditBox::mouseMoveEvent(QMouseEvent* e) {
    // Without the caret inside, a drag would make a selection from a press that chose the cell.
    if (!caretEditing_ && (e->buttons() & Qt::LeftButton)) {
        e->accept();
        return;
    }
    QLineEdit::mouseMoveEvent(e);
}

void GridEditBox::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        QLineEdit::mouseDoubleClickEvent(e);
        return;
    }
    caretEditing_ = true;
    deselect();
    setCursorPosition(cursorPositionAt(e->position().toPoint()));
    e->accept();
}

void GridEditBox::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F2 && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        caretEditing_ = true;
        deselect();
        end(false);
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void GridEditBox::focusOutEvent(QFocusEvent* e) {
    caretEditing_ = false;
    QLineEdit::focusOutEvent(e);
}

void GridEditBox::OpenOn(DisplayGrid* grid, int row, int col, int widthTwips, int heightTwips) {
    PlaceTwips(this, grid->LeftTwips() + grid->ColPos(col), grid->TopTwips() + grid->RowPos(row), widthTwips,
               heightTwips);
    Bind(grid, row, col);
    Reload();
    show();
    raise();
}

bool GridEditBox::CellExists() const {
    return grid_ && row_ >= 0 && row_ < grid_->Rows() && col_ >= 0 && col_ < grid_->Cols();
}

QString GridEditBox::TextWrittenBack() const {
    return kept_ ? QString::fromStdString(kept_(text().toStdString())) : text();
}

bool GridEditBox::WriteBack() {
    if (!CellExists()) return false;
    grid_->SetTextMatrix(row_, col_, TextWrittenBack());
    return true;
}

std::vector<std::string> GridEntries(const DisplayGrid& grid, const GridEditBox& box,
                                     const EntryReading& read) {
    if (!box.Serves(&grid) || box.isHidden()) return GridEntries(grid, -1, -1, {}, read);
    return GridEntries(grid, box.Row(), box.Col(), box.TextWrittenBack(), read);
}

void GridEditBox::KeepTextAsFileDoes(KeptText kept) {
    kept_ = kept;
    ShowTextAsKeptOnLeaving(this, std::move(kept));
}

void GridEditBox::Reload() {
    caretEditing_ = false;
    if (CellExists()) setText(grid_->TextMatrix(row_, col_));
}

GridEditBox* NewPlacedGridEditBox(QWidget* screen, BoxHolds holds, KeyRule accept, RefusalNote note) {
    auto* box = new GridEditBox(screen);
    box->setObjectName("Text1");
    box->setFrame(false);
    box->hide();
    box->installEventFilter(screen);
    KeepInsertionsToPlacedKeyRule(
        box, std::move(holds),
        [accept = std::move(accept)](const TextAroundKey& text, int key) {
            return key >= 32 && key != 127 && accept(text, key);
        },
        std::move(note));
    return box;
}

GridEditBox* NewGridEditBox(QWidget* screen, BoxHolds holds, KeyRule accept, RefusalNote note) {
    return NewPlacedGridEditBox(screen, std::move(holds), Joined(std::move(accept)), Joined(std::move(note)));
}

}  // namespace kv
