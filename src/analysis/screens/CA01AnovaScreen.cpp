/*
 * Shows the ANOVA table as seven one-column grids side by side, with an error row, totals,
 * guidance text and buttons for pooling, graphs, printing and moving on. The figures live in the
 * shared Ana: Form_Load computes and fills them, the pooling handlers change them, and ShowTable
 * redraws everything from there, so each change must be followed by ShowTable. One scroll bar
 * keeps the seven grids on the same top row. Handlers that leave the screen put the next screen's
 * code in Rec.WhichForm. The rows for printing are stored separately, on printing, on going to the
 * optimum and on unloading.
 */
#include "analysis/screens/CA01AnovaScreen.h"

#include <QFont>
#include <QTableWidget>
#include <algorithm>

#include "analysis/analysis_state.h"
#include "analysis/anova.h"
#include "analysis/pooling.h"
#include "analysis/quality_characteristic.h"
#include "analysis/screens/anova_printing.h"
#include "analysis/screens/pool_messages.h"
#include "core/app_state.h"
#include "core/experiment_file.h"
#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/report_frame.h"
#include "core/screen_codes.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/Initial_Entry.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_commands.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "core/shell_utilities.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/help_viewer.h"
#include "platform/qt/hourglass_guard.h"

namespace kv {

// Ties the class to the screen code that Form_Unload compares with Rec.WhichForm.
KV_REGISTER_SCREEN(ScreenCode::CA01AnovaScreen, CA01AnovaScreen);

namespace {

// Layout in twips. A grid's frame takes one pixel (15 twips) on each side of its cells.
constexpr int kFrame = 15;
// Eleven rows of 300 plus the two frame pixels make 11 * 300 + 30 = 3330, the full grid height
// used in CreateControls and SetGridHeights.
constexpr int kRowTwips = 300;
// The sums, variances and pure sums take a figure of ten whole digits and three decimals; a longer one
// shows in E notation.
constexpr int kGridWidths[7] = {2775, 465, 1440, 1440, 1185, 1440, 975};
// The first column is 15 twips narrower than in the table because the error grid starts 15 twips
// further right.
constexpr int kErrorWidths[7] = {2760, 465, 1440, 1440, 1185, 1440, 975};
// 0 left, 1 right, 2 centre.
constexpr int kGridAlign[7] = {0, 2, 1, 1, 1, 1, 1};
constexpr int kErrorAlign[7] = {0, 2, 1, 1, 0, 0, 1};
// The index of these arrays is the column number used throughout: for widths, alignments, names,
// headings, Grid() and the Text of a table row. A column that moves must move in all of them.
constexpr const char* kGridNames[7] = {"FactorGrid", "FreeGrid", "SumGrid",    "VarGrid",
                                       "FRatioGrid", "PureGrid", "PercentGrid"};
constexpr const char* kHeadings[7][2] = {
    {"Col # / Factor", ""}, {"DOF", "( f )"},       {"Sum of Sqrs.", "( S )"}, {"Variance", "( V )"},
    {"F - Ratio", "( F )"}, {"Pure Sum", "( S' )"}, {"Percent", "P( % )"}};
constexpr int kVisibleRows = 11;
constexpr int kTableLeft = 60;  // Picture1 within Picture3
// Leaves room for the two heading lines, which start at 60 and 315 and end at 570.
constexpr int kTableTop = 600;
constexpr int kPictureLeft = 120;  // Picture3 within the form
constexpr int kPictureTop = 780;
constexpr int kScrollBreadth = 255;
constexpr int kButtonHeight = 405;

// Outer width of a column's grid: 2775 + 30 = 2805 for the factor column, 465 + 30 = 495 for the
// DOF.
int GridSpan(int i) { return kGridWidths[i] + 2 * kFrame; }
// The cells add up to 9720 and the seven frames to 210, so the table is 9930 twips wide.
int TableWidth() {
    int w = 0;
    for (int i = 0; i < 7; ++i) w += GridSpan(i);
    return w;
}
// Left margin, table, gap, scroll bar and right margin: 60 + 9930 + 30 + 255 + 60 = 10335.
// GuideLeft builds on it and gives 120 + 10335 + 120 = 10575.
int PictureWidth() { return kTableLeft + TableWidth() + 30 + kScrollBreadth + 60; }
int GuideLeft() { return kPictureLeft + PictureWidth() + 120; }
constexpr int kGuideWidth = 3960;

const QColor kPooledInk(0, 128, 0);

// Joins the paragraphs with a blank line between them. The null entry marks the place where the
// three lettered strategy lines go in, so it must stay after paragraph 3, which introduces them.
std::string GuidanceText() {
    const std::string tab = std::string(10, ' ');
    const char* const paragraphs[] = {
        "OPTIONS AND ACTIVITIES",
        "1. Review the right-most column of ANOVA which represents the relative influence of factors and "
        "interactions to the variability of results. Review BAR GRAPH and PIE CHART for this effect.",
        "2. Examine the last row with effects of ERROR/OTHER. Keep a close watch on the DOF and the percent "
        "influence of the ERROR term.",
        "3. No matter the size of the experiment and nature of results, you should consider POOLING column "
        "effects (factors or interactions). Pooling is strongly urged as it reduces the chance of 'calling "
        "something important while it is not'. You should continue pooling until the DOF of the error term "
        "is "
        "approximately half the total DOF of the experiment. Follow these startegies for POOLING:",
        nullptr,  // the three strategy lines
        "4. If error DOF is zero, the percent influence of error term should be zero. However, it does not "
        "mean "
        "that there is no experimental error. ",
        "5. The percent influence of the error term represents combined influence of  (a) Factors not "
        "inclueded in the study, (b) noise factors, and (c) any experimental unintended anamolies.",
        "6. When error DOF and the size of your experiment is large, you may find AUTO POOL a convenient way "
        "to "
        "clean up the ANOVA.",
    };
    const char* const strategies[] = {
        "If DOF of the error term is non-zero (preferrably over 3), perform test of significance (double "
        "click "
        "of the factor description) before pooling. Assume a confidence level (CL, 80 - 95%) for this test.",
        "If DOF of error term is zero, you still try to pool. Start with the factor with lowest sums of "
        "squares "
        "value. If your experiment has a small number of factors and they all have about equal influenc, you "
        "may not be able to pool.",
        "Pool a factor that has influence of about 5% of the factor with largest influence, arbitrarily.",
    };
    std::string text;
    for (const char* p : paragraphs) {
        // Each paragraph already ends with a line break, so this second one makes the blank line;
        // the first paragraph gets none above it.
        if (!text.empty()) text += "\n";
        if (p) {
            text += std::string(p) + "\n";
            continue;
        }
        const char letters[] = {'a', 'b', 'c'};
        for (int i = 0; i < 3; ++i) text += tab + letters[i] + ".\t" + strategies[i] + "\n";
    }
    return text;
}

// One column of the table; the screen's scroll bar moves the seven of them together.
DisplayGrid* ColumnGrid(QWidget* parent, const char* name) {
    // Starts without rows, as ShowTable sets the count. Eliding is off so that a figure too wide
    // for its cell is not cut to an ellipsis.
    DisplayGrid* g = NewGrid(parent, name);
    g->SetCols(1);
    g->SetRows(0);
    g->table()->setTextElideMode(Qt::ElideNone);
    return g;
}

}  // namespace

// Creates the controls and connects them, but the positions given inside Picture3 are partly
// provisional. The scroll bar, the totals, the note and the eight buttons below the table get
// their places from FitGridsToRows, because these depend on the number of rows.
void CA01AnovaScreen::CreateControls() {
    SetCaption("A N O V A  Table" + std::string(117, ' ') + "Kestrava-4 (CA01AnovaScreen)");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    setWindowIcon(ProgramIcon());
    Move(0, 0, GuideLeft() + kGuideWidth + 120, 6600);

    Label1 = NewLabel(this, "Label1", "Expt. File:");
    FileLabel = NewLabel(this, "FileLabel", "");
    Label2 = NewLabel(this, "Label2", "Data Type:");
    Datalabel = NewLabel(this, "Datalabel", "");
    Label3 = NewLabel(this, "Label3", "QC Type:");
    QCLabel = NewLabel(this, "QCLabel", "");
    Label4 = NewLabel(this, "Label4", "A-130");
    PlaceTwips(Label1, 120, 120, 1080, 285);
    PlaceTwips(FileLabel, 1200, 120, 3000, 285);
    PlaceTwips(Label2, 4320, 120, 1080, 285);
    PlaceTwips(Datalabel, 5400, 120, 2640, 285);
    PlaceTwips(Label3, 120, 420, 1080, 285);
    PlaceTwips(QCLabel, 1200, 420, 3000, 285);
    PlaceTwips(Label4, GuideLeft() + kGuideWidth - 600, 120, 600, 285);

    Picture3 = new QFrame(this);
    Picture3->setObjectName("Picture3");
    Picture3->setFrameShape(QFrame::StyledPanel);
    PlaceTwips(Picture3, kPictureLeft, kPictureTop, PictureWidth(), 5400);

    Picture1 = new QFrame(Picture3);
    Picture1->setObjectName("Picture1");
    PlaceTwips(Picture1, kTableLeft, kTableTop, TableWidth(), 3460);

    // Running left edge within Picture1: the grids start at 0, 2805, 3300 and so on. The headings
    // are children of Picture3 instead, so they add kTableLeft to stand above their grids.
    int x = 0;
    for (int i = 0; i < 7; ++i) {
        for (int line = 0; line < 2; ++line) {
            const std::string name = "Heading" + std::to_string(i) + std::to_string(line);
            QLabel* h = NewLabel(Picture3, name.c_str(), kHeadings[i][line]);
            h->setAlignment(Qt::AlignCenter);
            PlaceTwips(h, kTableLeft + x, 60 + 255 * line, GridSpan(i), 255);
        }
        DisplayGrid* g = ColumnGrid(Picture1, kGridNames[i]);
        g->MoveTwips(x, 0, GridSpan(i), 3330);
        x += GridSpan(i);
        // Hands each grid to its named member. Grid() maps the index back to the member and must
        // keep the same order.
        switch (i) {
            case 0:
                FactorGrid = g;
                break;
            case 1:
                FreeGrid = g;
                break;
            case 2:
                SumGrid = g;
                break;
            case 3:
                VarGrid = g;
                break;
            case 4:
                FRatioGrid = g;
                break;
            case 5:
                PureGrid = g;
                break;
            default:
                PercentGrid = g;
                break;
        }
    }
    VScroll1 = new QScrollBar(Qt::Vertical, Picture3);
    VScroll1->setObjectName("VScroll1");

    ErrorGrid = ColumnGrid(Picture3, "ErrorGrid");
    ErrorGrid->SetCols(7);
    ErrorGrid->SetRows(1);
    // This is one grid with seven columns, so the frame counts once: 9705 + 30 = 9735 twips.
    int errorWidth = 2 * kFrame;
    for (int c = 0; c < 7; ++c) {
        ErrorGrid->SetColWidth(c, kErrorWidths[c]);
        ErrorGrid->SetColAlignment(c, kErrorAlign[c]);
        errorWidth += kErrorWidths[c];
    }
    ErrorGrid->SetRowHeight(0, kRowTwips);
    ErrorGrid->MoveTwips(kTableLeft + 15, 4680, errorWidth, kRowTwips + 2 * kFrame);
    ErrorGrid->setFocusPolicy(Qt::NoFocus);
    // The error row only shows the error terms: nothing in it is picked, so none of its cells is highlighted.
    ErrorGrid->SetHighLight(false);

    TotalLabel = NewLabel(Picture3, "TotalLabel", "Total:");
    TotFreeLabel = NewLabel(Picture3, "TotFreeLabel", "");
    TotSumLabel = NewLabel(Picture3, "TotSumLabel", "");
    TotPercLabel = NewLabel(Picture3, "TotPercLabel", "");
    NoteLabel = NewLabel(Picture3, "NoteLabel", "");
    NoteLabel->setAlignment(Qt::AlignCenter);
    TotFreeLabel->setAlignment(Qt::AlignCenter);
    TotSumLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TotPercLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName("Text2");
    Text2->setReadOnly(true);
    Text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PlaceTwips(Text2, GuideLeft(), kPictureTop, kGuideWidth, 4560);

    CmdAuto = NewButton(this, "CmdAuto", "&Auto Pool");
    CmdBar = NewButton(this, "CmdBar", "&Bar Graph");
    CmdFunction = NewButton(this, "CmdFunction", "CI &Function");
    CmdPie = NewButton(this, "CmdPie", "P&ie Chart");
    CmdPool = NewButton(this, "CmdPool", "&Pool Factor");
    CmdUnpool = NewButton(this, "CmdUnpool", "&Unpool All");
    CmdMain = NewButton(this, "CmdMain", "&Main Effect");
    CmdOptimum = NewButton(this, "CmdOptimum", "Op&timum");
    CmdOk = NewButton(this, "CmdOk", "&OK");
    CmdCancel = NewButton(this, "CmdCancel", "&Cancel");
    CmdPrint = NewButton(this, "CmdPrint", "Print");
    CmdHelp = NewButton(this, "CmdHelp", "&Help");
    // Just the four buttons below the guidance text are placed here, as their position does not
    // depend on the rows. With steps of 1020 the last one ends at 10575 + 3060 + 900 = 14535, the
    // right edge of the text.
    int bx = GuideLeft();
    for (QPushButton* b : {CmdOk, CmdCancel, CmdPrint, CmdHelp}) {
        PlaceTwips(b, bx, kPictureTop + 4560 + 180, 900, kButtonHeight);
        bx += 1020;
    }

    Text2->setPlainText(QString::fromStdString(GuidanceText()));

    connect(FactorGrid->table(), &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        // FactorGrid_DblClick takes no row and asks the grid for its current one, so the clicked
        // row is made current first.
        if (row >= 0 && row < FactorGrid->Rows() && row != FactorGrid->Row()) FactorGrid->SetRow(row);
        FactorGrid_DblClick();
    });
    // A grid scrolled by the mouse wheel takes the others with it through the screen's scroll bar.
    for (int i = 0; i < 7; ++i) {
        DisplayGrid* g = Grid(i);
        connect(g, &DisplayGrid::Scroll, this, [this, g] {
            // The comparison ends the round trip: the scroll bar moves the grids through
            // vscroll1_Change, and their own Scroll signals then find the value already equal.
            if (VScroll1->value() != g->TopRow()) VScroll1->setValue(g->TopRow());
        });
    }
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { vscroll1_Change(); });
    connect(CmdAuto, &QPushButton::clicked, this, [this] { CmdAuto_Click(); });
    connect(CmdBar, &QPushButton::clicked, this, [this] { CmdBar_Click(); });
    connect(CmdFunction, &QPushButton::clicked, this, [this] { CmdFunction_Click(); });
    connect(CmdPie, &QPushButton::clicked, this, [this] { CmdPie_Click(); });
    connect(CmdPool, &QPushButton::clicked, this, [this] { CmdPool_Click(); });
    connect(CmdUnpool, &QPushButton::clicked, this, [this] { CmdUnpool_Click(); });
    connect(CmdMain, &QPushButton::clicked, this, [this] { CmdMain_Click(); });
    connect(CmdOptimum, &QPushButton::clicked, this, [this] { CmdOptimum_Click(); });
    connect(CmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(CmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
}

// Expects 0 to 6 and does not check it. The pointers are null until CreateControls has run.
DisplayGrid* CA01AnovaScreen::Grid(int cell) const {
    DisplayGrid* const grids[7] = {FactorGrid, FreeGrid, SumGrid, VarGrid, FRatioGrid, PureGrid, PercentGrid};
    return grids[cell];
}

// Returns the text as shown in the grid. The row counts from 0 here, while Ana.AnovaTable counts
// from 1.
std::string CA01AnovaScreen::CellText(int row, int cell) const {
    return Grid(cell)->TextMatrix(row, 0).toStdString();
}

void CA01AnovaScreen::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Center();
    VScroll1->show();

    FileLabel->setText(QString::fromStdString(UpperCase(Rec.CurrentFileName)));
    // The value of a dynamic characteristic also fixes which way is better (its label names both).
    Datalabel->setText(QString::fromStdString(DataTypeText(Rec)));
    QCLabel->setText(QString::fromStdString(QualityCharacteristicText(Rec, Ana.NominalSNTypeShown)));

    for (int i = 0; i < 7; ++i) {
        DisplayGrid* g = Grid(i);
        g->SetColWidth(0, kGridWidths[i]);
        g->SetColAlignment(0, kGridAlign[i]);
    }
    // The graph of the percents comes from elsewhere; without it the buttons stay disabled.
    CmdBar->setEnabled(HasScreenCommand(kAnovaBarGraphCommand));
    CmdPie->setEnabled(HasScreenCommand(kAnovaPieGraphCommand));
    // Restores the full height before ShowTable, because FitGridsToRows sets a height just for
    // tables of up to eleven rows and otherwise takes the one it finds.
    SetGridHeights();
    // The order matters: the figures are computed, then turned into table rows in Ana, and
    // ShowTable reads those rows.
    ComputeAnova(Rec, Ana);
    FillAnovaTable(Rec, Ana);
    ShowTable();
    // Nothing is stored for printing until the screen stores its table.
    ClearAnovaPrintRows(Rec);
}

