/*
 * Draws the interaction of the two columns named in Inter and shows beside the chart either a
 * summary with the severity index or a panel of the plotted values. The caller must have set
 * InterColumn1 and InterColumn2 and run the computation before the form loads, because Form_Load
 * only reads the results. CreateControls leaves much of the window unplaced, and Form_Resize gives
 * those controls their positions, at load and after each change of size. The two side panels share
 * one place and are swapped by hiding one and showing the other.
 */
#include "analysis/screens/ME05InterPlot.h"

#include "analysis/interaction_graphs.h"
#include "analysis/interaction_severity.h"
#include "analysis/screens/ME00MainEffectScreen.h"
#include "analysis/screens/ME05AutoInter.h"
#include "analysis/screens/analysis_graph_support.h"
#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screens/PictureForm.h"
#include "core/screens/graph_print_screen.h"
#include "core/screens/screen_help.h"
#include "core/screens/shared_state.h"
#include "platform/basic/datetime.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/hourglass_guard.h"

namespace kv {

namespace {
// The strip kept free at the right of the chart, in twips. The panels are 120 narrower than the
// strip, which leaves a gap at the window's edge.
constexpr int kPanelWidth = 3300;
constexpr int kPanelHeight = 3600;
}  // namespace

void ME05InterPlot::CreateControls() {
    IntPlot = SetUpGraphWindow(*this,
                               "Effects of Interaction Between Two Factors (2,3 or 4 Levels)" +
                                   std::string(51, ' ') + "Kestrava-4 (ME05InterPlot)",
                               11400, 7800, "IntPlot");

    Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setFrameShape(QFrame::Box);
    PlaceTwips(Frame1, 0, 0, kPanelWidth - 120, kPanelHeight);
    XFactLabel = NewLabel(Frame1, "XFactLabel", "", 120, 120, 3000, 255);
    YFactLabel = NewLabel(Frame1, "YFactLabel", "", 120, 420, 3000, 255);
    NewLabel(Frame1, "Label3", "=======================", 120, 720, 3000, 255);
    Label8 = NewLabel(Frame1, "Label8", "Interaction ", 120, 1020, 1200, 255);
    Label9 = NewLabel(Frame1, "Label9", " Severity Index:", 120, 1320, 1500, 255);
    SeverityLabel = NewLabel(Frame1, "SeverityLabel", "", 1620, 1320, 1400, 255);
    QFont bold = SeverityLabel->font();
    bold.setBold(true);
    SeverityLabel->setFont(bold);
    NewLabel(Frame1, "Label1", "===================", 120, 1620, 3000, 255);
    NewLabel(Frame1, "Label7", "Click", 120, 2040, 500, 255);
    // The anchor makes the label emit linkActivated when clicked. Its target is a dummy, and the
    // handler ignores it.
    Label10 = NewLabel(Frame1, "Label10", "<a href=\"#\">HERE</a>", 620, 2040, 600, 255);
    NewLabel(Frame1, "Label11", " to display", 1220, 2040, 1800, 255);
    NewLabel(Frame1, "Label12", "plotted values for test", 120, 2340, 3000, 255);
    NewLabel(Frame1, "Label13", "of presence of interaction.", 120, 2640, 3000, 255);
    NewLabel(Frame1, "Label2", "============", 120, 2940, 3000, 255);

    // The same size as Frame1 and later moved to the same spot; just one of the two is meant to be
    // visible at a time.
    Picture1 = new QFrame(this);
    Picture1->setObjectName("Picture1");
    Picture1->setFrameShape(QFrame::Box);
    PlaceTwips(Picture1, 0, 0, kPanelWidth - 120, kPanelHeight);
    NewLabel(Picture1, "Label14", "Plotted Values", 120, 90, 3000, 255)->setFont(bold);
    NewLabel(Picture1, "Label15", "=========================", 120, 360, 3000, 255);
    ValueLabels.assign(4, std::vector<QLabel*>(4, nullptr));
    // One block of 600 for each Y level j, its four X levels i set two by two. For j = 1, i = 3
    // the label is at x = 120 + 1500 = 1620 and y = 600 + 600 + 270 = 1470.
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            // The four labels of a Y level share one object name, so a single value has to be
            // reached through ValueLabels, not by name.
            const std::string name = "Label" + std::to_string(16 + j);
            ValueLabels[j][i] = NewLabel(Picture1, name.c_str(), "", 120 + (i % 2) * 1500,
                                         600 + j * 600 + (i / 2) * 270, 1480, 255);
        }
    Command1 = NewButton(Picture1, "Command1", "&Ok", 1000, kPanelHeight - 480, 1000, 360);

