// The S/N that the estimate's back-transformation starts from: the estimate's expected result as computed.
#include "analysis/expected_sn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "analysis/optimum.h"
#include "optimum_fixture.h"

namespace kv {
namespace {

using testing::OptimumFixture;

// S/N ratios of the same results in another unit differ by a constant: the expected S/N moves by the same
// constant and keeps the digits its label cuts off.
TEST(ExpectedSN, TakesTheEstimatesValueNotItsLabel) {
    for (const double shift : {0.0, 20.0, -140.0}) {
        SCOPED_TRACE(shift);
        OptimumFixture f;
        f.r.DataType = 2;
        f.GrandAverage(10 + shift);
        f.Column(1, {9 + shift, 11.0004 + shift, 10 + shift});
        f.Column(2, {10 + shift, 10.2501 + shift, 9 + shift}, true);
        OptimumTable e = LoadEstimate(f.r, f.a);
        EXPECT_NEAR(ExpectedSN(e), 11.2505 + shift, 1e-4);
        EXPECT_EQ(ExpectedSN(e), e.ExpectedResult);

        // Column 1 at level 1 instead of its optimum: the S/N follows the typed level.
        ASSERT_TRUE(EstimateSetLevel(f.r, e, 0, 1));
        EXPECT_NEAR(ExpectedSN(e), 9.2501 + shift, 1e-4);
    }
}

TEST(ExpectedSN, NoValueSinglePrecisionHoldsIsZero) {
    OptimumTable t;
    for (const double v :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -1e300, 1e39}) {
        t.ExpectedResult = v;
        EXPECT_EQ(ExpectedSN(t), 0.0) << v;
    }
    t.ExpectedResult = -3.25e38;
    EXPECT_EQ(ExpectedSN(t), -3.25e38);
}

}  // namespace
}  // namespace kv
