// Pooling: the significance question, pooling by hand (with and without error DOF), automatic pooling at a
// confidence level with the error variance kept exact, and Unpool All giving back the first table.
#include "analysis/pooling.h"

#include <gtest/gtest.h>

#include <array>

#include "analysis/anova.h"
#include "analysis/f_confidence.h"
#include "analysis_fixture.h"

namespace kv {
namespace {

using testing::Experiment;

struct TableTexts {
    std::vector<std::array<std::string, 7>> rows;
    std::array<std::string, 7> error;
    std::string totals;
    bool operator==(const TableTexts&) const = default;
};

TableTexts Snapshot(const AnalysisState& a) {
    TableTexts t;
    for (int k = 1; k <= a.AnovaRowCount; ++k) {
        std::array<std::string, 7> row;
        for (int i = 0; i < 7; ++i) row[i] = a.AnovaTable(k).Text[i];
        t.rows.push_back(row);
    }
    for (int i = 0; i < 7; ++i) t.error[i] = a.ErrorText[i];
    t.totals = a.TotFreeText + "|" + a.TotSumText + "|" + a.TotPercText;
    return t;
}

TEST(Pooling, ByHandRecomputesAgainstThePooledError) {
    auto e = testing::WorkedL8();
    testing::RunAnova(*e);
    ExperimentRecord& r = e->r;
    AnalysisState& a = e->a;

    // Column 7 (row 4) has F = 0.41: no level is computed.
    PoolQuestion q = TestColumnForPooling(r, a, 7);
    EXPECT_EQ(q.kind, PoolQuestionKind::FBelowOne);
    EXPECT_TRUE(q.message.showFactor);
    EXPECT_EQ(q.message.factorName, "F7");
    EXPECT_EQ(q.message.line[2], "Confidence not computed.  Confidence = 0");
    EXPECT_EQ(q.message.line[5], std::string(23, ' ') + "Pool this factor?" + std::string(21, ' '));
    PoolColumn(r, a, 7);

    // Se = 35.7109375 + 4.8828125 = 40.59375 on 4 DOF: Ve = 10.1484375 (hand-worked).
    EXPECT_EQ(r.ErrorDOF, 4);
    EXPECT_DOUBLE_EQ(a.ErrorVariance, 10.1484375);
    EXPECT_NEAR(a.FRatioValue(1), 46.3203125 / 10.1484375, 1e-12);
    EXPECT_NEAR(r.ColumnPercent(1), 100 * (46.3203125 - 10.1484375) / 147.3046875, 1e-9);
    EXPECT_EQ(a.NumPooled, 1);
    const char* pooled[] = {" 7 F7", " (1)", "(4.882) ", "", " P O O L E D", " (CL= *NC*)", ""};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(a.AnovaTable(4).Text[i], pooled[i]) << i;
    EXPECT_EQ(a.ErrorText[kCellSumSq], "40.593 ");
    EXPECT_EQ(a.ErrorText[kCellVariance], "10.148 ");
    // 100 - (24.555 + 5.844 + 21.373) = 48.228
    EXPECT_EQ(a.AnovaTable(1).Text[kCellPercent], "24.555 ");
    EXPECT_EQ(a.ErrorText[kCellPercent], "48.228 ");

    // Column 2 now has F = 1.848 on (1, 4) DOF: its level is tested and shown on the pooled row.
    q = TestColumnForPooling(r, a, 2);
    ASSERT_EQ(q.kind, PoolQuestionKind::Confidence);
    const float level = FConfidenceLevel(1, 4, static_cast<float>(18.7578125 / 10.1484375));
    EXPECT_EQ(q.confidence, level);
    EXPECT_EQ(q.message.line[2].find(std::string(16, ' ') + "Confidence Level =  "), 0u);
    PoolColumn(r, a, 2);
    EXPECT_EQ(a.AnovaTable(2).Text[kCellPure], PooledConfidenceText(level));
    EXPECT_EQ(a.NumPooled, 2);

    EXPECT_EQ(TestColumnForPooling(r, a, 7).kind, PoolQuestionKind::AlreadyPooled);
}

TEST(Pooling, SaturatedL9OfThreeLevelColumnsPooledTwiceByHand) {
    Experiment e(testing::kL9);
    e.TrialValues({20.1, 22.3, 19.8, 25.0, 24.1, 21.7, 18.9, 23.5, 26.2});
    testing::RunAnova(e);
    // Worked by hand from the values in single precision: S = 3 sum (level mean - mean)^2 = 13.30667,
    // 5.92667, 20.88667, 9.98000 on 2 DOF each; they use all 8 DOF, so the error is 0 and ST is their sum,
    // 50.1.
    ASSERT_EQ(e.r.ErrorDOF, 0);
    EXPECT_EQ(e.a.AnovaTable(1).Text[kCellFRatio], "-----");

    // Column 2 (the smallest) pooled: Se = 5.92667 on 2 DOF, Ve = 2.96333; F = (S / 2) / Ve,
    // S' = S - 2 Ve, P = 100 S' / ST.
    PoolColumn(e.r, e.a, 2);
    EXPECT_EQ(e.r.ErrorDOF, 2);
    const std::array<std::string, 7> rows1[] = {
        {" 1 F1", "2", "13.306 ", "6.653 ", "2.245 ", "7.38 ", "14.73 "},
        {" 2 F2", " (2)", "(5.926) ", "", " P O O L E D", " (CL= *NC*)", ""},
        {" 3 F3", "2", "20.886 ", "10.443 ", "3.524 ", "14.96 ", "29.86 "},
        {" 4 F4", "2", "9.98 ", "4.99 ", "1.683 ", "4.053 ", "8.09 "},
    };
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 7; ++i) EXPECT_EQ(e.a.AnovaTable(k + 1).Text[i], rows1[k][i]) << k << "," << i;
    const std::array<std::string, 7> error1 = {"Other/Error", "2 ", "5.926 ", "2.963 ", "", "", "47.32 "};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(e.a.ErrorText[i], error1[i]) << i;

