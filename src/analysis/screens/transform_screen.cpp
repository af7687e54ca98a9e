#include "analysis/screens/transform_screen.h"

#include <QPalette>
#include <algorithm>

#include "analysis/analysis_state.h"
#include "analysis/optimum_report.h"
#include "analysis/quality_characteristic.h"
#include "analysis/screens/optimum_screen_support.h"
#include "core/app_state.h"
#include "core/experiment_file.h"
#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/report_frame.h"
#include "core/screens/Initial_Entry.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_help.h"
#include "core/screens/shared_state.h"
#include "platform/qt/controls.h"
#include "platform/qt/hourglass_guard.h"
#include "platform/qt/printing.h"

namespace kv {

namespace {

constexpr double kLeft = 400;

const char* const kNote =
    "Note: This transformation is only VALID when S/N is formulated using the standard definition; S/N = -10 "
    "Log(MSD). Transformation is not possible when S/N is defined differently using two or more variables.";

QLabel* RowLabel(QWidget* parent, const char* name, const char* text, int left, int top, int width) {
    return NewLabel(parent, name, text, left, top, width, 255);
}

QPushButton* SideButton(QWidget* parent, const char* name, const char* text, int top) {
    return NewButton(parent, name, text, 8160, top, 915, 270);
}

void Ink(QLabel* l, const QColor& color) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
}

void WhiteBox(QLabel* l) {
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, Qt::white);
    l->setPalette(pal);
}

}  // namespace

TransformScreen::TransformScreen(TransformScreenDesign design) : design_(std::move(design)) {}

