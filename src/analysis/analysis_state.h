#pragma once
// The analysis's own shared variables: what the per-trial step, the main effects, the ANOVA and the pooling
// keep between screens, beside the fields that already live in the experiment record (DataType, QCType,
// TargetValue, LevelAverage, MaxLevels, ColumnSumSq, ColumnPercent, ColumnPooled, ErrorDOF, the Done flags,
// AnovaPrintRows ...). Engine routines take it as a parameter; screens pass the one instance `Ana`.
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/exact_decimals.h"
#include "core/experiment_record.h"
#include "platform/basic/conversions.h"
#include "platform/basic/table.h"

namespace kv {

// One shown row of the ANOVA table: the seven cell texts in grid order (source, DOF, S, V, F, S', P).
struct AnovaTableRow {
    int16_t Column = 0;   // the inner-array column of the row
    bool Pooled = false;  // the row carries the pooled marks
    std::string Text[7];
};

// The ANOVA's sums of squares, each exact on the values analysed (ReadAnalysedTrials) with a bound on how far
// the figure's own value may lie from it: 0 where the values are decimals; where they are figures the
// program computed (deviations, S/N ratios), what their own errors can move a sum of squares. A sum of
// squares is |Pv|^2 for a projection P of the values v, so values within E of theirs (E the root of the sum
// of their squared errors) move it by at most 2 sqrt(S) E + E^2.
struct AnovaExactSums {
    bool Valid = false;                     // computed
    BoundedNumber Total;                    // ST, raised to the columns' sum where they overlap
    BoundedNumber Column[kMaxColumns + 1];  // S of each column
    double ValueError = 0;                  // E
    bool Orthogonal = true;  // the factors' effects are orthogonal: an error is a projection too
};

// Indexes of the seven cells of a row and of the error row.
enum AnovaCell : int {
    kCellSource = 0,
    kCellDOF,
    kCellSumSq,
    kCellVariance,
    kCellFRatio,
    kCellPure,
    kCellPercent
};

struct AnalysisState {
    AnalysisState();

    // --- Per-trial step
    int16_t NominalSNType = 0;       // nominal variant steering the computation: 1 I .. 4 IV, 0 none (= I)
    int16_t NominalSNTypeShown = 0;  // the variant named in later captions
    int16_t TargetEntered = 0;    // hand-shake of the target and variant dialogs: -1 confirmed, 0 cancelled
    uint8_t SelectedQC = 0;       // QC taken at OK: 1 nominal, 2 smaller, 3 bigger
    float StdAnalysisTarget = 0;  // target typed for a standard nominal analysis (results shifted by it)
    float ResultGrandMean = 0;    // mean of all entered results, cut (CutBoundedKeepingDigits)
    float ResultStdDev = 0;       // their standard deviation (n - 1), cut the same way
    // The same two as taken on the results' decimals (ResultsFiguresOf): the mean exactly, the deviation with
    // its bound. Every screen and page shows them cut from here (ShownResultsFigures).
    BoundedNumber ResultGrandMeanHeld, ResultStdDevHeld;
    // 1..81: each per-trial value as computed, which the record keeps as a single (TrialValue and sample 0
    // of ResultData) for the file and the grid. It belongs to the record's value while that is its single.
    // An average is held exactly; a figure the analysis derived (an S/N, a standard deviation, a dynamic
    // figure: a root or a logarithm is not a fraction) is held far beyond a double with a bound on its
    // distance from the exact value of its formula on the decimals of the trial's results. The figures taken
    // from the per-trial values (sums of squares, level means and their differences, F) carry these bounds,
    // so that a figure whose exact value is on a boundary shows it and one decidably below stays below.
    Table<BoundedNumber> TrialValueHeld;
    float TrialValueMean = 0;             // mean of the per-trial values
    double TrialValueMeanExact = 0;       // the same as the analysis takes it (ReadAnalysedTrials), uncut
    BoundedNumber TrialValueMeanBounded;  // and exactly, with its bound: the figure shown is cut from it
    float MSDValue = 0, SNValue = 0;      // MSD and S/N of the last trial computed (S/N analysis)
    ExactNumber SNValueCarried;  // an S/N handed to a transformation, as carried (SNValue its single)
    double SumAccumulator = 0;   // scratch sum of the last trial (MSD sum, or squared deviations for IV)
    Table<float> OuterRunSum;    // 1..81: sum of each trial's results (standard analysis)
    // The results the analysis worked on: a copy of samples 1..AnalysisSamples of ResultData as they were
    // typed, taken less AnalysisTarget (a standard nominal analysis's target, else 0). The entered results
    // never change. The copy less the target is carried exactly on the decimals (AnalysedResult): a result
    // less a far target can need more digits than a single or a double holds. The results grid in view mode
    // and the ANOVA of averages read it.
    Table2<float> AnalysisResults;  // (sample 1..120, trial 1..81)
    float AnalysisTarget = 0;
    // The decimals of the copy less the target, read once for the steps of the analysis that read it, and
    // the same in blocks of a trial each (ReadAnalysedTrials), kept with the reading they were taken of.
    mutable SinglesAsDecimals AnalysisDecimals;
    mutable ValueBlocks AnalysisBlocks;
    mutable uint64_t AnalysisBlocksRead = 0;
    // The derived per-trial values in blocks (ReadAnalysedTrials), kept with the values they were taken of.
    mutable ValueBlocks DerivedBlocks;
    mutable std::vector<BoundedNumber> DerivedBlocksOf;
    int16_t AnalysisSamples = 0;  // samples per trial in AnalysisResults (NR when the values were computed)
    int16_t AnalysisTrials = 0;   // trials in AnalysisResults
    // What the per-trial values were computed from (KeepValuesSource): the kind of analysis and the results
    // as they were (a copy of ResultData). The values stand for the results only while both are still the
    // same (the results read as the decimals they show, as the analysis reads them).
    struct ValuesKind {
        int dataType = 0, standardAnalysis = 0, stdDevAnalysis = 0, dcDataType = 0;
        int trials = 0, samples = 0;
        bool operator==(const ValuesKind&) const = default;
    };
    ValuesKind ValuesComputedAs;
    Table2<float> ValuesComputedFrom;

