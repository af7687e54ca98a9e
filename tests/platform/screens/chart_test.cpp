// The chart model through its numbered settings, and the Qt control drawing a model into an image and,
// through the graph printing (tested on the recording printer in tests/core/graph_printing_test.cpp), into a
// PDF.
#include <gtest/gtest.h>

#include <QBarSet>
#include <QChart>
#include <QImage>
#include <QPainter>
#include <QStackedBarSeries>
#include <QTemporaryDir>

#include "core/graph_printing.h"
#include "platform/basic/vb_error.h"
#include "platform/chart/chart_model.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/qt_printer_surface.h"
#include "support/pdf_file.h"

namespace kv {
namespace {

int ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const VbError& e) {
        return e.Number();
    }
    return 0;
}

// Two sets over three points, filled the way the graph screens fill a chart: current point and set first.
ChartModel TwoSetsBySettings() {
    ChartModel m;
    m.Set(kChartKind, 4);
    m.Set(kChartNumSets, 2);
    m.Set(kChartNumPoints, 3);
    for (int s = 1; s <= 2; ++s) {
        m.Set(kChartCurrentSet, s);
        m.SetIndexedText(kChartLegend, s, s == 1 ? "Before" : "After");
        for (int p = 1; p <= 3; ++p) {
            m.Set(kChartCurrentPoint, p);
            m.Set(kChartValue, s * 10 + p);
            m.SetText(kChartPointLabel, std::to_string(p));
        }
    }
    m.SetText(kChartTitle, "Title");
    m.SetText(kChartBottomTitle, "(Date:1-2-2026-File:X.KVW)");
    return m;
}

TEST(ChartModel, NumberedSettingsFillTheSetsPointsLabelsAndLegends) {
    const ChartModel m = TwoSetsBySettings();
    EXPECT_EQ(m.Kind(), ChartKind::Bar);
    EXPECT_EQ(m.Get(kChartNumPoints), 3);
    EXPECT_EQ(m.Get(kChartNumSets), 2);
    EXPECT_EQ(m.Value(1, 3), 13);
    EXPECT_EQ(m.Value(2, 1), 21);
    EXPECT_EQ(m.PointLabel(2), "2");
    EXPECT_EQ(m.Legend(2), "After");
    EXPECT_EQ(m.GetText(kChartTitle), "Title");
    EXPECT_EQ(m.BottomTitle, "(Date:1-2-2026-File:X.KVW)");
    // The indexed value reads the current set, as the screens write it.
    ChartModel n = m;
    n.Set(kChartCurrentSet, 1);
    EXPECT_EQ(n.GetIndexed(kChartValue, 2), 12);
}

TEST(ChartModel, KindCodesDisplaySettingsAndLimits) {
    ChartModel m;
    const std::pair<int, ChartKind> kinds[] = {{2, ChartKind::Pie},
                                               {3, ChartKind::StackedBar},
                                               {4, ChartKind::Bar},
                                               {6, ChartKind::Line},
                                               {7, ChartKind::Points}};
    for (const auto& [code, kind] : kinds) {
        m.Set(kChartKind, code);
        EXPECT_EQ(m.Kind(), kind) << code;
        EXPECT_EQ(m.Get(kChartKind), code);
    }
    m.Set(kChartKind, 99);  // an unknown code keeps the kind
    EXPECT_EQ(m.Kind(), ChartKind::Points);
    // Display settings are kept as given; 63 = 17 is the mean line; 35 the title size.
    m.Set(37, 3);
    m.Set(kChartMeanLine, 17);
    m.Set(kChartTitleSize, 125);
    EXPECT_EQ(m.Get(37), 3);
    EXPECT_TRUE(m.MeanLine);
    EXPECT_EQ(m.TitleSizePercent, 125);
    // Indices beyond the counts are error 9; a count out of range 380. Growing keeps what was set.
    m.Set(kChartNumSets, 1);
    m.Set(kChartNumPoints, 2);
    m.SetValue(1, 2, 5);
    EXPECT_EQ(ErrorOf([&] { m.SetValue(1, 3, 1); }), 9);
    EXPECT_EQ(ErrorOf([&] { m.SetIndexedText(kChartLegend, 2, "x"); }), 9);
    EXPECT_EQ(ErrorOf([&] { m.Set(kChartNumPoints, -1); }), 380);
    m.Set(kChartNumPoints, 4);
    EXPECT_EQ(m.Value(1, 2), 5);
    EXPECT_EQ(m.Value(1, 4), 0);
}

