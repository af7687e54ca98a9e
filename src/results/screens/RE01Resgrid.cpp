#include "results/screens/RE01Resgrid.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/analysis_state.h"
#include "analysis/quality_characteristic.h"
#include "analysis/shown_values.h"
#include "core/app_state.h"
#include "core/experiment_file.h"
#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screen_codes.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/Initial_Entry.h"
#include "core/screens/PictureForm.h"
#include "core/screens/kept_work.h"
#include "core/screens/screen_commands.h"
#include "core/screens/screen_help.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "platform/basic/msgbox.h"
#include "platform/basic/random.h"
#include "platform/qt/busy_guard.h"
#include "platform/qt/controls.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/hourglass_guard.h"
#include "platform/qt/paste_grid.h"
#include "platform/qt/refused_key.h"
#include "platform/qt/typed_box.h"
#include "results/dummy_data.h"
#include "results/results_grid.h"
#include "results/results_transfer.h"
#include "results/screens/RE02ResTransfer.h"
#include "results/screens/RT03DummyData.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::RE01Resgrid, RE01Resgrid);

namespace {

// Layout in twips. A grid shows whole cells only: its frame is one pixel (15 twips) on each side.
constexpr int kFrame = 15;
constexpr int kGridLeft = 1320;
constexpr int kGridWidth = kGridVisibleCols * kResultColTwips + 2 * kFrame;
constexpr int kGridHeight = kGridVisibleRows * kResultRowTwips + 2 * kFrame;
constexpr int kStripWidth = 1005 + 2 * kFrame;                      // trial headers
constexpr int kValueStripWidth = kTrialValueColTwips + 2 * kFrame;  // per-trial values
constexpr int kStripHeight = kResultRowTwips + 2 * kFrame;          // sample headers, dynamic headers
constexpr int kReduceLeft = kGridLeft + kGridWidth + 60;
constexpr int kScrollBreadth = 255;
constexpr int kButtonsLeft = kReduceLeft + kValueStripWidth + 60 + kScrollBreadth + 120;
constexpr int kButtonWidth = 1575;
// The advice text below the buttons is wide enough for its lines, so that they read as written.
constexpr int kAdviceWidth = 3780;

}  // namespace

