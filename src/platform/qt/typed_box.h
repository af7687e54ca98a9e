#pragma once
// The typed-only text box: a text box held to the rule its key filter applies to typed keys, whichever way
// text comes in besides: pasted, dropped, composed by an input method or brought back by undo. Every
// character the user's edit inserts is put to `accept` (the box's text so far without what the edit replaced,
// the character's code; an emoji comes as its first half) in turn. Texts set by code are not judged.
//
// The rule sees the text through a TextAroundKey, which the box keeps as the edit's characters go in: a rule
// asks it only what it answers at once, so that an edit of any length (a million pasted digits) is judged in
// a time that grows with its length alone.
//
// What a refused character does depends on what the box holds (BoxHolds):
// - a text box (a name, a description: text that goes to the file as text) drops the refused characters and
//   keeps the rest, and the refusal is heard and seen once (ShowRefusedKey) with the note `note` gives for
//   the first refused key (the text kept before it, the key), or a note that names the key alone; a paste
//   that lost characters names them and quotes what the box holds before that note (PasteCutText);
// - a number box (its text is read as one number) never turns a paste into another number ("12abc" is not
//   12, "1,5" not 15): an edit whose characters the rule takes all goes in as it came, for the box's whole
//   reading to judge ("1-37" where the rule takes "-"), and any other is refused whole, the box keeping what
//   it held, with a note that names the box and the text it would have held (PasteRefusedText).
//
// A screen whose typed keys are filtered in its KeyPress handler (showing the refusal there) calls this with
// the same rule, so that nothing reaches the box by another road. Typed keys the handler refuses never reach
// the box, so they are filtered as before whatever the box holds.
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "platform/basic/text_around_key.h"
#include "platform/qt/display_grid.h"

class QPlainTextEdit;
class QWidget;

namespace kv {

using KeyRule = std::function<bool(const TextAroundKey& text, int key)>;
using RefusalNote = std::function<QString(const TextAroundKey& text, int key)>;

// What a box held to a key rule holds: text, or a number named as its refusals on reading name it ("Smallest
// value"). A box that holds either by turns (a grid's edit box over text and number columns) answers the
// name of the number it holds now, or nothing while it holds text.
class BoxHolds {
  public:
    static BoxHolds Text() { return BoxHolds({}); }
    static BoxHolds Number(std::string name);
    static BoxHolds NumberNamed(std::function<std::string()> name) { return BoxHolds(std::move(name)); }
    // The name of the number the box holds now; empty for text.
    std::string NumberName() const { return name_ ? name_() : std::string(); }
    // Whether the box holds a number, always or by turns.
    bool HoldsNumbers() const { return static_cast<bool>(name_); }

  private:
    explicit BoxHolds(std::function<std::string()> name) : name_(std::move(name)) {}
    std::function<std::string()> name_;
};

// The rule is told nothing of where a character goes: it judges it at the end of the whole text (Joined).
void KeepInsertionsToKeyRule(QLineEdit* box, BoxHolds holds, KeyRule accept, RefusalNote note = {});

// The same with a rule told where each character goes: the text in front of it and the text behind it.
void KeepInsertionsToPlacedKeyRule(QLineEdit* box, BoxHolds holds, KeyRule accept, RefusalNote note = {});

// Whether `box` is held to a key rule, and the name of the number it holds now (empty for a text box or a
// box held to none): every screen's number boxes can be found and swept by it.
bool HeldToKeyRule(const QLineEdit* box);
std::string NumberBoxName(const QLineEdit* box);

// A box takes a text up to kLongestBoxText characters (key_text.h) whole, and refuses whole an edit that
// would make its text longer: a typed key, a paste by the keys, the menu or the middle button, a drop, an
// input method's text. The box keeps what it held, and a note names it and the length (TooLongPasteText);
// nothing of such a paste goes in, so that the box is never laid out for it. A line edit otherwise keeps
// 32767 characters and drops the rest of a paste unseen, which would leave another number
// ("1.000...0005E-3" read as 1): the box takes that limit off, and a text set by code is never cut. A box
// whose screen sets a shorter length keeps it. A paste into a grid's open cell that goes to its grid as a
// block (PasteBlocksIntoGrid) is the grid's to judge, cell by cell.
void HoldToLongestText(QLineEdit* box);
// The same for a box of lines (a note): its text, line ends counted, is held to the same length.
void HoldToLongestText(QPlainTextEdit* box);
// From here on every line edit and every editable box of lines of the program is held so as it is first
// shown (installed by SetUpScreenLook of controls.h).
void HoldEveryBoxToLongestText();
// Whether putting `inserted` characters into `box` in place of its selection would make its text longer
// than it takes: then the box shows the note of the refusal, and the caller puts nothing in.
bool RefusedAsTooLong(QLineEdit* box, qsizetype inserted);
// The name a box's notes give it: the number it holds now (NumberBoxName), or the name its screen gave it.
std::string BoxName(const QLineEdit* box);
void NameBox(QLineEdit* box, const std::string& name);

// What a box holds once a typed key has replaced its selected text: the text a key rule judges the key by.
QString TextKeptByKey(const QLineEdit* box);
// The same split at the place the key goes: the text in front of it and behind it.
TextAroundKey TextAroundTypedKey(const QLineEdit* box);
// Where an edit changed a box's text: the head and the tail of the text before it that it kept.
struct EditedSpan {
    qsizetype head = 0, tail = 0;
};
// The edit made at the caret or over the selection [from, to) of the text before it, as a typed key or a
// paste is made: the text in front of it and behind it kept ("..3", the caret after the first point, and
// ".6463*347" pasted: the paste stands after the first point, though the texts share "..").
// An edit that kept no such head and tail (a deletion, an undo) is seen as EditBetween sees it.
EditedSpan EditAt(const QString& was, const QString& now, qsizetype from, qsizetype to);
// The longest head and tail the texts before and after an edit share (an insertion whose ends match the
// text beside it is seen where that text ends: " a" put in front of " a" is seen behind it).
EditedSpan EditBetween(const QString& was, const QString& now);
// Puts `piece` in front of the key, as the box's text counts it once joined (a surrogate pair is one
// character, a lone half the replacement character): for a rule judging a text a character at a time.
void TakeText(TextAroundKey& text, QStringView piece);

// A box whose text goes to a file that gives it back changed (the experiment file drops the blanks around a
// text, which deleting a word can leave) shows the text as the file will keep it once the user leaves the
// box, so that what is saved is what was shown. `kept` makes that text from the box's. Leaving means the
// focus going elsewhere in the window: a switch to another window or a context menu is not leaving, and the
// text stays as it is for the user to go on typing. ShowTextAsKept does it at once and answers the text.
using KeptText = std::function<std::string(const std::string& text)>;
QString ShowTextAsKept(QLineEdit* box, const KeptText& kept);
void ShowTextAsKeptOnLeaving(QLineEdit* box, KeptText kept);

// The edit box that floats over a grid's cell ("Text1"), frameless and hidden until the screen places it: a
// typed-only box whose keys and focus changes go first to the screen (its event filter), with `accept` as
// the rule for what comes in besides typing (control characters never do).
//
// As in a spreadsheet, a click on the box selects its whole text, so that typing replaces it; a double-click
// puts the caret where it was clicked and F2 at the end, to edit the text inside. That lasts until the box
// loses the focus or takes a cell's text again (OpenOn, Bind, Reload, SelectWhole).
//
// The box serves one cell at a time: the cell it was opened on (or bound to). Its text goes back into that
// cell and nowhere else, however the grid's current cell has moved since, so that nothing typed lands in a
// cell the user did not type it in.
//
// Escape undoes the cell's edit, as in a spreadsheet (UndoOpenCellEdit): the box takes back the text the
// screen last gave it (setText, clear, OpenOn, Reload: the cell's text as the box opened on it), and so does
// its cell when the box serves one. What the user types, pastes or drops, and what TypeText puts in, is the
// edit.
class GridEditBox : public QLineEdit {
  public:
    explicit GridEditBox(QWidget* parent);

