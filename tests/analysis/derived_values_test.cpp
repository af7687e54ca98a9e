// Figures of values the analysis derives (standard deviations, S/N ratios): each per-trial value is held as
// its double with a bound on its own computation's error, and every figure is cut at the top of the interval
// those bounds allow. So a figure whose exact value is on a boundary shows it, a sum that is exactly 0 shows
// 0, an exact fit shows as one before and after pooling, and exactly tied means keep the lower level. Here
// the exact values are decimals and the values held are their nearest doubles, whose representation error
// stands for the computation's (a bound of two units in the last place each).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "analysis/anova.h"
#include "analysis/interaction_severity.h"
#include "analysis/level_averages.h"
#include "analysis/optimum.h"
#include "analysis/pooling.h"
#include "analysis/trial_values.h"
#include "analysis_fixture.h"
#include "core/app_state.h"
#include "platform/basic/conversions.h"

namespace kv {
namespace {

using testing::Experiment;
using testing::RunAnova;

double Ulp(double v) {
    return std::nextafter(std::fabs(v), std::numeric_limits<double>::infinity()) - std::fabs(v);
}

// Per-trial values an S/N analysis computed: the doubles of `y`, each within two units of its last place.
void DerivedValues(Experiment& e, const std::vector<double>& y) {
    e.TrialValues(y);
    for (int t = 1; t <= e.r.NumTrials; ++t) {
        const double v = y[static_cast<size_t>(t - 1)];
        e.a.TrialValueHeld(t) = {ExactNumber::OfBinary(v), 2 * Ulp(v)};
    }
}

std::string Cell(const AnalysisState& a, int column, AnovaCell cell) {
    for (int k = 1; k <= a.AnovaRowCount; ++k)
        if (a.AnovaTable(k).Column == column) return TrimStr(a.AnovaTable(k).Text[cell]);
    return "(no row)";
}

// Standard deviations of two results a trial, 10.0 beside 10.2, 10.4, 10.2 and 10.6: every sum of squares is
// half that of the differences .2, .4, .2, .6, so S is .005, .045 and .005 and the total .055 exactly.
TEST(DerivedValues, DeviationsOfTwoResultsShowTheirExactSums) {
    Experiment e(testing::kL4);
    e.Results({{10.0f, 10.2f}, {10.0f, 10.4f}, {10.0f, 10.2f}, {10.0f, 10.6f}});
    e.r.StandardAnalysis = -1;
    e.r.StdDevAnalysis = 1;
    e.r.DataType = 12;
    BeginTrialValues(e.r, e.a);
    ASSERT_TRUE(ComputeTrialValues(e.r, e.a, kQCSmaller).ok);
    for (int t = 1; t <= 4; ++t) EXPECT_GT(e.a.TrialValueHeld(t).error, 0) << t;  // a root is no decimal
    RunAnova(e);
    EXPECT_EQ(Cell(e.a, 1, kCellSumSq), ".005");
    EXPECT_EQ(Cell(e.a, 2, kCellSumSq), ".045");
    EXPECT_EQ(Cell(e.a, 3, kCellSumSq), ".005");
    EXPECT_EQ(TrimStr(e.a.TotSumText), ".055");
    // The main effects' difference of level averages .1414... and .3535... of column 2: .353 - .141 as shown.
    ComputeLevelAverages(e.r, e.a);
    EXPECT_EQ(TrimStr(LevelDifferenceText(e.r, e.a, 2, 2, 1)), ".212");
}

// Level averages in small units, .03 and .08: their difference is shown uncut to four digits, exactly .05.
TEST(DerivedValues, ADifferenceOnABoundaryShowsIt) {
    Experiment e(testing::kL4);
    DerivedValues(e, {.02, .04, .07, .09});
    ComputeLevelAverages(e.r, e.a);
    EXPECT_EQ(TrimStr(LevelDifferenceText(e.r, e.a, 1, 2, 1)), ".05");
    EXPECT_EQ(TrimStr(LevelDifferenceText(e.r, e.a, 1, 1, 2)), "-.05");
}

// An L9 of S/N ratios near 20 dB whose exact F are 12, 3 and 27 (effects .2, .2, -.4; .1, .1, -.2; .3, .3,
// -.6 against an error column of .1, 0, -.1): each shows its boundary, not 11.999.
TEST(DerivedValues, FOnABoundaryShowsIt) {
    Experiment e(testing::kL9);
    const double a[] = {0, .2, .2, -.4}, b[] = {0, .1, .1, -.2}, c[] = {0, .3, .3, -.6},
                 err[] = {0, .1, 0, -.1};
    std::vector<double> y;
    for (int t = 1; t <= 9; ++t)
        y.push_back(20.05 + a[e.Level(1, t)] + b[e.Level(2, t)] + c[e.Level(3, t)] + err[e.Level(4, t)]);
    DerivedValues(e, y);
    e.MarkUnused(4);
    RunAnova(e);
    EXPECT_EQ(e.r.ErrorDOF, 2);
    EXPECT_EQ(Cell(e.a, 1, kCellFRatio), "12");
    EXPECT_EQ(Cell(e.a, 2, kCellFRatio), "3");
    EXPECT_EQ(Cell(e.a, 3, kCellFRatio), "27");
    EXPECT_EQ(TrimStr(e.a.ErrorText[kCellSumSq]), ".06");
}

// L8, a column whose level sums are exactly equal (7) and an exact fit of the others: S 0, not 1.1E-12; the
// error 0 with the note, no F; after pooling columns 7 and 4 the error is theirs and F of column 1 exactly 2.
TEST(DerivedValues, ExactZerosAndAnExactFitShowAsSuchBeforeAndAfterPooling) {
    Experiment e(testing::kL8);
    std::vector<double> y;
    for (int t = 1; t <= 8; ++t) {
        const auto sign = [&](int col, double v) { return e.Level(col, t) == 1 ? -v : v; };
        y.push_back(20.3 + sign(1, .1) + sign(2, .03) + sign(4, .15) + sign(7, .05));
    }
    DerivedValues(e, y);
    for (int col : {3, 5, 6}) e.MarkUnused(col);
    RunAnova(e);
    EXPECT_EQ(e.r.ErrorDOF, 3);
    EXPECT_EQ(TrimStr(e.a.ErrorText[kCellSumSq]), "0");
    EXPECT_EQ(Cell(e.a, 1, kCellFRatio), "-----");
    EXPECT_EQ(e.a.AnovaNote, kExactFitNote);
    EXPECT_FALSE(HasErrorVariance(e.r, e.a));
    PoolColumn(e.r, e.a, 7);
    PoolColumn(e.r, e.a, 4);
    // S1 = .08, S4 + S7 = .18 + .02 = .2 on 5 DOF: F1 = .08 x 5 / .2 = 2.
    EXPECT_EQ(Cell(e.a, 1, kCellFRatio), "2");
    EXPECT_EQ(TrimStr(e.a.ErrorText[kCellSumSq]), ".2");

    // The same with column 7 without effect: its level sums are equal and its S is 0, so it has no row; its
    // DOF stay out of the error.
    std::vector<double> flat;
    for (int t = 1; t <= 8; ++t) {
        const auto sign = [&](int col, double v) { return e.Level(col, t) == 1 ? -v : v; };
        flat.push_back(20.3 + sign(1, .1) + sign(2, .03) + sign(4, .15) + (t % 2 ? .01 : -.01));
    }
    Experiment f(testing::kL8);
    DerivedValues(f, flat);
    for (int col : {3, 5, 6}) f.MarkUnused(col);
    RunAnova(f);
    EXPECT_EQ(Cell(f.a, 7, kCellSumSq), "(no row)");
    EXPECT_EQ(f.r.ErrorDOF, 3);
}

// All four cells of a pair exactly equal (every trial 20.3, held as doubles a unit apart): SI 0, and the
// best cell the first.
TEST(DerivedValues, EqualCellsHaveNoSeverity) {
    Experiment e(testing::kL4);
    std::vector<double> y;
    for (int t = 1; t <= 4; ++t) y.push_back(t % 2 ? 20.3 : std::nextafter(20.3, 21.0));
    DerivedValues(e, y);
    ComputeLevelAverages(e.r, e.a);
    InteractionState s;
    s.InterColumn1 = 1;
    s.InterColumn2 = 2;
    static const AppState app;
    ComputeInteraction(e.r, app, e.a, s);
    EXPECT_EQ(s.SeverityIndex(0), 0);
    EXPECT_EQ(s.InterOptimumLevels(0), "1,1");
}

// Level averages tied exactly (20.3 at both levels of column 1), held a unit apart the wrong way: the lower
// level keeps the place, as the tie rule says.
TEST(DerivedValues, TiedLevelMeansKeepTheLowerLevel) {
    Experiment e(testing::kL4);
    DerivedValues(e, {20.3, 20.3, std::nextafter(20.3, 21.0), std::nextafter(20.3, 21.0)});
    e.MarkUnused(3);
    RunAnova(e);
    OptimumState o;
    const OptimumTable t = LoadOptimum(e.r, e.a, o);
    EXPECT_EQ(t.OptimumLevel(1), 1);
    EXPECT_EQ(t.OptimumLevel(2), 1);
}

// A trial whose bound was lost (infinite: its computation could not decide it) is carried as such through the
// reader: the level means and sums of squares it enters decide nothing (no tie is broken by them, no exact
// fit or exact zero is claimed for them), and they show the value held; the level means without it keep
// their own bounds.
TEST(DerivedValues, AnUnknownBoundIsCarriedThroughTheReader) {
    Experiment e(testing::kL4);
    DerivedValues(e, {20.5, 20.25, 21.5, 21.75});
    e.a.TrialValueHeld(2).error = std::numeric_limits<double>::infinity();
    const AnalysedTrials x = ReadAnalysedTrials(e.r, e.a, 4);
    ASSERT_EQ(x.blocks.ValueErrors().size(), 4u);
    EXPECT_FALSE(BoundKnown(x.blocks.ValueErrors()[1]));
    EXPECT_TRUE(BoundKnown(x.blocks.ValueErrors()[0]));
    ComputeLevelAverages(e.r, e.a);
    // Trial 2 is at level 1 of column 1 and at level 2 of column 2.
    EXPECT_FALSE(e.a.LevelMeanExact(1, 1).Known());
    EXPECT_TRUE(e.a.LevelMeanExact(1, 2).Known());
    EXPECT_FALSE(e.a.LevelMeanExact(2, 2).Known());
    EXPECT_EQ(LevelValueText(e.r, e.a, 1, 1), "20.375");
    EXPECT_FALSE(DecidablyBetter(BestDirection::Largest, e.a.LevelMeanExact(1, 2), e.a.LevelMeanExact(1, 1)));
    e.MarkUnused(3);
    RunAnova(e);
    EXPECT_FALSE(e.a.AnovaExact.Total.Known());
    EXPECT_FALSE(e.a.AnovaExact.Column[1].Known());
    // The figures shown are those held: S1 = 4 x (1.25 / 2)^2 = 1.5625, not a 0 its interval would allow.
    EXPECT_EQ(Cell(e.a, 1, kCellSumSq), "1.562");
    OptimumState o;
    const OptimumTable t = LoadOptimum(e.r, e.a, o);
    EXPECT_EQ(t.OptimumLevel(1), 1) << "no level decidably better: the first keeps the place";
}

}  // namespace
}  // namespace kv
