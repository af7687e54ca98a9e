#include "design/screens/FactorGrid.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/file_text_keys.h"
#include "core/help_contexts.h"
#include "core/report_frame.h"
#include "core/screen_codes.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/Initial_Entry.h"
#include "core/screens/PictureForm.h"
#include "core/screens/kept_work.h"
#include "core/screens/screen_help.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "design/array_editor.h"
#include "design/array_names.h"
#include "design/factor_levels.h"
#include "design/factor_report.h"
#include "design/screens/design_controls.h"
#include "design/screens/factor_grid_rows.h"
#include "platform/basic/key_text.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/busy_guard.h"
#include "platform/qt/controls.h"
#include "platform/qt/hourglass_guard.h"
#include "platform/qt/printing.h"
#include "platform/qt/refused_key.h"
#include "platform/qt/typed_box.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::FactorGrid, FactorGrid);

namespace {

constexpr int kGridLeft = 240;
constexpr int kGridTop = 600;
constexpr int kHeaderTwips = 300;
// A data row; its grid line lies within its height here, so the edit box, laid over a cell, takes the cell's
// own width and height to cover it exactly without hiding the next row or the grid's edge.
constexpr int kRowTwips = 300;
constexpr int kColTwips[] = {400, 2400, 1550, 1550, 1550, 1550};
constexpr int kGridWidth = 400 + 2400 + 4 * 1550 + 100;
constexpr int kVisibleRows = 15;

}  // namespace

