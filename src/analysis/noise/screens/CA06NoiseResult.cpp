/*
 * Shows the transposed results in four grids that behave as one table: trial headings, condition
 * headings, results and condition averages. Form_Load computes the averages into the shared
 * NoiseAna and sizes and fills the grids from it; after that the two scroll bars only shift the
 * grids together. The printed report reads the same NoiseAna, so it relies on the averages made at
 * load. OK, Cancel and the close box each leave by writing the next screen's code to the shared
 * Rec.WhichForm.
 */
#include "analysis/noise/screens/CA06NoiseResult.h"

#include <QTableWidget>
#include <algorithm>

#include "analysis/noise/noise_effects.h"
#include "analysis/noise/noise_reports.h"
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
#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/hourglass_guard.h"
#include "platform/qt/printing.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::CA06NoiseResult, CA06NoiseResult);

namespace {

// A result column holds every digit of the longest text a result shows ("-1.234567E+09"), and the averages'
// column every digit of an average in the billions uncut ("-1234567500.33333"), in the grid's font or the
// smaller one it draws a wide figure in.
constexpr int kCell = 1170;         // every column of results, twips
constexpr int kAverageCell = 1500;  // the averages' column
constexpr int kHeadCell = 1005;     // the row headers
constexpr int kGrandWidth = 1650;   // the grand average, in bold
constexpr int kRow = 300;           // every row
constexpr int kColsShown = 6;
constexpr int kRowsShown = 8;
constexpr int kFrame = 15;
constexpr int kGridLeft = 1380;
constexpr int kHeadTop = 1260;
constexpr int kGridTop = kHeadTop + kRow + 2 * kFrame;
// Exactly six columns plus the frame on both sides, 6 * 1170 + 30 = 7050 twips. The height is made
// the same way from eight rows: 8 * 300 + 30 = 2430.
constexpr int kGridWidth = kColsShown * kCell + 2 * kFrame;
constexpr int kGridHeight = kRowsShown * kRow + 2 * kFrame;
// The gap of 420 holds the vertical scroll bar, which is 255 wide: it spans 8430 to 8685 and the
// averages start at 8850. A wider bar needs a wider gap.
constexpr int kAveragesLeft = kGridLeft + kGridWidth + 420;
constexpr int kButtonTop = kGridTop + kGridHeight + 840;

// A grid that cannot scroll or take the focus by itself. The four grids stay aligned only while
// the screen's own scroll bars move them, so none may have bars of its own.
DisplayGrid* TableGrid(QWidget* parent, const char* name) {
    DisplayGrid* g = NewGrid(parent, name);
    g->SetScrollBarsEnabled(false);
    g->SetHighLight(false);
    g->setFocusPolicy(Qt::NoFocus);
    g->table()->setFocusPolicy(Qt::NoFocus);
    return g;
}

// The rounding option is read when the text is made; a figure already in a grid keeps its form
// until the screen is loaded again.
QString ShownNumber(double v) { return QString::fromStdString(NoiseResultText(v, App.MathRounding != 0)); }
QString ShownNumber(const BoundedNumber& v) {
    return QString::fromStdString(NoiseResultText(v, App.MathRounding != 0));
}

}  // namespace

