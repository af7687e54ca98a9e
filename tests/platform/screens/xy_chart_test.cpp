// The x-y kind of chart (curves of many points, vertical marker lines, a shaded band) from the model to the
// screen and to a PDF (what the printer is handed: tests/core/graph_printing_test.cpp), and the round ticks
// every numbered axis takes.
#include <gtest/gtest.h>

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QTemporaryDir>

#include "core/graph_printing.h"
#include "platform/chart/chart_model.h"
#include "platform/distributions_chart_fixture.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/qt_printer_surface.h"
#include "support/pdf_file.h"

namespace kv {
namespace {

ChartModel Distributions() { return test::TwoDistributionsChart(); }

double Share(const QImage& img, QRgb rgb, int tolerance) {
    int hits = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (std::abs(qRed(c) - qRed(rgb)) < tolerance && std::abs(qGreen(c) - qGreen(rgb)) < tolerance &&
                std::abs(qBlue(c) - qBlue(rgb)) < tolerance)
                ++hits;
        }
    return static_cast<double>(hits) / (img.width() * img.height());
}

TEST(XYChart, TwoThousandPointsWithLinesAndABandShowAndDraw) {
    const ChartModel m = Distributions();
    EXPECT_EQ(m.KindCode(), 1);
    EXPECT_EQ(m.SetColourRgb(1), 0x008000u);  // colour code 2
    EXPECT_EQ(m.SetColourRgb(2), 0x800000u);
    // The x axis spans the points and the lines, with a little room; the curves stand on zero.
    const auto [left, right] = m.XRange();
    EXPECT_NEAR(left, 15 - 2.4, 1e-9);
    EXPECT_NEAR(right, 135 + 2.4, 1e-9);
    EXPECT_EQ(m.ValueRange().first, 0);

    // On screen: a plain line per set with all its points, the band, and the two lines.
    ChartControl control;
    control.SetModel(m);
    QList<QLineSeries*> curves;
    int bands = 0;
    for (QAbstractSeries* s : control.Chart()->series()) {
        if (auto* line = qobject_cast<QLineSeries*>(s)) curves << line;
        if (qobject_cast<QAreaSeries*>(s)) ++bands;
    }
    EXPECT_EQ(bands, 1);
    ASSERT_EQ(curves.size(), 4);  // two curves, two marker lines
    EXPECT_EQ(curves[0]->count(), 2000);
    EXPECT_FALSE(curves[0]->pointsVisible());
    EXPECT_EQ(curves[1]->pen().style(), Qt::DashLine);
    EXPECT_EQ(curves[2]->at(0).x(), 15);
    EXPECT_EQ(curves[2]->at(1).x(), 15);
    EXPECT_EQ(curves[2]->pen().color(), QColor(255, 0, 0));
    EXPECT_TRUE(control.Chart()->title().contains("(Current vs. Improved)"));
    auto* xAxis = qobject_cast<QCategoryAxis*>(control.Chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(xAxis, nullptr);
    EXPECT_EQ(xAxis->categoriesLabels().value(0), "20");  // round ticks: 20, 40 ...

    // Drawn: the curves' colours, the red and blue lines (thin, so blended at their edges) and the band's
    // shade all show.
    QImage img(800, 600, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    RenderChart(painter, QRectF(0, 0, 800, 600), m);
    painter.end();
    if (qEnvironmentVariableIsSet("KV_KEEP_REPORTS"))
        img.save(qEnvironmentVariable("KV_KEEP_REPORTS") + "/xy.png");
    const std::pair<QRgb, int> colours[] = {{qRgb(0, 128, 0), 20},
                                            {qRgb(128, 0, 0), 20},
                                            {qRgb(255, 0, 0), 80},
                                            {qRgb(0, 0, 255), 80},
                                            {qRgb(0xDD, 0xEE, 0xDD), 8}};
    for (const auto& [colour, tolerance] : colours)
        EXPECT_GT(Share(img, colour, tolerance), 0.0005) << std::hex << colour;
}

TEST(XYChart, PrintedGraphIsAPdfNamedAfterTheGraph) {
    QTemporaryDir dir;
    const std::string folder = test::ReportPdfFolder(dir);
    QtPrinterSurface printer(QtPrinterSurface::Destination::Pdf, [&] { return folder; });
    PrintGraph(printer, Distributions(), GraphPrintSettings());
    EXPECT_TRUE(QFileInfo(QString::fromStdString(printer.LastPdfPath()))
                    .fileName()
                    .startsWith("Variation Reduction Plot 20"));
    const test::PdfFile pdf = test::ReadPdf(printer.LastPdfPath());
    EXPECT_TRUE(pdf.Finished());
    EXPECT_EQ(pdf.Pages(), 1);
}

TEST(XYChart, PointsWithoutAnXStandAtTheirNumberAndBadValuesAreLeftOut) {
    ChartModel m;
    m.SetKind(ChartKind::XY);
    m.SetNumSets(1);
    m.SetNumPoints(3);
    m.SetValue(1, 1, 1);
    m.SetXY(1, 3, NAN, 5);
    EXPECT_EQ(m.X(1, 2), 2);
    EXPECT_EQ(m.XRange(), std::make_pair(0.98, 2.02));  // the NaN point gives no x
    QChart chart;
    BuildChart(chart, m);
    EXPECT_EQ(qobject_cast<QLineSeries*>(chart.series().value(0))->count(), 2);
    // One x for every point (limits that round alike): the axis opens around it.
    for (int p = 1; p <= 3; ++p) m.SetX(1, p, 70);
    const auto [lo, hi] = m.XRange();
    EXPECT_LT(lo, 70);
    EXPECT_GT(hi, 70);
}

// On paper (4 by 3 inches by default) every text is 8 points, the legend goes under the plot in full, the
// value axis keeps to a few ticks, and a pie's slices carry only their shares, so that nothing is cut at the
// edges.
TEST(ChartOnPaper, TextsAreEightPointsAndLegendsAndLabelsAreWhole) {
    ChartModel pie;
    pie.SetKind(ChartKind::Pie);
    pie.SetNumSets(1);
    pie.SetNumPoints(3);
    const char* names[] = {"Bore Diameter", "Temperature Setting", "Error"};
    for (int p = 1; p <= 3; ++p) {
        pie.SetValue(1, p, 10.0 * p);
        pie.SetPointLabel(p, names[p - 1]);
    }
    ChartModel bars = Distributions();
    bars.SetKind(ChartKind::StackedBar);
    bars.SetNumPoints(2);
    bars.LegendAtRight = true;
    bars.SetLegend(1, "Col 4 - Coolant Flow Rate / Total Contribution");
    bars.AxisBottom = 0;
    bars.AxisTop = 110;
    bars.YTickIntervals = 11;  // on screen; on paper at most six, or the labels crowd and are cut
    const std::pair<ChartModel, QString> cases[] = {
        {pie, "Temperature&nbsp;Setting&nbsp;&nbsp;33.3%"},
        {bars, "Col&nbsp;4&nbsp;-&nbsp;Coolant&nbsp;Flow&nbsp;Rate&nbsp;/&nbsp;Total&nbsp;Contribution"}};
    for (const auto& [m, entry] : cases) {
        ChartControl control;
        control.resize(384, 288);  // 4 by 3 inches at 96 pixels to the inch
        control.SetTextPoints(8);
        control.SetModel(m);
        for (QAbstractAxis* axis : control.Chart()->axes()) EXPECT_EQ(axis->labelsFont().pointSizeF(), 8);
        EXPECT_FALSE(control.Chart()->legend()->isVisibleTo(control.Chart()));
        const QString legend = control.findChild<QLabel*>("PaperLegend")->text();
        EXPECT_TRUE(legend.contains(entry)) << legend.toStdString();
        for (QAbstractAxis* axis : control.Chart()->axes(Qt::Vertical))
            EXPECT_EQ(qobject_cast<QCategoryAxis*>(axis)->categoriesLabels().size(), 6);  // 0, 20 ... 100
    }
    ChartControl control;
    control.SetTextPoints(8);
    control.SetModel(pie);
    auto* series = qobject_cast<QPieSeries*>(control.Chart()->series().value(0));
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(series->slices()[1]->label(), "33.3%");
    EXPECT_GE(series->slices()[1]->labelFont().pointSizeF(), 8);
}

struct TickCase {
    double lo, hi;
    int intervals;
    double offset;
    std::vector<std::string> labels;
};

TEST(AxisTicks, FallOnRoundNumbersInsideTheRangeWithTheDigitsTheyNeed) {
    const TickCase cases[] = {
        // A main-effect axis of averages padded by a fifth.
        {-24.33, -1.23, 0, 0, {"-20", "-15", "-10", "-5"}},
        // The severity axis: ten each from 0 to 110.
        {0, 110, 11, 0, {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "110"}},
        // Thousandths.
        {0.0312, 0.0398, 0, 0, {"0.032", "0.034", "0.036", "0.038"}},
        // Millions shifted by a constant.
        {1000001.5,
         1000004.2,
         0,
         0,
         {"1000001.5", "1000002.0", "1000002.5", "1000003.0", "1000003.5", "1000004.0"}},
        // Crossing zero: no "-0".
        {-0.25, 0.25, 0, 0, {"-0.2", "-0.1", "0.0", "0.1", "0.2"}},
        // A stack on a base: heights 0 to 7 read 18 to 25.
        {0, 7, 10, 18, {"18", "19", "20", "21", "22", "23", "24", "25"}},
    };
    for (const TickCase& c : cases) {
        const auto ticks = AxisTicks(c.lo, c.hi, c.intervals, c.offset);
        std::vector<std::string> labels;
        for (const AxisTick& t : ticks) {
            labels.push_back(t.Label);
            EXPECT_GE(t.Position, c.lo) << t.Label;
            EXPECT_LE(t.Position, c.hi) << t.Label;
            // Each label reads the axis where it stands.
            EXPECT_NEAR(std::stod(t.Label), t.Position + c.offset,
                        1e-9 * std::max(1.0, std::fabs(c.offset + t.Position)));
        }
        EXPECT_EQ(labels, c.labels) << c.lo << " " << c.hi;
    }
    // A span the doubles cannot split, and nonsense: the ends, or nothing.
    EXPECT_EQ(AxisTicks(1e6, 1e6 + 1e-9).size(), 2u);
    EXPECT_TRUE(AxisTicks(NAN, 1).empty());
}

}  // namespace
}  // namespace kv
