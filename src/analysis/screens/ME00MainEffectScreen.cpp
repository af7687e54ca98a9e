#include "analysis/screens/ME00MainEffectScreen.h"

#include <QTableWidget>
#include <algorithm>

#include "analysis/analysis_state.h"
#include "analysis/level_averages.h"
#include "analysis/main_effects_report.h"
#include "analysis/quality_characteristic.h"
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
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/hourglass_guard.h"
#include "platform/qt/printing.h"

namespace kv {

KV_REGISTER_SCREEN(kMainEffectsCode, ME00MainEffectScreen);

namespace {

// The table in twips, within Picture3.
using namespace effects_table;
constexpr int kPictureTop = 540;
constexpr int kButtonTop = kPictureTop + kGridHeight + kGridTop + 150;
constexpr int kButtonWidth = 1500;
constexpr int kButtonHeight = 405;
constexpr int kLabelHeight = 255;

// Level-grid widths without a level-4 column and without a level-3 column either.
constexpr int kThreeLevelWidth = 3075;
constexpr int kTwoLevelWidth = 2055;

const char* const kGuidance =
    "OPTIONS AND ACTIVITIES\r\n"
    "\r\n"
    "1. The plot of the factor effects can be examined from SINGLE or MULTI Plots.\r\n"
    "\r\n"
    "2. The MAGNITUDE of difference between the average effects (L2 - L1) represents the relative influence "
    "of "
    "the factor or interaction to the variability of results. This values should proportional to the "
    "influence "
    "computed in the last column of ANOVA (shown next).\r\n"
    "\r\n"
    "3. For effects of factor with larger than two levels (3-levl and 4-level), review difference between "
    "other "
    "levels such as (L3 - L2), L3 - L1), etc.\r\n"
    "\r\n"
    "4. Click on INTERACTION, then AUTO button to review information on strength of presence of all possible "
    "interactions. This information is available regardless of columns reserved for interactions in the "
    "orthogonal array.\r\n"
    "\r\n"
    "5. If NOISE factors are part of your study and are included in the design using an OUTER ARRAY, you "
    "should "
    "review their effects by Clicking on NOISE EFFECTS button. Observe that the results displayed are "
    "transposed "
    "and the effects of the noise factors calculated in the same manner as the control factors.\r\n";

void PointersTo(Form& f, int pointer) {
    f.SetMousePointer(pointer);
    SetScreenMousePointer(pointer);
}

}  // namespace

void ME00MainEffectScreen::CreateControls() {
    SetCaption("Main Effects (Average Effects of Factors and Interactions)" + std::string(47, ' ') +
               "Kestrava-4 (ME00MainEffectScreen)");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    Move(0, 0, 11520, 7920);

    Label7 = NewLabel(this, "Label7", "Expt. File:", 240, 150, 1020, kLabelHeight);
    ExperLabel = NewLabel(this, "ExperLabel", "xx", 1260, 150, 2700, kLabelHeight);
    Label10 = NewLabel(this, "Label10", "Data Type:", 4080, 150, 1020, kLabelHeight);
    DataLabel = NewLabel(this, "DataLabel", "", 5100, 150, 1800, kLabelHeight);
    Label8 = NewLabel(this, "Label8", "QC Type:", 7020, 150, 900, kLabelHeight);
    QCLabel = NewLabel(this, "QCLabel", "", 7920, 150, 2400, kLabelHeight);
    Label11 = NewLabel(this, "Label11", "A-120", 10560, 150, 720, kLabelHeight);
    for (QLabel* l : {ExperLabel, DataLabel, QCLabel}) l->setFrameShape(QFrame::Panel);

    Picture3 = new QFrame(this);
    Picture3->setObjectName("Picture3");
    Picture3->setFrameShape(QFrame::Box);
    FactorGrid = NewEffectsTableGrid(Picture3, "FactorGrid", 1);
    LevelGrid = NewEffectsTableGrid(Picture3, "LevelGrid", 4);
    SubGrid = NewEffectsTableGrid(Picture3, "SubGrid", 1);
    Label1 =
        NewLabel(Picture3, "Label1", "Column # / Factors", kFactorLeft + 120, kHeadTop, 2400, kLabelHeight);
    Label2 = NewLabel(Picture3, "Label2", "Level 1", 0, kHeadTop, 900, kLabelHeight);
    Label3 = NewLabel(Picture3, "Label3", "Level 2", 0, kHeadTop, 900, kLabelHeight);
    Label4 = NewLabel(Picture3, "Label4", "Level 3", 0, kHeadTop, 900, kLabelHeight);
    Label5 = NewLabel(Picture3, "Label5", "Level 4", 0, kHeadTop, 900, kLabelHeight);
    Label6 = new QComboBox(Picture3);
    Label6->setObjectName("Label6");
    Label6->setEditable(false);
    VScroll1 = new QScrollBar(Qt::Vertical, Picture3);
    VScroll1->setObjectName("VScroll1");
    Picture2 = new QFrame(Picture3);
    Picture2->setObjectName("Picture2");
    Picture2->hide();
    Shapes.clear();  // those of an earlier load were destroyed with it
    for (int i = 1; i <= 7; ++i) {
        auto* s = new QFrame(Picture3);
        s->setObjectName(QString("Shape%1").arg(i));
        s->setFrameShape(QFrame::VLine);
        s->setLineWidth(2);
        Shapes.push_back(s);
    }

    CmdPlot = NewButton(this, "CmdPlot", "Single Plot", 240, kButtonTop, kButtonWidth, kButtonHeight);
    cmdMultME =
        NewButton(this, "cmdMultME", "&Multi Plot", 240 + 1620, kButtonTop, kButtonWidth, kButtonHeight);
    cmdNoise =
        NewButton(this, "cmdNoise", "Noise Effects", 240 + 2 * 1620, kButtonTop, kButtonWidth, kButtonHeight);
    CmdInter =
        NewButton(this, "CmdInter", "&Interactions", 240 + 3 * 1620, kButtonTop, kButtonWidth, kButtonHeight);
    CmdAnova = NewButton(this, "CmdAnova", "&Anova", 240 + 4 * 1620, kButtonTop, kButtonWidth, kButtonHeight);
    cmdOk = NewButton(this, "cmdOk", "&OK", 9780, 600, kButtonWidth, kButtonHeight);
    CmdCancel = NewButton(this, "CmdCancel", "&Cancel", 9780, 1140, kButtonWidth, kButtonHeight);
    cmdPrint = NewButton(this, "cmdPrint", "&Print", 9780, 1680, kButtonWidth, kButtonHeight);
    Cmdhelp = NewButton(this, "Cmdhelp", "&Help", 9780, 2220, kButtonWidth, kButtonHeight);

    Text2 = new QPlainTextEdit(QString::fromUtf8(kGuidance), this);
    Text2->setObjectName("Text2");
    Text2->setReadOnly(true);
    PlaceTwips(Text2, 240, kButtonTop + 600, 11040, 7920 - kButtonTop - 780);

    connect(Label6, &QComboBox::activated, this, [this](int) { Label6_Click(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { vscroll1_Change(v); });
    connect(CmdAnova, &QPushButton::clicked, this, [this] { CmdAnova_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(Cmdhelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
    connect(CmdPlot, &QPushButton::clicked, this, [this] { CmdPlot_Click(); });
    connect(cmdMultME, &QPushButton::clicked, this, [this] { cmdMultME_Click(); });
    connect(CmdInter, &QPushButton::clicked, this, [this] { CmdInter_Click(); });
    connect(cmdNoise, &QPushButton::clicked, this, [this] { CmdNoise_Click(); });
    connect(FactorGrid->table(), &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { FactorGrid_DblClick(row); });
}

void ME00MainEffectScreen::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    setWindowIcon(ProgramIcon());
    Center();

    ApplyEffectiveQC(Rec, Ana);
    ClearInteractionPicks();
    ExperLabel->setText(QString::fromStdString(Rec.CurrentFileName).toUpper());
    if (std::string d = DataTypeText(Rec); !d.empty()) DataLabel->setText(QString::fromStdString(d));
    if (std::string q = AnalysisQCLabel(Rec.QCType, Ana.NominalSNTypeShown); !q.empty())
        QCLabel->setText(QString::fromStdString(q));
    VScroll1->show();

    for (int16_t c : ComputeLevelAverages(Rec, Ana)) MsgBox(MixedLevelWarning(c), vbOKOnly, kProgramTitle);

    const std::vector<int16_t> listed = ListedColumns(Rec, Ana);
    listedCount_ = static_cast<int>(listed.size());
    const int maxLevels = std::clamp<int>(Rec.MaxLevels, 2, kMaxLevels);
    for (DisplayGrid* g : {FactorGrid, LevelGrid, SubGrid}) g->SetRows(listedCount_);
    LevelGrid->SetCols(maxLevels);
    for (int r = 0; r < listedCount_; ++r) {
        const int c = listed[static_cast<size_t>(r)];
        FactorGrid->SetTextMatrix(r, 0, QString::fromStdString(FactorCellText(Rec, c)));
        for (int l = 1; l <= maxLevels; ++l)
            LevelGrid->SetTextMatrix(r, l - 1, QString::fromStdString(LevelCellText(Rec, Ana, c, l)));
    }
    LayOutTable(listedCount_);
    fill_combo();
}

void ME00MainEffectScreen::LayOutTable(int rows) {
    FactorGrid->SetColWidth(0, kFactorColTwips);
    for (int c = 0; c < LevelGrid->Cols(); ++c) {
        LevelGrid->SetColWidth(c, kLevelColTwips);
        LevelGrid->SetColAlignment(c, 1);
    }
    SubGrid->SetColWidth(0, kLevelColTwips);
    SubGrid->SetColAlignment(0, 1);

    if (rows <= kRowsShown) {
        VScroll1->hide();
    } else {
        VScroll1->setRange(0, rows - kRowsShown);
        VScroll1->setValue(0);
    }

    // Level columns: four, or three, or two when no analysed column has more.
    int levelWidth = kMaxLevels * kLevelColTwips + 2 * kFrame;
    int subLeft = kLevelLeft + 4080;
    Label5->setVisible(Ana.HasLevel4Average);
    Label4->setVisible(Ana.HasLevel3Average || Ana.HasLevel4Average);
    if (!Ana.HasLevel4Average) {
        levelWidth = kThreeLevelWidth;
        subLeft = kLevelLeft + 3100;
        if (!Ana.HasLevel3Average) {
            levelWidth = kTwoLevelWidth;
            subLeft = kLevelLeft + 2080;
        }
    }
    FactorGrid->MoveTwips(kFactorLeft, kGridTop, kFactorWidth, kGridHeight);
    LevelGrid->MoveTwips(kLevelLeft, kGridTop, levelWidth, kGridHeight);
    SubGrid->MoveTwips(subLeft, kGridTop, kSubWidth, kGridHeight);
    QLabel* levelHeads[] = {Label2, Label3, Label4, Label5};
    for (int i = 0; i < 4; ++i) PlaceTwips(levelHeads[i], kLevelLeft + 160 + 1020 * i, kHeadTop, 900, 255);
    const int subRight = subLeft + kSubWidth;

    int pictureWidth = subRight + 100;
    PlaceTwips(Picture3, kPictureLeft, kPictureTop, pictureWidth, kGridTop + kGridHeight + 30);
    if (levelWidth < 4000) ShiftEffectsPicture(levelWidth);
    if (rows >= kRowsShown) {
        pictureWidth += kScrollWidth + 60;
        Picture3->resize(TwipsToPixelsX(pictureWidth), Picture3->height());
    } else {
        FitEffectsLayout(rows);
    }
    const int gridHeight = FactorGrid->HeightTwips();
    Picture3->resize(Picture3->width(), TwipsToPixelsY(kGridTop + gridHeight + 30));
    PlaceTwips(Label6, subLeft, 0, kSubWidth, kGridTop - 15);
    Label6->lower();
    PlaceTwips(VScroll1, subRight + 50, kGridTop - 270, kScrollWidth, gridHeight + 270);

    // Separators: the factor column's right edge, the left edges of levels 2 to 4, the level grid's and the
    // difference column's right edges, the factor column's left edge.
    const int lineHeight = kGridTop + gridHeight - kHeadTop;
    const int xs[] = {kLevelLeft,
                      kLevelLeft + kLevelColTwips,
                      kLevelLeft + 2 * kLevelColTwips,
                      kLevelLeft + 3 * kLevelColTwips,
                      kLevelLeft + levelWidth,
                      subRight,
                      kFactorLeft};
    for (size_t i = 0; i < Shapes.size(); ++i) PlaceTwips(Shapes[i], xs[i] - 15, kHeadTop, 30, lineHeight);
    Shapes[2]->setVisible(Ana.HasLevel3Average || Ana.HasLevel4Average);
    Shapes[3]->setVisible(Ana.HasLevel4Average);
}

void ME00MainEffectScreen::ShiftEffectsPicture(int levelGridWidth) {
    // A narrower table moves right, towards the middle of the screen.
    int shift = 0;
    if (levelGridWidth == kThreeLevelWidth) shift = 502;
    if (levelGridWidth == kTwoLevelWidth) shift = 1005;
    Picture3->move(Picture3->x() + TwipsToPixelsX(shift), Picture3->y());
}

void ME00MainEffectScreen::FitEffectsLayout(int n) {
    // Fewer rows than the table shows: a shorter table, and the buttons under it move up.
    if (n >= kRowsShown) return;
    const int h = n > 3 ? 315 * n + 15 : 960;
    const int d = FactorGrid->HeightTwips() - h;
    for (DisplayGrid* g : {FactorGrid, LevelGrid, SubGrid})
        g->MoveTwips(g->LeftTwips(), g->TopTwips(), g->WidthTwips(), h);
    const double top = PixelsToTwipsY(CmdPlot->y()) - d;
    for (QPushButton* b : {CmdPlot, cmdMultME, cmdNoise, CmdInter, CmdAnova})
        b->move(b->x(), TwipsToPixelsY(top));
    VScroll1->hide();
}

void ME00MainEffectScreen::fill_combo() {
    FillDifferenceList(Label6, Rec.MaxLevels);
    Label6_Click();
}

void ME00MainEffectScreen::Label6_Click() {
    SelectLevelDifference(Rec, Ana, Label6->currentText().toStdString());
    for (int k = 1; k <= listedCount_; ++k)
        SubGrid->SetTextMatrix(k - 1, 0, QString::fromStdString(Ana.MainEffectsDifferenceText(k)));
}

void ME00MainEffectScreen::vscroll1_Change(int v) { ScrollEffectsTable(v, FactorGrid, LevelGrid, SubGrid); }

void ME00MainEffectScreen::Form_Activate() {
    // The noise factors of an outer array are judged on the results themselves, smaller or bigger better.
    cmdNoise->setEnabled((Rec.QCType == 2 || Rec.QCType == 3) && Rec.NumOuterTrials > 0);
    cmdNoise->setText("Noise Effects");
    PointersTo(*this, vbDefault);
}

void ME00MainEffectScreen::CmdAnova_Click() {
    Hide();
    Rec.WhichForm = kAnovaCode;
}

void ME00MainEffectScreen::cmdOk_Click() {
    // The hourglass stays on while the ANOVA screen loads; this screen puts its own back when it is active.
    HourglassGuard::HandOn(*this, HourglassGuard::FormAndScreen);
    CmdAnova_Click();
}

void ME00MainEffectScreen::cmdCancel_Click() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Rec.WhichForm = kQualCharCode;
    Hide();
    Unload();
    UnloadScreenByCode(kAnovaCode);
    UnloadScreenByCode(kOptimumCode);
    UnloadScreenByCode(kResultsGridCode);
}

void ME00MainEffectScreen::CmdNoise_Click() {
    const std::string question =
        " You selected the option to calculate effects of Noise "
        "Factors included in the Outer Array. The Average effects of Noise "
        "Factors will be calculated using the experimental results in its "
        "original form. The transpose of the result matrix, as shown in the "
        "screen that follows after you click OK, will be used for average "
        "effects. Note that the location of the results table headings, Trial# "
        "and Sample #, are interchanged. Before proceeding with Control Factor "
        "analysis, you must re-select the Quality Characteristic.  " +
        std::string(41, ' ') + "Do you want to proceed?";
    if (MsgBox(question, vbYesNo | vbQuestion, "Noise Factor Effects Calculation ") != vbYes) {
        ScreenBeep();
        return;
    }
    // The analysis chain closes (the quality characteristic comes after the noise effects) and the noise
    // results come next.
    Hide();
    Unload();
    UnloadScreenByCode(kResultsGridCode);
    UnloadScreenByCode(kAnovaCode);
    UnloadScreenByCode(kOptimumCode);
    Rec.WhichForm = kNoiseResultCode;
}

void ME00MainEffectScreen::Form_Unload(int& cancel) {
    (void)cancel;
    Rec.MainEffectsDone = -1;
    if (Rec.WhichForm == kMainEffectsCode) {
        // The window was closed: the whole analysis chain closes and the quality characteristic comes back.
        Rec.WhichForm = kQualCharCode;
        UnloadScreenByCode(kResultsGridCode);
        UnloadScreenByCode(kAnovaCode);
        UnloadScreenByCode(kOptimumCode);
    }
}

void ME00MainEffectScreen::Form_Resize() { SyncBackdropState(*this); }

void ME00MainEffectScreen::CmdPrint_Click() {
    HourglassGuard hourglass(*this);
    PrintMainEffectsReport(true);
}

void ME00MainEffectScreen::CmdHelp_Click() { ShowScreenHelp(help::ME00MainEffectScreen); }

void PrintMainEffectsReport(bool confirm) {
    if (!PrepareToPrint(App, confirm, AskForInitialsIfWanted)) return;
    PrintOnProgramPrinter("Main Effects", [](Surface& printer) {
        PrintMainEffects(printer, Rec, App, Ana, StoredMainEffectsDifferences(Rec, Ana));
    });
}

}  // namespace kv
