/*
 * Checks the routines that clear an experiment record and the one that derives each column's
 * status. The three reset tests for the inner design, the results and the analysis start from
 * FilledL8, a record with nonzero data, so that a cleared field can be told from one never
 * touched. The tests of Reset_DC and SetColumnStatusForDefault build small records of their own.
 * Each test looks at what must survive as well as at what must go, since the resets differ mainly
 * in what they spare.
 */
#include "core/experiment_record.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/basic/msgbox.h"

namespace kv {
namespace {

// Collects every box the code under test shows, answering OK.
struct BoxLog {
    std::vector<std::string> texts, captions;
    MsgBoxHandler previous;
    BoxLog() {
        // The handler holds this object's address, so a BoxLog has to stay where it was built
        // until its destructor puts the previous handler back.
        previous = SetMsgBoxHandler([this](const std::string& t, int, const std::string& c) {
            texts.push_back(t);
            captions.push_back(c);
            return int(vbOK);
        });
    }
    ~BoxLog() { SetMsgBoxHandler(previous); }
};

// Builds an 8-trial, 7-column record in which the cells that the tests read are nonzero. It is
// held by pointer, so each caller gets a record of its own to reset.
std::unique_ptr<ExperimentRecord> FilledL8() {
    auto r = std::make_unique<ExperimentRecord>();
    r->NumTrials = 8;
    r->NumColumns = 7;
    r->NumResultsPerTrial = 3;
    for (int c = 1; c <= 7; ++c) {
        r->FactorName(c) = "F" + std::to_string(c);
        r->LevelDesc(c, 1) = "lo";
        r->LevelDesc(c, 2) = "hi";
        // Alternates the levels 1 and 2: column 3, trial 5 gives 1 + (8 % 2) = 1. No cell is 0, so
        // a 0 after a reset proves that it was cleared.
        for (int t = 1; t <= 8; ++t) r->InnerArray(c, t) = 1 + ((t + c) % 2);
        r->LevelAverage(c, 1) = 1.5;
    }
    for (int i = 1; i <= 4; ++i) r->ProjectInfo(i) = "text";
    // Trial 81 lies far beyond the 8 trials in use, so a clear that stopped at NumTrials would
    // leave these samples at 7.
    for (int s = 0; s <= 120; ++s) r->ResultData(s, 81) = 7;
    r->MaxLevels = 2;
    // Flags hold -1 for true, as in Basic, and 0 for false.
    r->MainEffectsDone = r->AnovaDone = r->OptimumDone = -1;
    return r;
}

TEST(ResetInner, KeepsProjectTextsOnlyInExactEditMode) {
    struct Case {
        const char* mode;
        bool kept;
    } cases[] = {{"EDIT", true},  {"NEW", false}, {"DESIGN", false},
                 {"AUTO", false}, {"", false},    {"Edit", false}};
    for (const auto& c : cases) {
        auto r = FilledL8();
        r->EditMode = c.mode;
        reset_inner(*r);
        // Empty must be the opposite of kept. The last case, "Edit", shows that the mode is
        // compared with regard to case.
        EXPECT_EQ(r->ProjectInfo(1).empty(), !c.kept) << c.mode;
        EXPECT_EQ(r->NumTrials, 0);
        EXPECT_EQ(r->NumColumns, 0);
        EXPECT_EQ(r->InnerArray(3, 5), 0);
        EXPECT_TRUE(r->FactorName(1).empty());
        EXPECT_TRUE(r->LevelDesc(7, 2).empty());
    }
}

TEST(ResetResults, ClearsEverySampleAndOnlyCurrentColumnsLevelAverages) {
    auto r = FilledL8();
    reset_results(*r);
    for (int s = 0; s <= 120; ++s) ASSERT_EQ(r->ResultData(s, 81), 0.0f);
    EXPECT_EQ(r->LevelAverage(1, 1), 0.0);
    EXPECT_EQ(r->MainEffectsDone, 0);
    EXPECT_EQ(r->AnovaDone, 0);
    EXPECT_EQ(r->OptimumDone, 0);

    // After reset_inner the column count is 0: the level averages survive.
    auto r2 = FilledL8();
    reset_inner(*r2);
    reset_results(*r2);
    EXPECT_EQ(r2->LevelAverage(1, 1), 1.5);
    EXPECT_EQ(r2->MaxLevels, 0);
}

TEST(ResetAnalysis, ClearsEveryAnalysisFigureAndKeepsTheExperiment) {
    auto r = FilledL8();
    // The table needs its bounds before row 1 can be written below. The upper bound 62 must
    // outlast the reset, which empties the rows without shrinking the table.
    r->AnovaRow.ReDim(0, 62);
    r->DataType = 2;
    r->QCType = 3;
    r->TargetValue = 5;
    r->StandardAnalysis = r->AnalysisReady = -1;
    r->DCDataType = 1;
    r->TrialValue(3) = 6.232f;
    r->ColumnSumSq(4) = 12;
    r->ColumnPercent(4) = 45.9;
    r->ColumnPooled(2) = 1.1f;
    r->ErrorDOF = 4;
    r->ExpectedResult = 16.127;
    r->AnovaRow(1).Source = "Oil Grade";
    r->OptPrintExpected = "16.127";
    reset_analysis(*r);
    EXPECT_EQ(r->DataType, 0);
    EXPECT_EQ(r->QCType, 0);
    EXPECT_EQ(r->TargetValue, 0);
    EXPECT_EQ(r->StandardAnalysis, 0);
    EXPECT_EQ(r->AnalysisReady, 0);
    EXPECT_EQ(r->DCDataType, 0);
    EXPECT_EQ(r->TrialValue(3), 0);
    EXPECT_EQ(r->LevelAverage(1, 1), 0);
    EXPECT_EQ(r->ColumnSumSq(4), 0);
    EXPECT_EQ(r->ColumnPercent(4), 0);
    EXPECT_EQ(r->ColumnPooled(2), 0);
    EXPECT_EQ(r->ErrorDOF, 0);
    EXPECT_EQ(r->ExpectedResult, 0);
    // Each flag started at -1, so the sum was -3 before the reset.
    EXPECT_EQ(r->MainEffectsDone + r->AnovaDone + r->OptimumDone, 0);
    EXPECT_EQ(r->AnovaRow.Hi(), 62);
    EXPECT_EQ(r->AnovaRow(1).Source, "");
    EXPECT_EQ(r->OptPrintExpected, "");
    // The experiment stays: design, results, texts.
    EXPECT_EQ(r->NumTrials, 8);
    EXPECT_EQ(r->NumResultsPerTrial, 3);
    EXPECT_EQ(r->FactorName(4), "F4");
    EXPECT_EQ(r->ResultData(1, 81), 7);
    EXPECT_EQ(r->ProjectInfo(1), "text");
}

// The counts end at 0, yet the tables keep the size those counts called for: NoiseLevelName, never
// dimensioned here, gets the upper bound 2 from NumNoiseLevels. The sizes therefore have to be
// taken before the counts are zeroed.
TEST(ResetDC, KeepsTableSizesButZeroesCounts) {
    ExperimentRecord r;
    r.NumSignalLevels = 5;
    r.NumNoiseLevels = 2;
    r.SignalValue.ReDim(1, 5);
    Reset_DC(r);
    EXPECT_EQ(r.SignalValue.Hi(), 5);
    EXPECT_EQ(r.SignalValue(5), -999999.0);
    EXPECT_EQ(r.NumSignalLevels, 0);
    EXPECT_EQ(r.NoiseLevelName.Hi(), 2);

    // With no signal levels the table still gets one element, 1 to 1, holding the same -999999
    // filler.
    ExperimentRecord none;
    Reset_DC(none);
    EXPECT_EQ(none.SignalValue.Lo(), 1);
    EXPECT_EQ(none.SignalValue.Hi(), 1);
    EXPECT_EQ(none.SignalValue(1), -999999.0);
}

TEST(SetColumnStatusForDefault, StatusFromLevelsAndMarkers) {
    struct Case {
        int maxLevel;
        const char* level1;
        int16_t status;
    } cases[] = {
        {2, "*INTER*", 1},
        {0, "*UPGRADE*", -2},
        {0, "*UNUSED*", -1},
        {0, "Speed", 0},
        {3, "Speed", 3},
        {0, "M/U", 0},
        {2, "N/A", 2},
        // The writer pads a marker to its width and the reader drops the blanks: a marker either way.
        {0, "*UNUSED* ", -1},
        {2, "\t*INTER*  ", 1},
    };
    ExperimentRecord r;
    r.NumTrials = 4;
    r.NumColumns = static_cast<int16_t>(std::size(cases));
    for (int i = 0; i < r.NumColumns; ++i) {
        int c = i + 1;
        r.LevelDesc(c, 1) = cases[i].level1;
        // For maxLevel 3 the trials 1 to 4 get levels 2, 3, 1, 2, so the highest is 3. A maxLevel
        // of 0 fills the column with 0 and also avoids a remainder by zero.
        for (int t = 1; t <= 4; ++t) r.InnerArray(c, t) = cases[i].maxLevel ? 1 + (t % cases[i].maxLevel) : 0;
    }
    SetColumnStatusForDefault(r);
    for (int i = 0; i < r.NumColumns; ++i)
        EXPECT_EQ(r.ColumnStatus(i + 1), cases[i].status) << cases[i].level1;
}

TEST(SetColumnStatusForDefault, NoInnerArrayStillBuildsOuterTable) {
    ExperimentRecord r;
    r.ColumnStatus.ReDim(1, 2);
    // The planted 4 must survive, because with no inner trials the inner statuses are not rebuilt.
    r.ColumnStatus(2) = 4;
    r.NumOuterTrials = 4;
    r.NumOuterColumns = 3;
    // Gives levels 2, 1, 2, 1, hence status 2 for this outer column.
    for (int t = 1; t <= 4; ++t) r.OuterArray(2, t) = 1 + t % 2;
    SetColumnStatusForDefault(r);
    EXPECT_EQ(r.ColumnStatus(2), 4);
    EXPECT_EQ(r.OuterColumnStatus.Hi(), 3);
    EXPECT_EQ(r.OuterColumnStatus(2), 2);
}

TEST(SetColumnStatusForDefault, TrialsWithoutColumnsIsTrappedAndKeepsTables) {
    BoxLog log;
    ExperimentRecord r;
    r.ColumnStatus.ReDim(1, 1);
    r.ColumnStatus(1) = 3;
    r.NumTrials = 4;
    r.NumColumns = 0;
    r.NumOuterTrials = 4;
    r.NumOuterColumns = 2;
    SetColumnStatusForDefault(r);
    ASSERT_EQ(log.texts.size(), 1u);
    // The text is matched exactly, including the line feed before the carriage return.
    EXPECT_EQ(log.texts[0],
              "Unexpected Error in Routine :\"SetColumnStatusForDefault\".\n\rError Code : 9, Subscript out "
              "of range");
    EXPECT_EQ(log.captions[0], "Kestrava-4-MiscellaneousSubroutines");
    EXPECT_EQ(r.ColumnStatus(1), 3);
    // The error ends the routine before the outer table is built, although a 4 by 2 outer design
    // was set.
    EXPECT_TRUE(r.OuterColumnStatus.Empty());
}

}  // namespace
}  // namespace kv
