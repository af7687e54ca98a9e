#pragma once
// What the explorer screens share: a light grey form that shows its drawing (the engine's strokes, the curve
// seen growing), read-out boxes, input boxes held to the explorers' filter, the labels a plot moves, the
// "Return" button, the range and colour an explorer keeps between plots, and the one way a refused press
// takes the last plot away and names the box.
//
// While a curve grows the screen still answers its close box, "Return" and "Refresh" (which end the showing
// at once); a plot button pressed meanwhile does nothing.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <string>
#include <vector>

#include "platform/chart/drawing_model.h"
#include "platform/qt/drawing_painter.h"
#include "platform/qt/form.h"
#include "quality/explorers/explorer_canvas.h"

namespace kv {

// The title label's caption before the first plot, and again once a plot is gone.
inline constexpr const char* kPlotFunctionsTitle = "Plot Functions";

class ExplorerScreen : public Form {
    Q_OBJECT

  public:
    const DrawingModel& Drawing() const { return drawing_; }
    // A curve is being shown growing.
    bool Revealing() const { return revealing_; }
    // The range and colour kept from one plot to the next.
    const ExplorerKeep& Kept() const { return keep_; }
    // The labels the plots place (every AddMark), in the order they were made; none once the screen is
    // unloaded.
    std::vector<QLabel*> Marks() const;
    // The title and the four range read-outs a plot fills (SetPlotTexts); none once the screen is unloaded.
    QLabel* PlotTitle() const { return plotTitle_; }
    std::vector<QLineEdit*> PlotReadouts() const;

  protected:
    // The caption and the client area in twips.
    void SetUpForm(const std::string& caption, double widthTwips, double heightTwips);
    QPushButton* AddButton(const char* name, const QString& text, double left, double top, double width,
                           double height = 255);
    // The "Return" button, Command1: unloads the screen.
    QPushButton* AddReturn(double left, double top, double width, double height = 255);
    QLineEdit* AddInput(const char* name, const QString& text, double left, double top, double width,
                        double height = 285);
    // A box the program writes and the user only reads: grey, dark red text, one blank to start, each figure
    // shown from its first digit (ShowsFromFirstDigit).
    QLineEdit* AddReadout(const char* name, double left, double top, double width, double height = 240);
    // A caption that ends at `right`, right-aligned.
    QLabel* AddCaption(const char* name, const QString& text, double right, double top, double width,
                       double height = 255);
    // A label the plots move; hidden until a plot shows it.
    QLabel* AddMark(const char* name, const QString& text, double width, double height = 255);
    // A fixed text lying over the plot area.
    QPlainTextEdit* AddExplanation(const char* name, const QString& text, double left, double top,
                                   double width, double height);
    QRadioButton* AddOption(QGroupBox* frame, const char* name, const QString& text, double left, double top,
                            double width, double height = 255);
    // Runs the explorers' filter on every change of the box's text: a beep and an empty box for a text it
    // refuses.
    void Filter(QLineEdit* box, double lower, bool numericTest);

    // A box's text as the engine reads it.
    static std::string TextOf(const QLineEdit* box);
    // A figure for its read-only box; a blank for none (after a refusal no figure of an earlier press stays).
    static QString FigureText(const std::string& figure);
    void Place(const std::vector<LabelPlacement>& labels);
    void Refuse(const std::string& text);

    // The title label and the four range read-outs a plot of this explorer fills; set once, when the
    // controls are made.
    struct Readouts {
        QLineEdit *Xmin, *Xmax, *XGrid, *YGrid;
    };
    void SetPlotTexts(QLabel* title, Readouts boxes);
    // Shows a plot the engine drew: its title and read-outs, the labels placed before the curve, the curve
    // growing, then the labels placed after it (unless the screen was closed or cleared meanwhile).
    void ShowPlot(const ExplorerPlot& plot, int pacingCount);
    // A new choice of plot, a change of mode or a refused press: the drawing goes with every label a plot
    // placed, the title and read-outs (SetPlotTexts) and the kept range, so that the next plot shows its own
    // on a range of its own; the colour goes on. PlotForgotten then takes away what is the explorer's own.
    void ForgetPlot();
    virtual void PlotForgotten() {}
    // The one display of a refused press: when the values are refused (`refusal`, naming the box) or, the
    // values standing, their plot (`plotRefusal`), the last plot, which was of other values, goes
    // (ForgetPlot), `cover` (the text lying over the plot area, if given) comes back over it, and a message
    // says why: for a plot refused, that `shownFigures` are shown but the plot cannot be drawn. Answers
    // whether the press was refused; a refused press shows nothing more.
    bool RefusedPress(const std::string& refusal, const std::string& plotRefusal, const char* shownFigures,
                      QWidget* cover = nullptr);

    void ClearDrawing();
    // Shows the strokes from `first` growing, `pacingCount` microseconds apart (immediate in tests). False
    // when the screen was closed or the drawing cleared meanwhile: the plot then stops where it is.
    bool Reveal(size_t first, int pacingCount);

    void Form_Paint(QPainter& p) override;
    void Form_Unload(int& cancel) override;

    DrawingModel drawing_;
    DrawingPainter painter_{*this, drawing_};
    bool revealing_ = false;
    // Kept while the screen is closed too: the colours go on where they were when it opens again.
    ExplorerKeep keep_;

  private:
    void ShowReadouts(const CanvasReadouts& r);

    // The controls go with the screen at each unload and are made anew at the next opening: these are let go
    // at the unload, and each turns null when its control is destroyed however that comes about.
    std::vector<QPointer<QLabel>> marks_;
    QPointer<QLabel> plotTitle_;
    QPointer<QLineEdit> plotXmin_, plotXmax_, plotXGrid_, plotYGrid_;
    void ForgetControls();
};

}  // namespace kv
