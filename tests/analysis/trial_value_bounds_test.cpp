// Each per-trial value beside the bound on its own computation's error, against a fifty-digit computation on
// the decimals of the analysis's copy of the results: the exact value lies within the bound, and the bound is
// a few units in the value's last place. And the floors that rank a trial whose S/N has no finite value: a
// perfect trial above every other, a nominal III trial without a ratio and a bigger-is-better trial of a 0
// below, each exactly at the figure its notice names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "analysis/level_averages.h"
#include "analysis/trial_values.h"
#include "analysis_fixture.h"
#include "exact_decimal_reference.h"
#include "exact_moments.h"
#include "held_rational.h"
#include "platform/basic/conversions.h"

namespace kv::testing {
namespace {

enum class Kind { Average, Deviation, SN };

struct BoundCase {
    const char* name;
    Kind kind;
    uint8_t qc;
    int16_t variant;
    const char* target;                           // nominal: the typed target
    std::vector<std::vector<const char*>> typed;  // four trials (L4) of typed results
    bool binary = false;  // decimals beyond whole units: the sums fall back to binary, looser bounds
};

// The decimal a single shows, as the analysis reads its copy of the results.
Rational Shown(float v) { return AsSingleShows(ExactOf(static_cast<double>(v))); }

// Which floor takes a trial whose S/N has no finite value: above the highest (an MSD or variance of 0), at
// -70 dB or below the lowest (an NB2 of 0 or below), 70 dB below the lowest (bigger is better with a 0).
enum class Floor { Top, NoRatio, Bottom };

// The trial's value by the textbook formulas, or none where its S/N has no finite value; `floor` then tells
// which floor takes it.
std::optional<Rational> Exact(const BoundCase& c, const std::vector<Rational>& y, Floor& floor) {
    const int n = static_cast<int>(y.size());
    floor = Floor::NoRatio;
    if (c.kind == Kind::Average) return Mean(y);
    if (c.kind == Kind::Deviation) return SquareRoot(Variance(y));
    if (c.variant == 4) return Decibels(Mean(y) * Mean(y) / Variance(y));
    if (c.variant == 3) {
        const Rational ve = Variance(y), ssm = n * Mean(y) * Mean(y);
        if (ve == 0 && ssm != 0) floor = Floor::Top;
        if (ve == 0) return std::nullopt;
        const Rational nb2 = (ssm - ve) / (n * ve);
        if (nb2 <= 0) return std::nullopt;
        return Decibels(nb2);
    }
    Rational msd = 0;
    if (c.variant == 2) {
        msd = Variance(y);
    } else {
        const Rational target = c.qc == kQCNominal ? DecimalOf(c.target) : Rational(0);
        if (c.qc == kQCBigger && std::find(y.begin(), y.end(), Rational(0)) != y.end()) {
            floor = Floor::Bottom;
            return std::nullopt;
        }
        for (const Rational& v : y)
            msd += c.qc == kQCBigger ? Rational(1 / (v * v)) : Rational((v - target) * (v - target));
        msd /= n;
    }
    if (msd == 0) {
        floor = Floor::Top;
        return std::nullopt;
    }
    return Rational(-Decibels(msd));
}

double Ulp(double v) {
    const double a = std::fabs(v);
    return std::nextafter(a, std::numeric_limits<double>::infinity()) - a;
}

// The bound is at most this many units in the last place of the value (of 1 for an S/N near 0 dB, whose
// error is that of its MSD's share): a mean is one rounding, a deviation a root of two, an S/N the logarithm
// of an MSD of one to a few roundings (a chain of them for nominal IV), the library's logarithm within twice
// its two units, and a product.
double AllowedUlps(const BoundCase& c) {
    return c.kind == Kind::Average ? 1 : c.kind == Kind::Deviation ? 4 : 24;
}

void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

const BoundCase kBoundCases[] = {
    {"smaller_units", Kind::SN, kQCSmaller, 0, "", {{"2", "2"}, {"1", "2"}, {"9", "11"}, {".5", "1.5"}}},
    {"smaller_millionths",
     Kind::SN,
     kQCSmaller,
     0,
     "",
     {{"1.5E-06", "2.5E-06"}, {"3E-06", "1E-06"}, {"1.25E-06", "1.25E-06"}, {"4.1E-06", "3.3E-06"}}},
    {"smaller_trillions",
     Kind::SN,
     kQCSmaller,
     0,
     "",
     {{"1.234567E+12", "2.345678E+12"}, {"3E+12", "1E+12"}, {"9.87654E+11", "1.1E+12"}, {"4E+12", "4E+12"}}},
    // Near -120 dB with a spread of a few parts in a million.
    {"smaller_near_minus_120",
     Kind::SN,
     kQCSmaller,
     0,
     "",
     {{"1000000", "1000001"}, {"1000003", "999999"}, {"1000002", "1000002"}, {"999998", "1000004"}}},
    {"smaller_with_zeros",
     Kind::SN,
     kQCSmaller,
     0,
     "",
     {{"0", "2E-06"}, {"1E-06", "0"}, {"3E-06", "4E-06"}, {"5", "0"}}},
    {"bigger_units", Kind::SN, kQCBigger, 0, "", {{"1", "2"}, {"3", "3"}, {".7", "1.3"}, {"10", "20"}}},
    {"bigger_millionths_and_millions",
     Kind::SN,
     kQCBigger,
     0,
     "",
     {{"1.5E-06", "2.5E-06"}, {"1000001", "1000003"}, {"0", "4"}, {"123.456", "654.321"}}},
    {"nominal_I_target",
     Kind::SN,
     kQCNominal,
     1,
     "10",
     {{"9", "11"}, {"10.1", "9.8"}, {"12", "13"}, {"10", "10.5"}}},
    {"nominal_I_shifted",
     Kind::SN,
     kQCNominal,
     1,
     "1000.5",
     {{"1000.1", "1000.2"}, {"1000.6", "1000.9"}, {"999.9", "1001"}, {"1000.4", "1000.45"}}},
    {"nominal_II_shifted",
     Kind::SN,
     kQCNominal,
     2,
     "",
     {{"1000.1", "1000.2", "1000.3"},
      {"1000", "1000.5", "1001"},
      {"999.7", "999.8", "1000"},
      {"1000.2", "1000.4", "1000.7"}}},
    {"nominal_II_millionths",
     Kind::SN,
     kQCNominal,
     2,
     "",
     {{"1.5E-06", "2.5E-06"}, {"3E-06", "1E-06"}, {"1.2E-06", "1.3E-06"}, {"4.1E-06", "3.3E-06"}}},
    {"nominal_III",
     Kind::SN,
     kQCNominal,
     3,
     "",
     {{"9", "11"}, {"20", "21", "23"}, {"1000.1", "1000.3"}, {"2", "3"}}},
    {"nominal_III_trillions",
     Kind::SN,
     kQCNominal,
     3,
     "",
     {{"1.234567E+12", "1.234568E+12"},
      {"3E+12", "1E+12"},
      {"9.87654E+11", "1.1E+12"},
      {"4E+12", "4.5E+12"}}},
    {"nominal_IV",
     Kind::SN,
     kQCNominal,
     4,
     "",
     {{"9", "11"}, {"-9", "-11"}, {"1000.1", "1000.3"}, {"1E-06", "3E-06"}}},
    {"averages_shifted",
     Kind::Average,
     kQCSmaller,
     0,
     "",
     {{"1000.1", "1000.2", "1000.4"},
      {"1E-06", "2E-06", "4E-06"},
      {"1.234567E+12", "2.345678E+12", "1"},
      {"-3", "5", "7"}}},
    // Standard deviations of two results a trial: the square root of half the squared difference.
    {"deviations_of_two",
     Kind::Deviation,
     kQCSmaller,
     0,
     "",
     {{"10", "10.2"}, {"10", "10.4"}, {"10", "10.6"}, {"1000000", "1000001"}}},
    {"deviations_millionths_trillions",
     Kind::Deviation,
     kQCSmaller,
     0,
     "",
     {{"1.5E-06", "2.5E-06"}, {"1.234567E+12", "1.234568E+12"}, {"7", "7"}, {"-3.5", "3.5"}}},
    // A decimal of more than 22 places beside 1 has no whole units: the sums are binary.
    {"smaller_beyond_whole_units",
     Kind::SN,
     kQCSmaller,
     0,
     "",
     {{"1.234567E-20", "1"}, {"3", "1E-21"}, {"2", "2"}, {"4", "5"}},
     true},
    {"nominal_II_beyond_whole_units",
     Kind::SN,
     kQCNominal,
     2,
     "",
     {{"1.234567E-20", "1"}, {"3", "1E-21"}, {"2", "2.5"}, {"4", "5"}},
     true},
    {"deviations_beyond_whole_units",
     Kind::Deviation,
     kQCSmaller,
     0,
     "",
     {{"1.234567E-20", "1"}, {"3", "1E-21"}, {"2", "2.5"}, {"4", "5"}},
     true},
};

class TrialValueBound : public ::testing::TestWithParam<BoundCase> {};

TEST_P(TrialValueBound, HoldsTheExactValueWithinAFewUlps) {
    const BoundCase& c = GetParam();
    Experiment e(kL4);
    std::vector<std::vector<float>> rows;
    for (const auto& trial : c.typed) {
        rows.emplace_back();
        for (const char* y : trial)
            rows.back().push_back(static_cast<float>(DecimalOf(y).convert_to<double>()));
    }
    // Trials of unequal lengths are padded by their last result.
    size_t most = 0;
    for (const auto& row : rows) most = std::max(most, row.size());
    for (auto& row : rows) row.resize(most, row.back());
    e.Results(rows);
    e.r.StandardAnalysis = c.kind == Kind::SN ? 0 : -1;
    e.r.StdDevAnalysis = c.kind == Kind::Deviation ? 1 : 0;
    e.a.NominalSNType = c.variant;
    BeginTrialValues(e.r, e.a);
    const float target =
        c.qc == kQCNominal && c.target[0] ? static_cast<float>(DecimalOf(c.target).convert_to<double>()) : 0;
    ASSERT_TRUE(ComputeTrialValues(e.r, e.a, c.qc, target).ok);

    std::vector<std::optional<Rational>> exact;
    std::vector<Floor> taken;
    for (int t = 1; t <= 4; ++t) {
        std::vector<Rational> y;
        for (int s = 1; s <= e.r.NumResultsPerTrial; ++s) y.push_back(Shown(e.a.AnalysisResults(s, t)));
        Floor f = Floor::NoRatio;
        exact.push_back(Exact(c, y, f));
        taken.push_back(f);
    }
    // A trial without a finite S/N stands 70 dB beyond the others' exact extremes.
    std::optional<Rational> highest, lowest;
    for (const auto& v : exact)
        if (v) {
            if (!highest || *v > *highest) highest = *v;
            if (!lowest || *v < *lowest) lowest = *v;
        }
    for (int t = 1; t <= 4; ++t) {
        SCOPED_TRACE("trial " + std::to_string(t));
        const Floor f = taken[t - 1];
        Rational reference = exact[t - 1]      ? *exact[t - 1]
                             : f == Floor::Top ? (highest ? Rational(*highest + 70) : Rational(70))
                             : f == Floor::Bottom || (lowest && *lowest <= -70)
                                 ? (lowest ? Rational(*lowest - 70) : Rational(-70))
                                 : Rational(-70);
        const BoundedNumber& value = e.a.TrialValueHeld(t);
        const double held = value.ToDouble(), bound = value.error;
        ASSERT_TRUE(std::isfinite(bound) && bound >= 0) << bound;
        EXPECT_LE(Abs(RationalOf(value.held) - reference), ExactOf(bound))
            << held << " beside " << reference.convert_to<double>() << ", bound " << bound;
        if (!c.binary) {
            EXPECT_LE(bound, AllowedUlps(c) * Ulp(c.kind == Kind::SN ? std::max(std::fabs(held), 1.0) : held))
                << held << ", bound " << bound;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryForm, TrialValueBound, ::testing::ValuesIn(kBoundCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

// The analysis of an L8 x 3 of smaller is better: six trials near 5000, trial 7 of 1, 0, 0 and trial 8 of 0,
// 0, 0. Trial 8 is perfect: its S/N is taken 70 dB above trial 7's, the highest of the others, and every
// column's main effect prefers its level.
TEST(SNFloors, APerfectTrialRanksFirst) {
    Experiment e(kL8);
    std::vector<std::vector<float>> rows;
    for (int t = 1; t <= 6; ++t) rows.push_back({5000.0f + t, 4990.0f + t, 5010.0f - static_cast<float>(t)});
    rows.push_back({1, 0, 0});
    rows.push_back({0, 0, 0});
    e.Results(rows);
    e.r.StandardAnalysis = 0;
    BeginTrialValues(e.r, e.a);
    const TrialValuesOutcome out = ComputeTrialValues(e.r, e.a, kQCSmaller);
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(out.flooredTrials, std::vector<int16_t>{8});
    const double seventh = e.a.TrialValueHeld(7).ToDouble();
    EXPECT_NEAR(seventh, -10 * std::log10(1.0 / 3), 1e-9);
    EXPECT_EQ(e.a.TrialValueHeld(8).held, e.a.TrialValueHeld(7).held + ExactNumber(70));
    for (int t = 1; t <= 7; ++t)
        EXPECT_GT(e.a.TrialValueHeld(8).ToDouble(), e.a.TrialValueHeld(t).ToDouble()) << t;
    EXPECT_TRUE(out.floored.zeroResult.empty()) << "the zeros of trial 7 are data for smaller is better";
    ComputeLevelAverages(e.r, e.a);
    for (int c = 1; c <= 7; ++c) {
        const int best = e.Level(c, 8), other = 3 - best;
        EXPECT_GT(e.r.LevelAverage(c, best), e.r.LevelAverage(c, other)) << "column " << c;
    }
    EXPECT_EQ(
        FlooredSNMessage(out.floored),
        "The results of trial 8 are all 0: its mean squared deviation is 0, and its S/N ratio would be "
        "infinite. For this analysis it is taken as 74.771 dB, 70 dB above the highest S/N ratio of the "
        "other trials (4.771 dB, trial 7), so that it ranks above every other trial.");
}

// Where no trial has an S/N of its own the floor is 70 dB, exactly: 24 zeros of smaller is better, 24 equal
// results of nominal II. Beside a best trial of exactly 20 dB (an MSD of .01) the perfect one is 90 exactly.
TEST(SNFloors, TheFloorIsExactlyTheFigureItsNoticeNames) {
    const struct {
        const char* name;
        uint8_t qc;
        int16_t variant;
        std::vector<std::vector<float>> rows;
        double floor;
        const char* notice;
    } cases[] = {
        {"24 zeros", kQCSmaller, 0, std::vector<std::vector<float>>(8, {0, 0, 0}), 70,
         "The results of trials 1, 2, 3, 4, 5, 6, 7, 8 are, trial by trial, all 0: their mean squared "
         "deviations are 0, and their S/N ratios would be infinite. For this analysis they are taken as 70 "
         "dB, "
         "as no trial has an S/N ratio of its own to measure from."},
        {"24 equal results", kQCNominal, 2, std::vector<std::vector<float>>(8, {1.4f, 1.4f, 1.4f}), 70,
         "The results of trials 1, 2, 3, 4, 5, 6, 7, 8 are, trial by trial, all equal: their variances are "
         "0, "
         "and their S/N ratios would be infinite. For this analysis they are taken as 70 dB, as no trial has "
         "an S/N ratio of its own to measure from."},
        {"beside 20 dB",
         kQCSmaller,
         0,
         {{1, 1, 1}, {.1f, .1f, .1f}, {2, 2, 2}, {0, 0, 0}, {1, 2, 3}, {3, 2, 1}, {1, 1, 1}, {.5f, .5f, .5f}},
         90,
         "The results of trial 4 are all 0: its mean squared deviation is 0, and its S/N ratio would be "
         "infinite. For this analysis it is taken as 90 dB, 70 dB above the highest S/N ratio of the other "
         "trials (20 dB, trial 2), so that it ranks above every other trial."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Experiment e(kL8);
        e.Results(c.rows);
        e.r.StandardAnalysis = 0;
        e.a.NominalSNType = c.variant;
        BeginTrialValues(e.r, e.a);
        const TrialValuesOutcome out = ComputeTrialValues(e.r, e.a, c.qc);
        ASSERT_TRUE(out.ok);
        for (int16_t t : out.flooredTrials) {
            EXPECT_EQ(e.a.TrialValueHeld(t).ToDouble(), c.floor);
            EXPECT_EQ(e.r.TrialValue(t), static_cast<float>(c.floor));
            EXPECT_EQ(CutKeepingDigits(e.a.TrialValueHeld(t).ToDouble()), CStr(c.floor));
        }
        EXPECT_EQ(FlooredSNMessage(out.floored), c.notice);
    }
}

// Only a trial without a finite S/N meets a floor; the floor follows the others wherever they lie. A good
// trial 80 dB above the rest keeps its own S/N and a perfect one ranks above it; a nominal III trial whose
// mean is too small beside its variance ranks below the lowest; results a thousand times larger move every
// S/N, the floors with them, by the same -60 dB.
TEST(SNFloors, FloorsFollowTheOtherTrials) {
    const auto analyse = [](uint8_t qc, int16_t variant, const std::vector<std::vector<double>>& typed,
                            double scale) {
        Experiment e(kL4);
        std::vector<std::vector<float>> rows;
        for (const auto& row : typed) {
            rows.emplace_back();
            for (double y : row) rows.back().push_back(static_cast<float>(y * scale));
        }
        e.Results(rows);
        e.r.StandardAnalysis = 0;
        e.a.NominalSNType = variant;
        BeginTrialValues(e.r, e.a);
        const TrialValuesOutcome out = ComputeTrialValues(e.r, e.a, qc);
        EXPECT_TRUE(out.ok);
        std::vector<double> sn;
        for (int t = 1; t <= 4; ++t) sn.push_back(e.a.TrialValueHeld(t).ToDouble());
        return std::make_pair(sn, out);
    };
    for (const double scale : {1.0, 1000.0}) {
        SCOPED_TRACE(scale);
        const double shift = scale == 1 ? 0 : -60;
        const auto [smaller, floored] = analyse(kQCSmaller, 0, {{1, 1}, {1e-4, 1e-4}, {0, 0}, {2, 1}}, scale);
        EXPECT_NEAR(smaller[1], 80 + shift, 1e-9) << "the good trial keeps its own S/N";
        EXPECT_EQ(smaller[2], smaller[1] + 70);
        EXPECT_EQ(floored.floored.floors.topFrom, 2);

        // Nominal III: trial 2's mean is 0 beside a spread, trial 3's results are equal.
        const auto [nominal, out] = analyse(kQCNominal, 3, {{9, 11}, {-1, 1}, {5, 5}, {18, 22}}, scale);
        EXPECT_EQ(out.floored.noRatio, std::vector<int16_t>{2});
        EXPECT_EQ(out.floored.perfect, std::vector<int16_t>{3});
        const double highest = std::max(nominal[0], nominal[3]);
        EXPECT_EQ(nominal[1], -70) << "a ratio has no units: -70 dB lies below every other trial";
        EXPECT_EQ(nominal[2], highest + 70);
        EXPECT_NEAR(nominal[0], 10 * std::log10(49.5), 1e-9) << "a ratio has no units";
        if (scale == 1) {
            EXPECT_EQ(
                FlooredSNMessage(out.floored),
                "The results of trial 3 are all equal: its variance is 0, and its S/N ratio would be "
                "infinite. For this analysis it is taken as 86.946 dB, 70 dB above the highest S/N ratio "
                "of the other trials (16.946 dB, trial 1), so that it ranks above every other trial. The "
                "results of trial 2 give no ratio of mean to variance (their mean is too small beside "
                "their variance, or they are all 0), so its S/N ratio has no value. For this analysis it "
                "is taken as -70 dB, below the lowest S/N ratio of the other trials (16.946 dB, trial 1), so "
                "that it ranks below every other trial.");
        }
    }
}

// A nominal III trial without a ratio takes -70 dB wherever that lies below every trial with an S/N of its
// own, beyond their bounds; only where they reach down to -70 dB is it taken 70 dB below the lowest.
TEST(SNFloors, ANoRatioTrialTakesMinus70WhereThatRanksItLast) {
    const auto floors = [](const std::vector<double>& own, double bound) {
        std::vector<std::optional<BoundedNumber>> v;
        for (const double x : own) v.emplace_back(BoundedNumber{ExactNumber::OfDecimal(x), bound});
        return FloorsOf(v);
    };
    const struct {
        std::vector<double> own;
        double bound;
        double taken;
        bool measured;
    } cases[] = {
        {{7.04, 16.9}, 0, -70, false},       {{-69.999, 3}, 0, -70, false},   {{-70, 3}, 0, -140, true},
        {{-69.999, 3}, .01, -139.999, true}, {{-85.5, -10}, 0, -155.5, true}, {{}, 0, -70, false},
    };
    for (const auto& c : cases) {
        const SNFloors f = floors(c.own, c.bound);
        EXPECT_EQ(f.noRatio.held, ExactNumber::OfDecimal(c.taken)) << c.own.size();
        EXPECT_EQ(f.noRatioMeasured, c.measured) << c.taken;
    }
    const SNFloors f = floors({7.04, 16.9}, 0);
    EXPECT_EQ(
        FloorTakenText(f, FloorTaken::NoRatio, false, false),
        " For this analysis it is taken as -70 dB, below the lowest S/N ratio of the other trials (7.04 dB, "
        "trial 1), so that it ranks below every other trial.");
    EXPECT_EQ(
        FloorTakenText(floors({-85.5, -10}, 0), FloorTaken::NoRatio, false, false),
        " For this analysis it is taken as -155.5 dB, 70 dB below the lowest S/N ratio of the other trials "
        "(-85.5 dB, trial 1), so that it ranks below every other trial.");
}

}  // namespace
}  // namespace kv::testing
