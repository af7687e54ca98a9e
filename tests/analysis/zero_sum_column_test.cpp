// A factor of no effect: a column whose levels average exactly alike has a sum of squares of 0, and then no
// row in the ANOVA table, its page or the graphs, no place in the optimum, the estimate or the interval's
// factor DOF, and it is never pooled; its DOF stay out of the error, so every other F is that of the design
// as laid out. The exact sweep (exact_decimal_sweep_test.cpp, ZeroSumOfSquares) holds every figure of such
// cases to an exact computation; these tests follow one L8 through every reader of the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/anova.h"
#include "analysis/anova_report.h"
#include "analysis/confidence_interval.h"
#include "analysis/contribution_graphs.h"
#include "analysis/optimum.h"
#include "analysis/optimum_report.h"
#include "analysis/pooling.h"
#include "analysis/trial_values.h"
#include "analysis_fixture.h"
#include "core/app_state.h"
#include "platform/basic/conversions.h"
#include "platform/chart/chart_model.h"
#include "platform/print/recording_surface.h"

namespace kv {
namespace {

using testing::Experiment;

const std::vector<int> kWithoutEffect = {3, 5, 6, 7};

// Four results a trial: 1234.5, -/+ 12.5 by column 1, 7.5 by column 2 and 10 by column 4, each trial's
// results +/- 2.5 about its mean. The means are exactly additive, so that the levels of columns 3, 5, 6 and
// 7 average alike. Worked exactly: ST = 10200, S1 = 5000, S2 = 1800, S4 = 3200 and 200 within the trials.
std::unique_ptr<Experiment> AdditiveL8(const std::vector<int>& unused) {
    auto e = std::make_unique<Experiment>(testing::kL8);
    std::vector<std::vector<float>> rows;
    for (int t = 1; t <= 8; ++t) {
        const auto step = [&](int c, double v) { return e->Level(c, t) == 1 ? -v : v; };
        const double mean = 1234.5 + step(1, 12.5) + step(2, 7.5) + step(4, 10);
        rows.push_back({static_cast<float>(mean + 2.5), static_cast<float>(mean - 2.5),
                        static_cast<float>(mean + 2.5), static_cast<float>(mean - 2.5)});
    }
    for (int c : unused) e->MarkUnused(c);
    EXPECT_TRUE(testing::AnalyseAverages(*e, rows, kQCBigger));
    return e;
}

std::vector<int> RowColumns(const AnalysisState& a) {
    std::vector<int> out;
    for (int k = 1; k <= a.AnovaRowCount; ++k) out.push_back(a.AnovaTable(k).Column);
    return out;
}

std::string FRatioOf(const AnalysisState& a, int c) {
    for (int k = 1; k <= a.AnovaRowCount; ++k)
        if (a.AnovaTable(k).Column == c) return TrimStr(a.AnovaTable(k).Text[kCellFRatio]);
    return "(no row)";
}

bool Holds(const std::vector<int>& v, int c) { return std::find(v.begin(), v.end(), c) != v.end(); }

// The L8 above three ways. With columns 2 and 4 left to the error, or pooled into it, the error has 26 DOF
// (31 less the DOF of columns 1, 3, 5, 6 and 7) and 200 + 1800 + 3200 = 5200: Ve = 200 and F of column 1 is
// 5000 / 200 = 25. The expected result adds column 1 alone (1234.5 + 12.5 = 1247), so Ne = 32 / (1 + 1) =
// 16 and the interval at 90 % is sqrt(F(1, 26) x 200 / 16) = 6.0302699858... (F(1, 26) = 2.9091324882...,
// taken to 60 digits elsewhere). Counting the DOF of the four columns without a row in Ne as well (32 / 6)
// would give 10.4447..., sqrt 3 times wider. With every column a factor and none pooled: 24 DOF, Ve = 200 /
// 24, F 600, 216 and 384, Ne = 32 / 4 = 8 and sqrt(2.9271174913... x 25 / 3 / 8) = 1.7461617107...
TEST(ZeroSumColumn, HasNoRowNoEstimateAndKeepsItsDOFOutOfTheError) {
    const struct {
        const char* what;
        std::vector<int> unused, pooled, rows;
        int errorDOF;
        const char* f1;
        int factorDOF;
        const char* interval;
        const char* expected;
    } cases[] = {
        {"columns 2 and 4 left to the error", {2, 4}, {}, {1}, 26, "25", 1, "6.03", "1247"},
        {"columns 2 and 4 pooled by hand", {}, {2, 4}, {1, 2, 4}, 26, "25", 1, "6.03", "1247"},
        {"every column a factor", {}, {}, {1, 2, 4}, 24, "600", 3, "1.746", "1264.5"},
    };
    static const AppState app;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        auto e = AdditiveL8(k.unused);
        ExperimentRecord& r = e->r;
        AnalysisState& a = e->a;
        for (int c : k.pooled) PoolColumn(r, a, c);
        EXPECT_EQ(RowColumns(a), k.rows);
        EXPECT_EQ(r.ErrorDOF, k.errorDOF);
        EXPECT_EQ(FRatioOf(a, 1), k.f1);
        for (int c : kWithoutEffect) {
            EXPECT_TRUE(ColumnCounted(r, c)) << c;
            EXPECT_FALSE(ColumnHasRow(r, c)) << c;
            EXPECT_EQ(r.ColumnSumSq(c), 0) << c;
            PoolColumn(r, a, c);  // no row to pool
            EXPECT_EQ(r.ColumnPooled(c), 0) << c;
        }
        EXPECT_EQ(r.ErrorDOF, k.errorDOF);
        EXPECT_EQ(a.NumPooled, static_cast<int16_t>(k.pooled.size()));

        // The bar and pie graph's items: the unpooled rows.
        std::vector<int> items;
        for (const AnovaGraphItem& item : AnovaGraphItems(r)) items.push_back(item.Column);
        std::sort(items.begin(), items.end());
        std::vector<int> unpooled;
        for (int c : k.rows)
            if (!Holds(k.pooled, c)) unpooled.push_back(c);
        EXPECT_EQ(items, unpooled);

        // The optimum lists the unpooled rows, the estimate every row; the interval counts the optimum's.
        OptimumState o;
        const OptimumTable t = LoadOptimum(r, a, o);
        std::vector<int> listed;
        for (const OptimumRow& row : t.Rows) listed.push_back(row.Column);
        EXPECT_EQ(listed, unpooled);
        EXPECT_EQ(TrimStr(t.ExpResLabel), k.expected);
        const OptimumTable estimate = LoadEstimate(r, a);
        std::vector<int> estimated;
        for (const OptimumRow& row : estimate.Rows) estimated.push_back(row.Column);
        EXPECT_EQ(estimated, k.rows);
        EXPECT_EQ(EstimateFactorDOF(r, a), k.factorDOF);
        const ConfidenceInterval ci = RunConfidenceInterval(r, a, o, 90, Val(t.ExpResLabel));
        ASSERT_TRUE(ci.Computed);
        EXPECT_EQ(o.CIFactorDOF, k.factorDOF);
        std::string half;
        for (const DrawnLine& line : ConfidenceIntervalScreenLines(ci))
            if (line.Y == 2700) half = line.Text;
        EXPECT_EQ(half, std::string("Confidence Interval  =  +/-  ") + k.interval);

        // The stacked graph draws the optimum's factors; the pages name the rows alone.
        ChartModel m;
        StoreOptimumForPrinting(r, o, t);
        BuildStackedContributionGraph(m, r, o, "d");
        for (int p = 1; p <= m.NumSets(); ++p)
            for (int c : kWithoutEffect)
                EXPECT_EQ(m.Legend(p).find("Col " + std::to_string(c) + " "), std::string::npos)
                    << m.Legend(p);
        StoreAnovaForPrinting(r, a);
        RecordingSurface anovaPage, optimumPage;
        PrintAnova(anovaPage, r, a, app);
        PrintOptimum(optimumPage, r, a, app);
        for (int c : kWithoutEffect) {
            const std::string name = "F" + std::to_string(c);
            EXPECT_TRUE(r.AnovaPrintRows(c).Text[kCellSource].empty()) << c;
            EXPECT_EQ(anovaPage.FindText(name), nullptr) << name;
            EXPECT_EQ(optimumPage.FindText(name), nullptr) << name;
        }
        EXPECT_NE(anovaPage.FindText("F1"), nullptr);
        EXPECT_NE(optimumPage.FindText("F1"), nullptr);

        // Auto Pool at 100 % pools every row and nothing else: the error takes every DOF but theirs.
        const AutoPoolOutcome pooled = AutoPool(r, a, 100.0);
        EXPECT_EQ(pooled.pooled, unpooled);
        EXPECT_EQ(r.ErrorDOF, 31 - 4);
        UnpoolAll(r, a);
        EXPECT_EQ(r.ErrorDOF, 31 - 4 - (7 - static_cast<int>(k.unused.size()) - 4));
    }
}

// A sum of squares decidably above 0 keeps its row however small: column 7 moves averages near 1000 by
// .0005 (S = 2E-06), and S/N ratios held within a bound by 1E-11 dB. Where the S/N ratios' levels sum alike
// exactly (MSDs 1 x 16 x 5 x 10 beside 4 x 4 x 5 x 10), the sum is 0 within that bound and there is no row,
// though the ratios themselves are not held exactly.
TEST(ZeroSumColumn, OnlyASumOfZeroWithinItsBoundLosesItsRow) {
    const struct {
        const char* what;
        bool sn;
        std::vector<std::vector<float>> rows;
        bool seventhHasRow;
    } cases[] = {
        {"averages near 1000, column 7 by .0005",
         false,
         {{1000.001f}, {1000.2f}, {1000.4f}, {1000.601f}, {1001.f}, {1001.201f}, {1001.401f}, {1001.6f}},
         true},
        {"S/N, MSDs multiplying alike",
         true,
         {{1, 1}, {2, 2}, {2, 2}, {4, 4}, {1, 3}, {1, 3}, {2, 4}, {2, 4}},
         false},
        {"S/N, one MSD of 10.00004",
         true,
         {{1, 1}, {2, 2}, {2, 2}, {4, 4}, {1, 3}, {1, 3}, {2, 4}, {2, 4.00001f}},
         true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Experiment e(testing::kL8);
        for (int c : {3, 5, 6}) e.MarkUnused(c);
        if (k.sn) {
            e.Results(k.rows);
            e.r.StandardAnalysis = 0;
            e.r.DataType = 2;
            BeginTrialValues(e.r, e.a);
            ASSERT_TRUE(ComputeTrialValues(e.r, e.a, kQCSmaller).ok);
            testing::RunAnova(e);
        } else {
            ASSERT_TRUE(testing::AnalyseAverages(e, k.rows, kQCBigger));
        }
        EXPECT_EQ(ColumnHasRow(e.r, 7), k.seventhHasRow);
        EXPECT_EQ(FRatioOf(e.a, 7) != "(no row)", k.seventhHasRow);
        EXPECT_EQ(e.r.ErrorDOF, 3);  // column 7's DOF out of the error either way
        EXPECT_EQ(e.r.ColumnSumSq(7) > 0, k.seventhHasRow);
    }
}

}  // namespace
}  // namespace kv