void CA01AnovaScreen::Form_Activate() {
    // Sets both the screen's and the form's pointer back to the default whenever the form becomes
    // active, whatever was set before.
    SetScreenMousePointer(vbDefault);
    SetMousePointer(vbDefault);
}

void CA01AnovaScreen::Form_Resize() { SyncBackdropState(*this); }

void CA01AnovaScreen::Form_Unload(int& cancel) {
    (void)cancel;
    // The ANOVA keeps its own count of values per trial, so the experiment's count needs no restoring.
    if (Rec.WhichForm == ScreenCode::CA01AnovaScreen) {
        // Closed while current: the chain ends and the analysis starts again from the quality characteristic.
        Rec.WhichForm = ScreenCode::CA00QualChar;
        // Cancel calls Unload while WhichForm may still name this screen, so it can pass through
        // here too and then repeats the same unloads itself.
        UnloadScreenByCode(ScreenCode::RE01Resgrid);
        UnloadScreenByCode(ScreenCode::ME00MainEffectScreen);
        UnloadScreenByCode(ScreenCode::OP00Optimum);
    }
    // Runs for every unload that gets here, so the table with its latest pooling stays available
    // for printing after the screen is gone.
    Store_For_Printing();
}

// --- The table

void CA01AnovaScreen::SetGridHeights() {
    // Undoes what FitGridsToRows does for a short table: the scroll bar hidden and the grids
    // shrunk. The positions set here hold until ShowTable lays the screen out again.
    VScroll1->show();
    for (int i = 0; i < 7; ++i) {
        DisplayGrid* g = Grid(i);
        g->MoveTwips(g->LeftTwips(), 0, g->WidthTwips(), 3330);
    }
    PlaceTwips(Picture1, kTableLeft, kTableTop, TableWidth(), 3460);
    ErrorGrid->MoveTwips(ErrorGrid->LeftTwips(), 4680, ErrorGrid->WidthTwips(), ErrorGrid->HeightTwips());
    for (QLabel* l : {TotalLabel, TotFreeLabel, TotSumLabel, TotPercLabel})
        PlaceTwips(l, PixelsToTwipsX(l->x()), 5040, PixelsToTwipsX(l->width()), 285);
}

