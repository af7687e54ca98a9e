#include "dynamic/screens/DCResponsePlot.h"

#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/PictureForm.h"
#include "core/screens/graph_print_screen.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "dynamic/dynamic_analysis.h"
#include "dynamic/response_plot.h"
#include "platform/qt/controls.h"
#include "platform/qt/hourglass_guard.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::DCResponsePlot, DCResponsePlot);

void DCResponsePlot::CreateControls() {
    SetCaption("Dynamic Response Plot" + std::string(60, ' ') + "Kestrava-4 (DCResponsePlot)");
    setWindowIcon(ProgramIcon());
    Move(0, 0, 11400, 7800);
    setFixedSize(size());

    Label1 = NewLabel(this, "Label1", "Trial:", 240, 210, 600, 285);
    TrialCombo = new QComboBox(this);
    TrialCombo->setObjectName("TrialCombo");
    PlaceTwips(TrialCombo, 840, 180, 1200, 330);
    // Two lines high: the reason there is no fitted line can be long.
    LineLabel = NewLabel(this, "LineLabel", "", 2280, 90, 8880, 525);
    LineLabel->setWordWrap(true);
    Graph = new ChartControl(this);
    Graph->setObjectName("Graph");
    PlaceTwips(Graph, 240, 660, 10920, 6300);

    CmdPrint = NewButton(this, "CmdPrint", "&Print", 8280, 7140, 1335, 435);
    CmdReturn = NewButton(this, "CmdReturn", "&Return", 9825, 7140, 1335, 435);
    SetCancelButton(CmdReturn);
    connect(TrialCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { ShowTrial(index + 1); });
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(CmdReturn, &QPushButton::clicked, this, [this] { Unload(); });
}

void DCResponsePlot::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Center();
    const QSignalBlocker quiet(TrialCombo);
    for (int t = 1; t <= Rec.NumTrials; ++t) TrialCombo->addItem(QString::number(t));
    TrialCombo->setCurrentIndex(0);
    ShowTrial(1);
}

// The points are the results as they stand; the fitted line needs a set-up the analysis can run on, and the
// plot says so when it cannot.
void DCResponsePlot::ShowTrial(int trial) {
    if (trial < 1 || trial > Rec.NumTrials) return;
    const DynamicSetupCheck check = CheckDynamicSetup(Rec);
    std::optional<DCTrialResult> fit;
    if (check.ok) {
        fit = ComputeDCTrial(check.setup, TrialSamples(Rec, check.setup, trial), kDCSNBetaOverSigma);
        const char* lines[] = {"", "zero point proportional", "reference point proportional", "linear"};
        LineLabel->setText(
            QString::fromStdString(std::string("Fitted line: ") + lines[check.setup.equation]));
    } else {
        LineLabel->setText(QString::fromStdString("No fitted line: " + check.message));
    }
    Graph->SetModel(ResponsePlotModel(Rec, trial, fit));
}

void DCResponsePlot::Form_Resize() { SyncBackdropState(*this); }

// Every way out goes back to the parameter diagram, which waits hidden.
void DCResponsePlot::Form_Unload(int& cancel) {
    (void)cancel;
    Rec.WhichForm = ScreenCode::DC01PDiagram;
}

void DCResponsePlot::CmdPrint_Click() {
    GraphPrintOptions options;
    options.PageFrame = true;
    options.ControlsToFront = {CmdPrint, CmdReturn, TrialCombo};
    PrintGraphScreen(*this, *Graph, options);
}

}  // namespace kv
