/*
 * Computes statistics of a column of typed values and shows them in read-only boxes. The commands
 * that rework the whole column take a copy of its cells as text, change that copy and write it
 * back, so the grid remains the one store of the data. Calculate fills the boxes in two stages,
 * because the MSD group can be refused while the average, deviation and range still stand. The
 * plot takes its figures back from the boxes and passes them to the diagram through the shared
 * variation record.
 */
#include "quality/screens/L04PopStat.h"

#include <algorithm>

#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/figure_box.h"
#include "quality/number_texts.h"
#include "quality/screens/L04NDGRF.h"
#include "quality/variation_record.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::L04PopStat, L04PopStat);

namespace {

constexpr int kGridLeft = 360;
constexpr int kGridTop = 900;
// Serves as display text and as a marker: cmdPlotNormal_Click compares the average box with it to
// tell that there is nothing to plot.
constexpr const char* kNotCalculated = kPopulationNotCalculated;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The box is 345 twips high and its label 285, so starting 30 twips higher centres the two on each
// other.
QLineEdit* ResultBox(QWidget* parent, const char* name, const QString& text, double top) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    ShowsFromFirstDigit(box);
    PlaceTwips(box, 9600, top - 30, 1680, 345);
    return box;
}

}  // namespace

void L04PopStat::CreateControls() {
    SetCaption("Population Statistics" + std::string(90, ' ') + "Kestrava-4 (L04PopStat)");
    setWindowIcon(ProgramIcon());
    Move(0, 0, 11640, 8040);

    Label2 =
        NewLabel(this, "Label2",
                 "Enter data one at a time. Double click the next cell to enter data. Click CALCULATE to "
                 "compute statistics.",
                 kGridLeft, 120, 6600, 600);
    Label2->setWordWrap(true);

    // The column makes both the grid and its edit box; xgdUserData and Text1 merely point to its
    // parts, so column_ has to exist first.
    column_ = new ValueColumn(this, "xgdUserData", "User Data", kGridLeft, kGridTop, 6600, kPopulationRows,
                              kPopulationMaxRows);
    xgdUserData = column_->Grid();
    Text1 = column_->EditBox();

    Frame1 = new QGroupBox("Quality Characteristics", this);
    Frame1->setObjectName("Frame1");
    PlaceTwips(Frame1, 3600, kGridTop, 3300, 2100);
    const char* options[] = {"Bigger Is Better", "Smaller Is Better", "Nominal Is The Best"};
    // The index carries meaning: optQC_Click and SelectedQC take 1 as smaller and 2 as nominal.
    // The lambda copies i, since the loop variable is gone by the time of a click.
    for (int i = 0; i < 3; ++i) {
        optQC[i] = NewOption(Frame1, QString("optQC_%1").arg(i), options[i], 240, 300 + i * 360, 2880, 300);
        connect(optQC[i], &QRadioButton::clicked, this, [this, i] { optQC_Click(i); });
    }
    Label6 = NewLabel(Frame1, "Label6", "Nominal/Target Value", 240, 1440, 1800, 285);
    txtNominal = new QLineEdit(Frame1);
    txtNominal->setObjectName("txtNominal");
    PlaceTwips(txtNominal, 2040, 1410, 1080, 345);

    const double buttonLeft = 3600, buttonWidth = 3300;
    double y = kGridTop + 2280;
    // Holds y by reference and moves it down 500 twips a call, so the order of the calls below is
    // the order on the screen: the first button is at 900 + 2280 = 3180, the eighth at 6680.
    auto button = [&](const char* name, const char* text) {
        QPushButton* b = NewButton(this, name, text, buttonLeft, y, buttonWidth, 420);
        y += 500;
        return b;
    };
    cmdReCalculate = button("cmdReCalculate", "Calculate Statistics");
    cmdOrderData = button("cmdOrderData", "&Order Data");
    cmdDeleteCell = button("cmdDeleteCell", "Del &Cell");
    cmdRest = button("cmdRest", "&Reset Data");
    Command1 = button("Command1", "&Dummy Data");
    cmdPlotNormal = button("cmdPlotNormal", "Plot &Normal Distribution");
    cmdPrint = button("cmdPrint", "&Print");
    cmdReturn = button("cmdReturn", "&Return");
    cmdPrint->setEnabled(false);  // the population statistics print nothing
    SetCancelButton(cmdReturn);

    Label11 = NewLabel(this, "Label11", "COMMONLY USED STATISTICS:", 7200, kGridTop, 4080, 285);
    QFont bold = Label11->font();
    bold.setBold(true);
    Label11->setFont(bold);
    // Each row holds the addresses of the label and box members, through which the loop below
    // fills them in. The order of the rows is the order on the screen, 480 twips apart: the first
    // at 1380, the eighth at 4740.
    struct Result {
        QLabel** label;
        const char* labelName;
        const char* caption;
        QLineEdit** box;
        const char* boxName;
        const char* text;
    } results[] = {
        {&Label1, "Label1", "Avg. Value ", &txtAverage, "txtAverage", " "},
        {&Label3, "Label3", "Std. Deviation", &txtStDev, "txtStDev", " "},
        {&Label4, "Label4", "Range", &txtRange, "txtRange", " "},
        {&Label8, "Label8", "Quality Characteristic", &txtQCbox, "txtQCbox", " "},
        {&Label7, "Label7", "MSD", &txtMSD, "txtMSD", " "},
        {&Label5, "Label5", "S/N Ratio", &txtSNRatio, "txtSNRatio", ""},
        {&Label10, "Label10", "Correction Factor for SS", &txtCFtoSS, "txtCFtoSS", " "},
        {&Label9, "Label9", "Total Sum of Squares", &txtTotalSS, "txtTotalSS", " "},
    };
    double top = kGridTop + 480;
    for (const Result& r : results) {
        *r.label = NewLabel(this, r.labelName, r.caption, 7200, top, 2340, 285);
        *r.box = ResultBox(this, r.boxName, r.text, top);
        top += 480;
    }

    connect(cmdReCalculate, &QPushButton::clicked, this, [this] { cmdReCalculate_Click(); });
    connect(cmdOrderData, &QPushButton::clicked, this, [this] { cmdOrderData_Click(); });
    connect(cmdDeleteCell, &QPushButton::clicked, this, [this] { cmdDeleteCell_Click(); });
    connect(cmdRest, &QPushButton::clicked, this, [this] { cmdRest_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdPlotNormal, &QPushButton::clicked, this, [this] { cmdPlotNormal_Click(); });
    connect(cmdReturn, &QPushButton::clicked, this, [this] { cmdReturn_Click(); });
    KeysBackAfterButtons(this, [this]() -> QWidget* { return Text1; });
}

// Checking an option from code does not raise Qt's clicked signal, so optQC_Click does not run
// here and the nominal box has to be disabled separately. The plot stays disabled until a
// calculation yields a standard deviation.
void L04PopStat::Form_Load() {
    Center();
    optQC[0]->setChecked(true);
    txtNominal->setEnabled(false);
    cmdPlotNormal->setEnabled(false);
    column_->CursorReset();
}

// --- The commands

PopulationQC L04PopStat::SelectedQC() const {
    // Bigger is also the answer when no option is checked.
    if (optQC[2]->isChecked()) return PopulationQC::Nominal;
    return optQC[1]->isChecked() ? PopulationQC::Smaller : PopulationQC::Bigger;
}

// When calculated is false the four boxes take the marker together, so no figure of an earlier
// calculation stays beside the new average.
void L04PopStat::SetMSDBoxes(const PopulationTexts& t, bool calculated) {
    txtMSD->setText(calculated ? Q(t.MSD) : kNotCalculated);
    txtSNRatio->setText(calculated ? Q(t.SNRatio) : kNotCalculated);
    txtCFtoSS->setText(calculated ? Q(t.CorrectionFactor) : kNotCalculated);
    txtTotalSS->setText(calculated ? Q(t.TotalSS) : kNotCalculated);
}

// Gaps are closed and the cells written back before anything is checked, so that a row number in a
// later message is the row the user now sees. After that each refusal returns early, and the boxes
// set up to that point keep their new text.
void L04PopStat::cmdReCalculate_Click() {
    std::vector<std::string> cells = column_->Cells();
    const int n = CloseGaps(cells);
    column_->WriteCells(cells);
    column_->CursorReset();
    if (n == 0) {
        MsgBox("Please eneter data before calculating", vbOKOnly | vbExclamation, "Cannot Calculate");
        return;
    }
    const PopulationValues values = ReadPopulationValues(cells, n);
    // Rows count from 1 and 0 means that every value could be read. On a bad row nothing is
    // computed and the result boxes stay as they were.
    if (values.BadRow != 0) {
        column_->SelectRow(values.BadRow);
        MsgBox(values.Message, vbOKOnly | vbExclamation, "Cannot Calculate");
        return;
    }
    const PopulationQC qc = SelectedQC();
    // The nominal is read whatever the characteristic, but a complaint about it counts only under
    // Nominal, further down.
    const PopulationNominal nominal = ReadPopulationNominal(txtNominal->text().toStdString());
    const PopulationStatistics s = ComputePopulationStatistics(values.Values, qc, nominal.Value);
    const PopulationTexts t = PopulationStatisticsTexts(s, qc);
    // These do not depend on a valid nominal or on the MSD, so they are shown before the checks
    // that may refuse the MSD group.
    txtAverage->setText(Q(t.Average));
    txtStDev->setText(Q(t.StdDev));
    txtRange->setText(Q(t.Range));
    txtQCbox->setText(Q(t.QC));
    if (s.HasStdDev) cmdPlotNormal->setEnabled(true);
    if (qc == PopulationQC::Nominal && !nominal.Message.empty()) {
        SetMSDBoxes(t, false);
        MsgBox(nominal.Message, nominal.Style, nominal.Title);
        return;
    }
    // The usual bigger-is-better MSD is the mean of 1/y², which a value of 0 makes impossible. The
    // offending row is selected so that the user can correct it.
    if (qc == PopulationQC::Bigger && s.ZeroRow != 0) {
        SetMSDBoxes(t, false);
        column_->SelectRow(s.ZeroRow);
        MsgBox(ZeroForBiggerMessage(s.ZeroRow), vbOKOnly | vbExclamation, "Cannot Calculate");
        return;
    }
    // S/N is -10 log10(MSD), and 0 has no logarithm. Under Nominal this happens, for example, when
    // every value equals the target. The whole MSD group then shows the marker, not just the S/N.
    SetMSDBoxes(t, !t.MSDZero);
    if (t.MSDZero) MsgBox("MSD = 0. Cannot calculate S/N Ratio", vbOKOnly | vbInformation, "Cannot Proceed");
}

void L04PopStat::cmdOrderData_Click() {
    std::vector<std::string> cells = column_->Cells();
    const int n = CloseGaps(cells);
    const int bad = OrderCells(cells, n);
    column_->WriteCells(cells);
    column_->CursorReset();
    // The bad row counts from 1 and the vector from 0, hence the - 1. The message quotes the same
    // copy that was just written to the grid, so row and text agree.
    if (bad != 0) {
        column_->SelectRow(bad);
        MsgBox(NotANumberMessage(bad, cells[static_cast<size_t>(bad - 1)]), vbOKOnly | vbExclamation,
               "Cannot Order");
    }
}

// Blanks the cell without moving up the rows below; the gap closes at the next Calculate or Order
// Data. A row below 1 is no data row and is ignored.
void L04PopStat::cmdDeleteCell_Click() {
    const int row = column_->CurrentRow();
    if (row < 1) return;
    column_->SetValue(row, std::string());
    Text1->setFocus();
}

void L04PopStat::cmdRest_Click() {
    std::vector<std::string> cells = column_->Cells();
    // The cells are blanked, not removed: the copy keeps its length, so the write covers the same
    // rows that were read.
    std::fill(cells.begin(), cells.end(), std::string());
    column_->WriteCells(cells);
    txtNominal->clear();
    for (QLineEdit* box : {txtSNRatio, txtMSD, txtCFtoSS, txtTotalSS, txtAverage, txtStDev, txtRange})
        box->setText(kNotCalculated);
    cmdPlotNormal->setEnabled(false);
    column_->CursorReset();
}

// The sample values into the first rows; the rows below keep what they hold.
void L04PopStat::Command1_Click() {
    std::vector<std::string> cells = column_->Cells();
    // The grid grows only when it is shorter than the sample, and the copy grows with it, so that
    // the loop below stays within the vector.
    if (cells.size() < kPopulationSampleData.size()) {
        column_->SetRows(static_cast<int>(kPopulationSampleData.size()));
        cells.resize(kPopulationSampleData.size());
    }
    for (size_t i = 0; i < kPopulationSampleData.size(); ++i) cells[i] = PlainText(kPopulationSampleData[i]);
    column_->WriteCells(cells);
}

// Leaving Nominal clears the target as well, because cmdPlotNormal_Click reads that box whichever
// characteristic is chosen and would otherwise plot the old target.
void L04PopStat::optQC_Click(int index) {
    txtNominal->setEnabled(index == 2);
    if (index != 2) txtNominal->clear();
}

void L04PopStat::cmdPlotNormal_Click() {
    // Before the first calculation the average box holds a single space, so the trimmed text is
    // tested as well as the marker.
    if (txtAverage->text() == kNotCalculated || TrimStr(txtAverage->text().toStdString()).empty()) {
        ScreenBeep();
        return;
    }
    // The figures as the boxes show them; a box without a number reads as 0.
    auto shown = [](const QLineEdit* box) { return CellNumber(box->text().toStdString()).value_or(0); };
    // All three must be set before ShowNormalDiagram, which reads them from the record. An empty
    // nominal box gives a target of 0.
    Var.VarAvgCurrent = shown(txtAverage);
    Var.VarStDevCurrent = shown(txtStDev);
    Var.VarTarget = shown(txtNominal);
    ShowNormalDiagram();
}

void L04PopStat::cmdReturn_Click() {
    // Form_Unload changes the codes only for the close box, so Return has to set them itself
    // before it unloads.
    LeaveToMainScreen();
    Unload();
}

// The close box leaves as Return does; under its own code the screen would come straight back. Shown over
// an explorer (as its companion) it leaves the codes alone, as its Return does there.
void L04PopStat::Form_Unload(int& cancel) {
    (void)cancel;
    if (UnloadReason() == vbFormControlMenu && Rec.WhichForm == ScreenCode::L04PopStat) LeaveToMainScreen();
}

// Only sets the shared codes; closing the form is left to the caller, as Form_Unload is already
// part of a close.
void L04PopStat::LeaveToMainScreen() {
    Rec.WhichForm = ScreenCode::C00MainScreen;
    LossInputKeep = 0;
}

}  // namespace kv