void TransformScreen::CreateControls() {
    SetCaption(design_.Caption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    setWindowIcon(ProgramIcon());
    setFont(DrawingFont());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    Move(0, 0, design_.Width, design_.Height);

    DummyLabel = RowLabel(this, "DummyLabel", "Expt File:", 240, 120, 960);
    FileLabel = RowLabel(this, "FileLabel", "", 1200, 120, 1455);
    Ink(FileLabel, design_.FileColor);
    DummyLabel2 = RowLabel(this, "DummyLabel2", "Data Type:", 240, design_.DataRowTop, 1080);
    DataLabel = RowLabel(this, "DataLabel", "", 1320, design_.DataRowTop, 2055);
    DummyLabel3 = RowLabel(this, "DummyLabel3", "QC Type:", design_.QCCaptionLeft, design_.DataRowTop, 855);
    QCLabel = RowLabel(this, "QCLabel", "", design_.QCLabelLeft, design_.DataRowTop, 2055);
    WhiteBox(DataLabel);
    WhiteBox(QCLabel);

    QFont buttonFont("Arial");
    buttonFont.setPointSizeF(8.25);
    // Twenty pixels apart, so that no two buttons share a border.
    CmdOk = SideButton(this, "CmdOk", "&Return", 120);
    CmdCancel = SideButton(this, "CmdCancel", "&Cancel", 420);
    CmdHelp = SideButton(this, "CmdHelp", "&Help", design_.ButtonsHelpBeforePrint ? 720 : 1020);
    CmdPrint = SideButton(this, "CmdPrint", "&Print", design_.ButtonsHelpBeforePrint ? 1020 : 720);
    for (QPushButton* b : {CmdOk, CmdCancel, CmdHelp, CmdPrint}) b->setFont(buttonFont);
    CmdOk->setDefault(true);
    CmdPrint->setEnabled(false);
    SetCancelButton(CmdCancel);
    setTabOrder(CmdOk, CmdCancel);
    setTabOrder(CmdCancel, CmdHelp);
    setTabOrder(CmdHelp, CmdPrint);

    if (design_.HasNote) {
        LblNote = NewLabel(this, "LblNote", kNote, 240, design_.NoteTop, design_.NoteWidth, 975);
        LblNote->setWordWrap(true);
        Ink(LblNote, design_.NoteColor);
    }
    if (!design_.Explanation.empty()) {
        Text1 = new QPlainTextEdit(this);
        Text1->setObjectName("Text1");
        Text1->setReadOnly(true);
        Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Text1->setPlainText(QString::fromStdString(design_.Explanation));
        PlaceTwips(Text1, design_.ExplanationLeft, 1320, design_.ExplanationWidth, design_.ExplanationHeight);
        setTabOrder(CmdPrint, Text1);
    }

    connect(CmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(CmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
}

void TransformScreen::Form_Load() {
    drawn_.Clear();
    FileLabel->setText(QString::fromStdString(UpperCase(Rec.CurrentFileName)));
    // Only S/N analyses reach these screens.
    DataLabel->setText(" S/N Ratio");
    QCLabel->setText(QString::fromStdString(AnalysisQCLabel(Rec.QCType, Ana.NominalSNTypeShown)));
    CmdOk->setFocus();
}

void TransformScreen::Form_Activate() {
    CmdPrint->setEnabled(true);
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Center();
    Draw();
}

void TransformScreen::Draw() {
    drawn_.Clear();
    const QFont font = DrawingFont();
    const double h = TextHeightTwips(font);

    const std::string heading = "Estimate of expected results from S/N ratio ";
    const double w = TextWidthTwips(font, heading);
    drawn_.Text(kLeft, 1000, heading);
    drawn_.Line(kLeft, 1000 + h, kLeft + w, 1000 + h);

    bt_ = RunBackTransform(Ana, SourceSN(), Rec.QCType, TransformTargetOf(Rec, Ana));
    const BackTransformTexts t = BackTransformLines(bt_);
    if (bt_.Nominal) {
        const double x = kLeft + w + 100;
        drawn_.Text(x, 1000, t.TargetCaption);
        drawn_.Text(x + TextWidthTwips(font, t.TargetCaption), 1000, t.TargetText,
                    ToRgb(design_.TargetColor));
    }
    // Each line below the one before by its gap (a line within a group, a wider one between groups), never
    // by less than the font's own line, so that no two lines overlap in a larger font. A line wider than the
    // room the window leaves it, left of the explanation box where there is one (a figure of many digits, a
    // refusal's sentence), goes on over further lines at its blanks, and the lines below move down.
    const double near = std::max(200.0, h), apart = std::max(300.0, h + 100);
    const double right = (design_.Explanation.empty() ? design_.Width : design_.ExplanationLeft) - 120;
    const auto width = [&font](const std::string& text) { return TextWidthTwips(font, text); };
    double y = 1300;
    const auto draw = [&](double gap, double left, const std::string& text) {
        y += gap - h;
        for (const std::string& part : LinesWithin(width, text, right - left)) {
            y += h;
            drawn_.Text(left, y, part);
        }
    };
    const std::pair<double, const std::string*> lines[] = {
        {h, &t.SNLine},          {apart, &t.MSDLine},     {near, &t.WhereLine},   {near, &t.DefinitionLine},
        {apart, &t.AverageLine}, {apart, &t.FormulaLine}, {apart, &t.UnitsLine1}, {near, &t.UnitsLine2},
        {apart, &t.ResultLine},
    };
    y -= h;
    for (const auto& [gap, text] : lines) draw(gap, kLeft, *text);
    if (bt_.Nominal) {
        // The pair and the last line follow the result line by text lines.
        if (!t.PairLine.empty()) draw(h, kLeft + TextWidthTwips(font, t.PairIndent), t.PairLine);
        draw(t.PairLine.empty() ? 2 * h : h, kLeft, t.BasedOnLine);
    } else {
        draw(apart, kLeft, t.BasedOnLine);
    }
    update();
}

void TransformScreen::Form_Paint(QPainter& p) { PaintDrawing(p, drawn_); }

void TransformScreen::Form_Resize() { FollowOptimumWindowState(*this); }

void TransformScreen::cmdOk_Click() { Unload(); }

void TransformScreen::cmdCancel_Click() { Unload(); }

void TransformScreen::CmdPrint_Click() {
    if (!PrepareToPrint(App, true, AskForInitialsIfWanted)) return;
    PrintTransform();
}

void TransformScreen::PrintTransform() {
    // The S/N as it stands at the moment of printing.
    const BackTransform bt = RunBackTransform(Ana, SourceSN(), Rec.QCType, TransformTargetOf(Rec, Ana));
    PrintOnProgramPrinter("Transformation",
                          [bt](Surface& printer) { kv::PrintTransform(printer, Rec, App, bt); });
}

void TransformScreen::CmdHelp_Click() { ShowScreenHelp(help::Transform); }

}  // namespace kv
