#include "analysis/screens/optimum_screen_support.h"

#include <algorithm>

#include "analysis/optimum.h"
#include "analysis/screens/OP00Optimum.h"
#include "core/experiment_record.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/shared_state.h"
#include "platform/qt/controls.h"
#include "platform/qt/form.h"

namespace kv {

namespace {

// Layout in twips within the picture box. A grid's frame takes 15 twips on each side of its cells.
constexpr int kFrame = 15;
constexpr int kRowTwips = 300;
constexpr int kColWidths[4] = {2895, 2265, 585, 1185};
constexpr const char* kGridNames[4] = {"FactorGrid", "LvlNameGrid", "LevelGrid", "ContribGrid"};
constexpr const char* kHeadings[4] = {"Column # / Factor ", "Level Description", "Level", "Contribution"};
constexpr const char* kValueNames[3] = {"TotContrLabel", "GrndAvgLabel", "ExpResLabel"};
constexpr int kGridLeft = 60;
constexpr int kHeadingTop = 60;
constexpr int kGridTop = 330;
constexpr int kGridHeight = kOptimumVisibleRows * kRowTwips + 2 * kFrame;  // 3330
constexpr int kScrollBreadth = 255;
constexpr int kValueGap = 150;  // between the grids and the first value line
constexpr int kValueStep = 330;
constexpr int kValueHeight = 285;
constexpr int kRightAligned = 1;

int Span(int i) { return kColWidths[i] + 2 * kFrame; }
int GridsWidth() {
    int w = 0;
    for (int i = 0; i < 4; ++i) w += Span(i);
    return w;
}
int GridLeft(int i) {
    int x = kGridLeft;
    for (int k = 0; k < i; ++k) x += Span(k);
    return x;
}
int ValueTop(int k, int gridHeight) { return kGridTop + gridHeight + kValueGap + k * kValueStep; }

DisplayGrid* Grid(const OptimumTableView& v, int i) {
    DisplayGrid* const grids[4] = {v.FactorGrid, v.LvlNameGrid, v.LevelGrid, v.ContribGrid};
    return grids[i];
}

void PlaceValueLines(const OptimumTableView& v, int gridHeight) {
    QLabel* const values[3] = {v.TotContrLabel, v.GrndAvgLabel, v.ExpResLabel};
    // A value stands under the level and contribution columns, so that a figure in the billions shows whole.
    for (int k = 0; k < 3; ++k) {
        const int top = ValueTop(k, gridHeight);
        PlaceTwips(v.ValueCaption[k], kGridLeft + 60, top, GridLeft(2) - kGridLeft - 180, kValueHeight);
        PlaceTwips(values[k], GridLeft(2), top, Span(2) + Span(3), kValueHeight);
    }
}

}  // namespace

int OptimumTableWidth() { return kGridLeft + GridsWidth() + 30 + kScrollBreadth + 60; }
int OptimumTableHeight() { return ValueTop(2, kGridHeight) + kValueHeight + 120; }

OptimumTableView BuildOptimumTable(QWidget* form, int left, int top, const char* const valueCaptions[3]) {
    OptimumTableView v;
    v.Picture1 = new QFrame(form);
    v.Picture1->setObjectName("Picture1");
    v.Picture1->setFrameShape(QFrame::Box);
    PlaceTwips(v.Picture1, left, top, OptimumTableWidth(), OptimumTableHeight());

    for (int i = 0; i < 4; ++i) {
        const std::string name = "Label" + std::to_string(i + 1);
        v.Heading[i] = NewLabel(v.Picture1, name.c_str(), kHeadings[i]);
        v.Heading[i]->setAlignment(Qt::AlignCenter);
        PlaceTwips(v.Heading[i], GridLeft(i), kHeadingTop, Span(i), 255);

        auto* g = new DisplayGrid(v.Picture1);
        g->setObjectName(kGridNames[i]);
        g->SetFixedRows(0);
        g->SetFixedCols(0);
        g->SetCols(1);
        g->SetRows(0);
        // The screen's scroll bar moves the four grids together.
        g->SetScrollBarsEnabled(false);
        g->MoveTwips(GridLeft(i), kGridTop, Span(i), kGridHeight);
        switch (i) {
            case 0:
                v.FactorGrid = g;
                break;
            case 1:
                v.LvlNameGrid = g;
                break;
            case 2:
                v.LevelGrid = g;
                break;
            default:
                v.ContribGrid = g;
                break;
        }
    }
    v.VScroll1 = new QScrollBar(Qt::Vertical, v.Picture1);
    v.VScroll1->setObjectName("VScroll1");
    PlaceTwips(v.VScroll1, kGridLeft + GridsWidth() + 30, kGridTop, kScrollBreadth, kGridHeight);

    for (int k = 0; k < 3; ++k) {
        const std::string name = "Label" + std::to_string(k + 5);
        v.ValueCaption[k] = NewLabel(v.Picture1, name.c_str(), valueCaptions[k]);
    }
    v.TotContrLabel = NewLabel(v.Picture1, kValueNames[0], "");
    v.GrndAvgLabel = NewLabel(v.Picture1, kValueNames[1], "");
    v.ExpResLabel = NewLabel(v.Picture1, kValueNames[2], "");
    for (QLabel* l : {v.TotContrLabel, v.GrndAvgLabel, v.ExpResLabel}) {
        l->setFrameShape(QFrame::Panel);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    PlaceValueLines(v, kGridHeight);
    return v;
}

void ShowOptimumRow(const OptimumTableView& v, int row, const OptimumRow& cells) {
    if (row < 0 || row >= v.FactorGrid->Rows()) return;
    v.FactorGrid->SetTextMatrix(row, 0, QString::fromStdString(cells.FactorText));
    v.LvlNameGrid->SetTextMatrix(row, 0, QString::fromStdString(cells.LevelDescText));
    v.LevelGrid->SetTextMatrix(row, 0, QString::fromStdString(cells.LevelText));
    v.ContribGrid->SetTextMatrix(row, 0, QString::fromStdString(cells.ContributionText));
}

void ShowOptimumTable(const OptimumTableView& v, const OptimumTable& t, int numColumns) {
    // One row per inner-array column, so that the list never outgrows its grids; at least the row that says
    // nothing is listed.
    const int rows = std::max({numColumns, static_cast<int>(t.Rows.size()), 1});
    for (int i = 0; i < 4; ++i) {
        DisplayGrid* g = Grid(v, i);
        g->SetRows(rows);
        g->SetColWidth(0, kColWidths[i]);
        for (int r = 0; r < rows; ++r) g->SetRowHeight(r, kRowTwips);
    }
    v.ContribGrid->SetColAlignment(0, kRightAligned);
    for (size_t r = 0; r < t.Rows.size(); ++r) ShowOptimumRow(v, static_cast<int>(r), t.Rows[r]);
    if (t.Rows.empty()) v.FactorGrid->SetTextMatrix(0, 0, kNoOptimumText);

    v.TotContrLabel->setText(QString::fromStdString(t.TotContrLabel));
    v.GrndAvgLabel->setText(QString::fromStdString(t.GrndAvgLabel));
    v.ExpResLabel->setText(QString::fromStdString(t.ExpResLabel));
    v.VScroll1->setRange(0, std::max(0, rows - kOptimumVisibleRows));
    v.VScroll1->setValue(0);
}

int FitOptimumLayout(const OptimumTableView& v, int rows) {
    if (rows >= kOptimumVisibleRows) return 0;
    const int height = rows <= 3 ? 960 : rows * 315 + 15;
    const int shift = v.FactorGrid->HeightTwips() - height;
    for (int i = 0; i < 4; ++i) {
        DisplayGrid* g = Grid(v, i);
        g->MoveTwips(g->LeftTwips(), g->TopTwips(), g->WidthTwips(), height);
    }
    PlaceValueLines(v, height);
    PlaceTwips(v.Picture1, PixelsToTwipsX(v.Picture1->x()), PixelsToTwipsY(v.Picture1->y()),
               OptimumTableWidth(), OptimumTableHeight() - shift);
    v.VScroll1->hide();
    return shift;
}

void ScrollOptimumTable(const OptimumTableView& v, int value) {
    for (int i = 0; i < 4; ++i) {
        DisplayGrid* g = Grid(v, i);
        if (value < 0 || value >= g->Rows()) continue;
        g->SetTopRow(value);
        g->SetRow(value);
    }
}

int OptimumTableScreen::TableBottom() { return kTableTop + OptimumTableHeight(); }
int OptimumTableScreen::RightColumnLeft() { return kTableLeft + OptimumTableWidth() + 120; }

void OptimumTableScreen::BuildTable(const char* const valueCaptions[3]) {
    auto label = [this](const char* name, const char* text, int left, int width) {
        return NewLabel(this, name, text, left, 120, width, 285);
    };
    Label8 = label("Label8", "Expt. File:", 120, 960);
    FileLabel = label("FileLabel", "", 1080, 2400);
    Label9 = label("Label9", "Data Type:", 3600, 960);
    DataLabel = label("DataLabel", "", 4560, 2160);
    Label10 = label("Label10", "QC Type:", 6840, 840);
    QCLabel = label("QCLabel", "", 7680, 2760);
    for (QLabel* l : {FileLabel, DataLabel, QCLabel}) l->setFrameShape(QFrame::Panel);

    view_ = BuildOptimumTable(this, kTableLeft, kTableTop, valueCaptions);
    Picture1 = view_.Picture1;
    FactorGrid = view_.FactorGrid;
    LvlNameGrid = view_.LvlNameGrid;
    LevelGrid = view_.LevelGrid;
    ContribGrid = view_.ContribGrid;
    VScroll1 = view_.VScroll1;
    TotContrLabel = view_.TotContrLabel;
    GrndAvgLabel = view_.GrndAvgLabel;
    ExpResLabel = view_.ExpResLabel;
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { ScrollOptimumTable(view_, v); });
}

int OptimumTableScreen::ShowTable() {
    FileLabel->setText(QString::fromStdString(table_.FileLabel));
    DataLabel->setText(QString::fromStdString(table_.DataLabel));
    QCLabel->setText(QString::fromStdString(table_.QCLabel));
    ShowOptimumTable(view_, table_, Rec.NumColumns);
    // Nothing is stored for printing until the screen stores its table.
    Rec.OptPrintRows.ReDim(1, std::clamp<int>(Rec.NumColumns, 1, kMaxColumns));
    return FitOptimumLayout(view_, table_.OptRowCount());
}

void FollowOptimumWindowState(Form& shown) {
    if (auto* optimum = Forms::Find<OP00Optimum>(); optimum && optimum->IsLoaded() && optimum != &shown) {
        const int state = shown.WindowState();
        if (optimum->WindowState() != state) optimum->SetWindowState(state);
    }
    SyncBackdropState(shown);
}

}  // namespace kv