// Lays out everything below the headings from the height of the grids downwards. For 7 rows the
// grids are 7 * 315 + 15 = 2220 high, the error row starts at 600 + 2220 + 75 = 2895, the totals
// at 2895 + 330 + 50 = 3275, Picture3 is 3575 high and the buttons start at 780 + 3575 + 200 =
// 4555.
void CA01AnovaScreen::FitGridsToRows(int rows) {
    if (rows <= kVisibleRows) {
        VScroll1->hide();
        // The minimum of 960 equals the height for three rows, 3 * 315 + 15, so a table of one or
        // two rows does not shrink further.
        const int height = rows <= 3 ? 960 : rows * 315 + 15;
        for (int i = 0; i < 7; ++i) {
            DisplayGrid* g = Grid(i);
            g->MoveTwips(g->LeftTwips(), 0, g->WidthTwips(), height);
        }
    }
    // All seven grids have the same height, so one stands for all. With more than eleven rows it
    // is the height that SetGridHeights left.
    const int gridHeight = FactorGrid->HeightTwips();
    PlaceTwips(Picture1, kTableLeft, kTableTop, TableWidth(), gridHeight);
    PlaceTwips(VScroll1, kTableLeft + TableWidth() + 30, kTableTop, kScrollBreadth, gridHeight);
    const int errorTop = kTableTop + gridHeight + 75;
    ErrorGrid->MoveTwips(kTableLeft + 15, errorTop, ErrorGrid->WidthTwips(), ErrorGrid->HeightTwips());
    const int totalsTop = errorTop + ErrorGrid->HeightTwips() + 50;
    // The totals stand under their columns.
    PlaceTwips(TotalLabel, kTableLeft + 120, totalsTop, 1200, 285);
    PlaceTwips(TotFreeLabel, kTableLeft + GridSpan(0), totalsTop, GridSpan(1), 285);
    PlaceTwips(TotSumLabel, kTableLeft + GridSpan(0) + GridSpan(1), totalsTop, GridSpan(2), 285);
    PlaceTwips(TotPercLabel, kTableLeft + TableWidth() - GridSpan(6), totalsTop, GridSpan(6), 285);
    // The note stands under the variance, F and pure-sum columns, which the totals leave empty.
    const int noteLeft = kTableLeft + GridSpan(0) + GridSpan(1) + GridSpan(2);
    PlaceTwips(NoteLabel, noteLeft, totalsTop, GridSpan(3) + GridSpan(4) + GridSpan(5), 285);
    const int pictureHeight = totalsTop + 300;
    PlaceTwips(Picture3, kPictureLeft, kPictureTop, PictureWidth(), pictureHeight);
    const int buttonsTop = kPictureTop + pictureHeight + 200;
    int x = kPictureLeft;
    for (QPushButton* b : {CmdAuto, CmdBar, CmdFunction, CmdPie, CmdPool, CmdUnpool, CmdMain, CmdOptimum}) {
        PlaceTwips(b, x, buttonsTop, 1140, kButtonHeight);
        x += 1200;
    }
    // The window ends 180 twips below the lower of the two button rows. For 7 rows these end at
    // 4955 + 5 = 4960 and 5925, so the guidance side decides and the height is 6105; for 11 rows
    // the table side decides with 6220, giving 6400.
    const int bottom = std::max(buttonsTop + kButtonHeight, kPictureTop + 4560 + 180 + kButtonHeight) + 180;
    Move(Left(), Top(), Width(), bottom);
}