    // Column 4 tested on (2, 2) against the new error, then pooled: Se = 15.90667 on 4 DOF, Ve = 3.97667.
    PoolQuestion q = TestColumnForPooling(e.r, e.a, 4);
    ASSERT_EQ(q.kind, PoolQuestionKind::Confidence);
    EXPECT_EQ(q.confidence, FConfidenceLevel(2, 2, static_cast<float>(4.99 / 2.963333)));
    PoolColumn(e.r, e.a, 4);
    EXPECT_EQ(e.r.ErrorDOF, 4);
    EXPECT_NEAR(e.a.ErrorVariance, (5.926666 + 9.980004) / 4, 1e-5);
    const std::array<std::string, 3> f1 = {"1.673 ", "5.353 ", "10.685 "},
                                     f3 = {"2.626 ", "12.933 ", "25.815 "};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(e.a.AnovaTable(1).Text[kCellFRatio + i], f1[i]) << i;
        EXPECT_EQ(e.a.AnovaTable(3).Text[kCellFRatio + i], f3[i]) << i;
    }
    const std::array<std::string, 7> error2 = {"Other/Error", "4 ", "15.906 ", "3.976 ", "", "", "63.5 "};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(e.a.ErrorText[i], error2[i]) << i;
    EXPECT_EQ(e.a.NumPooled, 2);
}

TEST(Pooling, WithoutErrorDOFTheQuestionHasNoTestAndPoolingGivesAnError) {
    Experiment e(testing::kL4);
    e.TrialValues({10, 14, 17, 25});  // saturated: S = 81, 36, 4 and fe = 0
    testing::RunAnova(e);
    PoolQuestion q = TestColumnForPooling(e.r, e.a, 3);
    EXPECT_EQ(q.kind, PoolQuestionKind::NoTest);
    EXPECT_FALSE(q.message.showFactor);
    EXPECT_EQ(q.message.line[0], "Since error DOF = 0, test for significance ");
    EXPECT_EQ(AutoPool(e.r, e.a, 90.0).status, AutoPoolStatus::NoErrorDOF);

    PoolColumn(e.r, e.a, 3);
    EXPECT_EQ(e.r.ErrorDOF, 1);
    EXPECT_DOUBLE_EQ(e.a.ErrSumValue, 4);
    EXPECT_DOUBLE_EQ(e.a.ErrorVariance, 4);
    EXPECT_EQ(e.a.AnovaTable(1).Text[kCellFRatio], "20.25 ");  // 81 / 4, no longer "-----"
    EXPECT_EQ(e.a.AnovaTable(2).Text[kCellFRatio], "9 ");
    EXPECT_EQ(e.a.AnovaTable(3).Text[kCellPure], " (CL= *NC*)");
    EXPECT_EQ(e.a.ErrorText[kCellVariance], "4 ");
}

