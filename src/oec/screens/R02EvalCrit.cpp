/*
 * Edits the criteria table and the readings of one trial through a single edit box that moves
 * between two grids, and shows each sample's evaluation value beside them. Form_Load fills work_
 * from Rec; a typed text then goes from the box into a grid cell, from the readings grid into
 * work_, and on Return through Evaluate and WriteEvaluation into Rec. DescGrid_Click and
 * ResultGrid_Click act on the current cell of their grid, whether the mouse, an arrow key or code
 * made it current. They share EditInDescGrid (-1 criteria, 0 readings), shownTrial_ and the row
 * and column last edited. The checks read the grids, so an open edit must be written back before a
 * check, and a trial's readings must be saved before another trial is shown.
 */
#include "oec/screens/R02EvalCrit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTableWidget>
#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/file_text_keys.h"
#include "core/kept_digits.h"
#include "core/report_frame.h"
#include "core/screen_codes.h"
#include "core/screens/PictureForm.h"
#include "core/screens/kept_work.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "oec/criteria_report.h"
#include "oec/screens/H01Info.h"
#include "oec/screens/R02TipsOEC.h"
#include "oec/screens/R03DataEntry.h"
#include "oec/screens/R03SelectColumns.h"
#include "platform/basic/conversions.h"
#include "platform/basic/key_text.h"
#include "platform/basic/msgbox.h"
#include "platform/basic/typed_numbers.h"
#include "platform/print/surface.h"
#include "platform/qt/busy_guard.h"
#include "platform/qt/controls.h"
#include "platform/qt/figure_box.h"
#include "platform/qt/hourglass_guard.h"
#include "platform/qt/paste_grid.h"
#include "platform/qt/printing.h"
#include "platform/qt/refused_key.h"
#include "platform/qt/typed_box.h"

