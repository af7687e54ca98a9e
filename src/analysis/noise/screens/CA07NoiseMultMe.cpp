#include "analysis/noise/screens/CA07NoiseMultMe.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "analysis/main_effect_graphs.h"
#include "analysis/noise/noise_effects.h"
#include "analysis/noise/screens/CA07NoiseEffect.h"
#include "analysis/noise/screens/CA07NoiseGraph.h"
#include "analysis/quality_characteristic.h"
#include "core/experiment_record.h"
#include "core/screens/PictureForm.h"
#include "core/screens/shared_state.h"
#include "platform/basic/conversions.h"
#include "platform/qt/controls.h"

namespace kv {

namespace {
constexpr int kGraphs = 6;
constexpr int kGap = 100;  // twips between graphs
}  // namespace

int CA07NoiseMultMe::Shown() const { return std::min<int>(static_cast<int>(columns_.size()), kGraphs); }

void CA07NoiseMultMe::CreateControls() {
    SetCaption("Multiple Noise Factor Effect Plots" + std::string(60, ' ') + "Kestrava-4 (CA07NoiseMultMe)");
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
        Text1.push_back(t);
    }
    Command5 = NewButton(Frame1, "Command5", "&Print");
    Command4 = NewButton(Frame1, "Command4", "&Help");
    Command3 = NewButton(Frame1, "Command3", "&OK");
    // The help of these graphs is that of the noise effects screen.
    Command4->setEnabled(false);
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
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
}

void CA07NoiseMultMe::Form_Load() {
    Text1[0]->setText(QString::fromStdString(Rec.CurrentFileName).toUpper());
    const std::string qc = AnalysisQCLabel(Rec.QCType, 1);
    if (!qc.empty()) Text1[1]->setText(QString::fromStdString("QC type -" + qc));
    Text1[2]->setText("Data type - Average Noise Effects");
    NoisePlotFirst_ = 1;
    columns_ = ListedNoiseColumns(Rec, NoiseAna);
    Position(Shown());
    FillGraphs();
    Command1->setEnabled(static_cast<int>(columns_.size()) > kGraphs);
    Command2->setEnabled(false);
    SetScreenMousePointer(vbDefault);
}

void CA07NoiseMultMe::Position(int n) {
    // The whole display.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    setGeometry(screen.adjusted(0, 30, 0, 0));
    const int W = static_cast<int>(PixelsToTwipsX(width())), H = static_cast<int>(PixelsToTwipsY(height()));
    PlaceTwips(Frame1, 50, 50, W - 100, 600);
    const int boxWidth = 2 * (W - 100) / 9;
    for (int i = 0; i < 3; ++i) PlaceTwips(Text1[i], 100 + i * (boxWidth + 100), 150, boxWidth, 300);
    int right = W - 100 - 100;
    for (QPushButton* b : {Command4, Command5}) {
        right -= 1100;
        PlaceTwips(b, right, 120, 1000, 360);
        right -= 60;
    }
    right -= 1100;
    PlaceTwips(Command3, right, 120, 1000, 360);
    Grid1->SetCols(n + 1);
    Grid1->SetRows(1 + NoiseAna.NoiseMaxLevels);
    Grid1->SetFixedRows(1);
    Grid1->SetFixedCols(1);
    const int gridW = W - 267, gridH = H * 3 / 16;
    Grid1->MoveTwips((W - gridW) / 2, H - gridH - 100, gridW, gridH);
    for (int c = 0; c <= n; ++c) Grid1->SetColWidth(c, gridW / (n + 1) - 20);
    for (int r = 0; r < Grid1->Rows(); ++r) Grid1->SetRowHeight(r, gridH / 6 - 1);
    const int gridTop = H - gridH - 100;
    PlaceTwips(Command2, (W - gridW) / 2, gridTop - 420, 600, 360);
    PlaceTwips(Command1, (W + gridW) / 2 - 600, gridTop - 420, 600, 360);
    PlaceTwips(Picture1, (W - gridW) / 2, 750, gridW, gridTop - 750 - 480);
    position_graphs(n);
}

void CA07NoiseMultMe::position_graphs(int n) {
    const int PW = static_cast<int>(PixelsToTwipsX(Picture1->width()));
    const int PH = static_cast<int>(PixelsToTwipsY(Picture1->height()));
    const int perRow = (n == 2 || n == 4) ? 2 : 3;
    const int rows = n < 4 ? 1 : 2;
    const int gw = (PW - (perRow - 1) * kGap) / perRow;
    const int gh = rows == 1 ? PH : (PH - kGap) / 2;
    for (int i = 0; i < kGraphs; ++i) {
        Graph1[i]->setVisible(i < std::max(n, 1));
        const int row = i < perRow ? 0 : 1;
        const int col = row == 0 ? i : i - perRow;
        int left = col * (gw + kGap);
        // Two graphs under three stand centred as a pair.
        if (row == 1 && n == 5) left += (PW - (2 * gw + kGap)) / 2;
        PlaceTwips(Graph1[i], left, row * (gh + kGap), gw, gh);
    }
}

void CA07NoiseMultMe::FillGraphs() {
    const int n = Shown();
    for (int i = 0; i < n; ++i) {
        const int c = columns_[static_cast<size_t>(NoisePlotFirst_ - 1 + i)];
        BuildSmallEffectChart(Graph1[i]->Model(), NoiseEffectLevels(NoiseAna, c), NoiseEffectAxis(NoiseAna),
                              NoiseEffectLabels(Rec, c));
        Graph1[i]->Draw();
        Grid1->SetTextMatrix(0, i + 1, QString::fromStdString(Rec.NoiseFactorName(c)));
        for (int l = 1; l < Grid1->Rows(); ++l)
            Grid1->SetTextMatrix(l, i + 1, QString::fromStdString(NoiseAverageText(NoiseAna, c, l)));
    }
    for (int l = 1; l < Grid1->Rows(); ++l)
        Grid1->SetTextMatrix(l, 0, QString::fromStdString("Level" + Str(l)));
}

void CA07NoiseMultMe::Command1_Click() {
    const int count = static_cast<int>(columns_.size());
    if (NoisePlotFirst_ < count - 5) ++NoisePlotFirst_;
    Command1->setEnabled(NoisePlotFirst_ < count - 5);
    Command2->setEnabled(true);
    FillGraphs();
}

void CA07NoiseMultMe::Command2_Click() {
    if (NoisePlotFirst_ > 1) --NoisePlotFirst_;
    Command2->setEnabled(NoisePlotFirst_ > 1);
    Command1->setEnabled(true);
    FillGraphs();
}

void CA07NoiseMultMe::Command5_Click() {
    // The report first, then each listed column's graph, each with its own question and print setup; a fresh
    // graph screen, so that it starts at the first listed column and ends after the last.
    Forms::Unload<CA07NoiseGraph>();
    CA07NoiseGraph& graph = Forms::Get<CA07NoiseGraph>();
    graph.Load();
    PrintNoiseEffectsReport();
    for (size_t k = 0; k < columns_.size(); ++k) {
        graph.CmdPrint_Click();
        graph.CmdUp_Click();
    }
    graph.Unload();
}

}  // namespace kv
