/*
 * Offers the column pairs whose interaction falls in the chosen grid column and writes the picked
 * pair's marks into the factor grid. PrepareList has to succeed first: it fills PairList, which
 * Form_Load turns into list rows and cmdOk_Click reads back by row number. The list, its scroll
 * bar and the Text1 highlight stay in step through SelectedRow and Move_Text_Box, while ListBusy
 * keeps the row handler from answering the code's own moves. OK unloads the dialog only once both
 * interaction columns are written; a refusal leaves it open.
 */
#include "design/screens/ThreeLevelInter.h"

#include <QEvent>
#include <QTableWidget>

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_help.h"
#include "core/screens/shared_state.h"
#include "design/screens/FactorGrid.h"
#include "design/screens/factor_grid_rows.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/busy_guard.h"
#include "platform/qt/controls.h"
#include "platform/qt/figure_box.h"
#include "platform/qt/hourglass_guard.h"

namespace kv {
namespace {

constexpr int kListLeft = 240;
constexpr int kListTop = 720;
constexpr int kListWidth = 3600;
constexpr int kShownRows = 7;

}  // namespace

bool SpecialInt::PrepareList() {
    const int columns = ThreeLevelColumns(Rec.CurrentArrayName);
    const std::string path = ThreeLevelDataFilePath();
    std::string problem;
    // The table and the pairs are built in locals and moved into the members only at the end, so a
    // failed read or an empty pair list leaves the members as they were.
    ThreeLevelTable read = EmptyThreeLevelTable();
    if (!ReadThreeLevelInteractions(path, columns, read, problem)) {
        MsgBox(ThreeLevelFileMessage(path, problem));
        return false;
    }
    std::vector<ThreeLevelPair> pairs = PairsWithInteractionColumn(read, columns, CurrentColumn);
    if (pairs.empty()) {
        MsgBox(NoInteractingPairMessage(CurrentColumn));
        return false;
    }
    ThreeLevelInteractions = std::move(read);
    PairList = std::move(pairs);
    return true;
}

void SpecialInt::CreateControls() {
    setWindowIcon(ProgramIcon());
    Label1 = NewLabel(this, "Label1", QString(), 240, 180, 5400, 300);

    // One column of pairs under a header row; the list's own scroll bar is beside it.
    IntGrid = NewGrid(this, "IntGrid", 1, 0);
    IntGrid->SetCols(1);
    IntGrid->table()->setFocusPolicy(Qt::ClickFocus);

    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setReadOnly(true);
    ShowsFromFirstDigit(Text1);
    Text1->setFrame(false);
    Text1->setAlignment(Qt::AlignCenter);
    QPalette p = Text1->palette();
    p.setColor(QPalette::Base, QColor(0, 0, 128));
    p.setColor(QPalette::Text, QColor(255, 255, 255));
    Text1->setPalette(p);
    Text1->installEventFilter(this);

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(kShownRows);

    // The gap of 255 twips after the list is the scroll bar's width. With the constants above the
    // buttons start at 240 + 3600 + 255 + 360 = 4455, and the form is 4455 + 1215 + 240 = 5910
    // twips wide.
    const int buttonsLeft = kListLeft + kListWidth + 255 + 360;
    CmdOk = NewButton(this, "CmdOk", "&OK", buttonsLeft, kListTop, 1215, 405);
    CmdCancel = NewButton(this, "CmdCancel", "&Cancel", buttonsLeft, kListTop + 525, 1215, 405);
    Cmdhelp = NewButton(this, "Cmdhelp", "&Help", buttonsLeft, kListTop + 1050, 1215, 405);
    SetCancelButton(CmdCancel);
    const int listHeight = PairListHeightTwips(kShownRows);
    Move(0, 0, buttonsLeft + 1215 + 240, kListTop + listHeight + 360);
    setFixedSize(size());

    connect(IntGrid, &DisplayGrid::RowColChange, this, [this] { IntGrid_RowColChange(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int) { vscroll1_Change(); });
    connect(CmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    // The factor grid's topic tells how interaction columns are reserved.
    connect(Cmdhelp, &QPushButton::clicked, this, [] { ShowScreenHelp(help::FactorGrid); });
}

void SpecialInt::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Center();
    BusyGuard busy(ListBusy);
    SetCaption("Interaction Between 3-Level Factors");
    Label1->setText("Study of interaction between factors requires two 3-level columns.");

    // One row more than the list rows, for the header. Rows beyond the last pair stay blank, and
    // cmdOk_Click refuses them.
    IntGrid->SetRows(kThreeLevelListRows + 1);
    IntGrid->SetFixedRows(1);
    IntGrid->SetColWidth(0, kListWidth - 30);
    IntGrid->SetColAlignment(0, 2);
    int lastFilled = 0;
    for (const ThreeLevelPair& pair : PairList) {
        ++lastFilled;
        IntGrid->SetTextMatrix(lastFilled, 0,
                               QString::fromStdString(ThreeLevelListText(pair, CurrentColumn)));
    }
    // The heights must be set before RowPos is asked below, or the highlight would be placed by
    // the old row positions.
    SetRowHeights();
    const int listHeight = PairListHeightTwips(kShownRows);
    IntGrid->MoveTwips(kListLeft, kListTop, kListWidth, listHeight);

    // The handler is held off here by ListBusy, so SelectedRow and the highlight are set by hand
    // to match row 1.
    IntGrid->SetRow(1);
    SelectedRow = 1;
    PlaceTwips(Text1, kListLeft + 15, kListTop + IntGrid->RowPos(1), kListWidth - 30, kPairRowTwips);
    Text1->setText(IntGrid->TextMatrix(1, 0));

    VScroll1->hide();
    // The bar's value counts the pairs scrolled off the top. With 10 pairs the range is 0 to 3,
    // and at 3 the list shows rows 4 to 10.
    if (lastFilled > kShownRows) {
        VScroll1->setRange(0, lastFilled - kShownRows);
        VScroll1->setValue(0);
        PlaceTwips(VScroll1, kListLeft + kListWidth, kListTop, 255, listHeight);
        VScroll1->show();
    }
}

void SpecialInt::SetRowHeights() {
    for (int r = 0; r < IntGrid->Rows(); ++r) IntGrid->SetRowHeight(r, kPairRowTwips);
}

// Keeps the row within the seven visible ones and lays the highlight over it. The row is a
// reference, so the caller's SelectedRow takes the corrected number: with top row 4, row 2 becomes
// 4 and row 12 becomes 10.
void SpecialInt::Move_Text_Box(int16_t& row) {
    {
        // SetRow would otherwise call back through IntGrid_RowColChange into this method. The
        // guard ends with this block, before the highlight is placed.
        BusyGuard busy(ListBusy);
        const int top = IntGrid->TopRow();
        if (row < top) row = static_cast<int16_t>(top);
        if (row > top + kShownRows - 1) row = static_cast<int16_t>(top + kShownRows - 1);
        IntGrid->SetRow(row);
    }
    SetRowHeights();
    PlaceTwips(Text1, kListLeft + 15, kListTop + IntGrid->RowPos(row), kListWidth - 30, kPairRowTwips);
    Text1->setText(IntGrid->TextMatrix(row, 0));
    Text1->show();
    Text1->raise();
}

void SpecialInt::IntGrid_RowColChange() {
    if (ListBusy == -1) return;
    SelectedRow = static_cast<int16_t>(IntGrid->Row());
    Move_Text_Box(SelectedRow);
}

void SpecialInt::vscroll1_Change() {
    // Value 0 stands for top row 1, since row 0 is the fixed header. A selected row that scrolls
    // out of view is then pulled to the nearest visible one.
    IntGrid->SetTopRow(VScroll1->value() + 1);
    Move_Text_Box(SelectedRow);
}

// The highlight is never typed into: the focus goes on to the list.
bool SpecialInt::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Text1 && e->type() == QEvent::FocusIn) IntGrid->table()->setFocus();
    return Form::eventFilter(watched, e);
}