void CA06NoiseResult::CreateControls() {
    SetCaption("Experimental Results for Noise Effects" + std::string(40, ' ') +
               "Kestrava-4 (CA06NoiseResult)");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    // The width is built up from the rightmost control, the grand average, which ends at 10530 +
    // 1650 = 12180 of 12450 twips. It follows by itself when a grid constant changes.
    Move(0, 0, kAveragesLeft + kAverageCell + 2 * kFrame + 180 + kGrandWidth + 240, kButtonTop + 700);

    Label4 = NewLabel(this, "Label4", "Expt. File:", 240, 150, 1020, 255);
    FileLabel = NewLabel(this, "FileLabel", "", 1260, 150, 2700, 255);
    Label5 = NewLabel(this, "Label5", "QC Type:", 4200, 150, 900, 255);
    QCLabel = NewLabel(this, "QCLabel", "", 5100, 150, 2200, 255);
    Label7 = NewLabel(this, "Label7", "Data Type:", 4200, 480, 1020, 255);
    DataLabel = NewLabel(this, "DataLabel", "", 5220, 480, 2400, 255);
    for (QLabel* l : {FileLabel, QCLabel, DataLabel}) l->setFrameShape(QFrame::Panel);
    Label8 =
        NewLabel(this, "Label8",
                 "Noise factor effects are calculated using the TRANSPOSE of the original result matrix.",
                 240, 840, 9000, 255);
    // A bold copy of the label's own font, used again below for the averages' heading and the
    // grand average.
    QFont bold = Label8->font();
    bold.setBold(true);
    Label8->setFont(bold);

    ColGrid = TableGrid(this, "ColGrid");
    RowGrid = TableGrid(this, "RowGrid");
    MainGrid = TableGrid(this, "MainGrid");
    ReduceGrid = TableGrid(this, "ReduceGrid");
    // The trial headings share the left edge and width of MainGrid, and the condition headings and
    // averages share its top and height. Change one of these places and the headings no longer
    // line up with the results.
    ColGrid->MoveTwips(kGridLeft, kHeadTop, kGridWidth, kRow + 2 * kFrame);
    RowGrid->MoveTwips(240, kGridTop, kHeadCell + 2 * kFrame, kGridHeight);
    MainGrid->MoveTwips(kGridLeft, kGridTop, kGridWidth, kGridHeight);
    ReduceGrid->MoveTwips(kAveragesLeft, kGridTop, kAverageCell + 2 * kFrame, kGridHeight);
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName("HScroll1");
    PlaceTwips(HScroll1, kGridLeft, kGridTop + kGridHeight, kGridWidth, 255);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    PlaceTwips(VScroll1, kGridLeft + kGridWidth, kGridTop, 255, kGridHeight);

    Label1 = NewLabel(this, "Label1", "Avg", kAveragesLeft, kHeadTop + 30, kAverageCell, 255);
    Label1->setFont(bold);
    Label3 = NewLabel(this, "Label3", "    Grand         Average", kAveragesLeft + kAverageCell + 180,
                      kGridTop, 1200, 480);
    Label3->setWordWrap(true);
    LabelGrand = NewLabel(this, "LabelGrand", "", kAveragesLeft + kAverageCell + 180, kGridTop + 540,
                          kGrandWidth, 285);
    LabelGrand->setFrameShape(QFrame::Panel);
    LabelGrand->setFont(bold);
    Label6 = NewLabel(this, "Label6", "Use <ctrl> + <arrows> to move cursor.    ", 240,
                      kGridTop + kGridHeight + 330, 5000, 255);

    CmdOk = NewButton(this, "CmdOk", "&OK", 240, kButtonTop, 1300, 405);
    CmdCancel = NewButton(this, "CmdCancel", "&Cancel", 1740, kButtonTop, 1300, 405);
    CmdPrint = NewButton(this, "CmdPrint", "&Print", 3240, kButtonTop, 1300, 405);
    cmdHelp = NewButton(this, "cmdHelp", "&Help", 4740, kButtonTop, 1300, 405);
    CmdOk->setDefault(true);

    connect(CmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
    // The bar's value is the index, from 0, of the first visible column; for the vertical bar it
    // is the first visible row.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) { hscroll1_Change(v); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { vscroll1_Change(v); });
}

void CA06NoiseResult::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    setWindowIcon(ProgramIcon());
    Center();
    Rec.AnalysisReady = -1;
    // Comes before everything that uses T and R, which are read from the state it fills. Without
    // an outer array or a trial that state is empty, so both counts are 0, the loops below do
    // nothing and the grand average stays blank.
    ComputeNoiseConditionAverages(Rec, NoiseAna);
    const int T = NoiseAna.Trials, R = NoiseAna.Conditions;

    DataLabel->setText(" Average/St.Dev. Values");
    QCLabel->setText(Rec.QCType == 2 ? " Smaller is Better" : Rec.QCType == 3 ? " Bigger is Better" : "");
    FileLabel->setText(QString::fromStdString(Rec.CurrentFileName).toUpper());

    MainGrid->SetCols(T);
    ColGrid->SetCols(T);
    ColGrid->SetRows(1);
    ReduceGrid->SetCols(1);
    RowGrid->SetCols(1);
    for (DisplayGrid* g : {MainGrid, RowGrid, ReduceGrid}) g->SetRows(R);
    // The bar appears only when some trials do not fit, and its last value brings the last trial
    // to the right edge. With 9 trials the range is 0 to 3, and at 3 the grid shows trials 4 to 9.
    // The rows work the same way, eight at a time.
    HScroll1->setVisible(T > kColsShown);
    if (T > kColsShown) HScroll1->setRange(0, T - kColsShown);
    VScroll1->setVisible(R > kRowsShown);
    if (R > kRowsShown) VScroll1->setRange(0, R - kRowsShown);
    RowGrid->SetColWidth(0, kHeadCell);
    ReduceGrid->SetColWidth(0, kAverageCell);
    ReduceGrid->SetColAlignment(0, 1);
    ColGrid->SetRowHeight(0, kRow);
    for (int c = 0; c < T; ++c) {
        MainGrid->SetColWidth(c, kCell);
        MainGrid->SetColAlignment(c, 1);
        ColGrid->SetColWidth(c, kCell);
        ColGrid->SetTextMatrix(0, c, QString("Trial# %1").arg(c + 1));
    }
    for (int r = 0; r < R; ++r) {
        for (DisplayGrid* g : {MainGrid, RowGrid, ReduceGrid}) g->SetRowHeight(r, kRow);
        RowGrid->SetTextMatrix(r, 0, QString("Cond# %1").arg(r + 1));
    }
    // The results are shown as entered; a screen reached any other way shows none, and OK then refuses.
    if (Rec.EditMode == "EDIT")
        for (int c = 0; c < T; ++c)
            for (int r = 0; r < R; ++r)
                MainGrid->SetTextMatrix(r, c, ShownNumber(DecimalOfSingle(Rec.ResultData(r + 1, c + 1))));
    // Read-only: the table takes no mouse or keyboard input, yet reads as clearly as the headings.
    MainGrid->setAttribute(Qt::WA_TransparentForMouseEvents);
    MainGrid->setFocusPolicy(Qt::NoFocus);
    // Unlike the results, the averages are filled in whatever the edit mode is.
    for (int r = 0; r < R; ++r)
        ReduceGrid->SetTextMatrix(r, 0, ShownNumber(NoiseAna.ConditionAverageExact(r + 1)));
    // Blank, not 0, when nothing was averaged, because 0 can be a real average.
    SetFigureText(LabelGrand,
                  NoiseAna.AveragesComputed ? ShownNumber(NoiseAna.GrandAverageExact) : QString());
    Label1->setText(" Averages");
    Rec.DCResultsFlag = -1;
    Label3->setVisible(Rec.DataType == 1 || Rec.DataType == 12);
}