    // --- Main effects
    Table2<int16_t> LevelCount;  // (column 1..63, level 1..4): trials of the column at the level
    // (column 1..63, level 1..4): each level average exactly, with its bound, as the record's LevelAverage
    // holds it in double; every table, report and graph label takes its text from here.
    Table2<BoundedNumber> LevelMeanExact;
    Table<int16_t> ColumnLevels;  // 1..63: highest level that has trials; 0 for none
    // 1..63: 1 when the column is analysed and listed (levels 1 and 2 have trials and the column is not
    // marked unused). Presence goes by the counts, so a level average of exactly 0 is a real value.
    Table<uint8_t> ColumnAnalysed;
    bool HasLevel3Average = false;  // some analysed column has a level 3 (the screen's layout)
    bool HasLevel4Average = false;  // some analysed column has a level 4
    float MaxLevelAverage = 0;      // range of the listed level averages (graph scaling)
    float MinLevelAverage = 0;
    uint8_t QCTypeForInteraction = 0;  // effective QC when the main effects were computed
    // What the main-effects screen showed when it last computed, for the main-effects report.
    std::string MainEffectsDifferenceItem;         // the chosen difference, e.g. "L2 - L1"
    Table<std::string> MainEffectsDifferenceText;  // 1..63 by listed row: the difference cell text

    // --- ANOVA (one full computation, then the pooling steps)
    int16_t ResultsPerTrial = 1;  // r: values per trial the ANOVA used (1 for S/N, std. dev., dynamic)
    double TotSumValue = 0;       // ST (cut to three decimals once the table is filled)
    double ErrSumValue = 0;       // Se: error sum of squares, pooled columns added
    double TotFreeValue = 0;      // total DOF N * r - 1
    double ErrorVariance = 0;     // Ve; 0 when the error DOF is not positive (exact, cut only for display)
    Table<int16_t> ColumnDOF;     // 1..63: f of each column
    Table<double> VarValue;       // 1..63: V = S / f
    Table<double> FRatioValue;    // 1..63: F = V / Ve
    Table<double> PureValue;      // 1..63: S' = S - f * Ve, at least 0
    int16_t NumPooled = 0;        // columns with a row, f > 0, pooled
    int16_t FirstColumn = 1;      // first column analysed, always 1
    float ErrorPercent = 0;       // the error row's percent as shown; 0 when the error DOF is not positive
    float ColumnConfidence = 0;   // last confidence level of a test; codes 1.1, 1.2, 1.3 until computed
    Table<float> PoolConfidence;  // 1..63: the confidence a pooled column was pooled at (below 2: none)
    int16_t AnovaComputed = 0;    // -1 once a full computation has run
    AnovaExactSums AnovaExact;    // the same sums exactly, for the figures shown

    // The table as shown: rows in column order of the columns with a sum of squares.
    Table<AnovaTableRow> AnovaTable;  // 1..63 (rows 1..AnovaRowCount used)
    int16_t AnovaRowCount = 0;
    std::string ErrorText[7];  // the error row's cells ("Other/Error", DOF, S, V, "", "", P)
    std::string TotFreeText, TotSumText, TotPercText;  // the totals row
    std::string AnovaNote;  // why F is not shown though the error has DOF ("" when it is, or has none)

    // Texts stored for printing besides AnovaPrintRows of the record.
    std::string AnovaErrorDOFText, AnovaErrorSumSqText, AnovaErrorVarianceText, AnovaErrorPercentText;
    std::string AnovaTotalDOFText, AnovaTotalSumSqText;

    // --- F-ratio confidence level: inputs and result of FConfidenceLevel
    float ConfDOF1 = 0, ConfDOF2 = 0, ConfFRatio = 0, ConfResult = 0;
};

}  // namespace kv
