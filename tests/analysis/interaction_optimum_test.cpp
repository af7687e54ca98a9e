// An optimum that can be run: on an L8 with A, B, A x B, D, E, B x D and G (smaller is better) the levels of
// the factors of each interaction are chosen together with it, and the estimate screen computes the same
// expected result for the same levels and says when typed levels cannot occur together.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <vector>

#include "analysis/optimum.h"
#include "analysis/screens/Op01Estimate.h"
#include "optimum_screen_fixture.h"
#include "platform/basic/conversions.h"

namespace kv {
namespace {

// Porosity-like results: A at level 2 lowers them by 1; the B x D cell adds 3 (B1 D1), 0 (B1 D2, B2 D1) or
// 1 (B2 D2); level 2 of the A x B column lowers them by 0.4; E2 and G2 raise them by 0.3 and 0.2. On their
// own, B2, D2 and level 2 of column 6 are each best, but B2 with D2 runs column 6 at level 1, and A2 with
// B2 runs column 3 at level 1. The best runnable condition is A2 B1 (A x B 2) D2 E1 (B x D 2) G1: trial 6,
// whose result is 8.6.
class InteractionOptimum : public test::OptimumScreenTest {
  protected:
    void SetUp() override {
        OptimumScreenTest::SetUp();
        testing::Experiment e(testing::kL8);
        const char* names[7] = {"A", "B", "INTER COLS 1 X 2", "D", "E", "INTER COLS 2 X 4", "G"};
        for (int c = 1; c <= 7; ++c) e.r.FactorName(c) = names[c - 1];
        e.r.LevelDesc(3, 1) = "*INTER*";
        e.r.LevelDesc(6, 1) = "*INTER*";
        e.TrialValues({13.0, 10.5, 9.8, 10.9, 12.1, 8.6, 9.3, 10.2});
        e.r.DataType = 1;
        e.r.QCType = 2;
        e.r.CurrentFileName = "Porosity.kvw";
        testing::RunAnova(e);
        Rec = *e.rec;
        Ana = *e.ana;
        Ana.TrialValueMean = 10.55f;
        StoreAnovaForPrinting(Rec, Ana);
    }

    static int Level(DisplayGrid* g, int row) { return static_cast<int>(Val(Cell(g, row))); }

