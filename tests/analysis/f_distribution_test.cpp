// Our F distribution against Boost.Math's, over a grid of degrees of freedom and probabilities that covers
// the confidence levels engineers use and the far tails.
#include "analysis/f_distribution.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/basic/vb_error.h"

#ifdef KV_HAVE_BOOST_MATH
#include <boost/math/distributions/fisher_f.hpp>
#endif

namespace kv {
namespace {

const double kDOF[] = {1, 1.5, 2, 3, 4, 5, 7.3, 10, 15, 30, 60, 120, 1000, 50000};
const double kProb[] = {1e-8, 1e-3, 0.05,  0.3,  0.5,   0.7,    0.8,
                        0.9,  0.95, 0.975, 0.99, 0.999, 0.9999, 1 - 1e-9};

#ifdef KV_HAVE_BOOST_MATH
TEST(FDistribution, QuantileMatchesBoostOverGrid) {
    for (double d1 : kDOF)
        for (double d2 : kDOF)
            for (double p : kProb) {
                const boost::math::fisher_f ref(d1, d2);
                // With equal degrees of freedom the median is exactly 1; Boost's root finder stalls there.
                const double expected = (d1 == d2 && p == 0.5) ? 1.0 : boost::math::quantile(ref, p);
                const double got = FDistributionQuantile(d1, d2, p);
                EXPECT_NEAR(got, expected, 1e-10 * expected) << "df1=" << d1 << " df2=" << d2 << " p=" << p;
            }
}

TEST(FDistribution, TailsMatchBoostOverGrid) {
    const double kF[] = {1e-6, 0.01, 0.3, 1, 2.5, 4, 10, 100, 1e4};
    for (double d1 : kDOF)
        for (double d2 : kDOF)
            for (double f : kF) {
                const boost::math::fisher_f ref(d1, d2);
                const double lowerRef = boost::math::cdf(ref, f);
                const double upperRef = boost::math::cdf(boost::math::complement(ref, f));
                EXPECT_NEAR(FDistributionCDF(d1, d2, f), lowerRef, 1e-10 * lowerRef + 1e-300)
                    << "df1=" << d1 << " df2=" << d2 << " f=" << f;
                EXPECT_NEAR(FDistributionUpper(d1, d2, f), upperRef, 1e-10 * upperRef + 1e-300)
                    << "df1=" << d1 << " df2=" << d2 << " f=" << f;
            }
}
#endif

// Closed forms that need no reference library: F(1, 1) is the square of a Cauchy variable, so its quantile
// is tan(pi p / 2)^2 = 1 / tan(pi (1 - p) / 2)^2 (each form taken where it stays accurate); F(2, 2) has
// the CDF f / (1 + f), so its quantile is p / (1 - p).
TEST(FDistribution, QuantileMatchesClosedForms) {
    const double pi = std::acos(-1.0);
    for (double p : kProb) {
        const double t = p <= 0.5 ? std::tan(pi * p / 2) : 1 / std::tan(pi * (1 - p) / 2);
        EXPECT_NEAR(FDistributionQuantile(1, 1, p), t * t, 1e-10 * t * t) << p;
        EXPECT_NEAR(FDistributionQuantile(2, 2, p), p / (1 - p), 1e-10 * p / (1 - p)) << p;
    }
    // The textbook table value for the 95% confidence interval with 1 and 10 degrees of freedom.
    EXPECT_NEAR(FDistributionQuantile(1, 10, 0.95), 4.9646, 5e-5);
}

TEST(FDistribution, QuantileAndCdfAreInverse) {
    for (double d1 : {1.0, 3.0, 12.5})
        for (double d2 : {1.0, 2.0, 9.0, 200.0})
            for (double p : {0.001, 0.42, 0.9, 0.99999}) {
                const double f = FDistributionQuantile(d1, d2, p);
                if (p <= 0.5)
                    EXPECT_NEAR(FDistributionCDF(d1, d2, f), p, 1e-12 * p);
                else
                    EXPECT_NEAR(FDistributionUpper(d1, d2, f), 1 - p, 1e-9 * (1 - p));
            }
}

TEST(FDistribution, IncompleteBetaKnownValues) {
    EXPECT_DOUBLE_EQ(IncompleteBeta(2, 3, 0), 0);
    EXPECT_DOUBLE_EQ(IncompleteBeta(2, 3, 1), 1);
    EXPECT_NEAR(IncompleteBeta(1, 1, 0.37), 0.37, 1e-15);  // uniform
    // I_x(a, 1) = x^a and I_x(1, b) = 1 - (1 - x)^b.
    EXPECT_NEAR(IncompleteBeta(3.5, 1, 0.8), std::pow(0.8, 3.5), 1e-14);
    EXPECT_NEAR(IncompleteBeta(1, 4, 0.2), 1 - std::pow(0.8, 4), 1e-14);
    EXPECT_NEAR(LogGamma(5), std::log(24.0), 1e-14);
}

TEST(FDistribution, BadArgumentsRaiseInvalidCall) {
    auto raises = [](auto fn) {
        try {
            fn();
        } catch (const VbError& e) {
            return e.Number() == kErrIllegalCall;
        }
        return false;
    };
    EXPECT_TRUE(raises([] { FDistributionQuantile(1, 0, 0.9); }));
    EXPECT_TRUE(raises([] { FDistributionQuantile(-1, 3, 0.9); }));
    EXPECT_TRUE(raises([] { FDistributionQuantile(1, 3, 0); }));
    EXPECT_TRUE(raises([] { FDistributionQuantile(1, 3, 1); }));
    EXPECT_TRUE(raises([] { FDistributionQuantile(1, 3, std::nan("")); }));
    EXPECT_TRUE(raises([] { IncompleteBeta(1, 1, 1.5); }));
    EXPECT_EQ(FDistributionCDF(2, 3, -1), 0);
    EXPECT_EQ(FDistributionUpper(2, 3, 0), 1);
}

}  // namespace
}  // namespace kv
