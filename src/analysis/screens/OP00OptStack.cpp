#include "analysis/screens/OP00OptStack.h"

#include "analysis/analysis_state.h"
#include "analysis/contribution_graphs.h"
#include "analysis/optimum.h"
#include "analysis/screens/CA01AnovaScreen.h"
#include "analysis/screens/CA02AnovaBarPieGraph.h"
#include "analysis/screens/OP00Optimum.h"
#include "analysis/screens/analysis_graph_support.h"
#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screens/PictureForm.h"
#include "core/screens/graph_print_screen.h"
#include "core/screens/screen_help.h"
#include "core/screens/shared_state.h"
#include "platform/basic/datetime.h"
#include "platform/qt/controls.h"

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
        SetScreenMousePointer(vbHourglass);
        Unload();
        SetScreenMousePointer(vbDefault);
    });
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(CmdHelp, &QPushButton::clicked, this, [] { ShowScreenHelp(help::OP00OptStack); });
}

void OP00OptStack::Form_Load() {
    SetMousePointer(vbHourglass);
    SetScreenMousePointer(vbHourglass);
    Center();
    BuildStackedContributionGraph(OptGraph->Model(), Rec, Ana, Opt, ShortDateText());
    OptGraph->Draw();
    Form_Resize();
    SetMousePointer(vbDefault);
    SetScreenMousePointer(vbDefault);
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

void InstallContributionGraphCommands() {
    AnovaScreenCommands anova = SetAnovaScreenCommands({});
    anova.ShowBarPieGraph = [](const std::string& kind) {
        GraphKind = kind;
        Forms::Get<CA02AnovaBarPieGraph>().Show(vbModal);
        Forms::Unload<CA02AnovaBarPieGraph>();
    };
    SetAnovaScreenCommands(anova);
    OptimumScreenCommands optimum = SetOptimumScreenCommands({});
    optimum.ShowStackedGraph = [] {
        Forms::Get<OP00OptStack>().Show(vbModal);
        Forms::Unload<OP00OptStack>();
    };
    SetOptimumScreenCommands(optimum);
}

namespace {
[[maybe_unused]] const bool kInstalled = (InstallContributionGraphCommands(), true);
}  // namespace

}  // namespace kv