    DataLabel = NewLabel(this, "DataLabel", "", 0, 0, 2000, 255);
    QCLabel = NewLabel(this, "QCLabel", "", 0, 0, 2000, 255);
    // Label4 and Label6 have no member; Form_Resize finds them by these names and uses the result
    // unchecked, so the names must stay the same in both places.
    NewLabel(this, "Label4", "Data Type:", 0, 0, 1000, 255);
    NewLabel(this, "Label6", "QC Type:", 0, 0, 1000, 255);

    CmdOk = NewButton(this, "CmdOk", "&Return");
    CmdPrint = NewButton(this, "CmdPrint", "&Print");
    CmdHelp = NewButton(this, "CmdHelp", "&Help");
    CmdOk->setDefault(true);
    // Return is both the default and the cancel button, as leaving the plot discards nothing.
    SetCancelButton(CmdOk);

    connect(Label10, &QLabel::linkActivated, this, [this] { Label10_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(CmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(CmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
}

// Takes the plot, names, values and severity from Inter once; a pair computed later appears only
// after the form is loaded again.
void ME05InterPlot::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Center();
    BuildInteractionPlot(IntPlot->Model(), Rec, Inter, ShortDateText());
    XFactLabel->setText(
        QString::fromStdString("X: " + InteractionColumnName(Rec, Inter, Inter.InterColumn1)));
    YFactLabel->setText(
        QString::fromStdString("Y: " + InteractionColumnName(Rec, Inter, Inter.InterColumn2)));
    // Levels count from 1 in Inter and from 0 in ValueLabels; note that the Y level comes first in
    // the label index but second in the calls.
    for (int j = 1; j <= 4; ++j)
        for (int i = 1; i <= 4; ++i) {
            QLabel* l = ValueLabels[j - 1][i - 1];
            l->setText(QString::fromStdString(PlottedValueText(Inter, i, j)));
            // A combination of levels without a plotted value is greyed.
            l->setEnabled(PlottedValuePresent(Inter, i, j));
        }
    // The form opens on the summary; the values wait for the link.
    Picture1->hide();
    Frame1->show();
    SeverityLabel->setText(QString::fromStdString(SeverityLabelText(Inter)));
    DataLabel->setText(Inter.InterOuterColumns == -1 ? QString(" Average Noise Effects")
                                                     : AnalysisDataTypeCaption());
    QCLabel->setText(AnalysisQCCaption());
    // There is nothing worth printing when slot 0 could not be computed.
    CmdPrint->setEnabled(Inter.InterComputable(0) != 0);
    IntPlot->Draw();
    // Called directly so that the labels and panels still at 0,0 are in place even if no resize
    // event comes.
    Form_Resize();
}

void ME05InterPlot::Label10_Click() {
    Frame1->hide();
    Picture1->show();
}

void ME05InterPlot::Command1_Click() {
    Picture1->hide();
    Frame1->show();
}

void ME05InterPlot::CmdPrint_Click() {
    GraphPrintOptions o;
    o.ControlsToFront = {CmdPrint, CmdOk, CmdHelp, Frame1};
    PrintGraphScreen(*this, *IntPlot, o);
}

void ME05InterPlot::cmdOk_Click() {
    HourglassGuard hourglass;
    Unload();
}

void ME05InterPlot::CmdHelp_Click() { ShowScreenHelp(help::ME05InterPlot); }

void ME05InterPlot::Form_Resize() {
    // The list follows this window's state only if the plot was opened from it; otherwise the
    // pointer is null.
    Form* list = Inter.AutoInterPlotOpen == -1 ? Forms::Find<ME05AutoInter>() : nullptr;
    FollowWindowState(WindowState(), {Forms::Find<ME00MainEffectScreen>(), list});
    LayOutGraphWindow(*this, IntPlot, kPanelWidth, {CmdOk, CmdPrint, CmdHelp});
    // Frame1 is null until CreateControls has made it. A resize arriving earlier stops here
    // instead of moving controls that do not exist yet.
    if (!Frame1) return;
    // The panel keeps to the right edge: at 15 twips a pixel it takes 220 pixels, so in a window
    // 760 wide it starts at 540.
    const int left = width() - TwipsToPixelsX(kPanelWidth);
    Frame1->move(left, TwipsToPixelsY(120));
    Picture1->move(left, TwipsToPixelsY(120));
    // The data type and QC lines go 240 twips below the panel, 120 + 3600 + 240 = 3960 from the
    // top, the second 330 lower.
    const int top = TwipsToPixelsY(120 + kPanelHeight + 240);
    findChild<QLabel*>("Label4")->move(left, top);
    DataLabel->move(left + TwipsToPixelsX(1000), top);
    findChild<QLabel*>("Label6")->move(left, top + TwipsToPixelsY(330));
    QCLabel->move(left + TwipsToPixelsX(1000), top + TwipsToPixelsY(330));
}

}  // namespace kv
