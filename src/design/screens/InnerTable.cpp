/*
 * Lets the user edit the levels of the inner or outer array in a grid, with a second one-row grid
 * of column totals kept below it. Loading copies the array out of the experiment record, and from
 * then on the grid's cell texts are the working copy. An edit box lies over the current cell;
 * Target is the cell it goes to and Edit the cell it came from, and each move writes its text back
 * before it takes up the next cell. ArrayGridBusy silences the grid's cell-change handler while
 * code moves the cursor. OK reads the grid, runs the checks and alone stores the levels; Cancel
 * drops them.
 */
#include "design/screens/InnerTable.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/report_frame.h"
#include "core/screen_codes.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/Initial_Entry.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_help.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "design/array_report.h"
#include "design/screens/Comment.h"
#include "design/screens/FactorGrid.h"
#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"
#include "platform/basic/typed_numbers.h"
#include "platform/qt/busy_guard.h"
#include "platform/qt/controls.h"
#include "platform/qt/figure_box.h"
#include "platform/qt/hourglass_guard.h"
#include "platform/qt/printing.h"
#include "platform/qt/typed_box.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::InnerTable, InnerTable);

namespace {

// Sizes are in twips and become pixels through TwipsToPx.
constexpr int kLevelColTwips = 350;
constexpr int kHeaderColTwips = 400;
constexpr int kRowTwips = 255;
// The two visible counts serve both Layout, which sizes the grid and the bars' ranges, and the
// scroll handlers, which clamp the current cell to the same window. Changing them in one place
// only would let the edit box land on a cell out of view.
constexpr int kVisibleCols = 15;
constexpr int kVisibleRows = 16;
constexpr int kLeft = 240;
constexpr int kGridTop = 660;
// Where the grid starts when the bar that scrolls its columns stands above it, below the array type.
constexpr int kGridTopUnderBar = 900;
constexpr int kButtonWidth = 1095;

// The grid's own scroll bars are off because HScroll1 and VScroll1 do the scrolling; the level
// grid and the totals must move sideways together.
DisplayGrid* LevelGrid(QWidget* parent, const char* objectName) {
    auto* g = new DisplayGrid(parent);
    g->setObjectName(objectName);
    g->SetScrollBarsEnabled(false);
    return g;
}

}  // namespace