// Shows the table as the engine made it: the rows, the error row and the totals.
void CA01AnovaScreen::ShowTable() {
    const int rows = Ana.AnovaRowCount;
    for (int i = 0; i < 7; ++i) {
        DisplayGrid* g = Grid(i);
        g->SetRows(rows);
        for (int k = 0; k < rows; ++k) {
            g->SetRowHeight(k, kRowTwips);
            // The grid counts rows from 0 and the table in Ana from 1, so grid row 0 shows
            // AnovaTable(1).
            const AnovaTableRow& row = Ana.AnovaTable(k + 1);
            g->SetTextMatrix(k, 0, QString::fromStdString(row.Text[i]));
            // The marks of a pooled row stand out in green, a little smaller so that they fit their cells.
            if (QTableWidgetItem* it = g->table()->item(k, 0)) {
                const bool mark = row.Pooled && (i == kCellFRatio || i == kCellPure);
                // Colour and font are written in both cases, not just for pooled rows, so that a
                // row loses its green marks after Unpool All.
                it->setForeground(mark ? QBrush(kPooledInk) : QBrush());
                QFont font = g->table()->font();
                // Scales from the grid's own font, not from the item's, so repeated redraws do not
                // shrink the text further; 10 points always become 8.
                if (mark) font.setPointSizeF(font.pointSizeF() * 0.8);
                it->setFont(font);
            }
        }
    }
    for (int c = 0; c < 7; ++c) ErrorGrid->SetTextMatrix(0, c, QString::fromStdString(Ana.ErrorText[c]));
    TotFreeLabel->setText(QString::fromStdString(Ana.TotFreeText));
    SetFigureText(TotSumLabel, QString::fromStdString(Ana.TotSumText));
    TotPercLabel->setText(QString::fromStdString(Ana.TotPercText));
    NoteLabel->setText(QString::fromStdString(Ana.AnovaNote));

    FitGridsToRows(rows);
    // The largest value is the top row that still fills the view: 15 rows give 0 to 4, and 11 or
    // fewer give 0.
    VScroll1->setRange(0, std::max(0, rows - kVisibleRows));
    if (VScroll1->value() > VScroll1->maximum()) VScroll1->setValue(VScroll1->maximum());
    // Called directly because Qt sends valueChanged just when the value changes, and the refilled
    // grids must be aligned even when it stays the same.
    vscroll1_Change();
}

