/*
 * Gives the experiment record its fixed table bounds, puts groups of its fields back to their
 * empty state, and works out a status number for each column of the two arrays. The resets run
 * their steps inside Trapped, so a failure partway leaves the earlier steps done. They work on the
 * same record, and some steps read counts that another reset sets to 0, so the order of calls
 * matters. The column status is derived from the arrays and the level-1 texts, and has to be built
 * again after either changes.
 */
#include "core/experiment_record.h"

#include <algorithm>

#include "platform/basic/msgbox.h"
#include "platform/basic/text_file.h"

namespace kv {

namespace {
constexpr const char* kModule = "MiscellaneousSubroutines";
}

// Only tables with fixed bounds get their size here. Those that follow the experiment's own
// counts, such as SignalValue and ColumnStatus, are sized later by the routines that know the
// counts.
ExperimentRecord::ExperimentRecord() {
    InnerArray.ReDim(1, kMaxColumns, 1, kMaxTrials);
    OuterArray.ReDim(1, kMaxColumns, 1, kMaxTrials);
    FactorName.ReDim(0, 81);
    LevelDesc.ReDim(0, 81, 0, kMaxLevels);
    NoiseFactorName.ReDim(0, kMaxColumns);
    NoiseLevelDesc.ReDim(0, kMaxColumns, 0, kMaxLevels);
    ResultData.ReDim(0, kMaxSamples, 1, kMaxTrials);
    ResultBackup.ReDim(1, kMaxSamples, 1, kMaxTrials);
    TrialValue.ReDim(1, kMaxTrials);
    ProjectInfo.ReDim(0, 4);
    OECReadings.ReDim(1, kMaxCriteria, 1, kMaxSamples, 0, kMaxTrials);
    OECCriterion.ReDim(1, kMaxCriteria);
    LevelAverage.ReDim(1, kMaxColumns, 1, kMaxLevels);
    ColumnSumSq.ReDim(1, kMaxColumns);
    ColumnPercent.ReDim(1, kMaxColumns);
    ColumnPooled.ReDim(1, kMaxColumns);
    ColumnInAnova.ReDim(1, kMaxColumns);
    AutoColumnCode.ReDim(1, kMaxColumns);
    InnerArrayBackup.ReDim(1, kMaxColumns, 1, kMaxTrials);
    OuterArrayBackup.ReDim(1, kMaxColumns, 1, kMaxTrials);
    LastUsedFiles.ReDim(0, 3);
}

// Empties the whole array whatever the current sizes are, so no cell of a larger earlier design
// stays behind. Index 0 of the names and level texts is not touched.
void reset_inner(ExperimentRecord& r) {
    Trapped("reset_inner", kModule, [&] {
        r.InnerArray.Fill(0);
        for (int c = 1; c <= 81; ++c) {
            r.FactorName(c).clear();
            for (int l = 1; l <= kMaxLevels; ++l) r.LevelDesc(c, l).clear();
        }
        r.NumTrials = 0;
        r.NumColumns = 0;
        // While a design is being edited, the project texts belong to an experiment that goes on,
        // so they outlive the reset. This must stay the last part: anything placed after the
        // return is skipped in "EDIT" mode.
        if (r.EditMode == "EDIT") return;
        for (int i = 1; i <= 4; ++i) r.ProjectInfo(i).clear();
    });
}

void reset_outer(ExperimentRecord& r) {
    Trapped("reset_outer", kModule, [&] {
        r.NumOuterTrials = 0;
        r.NumOuterColumns = 0;
        r.NumOuterRowsStored = 0;
        r.OuterArray.Fill(0);
        for (int c = 1; c <= kMaxColumns; ++c) {
            r.NoiseFactorName(c).clear();
            for (int l = 1; l <= kMaxLevels; ++l) r.NoiseLevelDesc(c, l).clear();
        }
    });
}

// Clears the results in all samples, including the per-trial values in sample 0, but leaves
// ResultBackup and TrialValue, which reset_analysis clears.
void reset_results(ExperimentRecord& r) {
    Trapped("reset_results", kModule, [&] {
        r.DCResultsFlag = 0;
        r.NumResultsPerTrial = 0;
        r.ResultData.Fill(0.0f);
        // Only the columns of the current design: after reset_inner this clears nothing.
        for (int l = 1; l <= kMaxLevels; ++l)
            for (int c = 1; c <= r.NumColumns; ++c) r.LevelAverage(c, l) = 0;
        r.MaxLevels = 0;
        r.MainEffectsDone = 0;
        r.AnovaDone = 0;
        r.OptimumDone = 0;
    });
}

void reset_OEC(ExperimentRecord& r) {
    Trapped("reset_OEC", kModule, [&] {
        r.OECActive = 0;
        r.OECReadings.Fill(std::string());
        r.NumCriteria = 0;
        for (int k = 1; k <= kMaxCriteria; ++k) r.OECCriterion(k) = OECCriterionRec{};
    });
}

// The product is 0 as soon as one count is 0, as after Reset_DC. With 3 signal levels, 2 noise
// levels and 4 results per cell it is 24.
int DynamicSampleCount(const ExperimentRecord& r) {
    return static_cast<int>(r.NumSignalLevels) * r.NumNoiseLevels * r.NumResultsPerCell;
}

void Reset_DC(ExperimentRecord& r) {
    Trapped("Reset_DC", kModule, [&] {
        r.SignalName.clear();
        r.NoiseName.clear();
        // A count of 0 would give the bounds 1..0, so it is raised to 1 for the ReDim calls below.
        // The counts go back to 0 only after both tables are sized. With 3 signal levels,
        // SignalValue ends with three entries of -999999 while NumSignalLevels is 0, so the
        // counts, not the table sizes, tell what is entered.
        if (r.NumSignalLevels == 0) r.NumSignalLevels = 1;
        if (r.NumNoiseLevels == 0) r.NumNoiseLevels = 1;
        r.SignalValue.ReDim(1, r.NumSignalLevels);
        r.NoiseLevelName.ReDim(1, r.NumNoiseLevels);
        r.SignalValue.Fill(-999999.0);
        r.NoiseLevelName.Fill(std::string());
        r.DCSymptom.clear();
        r.DCIntent.clear();
        r.DCPerceived.clear();
        r.DCResponse.clear();
        r.DCSystem.clear();
        r.DCEquationType = 0;
        r.NumNoiseLevels = 0;
        r.NumSignalLevels = 0;
        r.NumResultsPerCell = 0;
    });
}

void reset_analysis(ExperimentRecord& r) {
    Trapped("reset_analysis", kModule, [&] {
        r.DataType = 0;
        r.QCType = 0;
        r.TargetValue = 0;
        r.StandardAnalysis = 0;
        r.StdDevAnalysis = 0;
        r.AnalysisReady = 0;
        r.DCDataType = 0;
        r.TrialValue.Fill(0.0f);
        r.ResultBackup.Fill(0.0f);
        // Fills the whole table, where reset_results goes by NumColumns, so this works before or
        // after reset_inner.
        r.LevelAverage.Fill(0.0);
        r.MaxLevels = 0;
        r.ColumnSumSq.Fill(0.0);
        r.ColumnPercent.Fill(0.0);
        r.ColumnPooled.Fill(0.0f);
        r.ColumnInAnova.Fill(0);
        r.ErrorDOF = 0;
        r.ExpectedResult = 0;
        r.MainEffectsDone = 0;
        r.AnovaDone = 0;
        r.OptimumDone = 0;
        r.AnovaRow.Fill(AnovaRowRec{});
        r.AnovaPrintRows.Fill(AnovaPrintRec{});
        r.OptPrintRows.Fill(OptPrintRec{});
        r.OptPrintTotal.clear();
        r.OptPrintGrandAvg.clear();
        r.OptPrintExpected.clear();
    });
}

namespace {

// Status of one column from its largest level and its level-1 marker.
int16_t ColumnStatusOf(int maxLevel, const std::string& text) {
    // Surrounding blanks and tabs do not survive a file; a marker is a marker without them too.
    const std::string level1 = TrimBlanksAndTabs(text);
    // The array outweighs the text: a column in use whose largest level is 3 gives 3, or 1 when
    // marked "*INTER*". The other two markers count only for a column holding nothing but 0;
    // without a marker such a column gives 0.
    if (maxLevel > 0) return level1 == "*INTER*" ? 1 : static_cast<int16_t>(maxLevel);
    if (level1 == "*UNUSED*") return -1;
    if (level1 == "*UPGRADE*") return -2;
    return 0;
}

void BuildStatus(Table<int16_t>& status, int columns, int rows, const Table2<uint8_t>& array,
                 const Table2<std::string>& levelDesc) {
    Table<int16_t> fresh(1, columns);  // raises error 9 when columns < 1; the old table then stays
    for (int c = 1; c <= columns; ++c) {
        int m = 0;
        for (int t = 1; t <= rows; ++t) m = std::max<int>(m, array(c, t));
        fresh(c) = ColumnStatusOf(m, levelDesc(c, 1));
    }
    // The table is replaced only once every column is worked out, so a failure in the loop leaves
    // the old status whole rather than half new.
    status = std::move(fresh);
}

}  // namespace

// An array with no trials keeps the status table it had. Both tables are built under one trap, so
// a failure on the inner array also leaves the outer status as it was.
void SetColumnStatusForDefault(ExperimentRecord& r) {
    Trapped("SetColumnStatusForDefault", kModule, [&] {
        if (r.NumTrials > 0)
            BuildStatus(r.ColumnStatus, r.NumColumns, r.NumTrials, r.InnerArray, r.LevelDesc);
        if (r.NumOuterTrials > 0)
            // A count above the table's rows (a file's value above 100 keeps 9 rows) looks at the rows held.
            BuildStatus(r.OuterColumnStatus, r.NumOuterColumns, std::min<int>(r.NumOuterTrials, kMaxTrials),
                        r.OuterArray, r.NoiseLevelDesc);
    });
}

}  // namespace kv
