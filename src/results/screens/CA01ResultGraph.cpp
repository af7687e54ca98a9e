/*
 * Draws the trials' results in a chart window and lets the user scroll through the trials and
 * print the chart. Loading works out each trial's range from the shared record, and
 * SetUpResultGraph then answers the kind of plot, which is kept with the ranges. Each move of the
 * scroll bar plots again from these, so loading has to set both before the bar's signal may get
 * through. Resizing fits the chart and buttons to the window and passes the window's state on to
 * the results screen and the backdrop.
 */
#include "results/screens/CA01ResultGraph.h"

#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/PictureForm.h"
#include "core/screens/graph_print_screen.h"
#include "core/screens/screen_help.h"
#include "core/screens/shared_state.h"
#include "platform/basic/datetime.h"
#include "platform/qt/controls.h"
#include "platform/qt/hourglass_guard.h"
#include "results/result_graph.h"
#include "results/screens/RE01Resgrid.h"

namespace kv {

void CA01ResultGraph::CreateControls() {
    SetCaption("Result Range Graph" + std::string(60, ' ') + "Kestrava-4 (CA01ResultGraph)");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    setWindowIcon(ProgramIcon());
    Move(0, 0, 10200, 7200);

    ResGraph = new ChartControl(this);
    ResGraph->setObjectName("ResGraph");
    PlaceTwips(ResGraph, 120, 120, 9480, 6240);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    PlaceTwips(VScroll1, 9720, 120, 300, 6240);
    // The buttons stand 420 twips apart: 2520 + 1440 + 420 = 4380, and the same step again gives
    // 6240. Form_Resize uses the same width and gap.
    CmdPrint = NewButton(this, "CmdPrint", "&Print", 2520, 6540, 1440, 420);
    cmdReturn = NewButton(this, "cmdReturn", "&Return", 4380, 6540, 1440, 420);
    CmdHelp = NewButton(this, "CmdHelp", "&Help", 6240, 6540, 1440, 420);
    cmdReturn->setDefault(true);
    SetCancelButton(cmdReturn);

    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { vscroll1_Change(); });
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(cmdReturn, &QPushButton::clicked, this, [this] { cmdReturn_Click(); });
    connect(CmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
}

void CA01ResultGraph::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Center();
    ChartModel& m = ResGraph->Model();
    // A fresh model first, so that nothing of an earlier plot remains under the new one.
    m = ChartModel();
    TrialRange = ComputeTrialRange(Rec);
    {
        // Setting the range moves no plot: the plot follows once the kind is known.
        QSignalBlocker block(VScroll1);
        VScroll1->setRange(0, ResultGraphScrollMax(Rec.NumTrials));
        VScroll1->setValue(0);
        VScroll1->setPageStep(kResultGraphTrialsShown);
    }
    // The bar is hidden when the trials fit in one view: 8 trials need none, 9 do.
    VScroll1->setVisible(Rec.NumTrials > kResultGraphTrialsShown);
    // For a kind other than the two below nothing is plotted, and the chart is drawn as
    // SetUpResultGraph left the model.
    PlotKind_ = SetUpResultGraph(m, Rec, ResultGraphBottomTitle(ShortDateText(), Rec.CurrentFileName));
    if (PlotKind_ == "SINGLE")
        PlotSingles(m, Rec, 0);
    else if (PlotKind_ == "MULTI")
        PlotRanges(m, TrialRange, 0);
    ResGraph->Draw();
}

void CA01ResultGraph::vscroll1_Change() {
    // The bar's value goes where Form_Load passes 0 for the first view. Single results are read
    // from the record again, ranges from the copy made on loading.
    const int v = VScroll1->value();
    if (PlotKind_ == "SINGLE")
        PlotSingles(ResGraph->Model(), Rec, v);
    else if (PlotKind_ == "MULTI")
        PlotRanges(ResGraph->Model(), TrialRange, v);
    else
        return;
    ResGraph->Draw();
}

void CA01ResultGraph::CmdPrint_Click() {
    GraphPrintOptions o;
    o.AskPrint = false;
    o.AskInitials = GraphPrintOptions::Initials::Never;
    o.PageFrame = true;
    o.ControlsToFront = {CmdPrint, cmdReturn, CmdHelp, VScroll1};
    PrintGraphScreen(*this, *ResGraph, o);
}

void CA01ResultGraph::cmdReturn_Click() { Unload(); }

void CA01ResultGraph::CmdHelp_Click() { ShowScreenHelp(help::CA01ResultGraph); }

void CA01ResultGraph::Form_Resize() {
    // The results screen and the backdrop follow this window down and up.
    RE01Resgrid* screen = Forms::Find<RE01Resgrid>();
    // Either screen may be absent or not loaded, hence the checks below. The results screen takes
    // this window's exact state, while the backdrop is maximized unless this window is minimized.
    B01BackDrop* backdrop = Forms::Find<B01BackDrop>();
    const int state = WindowState();
    if (screen && screen->IsLoaded()) screen->SetWindowState(state);
    if (backdrop && backdrop->IsLoaded())
        backdrop->SetWindowState(state == vbMinimized ? vbMinimized : vbMaximized);
    // The chart takes the room the window gives it.
    if (ResGraph && state != vbMinimized) {
        const int w = width(), h = height();
        // At the designed height of 7200 twips this gives 7200 - 660 = 6540, the top the buttons
        // were created with.
        const int buttonsTop = h - TwipsToPixelsY(660);
        // At a width of 10200 twips the chart runs from 120 to 9720 and the scroll bar starts at
        // 9780, which leaves 60 between them.
        ResGraph->setGeometry(TwipsToPixelsX(120), TwipsToPixelsY(120), w - TwipsToPixelsX(600),
                              buttonsTop - TwipsToPixelsY(240));
        VScroll1->setGeometry(w - TwipsToPixelsX(420), TwipsToPixelsY(120), TwipsToPixelsX(300),
                              buttonsTop - TwipsToPixelsY(240));
        const int bw = TwipsToPixelsX(1440), gap = TwipsToPixelsX(420);
        // Centres the row of buttons: at 10200 twips, (10200 - 3 * 1440 - 2 * 420) / 2 = 2520, the
        // designed left edge.
        int x = (w - 3 * bw - 2 * gap) / 2;
        for (QPushButton* b : {CmdPrint, cmdReturn, CmdHelp}) {
            b->move(x, buttonsTop);
            x += bw + gap;
        }
    }
}

}  // namespace kv
