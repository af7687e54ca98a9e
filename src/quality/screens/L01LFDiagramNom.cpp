/*
 * Draws the loss function of the nominal case from the shared Loss record. CreateControls makes
 * the chart and its boxes with fixed captions, and Form_Load replaces four of those texts and the
 * chart model with what BuildNominalLossDiagram returns for the record and today's date.
 */
#include "quality/screens/L01LFDiagramNom.h"

#include "core/screen_codes.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "platform/basic/datetime.h"
#include "platform/qt/controls.h"
#include "quality/loss.h"
#include "quality/loss_diagrams.h"
#include "quality/screens/diagram_screen_parts.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::L01LFDiagramNom, L01LFDiagramNom);

void L01LFDiagramNom::CreateControls() {
    SetCaption("Loss Plot" + std::string(78, ' ') + "Kestrava-4 (L01LFDiagramNom)");
    Pesgraph1 = NewDiagramChart(this);
    txtMaxLoss = NewDiagramBox(this, "txtMaxLoss", "Max. Loss (rejection) = ", 120, 120, 4200);
    txtBefLoss = NewDiagramBox(this, "txtBefLoss", "Before Expt. Loss     =", 4440, 120, 3000);
    txtAftLoss = NewDiagramBox(this, "txtAftLoss", "After Expt. Loss        =", 7560, 120, 3000);
    txtAssumption = NewDiagramBox(this, "txtAssumption", QString(), 120, 480, 6000);
    // Form_Load does not touch this box, so the text given here is what the user sees; the same
    // goes for the label below it.
    txtLoss = NewDiagramBox(this, "txtLoss", "$Loss/Part", 10680, 120, 1800);
    Label1 = NewLabel(this, "Label1", "$Loss/Unit", 10680, 510, 1800, 285);
    NewDiagramButtons(this, Pesgraph1, &cmdPrint, "cmdPrint", "&Print", &cmdReturn, "cmdReturn", "&Return");
}

void L01LFDiagramNom::Form_Load() {
    Center();
    NominalLossDiagram d = BuildNominalLossDiagram(Loss, ShortDateText());
    txtMaxLoss->setText(QString::fromStdString(d.MaxLoss));
    txtBefLoss->setText(QString::fromStdString(d.BeforeLoss));
    txtAftLoss->setText(QString::fromStdString(d.AfterLoss));
    txtAssumption->setText(QString::fromStdString(d.Assumption));
    Pesgraph1->SetModel(d.Chart);
    // The draw request comes after SetModel, so that the chart draws the new model and not the one
    // it held before.
    Pesgraph1->Set(kChartDrawRequest, kChartDraw);
}

}  // namespace kv
