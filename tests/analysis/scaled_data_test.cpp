// The analysis chain on the same designs with the results scaled by 10^-3, 1 and 10^3 and, for averages,
// shifted by +-1000: F-ratios, confidence levels, percents and optimum levels stay the same, pure sums of
// squares and the confidence interval scale with the results, and the expected result follows them. Every
// S/N form on results from millionths to millions: the S/N moves by the constant its formula gives, and the
// floor of an MSD of 0 moves with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "analysis/anova.h"
#include "analysis/back_transform.h"
#include "analysis/confidence_interval.h"
#include "analysis/f_confidence.h"
#include "analysis/level_averages.h"
#include "analysis/optimum.h"
#include "analysis/trial_values.h"
#include "analysis_fixture.h"
#include "platform/basic/conversions.h"

namespace kv {
namespace {

using testing::Experiment;

struct Design {
    const char* name;
    const std::vector<std::vector<uint8_t>>* array;
    std::vector<int> unused;   // columns that carry no factor
    std::vector<double> step;  // effect per level step of each column
};

// Results near 13 with effects of a few tenths and noise, all multiples of 1/8 so that a shift by 1000 is
// exact in single precision.
std::vector<std::vector<float>> Results(const Design& d, int samples) {
    std::vector<std::vector<float>> rows;
    uint32_t seed = 12345;
    const auto& array = *d.array;
    for (size_t t = 0; t < array.size(); ++t) {
        std::vector<float> row;
        double base = 13;
        for (size_t c = 0; c < array[t].size(); ++c) base += d.step[c] * (array[t][c] - 1);
        for (int s = 0; s < samples; ++s) {
            seed = seed * 1103515245u + 12345u;
            const double noise = static_cast<int>((seed >> 16) % 9) - 4;  // -4 .. 4 eighths
            row.push_back(static_cast<float>(std::round(base * 8) / 8 + noise / 8));
        }
        rows.push_back(row);
    }
    return rows;
}

struct Outcome {
    std::vector<int> columns;  // columns with a row
    std::vector<double> f, confidence, pure, percent;
    std::vector<std::string> fText, percentText;
    std::vector<int> levels;
    double expected = 0, interval = 0;
    int errorDOF = 0;
};

// The design's experiment with three samples of Results() times `scale` plus `shift`, analysed by averages
// or by S/N, with its ANOVA.
void RunAnalysis(Experiment& e, const Design& d, bool sn, double scale, double shift) {
    for (int c : d.unused) e.MarkUnused(c);
    std::vector<std::vector<float>> rows = Results(d, 3);
    for (auto& row : rows)
        for (float& y : row) y = static_cast<float>(y * scale + shift);
    e.Results(rows);
    e.r.StandardAnalysis = sn ? 0 : -1;
    e.r.DataType = sn ? 2 : 1;
    BeginTrialValues(e.r, e.a);
    EXPECT_TRUE(ComputeTrialValues(e.r, e.a, kQCSmaller).ok);
    testing::RunAnova(e);
}

Outcome Analyse(const Design& d, bool sn, double scale, double shift) {
    Experiment e(*d.array);
    RunAnalysis(e, d, sn, scale, shift);

    Outcome o;
    o.errorDOF = e.r.ErrorDOF;
    for (int k = 1; k <= e.a.AnovaRowCount; ++k) {
        const int c = e.a.AnovaTable(k).Column;
        o.columns.push_back(c);
        o.f.push_back(e.a.FRatioValue(c));
        o.confidence.push_back(FConfidenceLevel(e.a.ColumnDOF(c), e.r.ErrorDOF, e.a.FRatioValue(c)));
        o.pure.push_back(e.a.PureValue(c));
        o.percent.push_back(e.r.ColumnPercent(c));
        o.fText.push_back(e.a.AnovaTable(k).Text[kCellFRatio]);
        o.percentText.push_back(e.a.AnovaTable(k).Text[kCellPercent]);
    }
    OptimumState state;
    const OptimumTable t = LoadOptimum(e.r, e.a, state);
    for (const OptimumRow& row : t.Rows) o.levels.push_back(row.Level);
    o.expected = e.r.ExpectedResult;
    const ConfidenceInterval ci = RunConfidenceInterval(e.r, e.a, state, 90, e.r.ExpectedResult);
    EXPECT_TRUE(ci.Computed) << d.name;
    o.interval = ci.CI.ToDouble();
    return o;
}

const Design kDesigns[] = {
    {"L8a", &testing::kL8, {3, 5}, {0.6, -0.3, 0, 0.45, 0, 0.05, -0.2}},
    {"L8b", &testing::kL8, {6, 7}, {-0.2, 0.9, 0.3, 0.02, 0.5, 0, 0}},
    {"L8c", &testing::kL8, {2, 4}, {0.05, 0, -0.7, 0, 0.25, 0.35, 0.1}},
    {"L9", &testing::kL9, {4}, {0.5, -0.25, 0.1, 0}},
    {"L18a", &testing::kL18, {}, {0.3, 0.4, -0.2, 0.05, 0.3, 0, 0.15, -0.1}},
    {"L18b", &testing::kL18, {}, {0, -0.5, 0.2, 0.2, 0.02, 0.3, -0.3, 0.1}},
};

void ExpectSame(const Outcome& base, const Outcome& o, double sumFactor, double intervalFactor, double relTol,
                bool sameTexts, const std::string& what) {
    SCOPED_TRACE(what);
    ASSERT_EQ(o.columns, base.columns);
    ASSERT_EQ(o.errorDOF, base.errorDOF);
    ASSERT_GT(base.errorDOF, 0);
    // A pure sum is a difference (S - f Ve); its tolerance is taken on the scale of all of them.
    double pureTotal = 0;
    for (double p : base.pure) pureTotal += p;
    for (size_t i = 0; i < base.columns.size(); ++i) {
        EXPECT_NEAR(o.f[i], base.f[i], relTol * std::fabs(base.f[i]) + 1e-12) << base.columns[i];
        EXPECT_NEAR(o.confidence[i], base.confidence[i], std::max(0.0100001, 100 * relTol))
            << base.columns[i];
        EXPECT_NEAR(o.pure[i], base.pure[i] * sumFactor, relTol * pureTotal * sumFactor) << base.columns[i];
        EXPECT_NEAR(o.percent[i], base.percent[i], relTol * 100) << base.columns[i];
        if (sameTexts) {
            EXPECT_EQ(o.fText[i], base.fText[i]) << base.columns[i];
            EXPECT_EQ(o.percentText[i], base.percentText[i]) << base.columns[i];
        }
    }
    EXPECT_EQ(o.levels, base.levels);
    EXPECT_NEAR(o.interval, base.interval * intervalFactor, 10 * relTol * base.interval * intervalFactor);
}

TEST(ScaledData, AveragesGiveTheSameAnalysisAtAnyScaleAndShift) {
    for (const Design& d : kDesigns) {
        const Outcome base = Analyse(d, false, 1, 0);
        // Some column is significant, so the percents are not all 0.
        double shown = 0;
        for (double p : base.percent) shown += p;
        ASSERT_GT(shown, 10) << d.name;
        for (double scale : {1e-3, 1e3}) {
            const Outcome o = Analyse(d, false, scale, 0);
            ExpectSame(base, o, scale * scale, scale, 2e-5, scale > 1,
                       std::string(d.name) + " x" + std::to_string(scale));
            EXPECT_NEAR(o.expected, base.expected * scale, 1e-5 * std::fabs(base.expected * scale));
        }
        for (double shift : {1000.0, -1000.0}) {
            const Outcome o = Analyse(d, false, 1, shift);
            ExpectSame(base, o, 1, 1, 1e-9, true, std::string(d.name) + " +" + std::to_string(shift));
            EXPECT_NEAR(o.expected, base.expected + shift, 1e-9);
        }
    }
}

// The figures of an analysis of results S + k d, k the results of Results() in eighths about 13: those of
// the spread (sums of squares, variances, pure sums, contributions, the interval) as texts, and those that
// carry S (the expected result, the interval's printed bounds, a back-transformation's pair about S) as the
// numbers their texts read as.
struct ShiftedFigures {
    std::vector<std::string> spread;
    std::vector<double> carried;
};

std::vector<double> Numbers(const std::string& text) {  // "(1.5, -2.25)" -> 1.5, -2.25
    std::vector<double> out;
    for (size_t at = 0; at < text.size();) {
        const size_t from = text.find_first_of("-0123456789.", at);
        if (from == std::string::npos) break;
        const size_t to = std::min(text.find_first_of(",) ", from), text.size());
        out.push_back(Val(text.substr(from, to - from)));
        at = to;
    }
    return out;
}

ShiftedFigures AnalyseShifted(const Design& d, double size, double step) {
    Experiment e(*d.array);
    RunAnalysis(e, d, false, 8 * step, size - 13 * 8 * step);  // size + (y - 13) 8 step
    ShiftedFigures o;
    for (int k = 1; k <= e.a.AnovaRowCount; ++k)
        for (int cell : {kCellSumSq, kCellVariance, kCellPure})
            o.spread.push_back(e.a.AnovaTable(k).Text[cell]);
    o.spread.push_back(e.a.ErrorText[kCellSumSq]);
    o.spread.push_back(e.a.ErrorText[kCellVariance]);
    o.spread.push_back(e.a.TotSumText);
    OptimumState state;
    const OptimumTable t = LoadOptimum(e.r, e.a, state);
    for (const OptimumRow& row : t.Rows) o.spread.push_back(row.ContributionText);
    o.spread.push_back(t.TotContrLabel);
    const ConfidenceInterval ci = RunConfidenceInterval(e.r, e.a, state, 90, e.r.ExpectedResult);
    EXPECT_TRUE(ci.Computed);
    const std::vector<DrawnLine> screen = ConfidenceIntervalScreenLines(ci);
    o.spread.push_back(screen[3].Text);
    o.spread.push_back(screen[7].Text);
    o.carried.push_back(Val(t.ExpResLabel));
    for (double v : Numbers(ConfidenceIntervalPrintBounds(ci))) o.carried.push_back(v);
    for (float sn : {6.0206f, -1.9382f, -10.103f}) {  // deviations of about .5, 1.25 and 3.2 from the target
        const BackTransform bt = ComputeBackTransform(sn, 1, static_cast<float>(size));
        for (double v : Numbers(BackTransformLines(bt).PairLine)) o.carried.push_back(v);
    }
    return o;
}

// Results S + k d that show in seven digits as the decimals they are (S from 1E+4 to 1E+6, d from 1 to 1/4),
// against the same k d unshifted, whose figures carry no noise of a size: every figure of the spread shows
// the same text, and every figure that carries S shows the unshifted one's decimal moved by S (the same cut
// or rounding, since S is whole).
TEST(ScaledData, ASmallSpreadOfLargeResultsShowsTheUnshiftedFigures) {
    int cases = 0;
    for (const Design* d : {&kDesigns[0], &kDesigns[3], &kDesigns[4]}) {
        for (auto [step, places] : {std::pair{1.0, 0}, {0.5, 1}, {0.25, 2}}) {
            const ShiftedFigures base = AnalyseShifted(*d, 0, step);
            for (double size : {1e4, 1e5, 1e6}) {
                // Beyond seven digits a result shows rounded, and enters the analysis so.
                if (std::log10(size) + 1 + places > 7) continue;
                ++cases;
                SCOPED_TRACE(std::string(d->name) + " at " + std::to_string(size) + " in steps of " +
                             std::to_string(step));
                const ShiftedFigures o = AnalyseShifted(*d, size, step);
                EXPECT_EQ(o.spread, base.spread);
                ASSERT_EQ(o.carried.size(), base.carried.size());
                // Where the unshifted figure keeps three decimals, the shifted one is the same decimal moved
                // by S (to well within a unit of its last place). The interval's printed bounds (1 and 2) are
                // rounded half away from zero: a bound exactly on a half unit below zero rounds down where
                // the same bound moved above zero rounds up, one unit of the fourth decimal higher.
                for (size_t i = 0; i < base.carried.size(); ++i) {
                    if (std::fabs(base.carried[i]) < 0.1) continue;
                    const double moved = size + base.carried[i];
                    if ((i == 1 || i == 2) && base.carried[i] < 0 && std::fabs(o.carried[i] - moved) > 1e-6) {
                        EXPECT_NEAR(o.carried[i], moved + 1e-4, 1e-6) << i;
                    } else {
                        EXPECT_NEAR(o.carried[i], moved, 1e-6) << i;
                    }
                }
            }
        }
    }
    EXPECT_GE(cases, 18);
}

// The main effects of each design's first samples, as the main-effects table and its report show them: the
// level cells and the difference of every choice ("L1 - L2" ...), by listed row.
struct EffectTexts {
    std::vector<double> levels;  // the cut level values, row by row
    std::vector<std::string> differences;
};

EffectTexts MainEffects(const Design& d, double scale, double shift) {
    Experiment e(*d.array);
    for (int c : d.unused) e.MarkUnused(c);
    std::vector<double> y;
    for (const std::vector<float>& row : Results(d, 1)) y.push_back(row[0] * scale + shift);
    e.TrialValues(y);
    ComputeLevelAverages(e.r, e.a);
    EffectTexts o;
    for (int16_t c : ListedColumns(e.r, e.a))
        for (int l = 1; l <= e.r.MaxLevels; ++l)
            if (LevelPresent(e.a, c, l)) o.levels.push_back(LevelValue(e.r, c, l));
    for (const std::string& item : DifferenceItems(e.r.MaxLevels)) {
        SelectLevelDifference(e.r, e.a, item);
        for (size_t k = 1; k <= ListedColumns(e.r, e.a).size(); ++k)
            o.differences.push_back(item + ": " + e.a.MainEffectsDifferenceText(static_cast<int>(k)));
    }
    return o;
}

// Results in thousands shifted into the millions and the negative billions (as a plant's counter or a
// calibrated offset gives them): every level difference reads as unshifted, and every level value is moved
// by the shift alone. Results in eighths times 8000 and shifts in thousands keep every single's seven digits
// the exact figure (-1233896000 is held as -1233896064 and shows -1.233896E+09), so that the shifted averages
// differ from the unshifted ones by the shift alone.
TEST(ScaledData, MainEffectsReadTheSameAtAnyShift) {
    for (const Design& d : kDesigns) {
        const EffectTexts base = MainEffects(d, 8000, 0);
        ASSERT_FALSE(base.differences.empty()) << d.name;
        for (double shift : {1000000.0, -1234000000.0}) {
            SCOPED_TRACE(std::string(d.name) + " shifted by " + std::to_string(shift));
            const EffectTexts o = MainEffects(d, 8000, shift);
            EXPECT_EQ(o.differences, base.differences);
            ASSERT_EQ(o.levels.size(), base.levels.size());
            for (size_t i = 0; i < base.levels.size(); ++i)
                EXPECT_DOUBLE_EQ(o.levels[i], base.levels[i] + shift) << i;
        }
    }
}

TEST(ScaledData, SNRatiosGiveTheSameAnalysisAtAnyScale) {
    for (const Design& d : kDesigns) {
        const Outcome base = Analyse(d, true, 1, 0);
        for (double scale : {1e-3, 1e3}) {
            const Outcome o = Analyse(d, true, scale, 0);
            // Scaling the results shifts every S/N by -20 log(scale) dB; the effects stay, up to the seven
            // digits the per-trial values show and enter the analysis as.
            ExpectSame(base, o, 1, 1, 3e-4, false, std::string(d.name) + " S/N x" + std::to_string(scale));
            EXPECT_NEAR(o.expected, base.expected - 20 * std::log10(scale), 1e-3);
        }
    }
}

struct SNForm {
    const char* name;
    uint8_t qc;
    int16_t variant;
    double dBPerDecade;  // the shift of every S/N when the results (and the target) grow tenfold
};

// -10 log(MSD) with an MSD in the results' units squared moves by -20 dB a decade, in their inverse squared
// by +20; the ratios of variants III and IV have no units.
const SNForm kSNForms[] = {
    {"smaller", kQCSmaller, 0, -20},    {"bigger", kQCBigger, 0, 20},      {"nominal I", kQCNominal, 1, -20},
    {"nominal II", kQCNominal, 2, -20}, {"nominal III", kQCNominal, 3, 0}, {"nominal IV", kQCNominal, 4, 0},
};

struct SNOutcome {
    std::vector<double> sn, f, percent;
    std::vector<int16_t> floored;
};

// The first L8 design at `scale`; with `flatTrial` trial 4's results all lie on the target (13).
SNOutcome AnalyseSN(const SNForm& form, double scale, bool flatTrial) {
    const Design& d = kDesigns[0];
    Experiment e(*d.array);
    for (int c : d.unused) e.MarkUnused(c);
    std::vector<std::vector<float>> rows = Results(d, 3);
    if (flatTrial) rows[3] = {13, 13, 13};
    for (auto& row : rows)
        for (float& y : row) y = static_cast<float>(y * scale);
    e.Results(rows);
    e.r.StandardAnalysis = 0;
    e.r.DataType = 2;
    e.a.NominalSNType = form.variant;
    BeginTrialValues(e.r, e.a);
    const TrialValuesOutcome out = ComputeTrialValues(e.r, e.a, form.qc, static_cast<float>(13 * scale));
    EXPECT_TRUE(out.ok);
    testing::RunAnova(e);
    SNOutcome o;
    o.floored = out.flooredTrials;
    for (int t = 1; t <= e.r.NumTrials; ++t) o.sn.push_back(e.r.TrialValue(t));
    for (int k = 1; k <= e.a.AnovaRowCount; ++k) {
        const int c = e.a.AnovaTable(k).Column;
        o.f.push_back(e.a.FRatioValue(c));
        o.percent.push_back(e.r.ColumnPercent(c));
    }
    return o;
}

TEST(ScaledData, EverySNFormMovesByItsConstantAndTheAnalysisStays) {
    for (const SNForm& form : kSNForms)
        for (bool flat : {false, true}) {
            // Trial 4 on the target has an MSD of 0 where the MSD is about the target or the mean.
            const bool meetsFloor = flat && form.qc == kQCNominal && form.variant <= 3;
            if (flat && !meetsFloor) continue;
            const SNOutcome base = AnalyseSN(form, 1, flat);
            ASSERT_EQ(base.floored, meetsFloor ? std::vector<int16_t>{4} : std::vector<int16_t>{})
                << form.name;
            ASSERT_FALSE(base.f.empty()) << form.name;
            if (meetsFloor) {
                // The perfect trial lies 70 dB above the highest of the other seven.
                std::vector<double> others = base.sn;
                others.erase(others.begin() + 3);
                EXPECT_NEAR(base.sn[3], *std::max_element(others.begin(), others.end()) + 70, 1e-4)
                    << form.name;
            }
            for (int decade : {-6, -3, 3, 6}) {
                const std::string what = std::string(form.name) + (flat ? " with trial 4 on target" : "") +
                                         " x1e" + std::to_string(decade);
                SCOPED_TRACE(what);
                const SNOutcome o = AnalyseSN(form, std::pow(10.0, decade), flat);
                EXPECT_EQ(o.floored, base.floored);
                for (size_t t = 0; t < base.sn.size(); ++t)
                    EXPECT_NEAR(o.sn[t], base.sn[t] + form.dBPerDecade * decade, 2e-4) << "trial " << t + 1;
                ASSERT_EQ(o.f.size(), base.f.size());
                // The per-trial values enter as the seven digits they show: at 120 dB their last digit is
                // 1e-4 dB, against effects of a few hundredths of a dB in the weakest row.
                for (size_t i = 0; i < base.f.size(); ++i) {
                    EXPECT_NEAR(o.f[i], base.f[i], 2e-3 * base.f[i] + 1e-9) << "row " << i + 1;
                    EXPECT_NEAR(o.percent[i], base.percent[i], 0.01) << "row " << i + 1;
                }
            }
        }
}

}  // namespace
}  // namespace kv