void FactorGrid::CreateControls() {
    setWindowIcon(ProgramIcon());

    Label4 = new QLabel("Array Type:", this);
    Label4->setObjectName("Label4");
    PlaceTwips(Label4, kGridLeft, 180, 1200, 300);
    ArrayLabel = new QLabel(this);
    ArrayLabel->setObjectName("ArrayLabel");
    QFont bold = ArrayLabel->font();
    bold.setBold(true);
    ArrayLabel->setFont(bold);
    PlaceTwips(ArrayLabel, kGridLeft + 1200, 180, 1200, 300);
    Label5 = new QLabel(" Use <ctrl> + <arrows> to move cursor    ", this);
    Label5->setObjectName("Label5");
    PlaceTwips(Label5, kGridLeft + 4200, 180, 4800, 300);

    FactGrid = new DisplayGrid(this);
    FactGrid->setObjectName("FactGrid");
    FactGrid->SetScrollBarsEnabled(false);
    FactGrid->SetCols(6);
    // The grid never takes typing: the edit box does.
    FactGrid->table()->setFocusPolicy(Qt::ClickFocus);

    Text1 = NewGridEditBox(
        this, BoxHolds::Text(),
        [this](const TextAroundKey& text, int key) {
            // Pasted or dropped text is judged as if it went at the end of the box.
            return FactorKeyAccepted(text, key, FactorCellWidth(FactGrid->Col(), Rec.EditArray != "INNER"));
        },
        [this](const TextAroundKey& text, int key) {
            return QString::fromStdString(KeyRefusedText(
                key,
                FactorKeyRefusal(text, key, FactorCellWidth(FactGrid->Col(), Rec.EditArray != "INNER"))));
        });
    ShowTextAsKeptOnLeaving(Text1, FileKeptText);
    QPalette p = Text1->palette();
    p.setColor(QPalette::Base, QColor(128, 128, 128));
    p.setColor(QPalette::Text, QColor(255, 255, 255));
    Text1->setPalette(p);

    MyVScroll1 = new QScrollBar(Qt::Vertical, this);
    MyVScroll1->setObjectName("MyVScroll1");
    MyVScroll1->hide();

    cmdOk = NewButton(this, "cmdOk", "&OK");
    cmdCancel = NewButton(this, "cmdCancel", "&Cancel");
    CmdHelp = NewButton(this, "CmdHelp", "&Help");
    CmdPrint = NewButton(this, "CmdPrint", "&Print");
    CmdColInt = NewButton(this, "CmdColInt", "Col &Inter");
    CmdIntTab = NewButton(this, "CmdIntTab", "Inter &Table");
    CmdResetCol = NewButton(this, "CmdResetCol", "&Reset Col");
    CmdDelCell = NewButton(this, "CmdDelCell", "&Delete Cell");
    CmdUnused = NewButton(this, "CmdUnused", "&Unused");
    CmdUpgrade = NewButton(this, "CmdUpgrade", "Up&grade");
    CmdTest = NewButton(this, "CmdTest", "Dummy Data");
    WireColumnCommands();

    connect(FactGrid, &DisplayGrid::RowColChange, this, [this] { FactGrid_RowColChange(); });
    connect(FactGrid, &DisplayGrid::MouseUp, this, [this](int, int, int, int) { Text1->setFocus(); });
    connect(FactGrid, &DisplayGrid::Scroll, this, [this] {
        if (!syncingScroll_ && MyVScroll1->isVisible()) MyVScroll1->setValue(FactGrid->TopRow());
    });
    connect(MyVScroll1, &QScrollBar::valueChanged, this, [this](int) { MyVScroll1_Change(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(CmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
    connect(CmdDelCell, &QPushButton::clicked, this, [this] { CmdDelCell_Click(); });
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    KeysBackAfterButtons(this, [this]() -> QWidget* { return Text1; });
}

void FactorGrid::Form_Load() {
    HourglassGuard hourglass(*this);
    ClosedByCode = 0;
    App.FactorGridBusy = -1;
    MultiLevel = LevelCounting();
    EditRow = 0;
    EditCol = 0;
    heldText_ = false;

    const bool inner = Rec.EditArray == "INNER";
    const bool stored = Rec.EditMode == "EDIT" || Rec.EditMode == "AUTO";
    if (stored) {
        ArrayRows = inner ? Rec.NumTrials : Rec.NumOuterTrials;
        ArrayColumns = static_cast<uint8_t>(
            std::clamp<int>(inner ? Rec.NumColumns : Rec.NumOuterColumns, 0, kMaxColumns));
        // A stored M-16 or M-32 reaches this screen named by its trials alone ("L16"): the sizes tell the
        // array, whose level rules and data file the rest of the design uses.
        const std::string named = ArrayNameForSizes(ArrayRows, ArrayColumns);
        if (!named.empty()) Rec.CurrentArrayName = named;
        ArrayLabel->setText(
            QString(" %1-%2").arg(QString::fromStdString(Rec.CurrentArrayName.substr(0, 1))).arg(ArrayRows));
    } else {
        const ArrayType* t = FindArrayType(Rec.CurrentArrayName);
        ArrayRows = t ? static_cast<int16_t>(t->rows) : 0;
        ArrayColumns = t ? static_cast<uint8_t>(t->columns) : 0;
        ArrayLabel->setText(t ? t->label : "");
    }

    columnLevels_ = ColumnLevelCapacity(Rec, ArrayRows, ArrayColumns);
    EnableInteractionButtons();
    FactGrid->SetRows(ArrayColumns + 1);
    FactGrid->SetFixedRows(1);
    FactGrid->SetFixedCols(1);
    HeaderRowHeight = kHeaderTwips;
    const char* heads[] = {"", "Factors", "Level 1", "Level 2", "Level 3", "Level 4"};
    for (int c = 0; c < 6; ++c) {
        FactGrid->SetTextMatrix(0, c, heads[c]);
        FactGrid->SetFixedAlignment(c, 2);
    }
    for (int r = 1; r <= ArrayColumns; ++r) {
        FactGrid->SetTextMatrix(r, 0, QString::number(r));
        FactGrid->SetTextMatrix(r, kNameCol, kNoFactorName);
        for (int c = kLevel1Col; c <= kLevel4Col; ++c) FactGrid->SetTextMatrix(r, c, kNoLevelText);
    }
    ApplySizes();

    // At most 15 data rows show at once; more scroll with the bar beside the grid.
    int height = kHeaderTwips + 30;
    if (ArrayColumns <= 16) {
        height += ArrayColumns * kRowTwips;
        MyVScroll1->hide();
    } else {
        height += kVisibleRows * kRowTwips + 90;
    }
    FactGrid->MoveTwips(kGridLeft, kGridTop, kGridWidth, height);
    if (ArrayColumns > 16) {
        PlaceTwips(MyVScroll1, kGridLeft + kGridWidth, kGridTop, 255, height);
        MyVScroll1->setRange(1, ArrayColumns - 14);
        MyVScroll1->setPageStep(kVisibleRows);
        MyVScroll1->setValue(1);
        MyVScroll1->show();
    }

    if (stored) FillFromExperiment();

    if (ArrayColumns > 0) {
        SetCurrent(1, kNameCol);
        const QString name = FactGrid->TextMatrix(1, kNameCol);
        Text1->setText(name == kNoFactorName ? QString() : name);
        boxCellText_ = name;
        keysHeld_ = false;
        PlaceTwips(Text1, kGridLeft + FactGrid->ColPos(kNameCol), kGridTop + FactGrid->RowPos(1),
                   kColTwips[kNameCol], kRowTwips);
        Text1->show();
        Text1->raise();
        // What is typed first goes into the cell the box stands over.
        Text1->setFocus();
    } else {
        Text1->hide();
    }

    App.FactorGridBusy = 0;
    SetCaption(inner ? "Inner Array Design" : "Outer Array Design");
    PlaceButtons(kGridTop + height);
    Center();
    // The names and levels are kept by OK and the design's end; an automatic design's, typed on the screens
    // before, only so too.
    WatchTypedWork([this] { return HeldEntries(); });
    if (Rec.EditMode == "AUTO") TypedWorkNotKept();
}

void FactorGrid::FillFromExperiment() {
    const bool outer = Rec.EditArray != "INNER";
    for (int r = 1; r <= ArrayColumns; ++r) {
        FactGrid->SetTextMatrix(r, kNameCol,
                                QString::fromStdString(outer ? Rec.NoiseFactorName(r) : Rec.FactorName(r)));
        for (int l = 1; l <= kMaxLevels; ++l) {
            const std::string& s = outer ? Rec.NoiseLevelDesc(r, l) : Rec.LevelDesc(r, l);
            FactGrid->SetTextMatrix(r, kNameCol + l, QString::fromStdString(GridLevelText(s, l, outer)));
        }
    }
}

void FactorGrid::PlaceButtons(int gridBottom) {
    const int rowTop = gridBottom + 300;
    // Seven buttons end left of the button column, however short the grid above them.
    const int w = 1290, gap = 60;
    int left = kGridLeft;
    for (QPushButton* b : {CmdColInt, CmdIntTab, CmdResetCol, CmdDelCell, CmdUnused, CmdUpgrade, CmdTest}) {
        PlaceTwips(b, left, rowTop, w, 405);
        left += w + gap;
    }
    const int sideLeft = kGridLeft + kGridWidth + 255 + 180;
    int top = kGridTop;
    for (QPushButton* b : {cmdOk, cmdCancel, CmdHelp, CmdPrint}) {
        PlaceTwips(b, sideLeft, top, 1215, 405);
        top += 525;
    }
    Move(Left(), Top(), sideLeft + 1215 + 240, std::max(rowTop + 405 + 300, top + 300));
}

// Rows and columns sized with the mouse spring back to the screen's sizes.
void FactorGrid::ApplySizes() {
    FactGrid->SetRowHeight(0, HeaderRowHeight > 0 ? HeaderRowHeight : kHeaderTwips);
    for (int r = 1; r < FactGrid->Rows(); ++r) FactGrid->SetRowHeight(r, kRowTwips);
    for (int c = 0; c < 6; ++c) FactGrid->SetColWidth(c, kColTwips[c]);
}

void FactorGrid::SetCurrent(int row, int col) {
    BusyGuard busy(App.FactorGridBusy);
    FactGrid->SetRow(row);
    FactGrid->SetCol(col);
}

void FactorGrid::ScrollTo(int topRow) {
    syncingScroll_ = true;
    FactGrid->SetTopRow(topRow);
    {
        const QSignalBlocker block(MyVScroll1);
        MyVScroll1->setValue(FactGrid->TopRow());
    }
    syncingScroll_ = false;
}

void FactorGrid::Form_Activate() {
    CommitCount = 0;
    ClosedByCode = 0;
    heldText_ = true;
    Text1->setModified(false);
}

bool FactorGrid::RowIsMarked(int row) const {
    const QString l1 = FactGrid->TextMatrix(row, kLevel1Col);
    return l1 == "*UNUSED*" || l1 == "*UPGRADE*" || l1 == "*INTER*";
}

void FactorGrid::FactGrid_RowColChange() {
    if (App.FactorGridBusy != 0) return;
    int16_t row = static_cast<int16_t>(FactGrid->Row());
    int16_t col = static_cast<int16_t>(FactGrid->Col());
    const bool marked = col >= kLevel1Col && RowIsMarked(row);
    if (marked) {
        MsgBox("In order to edit this box, the\r\n column must first be reset.");
        col = kNameCol;
        SetCurrent(row, col);
    }
    WriteBackEditBox();
    // Levels are filled from Level 1 on without gaps: the box lands on the first empty level after the last
    // filled one.
    if (col >= kLevel1Col) {
        int c = col;
        while (c >= kLevel1Col && FactGrid->TextMatrix(row, c) == kNoLevelText) --c;
        if (c != col) ++c;
        if (c != col) {
            col = static_cast<int16_t>(c);
            SetCurrent(row, col);
        }
    }
    Move_Text_Box(col, row);
    if (marked) keysHeld_ = true;
    if (MyVScroll1->isVisible()) ScrollTo(FactGrid->TopRow());
    EditRow = static_cast<int16_t>(FactGrid->Row());
    EditCol = static_cast<uint8_t>(FactGrid->Col());
    Text1->selectAll();
}

void FactorGrid::Move_Text_Box(int16_t& col, int16_t& row) {
    App.FactorGridBusy = -1;
    Text1->hide();
    ApplySizes();
    App.FactorGridBusy = 0;
    const HighLevelsEmpty empty = [this](int r) {
        auto none = [](const QString& s) { return s.isEmpty() || s == kNoLevelText; };
        return none(FactGrid->TextMatrix(r, kLevel3Col)) && none(FactGrid->TextMatrix(r, kLevel4Col));
    };
    // The array type's rule speaks first where it refuses; an automatic design's column holds so many levels
    // whatever the array type would allow (a manual design's columns are shaped in the array editor later).
    LevelLimitOutcome limit = ArrayTypeLevelLimit(Rec.CurrentArrayName, ArrayRows, col, row);
    if (!limit.refused) limit = ColumnLevelLimit(columnLevels_, col, row);
    if (!limit.refused) {
        if (col == kLevel3Col || col == kLevel4Col)
            CountRowsHoldingHighLevels(Rec.CurrentArrayName, GridRows(), row, MultiLevel);
        limit = ApplyLevelLimits(Rec.CurrentArrayName, ArrayRows, col, row, MultiLevel, empty);
    }
    if (limit.refused) {
        MsgBox(limit.message);
        col = static_cast<int16_t>(limit.col);
        SetCurrent(row, col);
    }
    const int top = FactGrid->TopRow();
    if (row < top || row > top + kVisibleRows - 1) {
        row = static_cast<int16_t>(top);
        SetCurrent(row, col);
    }
    App.FactorGridBusy = 0;
    PlaceTwips(Text1, kGridLeft + FactGrid->ColPos(col), kGridTop + FactGrid->RowPos(row),
               FactGrid->ColWidth(col), FactGrid->RowHeight(row));
    const QString text = FactGrid->TextMatrix(row, col);
    if (col == kNameCol)
        Text1->setText(text.isEmpty() ? QString(kNoFactorName) : text);
    else
        Text1->setText(text == kNoLevelText ? QString() : text);
    heldText_ = false;
    boxCellText_ = text;
    keysHeld_ = limit.refused;
    Text1->setModified(false);
    Text1->show();
    Text1->raise();
    Text1->setFocus();
}

void FactorGrid::WriteBackOnLeaving() {
    if (App.FactorGridBusy != 0 || !Text1->isVisible() || FactGrid->Rows() < 2) return;
    const int row = EditRow == 0 ? 1 : EditRow;
    const int col = EditRow == 0 ? kNameCol : EditCol;
    if (col == 0 || FactGrid->TextMatrix(row, col) != boxCellText_) return;
    WriteBackEditBox();
    boxCellText_ = FactGrid->TextMatrix(row, col);
}

std::optional<FactorGrid::BoxWrite> FactorGrid::PendingBoxWrite() const {
    if (FactGrid->Rows() < 2) return std::nullopt;
    // The cell takes the text as the experiment file will give it back.
    const QString text = QString::fromStdString(FileKeptText(Text1->text().toStdString()));
    if (!text.isEmpty()) {
        // Nothing chosen since loading: the box sat on row 1's name.
        if (EditRow == 0) return BoxWrite{1, kNameCol, text};
        if (EditCol != 0 && !(heldText_ && !Text1->isModified())) return BoxWrite{EditRow, EditCol, text};
        return std::nullopt;
    }
    if (EditCol != 0 && EditRow > 0)
        return BoxWrite{EditRow, EditCol, EditCol == kNameCol ? kNoFactorName : kNoLevelText};
    return std::nullopt;
}

void FactorGrid::WriteBackEditBox() {
    if (FactGrid->Rows() < 2) return;
    BusyGuard busy(App.FactorGridBusy);
    const std::optional<BoxWrite> write = PendingBoxWrite();
    if (!FileKeptText(Text1->text().toStdString()).empty()) {
        if (EditRow == 0) {
            EditRow = 1;
            EditCol = kNameCol;
        }
        ++CommitCount;
    }
    if (write) FactGrid->SetTextMatrix(write->row, write->col, write->text);
}

std::vector<std::string> FactorGrid::HeldEntries() const {
    const std::optional<BoxWrite> write = PendingBoxWrite();
    return write ? GridEntries(*FactGrid, write->row, write->col, write->text) : GridEntries(*FactGrid);
}

bool FactorGrid::eventFilter(QObject* watched, QEvent* e) {
    if (watched != Text1) return Form::eventFilter(watched, e);
    if (e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (Text1_KeyDown(ke->key(), ke->modifiers())) return true;
        int key = KeyAsciiOf(ke);
        if (keysHeld_ && (key != 0 || ke->key() == Qt::Key_Delete || ke->key() == Qt::Key_Backspace)) {
            ShowRefusedKey(Text1, key != 0 ? key : 127,
                           "the program moved the box; click the cell to type in");
            return true;
        }
        if (key == 0) return false;
        Text1_KeyPress(key);
        return key == 0;
    }
    if (e->type() == QEvent::KeyRelease) {
        if (KeyNavigated != 0) {
            Text1->selectAll();
            KeyNavigated = 0;
        }
        // Released F1 opens the screen's help wherever the focus is (the form catches it elsewhere).
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
            CmdHelp_Click();
            return true;
        }
        return false;
    }
    if (e->type() == QEvent::FocusIn && !Text1->text().isEmpty()) Text1->selectAll();
    // Whatever takes the focus (another window, a dialog, a button), the typed text goes into its cell.
    if (e->type() == QEvent::FocusOut) WriteBackOnLeaving();
    // A click into the box chooses its cell.
    if (e->type() == QEvent::MouseButtonPress) keysHeld_ = false;
    return Form::eventFilter(watched, e);
}

void FactorGrid::Text1_KeyPress(int& keyAscii) {
    // A key replaces the selected text (a new cell's text is selected when the box arrives).
    const TextAroundKey around = TextAroundTypedKey(Text1);
    if (!FactorKeyAccepted(around, keyAscii, FactorCellWidth(FactGrid->Col(), Rec.EditArray != "INNER"))) {
        ShowRefusedKey(Text1, keyAscii, {});
        keyAscii = 0;
    }
}

bool FactorGrid::Text1_KeyDown(int key, Qt::KeyboardModifiers mods) {
    const int row = FactGrid->Row();
    const int col = FactGrid->Col();
    const bool ctrlOnly = (mods & ~Qt::KeypadModifier) == Qt::ControlModifier;
    const int top = FactGrid->TopRow();
    switch (key) {
        case Qt::Key_Up:
            KeyNavigated = -1;
            if (row <= 1) return true;
            if (row == top) ScrollTo(top - 1);
            FactGrid->SetRow(row - 1);
            return true;
        case Qt::Key_Down:
            KeyNavigated = -1;
            if (row >= ArrayColumns) return true;
            if (ArrayColumns > kVisibleRows && row == top + kVisibleRows - 1) ScrollTo(top + 1);
            FactGrid->SetRow(row + 1);
            return true;
        case Qt::Key_Left:
            if (!ctrlOnly) return false;
            KeyNavigated = -1;
            if (col > kNameCol) FactGrid->SetCol(col - 1);
            return true;
        case Qt::Key_Right:
            if (!ctrlOnly) return false;
            KeyNavigated = -1;
            if (col < kLevel4Col) {
                FactGrid->SetCol(col + 1);
            } else if (row < ArrayColumns) {
                // Straight to the next row's name, scrolling it into view first.
                if (row + 1 > top + kVisibleRows - 1) ScrollTo(top + 1);
                {
                    BusyGuard busy(App.FactorGridBusy);
                    FactGrid->SetRow(row + 1);
                }
                FactGrid->SetCol(kNameCol);
            }
            return true;
        // Tab and Shift+Tab move as Ctrl+Right and Ctrl+Left do, Shift+Tab from a name on to the row above:
        // the keys stay in the grid, never passing to a button that would take what is typed next.
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            if (mods & (Qt::ControlModifier | Qt::AltModifier)) return false;
            if (key == Qt::Key_Tab && !(mods & Qt::ShiftModifier))
                return Text1_KeyDown(Qt::Key_Right, Qt::ControlModifier);
            if (col > kNameCol || row <= 1) return Text1_KeyDown(Qt::Key_Left, Qt::ControlModifier);
            KeyNavigated = -1;
            if (row == top) ScrollTo(top - 1);
            {
                BusyGuard busy(App.FactorGridBusy);
                FactGrid->SetRow(row - 1);
            }
            FactGrid->SetCol(kLevel4Col);
            return true;
        default:
            return false;
    }
}

void FactorGrid::MyVScroll1_Change() {
    if (syncingScroll_ || FactGrid->Rows() < 2) return;
    WriteBackEditBox();
    Text1->hide();
    syncingScroll_ = true;
    FactGrid->SetTopRow(MyVScroll1->value());
    syncingScroll_ = false;
    const int top = FactGrid->TopRow();
    int16_t row = static_cast<int16_t>(FactGrid->Row());
    if (row < top || row > top + kVisibleRows - 1) row = static_cast<int16_t>(top);
    int16_t col = kNameCol;
    SetCurrent(row, col);
    Move_Text_Box(col, row);
    EditRow = static_cast<int16_t>(FactGrid->Row());
    EditCol = static_cast<uint8_t>(FactGrid->Col());
    Text1->show();
}

bool FactorGrid::CheckInteractionRows(int16_t& a, int16_t& b) {
    const int remembered = FactGrid->Row();
    App.FactorGridBusy = -1;
    bool pass = true;
    for (int row : {static_cast<int>(a), static_cast<int>(b)}) {
        InteractionRowTexts t;
        FactGrid->SetRow(row);
        FactGrid->SetCol(kLevel1Col);
        t.level1 = FactGrid->Text().toStdString();
        FactGrid->SetCol(kLevel3Col);
        t.level3 = FactGrid->Text().toStdString();
        FactGrid->SetCol(kLevel4Col);
        t.level4 = FactGrid->Text().toStdString();
        if (!RowMayInteract(t)) {
            pass = false;
            break;
        }
    }
    FactGrid->SetRow(remembered);
    if (pass) App.FactorGridBusy = 0;
    return pass;
}

void FactorGrid::cmdOk_Click() {
    HourglassGuard hourglass(*this);
    repaint();
    // The box's text belongs to its cell before the grid is read.
    WriteBackEditBox();
    // A level the array cannot hold (written by the test fill or kept in an edited experiment) is never
    // stored: the user resets that column or empties the level first.
    if (const LevelBreach breach =
            FindLevelBreach(Rec.CurrentArrayName, ArrayRows, GridRows(), MultiLevel, columnLevels_);
        breach.row != 0) {
        hourglass.Release();
        MsgBox("Column " + std::to_string(breach.row) + ": " + breach.message, vbOKOnly, kCheckCaption);
        if (Text1->isVisible()) Text1->setFocus();
        return;
    }
    App.FactorGridBusy = -1;
    ClosedByCode = -1;
    switch (AcceptFactorGrid(Rec, Rec.CurrentArrayName, ArrayRows, GridRows())) {
        case FactorGridVerdict::Accepted:
            ForgetWorkBeforeErase();
            // An edit keeps the factors now; a new design's Cancel, back here, still gives them up.
            if (Rec.EditMode == "EDIT") TypedWorkKept();
            App.FactorGridBusy = 0;
            hourglass.Release();
            Hide();
            return;
        case FactorGridVerdict::OddL27Interactions:
            MsgBox(kOddL27InteractionsMessage, vbOKOnly, kCheckCaption);
            break;
        case FactorGridVerdict::Incomplete:
            MsgBox(kIncompleteDesignMessage, vbOKOnly, kCheckCaption);
            break;
    }
    if (Text1->isVisible()) Text1->setFocus();
    hourglass.Release();
    App.FactorGridBusy = 0;
    ClosedByCode = 0;
}

// Leaving the screen without going on: an edit must not leave the array that OK cleared empty.
void FactorGrid::RestoreEditedArray() { EndArrayEdit(Rec, true); }

void FactorGrid::cmdCancel_Click() {
    ClosedByCode = -1;
    Unload();
    if (Rec.EditMode != "EDIT") {
        if (Rec.EditArray == "INNER") {
            Rec.NumTrials = 0;
            Rec.NumColumns = 0;
        } else {
            Rec.NumOuterTrials = 0;
            Rec.NumOuterColumns = 0;
            Rec.NumOuterRowsStored = 0;
        }
    }
    RestoreEditedArray();
    // A new design given up before its factors were accepted: the main screen puts back, as it loads, what
    // the menu erased to begin it.
    Rec.WhichForm = ScreenCode::C00MainScreen;
}

std::vector<FactorRowTexts> FactorGrid::GridRows() const {
    std::vector<FactorRowTexts> rows(ArrayColumns);
    for (int r = 1; r <= ArrayColumns; ++r) {
        FactorRowTexts& t = rows[static_cast<size_t>(r - 1)];
        t.name = FactGrid->TextMatrix(r, kNameCol).toStdString();
        for (int l = 1; l <= kMaxLevels; ++l)
            t.level[l] = FactGrid->TextMatrix(r, kNameCol + l).toStdString();
    }
    return rows;
}

// Prints the factors as the grid shows them, storing the names, levels and sizes first; unlike OK it clears
// nothing and the screen stays.
void FactorGrid::CmdPrint_Click() {
    WriteBackEditBox();
    if (!PrepareToPrint(App, true, AskForInitialsIfWanted)) return;
    App.FactorGridBusy = -1;
    const std::vector<FactorRowTexts> rows = GridRows();
    if (RebuildColumnStatus(Rec, rows)) {
        StoreFactorTexts(Rec, rows, ArrayRows);
        const bool inner = Rec.EditArray == "INNER";
        PrintOnProgramPrinter("Factor", [inner](Surface& p) {
            if (inner)
                PrintFactors(p, Rec, App, Rec.NumColumns, Rec.FactorName, Rec.LevelDesc,
                             "Factor and Level Descriptions");
            else
                PrintFactors(p, Rec, App, Rec.NumOuterColumns, Rec.NoiseFactorName, Rec.NoiseLevelDesc,
                             "Noise Factors and Level Descriptions");
        });
    } else {
        MsgBox(kIncompletePrintMessage, vbOKOnly, kCheckCaption);
    }
    App.FactorGridBusy = 0;
}

void FactorGrid::CmdDelCell_Click() {
    Text1->clear();
    if (Text1->isVisible()) Text1->setFocus();
}

void FactorGrid::CmdHelp_Click() { ShowScreenHelp(help::FactorGrid); }

void FactorGrid::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        CmdHelp_Click();
        return;
    }
    Form::keyReleaseEvent(e);
}

void FactorGrid::Form_Unload(int& cancel) {
    (void)cancel;
    if (ClosedByCode != 0) return;
    Rec.WhichForm = ScreenCode::C00MainScreen;
    if (UnloadReason() == vbFormControlMenu) RestoreEditedArray();
}

void FactorGrid::Form_Resize() { SyncBackdropState(*this); }

}  // namespace kv
