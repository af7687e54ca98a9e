/*
 * Computes the interval once at loading into ci_, then draws, prints and transforms from that
 * copy. The confidence level must already stand in Opt.CIConfidenceLevel, and the optimum screen
 * must be loaded for its expected result to be the centre. Each activation turns ci_ into placed
 * text in drawn_, and painting only puts that text on the window. The two transform buttons hand a
 * bound on through Ana to screens of their own.
 */
#include "analysis/screens/OP00OptimumCI.h"

#include "analysis/analysis_state.h"
#include "analysis/back_transform.h"
#include "analysis/expected_sn.h"
#include "analysis/optimum.h"
#include "analysis/optimum_report.h"
#include "analysis/screens/OP00Optimum.h"
#include "analysis/screens/OP03CITransfrmH.h"
#include "analysis/screens/OP03CITransfrmL.h"
#include "analysis/screens/optimum_screen_support.h"
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/report_frame.h"
#include "core/screens/Initial_Entry.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_help.h"
#include "core/screens/shared_state.h"
#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/printing.h"

namespace kv {

namespace {

constexpr double kLeft = 400;

constexpr double kButtonHeight = 375;

}  // namespace

void OP00OptimumCI::CreateControls() {
    SetCaption("Confidence Interval" + std::string(52, ' ') + "Kestrava-4 (OP00OptimumCI)");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    setWindowIcon(ProgramIcon());
    setFont(DrawingFont());
    Move(0, 0, 9600, 4200);

    cmdOk = NewButton(this, "cmdOk", "&Return", 8160, 120, 1200, kButtonHeight);
    cmdCancel = NewButton(this, "cmdCancel", "&Cancel", 8160, 540, 1200, kButtonHeight);
    CmdPrint = NewButton(this, "CmdPrint", "&Print", 8160, 960, 1200, kButtonHeight);
    CmdHelp = NewButton(this, "CmdHelp", "&Help", 8160, 1380, 1200, kButtonHeight);
    CmdTransformHigh =
        NewButton(this, "CmdTransformHigh", "Transform High S/N", 7440, 2040, 1920, kButtonHeight);
    CmdTransformLow =
        NewButton(this, "CmdTransformLow", "Transform Low S/N", 7440, 2460, 1920, kButtonHeight);
    cmdOk->setDefault(true);
    SetCancelButton(cmdCancel);
    for (QPushButton* b : {CmdTransformHigh, CmdTransformLow}) b->setEnabled(false);
    LblTransformNote = NewLabel(this, "LblTransformNote", "", 7440, 2880, 1920, 1260);
    LblTransformNote->setWordWrap(true);
    LblTransformNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LblTransformNote->setStyleSheet("color: rgb(128, 0, 0);");
    LblTransformNote->hide();

    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(CmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
    connect(CmdTransformHigh, &QPushButton::clicked, this, [this] { CmdTransformHigh_Click(); });
    connect(CmdTransformLow, &QPushButton::clicked, this, [this] { CmdTransformLow_Click(); });
}

void OP00OptimumCI::Form_Load() {
    CmdPrint->setVisible(true);
    CmdPrint->setEnabled(true);
    drawn_.Clear();
    // The interval is centred on the expected result as the optimum screen's label shows it.
    auto* optimum = Forms::Find<OP00Optimum>();
    // Find may give no screen, and one found may not be loaded; in both cases an empty number goes
    // into the computation in place of the label's text.
    const ExactNumber expected = optimum && optimum->IsLoaded()
                                     ? ExpectedResultShown(optimum->ExpResLabel->text().toStdString())
                                     : ExactNumber();
    ci_ = RunConfidenceInterval(Rec, Ana, Opt, Opt.CIConfidenceLevel, expected);
    // A refusal leaves ci_.Computed false, by which DrawInterval and Print_CL draw and print
    // nothing, and the transform buttons stay disabled as CreateControls left them.
    if (!ci_.Computed) {
        MsgBox(ci_.Refusal.Text, ci_.Refusal.Style | vbOKOnly, ci_.Refusal.Caption);
        return;
    }
    CmdTransformLow->setEnabled(ci_.TransformEnabled);
    CmdTransformHigh->setEnabled(ci_.TransformEnabled);
    // S/N bounds that cannot be turned into units say why.
    const bool noTransform = Rec.DataType == 2 && !ci_.TransformEnabled;
    LblTransformNote->setText(noTransform ? kNoBackTransformNote : "");
    LblTransformNote->setVisible(noTransform);
}

void OP00OptimumCI::Form_Activate() {
    Center();
    DrawInterval();
}

void OP00OptimumCI::DrawInterval() {
    drawn_.Clear();
    if (!ci_.Computed) return;
    const QFont font = DrawingFont();
    double lastY = 0;
    for (const DrawnLine& line : ConfidenceIntervalScreenLines(ci_)) {
        // A Y of 0 marks a line without a place of its own: it goes one text height below the last
        // placed line. After a line at 1200, with a text height of 225, it lands at 1425. lastY
        // does not move with it, so each such line needs a placed line before it, or two of them
        // would overlap.
        if (line.Y != 0) {
            drawn_.Text(kLeft, line.Y, line.Text);
            lastY = line.Y;
        } else {
            // The bounds go on the next text line, indented.
            drawn_.Text(kLeft + TextWidthTwips(font, "Balnks "), lastY + TextHeightTwips(font), line.Text);
        }
    }
    // Qt repaints later, through Form_Paint, so drawn_ has to be complete by now.
    update();
}

void OP00OptimumCI::Form_Paint(QPainter& p) { PaintDrawing(p, drawn_); }

void OP00OptimumCI::Form_Resize() { FollowOptimumWindowState(*this); }

void OP00OptimumCI::cmdOk_Click() { Unload(); }

void OP00OptimumCI::cmdCancel_Click() { Unload(); }

void OP00OptimumCI::CmdPrint_Click() {
    if (!PrepareToPrint(App, true, AskForInitialsIfWanted)) return;
    Print_CL();
}

void OP00OptimumCI::Print_CL() {
    if (!ci_.Computed) return;
    // The lambda takes its own copy of the interval, so what is printed does not depend on this
    // screen or its ci_; Rec and App are read as they stand when it runs.
    const ConfidenceInterval ci = ci_;
    PrintOnProgramPrinter("Confidence Interval",
                          [ci](Surface& printer) { PrintConfidenceInterval(printer, Rec, App, ci); });
}

void OP00OptimumCI::CmdHelp_Click() { ShowScreenHelp(help::OP00OptimumCI); }

// The back-transformation takes the bound as this screen shows it (SNValue keeps its single).
void OP00OptimumCI::CmdTransformLow_Click() {
    // The bound goes into Ana before the screen is shown, since OP03CITransfrmL reads it back from
    // there in SourceSN; false picks the low bound.
    CarrySNValue(Ana, BoundAsShown(ci_, false));
    Forms::Get<OP03CITransfrmL>().Show(vbModal);
}

void OP00OptimumCI::CmdTransformHigh_Click() {
    // true picks the high bound. Both transform screens read the same carried value, so it has to
    // be set anew before each showing.
    CarrySNValue(Ana, BoundAsShown(ci_, true));
    Forms::Get<OP03CITransfrmH>().Show(vbModal);
}

}  // namespace kv