void CA01AnovaScreen::vscroll1_Change() {
    for (int i = 0; i < 7; ++i) {
        DisplayGrid* g = Grid(i);
        // An empty grid has no top row to set, and a grid already in place is skipped so that it
        // does not scroll again for nothing.
        if (g->Rows() > 0 && g->TopRow() != VScroll1->value()) g->SetTopRow(VScroll1->value());
    }
}

void CA01AnovaScreen::Store_For_Printing() { StoreAnovaForPrinting(Rec, Ana); }

// --- Pooling

void CA01AnovaScreen::FactorGrid_DblClick() {
    // Pools the factor of the current row after a question. A row outside the table, such as -1
    // for no current row, is ignored.
    const int k = FactorGrid->Row();
    if (k < 0 || k >= Ana.AnovaRowCount) return;
    // The pooling functions work with the column number kept in the table row, not with the
    // position of the row in the grid.
    const int column = Ana.AnovaTable(k + 1).Column;
    const PoolQuestion q = TestColumnForPooling(Rec, Ana, column);
    // A column already pooled gets a notice and nothing changes; in the other cases the message is
    // a question, and a refusal leaves the table as it is.
    if (q.kind == PoolQuestionKind::AlreadyPooled) {
        ShowPoolNotice(q.message);
        return;
    }
    if (!AskPoolQuestion(q.message)) return;
    PoolColumn(Rec, Ana, column);
    ShowTable();
}