void RE01Resgrid::CreateControls() {
    SetCaption(ResultsGridCaption());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    setWindowIcon(ProgramIcon());
    Move(0, 0, kButtonsLeft + kAdviceWidth + 180, 7560);

    Label4 = NewLabel(this, "Label4", "Expt. File:");
    FileLabel = NewLabel(this, "FileLabel", "");
    Label7 = NewLabel(this, "Label7", "Data Type:");
    DataLabel = NewLabel(this, "DataLabel", "");
    Label5 = NewLabel(this, "Label5", "QC Type:");
    QCLabel = NewLabel(this, "QCLabel", "");
    lblNominal = NewLabel(this, "lblNominal", "");
    PlaceTwips(Label4, 120, 120, 1080, 285);
    PlaceTwips(FileLabel, 1320, 120, 3000, 285);
    PlaceTwips(Label7, 4440, 120, 1080, 285);
    PlaceTwips(DataLabel, 5520, 120, 2640, 285);
    PlaceTwips(Label5, 120, 420, 1080, 285);
    PlaceTwips(QCLabel, 1320, 420, 3000, 285);
    PlaceTwips(lblNominal, 4440, 420, 3720, 285);

    SignalGrid = NewGrid(this, "SignalGrid", 1, 0);
    NoiseGrid = NewGrid(this, "NoiseGrid", 1, 0);
    ReplicateGrid = NewGrid(this, "ReplicateGrid", 1, 0);
    ColGrid = NewGrid(this, "ColGrid", 1, 0);
    RowGrid = NewGrid(this, "RowGrid", 0, 1);
    MainGrid = NewGrid(this, "MainGrid", 0, 0);
    ReduceGrid = NewGrid(this, "ReduceGrid", 0, 0);
    for (DisplayGrid* g : {SignalGrid, NoiseGrid, ReplicateGrid, ColGrid, RowGrid, ReduceGrid})
        g->setFocusPolicy(Qt::NoFocus);
    Label8 = NewLabel(this, "Label8", "Conditions");
    Label1 = NewLabel(this, "Label1", "");

    // What a paste or a drop brings in keeps to the same rule as typing, and a refusal shows the same way.
    Text1 = NewGridEditBox(
        this, BoxHolds::NumberNamed([] { return ResultCellName(ResGrid.ResGridRow, ResGrid.ResGridCol); }),
        ResultKeyAllowed, [this](const TextAroundKey&, int key) { return RefusedKeyNote(key); });
    PasteBlocksIntoGrid(Text1, [this](const QString& text) { PasteBlock(text); });
    Text1->setFrame(true);
    QPalette p = Text1->palette();
    p.setColor(QPalette::Text, QColor(0, 0, 128));
    Text1->setPalette(p);

    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName("HScroll1");
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    LabelGrand = NewLabel(this, "LabelGrand", "");
    Label3 = NewLabel(this, "Label3", "    Grand Avg.");
    lblAvgStDev = NewLabel(this, "lblAvgStDev", "");
    Label6 = NewLabel(this, "Label6", "Use <ctrl> + <arrows> to move cursor.    ");
    lblKeyRefused = NewLabel(this, "lblKeyRefused", "");
    lblKeyRefused->setWordWrap(true);
    lblKeyRefused->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    {
        QPalette red = lblKeyRefused->palette();
        red.setColor(QPalette::WindowText, QColor(176, 0, 0));
        lblKeyRefused->setPalette(red);
    }
    SetRefusedKeyLine(this, lblKeyRefused);

    CmdResCell = NewButton(this, "CmdResCell", "Reset &Cell");
    CmdResCol = NewButton(this, "CmdResCol", "&Reset Column");
    cmdTransferData = NewButton(this, "cmdTransferData", "Transfer &Data (Copy and Paste)");
    CmdTrans = NewButton(this, "CmdTrans", "&Transform Data");
    CmdTest = NewButton(this, "CmdTest", "&Dummy Data");
    CmdOk = NewButton(this, "CmdOk", "&OK");
    CmdCancel = NewButton(this, "CmdCancel", "&Cancel");
    cmdHelp = NewButton(this, "cmdHelp", "&Help");
    CmdPrint = NewButton(this, "CmdPrint", "&Print");
    CmdGraph = NewButton(this, "CmdGraph", "Graph Results");
    int y = 180;
    for (QPushButton* b : {CmdOk, CmdCancel, cmdHelp, CmdPrint, CmdGraph}) {
        PlaceTwips(b, kButtonsLeft, y, kButtonWidth, 405);
        y += 480;
    }
    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName("Text2");
    Text2->setReadOnly(true);
    PlaceTwips(Text2, kButtonsLeft, y + 120, kAdviceWidth, 7560 - y - 300);
    // In entry mode, where the view's notes would stand, beside the grid.
    PlaceTwips(lblKeyRefused, kButtonsLeft, y + 120, kAdviceWidth, 1500);

    connect(MainGrid, &DisplayGrid::RowColChange, this, [this] { MainGrid_RowColChange(); });
    connect(MainGrid, &DisplayGrid::Scroll, this, [this] { GridScrolled(); });
    connect(MainGrid, &DisplayGrid::MouseDown, this, [this] { Text1->setFocus(); });
    connect(MainGrid, &DisplayGrid::MouseUp, this, [this] { Text1->setFocus(); });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { hscroll1_Change(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { vscroll1_Change(); });
    connect(CmdResCell, &QPushButton::clicked, this, [this] { CmdResCell_Click(); });
    connect(CmdResCol, &QPushButton::clicked, this, [this] { CmdResCol_Click(); });
    connect(cmdTransferData, &QPushButton::clicked, this, [this] { cmdTransferData_Click(); });
    connect(CmdTrans, &QPushButton::clicked, this, [this] { CmdTrans_Click(); });
    connect(CmdTest, &QPushButton::clicked, this, [this] { CmdTest_Click(); });
    connect(CmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(CmdGraph, &QPushButton::clicked, this, [this] { CmdGraph_Click(); });
    // The keys belong to the current cell: the edit box in entry mode, the grid itself in a view.
    MainGrid->SetTabMovesCell(true);
    KeysBackAfterButtons(this, [this]() -> QWidget* {
        if (ViewMode()) return MainGrid;
        return Text1;
    });
}

bool RE01Resgrid::ViewMode() const { return Rec.AnalysisReady == -1; }

// The heading of the per-trial values stands over their column on one line. A longer one (" S/N (10 log Ve)
// - DC") is never cut: it also takes the breadth of the scroll bar beside the column and wraps upwards, where
// the dynamic headers leave the space free.
void RE01Resgrid::PlaceTrialValueHeading() {
    const int wide = kValueStripWidth + 60 + kScrollBreadth;
    const int oneLine = Label1->fontMetrics().horizontalAdvance(Label1->text()) + 4;
    const bool fits = oneLine <= TwipsToPixelsX(kValueStripWidth);
    const int lines = fits ? 1 : oneLine <= TwipsToPixelsX(wide) ? 1 : 3;
    const int height = lines * kResultRowTwips;
    Label1->setWordWrap(!fits);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    PlaceTwips(Label1, kReduceLeft, headingBottom_ - height, fits ? kValueStripWidth : wide, height);
}

// Places the header rows of a dynamic characteristic (when shown) above the sample headers, the grids below
// them and the commands under the grids.
void RE01Resgrid::LayOut(bool dynamicHeaders) {
    int y = 780;
    for (DisplayGrid* g : {SignalGrid, NoiseGrid, ReplicateGrid}) {
        g->setVisible(dynamicHeaders);
        if (dynamicHeaders) {
            g->MoveTwips(kGridLeft, y, kGridWidth, kStripHeight);
            y += kStripHeight;
        }
    }
    ColGrid->MoveTwips(kGridLeft, y, kGridWidth, kStripHeight);
    PlaceTwips(Label8, 120, y + 15, kStripWidth, kResultRowTwips);
    PlaceTwips(Label1, kReduceLeft, y + 15, kValueStripWidth, kResultRowTwips);
    headingBottom_ = y + 15 + kResultRowTwips;
    y += kStripHeight + 30;
    MainGrid->MoveTwips(kGridLeft, y, kGridWidth, kGridHeight);
    RowGrid->MoveTwips(120, y, kStripWidth, kGridHeight);
    ReduceGrid->MoveTwips(kReduceLeft, y, kValueStripWidth, kGridHeight);
    // In entry mode the vertical scroll bar stands where the per-trial column would.
    const int vLeft = ViewMode() ? kReduceLeft + kValueStripWidth + 50 : kGridLeft + kGridWidth + 50;
    PlaceTwips(VScroll1, vLeft, y, kScrollBreadth, kGridHeight);
    y += kGridHeight + 30;
    PlaceTwips(HScroll1, kGridLeft, y, kGridWidth, kScrollBreadth);
    y += kScrollBreadth + 60;
    if (ViewMode()) {
        // The grand average under the per-trial column, its caption beside it on a row of their own below the
        // scroll bar, which would otherwise run under the caption.
        PlaceTwips(Label3, kReduceLeft - 2040, y, 2040 - 60, 285);
        Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PlaceTwips(LabelGrand, kReduceLeft, y, kValueStripWidth, 285);
        y += 300;
    }
    PlaceTwips(lblAvgStDev, kGridLeft, y, kGridWidth, 285);
    PlaceTwips(Label6, kGridLeft, y + 300, kGridWidth, 285);
    y += 660;
    PlaceTwips(CmdResCell, kGridLeft, y, 1500, 405);
    PlaceTwips(CmdResCol, kGridLeft + 1620, y, 1500, 405);
    PlaceTwips(cmdTransferData, kGridLeft + 3240, y, 2820, 405);
    PlaceTwips(CmdTrans, kGridLeft, y + 480, 1500, 405);
    PlaceTwips(CmdTest, kGridLeft + 1620, y + 480, 1500, 405);
}

void RE01Resgrid::Form_Load() {
    ready_ = false;
    closedByCode_ = false;
    const bool view = ViewMode();
    // 1. The notes beside the buttons, in view mode only.
    Text2->setVisible(view);
    if (view) Text2->setPlainText(QString::fromStdString(AdviceText()));
    // 2.
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Center();
    // 3.
    Rec.GridUpdating = -1;
    const bool cut = App.MathRounding != 0;
    // 4. - 5. In view mode what the analysis just found of all results; in entry mode the line describes the
    // cells themselves once they are filled (the last analysis may be of another experiment, or of results
    // changed since). And the nominal value.
    lblAvgStDev->setText(view ? QString::fromStdString(AllResultsText(ShownResultsFigures(Ana))) : QString());
    lblKeyRefused->clear();
    lblKeyRefused->setVisible(!view);
    lblNominal->setVisible(Rec.QCType == 1);
    if (Rec.QCType == 1) lblNominal->setText(QString::fromStdString(NominalText(Rec.TargetValue)));
    // 6.
    for (QWidget* w : {static_cast<QWidget*>(DataLabel), static_cast<QWidget*>(QCLabel),
                       static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label7)})
        w->setVisible(view);
    LabelGrand->setVisible(view);
    ReduceGrid->setVisible(view);
    CmdTest->setVisible(!view);
    if (view) {
        DataLabel->setText(QString::fromStdString(DataTypeText(Rec)));
        QCLabel->setText(QString::fromStdString(QualityCharacteristicText(Rec, Ana.NominalSNTypeShown)));
    }
    // 7.
    FileLabel->setText(QString::fromStdString(UpperCase(Rec.CurrentFileName)));
    // 8. - 9.
    const ResultGridLayout layout = LayOutResultGrid(Rec);
    LayOut(layout.dynamicHeaders);
    ResGrid.ResGridCols = layout.cols;
    ResGrid.ResGridRows = static_cast<int16_t>(std::clamp<int>(Rec.NumTrials, 0, kMaxTrials));
    const int rows = ResGrid.ResGridRows, cols = ResGrid.ResGridCols;
    MainGrid->SetRows(rows);
    MainGrid->SetCols(cols);
    ColGrid->SetRows(1);
    ColGrid->SetCols(cols);
    RowGrid->SetRows(rows);
    RowGrid->SetCols(1);
    ReduceGrid->SetRows(rows);
    ReduceGrid->SetCols(1);
    // 10.
    HScroll1->setVisible(cols > kGridVisibleCols);
    HScroll1->setRange(0, std::max(0, cols - kGridVisibleCols));
    HScroll1->setValue(0);
    VScroll1->setVisible(rows > kGridVisibleRows);
    VScroll1->setRange(0, std::max(0, rows - kGridVisibleRows));
    VScroll1->setValue(0);
    // 11.
    RowGrid->SetColWidth(0, kStripWidth - 2 * kFrame);
    ReduceGrid->SetColWidth(0, kTrialValueColTwips);
    ColGrid->SetRowHeight(0, kResultRowTwips);
    for (int c = 0; c < cols; ++c) {
        MainGrid->SetColWidth(c, kResultColTwips);
        ColGrid->SetColWidth(c, kResultColTwips);
    }
    for (int r = 0; r < rows; ++r) {
        MainGrid->SetRowHeight(r, kResultRowTwips);
        RowGrid->SetRowHeight(r, kResultRowTwips);
        ReduceGrid->SetRowHeight(r, kResultRowTwips);
    }
    // 12. The edit box covers a cell and its lines.
    Text1->setVisible(!view);
    Text1->setEnabled(!view);
    PlaceTwips(Text1, kGridLeft, MainGrid->TopTwips(), kResultColTwips + 2 * kFrame,
               kResultRowTwips + 2 * kFrame);
    Text1->raise();
    // 13.
    for (int c = 0; c < cols; ++c) ColGrid->SetTextMatrix(0, c, QString::fromStdString(SampleHeading(c + 1)));
    for (int r = 0; r < rows; ++r) RowGrid->SetTextMatrix(r, 0, QString::fromStdString(TrialHeading(r + 1)));
    // 14. and 18.
    FillCells(layout.fill, layout.dynamicHeaders);
    ShowAllResultsLine();
    // 15.
    if (view) {
        HScroll1->setEnabled(Rec.NumResultsPerTrial >= kGridVisibleCols);
        CmdResCell->hide();
        CmdResCol->hide();
        CmdTrans->hide();
        // Results are changed in entry mode only; a transfer now would leave the analysis values stale.
        cmdTransferData->hide();
        // Nothing is picked in a view: no cell of the results or of the values stands out as chosen.
        for (DisplayGrid* g : {MainGrid, ReduceGrid}) g->SetHighLight(false);
        const std::vector<std::string> values = ShownTrialValueTexts(Rec, Ana, rows, cut);
        for (int t = 1; t <= rows; ++t)
            ReduceGrid->SetTextMatrix(t - 1, 0, QString::fromStdString(values[static_cast<size_t>(t - 1)]));
        SetFigureText(LabelGrand, QString::fromStdString(ShownGrandAverageText(Rec, Ana, rows, cut)));
    }
    // 16.
    if (rows > 0 && cols > 0) {
        MainGrid->SetRow(0);
        MainGrid->SetCol(0);
        if (!view) Text1->setText(MainGrid->Text());
    }
    ResGrid.ResGridRow = 0;
    ResGrid.ResGridCol = 0;
    // The box's cell and the cell it moves to are one from the start.
    ResGrid.ResGridTextRow = 0;
    ResGrid.ResGridTextCol = 0;
    // 17.
    Label1->setText(QString::fromStdString(TrialValueHeading(Rec)));
    PlaceTrialValueHeading();
    Label1->setVisible(view);
    CmdGraph->setVisible(view);
    // Commands that other parts of the program provide.
    CmdGraph->setEnabled(HasScreenCommand(kResultGraphCommand));
    CmdPrint->setEnabled(HasScreenCommand(kPrintResultsCommand));
    CmdTrans->setEnabled(HasScreenCommand(kTransformChoiceCommand));
    // 19.
    Rec.DCResultsFlag = -1;
    Rec.GridUpdating = 0;
    Label3->setVisible(view && (Rec.DataType == 1 || Rec.DataType == 12));
    hourglass.Release();
    ready_ = true;
    // The keys go where the screen shows the current cell from the start: into the edit box over it, or in a
    // view to the grid, whose arrows move the cell framed. The results grid itself never takes typing.
    MainGrid->setFocusPolicy(view ? Qt::StrongFocus : Qt::NoFocus);
    if (view) {
        MainGrid->setFocus();
        return;
    }
    Move_Text_Box(MainGrid->Row(), MainGrid->Col());
    // Results typed here are kept by OK alone, and so are those a transfer pasted on the way here. A result
    // is the number OK reads.
    WatchTypedWork([this] {
        return GridEntries(
            *MainGrid, ResGrid.ResGridRow, ResGrid.ResGridCol, Text1->text(),
            [](int, int, const std::string& text) { return HeldNumber(ResultCellNumber(text), text); });
    });
    if (ResGrid.BeforeTransfer) TypedWorkNotKept();
}

// The results cells: the stored results (in view mode the values the analysis worked on, cut when Math
// Rounding is on); a dynamic characteristic's results uncut, with its signal, noise and replicate headers.
// Entry mode shows the stored results whole: OK cuts what it stores and says so, where cells shown cut would
// have it cut them unseen. Columns beyond those filled are emptied, so that the grid shows exactly what the
// experiment holds.
void RE01Resgrid::FillCells(int fill, bool dynamicHeaders) {
    const bool view = ViewMode();
    const bool cut = view && App.MathRounding != 0 && !dynamicHeaders;
    const bool stored = Rec.EditMode == "EDIT";
    const int rows = ResGrid.ResGridRows, cols = ResGrid.ResGridCols;
    const std::vector<std::vector<std::string>> viewed =
        view && stored ? ViewedResultTexts(Rec, Ana, fill, cut) : std::vector<std::vector<std::string>>();
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r) {
            QString text;
            if (stored && c < fill) {
                const auto row = static_cast<size_t>(r), col = static_cast<size_t>(c);
                text = QString::fromStdString(view && row < viewed.size() && col < viewed[row].size()
                                                  ? viewed[row][col]
                                                  : ResultCellText(Rec.ResultData(c + 1, r + 1), cut));
            }
            MainGrid->SetTextMatrix(r, c, text);
        }
    if (!dynamicHeaders) return;
    for (DisplayGrid* g : {SignalGrid, NoiseGrid, ReplicateGrid}) {
        g->SetRows(1);
        g->SetCols(cols);
        g->SetRowHeight(0, kResultRowTwips);
    }
    for (int j = 0; j < cols; ++j) {
        const DynamicColumn d = DynamicColumnOf(Rec, j);
        const std::pair<DisplayGrid*, std::string> heads[] = {
            {SignalGrid, "Signal " + std::to_string(d.signal)},
            {NoiseGrid, "Noise " + std::to_string(d.noise)},
            {ReplicateGrid, "Replicate " + std::to_string(d.replicate)}};
        for (const auto& [g, text] : heads) {
            g->SetColWidth(j, kResultColTwips);
            g->SetFixedAlignment(j, 2);
            g->SetColAlignment(j, 2);
            g->SetTextMatrix(0, j, QString::fromStdString(text));
        }
    }
}

