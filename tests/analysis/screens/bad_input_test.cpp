// Hostile data and typed texts through the whole analysis: results that are all equal, all zero, all
// negative, or at the edges of the single range, and confidence levels typed as nonsense. Every number the
// screens show must stay a number (no "NaN", no "Inf"), and no text may stop the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_fixture.h"
#include "analysis/anova.h"
#include "analysis/confidence_interval.h"
#include "analysis/level_averages.h"
#include "analysis/optimum.h"
#include "analysis/optimum_screen_fixture.h"
#include "analysis/pooling.h"
#include "analysis/screens/CA01AnovaScreen.h"
#include "analysis/screens/OP00OptimumCI.h"
#include "analysis/screens/Op01ConfLev.h"
#include "analysis/shown_values.h"
#include "analysis/trial_values.h"
#include "core/screens/M00AllMsg.h"
#include "core/screens/shared_state.h"
#include "platform/basic/conversions.h"
#include "results/results_grid.h"

namespace kv {
namespace {

using testing::Experiment;
using testing::kL8;

bool ShowsNonNumber(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s.find("nan") != std::string::npos || s.find("inf") != std::string::npos;
}

#define EXPECT_NUMBER_TEXT(text, where) \
    EXPECT_FALSE(ShowsNonNumber(text)) << (where) << ": '" << (text) << "'"

// A set of results for the eight trials of an L8, three samples each.
struct DataCase {
    const char* name;
    std::vector<std::vector<float>> rows;
};

std::vector<std::vector<float>> Filled(float v) { return std::vector<std::vector<float>>(8, {v, v, v}); }

std::vector<std::vector<float>> Scaled(float k) {
    std::vector<std::vector<float>> rows;
    for (int t = 1; t <= 8; ++t) rows.push_back({k * t, k * (t + 1), k * (t + 3)});
    return rows;
}

// A result of 0 in trial 3 beside the others: bigger is better takes that trial 70 dB below the lowest.
std::vector<std::vector<float>> WithAZero(std::vector<std::vector<float>> rows) {
    rows[2][1] = 0;
    return rows;
}

const DataCase kDataCases[] = {
    {"AllEqual", Filled(5)},
    {"AllZero", Filled(0)},
    {"AllNegative", Scaled(-1.5f)},
    {"Huge", Scaled(1e30f)},
    {"HugeNegative", Scaled(-1e30f)},
    {"Tiny", Scaled(1e-30f)},
    {"AZeroBesideTheSmallest", WithAZero(Scaled(1e-38f))},
    {"AZeroBesideTheLargest", WithAZero(Scaled(FLT_MAX / 12))},
    {"EdgeOfSingle", Filled(FLT_MAX)},
    {"EdgeOfSingleSpread", Scaled(FLT_MAX / 12)},
    {"BothEdgesOfSingle", std::vector<std::vector<float>>(8, {FLT_MAX, -FLT_MAX, FLT_MAX})},
    // Columns 1 and 2 interact, so that the expected result at their best levels lies beyond the data.
    {"BeyondTheEdgeExpected",
     {{FLT_MAX, FLT_MAX, FLT_MAX / 2},
      {FLT_MAX, FLT_MAX / 2, FLT_MAX},
      {FLT_MAX, FLT_MAX, FLT_MAX / 2},
      {FLT_MAX, FLT_MAX / 2, FLT_MAX},
      {FLT_MAX, FLT_MAX, FLT_MAX / 2},
      {FLT_MAX, FLT_MAX / 2, FLT_MAX},
      {-FLT_MAX, -FLT_MAX, -FLT_MAX / 2},
      {-FLT_MAX, -FLT_MAX / 2, -FLT_MAX}}},
};

// The analyses the Analysis menu offers: standard (averages, standard deviations) and S/N by QC and variant.
struct AnalysisCase {
    const char* name;
    int16_t standard, stdDev;
    uint8_t qc;
    int16_t variant;
};

const AnalysisCase kAnalyses[] = {
    {"Averages", -1, 0, kQCBigger, 0},    {"AveragesNominal", -1, 0, kQCNominal, 0},
    {"StdDevs", -1, 1, kQCSmaller, 0},    {"SNSmaller", 0, 0, kQCSmaller, 0},
    {"SNBigger", 0, 0, kQCBigger, 0},     {"SNNominalI", 0, 0, kQCNominal, 1},
    {"SNNominalII", 0, 0, kQCNominal, 2}, {"SNNominalIII", 0, 0, kQCNominal, 3},
    {"SNNominalIV", 0, 0, kQCNominal, 4},
};

void PrintTo(const DataCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(const AnalysisCase& c, std::ostream* os) { *os << c.name; }

class ChainOnHostileData : public ::testing::TestWithParam<std::tuple<DataCase, AnalysisCase>> {};

TEST_P(ChainOnHostileData, ShowsNumbersOrAMessageAndKeepsTheResults) {
    const auto& [data, an] = GetParam();
    Experiment e(kL8);
    e.Results(data.rows);
    e.r.StandardAnalysis = an.standard;
    e.r.StdDevAnalysis = an.stdDev;
    e.r.DataType = an.standard != 0 ? (an.stdDev == 1 ? 12 : 1) : 2;
    e.a.NominalSNType = an.variant;
    const float target = an.qc == kQCNominal ? 2.0f : 0.0f;

    BeginTrialValues(e.r, e.a);
    EXPECT_NUMBER_TEXT(AllResultsText(ShownResultsFigures(e.a)), "all results");
    const TrialValuesOutcome out = ComputeTrialValues(e.r, e.a, an.qc, target);
    if (!out.ok) {
        // Only a trial whose S/N is undefined, or bigger is better with a 0 in every trial, may stop the
        // analysis, and it says so.
        if (out.noTrialWithoutZero) {
            EXPECT_EQ(an.qc, kQCBigger);
            return;
        }
        ASSERT_FALSE(out.undefinedTrials.empty());
        EXPECT_FALSE(UndefinedSNMessage(out.undefinedTrials).empty());
        return;
    }
    // The entered results are what the user typed.
    for (int t = 1; t <= 8; ++t)
        for (int s = 1; s <= 3; ++s) ASSERT_EQ(e.r.ResultData(s, t), data.rows[t - 1][s - 1]);
    for (int t = 1; t <= 8; ++t) ASSERT_TRUE(std::isfinite(e.r.TrialValue(t))) << "trial " << t;
    for (bool cut : {true, false}) {
        for (const std::string& text : ShownTrialValueTexts(e.r, e.a, 8, cut))
            EXPECT_NUMBER_TEXT(text, "trial value");
        EXPECT_NUMBER_TEXT(ShownGrandAverageText(e.a, cut), "grand average");
    }

    ComputeLevelAverages(e.r, e.a);
    for (int c = 1; c <= 7; ++c)
        for (int l = 1; l <= 2; ++l) EXPECT_NUMBER_TEXT(LevelCellText(e.r, e.a, c, l), "level average");

    ComputeAnova(e.r, e.a);
    FillAnovaTable(e.r, e.a);
    for (int k = 1; k <= e.a.AnovaRowCount; ++k)
        for (const std::string& cell : e.a.AnovaTable(k).Text) EXPECT_NUMBER_TEXT(cell, "ANOVA row");
    for (const std::string& cell : e.a.ErrorText) EXPECT_NUMBER_TEXT(cell, "error row");
    EXPECT_NUMBER_TEXT(e.a.TotSumText, "total");
    EXPECT_TRUE(std::isfinite(e.a.ErrorPercent));

    // Automatic pooling at the default level, then the optimum and its interval.
    if (AutoPoolPossible(e.r, e.a)) {
        AutoPool(e.r, e.a, 90.0);
        for (int k = 1; k <= e.a.AnovaRowCount; ++k)
            for (const std::string& cell : e.a.AnovaTable(k).Text) EXPECT_NUMBER_TEXT(cell, "pooled row");
        for (const std::string& cell : e.a.ErrorText) EXPECT_NUMBER_TEXT(cell, "pooled error row");
    }
    auto o = std::make_unique<OptimumState>();
    const OptimumTable opt = LoadOptimum(e.r, e.a, *o);
    for (const OptimumRow& row : opt.Rows) EXPECT_NUMBER_TEXT(row.ContributionText, "contribution");
    EXPECT_NUMBER_TEXT(opt.TotContrLabel, "total contribution");
    EXPECT_NUMBER_TEXT(opt.GrndAvgLabel, "grand average label");
    EXPECT_NUMBER_TEXT(opt.ExpResLabel, "expected result");
    EXPECT_NUMBER_TEXT(opt.Warning, "warning");

    const ConfidenceInterval ci = ComputeConfidenceInterval(e.r, e.a, 90, opt.ExpectedResult);
    if (ci.Computed) {
        for (const DrawnLine& line : ConfidenceIntervalScreenLines(ci)) EXPECT_NUMBER_TEXT(line.Text, "C.I.");
    }
}

INSTANTIATE_TEST_SUITE_P(AnalysisBadInput, ChainOnHostileData,
                         ::testing::Combine(::testing::ValuesIn(kDataCases), ::testing::ValuesIn(kAnalyses)),
                         [](const auto& tp) {
                             return std::string(std::get<0>(tp.param).name) + "_" +
                                    std::get<1>(tp.param).name;
                         });

// Results and a target at opposite edges of the single range: their deviations lie beyond it.
TEST(AnalysisBadInput, DeviationsFromATargetAcrossTheSingleRangeStayNumbers) {
    Experiment e(kL8);
    e.Results(Filled(-FLT_MAX));
    e.r.StandardAnalysis = -1;
    e.r.DataType = 1;
    BeginTrialValues(e.r, e.a);
    ASSERT_TRUE(ComputeTrialValues(e.r, e.a, kQCNominal, FLT_MAX).ok);
    // Each trial's average is the decimal the results show (-3.402823E+38), kept as the single that shows it.
    for (int t = 1; t <= 8; ++t) EXPECT_EQ(CStrSingle(e.r.TrialValue(t)), CStrSingle(-FLT_MAX)) << t;
    EXPECT_EQ(e.r.ResultData(1, 1), -FLT_MAX) << "the entered results stay";
}

// Texts typed or pasted where the analysis reads a number: none may stop the program.
struct TypedCase {
    const char* text;
    bool validLevel;  // a number from 0 to 100 at its start, which automatic pooling accepts as a level
};

const TypedCase kTypedCases[] = {
    {"", false},       {"-", false},      {".", false},
    {"NaN", false},    {"inf", false},    {"1e999", false},
    {"-1e999", false}, {"1,5", false},  // read whole: neither 1 nor 15
    {"3.4.5", false},  {"   ", false},    {"\xC3\xA9\xE2\x82\xAC", false},
    {"1e30", false},   {"-1e30", false},  {"1e-30", true},
    {"99.99", true},   {"100.01", false},
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class TypedLevel : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedLevel, AutomaticPoolingReadsItOrRefusesIt) {
    auto e = testing::WorkedL8();
    testing::RunAnova(*e);
    AutoPoolOutcome out;
    ASSERT_NO_THROW(out = AutoPool(e->r, e->a, std::string(GetParam().text)));
    EXPECT_EQ(out.status == AutoPoolStatus::InvalidLevel, !GetParam().validLevel);
}

TEST_P(TypedLevel, TheConfidenceLevelDialogHandsOnALevelTheIntervalJudges) {
    Figure typed;
    ASSERT_NO_THROW(typed = ConfidenceLevelFromText(GetParam().text));
    const float level = static_cast<float>(typed.value);
    EXPECT_FALSE(std::isnan(level));
    // The key filter looks at the text in the box, whatever reached it.
    ASSERT_NO_THROW(ConfidenceLevelKeyAccepted(GetParam().text, '.'));

    auto e = testing::WorkedL8();
    testing::RunAnova(*e);
    const ConfidenceInterval ci = ComputeConfidenceInterval(e->r, e->a, level, 10);
    if (ci.Computed) {
        for (const DrawnLine& line : ConfidenceIntervalScreenLines(ci)) EXPECT_NUMBER_TEXT(line.Text, "C.I.");
    }
}

INSTANTIATE_TEST_SUITE_P(AnalysisBadInput, TypedLevel, ::testing::ValuesIn(kTypedCases));

TEST(AnalysisBadInput, TenThousandDigitsAreALevelBeyondAnyRange) {
    const std::string digits(10000, '9');
    auto e = testing::WorkedL8();
    testing::RunAnova(*e);
    AutoPoolOutcome out;
    ASSERT_NO_THROW(out = AutoPool(e->r, e->a, digits));
    EXPECT_EQ(out.status, AutoPoolStatus::InvalidLevel);
    Figure level;
    ASSERT_NO_THROW(level = ConfidenceLevelFromText(digits));
    EXPECT_TRUE(level.refused) << "beyond any number: the dialog names its box";
    ASSERT_NO_THROW(level = ConfidenceLevelFromText("." + digits));
    EXPECT_FALSE(level.refused);
}

// The same texts on the screens: typed into Auto Pool's minimum level, pasted into the confidence level.
using LevelScreens = test::OptimumScreenTest;

TEST_F(LevelScreens, AutoPoolRefusesALevelBeyondAnyNumber) {
    Rec.WhichForm = ScreenCode::CA01AnovaScreen;
    CaseForms();
    CA01AnovaScreen& s = Forms::Get<CA01AnovaScreen>();
    ASSERT_TRUE(s.isVisible());
    const int16_t errorDOF = Rec.ErrorDOF;
    for (const std::string& typed : {std::string("1e999"), std::string(10000, '9'), std::string("ninety")}) {
        OnModal<M00AllMsg>([typed](M00AllMsg& f) {
            f.Text1->setText(QString::fromStdString(typed));
            f.CmdYes->click();
        });
        // No number as a whole: refused naming the box, the question not asked again.
        Boxes().Expect(TypedNumber(kAutoPoolMinimumCaption, typed).message, "Invalid", vbOK);
        s.CmdAuto->click();
        EXPECT_TRUE(ModalActionsDone());
        EXPECT_EQ(Rec.ErrorDOF, errorDOF) << "nothing pooled";
    }
}

TEST_F(LevelScreens, APastedConfidenceLevelBeyondAnyNumberIsRefused) {
    OP00Optimum& s = Open();
    OnModal<Op01ConfLev>([](Op01ConfLev& d) {
        QApplication::clipboard()->setText("1e999");
        d.Text1->selectAll();
        d.Text1->paste();  // as the box's context menu pastes
        // The rule of typed keys takes no exponent: the paste is refused whole, never 19.
        EXPECT_EQ(d.Text1->text(), "90.00");
        d.cmdCancel->click();
    });
    s.CmdCi->click();
    EXPECT_TRUE(ModalActionsDone());
    EXPECT_FALSE(Forms::IsLoaded<OP00OptimumCI>());
    EXPECT_FLOAT_EQ(Opt.CIStatus, 0);
}

}  // namespace
}  // namespace kv
