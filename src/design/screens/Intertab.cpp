/*
 * Lets the user type two column numbers, looks up the column that carries their interaction, and
 * on request reserves that column in the factor grid. Keys and focus changes of both boxes pass
 * through eventFilter: digits are screened as they are typed, entering a box empties it and the
 * result, and leaving it checks the range and fills the result label. OK reads the boxes and that
 * label again, and writes to the grid only when the check box is set and every test has passed.
 * The limits come from shared state, the current array's name and its column count, so that state
 * must be set before the dialog is used.
 */
#include "design/screens/Intertab.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/PictureForm.h"
#include "core/screens/shared_state.h"
#include "design/interactions.h"
#include "design/screens/FactorGrid.h"
#include "design/screens/design_controls.h"
#include "design/screens/factor_grid_rows.h"
#include "platform/basic/conversions.h"
#include "platform/basic/key_text.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/hourglass_guard.h"
#include "platform/qt/refused_key.h"
#include "platform/qt/typed_box.h"

namespace kv {
namespace {

bool IsDigitKey(int key) { return key >= '0' && key <= '9'; }
bool IsEraseKey(int key) { return key == 8 || key == 127; }

// An empty box counts as 0, so callers that must tell "empty" from a typed 0 test the text
// themselves.
int BoxNumber(const QLineEdit* box) { return box->text().isEmpty() ? 0 : box->text().toInt(); }

// A column number has two digits at most (63 is the last column), and its box keeps to them: the digits go
// into the interaction column's name as typed, which the file keeps to its width.
constexpr int kColumnDigits = 2;
constexpr const char* kTwoDigitsText = "a column number has at most two digits";

}  // namespace

void Intertab::CreateControls() {
    SetCaption("Interaction Table" + std::string(84, ' ') + "(Intertab)");
    setWindowIcon(ProgramIcon());
    Move(0, 0, 6600, 3840);
    setFixedSize(size());

    const char* lines[] = {"THIS OPTION ALLOWS YOU TO DETERMINE THE INTERACTION ",
                           "COLUMN FOR TWO 2-LEVEL FACTORS.  Applicable arrays: L-4, L-8,",
                           "L-16, L-32 and L-64.  To determine which column you should reserve",
                           "for the interaction effect of factors A and B, ie A x B, enter the column",
                           "numbers for A and B."};
    // Names run from Label10 to Label14, and the tops step by 255 twips from 180 to 1200.
    for (int i = 0; i < 5; ++i) {
        const std::string name = "Label" + std::to_string(10 + i);
        NewLabel(this, name.c_str(), lines[i], 240, 180 + i * 255, 6120, 255);
    }

    NewLabel(this, "Label1", "  A      X       B         =         Column Interaction", 1680, 1620, 4200,
             255);
    NewLabel(this, "Label3", "Column #'s:", 240, 1935, 1320, 300);
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    PlaceTwips(Text1, 1680, 1900, 495, 330);
    NewLabel(this, "Label4", " X", 2220, 1935, 300, 300);
    Text2 = new QLineEdit(this);
    Text2->setObjectName("Text2");
    PlaceTwips(Text2, 2580, 1900, 495, 330);
    NewLabel(this, "Label5", " =", 3180, 1935, 300, 300);
    Label2 = NewLabel(this, "Label2", QString(), 3600, 1900, 735, 330);
    Label2->setFrameShape(QFrame::Panel);
    Label2->setFrameShadow(QFrame::Sunken);
    Label2->setAlignment(Qt::AlignCenter);

    Picture1 = new QFrame(this);
    Picture1->setObjectName("Picture1");
    Picture1->setFrameShape(QFrame::Panel);
    Picture1->setFrameShadow(QFrame::Raised);
    PlaceTwips(Picture1, 1680, 2460, 3360, 420);
    // The check box is a child of the frame, so its 120, 60 position is measured from the frame's
    // corner, not from the form's.
    Check1 = new QCheckBox("Check box to set interaction", Picture1);
    Check1->setObjectName("Check1");
    PlaceTwips(Check1, 120, 60, 3120, 300);

    CmdOK = NewButton(this, "CmdOK", "&OK", 1080, 3120, 1215, 405);
    CmdCancel = NewButton(this, "CmdCancel", "&Cancel", 2640, 3120, 1215, 405);
    CmdView = NewButton(this, "CmdView", "View Inter", 4200, 3120, 1215, 405);
    SetCancelButton(CmdCancel);

    for (QLineEdit* box : {Text1, Text2}) {
        box->installEventFilter(this);
        // A paste keeps to the rule of typed keys, whole or not at all: digits only, two at most.
        KeepInsertionsToKeyRule(box, BoxHolds::Number(BoxName(box)), [](const TextAroundKey& text, int key) {
            return text.Characters() < kColumnDigits && IsDigitKey(key);
        });
        // A new text, typed or emptied, is the number the box holds again.
        connect(box, &QLineEdit::textChanged, this,
                [this, box] { droppedNote_[box == Text1 ? 0 : 1].clear(); });
    }
    connect(CmdOK, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(CmdView, &QPushButton::clicked, this, [this] { CmdView_Click(); });
}

// Clears what an earlier showing may have left: the closing mark, the re-entry guard and both
// refusal notes.
void Intertab::Form_Load() {
    Center();
    ClosedByCode = 0;
    inLostFocus_ = false;
    droppedNote_[0].clear();
    droppedNote_[1].clear();
}

const char* Intertab::BoxName(const QLineEdit* box) const {
    return box == Text1 ? "Column # of A" : "Column # of B";
}

// The array's own column count: a new L-64 design takes columns up to 63 before anything is stored.
int Intertab::Limit() const { return CurrentColumn; }

// Enter, Escape and keys without a character go straight to the base class. Other keys are judged
// by Box_KeyPress, which sets the key to 0 to refuse it; returning true then keeps the key from
// reaching the box.
bool Intertab::eventFilter(QObject* watched, QEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && (box == Text1 || box == Text2)) {
        if (e->type() == QEvent::KeyPress) {
            int key = KeyAsciiOf(static_cast<QKeyEvent*>(e));
            if (key == 0 || key == 13 || key == 27) return Form::eventFilter(watched, e);
            Box_KeyPress(box, key);
            if (key == 0) return true;
        } else if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
            // Coming back from another window or a message is neither entering nor leaving the box.
            const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
            // Entering a box clears it, so without this test switching to another window and back
            // would erase the number.
            if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason) {
                if (e->type() == QEvent::FocusIn)
                    Box_GotFocus(box);
                else
                    Box_LostFocus(box);
            }
        }
    }
    return Form::eventFilter(watched, e);
}

