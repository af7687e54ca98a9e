/*
 * Lets the user type one level per row of the optimum table and recomputes the estimate on the
 * spot. Loading fills table_ from the record and the analysis, and the grids, the notes and the
 * two result labels are drawn from it. Keys come in by two ways, the event filter on the edit box
 * and the level grid's KeyPress signal, and both end in InputText_KeyPress, which acts on
 * CurrentRow. The edit box is laid over the current level cell and takes its text from the table,
 * so it has to be moved whenever the row or the scroll position changes.
 */
#include "analysis/screens/Op01Estimate.h"

#include <QKeyEvent>
#include <algorithm>

#include "analysis/analysis_state.h"
#include "analysis/screens/Op02EstTransform.h"
#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_help.h"
#include "core/screens/shared_state.h"
#include "platform/qt/controls.h"
#include "platform/qt/hourglass_guard.h"
#include "platform/qt/refused_key.h"

namespace kv {

namespace {

// Sizes in twips, like the positions handed to NewButton, PlaceTwips and Move below.
constexpr int kButtonHeight = 405;
constexpr int kRightWidth = 1200;
constexpr int kNotesWidth = 3960;
constexpr int kNoteGap = 120;
constexpr int kNoteHeight = 840;

const char* const kValueCaptions[3] = {"Total Contribution From All Factors...",
                                       "Current Grand Average Of Performance...",
                                       "Expected Result At Optimum Condition..."};

const char* const kLevelNote =
    "Note: Levels of factors and interactions may be set to any value (0, 1, 2, 3 or 4) as applicable. An "
    "interaction should be set to 0 when other factor levels are estimated.";

const char* const kHints =
    "OPTIONS AND ACTIVITIES\n"
    "\n"
    "1. This screen computes the expected performance for any combination of factor levels.\n"
    "\n"
    "2. Highlight the level of a factor and type a new one: the bottom lines change at once. Type 0 to leave "
    "a "
    "factor or an interaction out of the estimate.\n"
    "\n"
    "3. Use it for \"WHAT IF\" studies, and for adjusting the optimum condition where a significant "
    "interaction "
    "calls for another combination of levels.\n";

QPushButton* RightButton(QWidget* parent, const char* name, const char* text, int left, int top) {
    return NewButton(parent, name, text, left, top, kRightWidth, kButtonHeight);
}

// Makes a read-only text box that takes no focus by Tab or click, so the typing focus stays with
// the level box. The parent owns it.
QPlainTextEdit* NewNote(QWidget* parent, const char* name, const char* text) {
    auto* t = new QPlainTextEdit(parent);
    t->setObjectName(name);
    t->setReadOnly(true);
    t->setFocusPolicy(Qt::NoFocus);
    t->setPlainText(QString::fromUtf8(text));
    return t;
}

}  // namespace

void Op01Estimate::CreateControls() {
    SetCaption("Estimate of Performance At Any Arbitrary Condition" + std::string(40, ' ') +
               "Kestrava-4 (Op01Estimate)");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    setWindowIcon(ProgramIcon());

    BuildTable(kValueCaptions);

    InputText = new QLineEdit(Picture1);
    InputText->setObjectName("InputText");
    // The filter sees a key press before the line edit does, which lets the screen decide on the
    // key instead of the box inserting the character itself.
    InputText->installEventFilter(this);

    Text1 = NewNote(this, "Text1", kLevelNote);
    PlaceTwips(Text1, kTableLeft, TableBottom() + kNoteGap, OptimumTableWidth(), kNoteHeight);

    // The buttons stand 465 twips apart, their height of 405 and a gap of 60. The fourth therefore
    // starts at kTableTop + 1395 and the hints below it at kTableTop + 1920.
    CmdOk = RightButton(this, "CmdOk", "&Return", RightColumnLeft(), kTableTop);
    CmdCancel = RightButton(this, "CmdCancel", "&Cancel", RightColumnLeft(), kTableTop + 465);
    CmdHelp = RightButton(this, "CmdHelp", "&Help", RightColumnLeft(), kTableTop + 2 * 465);
    CmdTrans = RightButton(this, "CmdTrans", "&Transform", RightColumnLeft(), kTableTop + 3 * 465);
    CmdOk->setDefault(true);
    // Stays off until Form_Load has a table that says whether a transformation applies.
    CmdTrans->setEnabled(false);
    SetCancelButton(CmdCancel);

    Text2 = NewNote(this, "Text2", kHints);
    const int hintsTop = kTableTop + 4 * 465 + 60;
    PlaceTwips(Text2, RightColumnLeft(), hintsTop, kNotesWidth, TableBottom() - hintsTop);

    Move(0, 0, RightColumnLeft() + kNotesWidth + 120, TableBottom() + kNoteGap + kNoteHeight + 180);

    connect(LevelGrid, &DisplayGrid::RowColChange, this, [this] { LevelGrid_RowColChange(); });
    connect(LevelGrid, &DisplayGrid::Scroll, this, [this] { Move_InputText(); });
    // A key typed while the grid has the focus is treated as if typed in the box, and the grid
    // gets 0 back in its place.
    connect(LevelGrid, &DisplayGrid::KeyPress, this, [this](int& key) {
        InputText_KeyPress(key);
        key = 0;
    });
    connect(CmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(CmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
    connect(CmdTrans, &QPushButton::clicked, this, [this] { CmdTrans_Click(); });
}

void Op01Estimate::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Center();

    // Read before anything is shown: the Transform button, its tooltip, the notes and the rows all
    // draw on table_.
    table_ = LoadEstimate(Rec, Ana);
    CmdTrans->setEnabled(table_.TransformEnabled);
    CmdTrans->setToolTip(QString::fromStdString(table_.TransformNote));
    ShowNotes();
    // A shorter table takes the note below it up with it.
    if (const int shift = ShowTable(); shift != 0) {
        // With a shift of 300 the note ends at TableBottom() + 120 - 300 + 840, that is 660 below
        // TableBottom(), and the window 180 lower. Once the shift passes 960 the note ends above
        // TableBottom(), and the hints at the right, which reach down to there, set the height
        // instead.
        PlaceTwips(Text1, kTableLeft, TableBottom() + kNoteGap - shift, OptimumTableWidth(), kNoteHeight);
        const int bottom = std::max(TableBottom() + kNoteGap - shift + kNoteHeight, TableBottom()) + 180;
        Move(Left(), Top(), Width(), bottom);
    }

    // The typed levels go to the row the level grid shows as current, the first one to begin with.
    CurrentRow = 0;
    CurrentCol = 0;
    // Move_InputText is called directly as well, so the box is placed even if setting row 0 raises
    // no RowColChange.
    LevelGrid->SetRow(0);
    Move_InputText();
    InputText->setFocus();
}

// What the levels typed or the analysis do not allow, in sight above the note on levels.
void Op01Estimate::ShowNotes() {
    std::string text;
    if (!table_.EstimateNote.empty()) text += table_.EstimateNote + "\n";
    if (!table_.TransformNote.empty()) text += "Transform: " + table_.TransformNote + "\n";
    Text1->setPlainText(QString::fromStdString(text + kLevelNote));
}

// Lays the box over the current level cell and copies the cell's text into it. It does nothing
// without a box or with an empty grid, and the clamp keeps a CurrentRow beyond the grid from being
// used as a row. Scrolling calls it too, because the cell then moves while CurrentRow stays the
// same.
void Op01Estimate::Move_InputText() {
    if (!InputText || LevelGrid->Rows() == 0) return;
    const int row = std::clamp(CurrentRow, 0, LevelGrid->Rows() - 1);
    PlaceTwips(InputText, LevelGrid->LeftTwips() + LevelGrid->ColPos(CurrentCol),
               LevelGrid->TopTwips() + LevelGrid->RowPos(row), LevelGrid->ColWidth(0) + 30,
               LevelGrid->RowHeight(row) + 15);
    InputText->setText(LevelGrid->TextMatrix(row, CurrentCol));
    // A row scrolled out of the grid's view keeps the box out of sight too.
    InputText->setVisible(row >= LevelGrid->TopRow() &&
                          LevelGrid->RowPos(row) + LevelGrid->RowHeight(row) <= LevelGrid->HeightTwips());
}

// Both fields must be taken from the grid before the box is moved, since Move_InputText reads them
// and not the grid's current cell.
void Op01Estimate::LevelGrid_RowColChange() {
    CurrentRow = LevelGrid->Row();
    CurrentCol = LevelGrid->Col();
    Move_InputText();
}

// Tries one character code as the level of CurrentRow. The range check comes before the cast to
// char, so that a larger code cannot be cut down to one that passes. For '3' the code 51 less 48
// gives level 3, which EstimateSetLevel may still turn down. A refusal by either test leaves the
// rows, the notes and the totals as they were.
void Op01Estimate::InputText_KeyPress(int keyAscii) {
    const bool accepted = keyAscii > 0 && keyAscii < 128 &&
                          EstimateKeyAccepted(table_, CurrentRow, static_cast<char>(keyAscii));
    if (!accepted || !EstimateSetLevel(Rec, table_, CurrentRow, keyAscii - '0')) {
        ShowRefusedKey(InputText, keyAscii, {});
        return;
    }
    // A factor's level can move the rows of its interactions with it.
    for (size_t i = 0; i < table_.Rows.size(); ++i)
        ShowOptimumRow(view_, static_cast<int>(i), table_.Rows[i]);
    ShowNotes();
    InputText->setText(QString::fromStdString(table_.Rows[static_cast<size_t>(CurrentRow)].LevelText));
    TotContrLabel->setText(QString::fromStdString(table_.TotContrLabel));
    ExpResLabel->setText(QString::fromStdString(table_.ExpResLabel));
}

// Returning true ends a key here. The keys handed to Form keep their usual work, so Return, Esc
// and Tab still act while the box has the focus.
bool Op01Estimate::eventFilter(QObject* watched, QEvent* e) {
    if (watched == InputText && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        switch (k->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Escape:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                return Form::eventFilter(watched, e);  // the default and cancel buttons, the focus chain
            case Qt::Key_Up:
            case Qt::Key_Down: {
                // The arrows move between the rows as in the grid.
                const int row = CurrentRow + (k->key() == Qt::Key_Up ? -1 : 1);
                // At the first and the last row the arrow is swallowed: no wrapping and no
                // refused-key signal.
                if (row < 0 || row >= LevelGrid->Rows()) return true;
                // The four grids scroll together, so the scroll bar brings the row into view first.
                if (row < VScroll1->value()) VScroll1->setValue(row);
                // Scrolls just far enough to make the row the last one in view. If ten rows were
                // visible from row 0, moving to row 10 would set the bar to 10 - 10 + 1 = 1 and
                // show rows 1 to 10.
                if (row >= VScroll1->value() + kOptimumVisibleRows)
                    VScroll1->setValue(row - kOptimumVisibleRows + 1);
                // CurrentRow is not set here; it follows through LevelGrid_RowColChange when the
                // grid reports its new row.
                LevelGrid->SetRow(row);
                return true;
            }
            default:
                break;
        }
        // A key for which KeyAsciiOf gives 0 is dropped silently, neither tried as a level nor
        // refused.
        if (const int key = KeyAsciiOf(k); key != 0) InputText_KeyPress(key);
        return true;  // the box shows only what the level grid holds
    }
    return Form::eventFilter(watched, e);
}

void Op01Estimate::Store_For_Printing() { StoreOptimumForPrinting(Rec, Opt, table_); }

// Both &Return and &Cancel end in Unload, so the table is stored for printing either way. The
// cancel argument is left untouched: this handler does not hold the window open.
void Op01Estimate::Form_Unload(int& cancel) {
    (void)cancel;
    Store_For_Printing();
}

void Op01Estimate::Form_Resize() { FollowOptimumWindowState(*this); }

void Op01Estimate::cmdOk_Click() { Unload(); }

void Op01Estimate::cmdCancel_Click() { Unload(); }

void Op01Estimate::CmdHelp_Click() { ShowScreenHelp(help::Op01Estimate); }

// The transformation reads ExpResLabel from this form, so this form has to stay loaded while the
// modal screen is up.
void Op01Estimate::CmdTrans_Click() {
    if (Rec.DataType == 2) Forms::Get<Op02EstTransform>().Show(vbModal);
}

}  // namespace kv
