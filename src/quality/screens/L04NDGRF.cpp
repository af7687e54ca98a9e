#include "quality/screens/L04NDGRF.h"

#include "core/screen_codes.h"
#include "core/screens/screen_commands.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "platform/basic/datetime.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "quality/normal_diagram.h"
#include "quality/screens/diagram_screen_parts.h"
#include "quality/variation_record.h"

namespace kv {

KV_REGISTER_SCREEN(kNormalGraphCode, L04NDGRF);
KV_REGISTER_SCREEN_COMMAND(kNormalDistributionCommand, ShowNormalDiagram);

namespace {

// A deviation of exactly 0 shows the example curve, average 80 and deviation 10, in its place.
void TakeExampleForZeroDeviation() {
    if (Var.VarStDevCurrent != 0) return;
    ScreenBeep();
    Var.VarStDevCurrent = 10;
    Var.VarAvgCurrent = 80;
}

}  // namespace

void L04NDGRF::CreateControls() {
    SetCaption("Normal Distribution" + std::string(80, ' ') + "Kestrava-4 (L04NDGRF)");
    Pesgraph1 = NewDiagramChart(this);
    txtAVg = NewDiagramBox(this, "txtAVg", "Average", 120, 240, 3600);
    txtStDev = NewDiagramBox(this, "txtStDev", "Std. Deviation", 3840, 240, 3600);
    txtTarget = NewDiagramBox(this, "txtTarget", "Target", 7560, 240, 3600);
    NewDiagramButtons(this, Pesgraph1, &cmdPrint, "cmdPrint", "&Print", &Command1, "Command1", "&Return");
}

void L04NDGRF::Form_Load() {
    Center();
    TakeExampleForZeroDeviation();
    // The typed target stays the diagram's: the experiment's own target is not touched.
    const NormalDiagram d =
        BuildNormalDiagram(Var.VarAvgCurrent, Var.VarStDevCurrent, Var.VarTarget, ShortDateText());
    if (!d.Drawn) {  // ShowNormalDiagram does not open it so; the boxes keep their captions
        MsgBox(d.Refusal, vbOKOnly | vbInformation, "Cannot Plot");
        return;
    }
    txtAVg->setText(QString::fromStdString(d.AverageText));
    txtStDev->setText(QString::fromStdString(d.StdDevText));
    txtTarget->setText(QString::fromStdString(d.TargetText));
    if (d.NearZeroSigma) MsgBox(kNearZeroSigmaMessage);
    Pesgraph1->SetModel(d.Chart);
    Pesgraph1->Set(kChartDrawRequest, kChartDraw);
}

void ShowNormalDiagram() {
    TakeExampleForZeroDeviation();
    const NormalDiagram d =
        BuildNormalDiagram(Var.VarAvgCurrent, Var.VarStDevCurrent, Var.VarTarget, std::string());
    if (!d.Drawn) {
        MsgBox(d.Refusal, vbOKOnly | vbInformation, "Cannot Plot");
        return;
    }
    Forms::Get<L04NDGRF>().Show(vbModal);
}

}  // namespace kv
