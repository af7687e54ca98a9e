#include "analysis/screens/ME00MainEffectScreen.h"

#include <QTableWidget>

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
#include "core/screens/Initial_Entry.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_help.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/hourglass_guard.h"
#include "platform/qt/printing.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::ME00MainEffectScreen, ME00MainEffectScreen);

namespace {

using namespace effects_table;
constexpr int kPictureTop = 540;  // the table's picture box, twips
constexpr int kButtonTop = ButtonsTop(kPictureTop);
constexpr int kButtonWidth = 1500;
constexpr int kButtonHeight = 405;
constexpr int kLabelHeight = 255;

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

}  // namespace

void ME00MainEffectScreen::CreateControls() {
    SetCaption("Main Effects (Average Effects of Factors and Interactions)" + std::string(47, ' ') +
               "Kestrava-4 (ME00MainEffectScreen)");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    Move(0, 0, 11520, 7920);

    CreateHeading({"DataLabel", 1800, 7020});
    ExperLabel->setText("xx");
    Label11 = NewLabel(this, "Label11", "A-120", 10560, 150, 720, kLabelHeight);
    CreateTable("Column # / Factors", kPictureTop);
    Picture2 = new QFrame(Picture3);
    Picture2->setObjectName("Picture2");
    Picture2->hide();

    CreatePlotButtons("Single Plot", "&Multi Plot", kButtonWidth, 240 + 1620);
    cmdNoise =
        NewButton(this, "cmdNoise", "Noise Effects", 240 + 2 * 1620, kButtonTop, kButtonWidth, kButtonHeight);
    CmdInter =
        NewButton(this, "CmdInter", "&Interactions", 240 + 3 * 1620, kButtonTop, kButtonWidth, kButtonHeight);
    CmdAnova = NewButton(this, "CmdAnova", "&Anova", 240 + 4 * 1620, kButtonTop, kButtonWidth, kButtonHeight);
    cmdOk = NewButton(this, "cmdOk", "&OK", 9780, 600, kButtonWidth, kButtonHeight);
    CmdCancel = NewButton(this, "CmdCancel", "&Cancel", 9780, 1140, kButtonWidth, kButtonHeight);
    cmdPrint = NewButton(this, "cmdPrint", "&Print", 9780, 1680, kButtonWidth, kButtonHeight);
    Cmdhelp = NewButton(this, "Cmdhelp", "&Help", 9780, 2220, kButtonWidth, kButtonHeight);
    KeepRightOfTable({cmdOk, CmdCancel, cmdPrint, Cmdhelp, Label11});

    Text2 = new QPlainTextEdit(QString::fromUtf8(kGuidance), this);
    Text2->setObjectName("Text2");
    Text2->setReadOnly(true);
    PlaceTwips(Text2, 240, kButtonTop + 600, 11040, 7920 - kButtonTop - 780);

    connect(CmdAnova, &QPushButton::clicked, this, [this] { CmdAnova_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(Cmdhelp, &QPushButton::clicked, this, [] { ShowScreenHelp(help::ME00MainEffectScreen); });
    connect(CmdInter, &QPushButton::clicked, this, [this] { CmdInter_Click(); });
    connect(cmdNoise, &QPushButton::clicked, this, [this] { CmdNoise_Click(); });
}

void ME00MainEffectScreen::LoadTable() {
    ApplyEffectiveQC(Rec, Ana);
    ClearInteractionPicks();
    if (std::string d = DataTypeText(Rec); !d.empty()) DataLabel->setText(QString::fromStdString(d));
    if (std::string q = AnalysisQCLabel(Rec.QCType, Ana.NominalSNTypeShown); !q.empty())
        QCLabel->setText(QString::fromStdString(q));
    for (int16_t c : ComputeLevelAverages(Rec, Ana)) MsgBox(MixedLevelWarning(c), vbOKOnly, kProgramTitle);
    FillTable(MainEffectListing(Rec, Ana), [](int c) { return FactorCellText(Rec, c); },
              {CmdPlot, cmdMultME, cmdNoise, CmdInter, CmdAnova});
}

std::vector<std::string> ME00MainEffectScreen::DifferenceTexts(const std::string& item) {
    SelectLevelDifference(Rec, Ana, item);
    std::vector<std::string> texts;
    for (int k = 1; k <= ListedCount(); ++k) texts.push_back(Ana.MainEffectsDifferenceText(k));
    return texts;
}

void ME00MainEffectScreen::Form_Activate() {
    // The noise factors of an outer array are judged on the results themselves, smaller or bigger better.
    cmdNoise->setEnabled((Rec.QCType == 2 || Rec.QCType == 3) && Rec.NumOuterTrials > 0);
    cmdNoise->setText("Noise Effects");
    EffectsTableScreen::Form_Activate();
}

void ME00MainEffectScreen::CmdAnova_Click() {
    Hide();
    Rec.WhichForm = ScreenCode::CA01AnovaScreen;
}

void ME00MainEffectScreen::cmdOk_Click() {
    // The hourglass stays on while the ANOVA screen loads; this screen puts its own back when it is active.
    HourglassGuard::HandOn(*this, HourglassGuard::FormAndScreen);
    CmdAnova_Click();
}

void ME00MainEffectScreen::cmdCancel_Click() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Rec.WhichForm = ScreenCode::CA00QualChar;
    Hide();
    Unload();
    UnloadScreenByCode(ScreenCode::CA01AnovaScreen);
    UnloadScreenByCode(ScreenCode::OP00Optimum);
    UnloadScreenByCode(ScreenCode::RE01Resgrid);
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
    UnloadScreenByCode(ScreenCode::RE01Resgrid);
    UnloadScreenByCode(ScreenCode::CA01AnovaScreen);
    UnloadScreenByCode(ScreenCode::OP00Optimum);
    Rec.WhichForm = ScreenCode::CA06NoiseResult;
}

void ME00MainEffectScreen::Form_Unload(int& cancel) {
    (void)cancel;
    Rec.MainEffectsDone = -1;
    if (Rec.WhichForm == ScreenCode::ME00MainEffectScreen) {
        // The window was closed: the whole analysis chain closes and the quality characteristic comes back.
        Rec.WhichForm = ScreenCode::CA00QualChar;
        UnloadScreenByCode(ScreenCode::RE01Resgrid);
        UnloadScreenByCode(ScreenCode::CA01AnovaScreen);
        UnloadScreenByCode(ScreenCode::OP00Optimum);
    }
}

void ME00MainEffectScreen::CmdPrint_Click() {
    HourglassGuard hourglass(*this);
    PrintMainEffectsReport(true);
}

void PrintMainEffectsReport(bool confirm) {
    if (!PrepareToPrint(App, confirm, AskForInitialsIfWanted)) return;
    PrintOnProgramPrinter("Main Effects", [](Surface& printer) {
        PrintMainEffects(printer, Rec, App, Ana, StoredMainEffectsDifferences(Rec, Ana));
    });
}

}  // namespace kv
