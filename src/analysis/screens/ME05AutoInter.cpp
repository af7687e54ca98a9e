/*
 * Shows the pairs already held in Inter as a table made of eight one-column grids side by side,
 * one grid per field. Form_Load copies the results into the grids, and one scroll bar then moves
 * all eight together so that they read as a single table. Double-clicking a pair recomputes it
 * into slot 0 of Inter and opens the interaction plot on it. Inter is shared with that plot and
 * with the severity graph, so it has to be filled before this screen loads. The flag
 * AutoInterPlotOpen tells the plot that it was opened from here.
 */
#include "analysis/screens/ME05AutoInter.h"

#include <QTableWidget>

#include "analysis/analysis_state.h"
#include "analysis/interaction_severity.h"
#include "analysis/screens/ME00MainEffectScreen.h"
#include "analysis/screens/ME05InterPlot.h"
#include "analysis/screens/ME05SeverGraph.h"
#include "analysis/screens/analysis_graph_support.h"
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_help.h"
#include "core/screens/shared_state.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/hourglass_guard.h"

namespace kv {

namespace {

// All measures here are in twips. Eleven rows of 300 plus 30 for the border make each grid 3330
// high; Form_Load uses the same row count to decide whether scrolling is needed.
constexpr int kRowsShown = 11;
constexpr int kRowTwips = 300;
constexpr int kGridTop = 660;
constexpr int kListLeft = 240;

// One grid of the table: its object name, column width and text alignment.
struct GridLayout {
    const char* name;
    int width;
    int alignment;  // 0 left, 1 right, 2 centre
};
// The order is the left-to-right order on screen and must match both the fields array in
// CreateControls and the list returned by Grids(), because all three are matched by index. A grid
// moved in one place alone would get another grid's width and alignment.
constexpr GridLayout kGrids[8] = {{"NumIntGrid", 405, 2}, {"IntFactGrid", 3795, 0}, {"Col1Grid", 405, 1},
                                  {"CrossGrid", 225, 2},  {"Col2Grid", 405, 0},     {"SevGrid", 825, 1},
                                  {"IntColGrid", 405, 2}, {"OptGrid", 660, 2}};

// The line breaks are set by hand to suit the narrow Text2 box, so a change of its width or of the
// wording means breaking the lines again.
const char* const kGuidance =
    "OPTIONS AND ACTIVITIES\r\n\r\n1. All possible interactions \r\namong TWO factors are "
    "\r\ncalculated.\r\n\r\n"
    "2. Interaction pairs are shown in \r\ndescending order of their \r\nSEVERITY INDEX (SI, 0 - \r\n"
    "100%). For interaction between \r\npairs of 3 or 4 level factors, SI \r\nrepresents the highes angle "
    "\r\n"
    "among all possible \r\ncombinations of the line \r\nsegments.\r\n3. Carefully examine the \r\n"
    "information in the columns at \r\nright of interacting pair and note \r\ntop few (3 - 5) "
    "interactions.\r\n\r\n"
    "4. Review PLOTS (Click on INT. \r\nPLOT button) of these \r\ninteractions and learn to \r\n"
    "determine levels desired for \r\noptimum condition should the \r\nneed arise.\r\n\r\n"
    "5. Review relative strength of \r\npresence of interaction by \r\nClicking SI Graph.\r\n";

const char* const kNoteText =
    "The presence of an Interaction, no matter how severe, does not necessarily mean that it is significant. "
    "Whether an interaction is significant or not is determined by testing for significance using ANOVA, "
    "which "
    "can only be done when a column is reserved for it. Changes in the Optimum Condition necessitated by the "
    "presence of an Interaction should only be done when it is also found significant. When columns are not "
    "reserved for the interactions, the information about their presence should be utilized for future "
    "repeat "
    "experiments.";

}  // namespace

void ME05AutoInter::CreateControls() {
    SetCaption("Automatic Test for Presence of Interaction" + std::string(69, ' ') +
               "Kestrava-4 (ME05AutoInter)");
    // The minimise and maximise buttons are asked for explicitly because Form_Resize passes the
    // window state on to the main-effects screen. Qt hides a visible window when its flags change,
    // so this belongs here, before the form is shown.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    setWindowIcon(ProgramIcon());
    Move(0, 0, 13800, 7800);

    // Pointers to the members, so that the loop can create each grid and store it in its own
    // field.
    DisplayGrid** fields[8] = {&NumIntGrid, &IntFactGrid, &Col1Grid,   &CrossGrid,
                               &Col2Grid,   &SevGrid,     &IntColGrid, &OptGrid};
    int left = kListLeft;
    const int height = kRowsShown * kRowTwips + 30;
    // Each grid starts where the one before it ends, its width plus 30 for the border. The first
    // is at 240 and 435 wide, so the second starts at 675; after the eighth, left is 7605, which
    // is where the scroll bar goes.
    for (int i = 0; i < 8; ++i) {
        DisplayGrid* g = NewGrid(this, kGrids[i].name);
        g->SetCols(1);
        // Just the factor-pair grid (index 1) highlights its selection; it is also the one that
        // takes the double-click.
        g->SetHighLight(i == 1);
        // The grids' own scroll bars are off because a grid scrolled by itself would no longer
        // line up with its neighbours; VScroll1 moves them all.
        g->SetScrollBarsEnabled(false);
        g->MoveTwips(left, kGridTop, kGrids[i].width + 30, height);
        left += kGrids[i].width + 30;
        *fields[i] = g;
    }
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    PlaceTwips(VScroll1, left, kGridTop, 255, height);
    NewLabel(this, "Label1", "#", kListLeft + 120, 360, 300, 255);
    NewLabel(this, "Label2", " Interacting Factor Pairs (Order based on SI)", kListLeft + 450, 360, 3700,
             255);
    NewLabel(this, "Label3", "Columns", kListLeft + 4300, 360, 1100, 255);
    NewLabel(this, "Label4", "SI(%)", kListLeft + 5420, 360, 800, 255);
    NewLabel(this, "Label5", "Col", kListLeft + 6260, 360, 400, 255);
    NewLabel(this, "Label6", "Opt.", kListLeft + 6720, 360, 600, 255);

    // The explanation starts 150 below the grids, at 660 + 3330 + 150 = 4140, and its four rows
    // follow at steps of 300.
    const int top = kGridTop + height + 150;
    NewLabel(this, "Label7", "Explanation of Columns of Table ", kListLeft, top, 4000, 255);
    const char* const rows[][3] = {
        {"Label8", "Columns -",
         "Represent the column locations to which the interacting factors are assigned."},
        {"Label10", "SI -",
         "Interaction severity index  (100% for 90 degrees angle between the lines, 0% for parallel lines)."},
        {"Label12", "Col -",
         "Shows column that should be reserved if this interaction effect were to be studied (2-L factors "
         "only)."},
        {"Label14", "Opt -",
         "Indicates factor levels desirable for the optimum condition (based strictly on the first 2 "
         "levels). "}};
    // The names of the description labels, matched by index with the rows above.
    const char* const texts[] = {"Label9", "Label11", "Label13", "Label15"};
    for (int i = 0; i < 4; ++i) {
        NewLabel(this, rows[i][0], rows[i][1], kListLeft, top + 300 * (i + 1), 900, 255);
        QLabel* l = NewLabel(this, texts[i], rows[i][2], kListLeft + 900, top + 300 * (i + 1), 8800, 255);
        // Each label is 255 high and the rows are 300 apart, so a wrapped second line would have
        // no room.
        l->setWordWrap(false);
    }
    NewLabel(
        this, "Label17",
        "If an interaction is included in the study and found significant (in ANOVA), the indicated levels "
        "must",
        kListLeft, top + 1500, 9700, 255);
    NewLabel(this, "Label18", "replace the factor levels identified for the optimum condition.", kListLeft,
             top + 1770, 9700, 255);
    NewLabel(this, "Label16", "Number of interactions between two factors calculated =", kListLeft, 90, 4500,
             255);
    // Kept in a member because the count is filled in by Form_Load.
    NumLabel = NewLabel(this, "NumLabel", "", kListLeft + 4500, 90, 600, 255);

    Text2 = new QPlainTextEdit(QString::fromUtf8(kGuidance), this);
    Text2->setObjectName("Text2");
    Text2->setReadOnly(true);
    PlaceTwips(Text2, 10260, 360, 3360, 6540);

    const int by = 7800 - 600;
    cmdNote = NewButton(this, "cmdNote", "&Note", 240, by, 1200, 405);
    CmdINtPlot = NewButton(this, "CmdINtPlot", "&Plot Int.", 1560, by, 1200, 405);
    CmdSIGraph = NewButton(this, "CmdSIGraph", "&SI Graph", 2880, by, 1200, 405);
    CmdOK = NewButton(this, "CmdOK", "&Return", 5280, by, 1200, 405);
    CmdHelp = NewButton(this, "CmdHelp", "&Help", 6600, by, 1200, 405);
    CmdCancel = NewButton(this, "CmdCancel", "&Cancel", 7920, by, 1200, 405);
    CmdOK->setDefault(true);
    SetCancelButton(CmdCancel);

    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { vscroll1_Change(); });
    // The column of the click does not matter, so just the row is passed on.
    connect(IntFactGrid->table(), &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { IntFactGrid_DblClick(row); });
    connect(cmdNote, &QPushButton::clicked, this, [this] { cmdNote_Click(); });
    connect(CmdINtPlot, &QPushButton::clicked, this, [this] { CmdINtPlot_Click(); });
    connect(CmdSIGraph, &QPushButton::clicked, this, [this] { CmdSIGraph_Click(); });
    // Return and Cancel do the same: the screen edits nothing, so there is nothing to keep or
    // undo.
    connect(CmdOK, &QPushButton::clicked, this, [this] { Unload(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { Unload(); });
    connect(CmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
}

// Sizes the grids to the number of pairs and fills them from Inter. With no pairs the fill loop
// does not run, the scroll bar is hidden and the severity graph cannot be opened.
void ME05AutoInter::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Center();
    const int n = Inter.NumInterPairs;
    for (int i = 0; i < 8; ++i) {
        DisplayGrid* g = Grids()[static_cast<size_t>(i)];
        g->SetRows(n);
        g->SetColWidth(0, kGrids[i].width);
        g->SetColAlignment(0, kGrids[i].alignment);
        for (int r = 0; r < n; ++r) g->SetRowHeight(r, kRowTwips);
    }
    for (int k = 1; k <= n; ++k) {
        // Pairs count from 1 in Inter, grid rows from 0.
        const int r = k - 1;
        NumIntGrid->SetTextMatrix(r, 0, QString::number(k));
        IntFactGrid->SetTextMatrix(r, 0, QString::fromStdString(InteractionPairText(Rec, Inter, k)));
        Col1Grid->SetTextMatrix(r, 0, QString::number(Inter.InterPairColumns(k, 1)));
        CrossGrid->SetTextMatrix(r, 0, "x");
        Col2Grid->SetTextMatrix(r, 0, QString::number(Inter.InterPairColumns(k, 2)));
        SevGrid->SetTextMatrix(r, 0, QString::fromStdString(SeverityText(Inter, k)));
        IntColGrid->SetTextMatrix(r, 0, QString::fromStdString(ReservedColumnText(Inter, k)));
        OptGrid->SetTextMatrix(r, 0, QString::fromStdString(OptimumLevelsText(Inter, k)));
    }
    VScroll1->setVisible(n > kRowsShown);
    // The value is the top row shown. With 15 pairs the range is 0 to 4, and at 4 the grids show
    // rows 4 to 14, the last eleven. The max keeps the range from going negative for a short list.
    VScroll1->setRange(0, std::max(0, n - kRowsShown));
    if (n > 0) IntFactGrid->SetRow(0);
    // Without pairs there would be no bars to draw.
    CmdSIGraph->setEnabled(n > 0);
    NumLabel->setText(QString::number(n));
}

void ME05AutoInter::vscroll1_Change() {
    // All eight grids get the same top row, which keeps the cells of one pair on one line.
    for (DisplayGrid* g : Grids()) g->SetTopRow(VScroll1->value());
}

// Opens the plot of the pair in the given row. The pair's columns go into Inter first, since
// ComputeInteraction and the plot both take the pair from there.
void ME05AutoInter::IntFactGrid_DblClick(int row) {
    // The pair number is read from the # grid. An empty or non-numeric cell gives 0, which the
    // range check below turns away.
    const int k = NumIntGrid->TextMatrix(row, 0).toInt();
    if (k < 1 || k > Inter.NumInterPairs) return;
    Inter.InterColumn1 = Inter.InterPairColumns(k, 1);
    Inter.InterColumn2 = Inter.InterPairColumns(k, 2);
    // Slot 0 is the one the plot examines, for instance when it decides whether printing is
    // possible.
    Inter.InterPairIndex = 0;
    ComputeInteraction(Rec, App, Ana, Inter);
    // Set before the plot is shown, because its Form_Resize, also called from its Form_Load, reads
    // the flag to find this list. It stays -1 after the plot closes, until this screen unloads.
    Inter.AutoInterPlotOpen = -1;
    Forms::Get<ME05InterPlot>().Show(vbModal);
    // The plot is built in its Form_Load, so it is unloaded after use to make the next pair load
    // it afresh.
    Forms::Unload<ME05InterPlot>();
}

void ME05AutoInter::cmdNote_Click() {
    MsgBox(kNoteText, vbOKOnly | vbInformation, "Notes on Presence of Interaction  ");
}

// The button merely tells the user how to open a plot; IntFactGrid_DblClick does the work.
void ME05AutoInter::CmdINtPlot_Click() {
    MsgBox("Double click on factors for interaction plot.", vbOKCancel, "Notice");
}

void ME05AutoInter::CmdSIGraph_Click() {
    Forms::Get<ME05SeverGraph>().Show(vbModal);
    Forms::Unload<ME05SeverGraph>();
}

void ME05AutoInter::CmdHelp_Click() { ShowScreenHelp(help::ME05AutoInter); }

void ME05AutoInter::Form_Unload(int& cancel) {
    (void)cancel;
    // With the list gone, a plot opened from elsewhere must not look for it. Leaving cancel
    // untouched lets the unload go ahead.
    Inter.AutoInterPlotOpen = 0;
}

void ME05AutoInter::Form_Resize() { FollowWindowState(WindowState(), {Forms::Find<ME00MainEffectScreen>()}); }

}  // namespace kv
