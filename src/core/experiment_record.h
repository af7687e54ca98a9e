#pragma once
// The one experiment the program holds, and the state that several screens share.
// Every field starts as 0, empty text or an empty table; start-up sets the exceptions.
// Flags that are stored or compared as numbers hold -1 for true and 0 for false.
#include <cstdint>
#include <string>

#include "core/screen_codes.h"
#include "platform/basic/table.h"

namespace kv {

inline constexpr int kMaxColumns = 63;
inline constexpr int kMaxTrials = 81;
inline constexpr int kMaxSamples = 120;
inline constexpr int kMaxCriteria = 9;
inline constexpr int kMaxLevels = 4;

struct OECCriterionRec {
    uint8_t Used = 0;  // 1 = criterion selected
    std::string Description;
    float Worst = 0;
    float Best = 0;
    uint8_t QC = 0;    // 1 bigger, 2 smaller, 3 nominal is best
    float Weight = 0;  // relative weight in percent
};

struct AnovaRowRec {
    std::string Source;
    int16_t DOF = 0;
    float SumSq = 0;
    float Variance = 0;
    float FRatio = 0;
    float PureSumSq = 0;
    float Percent = 0;
};

// Seven texts per printed ANOVA row, in the order of the screen's grid columns.
struct AnovaPrintRec {
    std::string Text[7];
};

// Four texts per printed optimum row, indexed by inner-array column: the factor, level description, level
// and contribution cells as the optimum (or estimate) screen shows them.
struct OptPrintRec {
    std::string FactorText;
    std::string LevelDescText;
    std::string LevelText;
    std::string ContributionText;
};

struct ConditionRec {
    std::string FactorName;
    std::string LevelDesc;
    std::string LevelNumber;
};

struct ExperimentRecord {
    ExperimentRecord();

    // --- Sizes of the experiment
    int16_t NumTrials = 0;
    int16_t NumColumns = 0;
    int16_t NumResultsPerTrial = 0;
    int16_t NumOuterTrials = 0;
    int16_t NumOuterRowsStored = 0;
    int16_t NumOuterColumns = 0;
    float FileVersion = 0;
    int16_t OldHeaderField7 = 0, OldHeaderField8 = 0;
    int16_t HeaderReserved1 = 0, HeaderReserved2 = 0, HeaderReserved3 = 0;

    // --- Arrays, factors and column status
    Table2<uint8_t> InnerArray;          // (column 1..63, trial 1..81)
    Table2<uint8_t> OuterArray;          // (column 1..63, row 1..81)
    Table<std::string> FactorName;       // 0..81
    Table2<std::string> LevelDesc;       // (column 0..81, level 0..4)
    Table<std::string> NoiseFactorName;  // 0..63
    Table2<std::string> NoiseLevelDesc;  // (column 0..63, level 0..4)
    Table<int16_t> ColumnStatus;         // 1..NumColumns, re-created by SetColumnStatusForDefault
    Table<int16_t> OuterColumnStatus;    // 1..NumOuterColumns

    // --- Results
    Table2<float> ResultData;    // (sample 0..120, trial 1..81); sample 0 = per-trial analysis value
    Table2<float> ResultBackup;  // (sample 1..120, trial 1..81)
    Table<float> TrialValue;     // 1..81
    int16_t DCResultsFlag = 0;

    // --- Project texts: 1 title, 2 notes/experimenter, 3 quality characteristic, 4 objective
    Table<std::string> ProjectInfo;  // 0..4

    // --- Overall evaluation criteria
    int16_t OECActive = 0;
    uint8_t NumCriteria = 0;
    Table3<std::string> OECReadings;      // (criterion 1..9, sample 1..120, trial 0..81)
    Table<OECCriterionRec> OECCriterion;  // 1..9

    // --- Dynamic characteristics
    int16_t NumSignalLevels = 0;
    int16_t NumNoiseLevels = 0;
    int16_t NumResultsPerCell = 0;
    Table<double> SignalValue;          // 1..NumSignalLevels; -999999 = not entered
    Table<std::string> NoiseLevelName;  // 1..NumNoiseLevels
    std::string SignalName, NoiseName;
    std::string DCSymptom, DCResponse, DCIntent, DCPerceived, DCSystem;
    uint8_t DCEquationType = 0;
    float DCReference = 0;
    int16_t DCDataType = 0;

