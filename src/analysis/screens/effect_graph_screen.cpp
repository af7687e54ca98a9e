/*
 * Shows one column of an effect listing at a time, as a line chart with a table of its level
 * averages. Form_Load fetches the listing once, and ShowColumn is the one place that changes the
 * current entry, the chart and the table together. The arrow buttons only ask the listing for the
 * next entry and pass it on. GraphColumn_ tells printing whether a column has been drawn.
 */
#include "analysis/screens/effect_graph_screen.h"

#include <algorithm>

#include "analysis/screens/analysis_graph_support.h"
#include "core/experiment_record.h"
#include "core/screens/PictureForm.h"
#include "core/screens/graph_print_screen.h"
#include "core/screens/screen_help.h"
#include "platform/basic/conversions.h"
#include "platform/basic/datetime.h"
#include "platform/qt/controls.h"
#include "platform/qt/hourglass_guard.h"

namespace kv {

namespace {
constexpr int kPanelWidth = 3000;  // the value table at the right, twips
constexpr int kRowTop = 1080;
constexpr int kRowStep = 300;
}  // namespace

// The positions fit a window 11400 twips wide; Form_Resize later moves the frame and the four
// labels under it to the window's real right edge.
void EffectGraphScreen::CreateControls() {
    LineGraph = SetUpGraphWindow(*this, kind_.Caption, 11400, 7800, "LineGraph");
    Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setFrameShape(QFrame::Box);
    PlaceTwips(Frame1, 11400 - kPanelWidth, 120, kPanelWidth - 120, 3510);
    Label5 = NewLabel(Frame1, "Label5", "Main Effect Values", 120, 90, 2600, 255);
    ColNumLabel = NewLabel(Frame1, "ColNumLabel", "Column (  )", 120, 390, 2600, 255);
    Label1 = NewLabel(Frame1, "Label1", "Level", 240, 720, 900, 255);
    Label7 = NewLabel(Frame1, "Label7", "Avg. Effect", 1260, 720, 1400, 255);
    QFont bold = Label5->font();
    bold.setBold(true);
    for (QLabel* l : {Label5, Label1, Label7}) l->setFont(bold);
    // Emptied first, so that creating the controls again does not leave old label pointers at the
    // front, where ShowColumn would find them.
    Label2.clear();
    Label3.clear();
    for (int i = 0; i < kMaxLevels; ++i) {
        Label2.push_back(NewLabel(Frame1, "Label2", "", 360, kRowTop + kRowStep * i, 600, 255));
        Label3.push_back(NewLabel(Frame1, "Label3", "", 1260, kRowTop + kRowStep * i, 1500, 255));
    }
    Label8 = NewLabel(Frame1, "Label8", "- - - ", 120, 2400, 480, 255);
    Label9 = NewLabel(Frame1, "Label9", "Mean of Plotted Average Effects", 600, 2400, 2200, 480);
    Label9->setWordWrap(true);
    Label9->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label8->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label4 = NewLabel(this, "Label4", "Data Type:", 11400 - kPanelWidth, 3840, 1000, 255);
    DataLabel = NewLabel(this, "DataLabel", "", 11400 - kPanelWidth + 1000, 3840, 1800, 255);
    Label6 = NewLabel(this, "Label6", "QC Type:", 11400 - kPanelWidth, 4200, 1000, 255);
    QCLabel = NewLabel(this, "QCLabel", "", 11400 - kPanelWidth + 1000, 4200, 1800, 255);

    CmdDown = NewButton(this, "CmdDown", "<<");
    CmdUp = NewButton(this, "CmdUp", ">>");
    CmdPrint = NewButton(this, "CmdPrint", "&Print");
    CmdMERet = NewButton(this, "CmdMERet", "&Return");
    CmdHelp = NewButton(this, "CmdHelp", "&Help");
    // &Return is both the default and the cancel button, so Enter and Esc each close the screen.
    CmdMERet->setDefault(true);
    SetCancelButton(CmdMERet);

    connect(CmdDown, &QPushButton::clicked, this, [this] { CmdDown_Click(); });
    connect(CmdUp, &QPushButton::clicked, this, [this] { CmdUp_Click(); });
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(CmdMERet, &QPushButton::clicked, this, [this] {
        HourglassGuard hourglass;
        Unload();
    });
    connect(CmdHelp, &QPushButton::clicked, this, [this] { ShowScreenHelp(kind_.HelpContext); });
}

void EffectGraphScreen::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Center();
    DataLabel->setText(kind_.DataCaption());
    QCLabel->setText(AnalysisQCCaption());
    listing_ = kind_.List();
    // Reset before ShowColumn, which returns early on an empty listing and would otherwise leave
    // the values of an earlier load standing.
    entry_ = 0;
    GraphColumn_ = 0;
    PlottedLevels_ = 0;
    ShowColumn(0);
    Form_Resize();
}