// Erase keys pass even in a full box, otherwise two digits could not be corrected. A third digit
// leaves a note for OK as well as the message at the box; a letter changes nothing about the
// number and gets only the message.
void Intertab::Box_KeyPress(QLineEdit* box, int& keyAscii) {
    const bool full = box->text().size() >= kColumnDigits;
    const bool accepted = IsEraseKey(keyAscii) || (!full && IsDigitKey(keyAscii));
    if (accepted) return;
    if (full && IsDigitKey(keyAscii)) {
        // The box no longer holds the number typed ("123" leaves "12"): seen now, and refused by OK.
        ShowRefusedKey(box, keyAscii, kTwoDigitsText);
        // Slot 0 belongs to A and slot 1 to B. The refused key leaves the text alone, so the note
        // stays until the box's text next changes.
        droppedNote_[box == Text1 ? 0 : 1] =
            std::string(BoxName(box)) + ": " + QuotedTyped(box->text().toStdString()) +
            " is not the number typed. " + KeyRefusedText(keyAscii, kTwoDigitsText) +
            " Type the column number again.";
    } else {
        ShowRefusedKey(box, keyAscii, {});
    }
    keyAscii = 0;
}

// Gives A's note before B's; an empty string means neither box has dropped a digit.
std::string Intertab::DroppedDigitRefusal() const {
    for (const std::string& note : droppedNote_)
        if (!note.empty()) return note;
    return {};
}

// The result belongs to the pair of numbers, so it goes as soon as either is about to be retyped.
void Intertab::Box_GotFocus(QLineEdit* box) {
    box->clear();
    Label2->clear();
}

// Leaving an empty box is allowed and does nothing. The result is looked up only when this box is
// in range and the other is filled too. The guard stops the message and the setFocus calls below
// from running this check again through the other box's focus loss.
void Intertab::Box_LostFocus(QLineEdit* box) {
    if (inLostFocus_ || !IsLoaded()) return;
    inLostFocus_ = true;
    QLineEdit* other = box == Text1 ? Text2 : Text1;
    const int limit = Limit();
    const int value = BoxNumber(box);
    if (value > limit) {
        MsgBox("The number entered is above the limit of " + std::to_string(limit));
        // This focus reason passes the test in eventFilter, so the focus event clears the rejected
        // number for a fresh entry.
        box->setFocus(Qt::OtherFocusReason);
    } else if (!box->text().isEmpty() && value < 1) {
        MsgBox("The number entered is below the limit of 1");
        box->setFocus(Qt::OtherFocusReason);
    } else if (!box->text().isEmpty() && !other->text().isEmpty()) {
        const int a = BoxNumber(Text1), b = BoxNumber(Text2);
        // Numbers past kMaxColumns are kept out of the table lookup and give 0, which OK refuses
        // as a column when a placement is asked for.
        const bool inTable = a <= kMaxColumns && b <= kMaxColumns;
        Label2->setText(QString::number(inTable ? App.InteractionTable64(a, b) : 0));
    }
    inLostFocus_ = false;
}

