/*
 * Draws a normal curve from figures that another screen has left in the shared variation record.
 * ShowNormalDiagram first builds the diagram to learn whether it can be drawn at all and opens the
 * modal form only then; Form_Load builds it again to fill the boxes and the chart. An opener must
 * therefore set the average, standard deviation and target before it calls, since nothing is
 * passed as an argument.
 */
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

KV_REGISTER_SCREEN(ScreenCode::L04NDGRF, L04NDGRF);
KV_REGISTER_SCREEN_COMMAND(kNormalDistributionCommand, ShowNormalDiagram);

void L04NDGRF::CreateControls() {
    SetCaption("Normal Distribution" + std::string(80, ' ') + "Kestrava-4 (L04NDGRF)");
    Pesgraph1 = NewDiagramChart(this);
    txtAVg = NewDiagramBox(this, "txtAVg", kNormalAverageCaption, 120, 240, 3600);
    txtStDev = NewDiagramBox(this, "txtStDev", kNormalStdDevCaption, 3840, 240, 3600);
    txtTarget = NewDiagramBox(this, "txtTarget", "Target", 7560, 240, 3600);
    NewDiagramButtons(this, Pesgraph1, &cmdPrint, "cmdPrint", "&Print", &Command1, "Command1", "&Return");
}

void L04NDGRF::Form_Load() {
    Center();
    // The typed target stays the diagram's: the experiment's own target is not touched.
    const NormalDiagram d =
        BuildNormalDiagram(Var.VarAvgCurrent, Var.VarStDevCurrent, Var.VarTarget, ShortDateText());
    if (!d.Drawn) {  // ShowNormalDiagram does not open it so; the boxes keep their captions
        MsgBox(d.Refusal, vbOKOnly | vbExclamation, "Normal Distribution");
        return;
    }
    txtAVg->setText(QString::fromStdString(d.AverageText));
    txtStDev->setText(QString::fromStdString(d.StdDevText));
    txtTarget->setText(QString::fromStdString(d.TargetText));
    // The model goes in before the draw request, so that the request works on this diagram's data.
    Pesgraph1->SetModel(d.Chart);
    Pesgraph1->Set(kChartDrawRequest, kChartDraw);
}

void ShowNormalDiagram() {
    // A trial build: only Drawn and Refusal are read and the chart is thrown away, so the date
    // text is not needed here.
    const NormalDiagram d =
        BuildNormalDiagram(Var.VarAvgCurrent, Var.VarStDevCurrent, Var.VarTarget, std::string());
    if (!d.Drawn) {
        MsgBox(d.Refusal, vbOKOnly | vbExclamation, "Normal Distribution");
        return;
    }
    Forms::Get<L04NDGRF>().Show(vbModal);
}

}  // namespace kv
