#pragma once
// The chart control: shows a chart model (platform/chart/chart_model.h) with Qt Charts, with the chart title
// on top, the legend beside the plot and the bottom title under it. A graph screen keeps one control, fills
// its model through Model() or the numbered settings, and asks for the drawing with setting 21 := 3 (or
// Draw()); each drawing ends with the SDKPaint signal.
//
//     ResGraph = new ChartControl(this);
//     ChartModel& m = ResGraph->Model();
//     m.SetNumSets(1); m.SetNumPoints(n); ...
//     ResGraph->Set(kChartDrawRequest, kChartDraw);
//
// A graph screen's Print button calls PrintGraphScreen (core/screens/graph_print_screen.h) with its control
// and its options (question, initials, page frame); that runs the print setup and PrintGraph
// (core/graph_printing.h), which draws the model with Printer().Chart(left, top, width, height, model). The
// printer lays the chart out at the printed size in screen pixels and then scales the drawing onto the page,
// so fonts keep their size on paper (a very small chart is laid out larger and drawn smaller, so that nothing
// is cut). Tests read the printed chart back from the recording printer (RecordingSurface::Charts()).
//
// What the graphs need of the model: bars (several sets side by side), stacked bars (kind code 3), floating
// bars (a hidden lowest set), a line per set with points left out (164) and the dashed mean line (63 := 17),
// a pie of set 1 with a colour per slice, a colour per bar of a one-set bar graph, legends per set,
// value-axis bounds (118/119) and tick count, an axis that reads from an offset, and the x-y kind of the
// distribution and loss diagrams (curves of thousands of points, marker lines, a band, a subtitle). Every
// numbered axis is ticked at the model's round ticks (AxisTicks).
//
// On paper (SetTextPoints above 0, as RenderChart does) every text is that size (8 points: the smallest
// printed text), a long title breaks into lines, a long bar label into two, the legend goes under the plot
// as wrapping text, and pie slices carry their shares while the legend names them, so nothing is cut.
#include <QLabel>
#include <QRectF>
#include <QWidget>

#include "platform/chart/chart_model.h"

class QPainter;
class QChart;
class QChartView;

namespace kv {

class ChartControl : public QWidget {
    Q_OBJECT

  public:
    explicit ChartControl(QWidget* parent = nullptr);

    ChartModel& Model() { return model_; }
    const ChartModel& Model() const { return model_; }
    // Replaces the model and draws it.
    void SetModel(const ChartModel& model);
    // Builds the picture from the model as it stands.
    void Draw();
    // Every text at this size in points from the next drawing on (0: the screen's sizes).
    void SetTextPoints(double points);

    // The numbered settings; 21 := 3 draws.
    void Set(int setting, double value);
    void SetText(int setting, const std::string& text);
    void SetIndexed(int setting, int index, double value);
    void SetIndexedText(int setting, int index, const std::string& text);

    QChart* Chart() const { return chart_; }
    QChartView* View() const { return view_; }
    QLabel* BottomTitleLabel() const { return bottom_; }

  signals:
    // After every drawing; the handlers draw nothing over the chart.
    void SDKPaint();

  private:
    void LayOutForPaper();

    ChartModel model_;
    double textPoints_ = 0;
    QChart* chart_ = nullptr;
    QChartView* view_ = nullptr;
    QLabel* bottom_ = nullptr;
    QLabel* legend_ = nullptr;  // the legend on paper
};

// Builds the series, axes, titles and legend of `model` into `chart`, replacing what it held. With
// `textPoints` above 0 every text takes that size in points (the title more), as on paper; else the screen's.
void BuildChart(QChart& chart, const ChartModel& model, double textPoints = 0);

// Draws `model` into `target` (device coordinates of the painter): lays the chart out at the target's size
// in screen pixels, then scales that picture into the target.
void RenderChart(QPainter& painter, const QRectF& target, const ChartModel& model);

}  // namespace kv
