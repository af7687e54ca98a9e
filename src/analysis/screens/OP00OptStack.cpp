/*
 * Turns the contributions held in the shared Rec and Opt into a stacked chart in a window of its
 * own, shown modally. Loading builds the chart model and draws it, resizing lays out chart and
 * buttons anew, and printing hands the same chart to the graph printer. The code also registers
 * three screen commands, so that the optimum screen, for one, opens the graph by its command and
 * needs no include of this class.
 */
#include "analysis/screens/OP00OptStack.h"

#include "analysis/analysis_state.h"
#include "analysis/contribution_graphs.h"
#include "analysis/optimum.h"
#include "analysis/screens/CA02AnovaBarPieGraph.h"
#include "analysis/screens/OP00Optimum.h"
#include "analysis/screens/analysis_graph_support.h"
#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screens/PictureForm.h"
#include "core/screens/graph_print_screen.h"
#include "core/screens/screen_commands.h"
#include "core/screens/screen_help.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "platform/basic/datetime.h"
#include "platform/qt/controls.h"
#include "platform/qt/hourglass_guard.h"

namespace kv {

void OP00OptStack::CreateControls() {
    OptGraph = SetUpGraphWindow(
        *this, "Factor Contributions - Stacked  Graph" + std::string(45, ' ') + "Kestrava-4 (OP00OptStack)",
        13200, 8700, "OptGraph");
    CmdReturn = NewButton(this, "CmdReturn", "&Return");
    CmdPrint = NewButton(this, "CmdPrint", "&Print");
    CmdHelp = NewButton(this, "CmdHelp", "&Help");
    CmdReturn->setDefault(true);
    SetCancelButton(CmdReturn);
    connect(CmdReturn, &QPushButton::clicked, this, [this] {
        HourglassGuard hourglass;
        Unload();
    });
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(CmdHelp, &QPushButton::clicked, this, [] { ShowScreenHelp(help::OP00OptStack); });
}

void OP00OptStack::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Center();
    BuildStackedContributionGraph(OptGraph->Model(), Rec, Opt, ShortDateText());
    OptGraph->Draw();
    // Chart and buttons get their places from Form_Resize, so loading calls it once itself rather
    // than wait for the window to change size.
    Form_Resize();
}

void OP00OptStack::CmdPrint_Click() {
    GraphPrintOptions o;
    o.AskInitials = GraphPrintOptions::Initials::BeforeSetup;
    o.ControlsToFront = {CmdPrint, CmdReturn, CmdHelp};
    PrintGraphScreen(*this, *OptGraph, o);
}

void OP00OptStack::Form_Resize() {
    FollowWindowState(WindowState(), {Forms::Find<OP00Optimum>()});
    LayOutGraphWindow(*this, OptGraph, 0, {CmdReturn, CmdPrint, CmdHelp});
}

// The ANOVA screen's Bar Graph and Pie Chart and the optimum screen's Graph lead to these graphs.
namespace {

void ShowAnovaGraph(const char* kind) {
    // GraphKind is shared state that tells the one graph screen which chart is wanted, so it is
    // set before the screen is fetched. The unload after the modal showing makes the next call
    // load the screen again, with the kind set then.
    GraphKind = kind;
    Forms::Get<CA02AnovaBarPieGraph>().Show(vbModal);
    Forms::Unload<CA02AnovaBarPieGraph>();
}
void ShowAnovaBarGraph() { ShowAnovaGraph("BAR"); }
void ShowAnovaPieGraph() { ShowAnovaGraph("PIE"); }

void ShowStackedGraph() {
    Forms::Get<OP00OptStack>().Show(vbModal);
    Forms::Unload<OP00OptStack>();
}

KV_REGISTER_SCREEN_COMMAND(kAnovaBarGraphCommand, ShowAnovaBarGraph);
KV_REGISTER_SCREEN_COMMAND(kAnovaPieGraphCommand, ShowAnovaPieGraph);
KV_REGISTER_SCREEN_COMMAND(kStackedGraphCommand, ShowStackedGraph);

}  // namespace

}  // namespace kv
