/*
 * Lists the column pairs that interact in CurrentColumn and reserves that column in the factor
 * grid for the pair chosen. CurrentColumn must be set before loading, which searches the pairs,
 * fills the list and sizes the window around it. A text box laid over the selected row serves as
 * the highlight and follows each selection and scroll. Rec.GridUpdating at -1 mutes the list's own
 * change events while code moves the selection. OK checks the list row, the target column and the
 * two source columns, in that order, before it writes anything.
 */
#include "design/screens/Colinter.h"

#include <QEvent>
#include <QTableWidget>

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/screens/PictureForm.h"
#include "core/screens/shared_state.h"
#include "design/screens/FactorGrid.h"
#include "design/screens/factor_grid_rows.h"
#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/figure_box.h"
#include "platform/qt/hourglass_guard.h"

namespace kv {
namespace {

// Shared by the list and the highlight, which must keep the same origin to lie exactly over a row.
constexpr int kListLeft = 240;
constexpr int kListTop = 2520;
constexpr int kListWidth = 3600;

}  // namespace

void Colinter::CreateControls() {
    SetCaption("Interacting Columns Selection" + std::string(56, ' ') + "(Colinter)");
    setWindowIcon(ProgramIcon());

    const char* lines[] = {"This feature allows you to see all of the ",
                           "possible interactions for the column you",
                           "have selected on the factor design screen.",
                           "Select an interaction by pointing to it with ",
                           "the mouse and clicking.  The interaction will ",
                           "then be highlighted.  Next, click on the 'OK'",
                           "button to place this interaction.  Click on the",
                           "'Cancel' button at any time if you do not wish ",
                           "to place an interaction."};
    // The ninth line starts at 150 + 8 * 255 = 2190 and ends at 2445, just above the list at 2520.
    for (int i = 0; i < 9; ++i) {
        const std::string name = "Label" + std::to_string(i + 1);
        NewLabel(this, name.c_str(), lines[i], 240, 150 + i * 255, 4200, 255);
    }

    // One column of pairs under a header row; the list's own scroll bar is beside it.
    InterGrid = NewGrid(this, "InterGrid", 1, 0);
    InterGrid->SetCols(1);
    InterGrid->table()->setFocusPolicy(Qt::ClickFocus);

    MoveText = new QLineEdit(this);
    MoveText->setObjectName("MoveText");
    MoveText->setReadOnly(true);
    ShowsFromFirstDigit(MoveText);
    MoveText->setAlignment(Qt::AlignCenter);
    MoveText->setFrame(false);
    QPalette p = MoveText->palette();
    p.setColor(QPalette::Base, QColor(0, 0, 128));
    p.setColor(QPalette::Text, QColor(255, 255, 255));
    MoveText->setPalette(p);
    // Lets eventFilter pass the focus on when the box is clicked or tabbed into.
    MoveText->installEventFilter(this);

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    VScroll1->setSingleStep(1);
    VScroll1->hide();

    CmdOk = NewButton(this, "CmdOk", "&OK");
    CmdCancel = NewButton(this, "CmdCancel", "&Cancel");
    SetCancelButton(CmdCancel);

    connect(InterGrid, &DisplayGrid::RowColChange, this, [this] { InterGrid_RowColChange(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int) { vscroll1_Change(); });
    connect(CmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void Colinter::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    ClosedByCode = 0;
    // Filling the grid and setting its row may raise RowColChange; at -1 the handler returns at
    // once, so the highlight is not placed on a half-built list.
    Rec.GridUpdating = -1;

    SearchColumns = static_cast<int16_t>(ColumnInteractionSearchColumns(Rec));
    PairList = PairsInteractingIn(App.InteractionTable64, SearchColumns, CurrentColumn);
    PairCount = static_cast<int16_t>(PairList.size());

    // An empty list keeps one blank row, so that the header stays a header.
    InterGrid->SetRows(std::max<int>(PairCount, 1) + 1);
    InterGrid->SetFixedRows(1);
    InterGrid->SetColWidth(0, kListWidth - 30);
    InterGrid->SetColAlignment(0, 2);
    InterGrid->SetFixedAlignment(0, 2);
    InterGrid->SetTextMatrix(0, 0, "Interactions");
    for (int k = 1; k <= PairCount; ++k)
        InterGrid->SetTextMatrix(
            k, 0, QString::fromStdString(PairListText(PairList[static_cast<size_t>(k - 1)], CurrentColumn)));
    SetRowHeights();

    // Up to 7 pairs show whole; up to 13, seven at a time; more, thirteen at a time.
    const int shown = PairCount <= 7 ? std::max<int>(PairCount, 1) : PairCount <= 13 ? 7 : 13;
    const int listHeight = PairListHeightTwips(shown);
    InterGrid->MoveTwips(kListLeft, kListTop, kListWidth, listHeight);
    // The last scroll position brings the last pair to the bottom of the list. With 10 pairs, 7
    // show and the range is 0 to 3, ending on rows 4 to 10; with 31 pairs, 13 show and the range
    // is 0 to 18, ending on rows 19 to 31.
    if (PairCount > 7) {
        VScroll1->setRange(0, PairCount - shown);
        VScroll1->setPageStep(shown);
        VScroll1->setValue(0);
        PlaceTwips(VScroll1, kListLeft + kListWidth, kListTop, 255, listHeight);
        VScroll1->show();
    } else {
        VScroll1->hide();
    }
    const int buttonsLeft = kListLeft + kListWidth + 255 + 360;
    PlaceTwips(CmdOk, buttonsLeft, kListTop, 1215, 405);
    PlaceTwips(CmdCancel, buttonsLeft, kListTop + 525, 1215, 405);
    // The two buttons reach 525 + 405 = 930 twips below the list's top, so a shorter list must not
    // make the window cut them off.
    Move(0, 0, buttonsLeft + 1215 + 240, kListTop + std::max(listHeight, 930) + 300);
    setFixedSize(size());
    Center();

    // Row 1 is selected while events are still muted, then the highlight is placed by a direct
    // call.
    InterGrid->SetRow(1);
    Rec.GridUpdating = 0;
    int16_t row = 1;
    Move_Text_Box(row);
}

void Colinter::SetRowHeights() {
    for (int r = 0; r < InterGrid->Rows(); ++r) InterGrid->SetRowHeight(r, kPairRowTwips);
}

// Moves the selection and the highlight to `row`, first pulling it into the visible part, and
// hands the corrected row back. With 20 pairs and top row 5, row 2 becomes 5 and row 20 becomes
// 17.
void Colinter::Move_Text_Box(int16_t& row) {
    SetRowHeights();
    Rec.GridUpdating = -1;
    const int top = InterGrid->TopRow();
    // One less than the rows Form_Load shows at a time, 13 or 7. The two places must change
    // together, or the highlight could land outside the list.
    const int span = PairCount > 13 ? 12 : 6;
    if (row < top) row = static_cast<int16_t>(top);
    if (row > top + span) row = static_cast<int16_t>(top + span);
    // A short list can end before top + span; this keeps the row inside the grid.
    if (row >= InterGrid->Rows()) row = static_cast<int16_t>(InterGrid->Rows() - 1);
    // Muted, because a change event from here would call this method again.
    InterGrid->SetRow(row);
    Rec.GridUpdating = 0;
    InterGrid->SetColWidth(0, kListWidth - 30);
    PlaceTwips(MoveText, kListLeft + 15, kListTop + InterGrid->RowPos(row), kListWidth - 30, kPairRowTwips);
    MoveText->setText(InterGrid->TextMatrix(row, 0));
    MoveText->show();
    MoveText->raise();
}

// Reacts to selections by the user; those made by code arrive with GridUpdating at -1 and are
// ignored.
void Colinter::InterGrid_RowColChange() {
    if (Rec.GridUpdating == -1) return;
    int16_t row = static_cast<int16_t>(InterGrid->Row());
    Move_Text_Box(row);
}

// Scrolling can change the selection: a row that leaves the visible part is replaced by the
// nearest visible one, since the highlight has to stay on the list.
void Colinter::vscroll1_Change() {
    InterGrid->SetTopRow(VScroll1->value() + 1);
    int16_t row = static_cast<int16_t>(InterGrid->Row());
    Move_Text_Box(row);
}

// The highlight is never typed into: the focus goes on to the list.
bool Colinter::eventFilter(QObject* watched, QEvent* e) {
    if (watched == MoveText && e->type() == QEvent::FocusIn) InterGrid->table()->setFocus();
    return Form::eventFilter(watched, e);
}

// A missing pair or an occupied target column keeps the dialog open, so those branches set
// ClosedByCode back to 0. Unsuitable source columns close it without writing to the column, so
// that the user can assign factors there first.
void Colinter::cmdOk_Click() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    ClosedByCode = -1;
    App.FactorGridBusy = -1;
    FactorGrid& g = DesignGrid();
    const int rememberedRow = g.FactGrid->Row(), rememberedCol = g.FactGrid->Col();
    const int c = CurrentColumn;
    auto putBack = [&] { SetGridCellQuietly(g, rememberedRow, rememberedCol); };

    // An empty list still has one blank row: with PairCount 0, row 1 is greater than 0 and is
    // refused here, before PairList is indexed.
    const int listRow = InterGrid->Row();
    if (listRow < 1 || listRow > PairCount) {
        // Released before the message, so that the hourglass is not held while the user reads it.
        hourglass.Release();
        MsgBox(PairCount == 0 ? NoInteractingPairMessage(c) : kNoPairOnRowMessage);
        ClosedByCode = 0;
        return;
    }
    // The edit box went back into its cell when this dialog opened, so the cells tell all.
    if (c < 1 || c >= g.FactGrid->Rows() || !IsEmptyGridRow(GridRowTexts(g, c))) {
        hourglass.Release();
        MsgBox("Before you can place interaction, column " + Str(c) + " must be RESET or empty.");
        putBack();
        ClosedByCode = 0;
        return;
    }
    const ColumnPair pair = PairList[static_cast<size_t>(listRow - 1)];
    int16_t i = pair.first, j = pair.second;
    if (g.CheckInteractionRows(i, j)) {
        App.FactorGridBusy = -1;
        // std::to_string adds no leading blank, so columns 1 and 2 give "INTER COLS 1 x 2".
        WriteGridRow(g, c, InteractionRowTexts(InteractionColumnName(std::to_string(i), std::to_string(j))));
        // Writing the row may move the grid's current cell; this returns it to where the user left
        // it.
        putBack();
        Hide();
        Unload();
        App.FactorGridBusy = 0;
        hourglass.Release();
        return;
    }
    MsgBox(
        "Column " + std::to_string(i) + " and column " + std::to_string(j) +
        " must have 2-level factors only.  Be sure to assign two 2-level factors in these two columns before "
        "completing Inner Array Design tasks.");
    Hide();
    Unload();
    putBack();
    hourglass.Release();
}

// Leaves the factor grid as it was. Setting ClosedByCode before Unload tells Form_Unload that a
// button closed the dialog.
void Colinter::cmdCancel_Click() {
    HourglassGuard hourglass;
    ClosedByCode = -1;
    Hide();
    Unload();
}

void Colinter::Form_Unload(int& cancel) {
    (void)cancel;
    // Still 0 when neither button closed the dialog, as with the window's own close box. The mouse
    // pointer is then reset here.
    if (ClosedByCode == 0) {
        ClosedByCode = -1;
        SetScreenMousePointer(vbDefault);
    }
}

void Colinter::Form_Resize() { FollowDialogState(*this); }

}  // namespace kv