void InnerTable::CreateControls() {
    setWindowIcon(ProgramIcon());
    Label1 = new QLabel("Array Type:", this);
    Label1->setObjectName("Label1");
    PlaceTwips(Label1, kLeft, 150, 1080, 300);
    txtArrayType = new QLineEdit(this);
    txtArrayType->setObjectName("txtArrayType");
    txtArrayType->setReadOnly(true);
    ShowsFromFirstDigit(txtArrayType);
    txtArrayType->setFocusPolicy(Qt::NoFocus);
    PlaceTwips(txtArrayType, kLeft + 1080, 120, 1200, 330);

    ArrayGrid = LevelGrid(this, "ArrayGrid");
    // The grid takes the typed levels; Tab goes on to the next cell, as on a sheet.
    ArrayGrid->SetTabMovesCell(true);
    TotalGrid = LevelGrid(this, "TotalGrid");
    // The totals are for reading only, so this grid takes no focus and shows no highlighted cell.
    TotalGrid->table()->setFocusPolicy(Qt::NoFocus);
    TotalGrid->SetHighLight(false);
    // A total too wide for its narrow cell is not shortened to dots.
    TotalGrid->table()->setTextElideMode(Qt::ElideNone);

    // Digits reach the box only through its key filter: text pasted, cut, dropped or undone into it would go
    // back into the grid unchecked (a level of 12, an empty cell) and from there into the experiment. So the
    // box takes nothing by itself.
    Text1 =
        NewGridEditBox(this, BoxHolds::Number("The level"), [](const TextAroundKey&, int) { return false; });
    Text1->setReadOnly(true);
    Text1->setAlignment(Qt::AlignCenter);
    // The box gets the focus by a mouse click alone, never by Tab, so typing normally stays with
    // the grid.
    Text1->setFocusPolicy(Qt::ClickFocus);
    Text1->setContextMenuPolicy(Qt::NoContextMenu);
    Text1->setAcceptDrops(false);
    // A level put back by Escape counts in its column's total again.
    Text1->SetAfterUndo([this] { ShowColumnTotal(Text1->Col()); });
    // A pale ground shows where a typed digit goes.
    QPalette p = Text1->palette();
    p.setColor(QPalette::Base, QColor(255, 255, 192));
    Text1->setPalette(p);

    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName("HScroll1");
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");

    cmdExamine = NewButton(this, "cmdExamine", "&Examine");
    CmdResCol = NewButton(this, "CmdResCol", "Reset &Col");
    CmdResArr = NewButton(this, "CmdResArr", "Reset &Array");
    CmdPrint = NewButton(this, "CmdPrint", "&Print");
    CmdHelp = NewButton(this, "CmdHelp", "&Help");
    CmdCancel = NewButton(this, "CmdCancel", "&Cancel");
    CmdOk = NewButton(this, "CmdOk", "&OK");

    connect(ArrayGrid, &DisplayGrid::RowColChange, this, [this] { ArrayGrid_RowColChange(); });
    // The key comes by reference, so the handler can refuse it by setting it to 0.
    connect(ArrayGrid, &DisplayGrid::KeyPress, this, [this](int& key) { ArrayGrid_KeyPress(key); });
    connect(ArrayGrid, &DisplayGrid::Scroll, this, [this] { SyncScroll(); });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int) { hscroll1_Change(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int) { vscroll1_Change(); });
    connect(cmdExamine, &QPushButton::clicked, this, [this] { cmdExamine_Click(); });
    connect(CmdResCol, &QPushButton::clicked, this, [this] { CmdResCol_Click(); });
    connect(CmdResArr, &QPushButton::clicked, this, [this] { CmdResArr_Click(); });
    connect(CmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(CmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    KeysBackAfterButtons(this, [this]() -> QWidget* { return ArrayGrid; });
}

// Fills the grid from the record, lays out the window and then places the box, in that order,
// because the box is positioned from the grid's geometry and takes its text from the current cell.
// If the array can't be loaded, the screen unloads itself before anything is sized.
void InnerTable::Form_Load() {
    HourglassGuard hourglass(*this);
    ClosedByCode = 0;
    // Declared outside the guarded block because the reference array and the message are still
    // needed after it.
    EditorArrays arrays;
    {
        BusyGuard busy(ArrayGridBusy);
        // Nonzero tells Move_Text_Box that the box holds no cell's text yet, so the first
        // placement writes nothing back into the grid.
        FirstPlacement = -1;

        if (!LoadEditorArrays(Rec, arrays)) {
            // Nothing to show: say why and go back the way Cancel goes.
            hourglass.Release();
            MsgBox(arrays.message, vbOKOnly | vbExclamation, "Warning");
            // Marks the close as the program's own, so that Form_Unload leaves the WhichForm set
            // on the next line alone.
            ClosedByCode = -1;
            Rec.WhichForm = EditorCancelTarget(Rec);
            Unload();
            return;
        }
        ArrayRows = arrays.rows;
        ArrayColumns = arrays.columns;
        SetCaption(Rec.EditArray == "INNER" ? "Edit Inner Array" : "Edit Outer Array");

        // One more row and column than the array has: row 0 and column 0 hold the numbers, so
        // trial t and column c sit at grid cell (t, c) with no offset.
        ArrayGrid->SetRows(ArrayRows + 1);
        ArrayGrid->SetCols(ArrayColumns + 1);
        ArrayGrid->SetFixedRows(1);
        ArrayGrid->SetFixedCols(1);
        TotalGrid->SetRows(1);
        TotalGrid->SetCols(ArrayColumns + 1);
        TotalGrid->SetFixedRows(0);
        TotalGrid->SetFixedCols(1);
        for (int c = 0; c <= ArrayColumns; ++c) {
            ArrayGrid->SetColAlignment(c, 2);
            ArrayGrid->SetFixedAlignment(c, 2);
            TotalGrid->SetColAlignment(c, 2);
            TotalGrid->SetFixedAlignment(c, 2);
        }
        ApplySizes();
        for (int t = 1; t <= ArrayRows; ++t) ArrayGrid->SetTextMatrix(t, 0, QString::number(t));
        for (int c = 1; c <= ArrayColumns; ++c) {
            ArrayGrid->SetTextMatrix(0, c, QString::number(c));
            for (int t = 1; t <= ArrayRows; ++t)
                ArrayGrid->SetTextMatrix(t, c, QString::number(arrays.shown(t, c)));
            // The first totals come from the loaded array; later ones are summed again from the
            // grid's text.
            TotalGrid->SetTextMatrix(0, c, QString::number(ColumnTotal(arrays.shown, ArrayRows, c)));
        }
        TotalGrid->SetTextMatrix(0, 0, "Total");
        // The header column is narrow: a smaller type lets the word show whole.
        if (QTableWidgetItem* item = TotalGrid->table()->item(0, 0)) {
            QFont small = item->font();
            small.setPointSizeF(small.pointSizeF() * 0.7);
            item->setFont(small);
        }
        Layout();

        // An array without trials or columns has no cell for the box to lie on, so it stays
        // hidden.
        if (ArrayRows > 0 && ArrayColumns > 0) {
            TargetCol = TargetRow = 1;
            SetCurrent(1, 1);
            Move_Text_Box();
            EditCol = EditRow = 1;
        } else {
            Text1->hide();
        }
    }

    // From here on the standard array, unmarked, is the reference of the reset commands.
    WorkArray = arrays.reference;
    // Without a reference the reset buttons are disabled, and OK passes a null pointer in its
    // place to the level count check.
    HasReference = arrays.hasReference;
    CmdResCol->setEnabled(HasReference);
    CmdResArr->setEnabled(HasReference);
    txtArrayType->setText(QString("  L - %1").arg(ArrayRows));
    // The grid takes the typed levels from the start.
    ArrayGrid->setFocus();
    Center();
    // The levels typed here reach the array by OK alone.
    WatchTypedWork([this] {
        return GridEntries(*ArrayGrid, -1, -1, {}, [](int, int, const std::string& text) {
            return HeldNumber(WholeNumber(text), text);
        });
    });
    // The hourglass goes before the message, which can come with a successful load too.
    hourglass.Release();
    if (!arrays.message.empty()) MsgBox(arrays.message, vbOKOnly | vbExclamation, "Warning");
}

void InnerTable::ApplySizes() {
    ArrayGrid->SetColWidth(0, kHeaderColTwips);
    TotalGrid->SetColWidth(0, kHeaderColTwips);
    for (int c = 1; c <= ArrayColumns; ++c) {
        ArrayGrid->SetColWidth(c, kLevelColTwips);
        TotalGrid->SetColWidth(c, kLevelColTwips);
    }
    for (int r = 0; r < ArrayGrid->Rows(); ++r) ArrayGrid->SetRowHeight(r, kRowTwips);
    TotalGrid->SetRowHeight(0, kRowTwips);
}

// At most 15 columns and 16 trials show at once; the bars beside the grid scroll the rest. The grids are
// sized to show exactly that many cells.
void InnerTable::Layout() {
    const int vc = std::min<int>(ArrayColumns, kVisibleCols);
    const int vr = std::min<int>(ArrayRows, kVisibleRows);
    const int colPx = DisplayGrid::TwipsToPx(kLevelColTwips),
              headPx = DisplayGrid::TwipsToPx(kHeaderColTwips);
    const int rowPx = DisplayGrid::TwipsToPx(kRowTwips);
    const int frame = 2;
    const int left = DisplayGrid::TwipsToPx(kLeft);
    const int top = DisplayGrid::TwipsToPx(ArrayColumns > kVisibleCols ? kGridTopUnderBar : kGridTop);
    // The header column, the visible level columns and the frame: with 7 columns that is 400 + 7 *
    // 350 = 2850 twips plus 2 pixels. The height counts one row more than the visible trials, for
    // the header row.
    const int width = headPx + vc * colPx + frame;
    const int height = (vr + 1) * rowPx + frame;
    ArrayGrid->setGeometry(left, top, width, height);
    const int totalTop = top + height + DisplayGrid::TwipsToPx(25);
    TotalGrid->setGeometry(left, totalTop, width, rowPx + frame);

    const int bar = DisplayGrid::TwipsToPx(255);
    if (ArrayColumns > kVisibleCols) {
        HScroll1->setGeometry(left, top - DisplayGrid::TwipsToPx(75) - bar, width, bar);
        // The bar counts from 0 and the grid's level columns from 1, so value v shows column v + 1
        // first. With 31 columns the range is 0 to 16, and 16 shows columns 17 to 31.
        HScroll1->setRange(0, ArrayColumns - kVisibleCols);
        HScroll1->setPageStep(kVisibleCols);
        HScroll1->show();
    } else {
        HScroll1->hide();
    }
    int right = left + width;
    if (ArrayRows > kVisibleRows) {
        VScroll1->setGeometry(right + DisplayGrid::TwipsToPx(75), top, bar, height);
        // Same rule for trials: 54 rows give 0 to 38, and 38 shows trials 39 to 54.
        VScroll1->setRange(0, ArrayRows - kVisibleRows);
        VScroll1->setPageStep(kVisibleRows);
        VScroll1->show();
        right += DisplayGrid::TwipsToPx(75) + bar;
    } else {
        VScroll1->hide();
    }

    const int resetTop = totalTop + rowPx + frame + DisplayGrid::TwipsToPx(80);
    const int resetW = DisplayGrid::TwipsToPx(1215), btnH = DisplayGrid::TwipsToPx(405);
    // With 15 columns or more the grid is wide enough to set the two reset buttons in from its
    // left edge; below that they start flush with it.
    const bool wide = ArrayColumns >= kVisibleCols;
    const int resColLeft = left + (wide ? static_cast<int>(1.2 * resetW) : 0);
    CmdResCol->setGeometry(resColLeft, resetTop, resetW, btnH);
    CmdResArr->setGeometry(resColLeft + static_cast<int>((wide ? 1.2 : 1.1) * resetW), resetTop, resetW,
                           btnH);

    // The other buttons stand in a column at the window's right edge, right of the grid and of the reset
    // buttons below it (a small array's grid is narrower than the two of them).
    const int btnW = DisplayGrid::TwipsToPx(kButtonWidth);
    // QRect's right() is the last pixel inside the rectangle, hence the + 1.
    const int contentRight = std::max(right, CmdResArr->geometry().right() + 1);
    const int windowW =
        std::max(contentRight + DisplayGrid::TwipsToPx(240) + btnW + DisplayGrid::TwipsToPx(230),
                 DisplayGrid::TwipsToPx(3870));
    // 1325 twips is the button width of 1095 plus the 230 left free at the window's right edge.
    const int btnLeft = windowW - DisplayGrid::TwipsToPx(1325);
    int y = top;
    for (QPushButton* b : {CmdOk, CmdCancel, CmdHelp, CmdPrint, cmdExamine}) {
        b->setGeometry(btnLeft, y, btnW, btnH);
        y += btnH + DisplayGrid::TwipsToPx(120);
    }
    // The window ends below whichever reaches lower, the reset buttons or the button column; y
    // already includes the gap after the last button.
    const int windowH = std::max(resetTop + btnH, y) + DisplayGrid::TwipsToPx(240);
    setFixedSize(windowW, windowH);
}

// Moves the grid's cursor without running ArrayGrid_RowColChange. The edit box does not follow, so
// a caller that wants it on the new cell must set TargetRow and TargetCol and call Move_Text_Box.
void InnerTable::SetCurrent(int row, int col) {
    BusyGuard busy(ArrayGridBusy);
    ArrayGrid->SetRow(row);
    ArrayGrid->SetCol(col);
}

// The grid scrolled by itself (arrow keys, the wheel): the totals and the bars follow.
void InnerTable::SyncScroll() {
    // Done even while syncing_ is set, since the totals must stay under their columns however the
    // grid came to scroll.
    TotalGrid->SetLeftCol(ArrayGrid->LeftCol());
    if (syncing_) return;
    // Blocked signals keep the bars from calling their change handlers, which would move the
    // current cell into view and take the focus.
    const QSignalBlocker h(HScroll1), v(VScroll1);
    HScroll1->setValue(ArrayGrid->LeftCol() - 1);
    VScroll1->setValue(ArrayGrid->TopRow() - 1);
}

int InnerTable::CellLevel(int row, int col) const {
    // A cell holds one level digit, read whole; anything else (an empty cell) is no level, 0, which the level
    // check refuses.
    const double level = WholeNumber(ArrayGrid->TextMatrix(row, col).toStdString()).value_or(0);
    // Held to what a byte can store, as the level tables use uint8_t: a text of 300 reads as 255
    // instead of wrapping to 44.
    return static_cast<int>(std::clamp(level, 0.0, 255.0));
}

// Takes the levels from the grid's text, not from the edit box, so a typed digit must be in its
// cell before this is called. Indexes start at 1, as in the grid.
Table2<uint8_t> InnerTable::GridLevels() const {
    Table2<uint8_t> cells = EmptyLevelTable();
    for (int t = 1; t <= ArrayRows; ++t)
        for (int c = 1; c <= ArrayColumns; ++c)
            cells(t, c) = static_cast<uint8_t>(std::clamp(CellLevel(t, c), 0, 255));
    return cells;
}

// Writes the box's text back into the cell it leaves (EditRow, EditCol), then lays it over the
// target cell. The grid's current cell must already be the target, because the new text is read
// from the current cell. Callers update EditRow and EditCol after the call, not before it, or the
// old text would land in the new cell.
void InnerTable::Move_Text_Box() {
    Text1->hide();
    ApplySizes();
    // The range check keeps the write-back off the header cells and off positions outside the
    // array.
    if (FirstPlacement == 0 && EditRow >= 1 && EditRow <= ArrayRows && EditCol >= 1 &&
        EditCol <= ArrayColumns) {
        BusyGuard busy(ArrayGridBusy);
        SavedCol = static_cast<int16_t>(ArrayGrid->Col());
        SavedRow = static_cast<int16_t>(ArrayGrid->Row());
        // Comes before the new text is read: when the box stays on the same cell, the read must
        // see what was just written.
        ArrayGrid->SetTextMatrix(EditRow, EditCol, Text1->text());
    }
    FirstPlacement = 0;
    // The position is the grid's own plus the cell's place inside it, since the box is a child of
    // the form and not of the grid. It is 30 twips wider than its column.
    PlaceTwips(Text1, ArrayGrid->LeftTwips() + ArrayGrid->ColPos(TargetCol),
               ArrayGrid->TopTwips() + ArrayGrid->RowPos(TargetRow), ArrayGrid->ColWidth(TargetCol) + 30,
               ArrayGrid->RowHeight(TargetRow));
    // The box serves its cell: Escape puts the level it opened with back there.
    Text1->Bind(ArrayGrid, TargetRow, TargetCol);
    Text1->setText(ArrayGrid->Text());
    Text1->show();
    Text1->raise();
}

// Runs when the user chooses another cell. Going from (1, 1) to row 3, column 2, Edit takes over
// (1, 1) and Target becomes (3, 2); Move_Text_Box stores the box's text in (1, 1) and opens on (3,
// 2), and then Edit becomes (3, 2) for the next move.
void InnerTable::ArrayGrid_RowColChange() {
    if (ArrayGridBusy != 0) return;
    EditCol = TargetCol;
    EditRow = TargetRow;
    TargetCol = static_cast<int16_t>(ArrayGrid->Col());
    TargetRow = static_cast<int16_t>(ArrayGrid->Row());
    Move_Text_Box();
    EditCol = static_cast<int16_t>(ArrayGrid->Col());
    EditRow = static_cast<int16_t>(ArrayGrid->Row());
}

// Scrolls both grids to the bar's position and pulls the current cell into the visible columns, so
// the box never lies outside the grid.
void InnerTable::hscroll1_Change() {
    if (syncing_ || ArrayRows == 0) return;
    Text1->hide();
    {
        BusyGuard busy(ArrayGridBusy);
        const int first = HScroll1->value() + 1;
        // While this is set, the grid's Scroll signal moves the totals but does not set the bars
        // again.
        syncing_ = true;
        ArrayGrid->SetLeftCol(first);
        TotalGrid->SetLeftCol(first);
        syncing_ = false;
        // The cell the box still lies on, noted before the cursor moves, so that Move_Text_Box
        // writes the old text back there.
        TargetCol = EditCol = static_cast<int16_t>(ArrayGrid->Col());
        // With the bar at 5, columns 6 to 20 show: a current column 3 becomes 6, 25 becomes 20,
        // and 10 stays.
        const int col = std::clamp<int>(ArrayGrid->Col(), first, first + kVisibleCols - 1);
        SetCurrent(ArrayGrid->Row(), col);
        TargetCol = static_cast<int16_t>(col);
        Move_Text_Box();
        EditCol = TargetCol;
    }
    Text1->show();
    ArrayGrid->setFocus();
}

// The same steps as for the columns, turned to rows; the totals stand still because they have a
// single row. With the bar at 10, trials 11 to 26 show, so a current row 4 becomes 11 and 40
// becomes 26.
void InnerTable::vscroll1_Change() {
    if (syncing_ || ArrayColumns == 0) return;
    Text1->hide();
    {
        BusyGuard busy(ArrayGridBusy);
        const int first = VScroll1->value() + 1;
        syncing_ = true;
        ArrayGrid->SetTopRow(first);
        syncing_ = false;
        TargetRow = EditRow = static_cast<int16_t>(ArrayGrid->Row());
        const int row = std::clamp<int>(ArrayGrid->Row(), first, first + kVisibleRows - 1);
        SetCurrent(row, ArrayGrid->Col());
        TargetRow = static_cast<int16_t>(row);
        Move_Text_Box();
        EditRow = TargetRow;
    }
    Text1->show();
    ArrayGrid->setFocus();
}

void InnerTable::Form_Activate() {
    ArrayGrid->setFocus();
    if (ArrayRows == 0 || ArrayColumns == 0) return;
    BusyGuard busy(ArrayGridBusy);
    // SavedCol is set when a digit is typed into the grid, when the box writes back and when OK is
    // pressed. While it is 0 none of these has happened and the first cell is taken; otherwise the
    // cursor returns to the cell the box was last on.
    if (SavedCol == 0)
        SetCurrent(1, 1);
    else
        SetCurrent(EditRow, EditCol);
}

bool InnerTable::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Text1 && e->type() == QEvent::KeyPress) {
        // Tab moves on from the box as from the grid, never to a button that would take the next digit.
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Tab || k == Qt::Key_Backtab) {
            // The focus moves first, then the same key event goes to the grid's table, which makes
            // the step to the next cell.
            ArrayGrid->setFocus();
            QCoreApplication::sendEvent(ArrayGrid->table(), e);
            return true;
        }
        int key = KeyAsciiOf(static_cast<QKeyEvent*>(e));
        if (key == 0) return false;  // arrows and the like move the caret
        // Returning true after this keeps the box from handling the character itself, whether it
        // was accepted or not.
        Text1_KeyPress(key);
        return true;
    }
    return Form::eventFilter(watched, e);
}