// The tests run from the array, through the typed numbers, to the grid's rows, and the row is
// written after the last of them. Each refusal shows its message and leaves the dialog open for
// another try.
void Intertab::cmdOk_Click() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    App.FactorGridBusy = -1;
    const int a = BoxNumber(Text1), b = BoxNumber(Text2);
    const int n = Label2->text().isEmpty() ? 0 : Label2->text().toInt();
    const int columns = CurrentColumn;
    const bool checked = Check1->isChecked();
    auto refuse = [&hourglass](const std::string& text) {
        MsgBox(text);
        hourglass.Release();
    };

    // For other arrays the check box alone decides: set, it is refused; clear, OK just closes the
    // dialog.
    if (!IsTwoLevelTableArray(Rec.CurrentArrayName)) {
        if (checked)
            refuse(
                "The specified interaction is valid only in\r\ncase of L-4, L-8, L-16, L-32 and L-64 "
                "arrays.");
        else
            CloseDialog();
        return;
    }
    // A placement never takes a column other than the one typed.
    if (const std::string dropped = DroppedDigitRefusal(); checked && !dropped.empty()) {
        refuse(dropped);
        return;
    }
    // A column beyond the array, looked up or typed, is refused while a placement is asked for.
    if (n > columns || (checked && (a > columns || b > columns))) {
        // The looked-up column is tested even with the check box clear. With 7 columns, a result
        // of 9 is refused either way, while a typed 9 is refused here only when a placement is
        // asked for.
        refuse("The specified interaction is not in this array.");
        return;
    }
    if (!checked) {
        CloseDialog();
        return;
    }
    // A result of 0 is text, not an empty label, so it passes here and is stopped by the n < 1
    // test below.
    if (Text1->text().isEmpty() || Text2->text().isEmpty() || Label2->text().isEmpty()) {
        refuse(
            "One or more of the column numbers are invalid. Please try again or uncheck the 'Set "
            "Interaction' "
            "box.");
        return;
    }

    FactorGrid& g = DesignGrid();
    const std::string target = "Column " + std::to_string(n) +
                               " must be completely empty before you can "
                               "reserve it for an interaction.";
    // Column 0 is no column: the grid's header row is never a place for an interaction.
    if (n < 1) {
        refuse(target);
        return;
    }
    // Array column n is row n of the factor grid, so the move changes the row and keeps the grid's
    // current column.
    SetGridCellQuietly(g, n, g.FactGrid->Col());
    // The edit box went back into its cell when this dialog opened, so the cells tell all.
    if (!IsEmptyGridRow(GridRowTexts(g, n))) {
        refuse(target);
        return;
    }
    // The narrowing loses nothing: the key rule holds both numbers to two digits.
    int16_t ca = static_cast<int16_t>(a), cb = static_cast<int16_t>(b);
    if (!g.CheckInteractionRows(ca, cb)) {
        refuse(
            "Column " + std::to_string(a) + " and column " + std::to_string(b) +
            " must be either 2-Levels or already an interaction.  Anything else is invalid. Please correct "
            "this, then try again.");
        return;
    }
    App.FactorGridBusy = -1;
    // The row written is n, the interaction's own column; the rows of A and B are only checked.
    WriteGridRow(
        g, n,
        InteractionRowTexts(InteractionColumnName(Text1->text().toStdString(), Text2->text().toStdString())));
    SetGridCellQuietly(g, n, kLevel4Col);
    CloseDialog();
}

// The mark is set before Unload so that Form_Unload can tell this closing from one the code did
// not start. The pointers are reset last, after the form is gone.
void Intertab::CloseDialog() {
    ClosedByCode = -1;
    Hide();
    Unload();
    SetScreenMousePointer(vbDefault);
    SetMousePointer(vbDefault);
}

// Nothing is written to the grid on this path; the typed numbers and the check box are ignored.
void Intertab::cmdCancel_Click() {
    HourglassGuard hourglass;
    ClosedByCode = -1;
    Hide();
    Unload();
}

// The code names no screen, and the factor grid sets the code again when it closes.
void Intertab::CmdView_Click() { Rec.WhichForm = ScreenCode::ViewInter; }

// A mark still at 0 means that neither OK nor Cancel closed the form, so the screen pointer is
// reset here. The cancel argument is left alone, so closing is not held back.
void Intertab::Form_Unload(int& cancel) {
    (void)cancel;
    if (ClosedByCode == 0) {
        ClosedByCode = -1;
        SetScreenMousePointer(vbDefault);
    }
}

void Intertab::Form_Resize() { FollowDialogState(*this); }

}  // namespace kv