void RE01Resgrid::Form_Resize() { SyncBackdropState(*this); }

// --- Scrolling: the screen's scroll bars move every grid together.

void RE01Resgrid::ScrollRowsTo(int top) {
    const bool was = syncing_;
    syncing_ = true;
    for (DisplayGrid* g : {MainGrid, RowGrid, ReduceGrid}) g->SetTopRow(top);
    {
        const QSignalBlocker block(VScroll1);
        VScroll1->setValue(top);
    }
    syncing_ = was;
}

void RE01Resgrid::ScrollColsTo(int left) {
    const bool was = syncing_;
    syncing_ = true;
    for (DisplayGrid* g : {MainGrid, ColGrid, SignalGrid, NoiseGrid, ReplicateGrid}) g->SetLeftCol(left);
    {
        const QSignalBlocker block(HScroll1);
        HScroll1->setValue(left);
    }
    syncing_ = was;
}

void RE01Resgrid::hscroll1_Change() {
    if (!ready_) return;
    const int d = MainGrid->Col() - MainGrid->LeftCol();
    const int v = HScroll1->value();
    ScrollColsTo(v);
    if (ResGrid.ResGridCols > 0) MainGrid->SetCol(std::clamp(v + d, 0, ResGrid.ResGridCols - 1));
}

