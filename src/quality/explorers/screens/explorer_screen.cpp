#include "quality/explorers/screens/explorer_screen.h"

#include <QPainter>
#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/figure_box.h"

namespace kv {

namespace {
const QColor kFormGrey(192, 192, 192);
}

std::vector<QLabel*> ExplorerScreen::Marks() const {
    std::vector<QLabel*> marks;
    for (const QPointer<QLabel>& l : marks_)
        if (l) marks.push_back(l);
    return marks;
}

std::vector<QLineEdit*> ExplorerScreen::PlotReadouts() const {
    std::vector<QLineEdit*> boxes;
    for (QLineEdit* b : {plotXmin_.data(), plotXmax_.data(), plotXGrid_.data(), plotYGrid_.data()})
        if (b) boxes.push_back(b);
    return boxes;
}

void ExplorerScreen::ForgetControls() {
    marks_.clear();
    plotTitle_ = nullptr;
    plotXmin_ = plotXmax_ = plotXGrid_ = plotYGrid_ = nullptr;
}

void ExplorerScreen::SetUpForm(const std::string& caption, double widthTwips, double heightTwips) {
    // What a plot places is made anew with the controls of this opening.
    ForgetControls();
    SetCaption(caption);
    setFixedSize(TwipsToPixelsX(widthTwips), TwipsToPixelsY(heightTwips));
    drawing_.SetArea(widthTwips, heightTwips);
}

QPushButton* ExplorerScreen::AddButton(const char* name, const QString& text, double left, double top,
                                       double width, double height) {
    return NewButton(this, name, text, left, top, width, height);
}

QPushButton* ExplorerScreen::AddReturn(double left, double top, double width, double height) {
    QPushButton* b = AddButton("Command1", "Return", left, top, width, height);
    connect(b, &QPushButton::clicked, this, [this] { Unload(); });
    return b;
}

QLineEdit* ExplorerScreen::AddInput(const char* name, const QString& text, double left, double top,
                                    double width, double height) {
    auto* box = new QLineEdit(text, this);
    box->setObjectName(name);
    PlaceTwips(box, left, top, width, height);
    return box;
}

QLineEdit* ExplorerScreen::AddReadout(const char* name, double left, double top, double width,
                                      double height) {
    QLineEdit* box = AddInput(name, " ", left, top, width, height);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setStyleSheet("QLineEdit { background: rgb(192, 192, 192); color: rgb(192, 0, 0); }");
    ShowsFromFirstDigit(box);
    return box;
}

QLabel* ExplorerScreen::AddCaption(const char* name, const QString& text, double right, double top,
                                   double width, double height) {
    QLabel* l = NewLabel(this, name, text, right - width, top, width, height);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLabel* ExplorerScreen::AddMark(const char* name, const QString& text, double width, double height) {
    // Under the plot area until a plot places it.
    QLabel* l = NewLabel(this, name, text, 1000, 6600, width, height);
    l->hide();
    marks_.push_back(l);
    return l;
}

QPlainTextEdit* ExplorerScreen::AddExplanation(const char* name, const QString& text, double left, double top,
                                               double width, double height) {
    auto* t = new QPlainTextEdit(text, this);
    t->setObjectName(name);
    t->setReadOnly(true);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setStyleSheet("QPlainTextEdit { background: white; color: black; }");
    PlaceTwips(t, left, top, width, height);
    return t;
}

QRadioButton* ExplorerScreen::AddOption(QGroupBox* frame, const char* name, const QString& text, double left,
                                        double top, double width, double height) {
    auto* o = NewOption(frame, name, text, left, top, width, height);
    return o;
}

void ExplorerScreen::Filter(QLineEdit* box, double lower, bool numericTest) {
    connect(box, &QLineEdit::textChanged, this, [box, lower, numericTest](const QString& text) {
        if (FilterExplorerInput(text.toStdString(), lower, numericTest) == FilterVerdict::Keep) return;
        ScreenBeep();
        box->setText("");
    });
}

std::string ExplorerScreen::TextOf(const QLineEdit* box) { return box->text().toStdString(); }

QString ExplorerScreen::FigureText(const std::string& figure) {
    return QString::fromStdString(figure.empty() ? " " : figure);
}

void ExplorerScreen::ShowReadouts(const CanvasReadouts& r) {
    const std::pair<QLineEdit*, const std::string*> boxes[] = {
        {plotXmin_, &r.Xmin}, {plotXmax_, &r.Xmax}, {plotXGrid_, &r.XGrid}, {plotYGrid_, &r.YGrid}};
    // Each a read-out (AddReadout), shown from its first digit.
    for (const auto& [box, text] : boxes)
        if (box) box->setText(QString::fromStdString(*text));
}

void ExplorerScreen::Place(const std::vector<LabelPlacement>& labels) {
    for (const LabelPlacement& p : labels) {
        auto* l = findChild<QLabel*>(QString::fromStdString(p.Name));
        if (!l) continue;
        if (p.Caption) l->setText(QString::fromStdString(*p.Caption));
        if (p.Moves) {
            PlaceMarkTwips(l, p.Left, p.Top);
            // A caption placed beyond the form's edge (a target far to one side) stays whole at the edge.
            l->move(std::clamp(l->x(), 0, std::max(0, width() - l->width())), l->y());
        }
        if (p.Visibility == LabelShow::Show) {
            l->show();
            l->raise();
        } else if (p.Visibility == LabelShow::Hide) {
            l->hide();
        }
    }
}

void ExplorerScreen::Refuse(const std::string& text) { MsgBox(text, vbExclamation, "Invalid"); }

void ExplorerScreen::SetPlotTexts(QLabel* title, Readouts boxes) {
    plotTitle_ = title;
    plotXmin_ = boxes.Xmin;
    plotXmax_ = boxes.Xmax;
    plotXGrid_ = boxes.XGrid;
    plotYGrid_ = boxes.YGrid;
}

void ExplorerScreen::ShowPlot(const ExplorerPlot& plot, int pacingCount) {
    if (plotTitle_) plotTitle_->setText(QString::fromStdString(plot.Title));
    ShowReadouts(plot.Readouts);
    Place(plot.Before);
    if (Reveal(plot.CurveFirst, pacingCount)) Place(plot.After);
}

void ExplorerScreen::ForgetPlot() {
    keep_.Range = {};
    ClearDrawing();
    for (QLabel* l : Marks()) l->hide();
    if (plotTitle_) plotTitle_->setText(kPlotFunctionsTitle);
    ShowReadouts({" ", " ", " ", " "});
    PlotForgotten();
}

bool ExplorerScreen::RefusedPress(const std::string& refusal, const std::string& plotRefusal,
                                  const char* shownFigures, QWidget* cover) {
    if (refusal.empty() && plotRefusal.empty()) return false;
    ForgetPlot();
    if (cover) {
        cover->show();
        cover->raise();
    }
    Refuse(refusal.empty()
               ? std::string(shownFigures) + " are shown, but the plot cannot be drawn: " + plotRefusal
               : refusal);
    return true;
}

void ExplorerScreen::ClearDrawing() {
    drawing_.Clear();
    update();
}

bool ExplorerScreen::Reveal(size_t first, int pacingCount) {
    const uint64_t clears = drawing_.ClearCount();
    revealing_ = true;
    painter_.ShowPaced(first, std::chrono::microseconds(pacingCount), DrawingPainter::Input::LetIn);
    revealing_ = false;
    return IsLoaded() && drawing_.ClearCount() == clears;
}

void ExplorerScreen::Form_Paint(QPainter& p) {
    p.fillRect(rect(), kFormGrey);
    painter_.Paint(p);
}

void ExplorerScreen::Form_Unload(int& cancel) {
    (void)cancel;
    // Ends a curve still growing; the drawing goes with the screen, and so do the controls.
    drawing_.Clear();
    ForgetControls();
}

}  // namespace kv
