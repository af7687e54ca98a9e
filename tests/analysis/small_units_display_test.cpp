// The analysis chain on an L8 with results in thousandths: every sum of squares, variance, level average,
// contribution, expected result and interval the screens and reports show reads as its value to about three
// significant digits, not as 0 or ".". The same design with results a thousand times larger shows the
// customary texts, cut or formatted to three decimals, unchanged.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/anova.h"
#include "analysis/anova_report.h"
#include "analysis/confidence_interval.h"
#include "analysis/optimum.h"
#include "analysis/trial_values.h"
#include "analysis_fixture.h"
#include "platform/basic/conversions.h"

namespace kv {
namespace {

using testing::Experiment;

// Results 0.0116 .. 0.0146 (times `scale`): effects in columns 1, 2 and 4, a little noise, two samples.
Experiment Analysed(double scale) {
    Experiment e(testing::kL8);
    for (int c : {3, 5, 6}) e.MarkUnused(c);
    const double noise[8][2] = {{1, -1}, {0, 2}, {-2, 1}, {1, 0}, {-1, -1}, {2, 0}, {0, -2}, {1, 1}};
    std::vector<std::vector<float>> rows;
    for (int t = 1; t <= 8; ++t) {
        const double base = 130 + 6 * (e.Level(1, t) - 1) - 3 * (e.Level(2, t) - 1) +
                            2 * (e.Level(4, t) - 1) - 3.5 * (e.Level(7, t) - 1);
        rows.push_back({static_cast<float>((base + 4 * noise[t - 1][0]) * 1e-4 * scale),
                        static_cast<float>((base + 4 * noise[t - 1][1]) * 1e-4 * scale)});
    }
    EXPECT_TRUE(testing::AnalyseAverages(e, rows, kQCSmaller));
    StoreAnovaForPrinting(e.r, e.a);
    return e;
}

// A text shows its value: to three significant digits or more (cut or rounded), and 0 only for 0.
::testing::AssertionResult Shows(const std::string& text, double value) {
    const double shown = Val(text);
    if (std::fabs(shown - value) <= 1e-2 * std::fabs(value) && (shown != 0) == (value != 0))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << text << "\" for " << value;
}

// The number behind the last occurrence of `marker` in a line.
std::string After(const std::string& line, const std::string& marker) {
    const size_t at = line.rfind(marker);
    return at == std::string::npos ? std::string() : line.substr(at + marker.size());
}

struct Shown {
    std::string text;
    double value;
    std::string customary;  // the text a display to three decimals gives
};

// Every measured figure of the chain with the text shown for it.
std::vector<Shown> Figures(Experiment& e) {
    std::vector<Shown> out;
    auto cut = [](double v) { return CStr(Round3(v)); };
    for (int k = 1; k <= e.a.AnovaRowCount; ++k) {
        const AnovaTableRow& row = e.a.AnovaTable(k);
        const int c = row.Column;
        out.push_back({row.Text[kCellSumSq], e.r.ColumnSumSq(c), cut(e.r.ColumnSumSq(c)) + " "});
        out.push_back({row.Text[kCellVariance], e.a.VarValue(c), cut(e.a.VarValue(c)) + " "});
        out.push_back({row.Text[kCellPure], e.a.PureValue(c), cut(e.a.PureValue(c)) + " "});
        out.push_back({AnovaReportFigure(row.Text[kCellSumSq]), e.r.ColumnSumSq(c),
                       Format(Round3(e.r.ColumnSumSq(c)), "##,##0.000")});
        for (int l = 1; l <= 2; ++l)
            out.push_back(
                {LevelCellText(e.r, e.a, c, l), e.r.LevelAverage(c, l), cut(LevelValue(e.r, c, l)) + " "});
        const double difference = e.r.LevelAverage(c, 2) - e.r.LevelAverage(c, 1);
        out.push_back({LevelDifferenceText(e.r, e.a, c, 2, 1), difference,
                       cut(LevelValue(e.r, c, 2) - LevelValue(e.r, c, 1)) + " "});
    }
    out.push_back({e.a.ErrorText[kCellSumSq], e.a.ErrSumValue, cut(e.a.ErrSumValue) + " "});
    out.push_back({e.a.ErrorText[kCellVariance], e.a.ErrorVariance, cut(e.a.ErrorVariance) + " "});
    out.push_back({AnovaReportFigure(e.a.AnovaErrorVarianceText), e.a.ErrorVariance,
                   Format(Round3(e.a.ErrorVariance), "##,##0.000")});
    out.push_back({e.a.TotSumText, e.a.TotSumValue, " " + cut(e.a.TotSumValue) + " "});

    OptimumState state;
    const OptimumTable t = LoadOptimum(e.r, e.a, state);
    for (const OptimumRow& row : t.Rows)
        out.push_back(
            {row.ContributionText, t.Contribution(row.Column), cut(t.Contribution(row.Column)) + " "});
    out.push_back({t.TotContrLabel, t.TotalContribution, cut(t.TotalContribution)});
    out.push_back({t.GrndAvgLabel, t.OptCurrentSN, cut(t.OptCurrentSN)});
    out.push_back({t.ExpResLabel, t.ExpectedResult, cut(t.ExpectedResult)});

    const ConfidenceInterval ci = RunConfidenceInterval(e.r, e.a, state, 90, e.r.ExpectedResult);
    EXPECT_TRUE(ci.Computed);
    const std::vector<DrawnLine> screen = ConfidenceIntervalScreenLines(ci);
    const std::vector<std::string> print = ConfidenceIntervalPrintLines(ci);
    const double ve = ci.Ve.ToDouble(), half = ci.CI.ToDouble();
    const double low = ci.LowValue.ToDouble(), high = ci.HighValue.ToDouble();
    out.push_back({After(screen[3].Text, "= "), ve, Format(ve, "#####0.0####")});
    out.push_back({After(screen[7].Text, "+/-  "), half, Format(half, "####.###")});
    out.push_back({After(screen[8].Text, "+/-   "), half, Format(half, "####.###")});
    out.push_back({After(screen[9].Text, "Low Value = "), low, Format(low, " ####.###") + ",   High Value"});
    out.push_back({After(print[3], "= "), ve, Format(ve, "#####0.0#######")});
    out.push_back({After(print[6], "+/-  "), half, Format(half, "####.#####")});
    out.push_back({ConfidenceIntervalPrintBounds(ci).substr(1), low,
                   Format(low, "####.####") + ", " + Format(high, "####.####") + ")"});
    return out;
}

TEST(SmallUnits, EveryFigureOfTheChainKeepsItsDigits) {
    Experiment e = Analysed(1);
    ASSERT_GT(e.a.AnovaRowCount, 3);
    ASSERT_GT(e.r.ErrorDOF, 0);
    int lostByThreeDecimals = 0;
    for (const Shown& s : Figures(e)) {
        EXPECT_TRUE(Shows(s.text, s.value));
        lostByThreeDecimals += !Shows(s.customary, s.value);
    }
    // The data are small enough that three decimals would have lost figures of every kind.
    EXPECT_GT(lostByThreeDecimals, 20);
}

TEST(SmallUnits, TheSameDesignInLargerUnitsShowsTheCustomaryTexts) {
    Experiment e = Analysed(1000);
    for (const Shown& s : Figures(e)) {
        // The interval lines carry more after the number; the customary text starts the same way.
        EXPECT_EQ(s.text.substr(0, s.customary.size()), s.customary) << s.value;
    }
}

}  // namespace
}  // namespace kv