// Takes a key typed on the grid, or the digit fed in by CmdResCol_Click. An accepted digit
// replaces the whole cell, in the box and in the grid alike, and the column's total follows. In an
// array of 8 trials, 3 and 4 may stand in one column only: with a 3 in column 2, a 4 typed in
// column 5 is refused, while one in column 2 goes on to the ordinary key check.
void InnerTable::ArrayGrid_KeyPress(int& keyAscii) {
    const bool high = keyAscii == '3' || keyAscii == '4';
    if (ArrayRows == 8 && high && HighLevel.HighLevelKnown) {
        // The record of the high column may be out of date, for instance after the whole array was
        // reset, so the grid is searched again before a key is refused on its account.
        CheckForThree();
        if (HighLevel.HighLevelKnown && ArrayGrid->Col() != HighLevel.HighLevelColumn) {
            MsgBox(kL8OneColumnMessage);
            keyAscii = 0;
            return;
        }
    }
    if (!ArrayKeyAccepted(ArrayRows, keyAscii)) {
        keyAscii = 0;
        return;
    }
    const QString digit(QChar(static_cast<char16_t>(keyAscii)));
    // Box and cell must hold the same digit, or the next move of the box would write its older
    // text over the cell.
    Text1->TypeText(digit);
    BusyGuard busy(ArrayGridBusy);
    SavedCol = static_cast<int16_t>(ArrayGrid->Col());
    SavedRow = static_cast<int16_t>(ArrayGrid->Row());
    ArrayGrid->SetText(digit);
    ShowColumnTotal(SavedCol);
    // The first 3 or 4 in such an array: the search reads the grid, so it has to follow SetText,
    // and it notes the column for later keys.
    if (ArrayRows == 8 && high && !HighLevel.HighLevelKnown) CheckForThree();
}