void RE01Resgrid::vscroll1_Change() {
    if (!ready_) return;
    const int d = MainGrid->Row() - MainGrid->TopRow();
    const int v = VScroll1->value();
    ScrollRowsTo(v);
    if (ResGrid.ResGridRows > 0) MainGrid->SetRow(std::clamp(v + d, 0, ResGrid.ResGridRows - 1));
}

// The results grid scrolled by itself (the mouse wheel): the other grids and the scroll bars follow, and the
// current cell stays in view under the edit box.
void RE01Resgrid::GridScrolled() {
    if (!ready_ || syncing_) return;
    const int top = MainGrid->TopRow(), left = MainGrid->LeftCol();
    ScrollRowsTo(top);
    ScrollColsTo(left);
    if (ResGrid.ResGridRows > 0)
        MainGrid->SetRow(std::clamp(MainGrid->Row(), top, top + kGridVisibleRows - 1));
    if (ResGrid.ResGridCols > 0)
        MainGrid->SetCol(std::clamp(MainGrid->Col(), left, left + kGridVisibleCols - 1));
    if (!ViewMode()) Move_Text_Box(MainGrid->Row(), MainGrid->Col());
}

// --- The edit box

void RE01Resgrid::Move_Text_Box(int row, int col) {
    if (!ready_ || ResGrid.ResGridRows <= 0 || ResGrid.ResGridCols <= 0) return;
    Text1->show();
    // Over the cell, counted from the first visible one; the box covers the cell's lines as well.
    const int left = MainGrid->LeftTwips() + MainGrid->ColPos(col) - MainGrid->ColPos(MainGrid->LeftCol());
    const int top = MainGrid->TopTwips() + MainGrid->RowPos(row) - MainGrid->RowPos(MainGrid->TopRow());
    PlaceTwips(Text1, left, top, kResultColTwips + 2 * kFrame, kResultRowTwips + 2 * kFrame);
    Text1->raise();
    Text1->setText(MainGrid->Text());
    Text1->setFocus();
    Text1_GotFocus();
}

