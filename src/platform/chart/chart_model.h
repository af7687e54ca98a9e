#pragma once
// The chart control as the graph screens see it, without any drawing: what kind of chart, how many data sets
// and points, the value of each set at each point, the point labels and set legends, the titles, the value
// axis and a few looks. The Qt control (platform/qt/chart_control.h) shows a model on screen, and the printer
// draws one with Surface::Chart, so a printed graph is recorded and tested like a report.
//
// A graph screen fills a model either through the named members or through the numbered settings it was
// written against (the `Set...` functions below); both reach the same data. Numbered settings:
//
//   8   bottom title (the line under the chart)          43  chart title
//   44  kind code: 2 pie, 3 stacked bars, 4 bars, 6 line, 7 points, 1 x-y
//   66  number of points                                   67  number of data sets
//   101 current point                                      102 current data set
//   158 (point) value of the point in the current set      168 (point) label of the point
//   164 (point) mark: 1 leaves the point out of its line   169 (item) legend text of a data set
//   157 (item) style of a data set: its colour code       118 / 119 top / bottom of the value axis
//   21  drawing request: 3 draw the data now in, 2 before printing (the chart keeps its last drawing)
//   35  size of the chart title in percent of the normal size (125 on most graph screens)
//   63  17 draws a dashed line at the mean of the plotted values of set 1 (the main-effect graphs)
// Every other number (15, 17, 37, 111, 112, 116, 123 ...) is kept as given and read back unchanged; the
// drawing does not depend on it.
//
// Filling a bar graph of two sets over three points:
//     ChartModel m;
//     m.SetKind(ChartKind::Bar);
//     m.SetNumSets(2); m.SetNumPoints(3);
//     for (int s = 1; s <= 2; ++s)
//         for (int p = 1; p <= 3; ++p) m.SetValue(s, p, v[s][p]);
//     m.SetPointLabel(1, "A"); ... m.SetLegend(1, "Before"); m.SetLegend(2, "After");
//     m.Title = "..."; m.BottomTitle = "(Date:...)";
//     chartControl->SetModel(m);            // on screen
//     Printer().Chart(left, top, w, h, m);   // on paper, inches from the printable area's top-left
// The x-y kind (the curves of the distribution and loss diagrams) gives every point of a set its own x on a
// value axis, draws each set as a plain line (no markers, no point labels; a few thousand points are usual),
// and can add vertical marker lines across the plot and a shaded band between two x values:
//     m.SetKind(ChartKind::XY);
//     m.SetNumSets(2); m.SetNumPoints(2000);
//     m.SetXY(1, p, x, y); ...
//     m.SetSetColourRgb(2, 0x800000); m.SetSetLineStyle(2, PenStyle::Dash);
//     m.MarkerLines.push_back({lsl, PenStyle::Dash, 0xFF0000, "LCL"});
//     m.Band = ChartBand{lsl, usl, 0xE8F0E8, "Tolerance"};
//
// Every numbered axis (the value axis, and the x axis of the x-y kind) is ticked at round numbers inside the
// range the model gives: AxisTicks below.
//
// Indices count from 1 as the screens count them; an index beyond the counts set is run-time error 9
// "Subscript out of range" (the counts may grow at any time and keep what was set).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/chart/pen_style.h"

namespace kv {

enum class ChartKind { Bar, StackedBar, Line, Points, Pie, XY };

// A vertical line across the plot of an x-y chart, with its label at its top.
struct ChartMarkerLine {
    double X = 0;
    PenStyle Style = PenStyle::Solid;
    unsigned Rgb = 0;  // 0xRRGGBB
    std::string Label;
    bool operator==(const ChartMarkerLine&) const = default;
};

// A shaded stretch of the plot between two x values of an x-y chart (behind the curves).
struct ChartBand {
    double From = 0;
    double To = 0;
    unsigned Rgb = 0xE6E6E6;
    std::string Label;  // in the legend
    bool operator==(const ChartBand&) const = default;
};

// A tick of a numbered axis: where it stands (in the axis' plotted units) and the number it reads.
struct AxisTick {
    double Position = 0;
    std::string Label;
    bool operator==(const AxisTick&) const = default;
};

// Ticks at round numbers (1, 2 or 5 times a power of ten apart) inside [lo, hi], about `intervals` of them
// apart (0: the chart chooses), each written with the decimals its step needs ("0.035", "-20", "1500000").
// The axis reads a position plus `offset`: the ticks fall on round readings.
std::vector<AxisTick> AxisTicks(double lo, double hi, int intervals = 0, double offset = 0);

// Setting numbers of the chart control.
enum ChartSetting : int {
    kChartBottomTitle = 8,
    kChartDrawRequest = 21,
    kChartTitleSize = 35,
    kChartTitle = 43,
    kChartKind = 44,
    kChartMeanLine = 63,
    kChartNumPoints = 66,
    kChartNumSets = 67,
    kChartCurrentPoint = 101,
    kChartCurrentSet = 102,
    kChartAxisTop = 118,
    kChartAxisBottom = 119,
    kChartSetStyle = 157,
    kChartValue = 158,
    kChartPointMark = 164,
    kChartPointLabel = 168,
    kChartLegend = 169,
};

// Drawing requests.
inline constexpr int kChartDraw = 3;
inline constexpr int kChartBeforePrint = 2;
// Setting 63's value that turns the mean line on.
inline constexpr int kChartMeanLineOn = 17;

// The colour of a colour code as 0xRRGGBB: 0 to 15 the sixteen customary colours (0 black, 1 blue, 2 green,
// 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey, 8 dark grey ... 14 yellow, 15 white), 16 and above a
// palette of distinguishable fill colours that repeats every 16 codes.
unsigned ChartColour(int code);

class ChartModel {
  public:
    std::string Title;
    std::string BottomTitle;
    std::string Subtitle;    // a smaller line under the title
    std::string XAxisTitle;  // under the point labels
    std::string YAxisTitle;
    std::string FontFamily;  // of every text of the chart; empty: the program's font
    int TitleSizePercent = 100;
    bool MeanLine = false;       // dashed line at the mean of set 1's plotted values (line and point charts)
    bool LegendAtRight = false;  // the legend in a column beside the plot (pies always), else under it
    // Value axis: a bound not set follows the data.
    std::optional<double> AxisTop;
    std::optional<double> AxisBottom;
    int YTickIntervals = 0;  // 0: the chart chooses
    // The value axis reads a plotted height plus this (a stack drawn on a base reads from where the base
    // stands for).
    double ValueAxisOffset = 0;
    // The x axis of the x-y kind: a bound not set follows the data, the marker lines and the band.
    std::optional<double> XAxisMin;
    std::optional<double> XAxisMax;
    std::vector<ChartMarkerLine> MarkerLines;  // x-y kind
    std::optional<ChartBand> Band;             // x-y kind
    int DrawRequest = 0;                       // 3 once the data are in, 2 while printing

