#include "analysis/screens/CA02AnovaBarPieGraph.h"

#include "analysis/analysis_state.h"
#include "analysis/quality_characteristic.h"
#include "analysis/screens/CA01AnovaScreen.h"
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

namespace {
bool IsPie() { return GraphKind == "PIE"; }
}  // namespace

void CA02AnovaBarPieGraph::CreateControls() {
    BarGraph = SetUpGraphWindow(*this,
                                "Relative Influence of Factors and Interactions" + std::string(62, ' ') +
                                    "Kestrava-4 (CA02AnovaBarPieGraph)",
                                12000, 8100, "BarGraph");
    const PagingButtons b = NewPagingButtons(*this, [this](int step) { Page(step); });
    CmdIncDown = b.IncDown;
    CmdDown = b.Down;
    CmdUp = b.Up;
    CmdIncUp = b.IncUp;
    CmdReturn = NewButton(this, "CmdReturn", "&Return");
    CmdHelp = NewButton(this, "CmdHelp", "&Help");
    CmdPrint = NewButton(this, "CmdPrint", "&Print");
    CmdReturn->setDefault(true);
    SetCancelButton(CmdReturn);
    connect(CmdReturn, &QPushButton::clicked, this, [this] { Unload(); });
    connect(CmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
}

void CA02AnovaBarPieGraph::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Center();
    items_ = AnovaGraphItems(Rec);
    paging_ = BarPaging();
    for (int i = 1; i <= 11; ++i) App.GraphItemOrder(i) = static_cast<int16_t>(kGraphItemOrder[i - 1]);
    if (IsPie()) {
        BuildAnovaPie(BarGraph->Model(), items_, Ana.ErrorPercent,
                      GraphDateFileTitle(ShortDateText(), Rec.CurrentFileName));
        BarGraph->Draw();
        for (QPushButton* b : {CmdIncDown, CmdDown, CmdUp, CmdIncUp}) b->hide();
    } else {
        DrawBarPage();
        Page(0);
    }
    Form_Resize();
}

void CA02AnovaBarPieGraph::DrawBarPage() {
    int codes[11];
    for (int i = 1; i <= 11; ++i) codes[i - 1] = App.GraphItemOrder(i);
    BuildAnovaBarPage(BarGraph->Model(), items_, Ana.ErrorPercent, paging_, codes,
                      GraphDateFileTitle(ShortDateText(), Rec.CurrentFileName));
    BarGraph->Draw();
    const int n = static_cast<int>(items_.size());
    // Paging only where there is more than one page.
    CmdIncDown->setVisible(n > 10);
    CmdIncUp->setVisible(n > 10);
    CmdDown->setVisible(n > 5);
    CmdUp->setVisible(n > 5);
}

void CA02AnovaBarPieGraph::Page(int step) {
    const int n = static_cast<int>(items_.size());
    if (step != 0 && paging_.MoveBy(step, n)) DrawBarPage();
    EnablePagingButtons({CmdIncDown, CmdDown, CmdUp, CmdIncUp}, paging_, n);
}

void CA02AnovaBarPieGraph::CmdPrint_Click() {
    // A dynamic Beta or Sigma is judged by its own characteristic on paper as on screen.
    Rec.QCType = ReportedQCType(AnalysedQuantityOf(Rec.DataType, Rec.DCDataType), Rec.QCType);
    GraphPrintOptions o;
    o.ControlsToFront = {CmdPrint, CmdReturn, CmdHelp, CmdIncDown, CmdDown, CmdIncUp, CmdUp};
    PrintGraphScreen(*this, *BarGraph, o);
}

void CA02AnovaBarPieGraph::CmdHelp_Click() {
    ShowScreenHelp(IsPie() ? help::CA02AnovaPieGraph : help::CA02AnovaBarGraph);
}

void CA02AnovaBarPieGraph::Form_Resize() {
    FollowWindowState(WindowState(), {Forms::Find<CA01AnovaScreen>()});
    LayOutGraphWindow(*this, BarGraph, 0,
                      {CmdIncDown, CmdDown, CmdUp, CmdIncUp, CmdPrint, CmdReturn, CmdHelp});
}

}  // namespace kv
