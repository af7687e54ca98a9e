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
// A graph prints through the printer: Printer().Chart(left, top, width, height, ResGraph->Model()) (see
// core/graph_printing.h for the whole print procedure). The printer lays the chart out at the printed size
// in screen pixels and then scales the drawing onto the page, so fonts keep their size on paper.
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
    ChartModel model_;
    QChart* chart_ = nullptr;
    QChartView* view_ = nullptr;
    QLabel* bottom_ = nullptr;
};

// Builds the series, axes, titles and legend of `model` into `chart`, replacing what it held.
void BuildChart(QChart& chart, const ChartModel& model);

// Draws `model` into `target` (device coordinates of the painter): lays the chart out at the target's size
// in screen pixels, then scales that picture into the target.
void RenderChart(QPainter& painter, const QRectF& target, const ChartModel& model);

}  // namespace kv
