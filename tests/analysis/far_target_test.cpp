// A standard analysis of averages with the nominal QC works on each result less the target as its box keeps
// it, taken exactly on their decimals: a deviation of more than seven digits (1.0019 less 3000 is
// -2998.9981) is carried whole, so that every figure equals that of the same results analysed without a
// target, the averages shifted by the target. Each case is compared figure by figure (results screen, main
// effects, severity indices, ANOVA before and after pooling, optimum, interval) with the exact reference of
// exact_analysis_figures.h, which takes the deviations as rationals on the decimals typed; the same results
// without a target show the same sums of squares, F, percents, severity indices and interval, and the
// program's exact level averages, per-trial values and grand average lie exactly the target apart.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "analysis/anova.h"
#include "analysis/level_averages.h"
#include "analysis/trial_values.h"
#include "analysis_fixture.h"
#include "core/sample_experiments.h"
#include "exact_analysis_figures.h"

namespace kv::testing {
namespace {

using namespace exact_analysis;

// The L4 of the report: results near 1 in ten-thousandths.
const std::vector<std::vector<std::string>> kNearOne = {
    {"1.0019", "1.0021"}, {"1.0003", "1.0047"}, {"1.0011", "1.0012"}, {"1.003", "1.0001"}};

// The sample piston experiment's design and results as typed (the design without its unused column).
const Design& PistonDesign() {
    static const Design& d = [&]() -> const Design& {
        auto r = std::make_unique<ExperimentRecord>();
        BuildPistonExperiment(*r);
        std::vector<std::vector<uint8_t>> array;
        for (int t = 1; t <= r->NumTrials; ++t) {
            std::vector<uint8_t> row;
            for (int c = 1; c <= 6; ++c) row.push_back(r->InnerArray(c, t));
            array.push_back(row);
        }
        return DesignOf("Piston", array, {1, 2, 3, 4, 5, 6});
    }();
    return d;
}
std::vector<std::vector<std::string>> PistonResults() {
    auto r = std::make_unique<ExperimentRecord>();
    BuildPistonExperiment(*r);
    std::vector<std::vector<std::string>> typed;
    for (int t = 1; t <= r->NumTrials; ++t) {
        typed.emplace_back();
        for (int s = 1; s <= r->NumResultsPerTrial; ++s)
            typed.back().push_back(CStrSingle(r->ResultData(s, t)));
    }
    return typed;
}

struct FarCase {
    const char* name;
    const Design* design;
    std::vector<std::vector<std::string>> typed;
    const char* target;
    std::map<std::string, std::string> named;  // figures worked by hand, by the reference's names
};

void PrintTo(const FarCase& c, std::ostream* os) { *os << c.name; }

const Design& L4() { return DesignOf("L4", kL4, {1, 2, 3}); }
const Design& L8() { return DesignOf("L8", kL8, {1, 2, 4, 7}); }

std::vector<FarCase> Cases() {
    return {
        // Deviations -2998.9981 .. -2998.9999: level sums of column 1 differ by .0036 over four results,
        // S = .0036^2 / 8 = 1.62E-06, and the error 1.391E-05 on 4 DOF gives F = .465.
        {"NearOneTarget3000",
         &L4(),
         kNearOne,
         "3000",
         {{"results screen t1", "-2998.998"},
          {"sum of squares c1", "1.62E-06"},
          {"sum of squares c2", "4.05E-07"},
          {"sum of squares c3", "5E-09"},
          {"total sum of squares", "1.594E-05"},
          {"F c1", ".465"},
          {"grand average", "-2998.999"}}},
        // Kept as 3E+09: every deviation still differs from the next, and the error is no exact fit.
        {"NearOneTarget3000000001.5",
         &L4(),
         kNearOne,
         "3000000001.5",
         {{"results screen t1", "-2999999998.998"}, {"F c1", ".465"}, {"note", ""}}},
        {"NearOneNegativeFarTarget", &L4(), kNearOne, "-7.5E+12", {{"F c1", ".465"}}},
        // Millionths of the results and of the target: the same figures scaled.
        {"ScaledDownTarget3E-06", &L4(), Times(kNearOne, -9), "3E-06", {{"F c1", ".465"}}},
        {"ScaledUpTarget3E+09", &L4(), Times(kNearOne, 6), "3E+09", {{"F c1", ".465"}}},
        // Results of 10^-20 less 3E+09: deviations of 36 digits.
        {"TinyResultsFarTarget",
         &L4(),
         {{"1.234567E-20", "1.3E-20"}, {"2.5E-20", "1.1E-20"}, {"3.25E-20", "1E-21"}, {"7.5E-21", "2E-20"}},
         "3E+09",
         {}},
        // A target among the results: deviations of either sign.
        {"TargetAmongTheResults",
         &L8(),
         {{"20.13", "19.87"},
          {"20.41", "20.02"},
          {"19.76", "20.2"},
          {"20.05", "20.31"},
          {"19.95", "19.68"},
          {"20.27", "20.06"},
          {"19.83", "20.14"},
          {"20.5", "19.91"}},
         "20.05",
         {}},
        // The sample: trial 1 averages 24.7666..., less 3000000 -2999975.2333..., cut -2999975.234; Ring
        // Material's F and percent are those of the results without a target.
        {"PistonTarget3000000",
         &PistonDesign(),
         PistonResults(),
         "3000000",
         {{"results screen t1", "-2999975.234"}, {"F c1", "167.848"}, {"percent c1", "28.861"}}},
        {"PistonTarget3000000001.5", &PistonDesign(), PistonResults(), "3000000001.5", {{"F c1", "167.848"}}},
    };
}

class FarTarget : public ::testing::TestWithParam<FarCase> {};

// The figures that do not move with the target: sums of squares and what is taken from them, the severity
// indices and the interval. (Averages and their cuts move with it, and so do the differences of the averages
// as shown, and the nominal optimum, which comes closest to the target.)
bool ShiftFree(const std::string& key) {
    static const std::set<std::string> moving = {
        "trial value",  "results screen", "level average",      "main effect L2-L1", "optimum level",
        "contribution", "grand average",  "total contribution", "expected result"};
    std::string kind = KindOf(key);
    if (kind.rfind("pooled ", 0) == 0) kind = kind.substr(7);
    return moving.count(kind) == 0;
}

// The program's own analysis of a case's results, with or without its target.
std::unique_ptr<Experiment> Analysed(const FarCase& c, bool withTarget) {
    auto e = std::make_unique<Experiment>(c.design->array);
    std::vector<std::vector<float>> rows;
    for (const auto& trial : c.typed) {
        rows.emplace_back();
        for (const std::string& y : trial) rows.back().push_back(static_cast<float>(Val(y)));
    }
    e->Results(rows);
    e->r.StandardAnalysis = -1;
    e->r.DataType = 1;
    BeginTrialValues(e->r, e->a);
    EXPECT_TRUE(
        ComputeTrialValues(e->r, e->a, kQCNominal, withTarget ? static_cast<float>(Val(c.target)) : 0).ok);
    RunAnova(*e);
    return e;
}

TEST_P(FarTarget, EveryFigureIsTheExactOneOfTheDeviations) {
    const FarCase& fc = GetParam();
    Case c = Make(*fc.design, Kind::Averages, kQCNominal, fc.typed, fc.name);
    c.target = fc.target;
    Tally tally;
    const CaseFigures far = AnalyseCase(c);
    ASSERT_TRUE(far.ran);
    CompareCase(far, tally);
    for (const auto& [key, want] : fc.named) {
        EXPECT_EQ(far.want.at(key), want) << key << " of the reference";
        EXPECT_EQ(far.shown.at(key), want) << key;
    }

    // The same results without a target.
    c.target.clear();
    const CaseFigures near = AnalyseCase(c);
    ASSERT_TRUE(near.ran);
    CompareCase(near, tally);
    Report(fc.name, tally);
    int compared = 0;
    for (const auto& [key, shown] : far.shown)
        if (ShiftFree(key)) {
            ++compared;
            EXPECT_EQ(shown, near.shown.at(key)) << key;
        }
    EXPECT_GT(compared, 0);
    EXPECT_EQ(far.pooled, near.pooled);
    for (const auto& [key, shown] : far.shownPooled) {
        if (ShiftFree(key)) {
            EXPECT_EQ(shown, near.shownPooled.at(key)) << key;
        }
    }
}

// The program's exact figures: each per-trial value, level average and the grand average the target apart,
// every sum of squares the same, exactly.
TEST_P(FarTarget, AveragesLieExactlyTheTargetApartAndSumsOfSquaresAreEqual) {
    const FarCase& c = GetParam();
    const std::unique_ptr<Experiment> far = Analysed(c, true), near = Analysed(c, false);
    const ExactNumber target = ExactNumber::OfDecimal(DecimalOfSingle(static_cast<float>(Val(c.target))));
    ASSERT_FALSE(target.IsZero());
    for (int t = 1; t <= far->r.NumTrials; ++t)
        EXPECT_EQ(far->a.TrialValueHeld(t).held, near->a.TrialValueHeld(t).held - target) << "trial " << t;
    EXPECT_EQ(far->a.TrialValueMeanBounded.held, near->a.TrialValueMeanBounded.held - target);
    for (int col : c.design->factors)
        for (int l = 1; l <= 2; ++l)
            EXPECT_EQ(far->a.LevelMeanExact(col, l).held, near->a.LevelMeanExact(col, l).held - target)
                << "column " << col << " level " << l;
    ASSERT_TRUE(far->a.AnovaExact.Valid);
    EXPECT_EQ(far->a.AnovaExact.Total.held, near->a.AnovaExact.Total.held);
    for (int col : c.design->factors)
        EXPECT_EQ(far->a.AnovaExact.Column[col].held, near->a.AnovaExact.Column[col].held) << col;
    // The copy of the results is kept as typed, and read less the target.
    const ExactUnits& units = AnalysedResults(far->a);
    for (int t = 1; t <= far->r.NumTrials; ++t)
        for (int s = 1; s <= far->r.NumResultsPerTrial; ++s) {
            EXPECT_EQ(far->a.AnalysisResults(s, t), far->r.ResultData(s, t));
            EXPECT_EQ(
                units.Value(static_cast<size_t>((t - 1) * far->r.NumResultsPerTrial + s - 1)),
                ExactNumber::OfDecimal(Val(c.typed[static_cast<size_t>(t - 1)][static_cast<size_t>(s - 1)])) -
                    target);
        }
}

INSTANTIATE_TEST_SUITE_P(Cases, FarTarget, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<FarCase>& c) {
                             std::string name;
                             for (char ch : std::string(c.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

}  // namespace
}  // namespace kv::testing