void CA01AnovaScreen::CmdAuto_Click() {
    // Set before the check, so the code stays in Ana even when Auto Pool is refused or the
    // question is cancelled.
    Ana.ColumnConfidence = kConfidenceAutoCode;
    if (!AutoPoolPossible(Rec, Ana)) {
        ShowPoolNotice(AutoPoolRefusalMessage(Rec));
        return;
    }
    std::string typed;
    if (!AskMinimumConfidence(AutoPoolMinimumPrompt(), kAutoPoolDefaultMinimum, typed)) return;
    HourglassGuard hourglass(*this);
    const AutoPoolOutcome out = AutoPool(Rec, Ana, typed);
    // The hourglass is released before the outcome is examined, so that the messages below do not
    // appear under a wait pointer.
    hourglass.Release();
    if (out.status == AutoPoolStatus::InvalidLevel) {
        // The question is not asked again: Auto Pool is pressed once more.
        if (!out.refusal.empty()) {
            // A refusal text that came with the outcome takes precedence; without one the general
            // message for an invalid level is shown. Either way the table is not redrawn.
            MsgBox(out.refusal, vbOKOnly | vbExclamation, "Invalid");
            return;
        }
        ShowPoolNotice(InvalidConfidenceMessage());
        return;
    }
    ShowTable();
}