    // --- Analysis choice and results read by later screens
    uint8_t DataType = 0;
    uint8_t QCType = 0;
    float TargetValue = 0;
    int16_t StandardAnalysis = 0;
    int16_t StdDevAnalysis = 0;
    int16_t AnalysisReady = 0;
    Table2<double> LevelAverage;  // (column 1..63, level 1..4)
    int16_t MaxLevels = 0;
    Table<double> ColumnSumSq;     // 1..63
    Table<double> ColumnPercent;   // 1..63
    Table<float> ColumnPooled;     // 1..63; 1.1 = pooled
    Table<uint8_t> ColumnInAnova;  // 1..63; how the ANOVA counted the column: 0 not, 1 with a row, 2 S 0
    int16_t ErrorDOF = 0;
    double ExpectedResult = 0;
    int16_t MainEffectsDone = 0, AnovaDone = 0, OptimumDone = 0;
    Table<AnovaRowRec> AnovaRow;  // sized 0..62 at start-up
    Table<AnovaPrintRec> AnovaPrintRows;
    Table<OptPrintRec> OptPrintRows;                                // 1..NumColumns
    std::string OptPrintTotal, OptPrintGrandAvg, OptPrintExpected;  // the three value labels' captions

    // --- Design mode
    std::string EditMode;   // "NEW", "EDIT", "DESIGN", "AUTO"
    std::string EditArray;  // "INNER", "OUTER"
    std::string CurrentArrayName, OuterArrayName;
    uint8_t ExperimentKind = 0;  // 1 standard, 2 outer array, 3 dynamic
    float DesignNumber = 0;
    Table<float> AutoColumnCode;  // 1..63
    int16_t OuterDesignPending = 0;
    int16_t LoadStandardArray = 0;
    // An edit of factors and levels keeps a copy of the array it began with: the array editor shows that copy
    // again, however often the user goes back and forth, until the edit is accepted or abandoned.
    int16_t RestoreInnerArray = 0;
    Table2<uint8_t> InnerArrayBackup;  // same bounds as InnerArray
    int16_t RestoreOuterArray = 0;
    Table2<uint8_t> OuterArrayBackup;  // same bounds as OuterArray
    int16_t DCKeepPrevious = 0;
    // The counts the levels screen keeps the stored levels of, while DCKeepPrevious is -1.
    int16_t PrevNumSignalLevels = 0, PrevNumNoiseLevels = 0;

    // --- Conditions
    Table2<ConditionRec> ConditionTable;
    Table<int16_t> RandomOrder;
    int16_t RandomOrderCount = 0;
    std::string ConditionMode;  // "TRIAL", "NOISE"

    // --- Navigation and dialogs
    ScreenCode WhichForm = ScreenCode::C00MainScreen;
    int16_t FileDialogOk = 0;
    int16_t SaveOnDialogOk = 0;
    std::string SaveExtension, OpenExtension;
    int16_t MsgAnswerYes = 0, MsgCancelled = 0;
    int32_t HelpContext = 0;
    int16_t GridUpdating = 0;

    // --- Files and folders
    std::string CurrentFilePath, CurrentFileName, CurrentDir;
    std::string OpenedPath;
    int16_t UseOpenedPath = 0;
    int16_t OpenLastUsedFile = 0;
    std::string SavePath, DataPath;
    Table<std::string> LastUsedFiles;  // 0..3, most recent first
};

// The samples of a trial of a dynamic experiment: signal levels x noise levels x repetitions per cell.
int DynamicSampleCount(const ExperimentRecord& r);

// The reset routines. Each traps its own failures with the standard message.
void reset_inner(ExperimentRecord& r);
void reset_outer(ExperimentRecord& r);
void reset_results(ExperimentRecord& r);
void reset_OEC(ExperimentRecord& r);
void Reset_DC(ExperimentRecord& r);
void SetColumnStatusForDefault(ExperimentRecord& r);
// The analysis choice and every analysis result the record keeps (per-trial values, level averages, ANOVA,
// pooling, optimum, printed texts, done flags) back to their start; the experiment itself is not touched.
void reset_analysis(ExperimentRecord& r);

}  // namespace kv