void SpecialInt::cmdOk_Click() {
    FactorGrid& g = DesignGrid();
    // Holds off the factor grid's own handler while its cells are read and written; the last line
    // of this method lifts it on the refusing paths too.
    App.FactorGridBusy = -1;
    const int rememberedRow = g.FactGrid->Row(), rememberedCol = g.FactGrid->Col();
    const int c = CurrentColumn;
    const int r = IntGrid->Row();
    if (r < 1 || r > static_cast<int>(PairList.size())) {
        // A row of the list without a pair: nothing to place, least of all into the grid's header row.
        MsgBox(kNoPairOnRowMessage);
    } else {
        // List row 1 is the first pair, at index 0, because of the header row. The pair's other
        // member is its second interaction column; the chosen column is the first.
        const ThreeLevelPair pair = PairList[static_cast<size_t>(r - 1)];
        // The edit box went back into its cell when this dialog opened, so the cells tell all.
        if (!IsEmptyGridRow(GridRowTexts(g, pair.other)) || !IsEmptyGridRow(GridRowTexts(g, c))) {
            MsgBox("In order to place this interaction, column " + std::to_string(c) + " and column " +
                   std::to_string(pair.other) + " must be completely empty.");
        } else {
            const FactorRowTexts marked = InteractionRowTexts(ThreeLevelColumnName(pair));
            // The other column gets only its name and Level 1, so its Level 2 to 4 cells keep what
            // they held; the chosen column is written in full.
            WriteGridRow(g, pair.other, marked, true);
            WriteGridRow(g, c, marked);
            Hide();
            Unload();
        }
    }
    // Puts the grid's current cell back where the user left it, whether or not anything was
    // placed.
    SetGridCellQuietly(g, rememberedRow, rememberedCol);
    App.FactorGridBusy = 0;
}

void SpecialInt::cmdCancel_Click() {
    Hide();
    Unload();
}

void SpecialInt::Form_Resize() { FollowDialogState(*this); }

}  // namespace kv
