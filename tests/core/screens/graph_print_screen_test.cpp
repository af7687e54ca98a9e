// The diagrams' print action: the x-y chart alone, at once, landscape, without question, setup or frame; a
// printer that cannot be reached is said and the screen goes on.
#include "core/screens/graph_print_screen.h"

#include <gtest/gtest.h>

#include "platform/print/recording_surface.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/form.h"
#include "platform/qt/qt_printer_surface.h"
#include "support/screen_test.h"

namespace kv {
namespace {

// The recording printer in the program printer's place while it lives.
struct RecordingInPlace {
    RecordingSurface printer;
    Surface* old = nullptr;
    RecordingInPlace() {
        ProgramPrinter();  // installed once; the recording printer then takes its place
        old = SetPrinter(&printer);
    }
    ~RecordingInPlace() { SetPrinter(old); }
};

// A loss parabola of 400 points with its limits and target.
ChartControl* LossDiagram(Form& screen) {
    auto* chart = new ChartControl(&screen);
    ChartModel& m = chart->Model();
    m.SetKind(ChartKind::XY);
    m.SetNumSets(1);
    m.SetNumPoints(400);
    for (int p = 1; p <= 400; ++p) m.SetXY(1, p, 50 + (p - 1) * 0.1, 0.1124 * (p - 201) * (p - 201) / 100);
    m.MarkerLines = {{50, PenStyle::Dash, 0x0000FF, "LCL"},
                     {90, PenStyle::Dash, 0x0000FF, "UCL"},
                     {70, PenStyle::DashDot, 0xFF0000, "Target"}};
    m.Title = "Loss Function (Nominal Case)";
    chart->Set(kChartDrawRequest, kChartDraw);
    return chart;
}

class DiagramPrint : public test::ScreenTest {
  protected:
    RecordingInPlace paper_;
    RecordingSurface& printer_ = paper_.printer;
    Form* screen_ = new Form;  // the fixture deletes every form afterwards
    ChartControl* chart_ = LossDiagram(*screen_);
};

TEST_F(DiagramPrint, PrintsTheDiagramAloneAtOnceInLandscape) {
    EXPECT_TRUE(PrintDiagramScreen(*screen_, *chart_));
    const auto charts = printer_.Charts();
    ASSERT_EQ(charts.size(), 1u);
    EXPECT_EQ(charts[0].orientation, vbPRORLandscape);
    EXPECT_NEAR(charts[0].x2 - charts[0].x1, 9.5, 1e-9);
    EXPECT_NEAR(charts[0].y2 - charts[0].y1, 6.5, 1e-9);
    EXPECT_EQ(charts[0].chart->MarkerLines.size(), 3u);
    EXPECT_EQ(charts[0].chart->NumPoints(), 400);
    EXPECT_TRUE(printer_.Texts().empty());  // no frame, no title
    EXPECT_EQ(printer_.DocumentsEnded(), 1);
    EXPECT_EQ(chart_->Model().DrawRequest, kChartBeforePrint);
}

TEST_F(DiagramPrint, APrinterThatCannotBeReachedIsSaidAndNothingIsLeftOpen) {
    printer_.SetOffline(true);
    Boxes().Expect("The graph could not be printed: Printer error", "Print", vbOK);
    EXPECT_FALSE(PrintDiagramScreen(*screen_, *chart_));
    EXPECT_FALSE(printer_.DocumentOpen());
}

}  // namespace
}  // namespace kv