// Makes the given entry current and redraws chart and table. An entry outside the listing, as
// entry 0 of an empty one, shows the kind's text instead and turns off paging and printing,
// leaving the current entry unchanged.
void EffectGraphScreen::ShowColumn(size_t entry) {
    if (entry >= listing_.Columns.size()) {
        ColNumLabel->setText(kind_.NoColumnText);
        for (QPushButton* b : {CmdDown, CmdUp, CmdPrint}) b->setEnabled(false);
        return;
    }
    entry_ = entry;
    const EffectColumn& column = listing_.Columns[entry];
    GraphColumn_ = column.Number;
    PlottedLevels_ =
        BuildEffectChart(LineGraph->Model(), column.Levels, listing_.Axis, column.Labels, ShortDateText());
    ColNumLabel->setText(QString("Column (%1)").arg(column.Number));
    // Levels count from 1 and the label vectors from 0, hence l - 1. An absent level hides its row
    // but does not move the later rows up.
    for (int l = 1; l <= kMaxLevels; ++l) {
        const bool shown = column.Levels.Present[l];
        Label2[l - 1]->setVisible(shown);
        Label3[l - 1]->setVisible(shown);
        if (!shown) continue;
        Label2[l - 1]->setText(QString::fromStdString(Str(l)));
        Label3[l - 1]->setText(QString::fromStdString(column.LevelText[l]));
    }
    // The frame shrinks with the number of plotted levels: 3510 twips for four, 3030 for three and
    // 2535 for two or fewer.
    Frame1->resize(Frame1->width(), TwipsToPixelsY(PlottedLevels_ > 3   ? 3510
                                                   : PlottedLevels_ > 2 ? 3030
                                                                        : 2535));
    // The legend goes below the last row: 1080 + 300 * 4 + 120 = 2400 for four levels and 1800 for
    // two. One level is placed like two.
    const int legendTop = kRowTop + kRowStep * std::max(PlottedLevels_, 2) + 120;
    Label8->move(Label8->x(), TwipsToPixelsY(legendTop));
    Label9->move(Label9->x(), TwipsToPixelsY(legendTop));
    LineGraph->Draw();
}

// entry_ is not changed here; ShowColumn does that once it has found the entry in the listing.
void EffectGraphScreen::CmdUp_Click() { ShowColumn(listing_.Step(entry_, 1)); }

void EffectGraphScreen::CmdDown_Click() { ShowColumn(listing_.Step(entry_, -1)); }

// The column number is 0 until a column has been drawn, so with nothing listed this returns false
// before any print screen opens.
bool EffectGraphScreen::CmdPrint_Click() {
    if (GraphColumn_ < 1) return false;
    GraphPrintOptions o;
    o.ControlsToFront = {CmdPrint, CmdMERet, CmdDown, CmdUp, CmdHelp};
    return PrintGraphScreen(*this, *LineGraph, o);
}

// OpenedFrom may give null, which FollowWindowState passes over. The layout gets no right panel
// because the frame is moved here along with its labels: their left edge follows the window's
// right edge, and their heights stay fixed.
void EffectGraphScreen::Form_Resize() {
    FollowWindowState(WindowState(), {kind_.OpenedFrom()});
    LayOutGraphWindow(*this, LineGraph, kPanelWidth, {CmdDown, CmdUp, CmdPrint, CmdMERet, CmdHelp}, nullptr);
    const int left = width() - TwipsToPixelsX(kPanelWidth);
    Frame1->move(left, TwipsToPixelsY(120));
    Label4->move(left, TwipsToPixelsY(3840));
    DataLabel->move(left + TwipsToPixelsX(1000), TwipsToPixelsY(3840));
    Label6->move(left, TwipsToPixelsY(4200));
    QCLabel->move(left + TwipsToPixelsX(1000), TwipsToPixelsY(4200));
}

}  // namespace kv
