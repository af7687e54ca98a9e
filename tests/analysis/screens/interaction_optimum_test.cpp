// An optimum that can be run: on an L8 with A, B, A x B, D, E, B x D and G (smaller is better) the levels of
// the factors of each interaction are chosen together with it, and the estimate screen computes the same
// expected result for the same levels and says when typed levels cannot occur together.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <vector>

#include "analysis/optimum.h"
#include "analysis/optimum_screen_fixture.h"
#include "analysis/screens/Op01Estimate.h"
#include "core/screens/shared_state.h"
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

// The full three-level array of 3^k trials: one column per direction of GF(3)^k whose first non-zero entry
// is 1 (the L27 for k = 3, thirteen columns; the L81 for k = 4, forty).
std::vector<std::vector<uint8_t>> ThreeLevelArray(int k) {
    int runs = 1;
    for (int i = 0; i < k; ++i) runs *= 3;
    std::vector<std::vector<uint8_t>> rows(static_cast<size_t>(runs));
    for (int v = 1; v < runs; ++v) {
        int d[4] = {}, lead = 0;
        for (int i = 0, x = v; i < k; ++i, x /= 3) d[i] = x % 3;
        for (int i = k - 1; i >= 0 && lead == 0; --i) lead = d[i];
        if (lead != 1) continue;
        for (int t = 0; t < runs; ++t) {
            int dot = 0;
            for (int i = 0, x = t; i < k; ++i, x /= 3) dot += d[i] * (x % 3);
            rows[static_cast<size_t>(t)].push_back(static_cast<uint8_t>(1 + dot % 3));
        }
    }
    return rows;
}
std::vector<std::vector<uint8_t>> L27() { return ThreeLevelArray(3); }

// Nominal averages on thirteen listed three-level factors: 3^13 = 1,594,323 combinations of levels, every
// one weighed. The per-trial values are sums of effects in 1024ths (exact in single precision) and an
// offset that puts one hidden combination exactly on the target (0 for deviations from it); the search
// lands there, where a factor-by-factor search stops hundredths away.
TEST(NominalSearch, ThirteenFactorsLandOnTheTargetACombinationMeets) {
    testing::Experiment e(L27());
    ASSERT_EQ(e.r.NumColumns, 13);
    double effect[14][4] = {};
    uint32_t seed = 2024;
    double hidden = 0;
    for (int c = 1; c <= 13; ++c) {
        for (int l = 1; l <= 3; ++l) {
            seed = seed * 1103515245u + 12345u;
            effect[c][l] = (static_cast<int>((seed >> 12) % 2001) - 1000) / 1024.0 * (1 + c % 4);
        }
        hidden += effect[c][1 + c * 7 % 3];
    }
    std::vector<double> y;
    for (int t = 1; t <= 27; ++t) {
        double v = -hidden;
        for (int c = 1; c <= 13; ++c) v += effect[c][e.Level(c, t)];
        y.push_back(v);
    }
    e.TrialValues(y);
    e.r.DataType = 1;
    e.r.QCType = 1;
    testing::RunAnova(e);
    const OptimumTable t = ComputeOptimumTable(e.r, e.a, OptimumScreenKind::Optimum);
    ASSERT_EQ(t.OptRowCount(), 13);
    EXPECT_EQ(t.SearchNote, "");
    EXPECT_LT(std::fabs(t.ExpectedResult), 1e-6);
    // The expected result is that of the levels listed.
    double sum = t.OptCurrentSN;
    for (const OptimumRow& row : t.Rows) sum += t.LevelMean(row.Column, row.Level) - t.OptCurrentSN;
    EXPECT_NEAR(sum, t.ExpectedResult, 1e-12);
}

// Nominal averages on the forty factors of an L81: 3^40 combinations are beyond the exact search, so the
// optimum screen says above its hints how the levels were found; on the L27 it says nothing of the kind.
class NominalSearchScreen : public test::OptimumScreenTest {
  protected:
    void Analyse(int k) {
        testing::Experiment e(ThreeLevelArray(k));
        std::vector<double> y;
        for (int t = 1; t <= e.r.NumTrials; ++t) {
            double v = 0.3;
            for (int c = 1; c <= e.r.NumColumns; ++c) v += 0.01 * (c % 7 + 1) * (e.Level(c, t) - 2);
            y.push_back(v);
        }
        e.TrialValues(y);
        e.r.DataType = 1;
        e.r.QCType = 1;
        testing::RunAnova(e);
        Rec = *e.rec;
        Ana = *e.ana;
        StoreAnovaForPrinting(Rec, Ana);
    }
};

TEST_F(NominalSearchScreen, SaysWhenNotEveryCombinationWasWeighed) {
    Analyse(4);
    OP00Optimum& s = Open();
    ASSERT_EQ(Opt.OptRowCount, 40);
    EXPECT_TRUE(s.Text2->toPlainText().startsWith(kNominalHeuristicNote));
    EXPECT_LT(std::fabs(Rec.ExpectedResult), 1e-3) << "the target (0) all but met";
    s.CmdMain->click();

    Analyse(3);
    OP00Optimum& again = Open();
    EXPECT_FALSE(again.Text2->toPlainText().contains("partial search"));
}

}  // namespace
}  // namespace kv