void RE01Resgrid::Text1_GotFocus() { Text1->SelectWhole(); }

void RE01Resgrid::Text1_LostFocus() {
    if (!ready_ || ResGrid.ResGridRows <= 0 || ResGrid.ResGridCols <= 0) return;
    BusyGuard busy(Rec.GridUpdating);
    const int lastRow = ResGrid.ResGridRows - 1, lastCol = ResGrid.ResGridCols - 1;
    MainGrid->SetTextMatrix(std::clamp<int>(ResGrid.ResGridRow, 0, lastRow),
                            std::clamp<int>(ResGrid.ResGridCol, 0, lastCol), Text1->text());
    MainGrid->SetRow(std::clamp<int>(ResGrid.ResGridTextRow, 0, lastRow));
    MainGrid->SetCol(std::clamp<int>(ResGrid.ResGridTextCol, 0, lastCol));
    ShowAllResultsLine();
}

QString RE01Resgrid::RefusedKeyNote(int key) const {
    return QString::fromStdString(RefusedKeyText(key, ResGrid.ResGridRow, ResGrid.ResGridCol));
}

void RE01Resgrid::ShowAllResultsLine() {
    if (ViewMode()) return;
    const auto cell = [this](int r, int c) { return MainGrid->TextMatrix(r, c).toStdString(); };
    lblAvgStDev->setText(QString::fromStdString(
        GridResultsText(cell, ResGrid.ResGridRows, ResGrid.ResGridCols, App.MathRounding != 0)));
}

void RE01Resgrid::MainGrid_RowColChange() {
    if (Rec.GridUpdating != 0 || !ready_) return;
    ResGrid.ResGridTextRow = static_cast<int16_t>(MainGrid->Row());
    ResGrid.ResGridTextCol = static_cast<int16_t>(MainGrid->Col());
    const bool view = ViewMode();
    if (!view) Text1_LostFocus();
    ResGrid.ResGridRow = ResGrid.ResGridTextRow;
    ResGrid.ResGridCol = ResGrid.ResGridTextCol;
    ScrollColsTo(MainGrid->LeftCol());
    ScrollRowsTo(MainGrid->TopRow());
    ColGrid->SetCol(MainGrid->Col());
    if (view) return;
    Move_Text_Box(MainGrid->Row(), MainGrid->Col());
}

bool RE01Resgrid::Text1_KeyPress(int key) {
    if (key != 13) {
        // A key replaces the selected text, so the rule judges what the box holds without it.
        const QString kept = TextKeptByKey(Text1);
        if (ResultKeyAllowed(kept.toStdString(), key)) return false;
        // A refused key is heard and seen, so that "4x7" is not taken as 47 unnoticed.
        ShowRefusedKey(Text1, RefusedKeyNote(key));
        return true;
    }
    const int row = MainGrid->Row(), col = MainGrid->Col();
    const int lastRow = ResGrid.ResGridRows - 1, lastCol = ResGrid.ResGridCols - 1;
    if (row < lastRow) {
        if (row == MainGrid->TopRow() + kGridVisibleRows - 1) ScrollRowsTo(MainGrid->TopRow() + 1);
        MainGrid->SetRow(row + 1);
    } else if (col < lastCol) {
        if (col == MainGrid->LeftCol() + kGridVisibleCols - 1) ScrollColsTo(MainGrid->LeftCol() + 1);
        ScrollRowsTo(0);
        // One move, so that the box's text goes back to its own cell before the box moves on.
        {
            BusyGuard busy(Rec.GridUpdating);
            MainGrid->SetRow(0);
        }
        MainGrid->SetCol(col + 1);
    } else {
        ScrollRowsTo(0);
        ScrollColsTo(0);
        {
            BusyGuard busy(Rec.GridUpdating);
            MainGrid->SetCol(0);
        }
        MainGrid->SetRow(0);
    }
    return true;
}