void InnerTable::Text1_KeyPress(int& keyAscii) {
    if (!ArrayKeyAccepted(ArrayRows, keyAscii)) {
        keyAscii = 0;
        return;
    }
    const QString digit(QChar(static_cast<char16_t>(keyAscii)));
    ArrayGrid->SetText(digit);
    Text1->TypeText(digit);
}

// Sums the column afresh instead of adding a difference, so a replaced digit needs no tracking: 1,
// 1, 2, 2 gives 6, and with the first level changed to 2 it gives 7. A cell that holds no number
// counts as 0.
void InnerTable::ShowColumnTotal(int col) {
    int total = 0;
    for (int t = 1; t <= ArrayRows; ++t) total += CellLevel(t, col);
    TotalGrid->SetTextMatrix(0, col, QString::number(total));
}

// Searches the whole grid and leaves the result in HighLevel, which the key handler and OK read
// afterwards. The message is shown from here, so callers need none of their own.
void InnerTable::CheckForThree() {
    BusyGuard busy(ArrayGridBusy);
    SearchHighLevels(GridLevels(), ArrayRows, ArrayColumns, HighLevel);
    if (HighLevel.TooManyHighLevel == -1) MsgBox(kL8TwoColumnsMessage);
}

// Writes the column and its total straight from the reference. The edit box is not touched: if it
// lies on this column the caller must refresh its text.
void InnerTable::FillColumnFromReference(int col) {
    int total = 0;
    for (int t = 1; t <= ArrayRows; ++t) {
        ArrayGrid->SetTextMatrix(t, col, QString::number(WorkArray(t, col)));
        total += WorkArray(t, col);
    }
    TotalGrid->SetTextMatrix(0, col, QString::number(total));
}