void CA01AnovaScreen::CmdUnpool_Click() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    UnpoolAll(Rec, Ana);
    // Brings the table back to its first row before the redraw, so the restored rows are seen from
    // the top.
    VScroll1->setValue(0);
    ShowTable();
}

// Shows a hint and changes nothing: a single factor is pooled by a double click in FactorGrid.
void CA01AnovaScreen::CmdPool_Click() { ShowPoolNotice(PoolFactorHint(Ana)); }

void CA01AnovaScreen::CmdFunction_Click() { Ana.ColumnConfidence = kConfidenceFunctionCode; }

// --- Moving on

void CA01AnovaScreen::CmdMain_Click() {
    HourglassGuard hourglass(*this);
    // The screen is hidden, not unloaded, so its controls and the pooling in Ana are kept and
    // Form_Unload does not run.
    Hide();
    Rec.WhichForm = ScreenCode::ME00MainEffectScreen;
}

void CA01AnovaScreen::CmdOptimum_Click() {
    // Stored here because hiding does not run Form_Unload, which would otherwise store the table.
    Store_For_Printing();
    Hide();
    Rec.WhichForm = ScreenCode::OP00Optimum;
}

void CA01AnovaScreen::cmdOk_Click() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    // OK does the same as the Optimum button, with an hourglass on the form and the screen
    // meanwhile.
    CmdOptimum_Click();
}

