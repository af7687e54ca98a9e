#include "analysis/noise/screens/CA07NoiseEffect.h"

#include <QTableWidget>
#include <algorithm>

#include "analysis/analysis_state.h"
#include "analysis/interaction_severity.h"
#include "analysis/level_averages.h"
#include "analysis/noise/noise_effects.h"
#include "analysis/noise/noise_reports.h"
#include "analysis/noise/screens/CA07NoiseGraph.h"
#include "analysis/noise/screens/CA07NoiseMultMe.h"
#include "analysis/quality_characteristic.h"
#include "analysis/screens/ME05InterPlot.h"
#include "analysis/screens/effects_table.h"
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

KV_REGISTER_SCREEN(kNoiseEffectCode, CA07NoiseEffect);

namespace {

// The table in twips, within Picture3.
using namespace effects_table;
constexpr int kPictureTop = 1140;
constexpr int kButtonTop = kPictureTop + kGridHeight + kGridTop + 150;

}  // namespace

void CA07NoiseEffect::CreateControls() {
    SetCaption("Average Effects of Noise Factors" + std::string(77, ' ') + "Kestrava-4 (CA07NoiseEffect)");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    Move(0, 0, 11520, kButtonTop + 600);

    Label7 = NewLabel(this, "Label7", "Expt. File:", 240, 150, 1020, 255);
    ExperLabel = NewLabel(this, "ExperLabel", "", 1260, 150, 2700, 255);
    Label10 = NewLabel(this, "Label10", "Data Type:", 4080, 150, 1020, 255);
    Datalabel = NewLabel(this, "Datalabel", "", 5100, 150, 2200, 255);
    Label8 = NewLabel(this, "Label8", "QC Type:", 7440, 150, 900, 255);
    QCLabel = NewLabel(this, "QCLabel", "", 8340, 150, 2400, 255);
    for (QLabel* l : {ExperLabel, Datalabel, QCLabel}) l->setFrameShape(QFrame::Panel);
    lbldatatype = NewLabel(this, "lbldatatype", "", 240, 600, 10500, 255);
    QFont bold = lbldatatype->font();
    bold.setBold(true);
    lbldatatype->setFont(bold);

    Picture3 = new QFrame(this);
    Picture3->setObjectName("Picture3");
    Picture3->setFrameShape(QFrame::Box);
    FactorGrid = NewEffectsTableGrid(Picture3, "FactorGrid", 1);
    LevelGrid = NewEffectsTableGrid(Picture3, "LevelGrid", 4);
    SubGrid = NewEffectsTableGrid(Picture3, "SubGrid", 1);
    Label1 = NewLabel(Picture3, "Label1", "Col.# /Noise Factors", kFactorLeft + 120, kHeadTop, 2400, 255);
    Label2 = NewLabel(Picture3, "Label2", "Level 1", 0, kHeadTop, 900, 255);
    Label3 = NewLabel(Picture3, "Label3", "Level 2", 0, kHeadTop, 900, 255);
    Label4 = NewLabel(Picture3, "Label4", "Level 3", 0, kHeadTop, 900, 255);
    Label5 = NewLabel(Picture3, "Label5", "Level 4", 0, kHeadTop, 900, 255);
    Label6 = new QComboBox(Picture3);
    Label6->setObjectName("Label6");
    Label6->setEditable(false);
    VScroll1 = new QScrollBar(Qt::Vertical, Picture3);
    VScroll1->setObjectName("VScroll1");
    Shapes.clear();
    for (int i = 1; i <= 7; ++i) {
        auto* s = new QFrame(Picture3);
        s->setObjectName(QString("Shape%1").arg(i));
        s->setFrameShape(QFrame::VLine);
        s->setLineWidth(2);
        Shapes.push_back(s);
    }

    CmdPlot = NewButton(this, "CmdPlot", "&Plot Single Noise Factor Effect", 240, kButtonTop, 3300, 405);
    cmdMultME =
        NewButton(this, "cmdMultME", "&Plot Multiple Noise Factor Effects", 3720, kButtonTop, 3300, 405);
    cmdOk = NewButton(this, "cmdOk", "&OK", 9780, kPictureTop, 1500, 405);
    CmdCancel = NewButton(this, "CmdCancel", "&Cancel", 9780, kPictureTop + 540, 1500, 405);
    cmdPrint = NewButton(this, "cmdPrint", "&Print", 9780, kPictureTop + 1080, 1500, 405);
    CmdHelp = NewButton(this, "CmdHelp", "&Help", 9780, kPictureTop + 1620, 1500, 405);

    connect(Label6, &QComboBox::activated, this, [this](int) { Label6_Click(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { vscroll1_Change(v); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [] { PrintNoiseEffectsReport(); });
    connect(CmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
    connect(CmdPlot, &QPushButton::clicked, this, [this] { CmdPlot_Click(); });
    connect(cmdMultME, &QPushButton::clicked, this, [this] { cmdMultME_Click(); });
    connect(FactorGrid->table(), &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { FactorGrid_DblClick(row); });
}

void CA07NoiseEffect::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    setWindowIcon(ProgramIcon());
    Center();
    lbldatatype->setText(
        Rec.DataType == 1 ? "Average Noise factor effects are calculated using the transposed results matrix."
                          : "Noise factor effects are calculated using the original results (not S/N).");
    ExperLabel->setText(QString::fromStdString(Rec.CurrentFileName).toUpper());
    Datalabel->setText(" Average Noise Effects");
    QCLabel->setText(QString::fromStdString(AnalysisQCLabel(Rec.QCType, Ana.NominalSNTypeShown)));
    Inter.AutoInterPlotOpen = 0;
    picks_.Clear(Inter);

    // Every load starts from the results as they are; nothing of an earlier load is reused.
    ComputeNoiseConditionAverages(Rec, NoiseAna);
    ComputeNoiseEffects(Rec, NoiseAna);
    const std::vector<int16_t> listed = ListedNoiseColumns(Rec, NoiseAna);
    listedCount_ = static_cast<int>(listed.size());
    for (DisplayGrid* g : {FactorGrid, LevelGrid, SubGrid}) g->SetRows(listedCount_);
    LevelGrid->SetCols(NoiseAna.NoiseMaxLevels);
    for (int k = 0; k < listedCount_; ++k) {
        const int c = listed[static_cast<size_t>(k)];
        FactorGrid->SetTextMatrix(k, 0, QString::fromStdString(NoiseFactorCellText(Rec, c)));
        for (int l = 1; l <= NoiseAna.NoiseMaxLevels; ++l) {
            const std::string t = NoiseAverageText(NoiseAna, c, l);
            LevelGrid->SetTextMatrix(k, l - 1, QString::fromStdString(t.empty() ? t : t + " "));
        }
    }
    LayOutTable(listedCount_);
    fill_combo();
}

void CA07NoiseEffect::LayOutTable(int rows) {
    FactorGrid->SetColWidth(0, kFactorColTwips);
    for (int c = 0; c < LevelGrid->Cols(); ++c) {
        LevelGrid->SetColWidth(c, kLevelColTwips);
        LevelGrid->SetColAlignment(c, 1);
    }
    SubGrid->SetColWidth(0, kLevelColTwips);
    SubGrid->SetColAlignment(0, 1);
    VScroll1->setVisible(rows > kRowsShown);
    if (rows > kRowsShown) VScroll1->setRange(0, rows - kRowsShown);

    // Level columns: as many as the listed noise columns have; a narrower table moves right.
    const int levels = NoiseAna.NoiseMaxLevels;
    const int levelWidth = levels * kLevelColTwips + 2 * kFrame + (levels == 4 ? 0 : 15);
    const int subLeft = kLevelLeft + levelWidth + 25;
    const int shift = levels == 2 ? 1005 : levels == 3 ? 502 : 0;
    Label4->setVisible(levels >= 3);
    Label5->setVisible(levels == 4);
    // Fewer rows than the table shows: a shorter table.
    const int gridHeight = rows >= kRowsShown ? kGridHeight : rows > 3 ? 315 * rows + 15 : 960;
    FactorGrid->MoveTwips(kFactorLeft, kGridTop, kFactorWidth, gridHeight);
    LevelGrid->MoveTwips(kLevelLeft, kGridTop, levelWidth, gridHeight);
    SubGrid->MoveTwips(subLeft, kGridTop, kSubWidth, gridHeight);
    QLabel* heads[] = {Label2, Label3, Label4, Label5};
    for (int i = 0; i < 4; ++i) PlaceTwips(heads[i], kLevelLeft + 160 + 1020 * i, kHeadTop, 900, 255);
    const int subRight = subLeft + kSubWidth;
    const int pictureWidth = subRight + 100 + (rows >= kRowsShown ? kScrollWidth + 60 : 0);
    PlaceTwips(Picture3, kPictureLeft + shift, kPictureTop, pictureWidth, kGridTop + gridHeight + 30);
    PlaceTwips(Label6, subLeft, 0, kSubWidth, kGridTop - 15);
    PlaceTwips(VScroll1, subRight + 50, kGridTop, kScrollWidth, gridHeight);
    if (rows < kRowsShown) {
        const int top = kPictureTop + kGridTop + gridHeight + 150;
        for (QPushButton* b : {CmdPlot, cmdMultME}) b->move(b->x(), TwipsToPixelsY(top));
    }
    const int lineHeight = kGridTop + gridHeight - kHeadTop;
    const int xs[] = {kFactorLeft,
                      kLevelLeft,
                      kLevelLeft + kLevelColTwips,
                      kLevelLeft + 2 * kLevelColTwips,
                      kLevelLeft + 3 * kLevelColTwips,
                      kLevelLeft + levelWidth,
                      subRight};
    for (size_t i = 0; i < Shapes.size(); ++i) PlaceTwips(Shapes[i], xs[i] - 15, kHeadTop, 30, lineHeight);
    Shapes[3]->setVisible(levels >= 3);
    Shapes[4]->setVisible(levels == 4);
}

void CA07NoiseEffect::fill_combo() {
    FillDifferenceList(Label6, NoiseAna.NoiseMaxLevels);
    Label6_Click();
}

void CA07NoiseEffect::Label6_Click() {
    SelectNoiseDifference(Rec, NoiseAna, Label6->currentText().toStdString());
    for (int k = 1; k <= listedCount_; ++k)
        SubGrid->SetTextMatrix(k - 1, 0, QString::fromStdString(NoiseAna.DifferenceText(k)));
}

void CA07NoiseEffect::vscroll1_Change(int v) { ScrollEffectsTable(v, FactorGrid, LevelGrid, SubGrid); }

void CA07NoiseEffect::Form_Activate() {
    SetMousePointer(vbDefault);
    SetScreenMousePointer(vbDefault);
}

void CA07NoiseEffect::Form_Resize() { SyncBackdropState(*this); }

void CA07NoiseEffect::cmdOk_Click() {
    Rec.WhichForm = kQualCharCode;
    LossInputKeep = 0;  // the loss screens open on their defaults after an analysis
    Unload();
    // The noise results that led here are done with too.
    UnloadScreenByCode(kNoiseResultCode);
}

void CA07NoiseEffect::cmdCancel_Click() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    // Back to the noise results, as they were; the later screens of the analysis are computed again.
    Rec.WhichForm = kNoiseResultCode;
    Hide();
    Unload();
    UnloadScreenByCode(kAnovaCode);
    UnloadScreenByCode(kOptimumCode);
}

void CA07NoiseEffect::CmdPlot_Click() {
    // A fresh graph every time: it opens on the first listed noise column.
    Forms::Unload<CA07NoiseGraph>();
    Forms::Get<CA07NoiseGraph>().Show(vbModal);
    Forms::Unload<CA07NoiseGraph>();
}

void CA07NoiseEffect::cmdMultME_Click() {
    HourglassGuard hourglass;
    Forms::Get<CA07NoiseMultMe>().Show(vbModal);
    Forms::Unload<CA07NoiseMultMe>();
}

void CA07NoiseEffect::CmdHelp_Click() { ShowScreenHelp(help::CA07NoiseEffect); }

void CA07NoiseEffect::FactorGrid_DblClick(int row) {
    if (!picks_.DoubleClick(
            FactorGrid, row, Rec.NumOuterColumns, [](int c) { return NoiseInteractionColumnValid(Rec, c); },
            Inter, *this))
        return;
    Inter.InterPairIndex = 0;
    // Over the outer array and the noise-condition averages; a pair with an empty cell is said by the plot.
    ComputeNoiseInteraction(Rec, App, NoiseAna, Inter);
    Forms::Get<ME05InterPlot>().Show(vbModal);
    Forms::Unload<ME05InterPlot>();
    Inter.InterOuterColumns = 0;
    picks_.Restore(FactorGrid, Inter);
}

void PrintNoiseEffectsReport() {
    if (!PrepareToPrint(App, true, AskForInitialsIfWanted)) return;
    HourglassGuard hourglass;
    PrintOnProgramPrinter("Noise Effects",
                          [](Surface& printer) { PrintNoiseEffects(printer, Rec, App, NoiseAna); });
}

}  // namespace kv
