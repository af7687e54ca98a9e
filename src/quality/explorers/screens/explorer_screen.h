#pragma once
// What the explorer screens share: a light grey form that shows its drawing (the engine's strokes, the curve
// seen growing), read-out boxes, input boxes held to the explorers' filter, the labels a plot moves, the
// "Return" button, and the message for a plot that cannot be drawn.
//
// While a curve grows the screen still answers its close box, "Return" and "Refresh" (which end the showing
// at once); a plot button pressed meanwhile does nothing.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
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

  protected:
    // The caption and the client area in twips.
    void SetUpForm(const std::string& caption, double widthTwips, double heightTwips);
    QPushButton* AddButton(const char* name, const QString& text, double left, double top, double width,
                           double height = 255);
    // The "Return" button, Command1: unloads the screen.
    QPushButton* AddReturn(double left, double top, double width, double height = 255);
    QLineEdit* AddInput(const char* name, const QString& text, double left, double top, double width,
                        double height = 285);
    // A box the program writes and the user only reads: grey, dark red text, one blank to start.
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
    void ShowReadouts(const CanvasReadouts& r, QLineEdit* xmin, QLineEdit* xmax, QLineEdit* xgrid,
                      QLineEdit* ygrid);
    void Place(const std::vector<LabelPlacement>& labels);
    void Refuse(const std::string& text);

    // Shows a plot the engine drew: its title and read-outs, the labels placed before the curve, the curve
    // growing, then the labels placed after it (unless the screen was closed or cleared meanwhile).
    struct Readouts {
        QLineEdit *Xmin, *Xmax, *XGrid, *YGrid;
    };
    void ShowPlot(const ExplorerPlot& plot, QLabel* title, Readouts boxes, int pacingCount);
    // The last plot's title and read-outs go with its drawing: the title reads kPlotFunctionsTitle again and
    // the read-outs hold their one blank.
    void ForgetPlotTexts(QLabel* title, Readouts boxes);

    void ClearDrawing();
    // Shows the strokes from `first` growing, `pacingCount` microseconds apart (immediate in tests). False
    // when the screen was closed or the drawing cleared meanwhile: the plot then stops where it is.
    bool Reveal(size_t first, int pacingCount);

    void Form_Paint(QPainter& p) override;
    void Form_Unload(int& cancel) override;

    DrawingModel drawing_;
    DrawingPainter painter_{*this, drawing_};
    bool revealing_ = false;
};

}  // namespace kv