// Closes this screen and the three that belong to the same chain, then sends the user back to the
// quality characteristic. WhichForm is set last, so the result is the same whatever the unloading
// did to it.
void CA01AnovaScreen::cmdCancel_Click() {
    HourglassGuard hourglass(*this);
    Hide();
    Unload();
    UnloadScreenByCode(ScreenCode::ME00MainEffectScreen);
    UnloadScreenByCode(ScreenCode::OP00Optimum);
    UnloadScreenByCode(ScreenCode::RE01Resgrid);
    Rec.WhichForm = ScreenCode::CA00QualChar;
}

// --- Graphs, printing, help

void CA01AnovaScreen::CmdBar_Click() { RunScreenCommand(kAnovaBarGraphCommand); }

// Form_Load enables this button and the bar graph button just when their commands exist, so a
// click finds something to run.
void CA01AnovaScreen::CmdPie_Click() { RunScreenCommand(kAnovaPieGraphCommand); }

void CA01AnovaScreen::CmdPrint_Click() {
    // When the preparation returns false, nothing is stored or printed. The question for the
    // initials is passed in as a function, so it is up to PrepareToPrint when to ask it.
    if (!PrepareToPrint(App, true, [] { AskForInitialsIfWanted(); })) return;
    HourglassGuard hourglass(*this);
    // Stored anew before each printing, because pooling since the last time may have changed the
    // table.
    Store_For_Printing();
    PrintStoredAnova();
}

void CA01AnovaScreen::CmdHelp_Click() {
    // The context is kept in Rec as well as passed on to the help viewer.
    Rec.HelpContext = help::CA01AnovaScreen;
    ShowHelp(HelpFilePath(kScreenHelpFile), kHelpTopic, Rec.HelpContext);
}

}  // namespace kv
