// F-ratio confidence levels: closed forms of small DOF, the limits, and a grid against an independent
// implementation of the F distribution.
#include "analysis/f_confidence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#ifdef KV_HAVE_BOOST_MATH
#include <boost/math/distributions/fisher_f.hpp>
#endif

namespace kv {
namespace {

// Closed forms: F(1,1) = 2/pi atan(sqrt F), F(1,2) = sqrt(F / (F + 2)), F(2,2) = F / (1 + F); cut to
// hundredths.
TEST(FConfidence, ClosedFormsAndTheCut) {
    struct Case {
        float f1, f2, F, level;
    };
    for (Case c : {Case{1, 1, 1, 50.0f}, Case{1, 1, 3, 66.66f}, Case{1, 2, 1, 57.73f}, Case{2, 2, 3, 75.0f},
                   Case{2, 2, 1, 50.0f}, Case{2, 2, 0.25f, 20.0f}, Case{1, 1, 161.4f, 94.99f}})
        EXPECT_EQ(FConfidenceLevel(c.f1, c.f2, c.F), c.level) << c.f1 << "," << c.f2 << "," << c.F;
}

TEST(FConfidence, LimitsAndFreshResults) {
    struct Case {
        float f1, f2, F, level;
    };
    // Far tail: held at 99.99, short of certainty.
    // F <= 0 and DOF below 1 give 0 rather than leaving an earlier level in place.
    for (Case c :
         {Case{3, 1000, 91, 99.99f}, Case{2, 500, 1e6f, 99.99f}, Case{60, 1000, 0.01f, 0.0f},
          Case{2, 10, 0, 0.0f}, Case{2, 10, -1, 0.0f}, Case{0, 10, 5, 0.0f}, Case{2, 0.5f, 5, 0.0f}}) {
        AnalysisState a;
        a.ConfResult = 55;
        a.ConfDOF1 = c.f1;
        a.ConfDOF2 = c.f2;
        a.ConfFRatio = c.F;
        FConfidenceLevel(a);
        EXPECT_EQ(a.ConfResult, c.level) << c.f1 << "," << c.f2 << "," << c.F;
    }
    for (float f2 : {1.0f, 2.0f, 10.0f, 120.0f})
        for (float F : {1.0f, 5.0f, 50.0f, 91.0f, 1e4f}) {
            float level = FConfidenceLevel(3, f2, F);
            EXPECT_LE(level, 99.99f);
            EXPECT_GE(level, 0.0f);
        }
}

#ifdef KV_HAVE_BOOST_MATH
// The level is the exact distribution's, cut to hundredths: over DOF 1..60 and F-ratios from barely
// significant to far in the tail, it is never above the exact value and never more than the cut below it.
TEST(FConfidence, MatchesTheExactDistribution) {
    const float dofs[] = {1, 2, 3, 4, 5, 7, 10, 15, 20, 30, 45, 60};
    const float ratios[] = {0.05f, 0.5f, 1, 1.5f, 2.97f, 4.1f, 7.7f, 18.5f, 91, 400};
    for (float f1 : dofs)
        for (float f2 : dofs)
            for (float F : ratios) {
                const double exact = 100 * boost::math::cdf(boost::math::fisher_f(f1, f2), double(F));
                const double got = FConfidenceLevel(f1, f2, F);
                const double expected = std::min(std::floor(exact * 100) / 100, 99.99);
                EXPECT_NEAR(got, expected, 0.0100001) << f1 << "," << f2 << "," << F;
                EXPECT_LE(got, exact + 1e-4) << f1 << "," << f2 << "," << F;
            }
}
#endif

}  // namespace
}  // namespace kv
