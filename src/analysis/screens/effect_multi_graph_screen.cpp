/*
 * Shows up to six effect graphs side by side above a grid of their level averages, as a window
 * that slides over the listed columns. Form_Load takes the listing, sizes everything for the
 * number of graphs shown and then fills it. The arrow buttons only move First_, the 1-based number
 * of the leftmost column, and refill the same charts and cells. Printing goes through a separate
 * single-graph screen, which is stepped through the columns.
 */
#include "analysis/screens/effect_multi_graph_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "analysis/screens/effect_graph_screen.h"
#include "core/experiment_record.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_help.h"
#include "core/screens/shared_state.h"
#include "platform/basic/conversions.h"
#include "platform/qt/controls.h"
#include "platform/qt/figure_box.h"

namespace kv {

namespace {
constexpr int kGraphs = 6;
constexpr int kGap = 100;  // twips between graphs
}  // namespace

// The number of graphs in use: 4 for four listed columns, 6 for nine. It stays the same while
// paging, so the layout is not redone.
int EffectMultiGraphScreen::Shown() const {
    return std::min<int>(static_cast<int>(columns_.size()), kGraphs);
}

void EffectMultiGraphScreen::CreateControls() {
    SetCaption(kind_.Caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    setWindowIcon(ProgramIcon());

    Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setFrameShape(QFrame::Box);
    Text1.clear();
    for (int i = 0; i < 3; ++i) {
        auto* t = new QLineEdit("Filename", Frame1);
        t->setObjectName("Text1");
        // A field to read and copy from, not to type in.
        t->setReadOnly(true);
        ShowsFromFirstDigit(t);
        Text1.push_back(t);
    }
    Command5 = NewButton(Frame1, "Command5", "&Print");
    Command4 = NewButton(Frame1, "Command4", "&Help");
    Command3 = NewButton(Frame1, "Command3", kind_.ReturnCaption);
    // A kind without a help context, marked by 0, gets its Help button disabled.
    Command4->setEnabled(kind_.HelpContext != 0);
    Picture1 = new QFrame(this);
    Picture1->setObjectName("Picture1");
    Graph1.clear();
    for (int i = 0; i < kGraphs; ++i) {
        auto* g = new ChartControl(Picture1);
        g->setObjectName("Graph1");
        Graph1.push_back(g);
    }
    Grid1 = NewGrid(this, "Grid1");
    Grid1->SetHighLight(false);
    Command2 = NewButton(this, "Command2", "<<");
    Command1 = NewButton(this, "Command1", ">>");
    SetCancelButton(Command3);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Unload(); });
    connect(Command4, &QPushButton::clicked, this, [this] { ShowScreenHelp(kind_.HelpContext); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
}

void EffectMultiGraphScreen::Form_Load() {
    Text1[0]->setText(QString::fromStdString(Rec.CurrentFileName).toUpper());
    Text1[1]->setText(kind_.QCText());
    Text1[2]->setText(kind_.DataText());
    First_ = 1;
    // The listing has to be there before Position, which takes the grid's row count from it, and
    // Position before FillGraphs, which writes into the cells made there.
    listing_ = kind_.List();
    columns_.clear();
    for (const EffectColumn& c : listing_.Columns) columns_.push_back(static_cast<int16_t>(c.Number));
    Position(Shown());
    FillGraphs();
    // Six columns or fewer fit at once and leave nothing to page to.
    Command1->setEnabled(static_cast<int>(columns_.size()) > kGraphs);
    Command2->setEnabled(false);
    SetScreenMousePointer(vbDefault);
}

void EffectMultiGraphScreen::Position(int n) {
    // The whole display.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    setGeometry(screen.adjusted(0, 30, 0, 0));
    const int W = static_cast<int>(PixelsToTwipsX(width())), H = static_cast<int>(PixelsToTwipsY(height()));
    PlaceTwips(Frame1, 50, 50, W - 100, 600);
    // Places the buttons from right to left, each 900 wide with 60 between: Command3 at W - 1100,
    // Command4 at W - 2060 and Command5 at W - 3020. Afterwards right is W - 3080, the limit for
    // the boxes.
    int right = W - 100 - 100;
    for (QPushButton* b : {Command3, Command4, Command5}) {
        right -= 900;
        PlaceTwips(b, right, 120, 900, 360);
        right -= 60;
    }
    // The information boxes share what the buttons leave, so that a data type's text shows whole.
    const int boxWidth = (right - 100 - 3 * 100) / 3;
    // For W = 15000 each box is (11920 - 100 - 300) / 3 = 3840 wide. They start at 100, 4040 and
    // 7980, and the last ends at 11820, 100 short of the limit.
    for (int i = 0; i < 3; ++i) PlaceTwips(Text1[i], 100 + i * (boxWidth + 100), 150, boxWidth, 300);
    // One column more than there are graphs, for the level names, and one row more than there are
    // levels, for the column names.
    Grid1->SetCols(n + 1);
    Grid1->SetRows(1 + listing_.LevelRows);
    Grid1->SetFixedRows(1);
    Grid1->SetFixedCols(1);
    const int gridW = W - 267, gridH = H * 3 / 16;
    Grid1->MoveTwips((W - gridW) / 2, H - gridH - 100, gridW, gridH);
    for (int c = 0; c <= n; ++c) Grid1->SetColWidth(c, gridW / (n + 1) - 20);
    for (int r = 0; r < Grid1->Rows(); ++r) Grid1->SetRowHeight(r, gridH / Grid1->Rows() - 10);
    const int gridTop = H - gridH - 100;
    PlaceTwips(Command2, (W - gridW) / 2, gridTop - 420, 600, 360);
    PlaceTwips(Command1, (W + gridW) / 2 - 600, gridTop - 420, 600, 360);
    // The graphs' area starts below Frame1, which ends at 650, and stops 480 above the grid to
    // leave room for the paging buttons, whose tops are 420 above it.
    PlaceTwips(Picture1, (W - gridW) / 2, 750, gridW, gridTop - 750 - 480);
    position_graphs(n);
}

// Arranges n graphs: one to three in a single row, four as two by two, five as three over two and
// six as three over three. A single graph still gets a third of the width.
void EffectMultiGraphScreen::position_graphs(int n) {
    const int PW = static_cast<int>(PixelsToTwipsX(Picture1->width()));
    const int PH = static_cast<int>(PixelsToTwipsY(Picture1->height()));
    const int perRow = n <= 1 ? 3 : (n == 2 || n == 4) ? 2 : 3;
    const int rows = n < 4 ? 1 : 2;
    const int gw = (PW - (perRow - 1) * kGap) / perRow;
    const int gh = rows == 1 ? PH : (PH - kGap) / 2;
    for (int i = 0; i < kGraphs; ++i) {
        // With nothing listed the first chart stays visible, so the area is not left bare. Charts
        // beyond n are placed as well but hidden.
        Graph1[i]->setVisible(i < std::max(n, 1));
        const int row = i < perRow ? 0 : 1;
        int col = row == 0 ? i : i - perRow;
        int left = col * (gw + kGap);
        // Two graphs under three stand centred as a pair.
        if (row == 1 && n == 5) left += (PW - (2 * gw + kGap)) / 2;
        // For a width of 9200 and five graphs, each is 3000 wide and the lower pair moves right by
        // (9200 - 6100) / 2 = 1550.
        PlaceTwips(Graph1[i], left, row * (gh + kGap), gw, gh);
    }
}

// Draws the columns from First_ on, graph i and grid column i + 1 showing the same one. The index
// stays inside the listing because First_ is at most count - 5, or 1 when six or fewer are listed:
// with 8 columns, First_ = 3 reads indexes 2 to 7.
void EffectMultiGraphScreen::FillGraphs() {
    const int n = Shown();
    for (int i = 0; i < n; ++i) {
        const EffectColumn& c = listing_.Columns[static_cast<size_t>(First_ - 1 + i)];
        BuildSmallEffectChart(Graph1[i]->Model(), c.Levels, listing_.Axis, c.Labels);
        Graph1[i]->Draw();
        Grid1->SetTextMatrix(0, i + 1, QString::fromStdString(c.Labels.Name));
        for (int l = 1; l < Grid1->Rows(); ++l)
            Grid1->SetTextMatrix(l, i + 1, QString::fromStdString(c.LevelText[l]));
    }
    for (int l = 1; l < Grid1->Rows(); ++l)
        Grid1->SetTextMatrix(l, 0, QString::fromStdString("Level" + Str(l)));
}

// Moves on by one column, not by a page. With 8 columns First_ goes 1, 2, 3 and the button then
// goes off, since the sixth graph shows the last column.
void EffectMultiGraphScreen::Command1_Click() {
    const int count = static_cast<int>(columns_.size());
    if (First_ < count - 5) ++First_;
    Command1->setEnabled(First_ < count - 5);
    Command2->setEnabled(true);
    FillGraphs();
}

// The way back, down to First_ = 1. Having moved back, there is a column to the right again, so >>
// is enabled.
void EffectMultiGraphScreen::Command2_Click() {
    if (First_ > 1) --First_;
    Command2->setEnabled(First_ > 1);
    Command1->setEnabled(true);
    FillGraphs();
}

void EffectMultiGraphScreen::Command5_Click() {
    // The report first, then each listed column's graph, each with its own question and print setup; a
    // fresh graph screen, so that it starts at the first listed column and ends after the last.
    EffectGraphScreen& graph = kind_.FreshGraph();
    kind_.PrintReport();
    // Counts this screen's columns while the graph screen steps through its own listing, so the
    // two must list the same columns in the same order. The result of CmdPrint_Click is not looked
    // at: a graph that was not printed does not stop the rest.
    for (size_t k = 0; k < columns_.size(); ++k) {
        graph.CmdPrint_Click();
        graph.CmdUp_Click();
    }
    graph.Unload();
}

}  // namespace kv
