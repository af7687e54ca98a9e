// F-ratio confidence levels: the worked values of the approximation, the exact form for one and one DOF, the
// limits, and a grid against the exact F distribution within the accuracy the approximation is known to have.
#include "analysis/f_confidence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#ifdef KV_HAVE_BOOST_MATH
#include <boost/math/distributions/fisher_f.hpp>
#endif

namespace kv {
namespace {

struct LevelCase {
    float f1, f2, F;
    float level;
};

// Peizer-Pratt with the 13-term normal series, worked through step by step (x, d, g, z, P) and cut to
// hundredths; the last two rows are the textbook worked example of an automatic pooling pass.
const LevelCase kWorked[] = {
    {2, 10, 4.10f, 95.16f}, {3, 5, 5.41f, 95.04f}, {1, 10, 4.96f, 96.13f}, {1, 20, 1.5f, 80.07f},
    {1, 2, 1, 61.56f},      {2, 1, 20, 98.35f},    {1, 4, 3.4f, 89.08f},   {1, 5, 3.4f, 90.2f},
};

TEST(FConfidence, WorkedExamples) {
    for (const LevelCase& c : kWorked)
        EXPECT_EQ(FConfidenceLevel(c.f1, c.f2, c.F), c.level) << c.f1 << "," << c.f2 << "," << c.F;
}

TEST(FConfidence, OneAndOneDOFIsExact) {
    // P(F(1,1) <= F) = 2/pi atan(sqrt F): F = 1 -> 50, F = 3 -> 2/3 -> 66.66 cut, F = 0 -> 0.
    EXPECT_EQ(FConfidenceLevel(1, 1, 1), 50.0f);
    EXPECT_EQ(FConfidenceLevel(1, 1, 3), 66.66f);
    EXPECT_EQ(FConfidenceLevel(1, 1, 0), 0.0f);
    EXPECT_EQ(FConfidenceLevel(1, 1, 161.4f), 94.99f);  // the 95 % point of F(1,1) is 161.45
}

TEST(FConfidence, LimitsAndFreshResults) {
    struct Case {
        float f1, f2, F, level;
    };
    // Far tail: the series would fall again to 3.49 here; the level is held at its limit instead.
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
// The approximation's known accuracy over F = 1..20: within about 0.4 points for f1 = 2 and 0.25 for f1 = 3
// (f2 >= 2); high by up to about 5 points for f1 = 1; off by up to about 15 either way with f2 = 1.
// The bounds below add the 0.01 of the cut.
TEST(FConfidence, WithinItsAccuracyOfTheExactDistribution) {
    struct Band {
        float f1;
        int f2lo, f2hi;
        double below, above;  // allowed deviation below and above the exact level, in points
    };
    for (Band b : {Band{2, 2, 60, 0.45, 0.45}, Band{3, 2, 60, 0.3, 0.3}, Band{1, 2, 60, 0.05, 5.5},
                   Band{2, 1, 1, 15.5, 15.5}, Band{3, 1, 1, 15.5, 15.5}}) {
        for (int f2 = b.f2lo; f2 <= b.f2hi; ++f2)
            for (double F = 1; F <= 20; F += 0.5) {
                const double exact = 100 * boost::math::cdf(boost::math::fisher_f(b.f1, f2),
                                                            static_cast<double>(static_cast<float>(F)));
                const double got = FConfidenceLevel(b.f1, static_cast<float>(f2), static_cast<float>(F));
                EXPECT_GE(got, exact - b.below) << b.f1 << "," << f2 << "," << F;
                EXPECT_LE(got, exact + b.above) << b.f1 << "," << f2 << "," << F;
            }
    }
}
#endif

}  // namespace
}  // namespace kv
