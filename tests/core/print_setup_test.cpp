// The graph print setup's computations: the page dimensions it reads, its size bars and labels, where the
// graph sits on the paper, and what accepting it stores.
#include "core/print_setup.h"

#include <gtest/gtest.h>

#include "platform/print/recording_surface.h"

namespace kv {
namespace {

constexpr double kTol = 1e-9;

TEST(PrintSetup, DimensionsFollowTheOrientation) {
    RecordingSurface p;  // letter, 0.25 in margins all round
    const PrintDimensions portrait = GetPrintDimensions(p, vbPRORPortrait);
    EXPECT_NEAR(portrait.PrintPaperWidth, 8.5, kTol);
    EXPECT_NEAR(portrait.PrintPaperHeight, 11, kTol);
    EXPECT_NEAR(portrait.PrintAreaWidth, 8.0, kTol);
    EXPECT_NEAR(portrait.PrintAreaHeight, 10.5, kTol);
    const PrintDimensions landscape = GetPrintDimensions(p, vbPRORLandscape);
    EXPECT_NEAR(landscape.PrintPaperWidth, 11, kTol);
    EXPECT_NEAR(landscape.PrintAreaWidth, 10.5, kTol);
    EXPECT_NEAR(landscape.PrintAreaHeight, 8.0, kTol);
    EXPECT_EQ(p.Orientation(), vbPRORLandscape);  // the printer keeps it
    EXPECT_EQ(p.ScaleMode(), vbInches);
}

TEST(PrintSetup, SizeBarsAndTheirLabels) {
    EXPECT_EQ(SizeBarMaximum(8.0), 800);
    EXPECT_EQ(SizeBarMaximum(10.505), 1050);  // nearest, a half to the even neighbour
    EXPECT_EQ(SizeBarValue(4.0 * 500, 8.0), 400);
    EXPECT_EQ(SizeBarValue(9.0 * 500, 8.0), 800);  // cut to the printable extent
    EXPECT_EQ(SizeBarValue(0.125 * 500, 8.0), 12);
    struct Case {
        int value;
        const char* label;
    } cases[] = {{400, " 4"}, {425, " 4.25"}, {10, " .1"}, {1050, " 10.5"}};
    for (const Case& c : cases) EXPECT_EQ(SizeBarLabel(c.value), c.label);
}

TEST(PrintSetup, OffsetsAlignWithThePrintableAreaOrCentre) {
    // Letter portrait, a 4-inch graph: left at the margin, centred, right leaving the same margin.
    EXPECT_NEAR(GraphOffset(0, 8.5, 8.0, 4.0), 0.25, kTol);
    EXPECT_NEAR(GraphOffset(1, 8.5, 8.0, 4.0), 2.25, kTol);
    EXPECT_NEAR(GraphOffset(2, 8.5, 8.0, 4.0), 4.25, kTol);
    EXPECT_NEAR(8.5 - (GraphOffset(2, 8.5, 8.0, 4.0) + 4.0), GraphOffset(0, 8.5, 8.0, 4.0), kTol);
}

TEST(PrintSetup, AcceptStoresPositionsOrientationAndSize) {
    GraphPrintSettings s;
    AcceptGraphPrintSettings(s, 2, 0, vbPRORLandscape, 3000, 2000);
    EXPECT_EQ(s.GraphPrintHPos, 2);
    EXPECT_EQ(s.GraphPrintVPos, 0);
    EXPECT_EQ(s.GraphPrintOrientation, 1);
    EXPECT_EQ(s.PrintSetupAccepted, -1);
    EXPECT_DOUBLE_EQ(s.GraphPrintWidth, 6.0);
    EXPECT_DOUBLE_EQ(s.GraphPrintHeight, 4.0);
    AcceptGraphPrintSettings(s, 1, 1, vbPRORPortrait, 2000, 1500);
    EXPECT_EQ(s.GraphPrintOrientation, 0);
}

}  // namespace
}  // namespace kv
