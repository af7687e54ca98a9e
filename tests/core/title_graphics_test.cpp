// The title animation's curves.
#include "core/title_graphics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kv {
namespace {

// At the mean the exponent is 0, leaving 1 / (sd * sqrt(6.28)); 440 lies 500 above -60, which
// gives exp(-0.5). A true two pi would differ by about one part in 4000, far more than
// EXPECT_DOUBLE_EQ allows.
TEST(TitleGraphics, CurveDensityUsesItsOwnTwoPi) {
    EXPECT_DOUBLE_EQ(TitleCurveDensity(-60, -60, 500), 1 / (500 * std::sqrt(6.28)));
    EXPECT_DOUBLE_EQ(TitleCurveDensity(440, -60, 500), std::exp(-0.5) / (500 * std::sqrt(6.28)));  // one sd
}

TEST(TitleGraphics, FourPassesTypeTheMakerAndFillDownToTheBaseLine) {
    EXPECT_EQ(TitleFirstCaption(), "B");
    const std::vector<TitlePass> passes = TitleAnimation();
    ASSERT_EQ(passes.size(), 4u);
    const char* captions[] = {"Br", "Bre", "Brel", "Brellon, Inc."};
    const int colours[][3] = {{255, 255, 255}, {0, 0, 0}, {255, 255, 0}, {128, 0, 0}};
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(p + 1);
        const TitlePass& pass = passes[p];
        EXPECT_EQ(pass.caption, captions[p]);
        EXPECT_EQ(pass.red, colours[p][0]);
        EXPECT_EQ(pass.green, colours[p][1]);
        EXPECT_EQ(pass.blue, colours[p][2]);
        // One fill stroke from y = 385 per step, x = -2500 .. 2492 in steps of 12.
        std::vector<TitleLine> fills;
        for (const TitleLine& l : pass.lines)
            if (l.y1 == 385 && l.x1 == l.x2) fills.push_back(l);
        // (2492 + 2500) / 12 + 1 = 417 strokes. This must stop the test on a mismatch, since
        // front() and back() need a filled list.
        ASSERT_EQ(fills.size(), 417u);
        // The pass number shifts the curve: in pass 1 x = -2500 lands at about 39.2 and x = 2492
        // at about 593.9.
        EXPECT_FLOAT_EQ(fills.front().x1, (-2500.0f / 3 + 320 + (p + 1)) / 3 + 210);
        EXPECT_FLOAT_EQ(fills.back().x1, (2492.0f / 3 + 320 + (p + 1)) / 3 + 210);
    }
    // The narrowest curve peaks highest: its top is near (500 - 250000 / (195 sqrt(6.28))) / 3 + 220.
    float top = 1000;
    // Screen y grows downwards, so the peak is the smallest y, here about 216.1.
    for (const TitleLine& l : passes[3].lines) top = std::min(top, std::min(l.y1, l.y2));
    EXPECT_NEAR(top, (500 - 250000 / (195 * std::sqrt(6.28))) / 3 + 220, 1.0);
}

}  // namespace
}  // namespace kv