// Two columns with f = 1 and F = 3.4 against an error of 4 DOF (set by hand, as a textbook example states
// it).
struct AutoPoolCase : ::testing::Test {
    Experiment e{testing::kL4};
    void SetUp() override {
        e.r.NumColumns = 2;
        for (int c = 1; c <= 2; ++c) {
            e.r.ColumnSumSq(c) = 3.4;
            e.r.ColumnInAnova(c) = 1;
            e.a.ColumnDOF(c) = 1;
            e.a.VarValue(c) = 3.4;
            e.a.FRatioValue(c) = 3.4;
        }
        e.r.ErrorDOF = 4;
        e.a.ErrSumValue = 4.1234;
        e.a.ErrorVariance = 4.1234 / 4;
        e.a.TotSumValue = 10.9234;
    }
};

TEST_F(AutoPoolCase, OneAtATimeAgainstTheErrorAsItStandsWithExactVariance) {
    AutoPoolOutcome out = AutoPool(e.r, e.a, std::string(kAutoPoolDefaultMinimum));
    // Column 1: level on (1, 4) = 86.1 <= 90, pooled. Then Ve = 7.5234 / 5 and column 2 has F = 2.26 on
    // (1, 5): 80.6, pooled.
    EXPECT_EQ(out.status, AutoPoolStatus::Done);
    EXPECT_EQ(out.pooled, (std::vector<int>{1, 2}));
    EXPECT_EQ(e.a.ColumnConfidence, FConfidenceLevel(1, 5, static_cast<float>(3.4 / (7.5234 / 5))));
    EXPECT_NEAR(e.a.ColumnConfidence, 80.6, 0.1);
    EXPECT_EQ(e.r.ErrorDOF, 6);
    EXPECT_DOUBLE_EQ(e.a.ErrorVariance, (4.1234 + 6.8) / 6);  // 1.820566..., not cut to 1.82
    EXPECT_EQ(e.a.NumPooled, 2);
    EXPECT_EQ(e.a.AnovaTable(1).Text[kCellPure], " (CL=86.1%)");
    EXPECT_EQ(e.a.AnovaTable(2).Text[kCellPure], PooledConfidenceText(e.a.ColumnConfidence));
    EXPECT_EQ(e.a.ErrorText[kCellVariance], "1.82 ");
}

// An L8 with column 7 left to the error and a strong factor in column 4 among weak ones, scaled and shifted:
// judged on its F from before any pooling against the error DOF grown to 4, column 4 would be pooled (F 3.3,
// 85.6 %); with F recomputed after each pool it reaches about 96 % and stays.
TEST(AutoPool, AFactorStrongOnceTheWeakArePooledStays) {
    const double half[] = {0.1, 0.2, 0.15, 1.0, 0.6, 0.3, 0.55};  // half the level difference of each column
    struct Units {
        double scale, shift;
    };
    for (Units u : {Units{1, 0}, Units{1000, 500}, Units{1e-4, 0}}) {
        SCOPED_TRACE(std::to_string(u.scale) + " +" + std::to_string(u.shift));
        Experiment e(testing::kL8);
        e.MarkUnused(7);
        std::vector<double> y;
        for (int t = 1; t <= 8; ++t) {
            double v = 10;
            for (int c = 1; c <= 7; ++c) v += (e.Level(c, t) == 2 ? 1 : -1) * half[c - 1];
            y.push_back(v * u.scale + u.shift);
        }
        e.TrialValues(y);
        testing::RunAnova(e);
        ASSERT_EQ(e.r.ErrorDOF, 1);
        EXPECT_LT(FConfidenceLevel(1, 4, static_cast<float>(e.a.FRatioValue(4))), 90)
            << "the single pass pools it";

        const AutoPoolOutcome out = AutoPool(e.r, e.a, 90.0);
        EXPECT_EQ(out.pooled, (std::vector<int>{1, 2, 3, 5, 6}));
        EXPECT_FALSE(IsPooled(e.r, 4));
        EXPECT_GT(ColumnConfidenceLevel(e.r, e.a, 4), 95);

        // The same pooled set computed anew: every number and text of the table agrees.
        Experiment fresh(testing::kL8);
        fresh.MarkUnused(7);
        fresh.TrialValues(y);
        testing::RunAnova(fresh);
        for (int c : out.pooled) PoolColumn(fresh.r, fresh.a, c);
        EXPECT_EQ(e.r.ErrorDOF, fresh.r.ErrorDOF);
        EXPECT_NEAR(e.a.ErrorVariance, fresh.a.ErrorVariance, 1e-12 * fresh.a.TotSumValue);
        for (int c = 1; c <= 6; ++c) {
            EXPECT_NEAR(e.a.FRatioValue(c), fresh.a.FRatioValue(c), 1e-9 * fresh.a.FRatioValue(c)) << c;
            EXPECT_NEAR(e.a.PureValue(c), fresh.a.PureValue(c), 1e-12 * fresh.a.TotSumValue) << c;
            EXPECT_NEAR(e.r.ColumnPercent(c), fresh.r.ColumnPercent(c), 1e-9) << c;
        }
        const TableTexts shown = Snapshot(e.a), anew = Snapshot(fresh.a);
        EXPECT_EQ(shown.error, anew.error);
        EXPECT_EQ(shown.totals, anew.totals);
        ASSERT_EQ(shown.rows.size(), anew.rows.size());
        for (size_t k = 0; k < shown.rows.size(); ++k)
            for (int i : {kCellDOF, kCellSumSq, kCellVariance, kCellFRatio, kCellPercent})
                EXPECT_EQ(shown.rows[k][i], anew.rows[k][i]) << k << " " << i;
        EXPECT_EQ(shown.rows[3][kCellPure], anew.rows[3][kCellPure]);  // column 4's S'
    }
}

