#include "analysis/screens/effects_table.h"

#include <QFontMetrics>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "analysis/level_averages.h"
#include "core/experiment_record.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/PictureForm.h"
#include "core/screens/shared_state.h"
#include "platform/qt/controls.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/hourglass_guard.h"

namespace kv {

using namespace effects_table;

DisplayGrid* NewEffectsTableGrid(QWidget* parent, const char* name, int cols) {
    DisplayGrid* g = NewGrid(parent, name);
    g->SetRows(kMaxColumns);
    g->SetCols(cols);
    for (int r = 0; r < kMaxColumns; ++r) g->SetRowHeight(r, kRowTwips);
    // A table to read: no row of it stands out as picked.
    g->SetHighLight(false);
    return g;
}

void FillDifferenceList(QComboBox* list, int maxLevels) {
    list->clear();
    for (const std::string& item : DifferenceItems(maxLevels)) list->addItem(QString::fromStdString(item));
    list->setCurrentIndex(DefaultDifferenceIndex(maxLevels));
}

void ScrollEffectsTable(int v, DisplayGrid* factors, DisplayGrid* levels, DisplayGrid* differences) {
    for (DisplayGrid* g : {levels, differences, factors}) g->SetTopRow(v);
    if (v < factors->Rows()) {
        factors->SetRow(v);
        levels->SetRow(v);
    }
}

namespace {
constexpr int kLabelHeight = 255;
}  // namespace

void EffectsTableScreen::CreateHeading(const Heading& h) {
    Label7 = NewLabel(this, "Label7", "Expt. File:", 240, 150, 1020, kLabelHeight);
    ExperLabel = NewLabel(this, "ExperLabel", "", 1260, 150, 2700, kLabelHeight);
    Label10 = NewLabel(this, "Label10", "Data Type:", 4080, 150, 1020, kLabelHeight);
    DataLabel = NewLabel(this, h.dataName, "", 5100, 150, h.dataWidth, kLabelHeight);
    Label8 = NewLabel(this, "Label8", "QC Type:", h.qcLeft, 150, 900, kLabelHeight);
    QCLabel = NewLabel(this, "QCLabel", "", h.qcLeft + 900, 150, 2400, kLabelHeight);
    for (QLabel* l : {ExperLabel, DataLabel, QCLabel}) l->setFrameShape(QFrame::Panel);
}

void EffectsTableScreen::CreateTable(const char* factorHeading, int top) {
    tableTop_ = top;
    Picture3 = new QFrame(this);
    Picture3->setObjectName("Picture3");
    Picture3->setFrameShape(QFrame::Box);
    FactorGrid = NewEffectsTableGrid(Picture3, "FactorGrid", 1);
    LevelGrid = NewEffectsTableGrid(Picture3, "LevelGrid", 4);
    SubGrid = NewEffectsTableGrid(Picture3, "SubGrid", 1);
    Label1 = NewLabel(Picture3, "Label1", factorHeading, kFactorLeft + 120, kHeadTop, 2400, kLabelHeight);
    QLabel** heads[] = {&Label2, &Label3, &Label4, &Label5};
    for (int i = 0; i < 4; ++i)
        *heads[i] = NewLabel(Picture3, ("Label" + std::to_string(i + 2)).c_str(),
                             ("Level " + std::to_string(i + 1)).c_str(), 0, kHeadTop, 900, kLabelHeight);
    Label6 = new QComboBox(Picture3);
    Label6->setObjectName("Label6");
    Label6->setEditable(false);
    VScroll1 = new QScrollBar(Qt::Vertical, Picture3);
    VScroll1->setObjectName("VScroll1");
    Shapes.clear();  // those of an earlier load were destroyed with it
    for (int i = 1; i <= 7; ++i) {
        auto* s = new QFrame(Picture3);
        s->setObjectName(QString("Shape%1").arg(i));
        s->setFrameShape(QFrame::VLine);
        s->setLineWidth(2);
        Shapes.push_back(s);
    }
    connect(FactorGrid->table(), &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { FactorGrid_DblClick(row); });
    connect(Label6, &QComboBox::activated, this, [this](int) { Label6_Click(); });
    connect(VScroll1, &QScrollBar::valueChanged, this,
            [this](int v) { ScrollEffectsTable(v, FactorGrid, LevelGrid, SubGrid); });
}

void EffectsTableScreen::CreatePlotButtons(const char* single, const char* multi, int width, int multiLeft) {
    const int top = ButtonsTop(tableTop_);
    CmdPlot = NewButton(this, "CmdPlot", single, 240, top, width, buttonHeight_);
    cmdMultME = NewButton(this, "cmdMultME", multi, multiLeft, top, width, buttonHeight_);
    connect(CmdPlot, &QPushButton::clicked, this, [this] { CmdPlot_Click(); });
    connect(cmdMultME, &QPushButton::clicked, this, [this] { cmdMultME_Click(); });
}

void EffectsTableScreen::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    setWindowIcon(ProgramIcon());
    Center();
    ExperLabel->setText(QString::fromStdString(Rec.CurrentFileName).toUpper());
    LoadTable();
}