    // Some trial of the array runs these levels of the three columns.
    static bool Runs(const std::vector<int>& levels, int c1, int c2, int c3) {
        for (const auto& trial : testing::kL8)
            if (trial[c1 - 1] == levels[c1 - 1] && trial[c2 - 1] == levels[c2 - 1] &&
                trial[c3 - 1] == levels[c3 - 1])
                return true;
        return false;
    }
};

TEST_F(InteractionOptimum, LevelsCanBeRunAndTheEstimateAgrees) {
    OP00Optimum& s = Open();
    ASSERT_EQ(Opt.OptRowCount, 7);
    std::vector<int> levels;
    for (int r = 0; r < 7; ++r) levels.push_back(Level(s.LevelGrid, r));
    EXPECT_EQ(levels, (std::vector<int>{2, 1, 2, 2, 1, 2, 1}));
    EXPECT_TRUE(Runs(levels, 1, 2, 3));
    EXPECT_TRUE(Runs(levels, 2, 4, 6));
    EXPECT_NEAR(Rec.ExpectedResult, 8.6, 1e-5);  // the per-trial values are singles
    EXPECT_EQ(Text(s.ExpResLabel->text()), "8.6");

    OnModal<Op01Estimate>([&](Op01Estimate& e) {
        // The same levels give the same expected result.
        for (int r = 0; r < 7; ++r) EXPECT_EQ(Level(e.LevelGrid, r), levels[static_cast<size_t>(r)]) << r;
        EXPECT_NEAR(Val(e.ExpResLabel->text().toStdString()), 8.6, 1e-9);
        EXPECT_EQ(e.Text1->toPlainText().toStdString().find("cannot occur"), std::string::npos);

        // Column 6 typed at level 1 while B1 and D2 run it at level 2: said, and still computed.
        for (int i = 0; i < 5; ++i) QTest::keyClick(e.InputText, Qt::Key_Down);
        QTest::keyClick(e.InputText, '1');
        EXPECT_EQ(Cell(e.LevelGrid, 5), "   1");
        EXPECT_NE(e.Text1->toPlainText().toStdString().find("These levels cannot occur together"),
                  std::string::npos);

        // D typed at level 1: column 6 follows to the level B1 D1 runs it at (1), and the note goes.
        for (int i = 0; i < 2; ++i) QTest::keyClick(e.InputText, Qt::Key_Up);
        QTest::keyClick(e.InputText, '1');
        EXPECT_EQ(Cell(e.LevelGrid, 3), "   1");
        EXPECT_EQ(Cell(e.LevelGrid, 5), "   1");
        EXPECT_EQ(e.Text1->toPlainText().toStdString().find("cannot occur"), std::string::npos);
        // A2 B1 D1 with the A x B column at 2 and the B x D column at 1: trial 5 less E2 and G2 (12.1 - 0.5).
        EXPECT_NEAR(Val(e.ExpResLabel->text().toStdString()), 11.6, 1e-9);
        e.CmdOk->click();
    });
    s.CmdEstimate->click();
    ASSERT_TRUE(ModalActionsDone());
}

// The L27: thirteen three-level columns, one per direction of GF(3)^3 whose first non-zero entry is 1.
std::vector<std::vector<uint8_t>> L27() {
    std::vector<std::vector<uint8_t>> rows(27);
    for (int v = 1; v < 27; ++v) {
        const int d[3] = {v % 3, v / 3 % 3, v / 9};
        const int lead = d[2] != 0 ? d[2] : d[1] != 0 ? d[1] : d[0];
        if (lead != 1) continue;
        for (int t = 0; t < 27; ++t)
            rows[static_cast<size_t>(t)].push_back(
                static_cast<uint8_t>(1 + (d[0] * (t % 3) + d[1] * (t / 3 % 3) + d[2] * (t / 9)) % 3));
    }
    return rows;
}

// Nominal averages on thirteen listed three-level factors: 3^13 combinations are too many to try, so the
// levels come from the stepwise search, the screen says so, and no single factor's level brings the expected
// result closer to the target (0 for deviations from it).
TEST(NominalSearch, ManyFactorsGoStepwiseToALevelSetNoSingleChangeImproves) {
    testing::Experiment e(L27());
    ASSERT_EQ(e.r.NumColumns, 13);
    std::vector<double> y;
    for (int t = 1; t <= 27; ++t) {
        double v = 0.8;
        for (int c = 1; c <= 13; ++c) v += 0.07 * c * (e.Level(c, t) - 2) * (c % 2 != 0 ? 1 : -1);
        y.push_back(v);
    }
    e.TrialValues(y);
    e.r.DataType = 1;
    e.r.QCType = 1;
    testing::RunAnova(e);
    const OptimumTable t = ComputeOptimumTable(e.r, e.a, OptimumScreenKind::Optimum);
    ASSERT_EQ(t.OptRowCount(), 13);
    EXPECT_TRUE(t.StepwiseSearch);
    const double best = std::fabs(t.ExpectedResult);
    for (const OptimumRow& row : t.Rows)
        for (int l = 1; l <= 3; ++l) {
            const double changed =
                t.ExpectedResult - t.Contribution(row.Column) + (t.LevelMean(row.Column, l) - t.OptCurrentSN);
            EXPECT_GE(std::fabs(changed), best - 1e-12) << row.Column << " at " << l;
        }
    EXPECT_LT(best, std::fabs(t.OptCurrentSN) / 4) << "much closer to the target than the grand average";
}

}  // namespace
}  // namespace kv