namespace kv {

namespace {

constexpr int kRowHeight = 300;  // the edit box's 330 less 30
constexpr int kSampleWidth = 1005;
constexpr int kVisibleSamples = 3;  // readings grid
constexpr int kVisibleOec = 5;      // all-trials table, rows and columns
// Widths and headings follow the order of CriteriaColumn; LayOutGrids adds the widths up to place
// the readings grid to the right of the table.
constexpr int kDescWidths[kCriteriaCols] = {415, 2000, 1005, 1005, 400, 800};
constexpr const char* kDescHeadings[kCriteriaCols] = {
    "Used", "Criteria Description", "Worst Value", "Best Value", "QC", "Rel Wt"};

// Yellow marks the criteria table and its weight total, green the readings and the sample number,
// cyan the evaluation values and the trial number.
const QColor kLightYellow(255, 255, 192);
const QColor kLightGreen(192, 255, 192);
const QColor kLightCyan(192, 255, 255);

// The grids hold QString and the working copies std::string. Both conversions go through UTF-8, so
// marks such as "«N»" survive the round trip and still compare equal to their constants.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// A plain label does not paint its own background, so without the auto fill a colour set for the
// Window role would not show.
void Colour(QWidget* w, QPalette::ColorRole role, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void GridLook(DisplayGrid* g, const QColor& back, double points) {
    Colour(g->table(), QPalette::Base, back);
    QFont f("Times New Roman");
    f.setPointSizeF(points);
    g->table()->setFont(f);
    g->table()->setTextElideMode(Qt::ElideNone);  // narrow cells such as "«N»" show what fits, unabridged
}

const char* const kTipText =
    "APPLICATION TIP\r\n"
    "===============\r\n"
    "[Review STEPS and TRATEGY using screen ottons for details]  \r\n"
    "\r\n"
    "For experimenters new to OEC, it is strongly suggested that you review POUND.KVW experiment file to "
    "develop familiarity with OEC formulation capability. To work with this file, return to MAIN SCREEN, "
    "Open "
    "file POUND.KVW, then select OEC data from EDIT MENU.\r\n"
    "\r\n"
    "1. Organize your evaluation criteria and the respective evaluations and proceed to create OEC following "
    "steps below.\r\n"
    "\r\n"
    "2. Describe Evaluation Criteria Table (Yellow) first.\r\n"
    "\r\n"
    "3. Make sure that all RELATIVE WEIGHTS add to 100.\r\n"
    "\r\n"
    "4. Start entering evlauations starting with SAMPLE 31 for TRIAL#1.  \r\n"
    "\r\n"
    "5. Save experiment file after data entry is complete.   \r\n"
    "    \r\n";

// Other modifier bits, such as the one Qt sets for keypad keys, are masked out before the
// comparison. Ctrl with Shift or Alt does not count as Ctrl alone.
bool IsCtrlAlone(Qt::KeyboardModifiers m) {
    return (m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
}
bool IsAltAlone(Qt::KeyboardModifiers m) {
    return (m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::AltModifier;
}

// Moves a grid's current cell from code without its change event reaching the screen's handlers.
void SetCell(DisplayGrid* g, int row, int col) {
    BusyGuard busy(Rec.GridUpdating);
    // A negative row or column leaves that coordinate as it is; ResultGridArrows passes -1 to move
    // along one axis only.
    if (row >= 0) g->SetRow(row);
    if (col >= 0) g->SetCol(col);
}

}  // namespace

KV_REGISTER_SCREEN(ScreenCode::R02EvalCrit, R02EvalCrit);

// Reads the criteria grid afresh on each call, so a result is a snapshot that later edits do not
// change. Text still in the edit box is not in it until the box has been written back, which is
// why the commit methods run before the checks.
CriteriaTable R02EvalCrit::Criteria() const {
    CriteriaTable t;
    for (int k = 1; k <= kMaxCriteria; ++k)
        for (int c = 0; c < kCriteriaCols; ++c) t.cell(k, c) = S(DescGrid->TextMatrix(k, c));
    return t;
}

// Builds the controls and their connections only. The grids get their rows, columns and places in
// LayOutGrids, once LoadWork has told how many trials and samples there are.
void R02EvalCrit::CreateControls() {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    setWindowIcon(ProgramIcon());
    Move(0, 0, 13620, 8670);

    OecResGrid = NewGrid(this, "OecResGrid", 1, 1);
    GridLook(OecResGrid, kLightCyan, 9);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    txtOuter = new QLineEdit("[ This notice is visible only when OUTER ARRAY is present.]", this);
    txtOuter->setObjectName("txtOuter");
    txtOuter->setReadOnly(true);
    ShowsFromFirstDigit(txtOuter);
    txtOuter->setFocusPolicy(Qt::NoFocus);
    Colour(txtOuter, QPalette::Base, kLightGreen);
    Colour(txtOuter, QPalette::Text, QColor(192, 0, 0));
    PlaceTwips(txtOuter, 240, 2880, 6015, 330);
    NewLabel(this, "Label8", "Click Scroll Bars to Change Trial # (above) and Sample# (below/right).", 240,
             3660, 5475, 405)
        ->setWordWrap(true);
    NewLabel(this, "Label5", " Use <ctrl> + <arrows> to move cursor.    ", 6120, 3690, 2910, 195);
    NewLabel(this, "Label6_1", " Click data cell below to activate Scroll Bars    ", 6000, 3885, 3270, 195);
    NewLabel(this, "Label6_0", "Mouse click on 'Used'  and 'QC' columns to change status.", 270, 4080, 5055,
             240);
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName("HScroll1");

    DescGrid = NewGrid(this, "DescGrid", 1, 0);
    GridLook(DescGrid, kLightYellow, 9);
    ResultGrid = NewGrid(this, "ResultGrid", 1, 0);
    GridLook(ResultGrid, kLightGreen, 9);
    OECGrid = NewGrid(this, "OECGrid", 0, 0);
    GridLook(OECGrid, kLightCyan, 9.75);
    // The grids never take the keyboard focus: keys stay with Text1, and eventFilter turns the
    // arrow keys into moves of the current cell.
    for (DisplayGrid* g : {OecResGrid, DescGrid, ResultGrid, OECGrid}) g->setFocusPolicy(Qt::NoFocus);
    // The edit box shows where the user is in the two editing grids; the all-trials table marks the sample.
    OecResGrid->SetHighLight(true);
    for (DisplayGrid* g : {DescGrid, ResultGrid, OECGrid}) g->SetHighLight(false);

    NewLabel(this, "Label3", "QC of the Overall Evaluation Criterion:", 240, 7590, 3120, 255);
    lblOverall = NewLabel(this, "lblOverall", " Bigger is better", 3360, 7590, 1455, 255);
    PercTotLabel = NewLabel(this, "PercTotLabel", "%Total");
    PercTotLabel->setAlignment(Qt::AlignCenter);
    Colour(PercTotLabel, QPalette::Window, kLightYellow);
    NewLabel(this, "Label1", "OEC Values  [Normalized, 0 - 100 ]", 0, 0, 3015, 255);
    NewLabel(this, "Label9", "[Forced to be Bigger in all situations]", 240, 7800, 2895, 255);

    SSPanel1 = new QGroupBox("Trial and Sample Numbers ", this);
    SSPanel1->setObjectName("SSPanel1");
    PlaceTwips(SSPanel1, 7200, 1680, 2085, 1155);
    NewLabel(SSPanel1, "Label2", "Trial #", 120, 120 + 120, 900, 240);
    TrialLabel = NewLabel(SSPanel1, "TrialLabel", "1", 240, 360 + 120, 615, 255);
    NewLabel(SSPanel1, "Label4", "Sample #", 1200, 120 + 120, 800, 240);
    Label7 = NewLabel(SSPanel1, "Label7", "1", 1200, 360 + 120, 660, 255);
    Colour(TrialLabel, QPalette::Window, kLightCyan);
    Colour(Label7, QPalette::Window, kLightGreen);
    TrialLabel->setAlignment(Qt::AlignCenter);
    Label7->setAlignment(Qt::AlignCenter);

    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName("Text2");
    Text2->setReadOnly(true);
    Text2->setPlainText(QString(kTipText).replace("\r\n", "\n"));
    PlaceTwips(Text2, 10200, 2280, 3135, 6135);

    cmdReturn = NewButton(this, "cmdReturn", "&Return", 12240, 120, 1125, 270);
    cmdCancel = NewButton(this, "cmdCancel", "&Cancel", 12240, 390, 1125, 270);
    cmdPrint = NewButton(this, "cmdPrint", "&Print", 11115, 120, 1125, 270);
    cmdUpdate = NewButton(this, "cmdUpdate", "Update File", 11115, 390, 1125, 270);
    cmdDefaultData = NewButton(this, "cmdDefaultData", "&Dummy Data", 11115, 660, 1125, 270);
    cmdResetData = NewButton(this, "cmdResetData", "&Reset Data", 12240, 660, 1125, 270);
    Command1 = NewButton(this, "Command1", "Data Creation Steps", 11115, 925, 2250, 375);
    cmdStrategy = NewButton(this, "cmdStrategy", "Data Entry and\nSaving Strategy", 11115, 1300, 2250, 495);
    cmdTips = NewButton(this, "cmdTips", "Data Creation Steps", 9550, 9250, 2250, 375);

    // What is pasted or dropped is held to the rule of typed keys, without their messages.
    Text1 = NewPlacedGridEditBox(
        this, BoxHolds::NumberNamed([this] {
            if (EditInDescGrid != 0) return CriteriaValueName(DescEditRow, DescEditCol);
            // Grid columns count from 0 and samples from 1, so a reading in column 4 is named as
            // sample 5. The row needs no such step, because row 0 holds the headings.
            return ReadingName(ResultGrid->Row(), ResultGrid->Col() + 1, shownTrial_);
        }),
        [this](const TextAroundKey& text, int key) {
            // The readings of a criterion that is not marked as used take no pasted or dropped
            // text, just as Text1_KeyPress refuses typed keys there.
            if (EditInDescGrid == 0 && DescGrid->TextMatrix(ResultGrid->Row(), kUsedCol) != kUsedMark)
                return false;
            // Column -1 tells the key rule that the box stands over a reading and not over a
            // column of the criteria table.
            return EditKeyAccepted(EditInDescGrid == 0 ? -1 : DescEditCol, text, key);
        },
        [this](const TextAroundKey& text, int key) {
            return QString::fromStdString(
                KeyRefusedText(key, EditKeyRefusal(EditInDescGrid == 0 ? -1 : DescEditCol, text, key)));
        });
    PasteBlocksIntoGrid(Text1, [this](const QString& text) { PasteBlock(text); });
    Text1->setFrame(true);
    Text1->KeepTextAsFileDoes(FileKeptText);
    QFont f("Times New Roman");
    f.setPointSizeF(9.75);
    Text1->setFont(f);

    connect(DescGrid, &DisplayGrid::MouseUp, this, [this](int button, int, int, int y) {
        // DescGrid_Click works on the current cell, not on the mouse position. Without the test
        // against row 1, a click on the headings could change the Used or QC cell of a row the
        // user did not point at.
        if (button == 1 && y >= DescGrid->RowPos(1)) DescGrid_Click();
    });
    connect(DescGrid, &DisplayGrid::MouseDown, this, [](int button, int, int, int) {
        if (button == 2) MsgBox("This is the description Grid.", vbOKOnly);
    });
    connect(ResultGrid, &DisplayGrid::MouseUp, this, [this](int button, int, int, int y) {
        if (button == 1 && y >= ResultGrid->RowPos(1)) ResultGrid_Click();
    });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { hscroll1_Change(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { vscroll1_Change(); });
    connect(cmdReturn, &QPushButton::clicked, this, [this] { cmdReturn_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(cmdDefaultData, &QPushButton::clicked, this, [this] { DataButton_Click(true); });
    connect(cmdResetData, &QPushButton::clicked, this, [this] { DataButton_Click(false); });
    auto tips = [] { Forms::Get<R02TipsOEC>().Show(vbModal); };
    connect(Command1, &QPushButton::clicked, this, tips);
    connect(cmdTips, &QPushButton::clicked, this, tips);
    connect(cmdStrategy, &QPushButton::clicked, this, [] { Forms::Get<R03DataEntry>().Show(vbModal); });
    KeysBackAfterButtons(this, [this]() -> QWidget* { return Text1; });
}

// Sizes the grids from work_.NumTrials and work_.SampleColumns, so LoadWork must have run.
// Measures are in twips, and 15 is added per row or column beyond its own size. The bars' ranges
// are set here too; a change event this sets off does nothing while ready_ is false.
void R02EvalCrit::LayOutGrids() {
    const int cols = work_.SampleColumns;
    OecResGrid->SetRows(work_.NumTrials + 1);
    // This table has a column for each of the kMaxSamples samples, while the readings grid and
    // OECGrid have only SampleColumns. UpdateOecGrid goes by OECGrid, so the columns past that
    // count get a heading but no value.
    OecResGrid->SetCols(kMaxSamples + 1);
    for (int r = 0; r <= work_.NumTrials; ++r) OecResGrid->SetRowHeight(r, 285);
    for (int c = 0; c <= kMaxSamples; ++c) {
        OecResGrid->SetColWidth(c, kSampleWidth);
        OecResGrid->SetFixedAlignment(c, 2);
        if (c != 0) OecResGrid->SetColAlignment(c, 2);
    }
    // Room for the heading row and column and kVisibleOec trials and samples: 1020 x 6 = 6120 wide
    // and 300 x 6 = 1800 high.
    OecResGrid->MoveTwips(240, 240, (kSampleWidth + 15) * (kVisibleOec + 1), (285 + 15) * (kVisibleOec + 1));
    for (int t = 1; t <= work_.NumTrials; ++t)
        OecResGrid->SetTextMatrix(t, 0, Q("Trial " + std::to_string(t)));
    for (int s = 1; s <= kMaxSamples; ++s) OecResGrid->SetTextMatrix(0, s, Q("Sample " + std::to_string(s)));

    DescGrid->SetRows(kMaxCriteria + 1);
    DescGrid->SetCols(kCriteriaCols);
    // The column widths add up to 5625, the six extras of 15 to 90, and with these 30 the table is
    // 5745 wide.
    int width = 30;
    for (int c = 0; c < kCriteriaCols; ++c) {
        DescGrid->SetColWidth(c, kDescWidths[c]);
        DescGrid->SetFixedAlignment(c, 2);
        DescGrid->SetColAlignment(c, 2);
        DescGrid->SetTextMatrix(0, c, kDescHeadings[c]);
        width += kDescWidths[c] + 15;
    }
    for (int r = 0; r <= kMaxCriteria; ++r) DescGrid->SetRowHeight(r, kRowHeight);
    // Ten rows, heading included: 315 x 10 + 30 = 3180. The readings grid takes the same height,
    // so that each criterion lines up with its readings.
    const int height = (kRowHeight + 15) * (kMaxCriteria + 1) + 30;
    DescGrid->MoveTwips(240, 4320, width, height);

    const int left = width + 240 + 100;
    ResultGrid->SetRows(kMaxCriteria + 1);
    ResultGrid->SetCols(cols);
    OECGrid->SetRows(1);
    OECGrid->SetCols(cols);
    OECGrid->SetRowHeight(0, kRowHeight);
    for (int r = 0; r <= kMaxCriteria; ++r) ResultGrid->SetRowHeight(r, kRowHeight);
    for (int c = 0; c < cols; ++c) {
        ResultGrid->SetColWidth(c, kSampleWidth);
        OECGrid->SetColWidth(c, kSampleWidth);
        ResultGrid->SetTextMatrix(0, c, Q("Sample " + std::to_string(c + 1)));
        ResultGrid->SetFixedAlignment(c, 2);
        ResultGrid->SetColAlignment(c, 2);
        OECGrid->SetColAlignment(c, 2);
    }
    const int gridWidth = kVisibleSamples * (kSampleWidth + 15) + 30;
    ResultGrid->MoveTwips(left, 4320, gridWidth, height);
    // With the sizes above this is 4320 + 3180 + 90 = 7590. The labels placed by it follow when a
    // row height or the number of criteria changes.
    const int oecTop = 4320 + height + 90;
    OECGrid->MoveTwips(left, oecTop, gridWidth, kRowHeight + 45);
    if (auto* label1 = findChild<QLabel*>("Label1"))
        PlaceTwips(label1, left + gridWidth / 2 - 3015 / 2, oecTop + kRowHeight + 45 + 30, 3015, 255);
    PlaceTwips(HScroll1, left, 4080, gridWidth, 240);
    // The sample bar counts grid columns from 0 and the trial bar counts trials from 1, so
    // hscroll1_Change adds 1 to reach a sample while vscroll1_Change uses the value as it is.
    HScroll1->setRange(0, cols - 1);
    HScroll1->setPageStep(1);
    // With no trials the range is still 1 to 1, so its end never lies before its start.
    VScroll1->setRange(1, std::max<int>(1, work_.NumTrials));
    VScroll1->setPageStep(1);
    PlaceTwips(VScroll1, 240 + OecResGrid->WidthTwips(), 240, 255, OecResGrid->HeightTwips());
    PlaceTwips(PercTotLabel, 240 + DescGrid->ColPos(5), oecTop, DescGrid->ColWidth(5) + 30, 255);
    for (const char* name : {"Label3", "lblOverall"})
        if (auto* l = findChild<QLabel*>(name)) l->move(l->x(), TwipsToPixelsY(oecTop));
    // The note under the criterion's QC follows it down.
    if (auto* label9 = findChild<QLabel*>("Label9")) label9->move(label9->x(), TwipsToPixelsY(oecTop + 270));
}

void R02EvalCrit::Form_Load() {
    // While ready_ is false the click handlers, the scroll bar handlers, the paste and the key
    // filter do nothing of their own, so filling the controls cannot save half-loaded readings.
    ready_ = false;
    SetCaption("Overall Evaluation Criteria (OEC) Definition - Kestrava-4        Expt. File: " +
               Rec.CurrentFileName);
    txtOuter->setVisible(Rec.NumOuterTrials > 0);
    if (Rec.NumOuterTrials > 0)
        txtOuter->setText(Q("[Number of samples is restricted by OUTER ARRAY size:  " +
                            std::to_string(Rec.NumOuterTrials) + "]"));
    HourglassGuard hourglass;
    CriteriaTable table;
    // Must come before FillFromLoad, which lays the grids out by the counts in work_ and shows its
    // texts.
    const bool withData = LoadWork(Rec, work_, table);
    {
        BusyGuard busy(Rec.GridUpdating);
        FillFromLoad(table);
    }
    // Released before ResultGrid_Click below, which can show a message box.
    hourglass.Release();
    Center();
    // Has to be set before ResultGrid_Click is called, since that returns at once while ready_ is
    // false.
    ready_ = true;
    GetOverAllQC();
    // A record with evaluation data opens as if the first sample of criterion 1 had been clicked;
    // otherwise the box stays on the description of criterion 1, where FillFromLoad put it.
    if (withData) {
        CalcPercent();
        ResultGrid_Click();
    }
    // What is typed first goes into the cell the box stands over.
    if (!Text1->isHidden()) Text1->setFocus();
    // The criteria and readings reach the experiment by Return alone.
    WatchTypedWork([this] { return HeldEntries(); });
}

// The criteria table and every reading of every trial, as Return would read them: the trial on show as its
// grid holds it (a column is saved into the working copy once the box leaves it), the box's text in its cell.
// The worst and best values, the weights and the readings are the numbers Return reads.
std::vector<std::string> R02EvalCrit::HeldEntries() const {
    // WholeNumber gives a value only when the entire text is one number. HeldNumber gets the text
    // as well, for entries such as "." that have no value.
    const auto number = [](const std::string& text) { return HeldNumber(WholeNumber(text), text); };
    std::vector<std::string> held =
        GridEntries(*DescGrid, *Text1, [&number](int, int col, const std::string& text) {
            return col == kWorstCol || col == kBestCol || col == kWeightCol ? number(text) : text;
        });
    // Only the trial on show can differ from work_, so the readings grid is read once here and the
    // other trials come from ValuesArray.
    const std::vector<std::string> shown = GridEntries(
        *ResultGrid, *Text1, [&number](int, int, const std::string& text) { return number(text); });
    for (int t = 1; t <= work_.NumTrials; ++t)
        for (int s = 1; s <= kMaxSamples; ++s)
            for (int k = 1; k <= kMaxCriteria; ++k) {
                // The cells lie row by row behind one leading element, heading row included. In a
                // grid of 10 columns, criterion 2 and sample 3 are at 1 + 2 x 10 + 3 - 1 = 23.
                // Samples past the grid's last column come from the working copy.
                if (t == shownTrial_ && s <= ResultGrid->Cols() && k < ResultGrid->Rows())
                    held.push_back(shown[1 + static_cast<size_t>(k * ResultGrid->Cols() + s - 1)]);
                else
                    held.push_back(number(work_.ValuesArray(k, s, t)));
            }
    return held;
}

// Puts the screen into its starting state: trial 1 on show, the box over criterion 1's
// description, the data buttons and bars off. It runs under Form_Load's busy guard and with ready_
// false, so none of these changes counts as a user's move.
void R02EvalCrit::FillFromLoad(const CriteriaTable& table) {
    LayOutGrids();
    SetButtonsEnabled(false);
    lblOverall->setText(" Bigger is better");
    for (int k = 1; k <= kMaxCriteria; ++k)
        for (int c = 0; c < kCriteriaCols; ++c) DescGrid->SetTextMatrix(k, c, Q(table.cell(k, c)));
    shownTrial_ = 1;
    VScroll1->setValue(1);
    UpdateResultGrid(1);
    for (int t = 1; t <= work_.NumTrials; ++t) UpdateOecGrid(t);
    // Each call above also rewrites the single row of OECGrid, which ends up on the last trial;
    // this one brings back trial 1, the trial on show.
    UpdateOecGrid(1);
    SetCell(DescGrid, 1, 1);
    SetCell(ResultGrid, 1, 0);
    SetCell(OecResGrid, 1, 1);
    // These four remember the cell the box last stood on in each grid. The click handlers need
    // them because the grid's own current cell has already moved when they run.
    DescEditRow = DescEditCol = 1;
    ResultEditRow = 1;
    ResultEditCol = 0;
    // -1 means that the box works in the criteria table and 0 that it works in the readings. The
    // Prev value tells a click handler where the box was before the click.
    EditInDescGrid = PrevEditInDescGrid = -1;
    // -1 lets hscroll1_Change act; SetSampleBar sets 0 while code moves the bar.
    SampleScrollActive = -1;
    ShowBoxOver(DescGrid, 1, 1);
    PercTotLabel->setText("0");
}

void R02EvalCrit::Form_Unload(int& cancel) {
    (void)cancel;
    // Events that still arrive while the form goes away are ignored from here on.
    ready_ = false;
    // Left by Cancel or the close box, results or criteria the menu erased for this screen come back as the
    // main screen loads.
    Rec.WhichForm = ScreenCode::C00MainScreen;
}

// DescGrid_Click switches these four off and ResultGrid_Click switches them on, since trials,
// samples and dummy data concern the readings.
void R02EvalCrit::SetButtonsEnabled(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{cmdDefaultData, cmdResetData, VScroll1, HScroll1})
        w->setEnabled(on);
}

// Ties the box to one cell, slightly larger than the cell so that it covers the edges. The click
// handlers write the cell being left back before they call this, because the box belongs to the
// new cell afterwards.
void R02EvalCrit::ShowBoxOver(DisplayGrid* g, int row, int col) {
    Text1->OpenOn(g, row, col, g->ColWidth(col) + 30, 330);
}

// setValue calls hscroll1_Change before it returns, and that would call ResultGrid_Click again
// from inside ResultGrid_Click. The flag makes it return at once.
void R02EvalCrit::SetSampleBar(int column) {
    SampleScrollActive = 0;
    HScroll1->setValue(column);
    SampleScrollActive = -1;
}

// --- Percent total, overall QC, criteria check

void R02EvalCrit::CalcPercent() {
    // Callers test percentTotal_ right after this call. It is not updated by an edit alone, so a
    // test without a fresh call could judge the weights as they were before.
    percentTotal_ = PercentTotal(Criteria());
    PercTotLabel->setText(Q(PercentText(percentTotal_)));
}

// Changes only the caption. EvaluateSample gets the criteria table itself and takes nothing from
// this label.
void R02EvalCrit::GetOverAllQC() { lblOverall->setText(OverallQCCaption(OverallQC(Criteria()))); }

namespace {
// Silent when the kept values equal the typed ones, for which CriteriaNotKeptText gives an empty
// text.
void TellCriteriaNotKept(const CriteriaTable& table) {
    if (const std::string notice = CriteriaNotKeptText(table); !notice.empty())
        MsgBox(notice, vbOKOnly | vbInformation, kDigitsNotKeptCaption);
}
}  // namespace

// Answers true without a message when the used rows pass. Otherwise it shows the refusal and makes
// the Rel Wt cell of the row at fault current, and for worst and best in the wrong order it also
// moves the box there. Callers must therefore expect the current cell and the box to have moved
// after false.
bool R02EvalCrit::CheckBestWorst() {
    DataValid = -1;
    // The kv:: is needed: inside the class the plain name means this method, which takes no table.
    const CriteriaCheck check = kv::CheckBestWorst(Criteria());
    if (check.ok) return true;
    DataValid = 0;
    // A Best and a Worst Value typed apart that are kept as equal: what is kept is told before the refusal.
    if (check.message == EqualValuesText(check.row)) TellCriteriaNotKept(Criteria());
    MsgBox(check.message, vbOKOnly);
    SetCell(DescGrid, check.row, kWeightCol);
    // The check hands back only a row and a text, so the kind of fault is told by building the
    // order texts again and comparing. A refusal worded anywhere but in those two functions would
    // not be recognised.
    const bool order =
        check.message == BiggerOrderText(check.row) || check.message == SmallerOrderText(check.row);
    if (order) {
        PrevEditInDescGrid = 0;
        DescGrid_Click();
    }
    return false;
}

// --- Working arrays and the evaluation of one sample

void R02EvalCrit::SaveValuesIntoArray1(int trial, int column) {
    // The column counts from 0 and is stored as sample column + 1; anything outside the arrays is
    // ignored. The grid must still show this trial, because its texts are stored under whatever
    // trial number is passed. The rows of unused criteria are copied as well.
    if (trial < 1 || trial > kMaxTrials || column < 0 || column >= kMaxSamples) return;
    for (int k = 1; k <= kMaxCriteria; ++k)
        work_.ValuesArray(k, column + 1, trial) = S(ResultGrid->TextMatrix(k, column));
}

// Evaluates one sample from the texts in the readings grid, not from ValuesArray, so the grid must
// show this trial. With quiet set, a reading out of range gives no message.
void R02EvalCrit::CalculateColumn(int trial, int column, bool quiet) {
    if (trial < 1 || trial > kMaxTrials || column < 0 || column >= work_.SampleColumns) return;
    GetOverAllQC();
    std::array<std::string, kMaxCriteria + 1> readings{};
    for (int k = 1; k <= kMaxCriteria; ++k)
        readings.at(static_cast<size_t>(k)) = S(ResultGrid->TextMatrix(k, column));
    const SampleEvaluation e = EvaluateSample(Criteria(), readings);
    // A reading out of range in the row being typed in is still being worked on: no message for it.
    if (!quiet && e.badCriterion != 0 && e.badCriterion != ResultGrid->Row())
        MsgBox(OutOfRangeText(e.badReading));
    // An empty value is stored too, so a sample whose readings no longer give a result does not
    // keep its earlier one.
    work_.OECValues(column + 1, trial) = e.value;
    UpdateOecGrid(trial);
}

// Copies a trial's values from work_ into its row of the all-trials table and into the single row
// of OECGrid. That row shows whichever trial was passed last, so a caller that walks through the
// trials must end with the trial on show.
void R02EvalCrit::UpdateOecGrid(int trial) {
    if (trial < 1 || trial > work_.NumTrials) return;
    OECGrid->SetLeftCol(ResultGrid->LeftCol());
    for (int c = 0; c < OECGrid->Cols(); ++c) {
        const QString v = Q(work_.OECValues(c + 1, trial));
        OECGrid->SetTextMatrix(0, c, v);
        // Column 0 of this table holds the trial names, so sample c + 1 stands in column c + 1
        // here and in column c of OECGrid.
        OecResGrid->SetTextMatrix(trial, c + 1, v);
    }
}

// Overwrites the readings grid with a trial from work_. Readings that are only in the grid or the
// box are lost unless they were saved before, as vscroll1_Change does.
void R02EvalCrit::UpdateResultGrid(int trial) {
    if (trial < 1 || trial > work_.NumTrials) return;
    BusyGuard busy(Rec.GridUpdating);
    // Every sample column: a column left showing the trial before would be saved into this trial by the next
    // click.
    const int last = work_.SampleColumns - 1;
    for (int c = 0; c <= last; ++c)
        for (int k = 1; k <= kMaxCriteria; ++k)
            ResultGrid->SetTextMatrix(k, c, Q(work_.ValuesArray(k, c + 1, trial)));
    // A box serving a reading now shows that reading of this trial; one over the criteria table keeps its
    // text.
    if (Text1->Serves(ResultGrid)) Text1->Reload();
}

// --- The edit box between the grids

// The box writes only into the cell it was opened on: text being typed never lands in a cell that became
// current meanwhile (a refused click, a check that moved the criteria table's current cell).

void R02EvalCrit::CommitCriteriaEdit() {
    // Does nothing while the box stands over a reading, so it can be called without knowing where
    // the box is.
    if (Text1->Serves(DescGrid)) Text1->WriteBack();
}

void R02EvalCrit::CommitReadingsEdit() {
    // Stores under shownTrial_ the column the box was opened on, which need not be the grid's
    // current column. It must run before shownTrial_ changes.
    if (Text1->Serves(ResultGrid) && Text1->WriteBack()) SaveValuesIntoArray1(shownTrial_, Text1->Col());
}

// Writes the text into the cell the box was opened on, then opens it over the current cell. The
// other order would tie the box to the new cell before the old one had its text.
void R02EvalCrit::MoveText1AroundResultGrid() {
    Text1->WriteBack();
    ShowBoxOver(ResultGrid, ResultGrid->Row(), ResultGrid->Col());
    if (!Text1->text().isEmpty()) Text1->selectAll();
}

// A click on Used or QC changes that cell and leaves the box where it was; a click on any other
// column writes the box back and moves it there. Arrow keys and refusals come through here too,
// after making a cell current, so reaching Used or QC by key changes it just as the mouse does.
void R02EvalCrit::DescGrid_Click() {
    if (!ready_) return;
    const int r = DescGrid->Row(), c = DescGrid->Col();
    if (r < 1) return;
    EditInDescGrid = -1;
    SetButtonsEnabled(false);
    // When the box was in the readings, it stays there after a click on Used or QC, and only the
    // total is brought up to date.
    auto stayInReadings = [this] {
        Text1->setFocus();
        EditInDescGrid = 0;
        CalcPercent();
    };
    if (c == kUsedCol || c == kQcCol) {
        if (PrevEditInDescGrid != 0) CommitCriteriaEdit();  // so that the check sees what was just typed
        if (c == kUsedCol) {
            const bool complete = Criteria().Complete(r);
            const bool used = DescGrid->TextMatrix(r, kUsedCol) == kUsedMark;
            if (!complete && !used)
                MsgBox(
                    "The worst value, best value, QC and weighting must all be entered before this criteria "
                    "description can be selected.",
                    vbOKOnly | vbExclamation, "Cannot Select");
            // The mark is set only on a complete row that has none. A click on a used row takes
            // the mark off, and an incomplete row stays without one.
            DescGrid->SetTextMatrix(r, kUsedCol, complete && !used ? kUsedMark : "");
        } else {
            const std::string was = S(DescGrid->TextMatrix(r, kQcCol));
            const std::string next = NextQcText(was);
            DescGrid->SetTextMatrix(r, kQcCol, Q(next));
            // The step after "«N»" is the empty text. A row without a QC is no longer complete, so
            // its mark goes as well.
            if (was == kQcNominalText && next.empty()) DescGrid->SetTextMatrix(r, kUsedCol, "");
        }
        if (PrevEditInDescGrid == 0) {
            stayInReadings();
            return;
        }
        // Makes the cell under the box current again, so that the next arrow key starts from there
        // and not from the Used or QC cell.
        SetCell(DescGrid, DescEditRow, DescEditCol);
        Text1->setFocus();
    } else {
        // A text cell: the box moves here, taking what it held back to the cell it leaves.
        Text1->hide();
        Text1->WriteBack();  // into the criteria or readings cell it was serving
        CriteriaTable t = Criteria();
        // Follows the write-back above, so a row whose worst, best or weight has just been emptied
        // loses its mark at once and no longer counts in the total.
        ClearIncompleteCriteria(t);
        for (int k = 1; k <= kMaxCriteria; ++k) DescGrid->SetTextMatrix(k, kUsedCol, Q(t.cell(k, kUsedCol)));
        ShowBoxOver(DescGrid, r, c);
        Text1->setFocus();
        Text1->selectAll();
        DescEditRow = static_cast<int16_t>(r);
        DescEditCol = static_cast<int16_t>(c);
    }
    CalcPercent();
    PrevEditInDescGrid = EditInDescGrid;
}

// Moves the box to the clicked reading, and saves and evaluates the sample it leaves. The steps
// are gates in a fixed order: the criteria text is written back, the weights must total 100, the
// row's criterion must be used, and worst and best must pass. Only after these are the column left
// behind stored and the new cell remembered.
void R02EvalCrit::ResultGrid_Click() {
    if (!ready_) return;
    const int r = ResultGrid->Row(), c = ResultGrid->Col();
    if (r < 1) return;
    EditInDescGrid = 0;
    SetButtonsEnabled(true);
    // Text typed into a criteria cell belongs to that cell, wherever the user clicks next.
    if (PrevEditInDescGrid != 0) CommitCriteriaEdit();
    CalcPercent();
    if (!WeightsAddUpTo100(percentTotal_)) {
        MsgBox(
            "The relative weighting of the checked (USED) criteria MUST add up to 100.  This needs to be "
            "corrected before results can be entered. [Either include/exclude criteria by "
            "ckecking/unchecking (X) space under USED column, or adjust relative weighting.]",
            vbOKOnly | vbExclamation, "Invalid Relative Weight Assignment");
        // The reading being typed is written back here before DescGrid_Click takes the box away to
        // the weights.
        if (PrevEditInDescGrid == 0) {
            MoveText1AroundResultGrid();
            SetSampleBar(c);
        }
        // Sends the user to the weight of the row just clicked; DescGrid_Click also sets
        // EditInDescGrid back to -1.
        SetCell(DescGrid, r, kWeightCol);
        DescGrid_Click();
        return;
    }
    Text1->hide();
    if (DescGrid->TextMatrix(r, kUsedCol) != kUsedMark) {
        if (PrevEditInDescGrid == 0) Text1->WriteBack();
        // ResultEditCol is still the column of the last edited reading, so that sample is stored
        // although the clicked cell is refused.
        if (CheckBestWorst()) SaveValuesIntoArray1(shownTrial_, ResultEditCol);
        MsgBox("This cell can only be accessed if the criteria has been selected.", vbOKOnly);
        if (PrevEditInDescGrid == -1) {
            EditInDescGrid = -1;
        } else {
            // Back on the cell the box still serves, column included, so that the sample bar and a change of
            // trial act on the sample that was being typed.
            SetCell(ResultGrid, ResultEditRow, ResultEditCol);
            PrevEditInDescGrid = 0;
        }
        return;
    }
    // A reading in the box is written back before the box moves. A criteria text was already
    // written back further up, so there the box only has to be opened.
    if (PrevEditInDescGrid == 0)
        MoveText1AroundResultGrid();
    else
        ShowBoxOver(ResultGrid, r, c);
    SetSampleBar(c);
    // ResultEditCol still names the sample being left. Going from sample 2 to sample 3, it is 1
    // while c is 2, so sample 2 is saved and evaluated.
    if (CheckBestWorst()) {
        SaveValuesIntoArray1(shownTrial_, ResultEditCol);
        CalculateColumn(shownTrial_, ResultEditCol);
        Text1->setFocus();
    }
    OECGrid->SetCol(c);
    Text1->show();
    SetCell(OecResGrid, shownTrial_, c + 1);
    // Set only after the column left behind has been handled; any earlier and the new column would
    // be saved in its place.
    ResultEditCol = static_cast<int16_t>(c);
    ResultEditRow = static_cast<int16_t>(r);
    PrevEditInDescGrid = EditInDescGrid;
    Label7->setText(QString::number(c + 1));
}

// --- Keys of the edit box

bool R02EvalCrit::eventFilter(QObject* watched, QEvent* e) {
    // Looks at the box's events alone. Returning true keeps a key from the box; other events go on
    // to Form.
    if (watched != Text1 || !ready_) return Form::eventFilter(watched, e);
    switch (e->type()) {
        case QEvent::KeyPress: {
            auto* ke = static_cast<QKeyEvent*>(e);
            // The arrow keys come first, because they move between cells; what they do not use up
            // is then judged as a typed character.
            if (Text1_KeyDown(ke->key(), ke->modifiers())) return true;
            // Escape is a typed key here, refused with a beep as Enter is: it never leaves the screen.
            if (ke->key() == Qt::Key_Escape) {
                if (!Text1_KeyPress(27)) ShowRefusedKey(Text1, 27, {});
                return true;
            }
            const int key = KeyAsciiOf(ke);
            // A key of 0 stands for one without a character, which goes to the box unjudged.
            // Text1_KeyPress answers true when the key is refused.
            if (key != 0 && Text1_KeyPress(key)) return true;
            break;
        }
        case QEvent::KeyRelease:
            // By the release the box holds the typed character, which it does not yet during the
            // key press.
            Text1_KeyUp();
            break;
        case QEvent::FocusIn:
            if (!Text1->text().isEmpty()) Text1->selectAll();
            break;
        default:
            break;
    }
    return Form::eventFilter(watched, e);
}

// Answers true when the box must not see the key. Up and Down are used up even in the first and
// last row, where they move nothing.
bool R02EvalCrit::Text1_KeyDown(int key, Qt::KeyboardModifiers shift) {
    if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down) return false;
    if (EditInDescGrid == -1)
        DescGridArrows(key, shift);
    else
        ResultGridArrows(key, shift);
    // Plain Left and Right move the caret inside the box.
    return key == Qt::Key_Up || key == Qt::Key_Down || IsCtrlAlone(shift) || IsAltAlone(shift);
}

// Ctrl steps between the text columns and jumps over QC, from Best to Rel Wt and back. Alt reaches
// QC from either of them, and Used from the description. Since DescGrid_Click changes a QC cell
// and then returns to the box's cell, pressing Alt+Right on Best again and again runs through the
// QC choices without leaving Best.
void R02EvalCrit::DescGridArrows(int key, Qt::KeyboardModifiers shift) {
    const int r = DescGrid->Row(), c = DescGrid->Col();
    int nr = r, nc = c;
    if (key == Qt::Key_Left && IsCtrlAlone(shift) && c > 0)
        nc = c == kWeightCol ? kBestCol : c - 1;
    else if (key == Qt::Key_Left && IsAltAlone(shift) && (c == kWeightCol || c == kDescCol))
        nc = c == kWeightCol ? kQcCol : kUsedCol;
    else if (key == Qt::Key_Up && r > 1)
        nr = r - 1;
    else if (key == Qt::Key_Right && IsCtrlAlone(shift) && c < kWeightCol)
        nc = c == kBestCol ? kWeightCol : c + 1;
    else if (key == Qt::Key_Right && IsAltAlone(shift) && c == kBestCol)
        nc = kQcCol;
    else if (key == Qt::Key_Down && r < kMaxCriteria)
        nr = r + 1;
    else
        return;
    SetCell(DescGrid, nr, nc);
    DescGrid_Click();
}

void R02EvalCrit::ResultGridArrows(int key, Qt::KeyboardModifiers shift) {
    const int r = ResultGrid->Row(), c = ResultGrid->Col();
    if (key == Qt::Key_Left && IsCtrlAlone(shift) && c > 0) {
        SetCell(ResultGrid, -1, c - 1);
        // The cell left was the first one visible, so the grid scrolls by one column to keep the
        // new one in view.
        if (c == ResultGrid->LeftCol()) ResultGrid->SetLeftCol(c - 1);
    } else if (key == Qt::Key_Up && r > 1) {
        SetCell(ResultGrid, r - 1, -1);
    } else if (key == Qt::Key_Right && IsCtrlAlone(shift) && c < work_.SampleColumns - 1) {
        SetCell(ResultGrid, -1, c + 1);
        // The cell left was the last one visible. With columns 4 to 6 in view and a move from 6 to
        // 7, the first column becomes 7 - 3 + 1 = 5, which shows 5 to 7.
        if (c == ResultGrid->LeftCol() + kVisibleSamples - 1)
            ResultGrid->SetLeftCol(c + 1 - kVisibleSamples + 1);
    } else if (key == Qt::Key_Down && r < kMaxCriteria) {
        SetCell(ResultGrid, r + 1, -1);
    } else {
        return;
    }
    ResultGrid_Click();
}

// Answers true when the key is refused and the user has been told, false when the box may take it.
// While the box is in the readings, the row's used mark is tested before the key itself.
bool R02EvalCrit::Text1_KeyPress(int key) {
    if (EditInDescGrid == 0) {
        const int r = ResultGrid->Row();
        if (DescGrid->TextMatrix(r, kUsedCol) != kUsedMark) {
            MsgBox("Criteria is not selected. Please select in order to enter results.",
                   vbOKOnly | vbExclamation, "Criteria Not Selected");
            return true;
        }
    }
    const int column = EditInDescGrid == 0 ? -1 : DescEditCol;
    // The rule judges the key by the text on both sides of where it goes, so that a second decimal
    // point is refused wherever the caret stands.
    const TextAroundKey around = TextAroundTypedKey(Text1);
    const std::string why = EditKeyRefusal(column, around, key);
    if (why.empty()) return false;
    ShowRefusedKey(Text1, key, why);
    return true;
}

void R02EvalCrit::Text1_KeyUp() {
    // Keeps the grid cell level with the box while a reading is typed. work_ gets the reading
    // later, when the box leaves the cell or an action commits it. A criteria text waits in the
    // box until then.
    if (EditInDescGrid == 0 && Text1->Serves(ResultGrid)) Text1->WriteBack();
}

// A block of readings goes into the readings grid from the box's cell, each cell kept whole: it lands in the
// rows of used criteria only and takes only what a typed reading takes, or nothing of it is pasted and the
// cell is named. The columns it fills are saved and evaluated as a click out of each would.
void R02EvalCrit::PasteBlock(const QString& text) {
    if (!ready_) return;
    if (EditInDescGrid != 0 || !Text1->Serves(ResultGrid)) {
        MsgBox("A block of cells is pasted into the readings only: paste the criteria one cell at a time.",
               vbOKOnly | vbExclamation, "Paste");
        return;
    }
    const QList<QStringList> block = PasteGrid::SplitBlock(text);
    const int row0 = Text1->Row(), col0 = Text1->Col();
    // Positions in the block become the numbers the user sees: the row is the criterion number
    // already, and the column needs 1 added for the sample.
    const auto name = [&](int i, int j) {
        return "criterion " + std::to_string(row0 + i) + ", sample " + std::to_string(col0 + j + 1);
    };
    if (const std::optional<BlockCell> at = FirstCellNotTaken(block)) {
        MsgBox(CellNotTakenText(name(at->row, at->col), *at), vbOKOnly | vbExclamation, "Paste");
        return;
    }
    // Every cell is judged first and only collected. Writing starts after the last one has passed,
    // so that a refusal anywhere leaves the grid as it was.
    int leftOut = 0;
    std::vector<std::tuple<int, int, QString>> cells;
    for (int i = 0; i < block.size(); ++i)
        for (int j = 0; j < block[i].size(); ++j) {
            const int r = row0 + i, c = col0 + j;
            const QString reading = block[i][j].trimmed();
            // Cells past the last criterion or sample do not stop the paste. They skip the tests
            // below and are counted for the notice at the end.
            if (r > kMaxCriteria || c >= work_.SampleColumns) {
                ++leftOut;
                continue;
            }
            if (!reading.isEmpty() && DescGrid->TextMatrix(r, kUsedCol) != kUsedMark) {
                MsgBox("The cell pasted into " + name(i, j) +
                           " is of a criterion not selected: nothing was pasted. Select the criterion, or "
                           "paste the readings of the selected ones only.",
                       vbOKOnly | vbExclamation, "Paste");
                return;
            }
            QString held;
            TextAroundKey around;  // held, as the rule reads it
            // Each character is judged against those before it, as if typed one by one. "1.2.3"
            // fails at its second point, and the message names that character.
            for (const QChar ch : reading) {
                const std::string why = EditKeyRefusal(-1, around, ch.unicode());
                if (!why.empty()) {
                    MsgBox("The cell pasted into " + name(i, j) + " holds \"" + TextInMessage(S(reading)) +
                               "\", which is not a reading: " + KeyRefusedText(ch.unicode(), why) +
                               " Nothing was pasted.",
                           vbOKOnly | vbExclamation, "Paste");
                    return;
                }
                held += ch;
                TakeText(around, QStringView(&ch, 1));
            }
            cells.emplace_back(r, c, held);
        }
    std::vector<int> columns;
    {
        BusyGuard busy(Rec.GridUpdating);
        for (const auto& [r, c, reading] : cells) {
            if (DescGrid->TextMatrix(r, kUsedCol) != kUsedMark) continue;  // an empty cell of an unused row
            // An empty cell in the row of a used criterion is written too and clears the reading
            // there.
            ResultGrid->SetTextMatrix(r, c, reading);
            if (std::find(columns.begin(), columns.end(), c) == columns.end()) columns.push_back(c);
        }
    }
    // The box stands over the block's first cell and still holds the text from before. Without the
    // reload, its next write-back would put that text over the pasted reading.
    Text1->Reload();
    Text1->SelectWhole();
    // The readings are kept in work_ even when the criteria check below refuses; only their
    // evaluation is left out.
    for (const int c : columns) SaveValuesIntoArray1(shownTrial_, c);
    if (CheckBestWorst())
        for (const int c : columns) CalculateColumn(shownTrial_, c);
    if (leftOut > 0) MsgBox(CellsLeftOutText(leftOut), vbOKOnly | vbInformation, "Paste");
}

// --- Scroll bars

void R02EvalCrit::hscroll1_Change() {
    // Changes made by SetSampleBar stop here, as they come from a click that is already being
    // handled.
    if (SampleScrollActive != -1 || !ready_) return;
    const int v = HScroll1->value();
    const int l = OecResGrid->LeftCol();
    if (v + 1 < l)
        OecResGrid->SetLeftCol(v + 1);
    else if (v + 1 > l + kVisibleOec - 1)
        OecResGrid->SetLeftCol(v + 1 - (kVisibleOec - 1));
    SetCell(OecResGrid, -1, v + 1);
    const int rl = ResultGrid->LeftCol();
    if (v < rl)
        ResultGrid->SetLeftCol(v);
    else if (v > rl + kVisibleSamples - 1)
        ResultGrid->SetLeftCol(v - (kVisibleSamples - 1));
    SetCell(ResultGrid, -1, v);
    OECGrid->SetLeftCol(ResultGrid->LeftCol());
    // Ends as a click on the reading, which moves the box and saves and evaluates the sample being
    // left.
    ResultGrid_Click();
}

// Leaves one trial and shows another. The open reading is committed and evaluated while the grid
// and shownTrial_ still belong to the old trial; only then do both change. In the other order, the
// old readings would be stored under the new trial.
void R02EvalCrit::vscroll1_Change() {
    if (!ready_) return;
    const int from = shownTrial_, to = VScroll1->value();
    // The sample under the box is the one left and shown again.
    const int c = Text1->Serves(ResultGrid) ? Text1->Col() : ResultGrid->Col();
    if (EditInDescGrid == 0) {
        CommitReadingsEdit();
        CalculateColumn(from, c);
    }
    TrialLabel->setText(QString::number(to));
    const int top = OecResGrid->TopRow();
    if (to < top)
        OecResGrid->SetTopRow(to);
    else if (to > top + kVisibleOec - 1)
        OecResGrid->SetTopRow(to - (kVisibleOec - 1));
    SetCell(OecResGrid, to, c + 1);
    shownTrial_ = to;
    UpdateResultGrid(to);
    UpdateOecGrid(to);
    if (Rec.GridUpdating == 0 && Text1->isVisible()) Text1->setFocus();
}

// --- Return, Cancel, Update File

bool R02EvalCrit::WeightsReady(const char* caption) {
    // Recomputes the total before testing it, since an edit may just have been committed. A
    // refusal opens the box on a Rel Wt cell, ready for the correction.
    CalcPercent();
    if (WeightsAddUpTo100(percentTotal_)) return true;
    MsgBox(kWeightsMustAddText, vbOKOnly | vbExclamation, caption);
    // Row 0 holds the headings, so the row is at least 1 and DescGrid_Click has a criterion to
    // work on.
    SetCell(DescGrid, std::max(1, ResultGrid->Row()), kWeightCol);
    PrevEditInDescGrid = EditInDescGrid;
    DescGrid_Click();
    return false;
}

// Chooses by EditInDescGrid. The reading goes into work_ and not only into the grid, because
// EvaluateAll reads the working arrays.
void R02EvalCrit::CommitOpenEdit() {
    if (EditInDescGrid == -1)
        CommitCriteriaEdit();
    else
        CommitReadingsEdit();
}

// Runs the checks shared by Return and Print, then computes into w, which is work_ or a copy of
// it. False means that the user has already seen the reason, so callers just return. The commit
// writes into work_ even when w is a copy.
bool R02EvalCrit::Evaluate(OecWork& w, const char* weightCaption, Evaluation& e) {
    // The edit still open goes where it belongs before anything is checked.
    CommitOpenEdit();
    if (!WeightsReady(weightCaption) || !CheckBestWorst()) return false;
    {
        HourglassGuard hourglass;
        e = EvaluateAll(Criteria(), w, Rec.NumOuterTrials);
    }
    if (!e.ok) MsgBox(e.message, vbOKOnly);
    return e.ok;
}

std::string CriteriaNotKeptText(const CriteriaTable& table) {
    ValuesNotKept values;
    for (int k = 1; k <= kMaxCriteria; ++k) {
        // Unused rows take no part in the evaluation, so a difference in them is not reported.
        if (!table.Used(k)) continue;
        const OECCriterionRec kept = CriterionOfRow(table, k);
        for (const auto& [col, single] : {std::pair{kWorstCol, kept.Worst}, std::pair{kBestCol, kept.Best},
                                          std::pair{kWeightCol, kept.Weight}}) {
            const std::string& text = table.cell(k, col);
            // Compares the typed number with the single kept for it: 16777217, for example, can be
            // held in a single only as 16777216. A blank or a text that is no number is passed
            // over.
            if (const std::optional<double> typed = WholeNumber(text))
                values.Check(CriteriaValueName(k, col), *typed, single, text);
        }
    }
    if (values.count == 0) return {};
    return ValuesNotKeptText(values, "criteria values", "typed") + " " + kCriteriaNotKeptThen;
}

void R02EvalCrit::cmdReturn_Click() {
    Evaluation e;
    if (!Evaluate(work_, "Invalid Relative Weight", e)) return;
    TellCriteriaNotKept(Criteria());
    // Comes after the notice about digits not kept and only when Evaluate has succeeded, so a
    // refused Return leaves the record's results as they were.
    WriteEvaluation(work_, e, Rec);
    ForgetWorkBeforeErase();
    // Results made anew: an analysis of the old ones no longer stands.
    Rec.AnalysisReady = 0;
    Rec.MainEffectsDone = Rec.AnovaDone = Rec.OptimumDone = 0;
    Rec.WhichForm = ScreenCode::C00MainScreen;
    Unload();
}

// Drops work_ without writing it: what was typed since the screen opened has not reached the
// results in Rec.
void R02EvalCrit::cmdCancel_Click() {
    Rec.WhichForm = ScreenCode::C00MainScreen;
    Unload();
}

// Shows the message and nothing more; it writes neither the record nor a file.
void R02EvalCrit::cmdUpdate_Click() {
    MsgBox(
        "File updated INCOMPLETE. Update your experiment file after returning to main screen. (Suggestion: "
        "For larger sample size, complete a few sample results for all trial condition at a time and update "
        "file.)",
        vbOKOnly);
}

// --- Print

void R02EvalCrit::CmdPrint_Click() {
    if (!ConfirmPrint()) return;
    // Computed in a copy: printing changes nothing on the screen or in the record.
    CommitOpenEdit();
    // The commit above must come first. Evaluate commits into work_, which would be too late for a
    // copy already made.
    OecWork copy = work_;
    Evaluation e;
    if (!Evaluate(copy, "Relative Weight Not Valid", e)) return;
    TellCriteriaNotKept(Criteria());
    // The report input points into copy, which therefore has to live until the printing call has
    // returned.
    CriteriaReportInput in{&copy.CriteriaArray, &copy.ValuesArray, &copy.OECValues,     e.numCriteria,
                           copy.NumTrials,      e.lastSample,      Rec.CurrentFileName, App.UserInitials};
    std::string failure;
    PrintOnProgramPrinter("Overall Evaluation Criteria", [&](Surface& p) {
        try {
            PrintOECReport(p, in);
        } catch (const std::exception& ex) {
            // The error is kept as text and shown after the printing call has ended, so no message
            // box opens in the middle of a print job.
            failure = ex.what();
            try {
                // A document left open by the failure is closed here; closing can fail as well,
                // hence a try of its own.
                if (p.DocumentOpen()) p.EndDoc();
            } catch (const std::exception&) {
                // the printer is gone: nothing more to end
            }
        }
    });
    SetScreenMousePointer(vbDefault);
    if (!failure.empty())
        MsgBox("The Overall Evaluation Criteria report could not be printed: " + failure,
               vbOKOnly | vbExclamation, "Print");
}

// --- Dummy data and reset

void R02EvalCrit::DataButton_Click(bool fill) {
    // Serves both buttons: fill is true for dummy data and false for a reset. Both need weights
    // that total 100, while the check for numbers stops only dummy data, since a reset draws
    // nothing from the criteria.
    CalcPercent();
    if (!WeightsAddUpTo100(percentTotal_)) {
        MsgBox("The Relative Weighting must add up to 100 before you can select this option.",
               vbOKOnly | vbInformation, "Cannot Select");
        return;
    }
    // Dummy readings are drawn between each used criterion's Worst and Best Value: a value that is no number
    // ("." or "1 2", pasted or half typed) is named, never drawn from as 0 or its first digits.
    if (const CriteriaCheck numbers = CheckCriteriaNumbers(Criteria()); fill && !numbers.ok) {
        MsgBox(numbers.message, vbOKOnly | vbInformation, "Cannot Select");
        return;
    }
    fSelectType = fill ? -1 : 0;
    // Zeroed before the dialog opens, so that closing it without choosing a range leaves 0 and
    // nothing is filled or erased.
    intStartColumn = intEndColumn = 0;
    R03SelectColumns& dialog = Forms::Get<R03SelectColumns>();
    dialog.SetOwner(this);
    dialog.Show(vbModal);
    if (intStartColumn > 0 && intEndColumn > 0) FillSelectedColumns(fill);
}

// Changes work_ for the chosen samples of every trial, evaluates them there, and brings the grids
// up to date afterwards.
void R02EvalCrit::FillSelectedColumns(bool fill) {
    // Stores the open reading first, because UpdateResultGrid below rewrites the grid and the box
    // from work_.
    if (EditInDescGrid == 0) CommitReadingsEdit();
    const CriteriaTable table = Criteria();
    FillSelectedReadings(table, work_, intStartColumn, intEndColumn, fill);
    H01Info& info = Forms::Get<H01Info>();
    info.Show(vbModeless);
    info.lblInfo->setText("Calculating. Please Wait...");
    // The loop below does not return to the event loop, so the notice has to be painted now to be
    // seen during the work.
    info.repaint();
    HourglassGuard hourglass;
    // The range is cut to the sample columns of the readings grid; the loop likewise starts at 1
    // or later.
    const int last = std::min<int>(intEndColumn, work_.SampleColumns);
    int bad = 0;
    for (int t = 1; t <= work_.NumTrials; ++t) {
        for (int s = std::max<int>(intStartColumn, 1); s <= last; ++s) {
            std::array<std::string, kMaxCriteria + 1> readings{};
            for (int k = 1; k <= kMaxCriteria; ++k)
                readings.at(static_cast<size_t>(k)) = work_.ValuesArray(k, s, t);
            // Reads from ValuesArray instead of using CalculateColumn, which sees only the trial
            // on show. After a reset the readings are blank, so the value comes back empty and
            // replaces the old one.
            const SampleEvaluation ev = EvaluateSample(table, readings);
            if (ev.badCriterion != 0) ++bad;
            work_.OECValues(s, t) = ev.value;
        }
        UpdateOecGrid(t);
    }
    // Brings the trial on show back into both grids: the loop left the last trial in OECGrid, and
    // the readings grid still holds the texts from before.
    UpdateResultGrid(shownTrial_);
    UpdateOecGrid(shownTrial_);
    hourglass.Release();
    info.Hide();
    if (bad > 0) MsgBox(kOutOfRangeText);  // once for the whole range
}

}  // namespace kv
