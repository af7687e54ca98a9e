// A graph on paper: the rectangle the graph print setup gives it, kept clear of the page frame, the printer
// turned as set, the chart handed over whole, and the document named after the graph.
#include "core/graph_printing.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/basic/vb_error.h"
#include "platform/chart/chart_model.h"
#include "platform/distributions_chart_fixture.h"
#include "platform/print/recording_surface.h"

namespace kv {
namespace {

// Two sets of bars over three points.
ChartModel TwoSets() {
    ChartModel m;
    m.SetKind(ChartKind::Bar);
    m.SetNumSets(2);
    m.SetNumPoints(3);
    for (int s = 1; s <= 2; ++s) {
        m.SetLegend(s, s == 1 ? "Before" : "After");
        for (int p = 1; p <= 3; ++p) m.SetValue(s, p, s * 10 + p);
    }
    m.Title = "Title";
    m.BottomTitle = "(Date:1-2-2026-File:X.KVW)";
    return m;
}

// Letter, 0.25 inch margins: 8.0 by 10.5 printable in portrait.
TEST(GraphPrinting, RectangleByPositionStaysOnThePrintableArea) {
    struct Case {
        double w, h;
        int hpos, vpos;
        GraphRect expected;
    };
    const Case cases[] = {
        {4, 3, 1, 1, {2.0, 3.75, 6.0, 6.75}},
        {4, 3, 0, 0, {0, 7.5, 4, 10.5}},    // left, top: upper edge at the top
        {4, 3, 2, 2, {4, 0, 7.99, 3}},      // right: 0.01 short of the edge; bottom edge at the bottom
        {4, 3, 5, 7, {0, 0, 4, 3}},         // positions outside 0 to 2 leave the edges at 0
        {9, 12, 1, 0, {0, 0, 7.99, 10.5}},  // larger than the area: cut to it
    };
    for (const Case& c : cases) {
        GraphPrintSettings s;
        s.GraphPrintWidth = c.w;
        s.GraphPrintHeight = c.h;
        s.GraphPrintHPos = static_cast<int16_t>(c.hpos);
        s.GraphPrintVPos = static_cast<int16_t>(c.vpos);
        const GraphRect r = GraphPrintRectangle(s, 8.0, 10.5);
        EXPECT_NEAR(r.x1, c.expected.x1, 1e-9) << c.hpos << c.vpos;
        EXPECT_NEAR(r.y1, c.expected.y1, 1e-9);
        EXPECT_NEAR(r.x2, c.expected.x2, 1e-9);
        EXPECT_NEAR(r.y2, c.expected.y2, 1e-9);
    }
}

TEST(GraphPrinting, OneDocumentWithTheChartInItsRectangleAndTurnedAsSet) {
    const ChartModel m = TwoSets();
    for (int orientation : {0, 1})
        for (bool framed : {false, true}) {
            RecordingSurface p;
            GraphPrintSettings s;
            s.GraphPrintOrientation = static_cast<int16_t>(orientation);
            s.GraphPrintVPos = 0;  // top
            int frames = 0;
            std::function<void(Surface&)> frame;
            if (framed) frame = [&](Surface&) { ++frames; };
            PrintGraph(p, m, s, frame);
            EXPECT_EQ(GraphPrintMode(s), orientation == 1 ? 4 : 2);
            const auto charts = p.Charts();
            ASSERT_EQ(charts.size(), 1u);
            EXPECT_EQ(charts[0].orientation, orientation == 1 ? vbPRORLandscape : vbPRORPortrait);
            const double pw = orientation == 1 ? 10.5 : 8.0, ph = orientation == 1 ? 8.0 : 10.5;
            EXPECT_NEAR(charts[0].x1, (pw - 4) / 2, 1e-9);
            // Top: at the top of the printable area, or just below the frame's upper rule (0.5 of 11 units).
            const double top = framed ? 0.5 / 11 * ph + 0.05 : 0;
            EXPECT_NEAR(charts[0].y1, top, 1e-9);
            EXPECT_NEAR(charts[0].y2, top + 3, 1e-9);
            EXPECT_EQ(*charts[0].chart, m);
            EXPECT_EQ(frames, framed ? 1 : 0);
            EXPECT_EQ(p.DocumentsEnded(), 1);
            EXPECT_EQ(p.PageCount(), 1);
        }
}

TEST(GraphPrinting, AFramedGraphKeepsClearOfTheFrameAndFooter) {
    // A page-sized graph at the bottom right of a portrait page: cut to the room between the rules.
    const GraphRect r = FitInsidePageFrame({0, 0, 7.99, 10.5}, 8.0, 10.5);
    EXPECT_NEAR(r.x1, 0.82 / 8.5 * 8, 1e-9);
    EXPECT_NEAR(r.x2, 8.29 / 8.5 * 8, 1e-9);
    EXPECT_NEAR(r.y1, 10.5 - 10.2 / 11 * 10.5 + 0.05, 1e-9);  // above the lower rule and the footer
    EXPECT_NEAR(r.y2, 10.5 - 0.5 / 11 * 10.5 - 0.05, 1e-9);
    // A small one that fits is only moved in.
    const GraphRect s = FitInsidePageFrame({6, 0, 7.99, 1.5}, 8.0, 10.5);
    EXPECT_NEAR(s.x2 - s.x1, 1.99, 1e-9);
    EXPECT_NEAR(s.y2 - s.y1, 1.5, 1e-9);
    EXPECT_LE(s.x2, 8.29 / 8.5 * 8 + 1e-9);
}

// Two normal curves of 2000 points between the limits 15 and 135, the limits as lines, the tolerance as a
// band: the printer gets every point, line and band of it.
TEST(GraphPrinting, AnXYChartIsPrintedWithEveryPointLineAndBand) {
    const ChartModel m = test::TwoDistributionsChart();

    RecordingSurface printer;
    GraphPrintSettings s;
    s.GraphPrintOrientation = 1;
    PrintGraph(printer, m, s);
    const auto charts = printer.Charts();
    ASSERT_EQ(charts.size(), 1u);
    const ChartModel& printed = *charts[0].chart;
    EXPECT_EQ(printed.Kind(), ChartKind::XY);
    ASSERT_EQ(printed.NumPoints(), 2000);
    EXPECT_DOUBLE_EQ(printed.X(2, 2000), 15 + 2000 * 0.06);
    EXPECT_DOUBLE_EQ(printed.Value(1, 917), m.Value(1, 917));
    ASSERT_EQ(printed.MarkerLines.size(), 2u);
    EXPECT_EQ(printed.MarkerLines[1].Label, "UCL");
    EXPECT_EQ(printed.MarkerLines[1].Rgb, 0x0000FFu);
    EXPECT_EQ(printed.Band->To, 90);
    EXPECT_EQ(printed, m);
    EXPECT_EQ(printer.PageCount(), 1);
}

TEST(GraphPrinting, TheDocumentIsNamedAfterTheGraphUnlessNamedAlready) {
    ChartModel untitled;
    EXPECT_EQ(GraphDocumentName(untitled), "Graph");
    untitled.Title = "   ";
    EXPECT_EQ(GraphDocumentName(untitled), "Graph");
    ChartModel m = TwoSets();
    m.Title = "  Main Effects  of A ";
    EXPECT_EQ(GraphDocumentName(m), "Main Effects  of A");

    // The name the document is printed under, as the page frame sees it; the end of the document clears it.
    for (const char* given : {"", "Report"}) {
        RecordingSurface printer;
        printer.SetDocumentName(given);
        std::string named;
        PrintGraph(printer, m, GraphPrintSettings(), [&](Surface& p) { named = p.DocumentName(); });
        EXPECT_EQ(named, *given ? given : "Main Effects  of A");
        EXPECT_EQ(printer.DocumentName(), "");
    }
}

TEST(GraphPrinting, APrinterFailureReachesTheCaller) {
    RecordingSurface printer;
    printer.SetOffline(true);
    bool framed = false;
    EXPECT_THROW(PrintGraph(printer, TwoSets(), GraphPrintSettings(), [&](Surface&) { framed = true; }),
                 VbError);
    EXPECT_FALSE(framed);
    EXPECT_TRUE(printer.Charts().empty());
    EXPECT_EQ(printer.DocumentsEnded(), 0);
}

}  // namespace
}  // namespace kv