// Goes on to the noise effects only when the record passes its check and this screen has both
// shown the results and averaged them. Otherwise it gives the reason and stays open.
void CA06NoiseResult::cmdOk_Click() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    NoiseResultsCheck check = CheckNoiseResults(Rec);
    // A complete record is not enough: outside "EDIT" mode no results were shown, and without
    // computed averages the next screen has nothing to work from. Both cases are refused with the
    // text for missing results.
    if (check.Ok && (Rec.EditMode != "EDIT" || !NoiseAna.AveragesComputed)) {
        check.Ok = false;
        check.Refusal = kNoiseResultsMissingText;
    }
    if (!check.Ok) {
        // Released by hand because the guard would otherwise hold the hourglass until the function
        // returns, that is, all the time the message waits for an answer.
        hourglass.Release();
        MsgBox(check.Refusal, vbOKCancel, "Warning!");
        return;
    }
    // The screen stays loaded, as it is, while the noise effects are open: their Cancel comes back to it.
    Hide();
    Rec.WhichForm = ScreenCode::CA07NoiseEffect;
}

// Unloads as well as hides, so the next visit runs Form_Load again and takes the averages afresh,
// whereas OK keeps the screen loaded.
void CA06NoiseResult::cmdCancel_Click() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Rec.WhichForm = ScreenCode::C00MainScreen;
    Hide();
    Unload();
}

// Also runs for the unload that Cancel asks for. The test of the reason leaves the main screen
// chosen there in place and redirects only the close box.
void CA06NoiseResult::Form_Unload(int& cancel) {
    (void)cancel;
    // The close box: back to the quality characteristic, which the analysis of the control factors needs.
    if (UnloadReason() == vbFormControlMenu) Rec.WhichForm = ScreenCode::CA00QualChar;
}

void CA06NoiseResult::Form_Resize() { SyncBackdropState(*this); }

void CA06NoiseResult::CmdPrint_Click() { PrintNoiseResultsReport(); }

void CA06NoiseResult::CmdHelp_Click() { ShowScreenHelp(help::CA06NoiseResultAnalysed); }

void CA06NoiseResult::hscroll1_Change(int v) {
    // The cursor's distance from the left edge, taken before the grid moves because SetLeftCol
    // changes LeftCol. It keeps the cursor at the same place in the window: at column 2 with the
    // edge at 0, a scroll to 3 puts it on column 5.
    const int d = MainGrid->Col() - MainGrid->LeftCol();
    MainGrid->SetLeftCol(v);
    ColGrid->SetLeftCol(v);
    // The guard is needed because with no columns the upper bound would be -1, below the lower
    // one, which std::clamp does not allow.
    if (MainGrid->Cols() > 0) MainGrid->SetCol(std::clamp(d + v, 0, MainGrid->Cols() - 1));
}

// The same for rows, except that three grids move together; the trial headings have a single row
// and stay put.
void CA06NoiseResult::vscroll1_Change(int v) {
    const int d = MainGrid->Row() - MainGrid->TopRow();
    for (DisplayGrid* g : {MainGrid, RowGrid, ReduceGrid}) g->SetTopRow(v);
    if (MainGrid->Rows() > 0) MainGrid->SetRow(std::clamp(d + v, 0, MainGrid->Rows() - 1));
    // The averages' current row follows the top visible row, not the cursor of MainGrid.
    if (v < ReduceGrid->Rows()) ReduceGrid->SetRow(v);
}

void PrintNoiseResultsReport() {
    // Answers given here can end the job before anything is printed. The hourglass starts only
    // afterwards, so the pointer stays normal while the questions are open.
    if (!PrepareToPrint(App, true, AskForInitialsIfWanted)) return;
    HourglassGuard hourglass;
    PrintOnProgramPrinter("Experimental Results for Noise Effects",
                          [](Surface& printer) { PrintNoiseResults(printer, Rec, App, NoiseAna); });
}

}  // namespace kv
