/*
 * Shows the current and improved conditions of the shared variation record as a panel of figures
 * beside a chart. Form_Load copies the record into the boxes, works out the savings from the two
 * S/N ratios, then builds the chart's model and draws it. The current S/N is the one box open to
 * typing, and a readable entry goes straight back to the record, which Print Data later prints.
 * Sizes and places that depend on the window are set in Form_Resize, which also runs after loading
 * and after printing the graph.
 */
#include "quality/screens/V01VarDiagram.h"

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/PictureForm.h"
#include "core/screens/graph_print_screen.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "platform/basic/datetime.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/figure_box.h"
#include "platform/qt/printing.h"
#include "quality/capability_reports.h"
#include "quality/loss_capability.h"
#include "quality/screens/quality_screen_support.h"
#include "quality/variation_reduction.h"

namespace kv {

namespace {

// In twips, and it has to hold what PanelRow lays out: the boxes start at 1620 and are 1900 wide,
// so they end at 3520 and leave 200 at the right edge.
constexpr int kPanelWidth = 3720;

// Only the box is returned; the caption belongs to the panel through its Qt parent. The caption is
// 255 twips high and starts 30 lower than the 315 high box, which centres it.
QLineEdit* PanelRow(QWidget* panel, const char* labelName, const char* label, const char* boxName,
                    double top) {
    QLabel* caption = NewLabel(panel, labelName, label, 120, top + 30, 1440, 255);
    auto* box = new QLineEdit(panel);
    box->setObjectName(boxName);
    PlaceTwips(box, 1620, top, 1900, 315);
    caption->setBuddy(box);  // an access key in the caption ("&Savings") leads to its box
    return box;
}

QLabel* PanelHeading(QWidget* panel, const char* name, const char* text, double top) {
    QLabel* l = NewLabel(panel, name, text, 120, top, 3400, 285);
    // Qt hands out a label's font as read-only, so a copy is made bold and set back.
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

void V01VarDiagram::CreateControls() {
    SetCaption("Performance Distributions - Current & Improved" + std::string(37, ' ') +
               "Kestrava-4 (V01VarDiagram)");
    // Naming the hints replaces the default title bar buttons of a dialog, so the close button has
    // to be listed along with minimize and maximize.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    setWindowIcon(ProgramIcon());
    Move(0, 0, 14400, 9000);
    // The chart gets no place here; Form_Resize gives it one once the window's size is known.
    Pesgraph1 = new ChartControl(this);
    Pesgraph1->setObjectName("Pesgraph1");
    Panel = new QWidget(this);
    Panel->setObjectName("Panel");
    PlaceTwips(Panel, 0, 0, kPanelWidth, 7800);
    PanelHeading(Panel, "Label1", "Plotting Parameters", 0);
    PanelHeading(Panel, "Label2", "Curent Condition", 420);
    // Each y += step moves down before its row is placed, so rows must stay in screen order. The
    // first is at 780, the current Cpk at 2220, the second heading 480 lower at 2700 and the
    // savings at 6420, which still fits the panel's 7800.
    double y = 780;
    const double step = 360;
    txtSnCurrent = PanelRow(Panel, "lblSNCurrent", "S/N ratio", "txtSnCurrent", y);
    txtAvgCurrent = PanelRow(Panel, "lblAvgCurrent", "Average", "txtAvgCurrent", y += step);
    txtStdCurrent = PanelRow(Panel, "lblStdCurrent", "Std.Deviation", "txtStdCurrent", y += step);
    txtCpCurrent = PanelRow(Panel, "lblCpCurrent", "Cp", "txtCpCurrent", y += step);
    txtCpkCurrent = PanelRow(Panel, "lblCpkCurrent", "Cpk", "txtCpkCurrent", y += step);
    PanelHeading(Panel, "Label3", "Improved  Condition", y += step + 120);
    txtSNImproved = PanelRow(Panel, "lblSnImproved", "S/N ratio", "txtSNImproved", y += step);
    txtAvgImproved = PanelRow(Panel, "lblAvgImproved", "Average", "txtAvgImproved", y += step);
    txtStdImproved = PanelRow(Panel, "lblStdImproved", "Std.Deviation", "txtStdImproved", y += step);
    txtCpImproved = PanelRow(Panel, "lblCpImproved", "Cp", "txtCpImproved", y += step);
    txtCpkImproved = PanelRow(Panel, "lblCpkImproved", "Cpk", "txtCpkImproved", y += step);
    y += 120;
    txtNominalVal = PanelRow(Panel, "lblNominalVal", "Target Value", "txtNominalVal", y += step);
    txtUcl = PanelRow(Panel, "lblUcl", "USL", "txtUcl", y += step);
    txtLcl = PanelRow(Panel, "lblLcl", "LSL", "txtLcl", y += step);
    txtQC = PanelRow(Panel, "lblQualChar", "QC", "txtQC", y += step);
    txtSavings = PanelRow(Panel, "lblSavings", "&Savings", "txtSavings", y += step);
    // txtSnCurrent is left out on purpose of this list: it stays editable, and the handler below
    // passes its text to the record.
    for (QLineEdit* box :
         {txtAvgCurrent, txtStdCurrent, txtCpCurrent, txtCpkCurrent, txtSNImproved, txtAvgImproved,
          txtStdImproved, txtCpImproved, txtCpkImproved, txtNominalVal, txtUcl, txtLcl, txtQC, txtSavings}) {
        box->setReadOnly(true);
        ShowsFromFirstDigit(box);
    }

    cmdOk = NewButton(this, "cmdOk", "&Return");
    cmdCancel = NewButton(this, "cmdCancel", "Cancel");
    cmdPrint = NewButton(this, "cmdPrint", "&Print Graph");
    cmdPrintData = NewButton(this, "cmdPrintData", "Print &Data");
    cmdHelp = NewButton(this, "cmdHelp", "&Help");
    cmdHelp->setEnabled(false);
    // Enter presses Return and Esc presses Cancel. Both just close the form; a typed S/N has
    // reached the record before either is pressed.
    cmdOk->setDefault(true);
    SetCancelButton(cmdCancel);
    connect(cmdOk, &QPushButton::clicked, this, [this] { Unload(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { Unload(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        PrintDiagramScreen(*this, *Pesgraph1);
        Form_Resize();
    });
    connect(cmdPrintData, &QPushButton::clicked, this, [this] { cmdPrintData_Click(); });
    // The current S/N is the number its box holds, typed or put there. Text that is no whole number leaves
    // the value as it was, for Print Data to name the box.
    connect(txtSnCurrent, &QLineEdit::textChanged, this, [this] {
        // An empty problem text means the box can be read. Form_Load's own setText fires this too,
        // so the record then holds the S/N as the box shows it.
        if (VariationBoxProblem(kVarDiagramSNCaption, txtSnCurrent->text().toStdString()).empty())
            Var.VarSNCurrent = ReadBox(txtSnCurrent);
    });
}

void V01VarDiagram::Form_Load() {
    Center();
    // The figures used, as used (a typed one as typed); the indices cut.
    const std::pair<QLineEdit*, double> figures[] = {{txtSnCurrent, Var.VarSNCurrent},
                                                     {txtAvgCurrent, Var.VarAvgCurrent},
                                                     {txtStdCurrent, Var.VarStDevCurrent},
                                                     {txtSNImproved, Var.VarSNImproved},
                                                     {txtAvgImproved, Var.VarAvgImproved},
                                                     {txtStdImproved, Var.VarStDevImproved},
                                                     {txtNominalVal, Var.VarTarget},
                                                     {txtUcl, Var.VarUSL},
                                                     {txtLcl, Var.VarLSL}};
    for (const auto& [box, value] : figures) box->setText(QString::fromStdString(VariationFigureText(value)));
    const std::pair<QLineEdit*, double> indices[] = {{txtCpCurrent, Var.VarCpCurrent},
                                                     {txtCpkCurrent, Var.VarCpkCurrent},
                                                     {txtCpImproved, Var.VarCpImproved},
                                                     {txtCpkImproved, Var.VarCpkImproved}};
    for (const auto& [box, value] : indices) box->setText(QString::fromStdString(CutText(value)));
    txtQC->setText(QString::fromStdString(Var.VarQCText));
    double tenfold = 0;
    // Since S/N is -10 log10(MSD), the savings rest on the gain between the two ratios: a gain of
    // 3 brings the MSD to 10^-0.3 of its value, about half. The result goes into the record first,
    // because the diagram below is built from the whole record. The tenfold output is not used
    // here.
    Var.VarSavingsPct = PercentReductionFromSN(Var.VarSNCurrent, Var.VarSNImproved, tenfold);
    txtSavings->setText(QString::fromStdString(VariationSavingsText(Var.VarSavingsPct)));
    // Fills the chart's own model in place, so Draw must come after it. Messages from the build
    // are told before the drawing.
    const DiagramOutcome d = BuildVariationDiagram(Pesgraph1->Model(), Var, Rec.CurrentFileName, DateText());
    TellAll(d.messages);
    Pesgraph1->Draw();
    Form_Resize();
}

// The chart takes the window left of the panel, down to the row of buttons along the bottom.
void V01VarDiagram::Form_Resize() {
    // Comes before the minimized test so that the backdrop is told of a minimize too; the layout
    // below is pointless for a window without a visible area.
    SyncBackdropState(*this);
    if (WindowState() == vbMinimized) return;
    // Layout constants are twips while width() and height() are pixels, so each is converted
    // before they are combined.
    const int margin = TwipsToPixelsX(120), gap = TwipsToPixelsX(180);
    const int buttonW = TwipsToPixelsX(1320), buttonH = TwipsToPixelsY(405);
    const int buttonsTop = height() - buttonH - TwipsToPixelsY(150);
    const int panel = TwipsToPixelsX(kPanelWidth);
    // At 15 twips a pixel, an inner area 960 by 600 gives a margin of 8, a panel of 248 and
    // buttons at 563. The chart is then 960 - 16 - 248 = 696 wide and 547 high, which leaves 8
    // pixels to the panel and 8 to the buttons.
    Pesgraph1->setGeometry(margin, margin, width() - 2 * margin - panel, buttonsTop - 2 * margin);
    Panel->move(width() - panel, margin);
    int x = margin;
    // The list order is the order from left to right. At the same scale a button of 88 and a gap
    // of 12 put them 100 pixels apart, from 8 on.
    for (QPushButton* b : {cmdOk, cmdCancel, cmdPrint, cmdPrintData, cmdHelp}) {
        b->setGeometry(x, buttonsTop, buttonW, buttonH);
        x += buttonW + gap;
    }
}

void V01VarDiagram::cmdPrintData_Click() {
    // The data printed must be what the panel shows: not while the S/N box holds text that is no number.
    const std::string unread = VariationBoxProblem(kVarDiagramSNCaption, txtSnCurrent->text().toStdString());
    if (!unread.empty()) {
        MsgBox(unread, vbOKOnly | vbExclamation, "Invalid");
        txtSnCurrent->setFocus();
        return;
    }
    std::string failure;
    // Starts as true so that an error is reported only when PrintVariationData itself returned
    // false; if the drawing function is not run, no message appears. The lambda writes to these
    // locals by reference, so it has to run before PrintOnProgramPrinter returns.
    bool printed = true;
    PrintOnProgramPrinter("Variation Reduction Data", [&](Surface& p) {
        printed = PrintVariationData(p, Var, {Rec.CurrentFileName, App.UserInitials}, &failure);
    });
    if (!printed)
        MsgBox("The variation reduction data could not be printed: " + failure, vbOKOnly | vbExclamation,
               "Variation Reduction Data");
}

KV_REGISTER_SCREEN(ScreenCode::V01VarDiagram, V01VarDiagram);

}  // namespace kv