    ChartKind Kind() const { return kind_; }
    void SetKind(ChartKind k) { kind_ = k; }
    // The kind by its code (1 x-y, 2 pie, 3 stacked bars, 4 bars, 6 line, 7 points); any other code leaves
    // it.
    void SetKindCode(int code);
    int KindCode() const;

    int NumPoints() const { return points_; }
    int NumSets() const { return sets_; }
    void SetNumPoints(int n);  // 0 to 20000
    void SetNumSets(int n);    // 0 to 64

    double Value(int set, int point) const;
    void SetValue(int set, int point, double v);
    // x of a point of a set (x-y kind); points not given one stand at their number.
    double X(int set, int point) const;
    void SetX(int set, int point, double x);
    void SetXY(int set, int point, double x, double y);
    const std::string& PointLabel(int point) const;
    void SetPointLabel(int point, const std::string& text);
    bool PointLeftOut(int point) const;
    void SetPointLeftOut(int point, bool out);
    const std::string& Legend(int set) const;
    void SetLegend(int set, const std::string& text);
    // A set's colour code (157): by default the sets take the palette in turn.
    int SetColourCode(int set) const;
    void SetSetColourCode(int set, int code);
    // A set's colour as 0xRRGGBB: the one given by RGB, else its colour code's.
    unsigned SetColourRgb(int set) const;
    void SetSetColourRgb(int set, unsigned rgb);
    PenStyle SetLineStyle(int set) const;
    void SetSetLineStyle(int set, PenStyle style);
    // A set that takes room but is not drawn, as the lower set of a floating bar.
    bool SetHidden(int set) const;
    void SetSetHidden(int set, bool hidden);
    // Colour of one point of a one-set bar graph or of a pie slice; none: the set's colour (bars) or the
    // palette in turn (slices).
    std::optional<int> PointColourCode(int point) const;
    void SetPointColourCode(int point, int code);
    // Texts of the value axis' ticks from the bottom (1) up; when any is set, they replace the numbers.
    const std::vector<std::string>& YLabels() const { return yLabels_; }
    void SetYLabel(int index, const std::string& text);  // 1 to 11
    std::string YLabel(int index) const;

    // --- The numbered settings
    int CurrentPoint() const { return currentPoint_; }
    int CurrentSet() const { return currentSet_; }
    void Set(int setting, double value);
    void SetText(int setting, const std::string& text);
    // Indexed settings (158, 164, 168, 169, 157): the index is a point or an item (a set).
    void SetIndexed(int setting, int index, double value);
    void SetIndexedText(int setting, int index, const std::string& text);
    double Get(int setting) const;
    std::string GetText(int setting) const;
    double GetIndexed(int setting, int index) const;
    std::string GetIndexedText(int setting, int index) const;

    // The value range the chart draws: the bounds set, else from the data (stacked sets add up, bars and
    // pies start at 0), widened a little so that no value sits on the frame. Never an empty range.
    std::pair<double, double> ValueRange() const;
    // The x range of the x-y kind: the bounds set, else the span of the points, marker lines and band with a
    // fiftieth more at each end.
    std::pair<double, double> XRange() const;
    // The ticks of the value axis (reading plus ValueAxisOffset) and of the x-y kind's x axis.
    std::vector<AxisTick> ValueTicks() const;
    std::vector<AxisTick> XTicks() const;

    bool operator==(const ChartModel&) const = default;

  private:
    void CheckPoint(int point) const;
    void CheckSet(int set) const;

    ChartKind kind_ = ChartKind::Bar;
    int points_ = 0;
    int sets_ = 0;
    int currentPoint_ = 1;
    int currentSet_ = 1;
    std::vector<std::vector<double>> values_;  // [set - 1][point - 1]
    std::vector<std::vector<std::optional<double>>> xs_;
    std::vector<std::string> pointLabels_;
    std::vector<bool> pointOut_;
    std::vector<std::optional<int>> pointColours_;
    std::vector<std::string> legends_;
    std::vector<int> setColours_;
    std::vector<std::optional<unsigned>> setRgb_;
    std::vector<PenStyle> setStyles_;
    std::vector<bool> setHidden_;
    std::vector<std::string> yLabels_;
    std::map<int, double> other_;  // display settings kept as given
};

}  // namespace kv
