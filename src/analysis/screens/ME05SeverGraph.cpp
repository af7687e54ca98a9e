/*
 * Draws the severity indexes in Inter as a bar chart and pages through them. The position in the
 * list is kept in paging_ and the bar styles in App.GraphItemOrder; RedrawSIGraph reads both, so
 * Form_Load sets them before the first drawing. The paging buttons all lead to Page, which redraws
 * after a move and then brings the buttons up to date.
 */
#include "analysis/screens/ME05SeverGraph.h"

#include "analysis/interaction_severity.h"
#include "analysis/screens/ME00MainEffectScreen.h"
#include "analysis/screens/ME05AutoInter.h"
#include "analysis/screens/analysis_graph_support.h"
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screens/PictureForm.h"
#include "core/screens/graph_print_screen.h"
#include "core/screens/screen_help.h"
#include "core/screens/shared_state.h"
#include "platform/basic/datetime.h"
#include "platform/qt/controls.h"
#include "platform/qt/hourglass_guard.h"

namespace kv {

void ME05SeverGraph::CreateControls() {
    SIGraph = SetUpGraphWindow(
        *this, "Interaction Severity Graph" + std::string(60, ' ') + "Kestrava-4 (ME05SeverGraph)", 11400,
        7800, "SIGraph");
    // One handler serves all four buttons; the step it receives tells them apart.
    const PagingButtons b = NewPagingButtons(*this, [this](int step) { Page(step); });
    CmdIncDown = b.IncDown;
    CmdDown = b.Down;
    CmdUp = b.Up;
    CmdIncUp = b.IncUp;
    CmdPrint = NewButton(this, "CmdPrint", "&Print");
    CmdReturn = NewButton(this, "CmdReturn", "&Return");
    CmdHelp = NewButton(this, "CmdHelp", "&Help");
    CmdReturn->setDefault(true);
    SetCancelButton(CmdReturn);
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(CmdReturn, &QPushButton::clicked, this, [this] { Unload(); });
    connect(CmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
}

void ME05SeverGraph::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Center();
    // Puts the standard order back into the program-wide settings, which count from 1 while the
    // constant table counts from 0.
    for (int i = 1; i <= 11; ++i) App.GraphItemOrder(i) = static_cast<int16_t>(kGraphItemOrder[i - 1]);
    // A fresh object returns to the starting position.
    paging_ = BarPaging();
    RedrawSIGraph();
    // Step 0 moves nothing and just sets which paging buttons are enabled.
    Page(0);
    Form_Resize();
}

// Rebuilds the whole chart model for the current position, then draws it. The codes are copied
// into a plain array counted from 0 for the builder.
void ME05SeverGraph::RedrawSIGraph() {
    int codes[11];
    for (int i = 1; i <= 11; ++i) codes[i - 1] = App.GraphItemOrder(i);
    BuildSeverityGraph(SIGraph->Model(), Rec, Inter, paging_, codes, ShortDateText());
    SIGraph->Draw();
}

void ME05SeverGraph::Page(int step) {
    const int n = Inter.NumInterPairs;
    // A move that MoveBy refuses leaves the chart as it is and saves a redraw.
    if (step != 0 && paging_.MoveBy(step, n)) RedrawSIGraph();
    EnablePagingButtons({CmdIncDown, CmdDown, CmdUp, CmdIncUp}, paging_, n);
}

void ME05SeverGraph::CmdPrint_Click() {
    GraphPrintOptions o;
    o.ControlsToFront = {CmdPrint, CmdReturn, CmdHelp, CmdDown, CmdIncDown, CmdUp, CmdIncUp};
    PrintGraphScreen(*this, *SIGraph, o);
}

void ME05SeverGraph::CmdHelp_Click() { ShowScreenHelp(help::ME05SeverGraph); }

void ME05SeverGraph::Form_Resize() {
    FollowWindowState(WindowState(), {Forms::Find<ME00MainEffectScreen>(), Forms::Find<ME05AutoInter>()});
    // The width of 0 means no strip is kept for a side panel, unlike in the interaction plot.
    LayOutGraphWindow(*this, SIGraph, 0,
                      {CmdIncDown, CmdDown, CmdUp, CmdIncUp, CmdPrint, CmdReturn, CmdHelp});
}

}  // namespace kv
