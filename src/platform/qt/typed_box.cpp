#include "platform/qt/typed_box.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>
#include <limits>
#include <memory>
#include <set>
#include <vector>

#include "platform/basic/key_text.h"
#include "platform/qt/controls.h"
#include "platform/qt/form.h"
#include "platform/qt/paste_grid.h"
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

constexpr const char* kBoxNameProperty = "kvBoxName";

// The characters a box holds, and those its selection holds, which an insertion replaces.
qsizetype LengthOf(const QWidget* box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(box)) return line->text().size();
    const auto* lines = static_cast<const QPlainTextEdit*>(box);
    return lines->document()->characterCount() - 1;  // without the end of the last line
}
qsizetype SelectedOf(const QWidget* box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(box)) return line->selectionLength();
    const QTextCursor at = static_cast<const QPlainTextEdit*>(box)->textCursor();
    return at.selectionEnd() - at.selectionStart();
}
std::string NameOf(const QWidget* box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(box)) return BoxName(line);
    return box->property(kBoxNameProperty).toString().toStdString();
}

// Whether an edit from `was` characters to `now` makes a text longer than a box takes: a text set longer by
// code may still be shortened.
bool PassesLongest(qsizetype was, qsizetype now) {
    return now > static_cast<qsizetype>(kLongestBoxText) && now > was;
}

// Refuses an edit that would put `inserted` characters in place of the box's selection, when it passes the
// longest text, showing the note (a typed key's, or a paste's): whether it refused.
bool RefusedForLength(QWidget* box, qsizetype inserted, int key = 0) {
    const qsizetype was = LengthOf(box);
    const qsizetype now = was - SelectedOf(box) + inserted;
    if (!PassesLongest(was, now)) return false;
    ShowRefusedKey(
        box, QString::fromStdString(key != 0 ? KeyRefusedText(key, TooLongKeyReason())
                                             : TooLongPasteText(NameOf(box), static_cast<size_t>(now))));
    return true;
}

QString ClipboardText(QClipboard::Mode mode = QClipboard::Clipboard) {
    const QClipboard* cb = QGuiApplication::clipboard();
    return cb ? cb->text(mode) : QString();
}

// Whether a paste into the box goes to its grid as a block, to be judged there cell by cell.
bool PastesBlocks(const QWidget* box) { return box->property(kPastesBlocksProperty).toBool(); }

void PasteWithin(QWidget* box) {
    if (RefusedForLength(box, ClipboardText().size())) return;
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->paste();
    else
        static_cast<QPlainTextEdit*>(box)->paste();
}

// Sees what would put text into a box before the box does (the keys, the middle button's paste, a drop, the
// menu's Paste, an input method), and refuses an edit that would make its text longer than a box takes.
// Typed keys and pastes by the keys come to the box itself, the mouse to a box of lines' viewport.
class LongestTextFilter : public QObject {
  public:
    explicit LongestTextFilter(QWidget* box) : QObject(box), box_(box) {}

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // Only these put text in; the others come by as well while the box is taken down.
        const QEvent::Type type = e->type();
        if (type != QEvent::KeyPress && type != QEvent::Drop && type != QEvent::MouseButtonRelease &&
            type != QEvent::ContextMenu && type != QEvent::InputMethod)
            return false;
        if (ReadOnly()) return false;
        switch (type) {
            case QEvent::KeyPress: {
                const auto* key = static_cast<const QKeyEvent*>(e);
                if (IsPasteKey(key))
                    return !PastesBlocks(box_) && RefusedForLength(box_, ClipboardText().size());
                const QString t = key->text();
                if (t.isEmpty() || !(t.front().isPrint() || (Lines() && IsLineKey(t.front())))) return false;
                return RefusedForLength(box_, t.size(), t.front().unicode());
            }
            case QEvent::Drop: {
                auto* drop = static_cast<QDropEvent*>(e);
                const QMimeData* data = drop->mimeData();
                if (!data || !data->hasText()) return false;
                // A drop goes in at the place dropped on, the selection left as it was.
                if (!RefusedForLength(box_, data->text().size() + SelectedOf(box_))) return false;
                drop->setDropAction(Qt::IgnoreAction);
                drop->ignore();
                return true;
            }
            case QEvent::MouseButtonRelease: {
                // The middle button pastes what is selected anywhere on the screen, where the system has it.
                const QClipboard* cb = QGuiApplication::clipboard();
                if (static_cast<const QMouseEvent*>(e)->button() != Qt::MiddleButton || !cb ||
                    !cb->supportsSelection())
                    return false;
                return RefusedForLength(box_, ClipboardText(QClipboard::Selection).size() + SelectedOf(box_));
            }
            case QEvent::ContextMenu:
                return !PastesBlocks(box_) && box_->contextMenuPolicy() == Qt::DefaultContextMenu &&
                       MenuPasteWithin(static_cast<QContextMenuEvent*>(e));
            case QEvent::InputMethod: {
                const auto* im = static_cast<const QInputMethodEvent*>(e);
                return RefusedForLength(box_, im->commitString().size() - im->replacementLength());
            }
            default:
                return false;
        }
    }

  private:
    bool Lines() const { return qobject_cast<const QPlainTextEdit*>(box_) != nullptr; }
    bool ReadOnly() const {
        if (const auto* line = qobject_cast<const QLineEdit*>(box_)) return line->isReadOnly();
        const auto* lines = qobject_cast<const QPlainTextEdit*>(box_);
        return !lines || lines->isReadOnly();
    }
    static bool IsLineKey(QChar c) { return c == '\r' || c == '\n' || c == '\t'; }

    // The box's own menu, its Paste held as the keys' is.
    bool MenuPasteWithin(const QContextMenuEvent* e) {
        QMenu* menu = nullptr;
        if (auto* line = qobject_cast<QLineEdit*>(box_))
            menu = line->createStandardContextMenu();
        else
            menu = static_cast<QPlainTextEdit*>(box_)->createStandardContextMenu(e->pos());
        if (!menu) return false;
        QWidget* box = box_;
        TakeMenuPaste(menu, [box] { PasteWithin(box); });
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(e->globalPos());
        return true;
    }

    QWidget* box_;
};