bool RE01Resgrid::Text1_KeyDown(int key, Qt::KeyboardModifiers shift) {
    const int row = MainGrid->Row(), col = MainGrid->Col();
    const int lastRow = ResGrid.ResGridRows - 1, lastCol = ResGrid.ResGridCols - 1;
    const bool ctrlAlone =
        (shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
    switch (key) {
        case Qt::Key_Up:
            NavKeyHandled = -1;
            if (row > 0) {
                if (row == MainGrid->TopRow()) ScrollRowsTo(row - 1);
                MainGrid->SetRow(row - 1);
            }
            return true;
        case Qt::Key_Down:
            NavKeyHandled = -1;
            if (row < lastRow) {
                if (ResGrid.ResGridRows >= kGridVisibleRows + 1 &&
                    row == MainGrid->TopRow() + kGridVisibleRows - 1)
                    ScrollRowsTo(MainGrid->TopRow() + 1);
                MainGrid->SetRow(row + 1);
            }
            return true;
        case Qt::Key_Left:
            if (!ctrlAlone) return false;
            NavKeyHandled = -1;
            if (col > 0) {
                if (col == MainGrid->LeftCol()) ScrollColsTo(col - 1);
                MainGrid->SetCol(col - 1);
            }
            return true;
        case Qt::Key_Right:
            if (!ctrlAlone) return false;
            NavKeyHandled = -1;
            if (col < lastCol) {
                if (ResGrid.ResGridCols >= kGridVisibleCols + 1 &&
                    col == MainGrid->LeftCol() + kGridVisibleCols - 1)
                    ScrollColsTo(MainGrid->LeftCol() + 1);
                MainGrid->SetCol(col + 1);
            }
            return true;
        // As on a sheet: the next cell of the trial, on into the next trial after its last sample; Shift+Tab
        // back. Tab never leaves the grid for a button, which would take what is typed next.
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            if (shift & (Qt::ControlModifier | Qt::AltModifier)) return false;
            NavKeyHandled = -1;
            if (key == Qt::Key_Backtab || (shift & Qt::ShiftModifier)) {
                if (col > 0)
                    MoveCurrentTo(row, col - 1);
                else
                    MoveCurrentTo(row > 0 ? row - 1 : lastRow, lastCol);
            } else if (col < lastCol) {
                MoveCurrentTo(row, col + 1);
            } else {
                MoveCurrentTo(row < lastRow ? row + 1 : 0, 0);
            }
            return true;
        default:
            return false;
    }
}

// One move of the current cell, with the grids scrolled to show it, so that the box's text goes back to its
// own cell before the box moves on.
void RE01Resgrid::MoveCurrentTo(int row, int col) {
    const int top = MainGrid->TopRow(), left = MainGrid->LeftCol();
    if (row < top || row > top + kGridVisibleRows - 1)
        ScrollRowsTo(std::clamp(row < top ? row : row - kGridVisibleRows + 1, 0,
                                std::max(0, ResGrid.ResGridRows - kGridVisibleRows)));
    if (col < left || col > left + kGridVisibleCols - 1)
        ScrollColsTo(std::clamp(col < left ? col : col - kGridVisibleCols + 1, 0,
                                std::max(0, ResGrid.ResGridCols - kGridVisibleCols)));
    if (col == MainGrid->Col()) {
        MainGrid->SetRow(row);
        return;
    }
    {
        BusyGuard busy(Rec.GridUpdating);
        MainGrid->SetRow(row);
    }
    MainGrid->SetCol(col);
}

void RE01Resgrid::Text1_KeyUp() {
    if (NavKeyHandled == -1) Text1->SelectWhole();
    NavKeyHandled = 0;
}

bool RE01Resgrid::eventFilter(QObject* watched, QEvent* e) {
    if (watched != Text1 || !ready_) return Form::eventFilter(watched, e);
    switch (e->type()) {
        case QEvent::KeyPress: {
            auto* ke = static_cast<QKeyEvent*>(e);
            if (Text1_KeyDown(ke->key(), ke->modifiers())) return true;
            const int key = KeyAsciiOf(ke);
            if (key != 0 && key != 27 && Text1_KeyPress(key)) return true;
            break;
        }
        case QEvent::KeyRelease:
            Text1_KeyUp();
            break;
        case QEvent::FocusIn:
            Text1_GotFocus();
            break;
        case QEvent::FocusOut:
            Text1_LostFocus();
            break;
        default:
            break;
    }
    return Form::eventFilter(watched, e);
}

// Each pasted cell goes in as it was copied, the blanks around it aside, and OK reads it as it reads a typed
// one: a text that is not a result is named there. A cell holding a tab or a line end is no one value, and
// the block is refused; cells beyond the grid are left out, and said.
void RE01Resgrid::PasteBlock(const QString& text) {
    if (!ready_ || ViewMode() || ResGrid.ResGridRows <= 0 || ResGrid.ResGridCols <= 0) return;
    const int row0 = std::clamp<int>(ResGrid.ResGridRow, 0, ResGrid.ResGridRows - 1);
    const int col0 = std::clamp<int>(ResGrid.ResGridCol, 0, ResGrid.ResGridCols - 1);
    const QList<QStringList> block = PasteGrid::SplitBlock(text);
    if (const std::optional<BlockCell> at = FirstCellNotTaken(block)) {
        MsgBox(CellNotTakenText("trial " + std::to_string(row0 + at->row + 1) + ", sample " +
                                    std::to_string(col0 + at->col + 1),
                                *at),
               vbOKOnly | vbExclamation, "Paste");
        return;
    }
    int leftOut = 0;
    {
        BusyGuard busy(Rec.GridUpdating);
        for (int i = 0; i < block.size(); ++i)
            for (int j = 0; j < block[i].size(); ++j) {
                const int r = row0 + i, c = col0 + j;
                if (r < ResGrid.ResGridRows && c < ResGrid.ResGridCols)
                    MainGrid->SetTextMatrix(r, c, block[i][j].trimmed());
                else
                    ++leftOut;
            }
    }
    Text1->setText(MainGrid->TextMatrix(row0, col0));
    Text1->SelectWhole();
    ShowAllResultsLine();
    if (leftOut > 0) MsgBox(CellsLeftOutText(leftOut), vbOKOnly | vbInformation, "Paste");
}

// --- Commands

void RE01Resgrid::CmdResCell_Click() {
    Text1->setFocus();
    Text1->setText(QString());
    if (ResGrid.ResGridRows > 0 && ResGrid.ResGridCols > 0) MainGrid->SetText(QString());
    ShowAllResultsLine();
}

void RE01Resgrid::CmdResCol_Click() {
    if (ResGrid.ResGridRows <= 0 || ResGrid.ResGridCols <= 0) return;
    Rec.GridUpdating = -1;
    const int col = MainGrid->Col();
    for (int r = 0; r < ResGrid.ResGridRows; ++r) MainGrid->SetTextMatrix(r, col, QString());
    Text1->setText(QString());
    ScrollRowsTo(0);
    Rec.GridUpdating = 0;
    ShowAllResultsLine();
    if (MainGrid->Row() != 0)
        MainGrid->SetRow(0);
    else
        Move_Text_Box(0, col);
}

void RE01Resgrid::CmdTest_Click() {
    Text1_LostFocus();
    Forms::Get<RT03DummyData>().Show(vbModal);
    if (ResGrid.DummySamples == 0) return;
    const int samples = std::min(ResGrid.DummySamples, ResGrid.ResGridCols);
    RandomizeFromClock();
    Rec.GridUpdating = -1;
    for (int c = 0; c < samples; ++c)
        for (int r = 0; r < ResGrid.ResGridRows; ++r)
            MainGrid->SetTextMatrix(
                r, c,
                QString::fromStdString(GridForm(DummyReading(ResGrid.DummyMin, ResGrid.DummyMax, Rnd()))));
    // The box moves to the first visible cell and that cell becomes its own, so that its text goes back
    // where it came from.
    const int top = MainGrid->TopRow(), left = MainGrid->LeftCol();
    if (ResGrid.ResGridRows > 0 && ResGrid.ResGridCols > 0) {
        MainGrid->SetRow(top);
        MainGrid->SetCol(left);
        ResGrid.ResGridRow = ResGrid.ResGridTextRow = static_cast<int16_t>(top);
        ResGrid.ResGridCol = ResGrid.ResGridTextCol = static_cast<int16_t>(left);
        Move_Text_Box(top, left);
    }
    Rec.GridUpdating = 0;
    ShowAllResultsLine();
}

void RE01Resgrid::CmdTrans_Click() {
    if (!HasScreenCommand(kTransformChoiceCommand)) return;
    Text1_LostFocus();
    RunScreenCommand(kTransformChoiceCommand);
    SetScreenMousePointer(vbDefault);
}

void RE01Resgrid::cmdTransferData_Click() {
    Text1_LostFocus();
    // A cell of one blank on the sheet keeps what this grid shows, typed here or stored.
    const int rows = ResGrid.ResGridRows, cols = ResGrid.ResGridCols;
    std::vector<QString> shown(static_cast<size_t>(std::max(0, rows) * std::max(0, cols)));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) shown[static_cast<size_t>(r * cols + c)] = MainGrid->TextMatrix(r, c);
    const auto shownText = [&shown, rows, cols](int r, int c) {
        return r >= 0 && r < rows && c >= 0 && c < cols
                   ? shown[static_cast<size_t>(r * cols + c)].toStdString()
                   : std::string();
    };
    RE02ResTransfer& transfer = Forms::Get<RE02ResTransfer>();
    transfer.ShowOverGrid(shownText);
    if (!transfer.Accepted() || !IsLoaded()) return;
    // The experiment now holds the pasted results: show them as a fresh load would, and the cells that kept
    // theirs as they were.
    const ResultGridLayout layout = LayOutResultGrid(Rec);
    Rec.GridUpdating = -1;
    FillCells(layout.fill, layout.dynamicHeaders);
    for (const auto& [r, c] : transfer.KeptCells())
        if (r < rows && c < cols && r < MainGrid->Rows() && c < MainGrid->Cols())
            MainGrid->SetTextMatrix(r, c, QString::fromStdString(shownText(r, c)));
    Rec.GridUpdating = 0;
    ShowAllResultsLine();
    if (ResGrid.ResGridRows > 0 && ResGrid.ResGridCols > 0) {
        MainGrid->SetRow(ResGrid.ResGridRow);
        MainGrid->SetCol(ResGrid.ResGridCol);
        Move_Text_Box(ResGrid.ResGridRow, ResGrid.ResGridCol);
    }
}