void InnerTable::CmdResCol_Click() {
    if (!HasReference || ArrayRows == 0 || ArrayColumns == 0) return;
    BusyGuard busy(ArrayGridBusy);
    const int col = ArrayGrid->Col();
    FillColumnFromReference(col);
    // The box still holds the level from before the reset and would write it back on its next
    // move.
    Text1->setText(ArrayGrid->Text());
    // Fed back as a typed digit: that recomputes the total and applies the L-8 rule.
    int key = '0' + std::clamp(CellLevel(ArrayGrid->Row(), col), 0, 4);
    ArrayGrid_KeyPress(key);
}

void InnerTable::CmdResArr_Click() {
    if (!HasReference || ArrayRows == 0 || ArrayColumns == 0) return;
    BusyGuard busy(ArrayGridBusy);
    Text1->hide();
    repaint();
    // Back to the first cell, scrolled into view.
    syncing_ = true;
    // Scrolling comes before the box is placed, because its position depends on which cells are in
    // view.
    ArrayGrid->SetLeftCol(1);
    ArrayGrid->SetTopRow(1);
    TotalGrid->SetLeftCol(1);
    syncing_ = false;
    {
        // The grids are already at the start, so the bars are set without running their handlers.
        const QSignalBlocker h(HScroll1), v(VScroll1);
        HScroll1->setValue(0);
        VScroll1->setValue(0);
    }
    TargetCol = TargetRow = 1;
    SetCurrent(1, 1);
    Move_Text_Box();
    // Follows Move_Text_Box on purpose: that call puts the box's old digit back into the cell it
    // left, and the refill then overwrites it.
    for (int c = 1; c <= ArrayColumns; ++c) FillColumnFromReference(c);
    // The box took its text before the refill, so it is read again from the first cell.
    Text1->setText(ArrayGrid->TextMatrix(1, 1));
    EditCol = EditRow = 1;
}

