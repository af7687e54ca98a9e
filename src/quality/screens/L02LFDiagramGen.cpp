/*
 * Draws the loss function of the general case and shows the two figures from which K is
 * calculated. CreateControls makes the chart and the boxes, and Form_Load fills them from one
 * GeneralLossDiagram built from the Loss record and today's date, so the boxes and the curve come
 * from the same calculation.
 */
#include "quality/screens/L02LFDiagramGen.h"

#include "core/screen_codes.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "platform/basic/datetime.h"
#include "platform/qt/controls.h"
#include "quality/loss.h"
#include "quality/loss_diagrams.h"
#include "quality/screens/diagram_screen_parts.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::L02LFDiagramGen, L02LFDiagramGen);

void L02LFDiagramGen::CreateControls() {
    SetCaption("Loss Function - General Case" + std::string(69, ' ') + "Kestrava-4 (L02LFDiagramGen)");
    Pesgraph1 = NewDiagramChart(this);
    Text1 = NewLabel(this, "Text1", "The loss constant , K is calculated from:", 120, 150, 3600, 285);
    txtCLoss = NewDiagramBox(this, "txtCLoss", "Current Loss", 3840, 120, 3600);
    txtCSN = NewDiagramBox(this, "txtCSN", "Current S/N", 7560, 120, 3600);
    NewDiagramButtons(this, Pesgraph1, &cmdPrint, "cmdPrint", "Print", &cmdReturn, "cmdReturn", "Return");
}

void L02LFDiagramGen::Form_Load() {
    Center();
    GeneralLossDiagram d = BuildGeneralLossDiagram(Loss, ShortDateText());
    txtCLoss->setText(QString::fromStdString(d.CurrentLoss));
    txtCSN->setText(QString::fromStdString(d.CurrentSN));
    // The model goes in first; the request on the next line then draws it.
    Pesgraph1->SetModel(d.Chart);
    Pesgraph1->Set(kChartDrawRequest, kChartDraw);
}

}  // namespace kv