void EffectsTableScreen::FillTable(const EffectListing& listing,
                                   const std::function<std::string(int)>& factorText,
                                   const std::vector<QPushButton*>& buttonsUnder) {
    listedCount_ = static_cast<int>(listing.Columns.size());
    for (DisplayGrid* g : {FactorGrid, LevelGrid, SubGrid}) g->SetRows(listedCount_);
    LevelGrid->SetCols(listing.LevelRows);
    for (int k = 0; k < listedCount_; ++k) {
        const EffectColumn& c = listing.Columns[static_cast<size_t>(k)];
        FactorGrid->SetTextMatrix(k, 0, QString::fromStdString(factorText(c.Number)));
        for (int l = 1; l <= listing.LevelRows; ++l) {
            const std::string& t = c.LevelText[l];
            LevelGrid->SetTextMatrix(k, l - 1, QString::fromStdString(t.empty() ? t : t + " "));
        }
    }
    LayOutTable(listing.LevelRows, FigureColumnTwips(listing.LevelRows), buttonsUnder);
    FillDifferenceList(Label6, listing.LevelRows);
    Label6_Click();
}

void EffectsTableScreen::KeepRightOfTable(std::vector<QWidget*> controls) {
    rightOfTable_ = std::move(controls);
    rightOfTableLeft_.clear();
    for (QWidget* w : rightOfTable_) rightOfTableLeft_.push_back(w->x());
    designWidth_ = width();
}

int EffectsTableScreen::FigureColumnTwips(int levels) {
    // The widest level average, and the widest difference of any choice (the list is filled afresh after).
    const QFontMetrics metrics(LevelGrid->table()->font());
    int widest = 0;
    for (int k = 0; k < listedCount_; ++k)
        for (int c = 0; c < LevelGrid->Cols(); ++c)
            widest = std::max(widest, metrics.horizontalAdvance(LevelGrid->TextMatrix(k, c)));
    for (const std::string& item : DifferenceItems(levels))
        for (const std::string& t : DifferenceTexts(item))
            widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(t)));
    constexpr int kCellMarginPx = 10;  // the cell's own padding and a little air
    return std::max(kLevelColTwips, static_cast<int>(std::ceil(PixelsToTwipsX(widest + kCellMarginPx))));
}