void RE01Resgrid::CmdGraph_Click() {
    if (const auto notice = NegativeResultNotice(Rec)) {
        MsgBox(*notice, vbOKOnly, kNegativeResultCaption);
        return;
    }
    RunScreenCommand(kResultGraphCommand);
}

void RE01Resgrid::CmdPrint_Click() {
    const int nr = Rec.NumResultsPerTrial;
    if (nr > kMaxPrintedResults) {
        MsgBox(PrintLimitText(), vbCritical, PrintLimitCaption(nr));
        return;
    }
    if (MsgBox(kPrintQuestion, vbYesNo, PrintQuestionCaption(nr)) != vbYes) return;
    AskForInitialsIfWanted();
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    RunScreenCommand(kPrintResultsCommand);
}

void RE01Resgrid::CmdHelp_Click() {
    ShowScreenHelp(ViewMode() ? help::RE01ResgridAnalysed : help::RE01Resgrid);
}

// Enter Results erased the results before this screen opened: leaving without new ones puts the old ones
// back as they were. Without them to put back (the work was not kept), a count over erased values would be
// worse than none.
void RE01Resgrid::LeaveWithoutNewResults() {
    if (Rec.EditMode != "NEW") return;
    if (HoldsWorkBeforeErase())
        PutBackWorkBeforeErase();
    else
        Rec.NumResultsPerTrial = 0;
}