// A line edit's own check, for what comes in by no road the filter sees (a paste by code, an input method
// the filter let by): the edit is undone before the box lays its text out, and the note shown.
class LongestTextValidator : public QValidator {
  public:
    explicit LongestTextValidator(QLineEdit* box) : QValidator(box), box_(box), length_(box->text().size()) {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { length_ = text.size(); });
        connect(box, &QLineEdit::inputRejected, this, [this] {
            if (refused_ == 0) return;
            ShowRefusedKey(
                box_, QString::fromStdString(TooLongPasteText(BoxName(box_), static_cast<size_t>(refused_))));
            refused_ = 0;
        });
    }
    State validate(QString& input, int&) const override {
        // A text set by code clears the box's undo, and is never judged.
        if (PassesLongest(length_, input.size()) && box_->isUndoAvailable()) {
            refused_ = input.size();
            return Invalid;
        }
        return Acceptable;
    }

  private:
    QLineEdit* box_;
    qsizetype length_;  // before the edit being judged
    mutable qsizetype refused_ = 0;
};

constexpr const char* kHeldProperty = "kvHeldToLongestText";

// Whether the box is held already; marks it held.
bool HeldOnce(QWidget* box) {
    if (box->property(kHeldProperty).toBool()) return true;
    box->setProperty(kHeldProperty, true);
    return false;
}

// Every box, as it is first shown, is held to the longest text.
class EveryBoxToLongestText : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Polish) return false;
        if (auto* line = qobject_cast<QLineEdit*>(watched))
            HoldToLongestText(line);
        else if (auto* lines = qobject_cast<QPlainTextEdit*>(watched))
            HoldToLongestText(lines);
        return false;
    }
};

}  // namespace

void HoldToLongestText(QLineEdit* box) {
    constexpr int kLineEditLength = 32767;  // a line edit's own, where its screen sets none
    if (HeldOnce(box)) return;
    if (box->maxLength() == kLineEditLength) box->setMaxLength(std::numeric_limits<int>::max());
    if (!box->validator()) box->setValidator(new LongestTextValidator(box));
    box->installEventFilter(new LongestTextFilter(box));
}

void HoldToLongestText(QPlainTextEdit* box) {
    if (HeldOnce(box)) return;
    auto* filter = new LongestTextFilter(box);
    box->installEventFilter(filter);
    box->viewport()->installEventFilter(filter);
}

void HoldEveryBoxToLongestText() {
    static bool installed = false;
    if (!installed) qApp->installEventFilter(new EveryBoxToLongestText(qApp));
    installed = true;
}

bool RefusedAsTooLong(QLineEdit* box, qsizetype inserted) { return RefusedForLength(box, inserted); }

std::string BoxName(const QLineEdit* box) {
    const std::string number = NumberBoxName(box);
    return number.empty() ? box->property(kBoxNameProperty).toString().toStdString() : number;
}

void NameBox(QLineEdit* box, const std::string& name) {
    box->setProperty(kBoxNameProperty, QString::fromStdString(name));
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
    HoldToLongestText(box);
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