    // The screen gives the box a text (a cell's, as the box comes to it): what Escape brings back. These hide
    // QLineEdit's own, which the box's rules use to correct an edit without ending it.
    void setText(const QString& text);
    void clear() { setText(QString()); }
    // Puts `text` in as an edit of the cell, as if typed (a screen whose keys go to its grid, the box showing
    // the level typed there).
    void TypeText(const QString& text);
    // Whether the box holds other than what the screen last gave it.
    bool Edited() const { return text() != given_; }
    // Puts back what the screen last gave the box, into its cell too when it serves one, then runs what the
    // screen adds (SetAfterUndo); false when there was no edit.
    bool UndoEdit();
    // What the screen does after an undo besides the box and its cell (a column total to bring up to date).
    void SetAfterUndo(std::function<void()> after) { afterUndo_ = std::move(after); }

    // Lays the box over (row, col) of `grid`, a grid on the same screen (width and height in twips), takes
    // the cell's text, shows the box on top and serves that cell from now on.
    void OpenOn(DisplayGrid* grid, int row, int col, int widthTwips, int heightTwips);
    // Serves (row, col) of `grid` without moving the box or changing its text.
    void Bind(DisplayGrid* grid, int row, int col);
    void Unbind();

    DisplayGrid* Grid() const { return grid_; }
    int Row() const { return row_; }
    int Col() const { return col_; }
    bool Serves(const DisplayGrid* grid) const { return grid_ != nullptr && grid_ == grid; }

    // Writes the box's text into its cell (as the file keeps it, after KeepTextAsFileDoes); false when it
    // serves none (or the cell is no longer in the grid).
    bool WriteBack();
    // The text WriteBack writes.
    QString TextWrittenBack() const;
    // For a grid whose texts go to a file: the box shows its text as `kept` makes it when it is left, and its
    // cell takes it so (ShowTextAsKeptOnLeaving).
    void KeepTextAsFileDoes(KeptText kept);
    // Takes its cell's text again, after code has refilled the grid.
    void Reload();
    // Leaves editing inside the text and selects the whole of it (for a screen that fills the box itself).
    void SelectWhole();
    // Whether a double-click or F2 has put the caret inside the text.
    bool CaretEditing() const { return caretEditing_; }

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

  private:
    bool CellExists() const;

    bool caretEditing_ = false;
    KeptText kept_;
    QString given_;
    std::function<void()> afterUndo_;

    QPointer<DisplayGrid> grid_;
    int row_ = -1, col_ = -1;
};

GridEditBox* NewGridEditBox(QWidget* screen, BoxHolds holds, KeyRule accept, RefusalNote note = {});
// Escape on `form`: the grid edit box the keys are in (it has the focus, or the grid it serves has) undoes
// its cell's edit. False when there was none, for Escape to go on to the form's Cancel.
bool UndoOpenCellEdit(QWidget* form);
// What a screen holds in `grid` (GridEntries), the cell the box serves, while it is shown, holding what the
// box would write back there.
std::vector<std::string> GridEntries(const DisplayGrid& grid, const GridEditBox& box,
                                     const EntryReading& read = {});
GridEditBox* NewPlacedGridEditBox(QWidget* screen, BoxHolds holds, KeyRule accept, RefusalNote note = {});

}  // namespace kv