void RE01Resgrid::cmdCancel_Click() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    // A transfer made on the way here is not kept either.
    RestoreResultsBeforeTransfer(Rec, ResGrid);
    Rec.WhichForm = ScreenCode::C00MainScreen;
    LeaveWithoutNewResults();
    closedByCode_ = true;
    Hide();
    Unload();
}

void RE01Resgrid::cmdOk_Click() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Rec.GridUpdating = -1;
    const bool view = ViewMode();
    if (!view) {
        Text1_LostFocus();
        const auto cell = [this](int r, int c) { return MainGrid->TextMatrix(r, c).toStdString(); };
        const ResultsAcceptance a =
            AcceptResultGrid(Rec, App, cell, ResGrid.ResGridRows, ResGrid.ResGridCols);
        if (a.outcome == AcceptOutcome::Stored) {
            ForgetResultsBeforeTransfer(ResGrid);
            ForgetWorkBeforeErase();
            // The results are stored as the option has them; one box tells of every one stored other than
            // its cell reads, whether cut or kept to the digits a result holds.
            if (a.firstRow >= 0) {
                const int row = a.firstRow, col = a.firstCol;
                if (const auto said = StoredResultsText(a, MainGrid->TextMatrix(row, col).toStdString(),
                                                        Rec.ResultData(col + 1, row + 1))) {
                    hourglass.Release();
                    MsgBox(said->text, vbOKOnly | vbInformation, said->caption);
                }
            }
        }
        if (a.outcome != AcceptOutcome::Stored) {
            hourglass.Release();
            if (a.outcome == AcceptOutcome::Missing) {
                MsgBox(kMissingResultsText, vbOKCancel, kMissingResultsCaption);
            } else if (a.outcome == AcceptOutcome::BeyondRange) {
                MsgBox(BeyondRangeText(a.row, a.col, MainGrid->TextMatrix(a.row, a.col).toStdString()),
                       vbOKOnly | vbExclamation, kMissingResultsCaption);
            } else if (a.outcome == AcceptOutcome::NotANumber) {
                MsgBox(NotANumberResultText(a.row, a.col, MainGrid->TextMatrix(a.row, a.col).toStdString()),
                       vbOKOnly | vbExclamation, kMissingResultsCaption);
            } else if (a.outcome == AcceptOutcome::TooSmall) {
                MsgBox(TooSmallResultText(a.row, a.col, MainGrid->TextMatrix(a.row, a.col).toStdString()),
                       vbOKOnly | vbExclamation, kMissingResultsCaption);
            } else {
                MsgBox(kNoResultsText, vbOKOnly | vbExclamation, kMissingResultsCaption);
            }
            Rec.GridUpdating = 0;
            // The box goes to the text that cannot be kept, for the user to correct it.
            if (a.outcome == AcceptOutcome::BeyondRange || a.outcome == AcceptOutcome::NotANumber ||
                a.outcome == AcceptOutcome::TooSmall) {
                if (a.col < MainGrid->LeftCol() || a.col >= MainGrid->LeftCol() + kGridVisibleCols)
                    ScrollColsTo(std::min(a.col, std::max(0, ResGrid.ResGridCols - kGridVisibleCols)));
                if (a.row < MainGrid->TopRow() || a.row >= MainGrid->TopRow() + kGridVisibleRows)
                    ScrollRowsTo(std::min(a.row, std::max(0, ResGrid.ResGridRows - kGridVisibleRows)));
                MainGrid->SetRow(a.row);
                MainGrid->SetCol(a.col);
            }
            return;
        }
    }
    Hide();
    hourglass.Release();
    if (view) {
        Rec.WhichForm = ScreenCode::ME00MainEffectScreen;
    } else {
        closedByCode_ = true;
        Unload();
        Rec.SaveOnDialogOk = -1;
        Rec.SaveExtension = ".KVW";
        Rec.WhichForm = ScreenCode::F02SaveAs;
    }
    Rec.GridUpdating = 0;
}

void RE01Resgrid::Form_Unload(int& cancel) {
    (void)cancel;
    ready_ = false;
    ResGrid.ResGridTextRow = 0;
    ResGrid.ResGridTextCol = 0;
    // Leaving other than by OK keeps no transfer made on the way here (OK has already forgotten it).
    RestoreResultsBeforeTransfer(Rec, ResGrid);
    // The analysis worked on its own copy of the results, so the entered results are as they were: there is
    // nothing to copy back.
    if (Rec.WhichForm == ScreenCode::RE01Resgrid) {
        if (ViewMode()) {
            Rec.WhichForm = ScreenCode::CA00QualChar;
            UnloadScreenByCode(ScreenCode::OP00Optimum);
            UnloadScreenByCode(ScreenCode::CA01AnovaScreen);
            UnloadScreenByCode(ScreenCode::ME00MainEffectScreen);
        } else {
            Rec.WhichForm = ScreenCode::C00MainScreen;
            if (!closedByCode_) LeaveWithoutNewResults();
        }
    }
}

}  // namespace kv
