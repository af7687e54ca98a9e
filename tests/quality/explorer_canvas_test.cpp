// The explorers' shared canvas: the mapping of a range onto the frame, the read-outs, the ticks, the curve
// held inside the frame, and the filter of the input boxes.
#include "quality/explorers/explorer_canvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kv {
namespace {

constexpr CanvasFrame kFrame{400, 500, 7600, 6500, 20, 3000};

TEST(ExplorerCanvas, MappingPutsTheRangeOnTheFrameAndLiftsTheAxisByYmin) {
    // x 0..50 on 7200 twips; y from -20 to 30 on 6000 twips: the x axis stands 20 units above the bottom.
    const MappingOutcome mo = DeriveMapping(kFrame, {0, 50, -20, 30});
    ASSERT_TRUE(mo.Ok);
    const CanvasMapping& m = mo.Map;
    EXPECT_DOUBLE_EQ(m.X(0), 400);
    EXPECT_DOUBLE_EQ(m.X(50), 7600);
    EXPECT_DOUBLE_EQ(m.YOrigin, 6500 - 20 * 120);
    EXPECT_DOUBLE_EQ(m.Y(30), 4100 - 3600);
    EXPECT_DOUBLE_EQ(m.StepX, 50.0 / 3000);
    const CanvasReadouts r = ReadoutsOf(kFrame, {0, 50, -20, 30}, m);
    EXPECT_EQ(r.Xmin, " 0");
    EXPECT_EQ(r.Xmax, " 50");
    EXPECT_EQ(r.XGrid, " 2.5");
    EXPECT_EQ(r.YGrid, " 2.5");

    // A positive Ymin lifts the axis too, by its size.
    EXPECT_DOUBLE_EQ(DeriveMapping(kFrame, {0, 1, 4, 28}).Map.YOrigin, 6500 - 4 * 250);
    // The same shape in millionths and shifted by a million maps the same way.
    const CanvasMapping small = DeriveMapping(kFrame, {1e6, 1e6 + 50e-6, -20e-6, 30e-6}).Map;
    EXPECT_NEAR(small.X(1e6 + 25e-6), 4000, 1e-3);
    EXPECT_NEAR(small.Y(0), 4100, 1e-6);
}

TEST(ExplorerCanvas, RangesWithNothingToScaleAreRefused) {
    struct Case {
        CanvasRange r;
        const char* starts;
    } cases[] = {
        {{5, 5, 0, 1}, "The plot range has no width (Xmin = Xmax = 5)"},
        {{0, 1, 0, 0}, "The plot range has no height (Ymin = Ymax = 0)"},
        {{0, INFINITY, 0, 1}, "The plot range cannot be computed"},
        {{-1e308, 1e308, 0, 1}, "The plot range cannot be computed"},
    };
    for (const Case& c : cases) {
        const MappingOutcome mo = DeriveMapping(kFrame, c.r);
        EXPECT_FALSE(mo.Ok) << c.starts;
        EXPECT_EQ(mo.Refusal.rfind(c.starts, 0), 0u) << mo.Refusal;
    }
}

TEST(ExplorerCanvas, TicksStartAtTheLeftAndTopEdgesAndStopShortOfTheOthers) {
    DrawingModel d;
    const CanvasMapping m = DeriveMapping(kFrame, {0, 20, 0, 400}).Map;
    DrawFrameAndAxes(d, kFrame, m, m.XOrigin);
    DrawTicks(d, kFrame, m, m.XOrigin);
    ASSERT_EQ(d.Strokes().size(), 3u + 40u);
    const Stroke& frame = d.Strokes()[0];
    EXPECT_EQ(frame.Kind, StrokeKind::Box);
    EXPECT_EQ(frame.Color, kCanvasRed);
    for (int k = 0; k < 20; ++k) {
        const Stroke& vx = d.Strokes()[3 + 2 * k];
        const Stroke& hy = d.Strokes()[4 + 2 * k];
        EXPECT_DOUBLE_EQ(vx.X, 400 + k * 360.0);
        EXPECT_DOUBLE_EQ(vx.Y, 6500 - 100);
        EXPECT_DOUBLE_EQ(hy.Y, 500 + k * 300.0);
        EXPECT_DOUBLE_EQ(hy.X2 - hy.X, 100);
    }
}

// The curve: a black dot at the first point, one line per point held inside the frame, the last point at
// Xmax, and a black line down to the x axis.
TEST(ExplorerCanvas, CurveRunsAlongTheEdgesItLeavesAndDropsOntoTheAxis) {
    DrawingModel d;
    const CanvasRange r{0, 10, -20, 30};
    const CanvasMapping m = DeriveMapping(kFrame, r).Map;
    const double area = DrawCurve(
        d, kFrame, r, m, [](double x) { return -10 * std::log10(x * x); }, QBColor(5));
    const auto& s = d.Strokes();
    ASSERT_EQ(s.size(), 3001u);
    EXPECT_EQ(s[0].Color, QBColor(0));
    EXPECT_DOUBLE_EQ(s[0].X2 - s[0].X, 1);
    // S/N above 30 near x = 0 runs along the top edge; at x = 1 the curve crosses the axis; at 10 it is -20,
    // the bottom edge.
    EXPECT_DOUBLE_EQ(s[0].Y, kFrame.Top);
    EXPECT_EQ(s[1].Color, QBColor(5));
    EXPECT_NEAR(s[299].Y2, m.YOrigin, 1);  // the 300th point, x = 1
    EXPECT_DOUBLE_EQ(s[2999].X2, 7600);
    EXPECT_DOUBLE_EQ(s[2999].Y2, 6500);
    EXPECT_EQ(s[3000].Color, QBColor(0));
    EXPECT_DOUBLE_EQ(s[3000].Y2, m.YOrigin);
    EXPECT_TRUE(std::isfinite(area));
}

TEST(ExplorerCanvas, ColourCycleStepsOverTheFormsGreyAndWrapsAfterWhite) {
    int16_t c = 0;
    std::string seq;
    for (int i = 0; i < 16; ++i) seq += std::to_string(c = NextColourIndex(c)) + ",";
    EXPECT_EQ(seq, "1,2,3,4,5,6,8,9,10,11,12,13,14,15,0,1,");
    seq.clear();
    for (int i = 0; i < 15; ++i) seq += std::to_string(c = NextColourIndex(c, 14)) + ",";
    EXPECT_EQ(seq, "2,3,4,5,6,8,9,10,11,12,13,14,0,1,2,");
}

TEST(ExplorerCanvas, InputFilterEmptiesWhatCannotBeANumberInBounds) {
    struct Case {
        const char* text;
        double lower;
        bool numeric;
        FilterVerdict v;
    } cases[] = {
        {"99999", 0, true, FilterVerdict::Keep},
        {"0", 0, true, FilterVerdict::Keep},
        {" 25", 0, true, FilterVerdict::Keep},
        {"3.5", 0, true, FilterVerdict::Keep},
        {"1e3", 0, true, FilterVerdict::Keep},
        {"100000", 0, true, FilterVerdict::Empty},
        {"-5", 0, true, FilterVerdict::Empty},
        {"-", 0, true, FilterVerdict::Empty},  // no negative value can follow in this box
        {"", 0, true, FilterVerdict::Empty},
        {"12x", 0, true, FilterVerdict::Empty},
        {"1.2.3", 0, true, FilterVerdict::Empty},
        // A negative target is typed from its first key.
        {"-", -99999, true, FilterVerdict::Keep},
        {"-1", -99999, true, FilterVerdict::Keep},
        {"-99999", -99999, true, FilterVerdict::Keep},
        {"-100000", -99999, true, FilterVerdict::Empty},
        {".", 0, true, FilterVerdict::Keep},
        {"2e", 0, true, FilterVerdict::Keep},
        {"2e-", 0, true, FilterVerdict::Keep},
        {"2e9", 0, true, FilterVerdict::Empty},
        // Boxes without the number test take any text whose leading number is within bounds.
        {"x", -99999, false, FilterVerdict::Keep},
        {"-18.58", -99999, false, FilterVerdict::Keep},
        {"100000 dB", -99999, false, FilterVerdict::Empty},
        {"1e999", -99999, false, FilterVerdict::Empty},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FilterExplorerInput(c.text, c.lower, c.numeric), c.v)
            << "'" << c.text << "' lower " << c.lower << (c.numeric ? " numeric" : "");
}

}  // namespace
}  // namespace kv
