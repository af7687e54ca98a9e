/*
 * Lets the user set a printed graph's size, position and orientation on a scaled picture of the
 * page. Each showing runs ActivateSetup, which loads the defaults and lays out page, scroll bars
 * and graph from the printer's dimensions. After that every click or bar movement updates the
 * selected values and ends in RedrawGraph, which takes the size from the bars. While
 * redrawSuspended_ is -1 RedrawGraph does nothing, so that several values can change before the
 * graph is drawn. Accept passes the choices to GraphPrint, Cancel marks them as not accepted.
 */
#include "core/screens/U01PrintSetup.h"

#include <functional>

#include "core/screens/PictureForm.h"
#include "core/screens/shared_state.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/qt_printer_surface.h"

namespace kv {

namespace {

// Null means that the program's own printer is pictured.
Surface* g_testPrinter = nullptr;

QRadioButton* MakeOption(QGroupBox* box, const char* name, int index, const char* caption, double left,
                         double top) {
    return NewOption(box, QString("%1_%2").arg(name).arg(index), caption, left, top, 1560, 285);
}

}  // namespace

// Answers the printer set before, so that a test can put it back. Only the pointer is kept: the
// surface must outlive its use here.
Surface* U01PrintSetup::SetPrinterForTests(Surface* printer) {
    Surface* old = g_testPrinter;
    g_testPrinter = printer;
    return old;
}

Surface& U01PrintSetup::PicturedPrinter() { return g_testPrinter ? *g_testPrinter : ProgramPrinter(); }

void U01PrintSetup::CreateControls() {
    SetCaption("Print Setup" + std::string(67, ' ') + "Kestrava-4 (U01PrintSetup)");
    setWindowIcon(ProgramIcon());
    Move(0, 0, 9960, 6120);
    setFixedSize(size());

    // The paper lies on white with a thin outline; the graph is the grey block on it.
    ShpPage = new QFrame(this);
    ShpPage->setObjectName("ShpPage");
    ShpPage->setFrameStyle(QFrame::Box | QFrame::Plain);
    ShpPage->setStyleSheet("QFrame#ShpPage { background: white; border: 1px solid black; }");
    ShpGraph = new QFrame(this);
    ShpGraph->setObjectName("ShpGraph");
    ShpGraph->setStyleSheet("QFrame#ShpGraph { background: rgb(160, 160, 160); border: 1px solid black; }");

    const double x = 6000;
    LblWidth = new QLabel("Width", this);
    LblWidth->setObjectName("LblWidth");
    PlaceTwips(LblWidth, x, 240, 700, 255);
    LblGrWd = new QLabel("10.57", this);
    LblGrWd->setObjectName("LblGrWd");
    PlaceTwips(LblGrWd, x + 3000, 240, 800, 255);
    HsbGrWd = new QScrollBar(Qt::Horizontal, this);
    HsbGrWd->setObjectName("HsbGrWd");
    PlaceTwips(HsbGrWd, x, 540, 3720, 255);
    LblHeight = new QLabel("Height", this);
    LblHeight->setObjectName("LblHeight");
    PlaceTwips(LblHeight, x, 900, 700, 255);
    LblGrHt = new QLabel("8.13", this);
    LblGrHt->setObjectName("LblGrHt");
    PlaceTwips(LblGrHt, x + 3000, 900, 800, 255);
    HsbGrHt = new QScrollBar(Qt::Horizontal, this);
    HsbGrHt->setObjectName("HsbGrHt");
    PlaceTwips(HsbGrHt, x, 1200, 3720, 255);
    for (QScrollBar* b : {HsbGrWd, HsbGrHt}) {
        b->setSingleStep(1);
        b->setPageStep(25);  // a quarter inch
    }

    FraHPos = new QGroupBox("Horizontal Position", this);
    FraHPos->setObjectName("FraHPos");
    PlaceTwips(FraHPos, x, 1620, 1800, 1260);
    FraVPos = new QGroupBox("Vertical Position", this);
    FraVPos->setObjectName("FraVPos");
    PlaceTwips(FraVPos, x + 1920, 1620, 1800, 1260);
    const char* h[] = {"Left", "Center", "Right"};
    const char* v[] = {"Top", "Center", "Bottom"};
    // The index doubles as the stored position: 0 is left or top, 1 is center, 2 is right or
    // bottom. The handlers hang on clicked, which setChecked does not emit, so checking a button
    // inside its own handler does not call it again.
    for (int i = 0; i < 3; ++i) {
        OptHPos[i] = MakeOption(FraHPos, "OptHPos", i, h[i], 150, 270 + 300 * i);
        OptVPos[i] = MakeOption(FraVPos, "OptVPos", i, v[i], 150, 270 + 300 * i);
        connect(OptHPos[i], &QRadioButton::clicked, this, [this, i] { OptHPos_Click(i); });
        connect(OptVPos[i], &QRadioButton::clicked, this, [this, i] { OptVPos_Click(i); });
    }
    FraOrient = new QGroupBox("Orientation", this);
    FraOrient->setObjectName("FraOrient");
    PlaceTwips(FraOrient, x, 3000, 3720, 960);
    OptOrient[0] = MakeOption(FraOrient, "OptOrient", 0, "Portrait", 150, 270);
    OptOrient[1] = MakeOption(FraOrient, "OptOrient", 1, "Landscape", 150, 570);
    for (int i = 0; i < 2; ++i)
        connect(OptOrient[i], &QRadioButton::clicked, this, [this, i] { OptOrient_Click(i); });

    CmdAccept = new QPushButton("&Accept", this);
    CmdAccept->setObjectName("CmdAccept");
    CmdAccept->setDefault(true);
    PlaceTwips(CmdAccept, x + 600, 5400, 1455, 435);
    CmdCancel = new QPushButton("&Cancel", this);
    CmdCancel->setObjectName("CmdCancel");
    PlaceTwips(CmdCancel, x + 2265, 5400, 1455, 435);
    SetCancelButton(CmdCancel);

    // Unlike clicked, valueChanged is also emitted when code moves a bar or narrows its range, so
    // SetScrollBars reaches these handlers too.
    connect(HsbGrWd, &QScrollBar::valueChanged, this, [this] { HsbGrWd_Change(); });
    connect(HsbGrHt, &QScrollBar::valueChanged, this, [this] { HsbGrHt_Change(); });
    connect(CmdAccept, &QPushButton::clicked, this, [this] { CmdAccept_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

// Every showing lays the form out afresh, so the activation runs when the form is shown rather than when it
// next takes the focus (a form that was hidden while active would otherwise not be activated again).
void U01PrintSetup::showEvent(QShowEvent* e) {
    Form::showEvent(e);
    // The activation works on the controls, so it waits until the form is loaded.
    if (IsLoaded()) ActivateSetup();
}

// The order matters. The default size goes into graph_ first, and the position clicks run with
// redrawing suspended, because RedrawGraph would overwrite that size with whatever the bars still
// hold. The orientation comes last: it reads the page, turns graph_ into bar values and draws
// everything.
void U01PrintSetup::ActivateSetup() {
    // A step the printer cannot carry out is told, and the layout goes on with the next step.
    auto step = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception&) {
            MsgBox("An error has occured.  Check to make sure you printer is ready.", vbCritical, "Warning!");
        }
    };
    step([&] { Center(); });
    step([&] { ResetGraphPrintSettings(GraphPrint); });
    redrawSuspended_ = -1;
    step([&] {
        graph_.Width = GraphPrint.GraphPrintWidth * kSetupTwipsPerInch;
        graph_.Height = GraphPrint.GraphPrintHeight * kSetupTwipsPerInch;
    });
    step([&] { OptVPos_Click(GraphPrint.GraphPrintVPos); });
    step([&] { OptHPos_Click(GraphPrint.GraphPrintHPos); });
    redrawSuspended_ = 0;
    // GraphPrintOrientation serves as a button index here, 0 or 1, whereas selectedOrientation_
    // holds the printer's code, 1 or 2.
    step([&] { OptOrient_Click(GraphPrint.GraphPrintOrientation); });
}

void U01PrintSetup::GetPrintDimensions() {
    // The kv:: prefix is needed because this method hides the free function of the same name.
    dims_ = kv::GetPrintDimensions(PicturedPrinter(), selectedOrientation_);
}

// Only the size changes; the page's corner stays at 240, 240. At 500 twips to the inch, paper of
// 8.5 by 11 inches becomes 4250 by 5500.
void U01PrintSetup::RedrawPage() {
    GetPrintDimensions();
    page_.Width = dims_.PrintPaperWidth * kSetupTwipsPerInch;
    page_.Height = dims_.PrintPaperHeight * kSetupTwipsPerInch;
    PlaceShape(ShpPage, page_);
}

// Call this only with redrawing suspended. Setting a limit or the first value can emit
// valueChanged, and a redraw at that moment would replace graph_.Width and graph_.Height with bar
// values not yet set, losing the size that the last two lines still need.
void U01PrintSetup::SetScrollBars() {
    GetPrintDimensions();
    HsbGrWd->setMaximum(SizeBarMaximum(dims_.PrintAreaWidth));
    HsbGrWd->setMinimum(kSizeBarMinimum);
    HsbGrHt->setMaximum(SizeBarMaximum(dims_.PrintAreaHeight));
    HsbGrHt->setMinimum(kSizeBarMinimum);
    HsbGrWd->setValue(SizeBarValue(graph_.Width, dims_.PrintAreaWidth));
    HsbGrHt->setValue(SizeBarValue(graph_.Height, dims_.PrintAreaHeight));
}

void U01PrintSetup::RedrawGraph() {
    if (redrawSuspended_ == -1) return;
    // The bars count hundredths of an inch: a value of 800 is 8 inches, or 4000 twips in the
    // picture.
    graph_.Width = HsbGrWd->value() / 100.0 * kSetupTwipsPerInch;
    graph_.Height = HsbGrHt->value() / 100.0 * kSetupTwipsPerInch;
    const double w = graph_.Width / kSetupTwipsPerInch, h = graph_.Height / kSetupTwipsPerInch;
    // The offsets are inches from the paper's edge, worked out from the dimensions last read, so
    // moving a bar does not query the printer. Adding the page's corner turns them into form
    // positions.
    const double x = GraphOffset(selectedHPos_, dims_.PrintPaperWidth, dims_.PrintAreaWidth, w);
    const double y = GraphOffset(selectedVPos_, dims_.PrintPaperHeight, dims_.PrintAreaHeight, h);
    graph_.Top = y * kSetupTwipsPerInch + page_.Top;
    graph_.Left = x * kSetupTwipsPerInch + page_.Left;
    PlaceShape(ShpGraph, graph_);
}

void U01PrintSetup::PlaceShape(QFrame* f, const Shape& s) {
    PlaceTwips(f, s.Left, s.Top, s.Width, s.Height);
    f->raise();
    // Raising the page puts it above the graph, so the graph has to be raised again after it.
    if (f == ShpPage) ShpGraph->raise();
}

void U01PrintSetup::OptHPos_Click(int index) {
    OptHPos[index]->setChecked(true);
    selectedHPos_ = static_cast<int16_t>(index);
    RedrawGraph();
}

void U01PrintSetup::OptVPos_Click(int index) {
    OptVPos[index]->setChecked(true);
    selectedVPos_ = static_cast<int16_t>(index);
    RedrawGraph();
}

void U01PrintSetup::OptOrient_Click(int index) {
    OptOrient[index]->setChecked(true);
    const int16_t previous = selectedOrientation_;
    // GetPrintDimensions reads this member, so it must change before the page is redrawn; the
    // previous code is kept in case that throws.
    selectedOrientation_ = index == 0 ? vbPRORPortrait : vbPRORLandscape;
    ShpGraph->hide();
    try {
        RedrawPage();
        redrawSuspended_ = -1;
        SetScrollBars();
        redrawSuspended_ = 0;
    } catch (const std::exception&) {
        // The page cannot be read in the new orientation: keep the layout there was.
        redrawSuspended_ = 0;
        selectedOrientation_ = previous;
        MsgBox("An error has occured.  Check to make sure you printer is ready.", vbCritical, "Warning!");
    }
    // The bars' own signals were ignored while suspended, and a bar whose value stays the same
    // emits none, so the graph is drawn explicitly, once, before it is shown again.
    RedrawGraph();
    ShpGraph->show();
}

void U01PrintSetup::HsbGrWd_Change() {
    LblGrWd->setText(QString::fromStdString(SizeBarLabel(HsbGrWd->value())));
    RedrawGraph();
}

void U01PrintSetup::HsbGrHt_Change() {
    LblGrHt->setText(QString::fromStdString(SizeBarLabel(HsbGrHt->value())));
    RedrawGraph();
}

void U01PrintSetup::CmdAccept_Click() {
    // The size is handed over in picture twips, not inches. Hiding leaves the form loaded, and the
    // next showing lays it out afresh.
    AcceptGraphPrintSettings(GraphPrint, selectedHPos_, selectedVPos_, selectedOrientation_, graph_.Width,
                             graph_.Height);
    Hide();
}

void U01PrintSetup::cmdCancel_Click() {
    GraphPrint.PrintSetupAccepted = 0;
    Hide();
}

}  // namespace kv