TEST(ChartModel, ValueRangeFollowsTheDataUnlessTheAxisIsSet) {
    ChartModel m;
    m.SetNumSets(2);
    m.SetNumPoints(2);
    m.SetValue(1, 1, 2);
    m.SetValue(2, 1, 3);  // stacked: 5 at point 1
    m.SetValue(1, 2, 1);
    m.SetKind(ChartKind::StackedBar);
    auto [lo, hi] = m.ValueRange();
    EXPECT_EQ(lo, 0);
    EXPECT_GE(hi, 5);
    m.SetKind(ChartKind::Bar);
    EXPECT_LT(m.ValueRange().second, 5);
    // Millions shifted far from zero: a line keeps its data's scale.
    m.SetKind(ChartKind::Line);
    m.SetValue(1, 1, 1e6 + 1);
    m.SetValue(2, 1, 1e6 + 2);
    m.SetValue(1, 2, 1e6 + 3);
    m.SetValue(2, 2, 1e6 + 4);
    std::tie(lo, hi) = m.ValueRange();
    EXPECT_GT(lo, 1e6);
    EXPECT_LT(hi, 1e6 + 5);
    // All equal still gives a range; the bounds set win.
    for (int s = 1; s <= 2; ++s)
        for (int p = 1; p <= 2; ++p) m.SetValue(s, p, 0);
    std::tie(lo, hi) = m.ValueRange();
    EXPECT_LT(lo, hi);
    m.Set(kChartAxisTop, 9);
    m.Set(kChartAxisBottom, -1);
    EXPECT_EQ(m.ValueRange(), std::make_pair(-1.0, 9.0));
}

// Fraction of the image's pixels near `rgb`.
double Share(const QImage& img, QRgb rgb) {
    int hits = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (std::abs(qRed(c) - qRed(rgb)) < 12 && std::abs(qGreen(c) - qGreen(rgb)) < 12 &&
                std::abs(qBlue(c) - qBlue(rgb)) < 12)
                ++hits;
        }
    return static_cast<double>(hits) / (img.width() * img.height());
}

TEST(ChartControl, DrawsTheModelAndRendersItsBarsIntoAnImage) {
    ChartControl control;
    int painted = 0;
    QObject::connect(&control, &ChartControl::SDKPaint, [&] { ++painted; });
    ChartModel& m = control.Model();
    m = TwoSetsBySettings();
    m.SetSetColourCode(1, 12);  // red
    m.SetSetColourCode(2, 9);   // blue
    control.Set(kChartDrawRequest, kChartDraw);
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(control.Chart()->title(), "Title");
    EXPECT_EQ(control.Chart()->series().size(), 1);
    EXPECT_EQ(control.BottomTitleLabel()->text(), "(Date:1-2-2026-File:X.KVW)");

    QImage img(400, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    RenderChart(painter, QRectF(0, 0, 400, 300), control.Model());
    painter.end();
    EXPECT_GT(Share(img, qRgb(255, 0, 0)), 0.01);
    EXPECT_GT(Share(img, qRgb(0, 0, 255)), 0.01);
    // The second set's bars are taller: more blue than red.
    EXPECT_GT(Share(img, qRgb(0, 0, 255)), Share(img, qRgb(255, 0, 0)));
}

TEST(ChartControl, HiddenLowerSetFloatsTheUpperOneAndEveryKindBuilds) {
    ChartModel m;
    m.SetKind(ChartKind::StackedBar);
    m.SetNumSets(2);
    m.SetNumPoints(2);
    m.SetValue(1, 1, 2), m.SetValue(2, 1, 2);
    m.SetValue(1, 2, 1), m.SetValue(2, 2, 3);
    m.SetSetHidden(1, true);
    m.SetSetColourCode(2, 12);
    QChart chart;
    BuildChart(chart, m);
    auto* series = qobject_cast<QStackedBarSeries*>(chart.series().value(0));
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(series->barSets()[0]->color().alpha(), 0);
    EXPECT_EQ(series->barSets()[1]->color(), QColor(255, 0, 0));
    // Repeated and empty labels, a pie with a zero share, lines with a point left out and the mean line.
    for (ChartKind kind : {ChartKind::Bar, ChartKind::Line, ChartKind::Points, ChartKind::Pie}) {
        m.SetKind(kind);
        m.SetPointLeftOut(2, kind == ChartKind::Line);
        m.MeanLine = true;
        m.SetPointLabel(1, "");
        m.SetPointLabel(2, "");
        EXPECT_NO_THROW(BuildChart(chart, m));
        EXPECT_FALSE(chart.series().isEmpty());
    }
}

TEST(ChartControl, PrintsIntoAPdfThroughThePrinter) {
    QTemporaryDir dir;
    const std::string folder = test::ReportPdfFolder(dir);
    QtPrinterSurface printer(QtPrinterSurface::Destination::Pdf, [&] { return folder; });
    printer.SetDocumentName("chart");
    GraphPrintSettings s;
    PrintGraph(printer, TwoSetsBySettings(), s);
    const test::PdfFile pdf = test::ReadPdf(printer.LastPdfPath());
    ASSERT_TRUE(pdf.Read);
    EXPECT_TRUE(pdf.Finished());
    EXPECT_EQ(pdf.Pages(), 1);
}

}  // namespace
}  // namespace kv