TEST_F(AutoPoolCase, MinimumLevels) {
    struct Case {
        const char* text;
        AutoPoolStatus status;
        size_t pooled;
    };
    // 100 pools everything (no level exceeds 99.99); a text that does not begin with a number is refused.
    for (Case c : {Case{"100", AutoPoolStatus::Done, 2}, Case{" 95 ", AutoPoolStatus::Done, 2},
                   Case{".5e1", AutoPoolStatus::Done, 0}, Case{"abc", AutoPoolStatus::InvalidLevel, 0},
                   Case{"", AutoPoolStatus::InvalidLevel, 0}, Case{"100.5", AutoPoolStatus::InvalidLevel, 0},
                   Case{"-1", AutoPoolStatus::InvalidLevel, 0}}) {
        SetUp();
        for (int col = 1; col <= 2; ++col) e.r.ColumnPooled(col) = 0;
        AutoPoolOutcome out = AutoPool(e.r, e.a, std::string(c.text));
        EXPECT_EQ(out.status, c.status) << c.text;
        EXPECT_EQ(out.pooled.size(), c.pooled) << c.text;
    }
}

TEST(Pooling, UnpoolAllGivesBackTheFirstTable) {
    auto e = testing::WorkedL8();
    testing::RunAnova(*e);
    const TableTexts first = Snapshot(e->a);
    const int16_t fe = e->r.ErrorDOF;
    const double ve = e->a.ErrorVariance;
    StoreAnovaForPrinting(e->r, e->a);
    EXPECT_EQ(e->r.AnovaPrintRows(1).Text[kCellSource], " 1 F1");

    PoolColumn(e->r, e->a, 7);
    AutoPool(e->r, e->a, 95.0);
    ASSERT_NE(Snapshot(e->a), first);
    UnpoolAll(e->r, e->a);

    EXPECT_EQ(Snapshot(e->a), first);
    EXPECT_EQ(e->r.ErrorDOF, fe);
    EXPECT_DOUBLE_EQ(e->a.ErrorVariance, ve);
    EXPECT_EQ(e->a.NumPooled, 0);
    for (int c = 1; c <= 7; ++c) EXPECT_FALSE(IsPooled(e->r, c));
    EXPECT_EQ(e->r.AnovaPrintRows(1).Text[kCellSource], "");
}

TEST(Pooling, PoolFactorOnlyExplains) {
    AnalysisState a;
    PoolMessage m = PoolFactorHint(a);
    EXPECT_EQ(a.ColumnConfidence, kConfidenceManualCode);
    EXPECT_EQ(m.line[2], "To manually pool a factor, double click");
    EXPECT_EQ(m.line[3], "on the factor name in the first column.");
    EXPECT_FALSE(m.yesNo);
}

}  // namespace
}  // namespace kv