void EffectsTableScreen::LayOutTable(int levels, int columnTwips,
                                     const std::vector<QPushButton*>& buttonsUnder) {
    const int rows = listedCount_;
    const int extra = columnTwips - kLevelColTwips;  // beyond the design width, for long figures
    FactorGrid->SetColWidth(0, kFactorColTwips);
    for (int c = 0; c < LevelGrid->Cols(); ++c) {
        LevelGrid->SetColWidth(c, columnTwips);
        LevelGrid->SetColAlignment(c, 1);
    }
    SubGrid->SetColWidth(0, columnTwips);
    SubGrid->SetColAlignment(0, 1);
    VScroll1->setVisible(rows > kRowsShown);
    VScroll1->setRange(0, std::max(0, rows - kRowsShown));
    VScroll1->setValue(0);

    // Level columns: as many as the listed columns have; a narrower table moves right, towards the middle.
    static constexpr int kLevelWidths[] = {2055, 3075, kMaxLevels * kLevelColTwips + 2 * kFrame};
    static constexpr int kSubOffsets[] = {2080, 3100, 4080};
    static constexpr int kShifts[] = {1005, 502, 0};
    levels = std::clamp(levels, 2, 4);
    const size_t k = static_cast<size_t>(levels - 2);
    const int levelWidth = kLevelWidths[k] + levels * extra;
    const int subLeft = kLevelLeft + kSubOffsets[k] + levels * extra;
    const int subWidth = kSubWidth + extra;
    const int subRight = subLeft + subWidth;
    const int pictureWidth = subRight + 100 + (rows >= kRowsShown ? kScrollWidth + 60 : 0);
    // A wider table moves less towards the middle, then pushes the controls on its right (and the form's
    // edge) as far as it needs.
    constexpr int kGapTwips = 120;
    int rightLimit = static_cast<int>(PixelsToTwipsX(designWidth_ > 0 ? designWidth_ : width()));
    for (int left : rightOfTableLeft_)
        rightLimit = std::min(rightLimit, static_cast<int>(PixelsToTwipsX(left)));
    const int room = rightLimit - kGapTwips - kPictureLeft - pictureWidth;
    const int shift = std::clamp(room, 0, kShifts[k]);
    const int push = TwipsToPixelsX(std::max(0, -room));
    for (size_t i = 0; i < rightOfTable_.size(); ++i)
        rightOfTable_[i]->move(rightOfTableLeft_[i] + push, rightOfTable_[i]->y());
    if (designWidth_ > 0) resize(designWidth_ + push, height());
    Label4->setVisible(levels >= 3);
    Label5->setVisible(levels == 4);
    // Fewer rows than the table shows: a shorter table.
    const int gridHeight = rows >= kRowsShown ? kGridHeight : rows > 3 ? 315 * rows + 15 : 960;
    FactorGrid->MoveTwips(kFactorLeft, kGridTop, kFactorWidth, gridHeight);
    LevelGrid->MoveTwips(kLevelLeft, kGridTop, levelWidth, gridHeight);
    SubGrid->MoveTwips(subLeft, kGridTop, subWidth, gridHeight);
    QLabel* heads[] = {Label2, Label3, Label4, Label5};
    for (int i = 0; i < 4; ++i)
        PlaceTwips(heads[i], kLevelLeft + 160 + (1020 + extra) * i, kHeadTop, 900, 255);
    PlaceTwips(Picture3, kPictureLeft + shift, tableTop_, pictureWidth, kGridTop + gridHeight + 30);
    PlaceTwips(Label6, subLeft, 0, subWidth, kGridTop - 15);
    Label6->lower();
    PlaceTwips(VScroll1, subRight + 50, kGridTop, kScrollWidth, gridHeight);
    const int buttonsTop = tableTop_ + kGridTop + gridHeight + 150;
    for (QPushButton* b : buttonsUnder) b->move(b->x(), TwipsToPixelsY(buttonsTop));

    // Separators: the left edges of levels 1 to 4, the level part's and the difference part's right edges,
    // the factor part's left edge.
    const int lineHeight = kGridTop + gridHeight - kHeadTop;
    const int xs[] = {kLevelLeft,
                      kLevelLeft + columnTwips,
                      kLevelLeft + 2 * columnTwips,
                      kLevelLeft + 3 * columnTwips,
                      kLevelLeft + levelWidth,
                      subRight,
                      kFactorLeft};
    for (size_t i = 0; i < Shapes.size(); ++i) PlaceTwips(Shapes[i], xs[i] - 15, kHeadTop, 30, lineHeight);
    Shapes[2]->setVisible(levels >= 3);
    Shapes[3]->setVisible(levels == 4);
}

void EffectsTableScreen::Label6_Click() {
    const std::vector<std::string> texts = DifferenceTexts(Label6->currentText().toStdString());
    for (int k = 0; k < listedCount_ && k < static_cast<int>(texts.size()); ++k)
        SubGrid->SetTextMatrix(k, 0, QString::fromStdString(texts[static_cast<size_t>(k)]));
}

void EffectsTableScreen::Form_Activate() {
    SetMousePointer(vbDefault);
    SetScreenMousePointer(vbDefault);
}

void EffectsTableScreen::Form_Resize() { SyncBackdropState(*this); }

}  // namespace kv