// Only shows a text; the checks on the levels run when OK is pressed.
void InnerTable::cmdExamine_Click() {
    MsgBox(kExamineText, vbOKOnly | vbInformation, kExamineCaption);
    ScreenBeep();
}

// Prints the stored inner array: edits reach it only through OK, and the outer array's editor prints it too.
void InnerTable::CmdPrint_Click() {
    if (!PrepareToPrint(App, true, AskForInitialsIfWanted)) return;
    HourglassGuard hourglass(*this);
    PrintOnProgramPrinter("Inner Array", [](Surface& p) {
        PrintArray(p, Rec, App, Rec.NumTrials, Rec.NumColumns, Rec.InnerArray, "Inner Array");
    });
}

void InnerTable::CmdHelp_Click() { ShowScreenHelp(help::InnerTable); }

void InnerTable::cmdCancel_Click() {
    // Set before Unload, so that Form_Unload keeps the cancel target as the next screen.
    ClosedByCode = -1;
    Rec.WhichForm = EditorCancelTarget(Rec);
    Hide();
    Unload();
}

// Stores the grid only after three checks: the rule on zero levels, the limit on 3s and 4s in an
// L8, and the level counts of the factors. A refusal leaves the screen open with the typed levels
// kept.
void InnerTable::cmdOk_Click() {
    HourglassGuard hourglass(*this);
    repaint();
    BusyGuard busy(ArrayGridBusy);
    SavedCol = static_cast<int16_t>(ArrayGrid->Col());
    SavedRow = static_cast<int16_t>(ArrayGrid->Row());
    const Table2<uint8_t> cells = GridLevels();
    // The result is a column number counted from 1, so 0 means that no column breaks the rule.
    if (const int bad = FirstZeroRuleColumn(cells, ArrayRows, ArrayColumns)) {
        hourglass.Release();
        MsgBox(ZeroRuleMessage(bad));
        SetCurrent(SavedRow, SavedCol);
        ArrayGrid->setFocus();
        return;
    }
    if (Rec.CurrentArrayName == "L8") {
        CheckForThree();
        // CheckForThree has already shown the message, so this only stops the store.
        if (HighLevel.TooManyHighLevel == -1) {
            return;
        }
    }
    // What Examine asks the user to check: a factor's column runs exactly the levels the factor describes.
    if (const std::string refusal =
            LevelCountRefusal(Rec, cells, ArrayRows, ArrayColumns, HasReference ? &WorkArray : nullptr);
        !refusal.empty()) {
        hourglass.Release();
        MsgBox(refusal);
        SetCurrent(SavedRow, SavedCol);
        ArrayGrid->setFocus();
        return;
    }
    ClosedByCode = -1;
    WorkArray = cells;
    // The sizes are copied to locals, as the levels were, so that the store below does not depend
    // on the form's fields once it is unloaded.
    const int rows = ArrayRows, columns = ArrayColumns;
    Hide();
    Unload();
    // Both screens go before the record changes, so that nothing they kept while loaded outlives
    // the store.
    Forms::Unload<Comment>();
    Forms::Unload<FactorGrid>();
    StoreEditedArray(Rec, cells, rows, columns);
}

void InnerTable::Form_Unload(int& cancel) {
    (void)cancel;
    // Zero means that neither OK, Cancel nor a failed load closed the screen, as when the window's
    // own close button is used; the Comment screen then comes next.
    if (ClosedByCode == 0) Rec.WhichForm = ScreenCode::Comment;
}

void InnerTable::Form_Resize() { SyncBackdropState(*this); }

}  // namespace kv
