#include "analysis/noise/screens/CA07NoiseEffect.h"

#include <QTableWidget>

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

KV_REGISTER_SCREEN(ScreenCode::CA07NoiseEffect, CA07NoiseEffect);

namespace {

using namespace effects_table;
constexpr int kPictureTop = 1140;                    // the table's picture box, twips
constexpr int kButtonTop = ButtonsTop(kPictureTop);  // the plot buttons under a full table

}  // namespace

void CA07NoiseEffect::CreateControls() {
    SetCaption("Average Effects of Noise Factors" + std::string(77, ' ') + "Kestrava-4 (CA07NoiseEffect)");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    Move(0, 0, 11520, kButtonTop + 600);
    CreateHeading({"Datalabel", 2200, 7440});
    lbldatatype = NewLabel(this, "lbldatatype", "", 240, 600, 10500, 255);
    QFont bold = lbldatatype->font();
    bold.setBold(true);
    lbldatatype->setFont(bold);
    CreateTable("Col.# /Noise Factors", kPictureTop);

    CreatePlotButtons("&Plot Single Noise Factor Effect", "&Plot Multiple Noise Factor Effects", 3300, 3720);
    cmdOk = NewButton(this, "cmdOk", "&OK", 9780, kPictureTop, 1500, 405);
    CmdCancel = NewButton(this, "CmdCancel", "&Cancel", 9780, kPictureTop + 540, 1500, 405);
    cmdPrint = NewButton(this, "cmdPrint", "&Print", 9780, kPictureTop + 1080, 1500, 405);
    CmdHelp = NewButton(this, "CmdHelp", "&Help", 9780, kPictureTop + 1620, 1500, 405);
    KeepRightOfTable({cmdOk, CmdCancel, cmdPrint, CmdHelp});

    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [] { PrintNoiseEffectsReport(); });
    connect(CmdHelp, &QPushButton::clicked, this, [] { ShowScreenHelp(help::CA07NoiseEffect); });
}

void CA07NoiseEffect::LoadTable() {
    lbldatatype->setText(
        Rec.DataType == 1 ? "Average Noise factor effects are calculated using the transposed results matrix."
                          : "Noise factor effects are calculated using the original results (not S/N).");
    DataLabel->setText(" Average Noise Effects");
    QCLabel->setText(QString::fromStdString(AnalysisQCLabel(Rec.QCType, Ana.NominalSNTypeShown)));
    Inter.AutoInterPlotOpen = 0;
    picks_.Clear(Inter);

    // Every load starts from the results as they are; nothing of an earlier load is reused.
    ComputeNoiseConditionAverages(Rec, NoiseAna);
    ComputeNoiseEffects(Rec, NoiseAna);
    FillTable(NoiseEffectListing(Rec, NoiseAna), [](int c) { return NoiseFactorCellText(Rec, c); },
              {CmdPlot, cmdMultME});
}

std::vector<std::string> CA07NoiseEffect::DifferenceTexts(const std::string& item) {
    SelectNoiseDifference(Rec, NoiseAna, item);
    std::vector<std::string> texts;
    for (int k = 1; k <= ListedCount(); ++k) texts.push_back(NoiseAna.DifferenceText(k));
    return texts;
}

void CA07NoiseEffect::cmdOk_Click() {
    Rec.WhichForm = ScreenCode::CA00QualChar;
    LossInputKeep = 0;  // the loss screens open on their defaults after an analysis
    Unload();
    // The noise results that led here are done with too.
    UnloadScreenByCode(ScreenCode::CA06NoiseResult);
}

void CA07NoiseEffect::cmdCancel_Click() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    // Back to the noise results, as they were; the later screens of the analysis are computed again.
    Rec.WhichForm = ScreenCode::CA06NoiseResult;
    Hide();
    Unload();
    UnloadScreenByCode(ScreenCode::CA01AnovaScreen);
    UnloadScreenByCode(ScreenCode::OP00Optimum);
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
