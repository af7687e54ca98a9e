// The line on all results, "(All results: Avg.= ...,  StDev.= ...)", has one road for its two figures: the
// mean and the root of the variance taken exactly on the decimals the results show (ResultsFiguresOf), cut
// from there. Every road that shows them is held to it, and to an independent exact computation (fractions,
// the root to fifty digits) of the decimals typed: the results screen's cells while they are typed, the
// analysis's figures once they are stored (its results view and the variation screens). The printed results
// list the trials' values alone: the line is not on their closing page.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "analysis/analysis_state.h"
#include "analysis/exact_decimal_reference.h"
#include "analysis/shown_values.h"
#include "analysis/trial_values.h"
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "platform/print/recording_surface.h"
#include "quality/number_texts.h"
#include "quality/variation_reduction.h"
#include "results/results_grid.h"
#include "results/results_report.h"

namespace kv {
namespace {

using testing::Rational;

// The line as the exact computation gives it: each figure cut to three decimals (four significant digits
// below .1) from its exact value, written as a grid writes a figure.
std::string ReferenceFigure(const Rational& v) {
    const std::string cut = testing::ShownFigure(v);
    return (cut[0] == '-' ? "" : " ") + FigureOnAGrid(cut);
}
std::string ReferenceLine(const std::vector<std::string>& typed) {
    // Each result as the decimal its single shows, as the grid keeps it, in whole units of the finest place
    // among them (the least common multiple of their denominators): the sums are whole numbers, the mean S /
    // nD and the variance (nQ - S^2) / (n(n - 1)D^2).
    std::vector<Rational> y;
    testing::BigInt unit = 1;
    for (const std::string& t : typed) {
        y.push_back(testing::AsSingleShows(testing::DecimalOf(t)));
        unit =
            boost::multiprecision::lcm(unit, testing::BigInt(boost::multiprecision::denominator(y.back())));
    }
    testing::BigInt sum = 0, squares = 0;
    for (const Rational& v : y) {
        const testing::BigInt u =
            boost::multiprecision::numerator(v) * (unit / boost::multiprecision::denominator(v));
        sum += u;
        squares += u * u;
    }
    const testing::BigInt n = static_cast<int64_t>(y.size());
    const Rational variance =
        n > 1 ? Rational(n * squares - sum * sum, n * (n - 1) * unit * unit) : Rational(0);
    return "(All results: Avg.= " + ReferenceFigure(Rational(sum, n * unit)) +
           ",  StDev.= " + ReferenceFigure(testing::SquareRoot(variance)) + ")";
}

// What each road shows of results typed into `trials` rows of `perTrial` cells, row by row.
struct Roads {
    std::string typing;    // the results screen while the cells are typed
    std::string analysis;  // the analysis's figures of the stored results: its results view
    std::string page;      // a line on all results on the printed closing page (there is none)
    double variationMean = 0, variationDeviation = 0, resetAverage = 0;  // Variation Reduction's figures
};
Roads RoadsOf(const std::vector<std::string>& typed, int trials) {
    const int perTrial = static_cast<int>(typed.size()) / trials;
    const CellText cells = [&](int r, int c) {
        return c < perTrial ? typed[static_cast<size_t>(r * perTrial + c)] : std::string();
    };
    Roads roads;
    roads.typing = GridResultsText(cells, trials, 120, false);

    auto r = std::make_unique<ExperimentRecord>();
    auto a = std::make_unique<AnalysisState>();
    AppState app;
    r->NumTrials = static_cast<int16_t>(trials);
    r->NumColumns = 3;
    if (AcceptResultGrid(*r, app, cells, trials, 120).outcome != AcceptOutcome::Stored) {
        ADD_FAILURE() << "the results were not stored";
        return roads;
    }
    r->StandardAnalysis = -1;
    r->DataType = 1;
    BeginTrialValues(*r, *a);
    if (!ComputeTrialValues(*r, *a, 2, 0).ok) ADD_FAILURE() << "no analysis";
    roads.analysis = AllResultsText(ShownResultsFigures(*a));

    RecordingSurface p;
    if (!PrintResults(p, *r, *a, app)) ADD_FAILURE() << "not printed";
    for (const PrintRecord& t : p.Texts(p.PageCount()))
        if (t.text.starts_with("(All results:")) roads.page = t.text;

    // Variation Reduction over the analysis, and its Reset, which takes the average anew from the results.
    VariationRecord v;
    std::vector<ScreenMessage> messages;
    TakeExperimentValues(v, *r, *a, 0, messages);
    roads.variationMean = v.VarAvgCurrent;
    roads.variationDeviation = SpreadOf(*a).ResultStdDev;
    RetakeExperimentValues(v, *r, *a, messages);
    roads.resetAverage = v.VarAvgCurrent;
    return roads;
}

// Every road shows `line`, and the variation screens take its figures (in their own form from 10^15 on:
// four significant digits).
void ExpectEveryRoadShows(const std::vector<std::string>& typed, int trials, const std::string& line) {
    const Roads roads = RoadsOf(typed, trials);
    EXPECT_EQ(roads.typing, line) << "the results screen while typing";
    EXPECT_EQ(roads.analysis, line) << "the analysis's results view";
    EXPECT_EQ(roads.page, "") << "the printed page lists the trials' values alone";
    const auto figure = [&line](const char* after, char end) {
        const size_t at = line.find(after) + std::string(after).size();
        return CutKeepingFigures(std::stod(line.substr(at, line.find(end, at) - at)), 3);
    };
    EXPECT_EQ(roads.variationMean, figure("Avg.=", ','));
    // (Reset after an analysis of averages takes an average of 0 or below as .000001, by its own rule.)
    if (roads.variationMean > 0) {
        EXPECT_EQ(roads.resetAverage, roads.variationMean) << "Reset's average";
    }
    EXPECT_EQ(roads.variationDeviation, figure("StDev.=", ')'));
}

// The deviations of these results lie a hair below a boundary: 694.7209999947... and 647.2949999978...
// (worked with fractions and a fifty-digit root), which a double's root and its cut with an allowance showed
// as 694.721 and 647.295. A deviation of exactly 1.1, whose variance of 1.21 a double holds below it, shows
// 1.1. Equal results deviate by exactly 0, whatever their size.
TEST(AllResultsLine, EveryRoadShowsTheExactFiguresCut) {
    const struct {
        std::vector<std::string> typed;
        int trials;
        const char* line;
    } cases[] = {
        {{"0", "584.006", "866.505", "1670.851"}, 4, "(All results: Avg.=  780.34,  StDev.=  694.72)"},
        {{"0", "674.982", "189.172", "1451.097"}, 4, "(All results: Avg.=  578.812,  StDev.=  647.294)"},
        {{"0", "674.982", "189.172", "1451.097"}, 2, "(All results: Avg.=  578.812,  StDev.=  647.294)"},
        {{"-1.2345", "-1.2345", "-1.2345", "-1.2345"}, 4, "(All results: Avg.= -1.235,  StDev.=  0)"},
        {{"-1.1", "-1.1", "1.1", "1.1", "0"}, 5, "(All results: Avg.=  0,  StDev.=  1.1)"},
        {{"1234567E+30", "1234567E+30", "1234567E+30", "1234567E+30"},
         2,
         "(All results: Avg.=  1.234567E+36,  StDev.=  0)"},
        {{".0125312", ".0125313", ".0125311", ".0125312"},
         4,
         "(All results: Avg.=  0.01253,  StDev.=  8.164E-08)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ReferenceLine(c.typed), c.line) << "the reference";
        ExpectEveryRoadShows(c.typed, c.trials, c.line);
    }
}

// Random results of seven digits and fewer, around a base and scaled by a power of ten.
struct Scale {
    const char* name;
    int64_t base, spread;  // in units of 10^exponent, within seven digits
    int exponent;
};

class AllResultsLineOfRandomResults : public ::testing::TestWithParam<Scale> {};

// Sets of 4 x 1 to 81 x 120 results of one scale: each set's line is the exact one on every road.
TEST_P(AllResultsLineOfRandomResults, ShowsTheExactFiguresOnEveryRoad) {
    const Scale& s = GetParam();
    const struct { int trials, perTrial, sets; } sizes[] = {{4, 1, 4}, {8, 3, 4}, {27, 5, 4}, {81, 120, 1}};
    // A seeded generator whose draws are the same on every platform.
    std::mt19937_64 gen(static_cast<uint64_t>(s.base + s.spread + s.exponent + 81));
    const auto draw = [&gen](int64_t low, int64_t high) {
        return low + static_cast<int64_t>(gen() % static_cast<uint64_t>(high - low + 1));
    };
    for (const auto& z : sizes)
        for (int k = 0; k < z.sets; ++k) {
            std::vector<std::string> typed;
            for (int i = 0; i < z.trials * z.perTrial; ++i) {
                const int64_t u = s.base + draw(-s.spread, s.spread);
                typed.push_back(
                    testing::GeneralText(Rational(testing::BigInt(u)) * testing::Pow10(s.exponent)));
            }
            const std::string line = ReferenceLine(typed);
            SCOPED_TRACE(::testing::Message() << z.trials << " x " << z.perTrial << ": " << line);
            ExpectEveryRoadShows(typed, z.trials, line);
        }
}

// Spread over their whole range, shifted far from 0 with a small spread (where the deviation is a sliver of
// the size), in thousandths, in the 1E-37 and the 1E+38 of a single's range, negative, all equal, all 0.
INSTANTIATE_TEST_SUITE_P(
    Scales, AllResultsLineOfRandomResults,
    ::testing::Values(Scale{"WholeRangeInThousandths", 0, 9999999, -3},
                      Scale{"ShiftedInThousandths", 5000000, 50, -3},
                      Scale{"NearTenMillion", 9999000, 999, 0}, Scale{"ShiftedByAMillion", 1000000, 3, 0},
                      Scale{"Tiny", 1234567, 30, -43}, Scale{"Huge", 1234567, 30, 31},
                      Scale{"UpToTheLargestSingle", 3000000, 400000, 32},
                      Scale{"NegativeMillionths", -5000000, 100, -9}, Scale{"MinusOneZeroOne", 0, 1, 0},
                      Scale{"MixedSizes", 200000, 199999, -7}, Scale{"AllEqual", 7654321, 0, -2},
                      Scale{"AllZero", 0, 0, 0}),
    [](const ::testing::TestParamInfo<Scale>& scale) { return std::string(scale.param.name); });

}  // namespace
}  // namespace kv
