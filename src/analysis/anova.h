#pragma once
// Analysis of variance of the per-trial values: sums of squares, DOF, variances, F-ratios, pure sums and
// percent contributions of every column and of the error, and the texts of the table as shown.
//
// A column the ANOVA analysed (a column in use whose first two levels have trials) is counted: its variation
// and its DOF are taken out of the error until it is pooled. It has a row unless its sum of squares is 0
// (exactly, or within the known bound of values the program derived): a factor of no effect has no row, no
// place in the optimum or the estimate and none in the graphs, and its DOF still stay out of the error, so
// that the other columns' F are those of the model the experiment was laid out with. Every other column
// leaves both to the error.
#include <string>

#include "analysis/analysis_state.h"
#include "core/experiment_record.h"

namespace kv {

// The pool marker of ColumnPooled, compared in single precision.
inline constexpr float kPooledMarker = 1.1f;
inline bool IsPooled(const ExperimentRecord& r, int column) {
    return r.ColumnPooled(column) == kPooledMarker;
}

// ColumnInAnova: 0 for a column the ANOVA did not count, else one of these.
inline constexpr uint8_t kCountedWithRow = 1;
inline constexpr uint8_t kCountedWithoutRow = 2;  // its sum of squares is 0

// The column's variation and DOF are out of the error (until it is pooled).
inline bool ColumnCounted(const ExperimentRecord& r, int column) { return r.ColumnInAnova(column) != 0; }

// The column has a row in the table: counted, with a sum of squares that is not 0. The table, its page, the
// graphs, the pooling, the optimum, the estimate and the interval's factor DOF walk these columns alone.
inline bool ColumnHasRow(const ExperimentRecord& r, int column) {
    return r.ColumnInAnova(column) == kCountedWithRow;
}

// F exists, and a column can be tested, only against an error with DOF and a variance: where the columns
// explain the data exactly the error is 0 and no F is shown until a column is pooled.
inline bool HasErrorVariance(const ExperimentRecord& r, const AnalysisState& a) {
    return r.ErrorDOF > 0 && a.ErrorVariance > 0;
}

// The error variance Ve exactly, as the table shows it: the error's sum of squares with the pooled columns
// over the error DOF, with its bound; where no exact sums were computed (a table set by hand), the variance
// held, as the decimal it reads as. 0 without error DOF or where the error is nil within its bound.
BoundedNumber ErrorVarianceExact(const ExperimentRecord& r, const AnalysisState& a);

// Values per trial the ANOVA uses: 1 for S/N, standard-deviation and dynamic data; for averages the number
// of results each per-trial value was formed from.
int AnovaResultsPerTrial(const ExperimentRecord& r, const AnalysisState& a);

// The full computation from sample 0 of ResultData (and, for averages, the analysis's copy of the results),
// each single taken as the decimal it shows, and the level counts of the main effects. A column's sum of
// squares is 0 only where its effects are nil: it is then counted without a row (ColumnSumSq exactly 0,
// ColumnInAnova kCountedWithoutRow), decided on the exact sum and its bound, never on a double. Where the
// columns explain the data exactly the error is 0, with no floor, and the total is the columns' sum. Clears
// every pool marker. Never writes the experiment's sizes: r is kept in a.ResultsPerTrial. Fills no text
// (FillAnovaTable does).
void ComputeAnova(ExperimentRecord& r, AnalysisState& a);

// F, S' and P of every column with a DOF against the current error variance, and NumPooled; the pool mode of
// the computation, run after the error terms have changed. Percents divide by the exact total (0 when it is
// 0). Without an error variance (HasErrorVariance) F is 0 and S' = S.
void RecomputeAfterPooling(ExperimentRecord& r, AnalysisState& a);

// The texts of the table from the numbers: one row per column with a row (ColumnHasRow), in column order
// (pooled rows with their marks), the error row and the totals; sets AnovaRowCount, ErrorPercent and
// AnovaNote. Every number is cut to three decimals (a sum of squares or variance to four significant digits
// where three decimals lose it), the exact sums from their whole numbers; F reads "-----" without an error
// variance.
void FillAnovaTable(const ExperimentRecord& r, AnalysisState& a);

// Empties the stored print texts (AnovaPrintRows sized 1..NumColumns).
void ClearAnovaPrintRows(ExperimentRecord& r);

// Stores the table as shown for the ANOVA and optimum reports and sets AnovaDone.
void StoreAnovaForPrinting(ExperimentRecord& r, AnalysisState& a);

// The texts of the marks of a pooled row.
inline constexpr const char* kPooledFRatioText = " P O O L E D";
// The note beside the totals while the error has DOF but is exactly 0.
inline constexpr const char* kExactFitNote = "Exact fit (error 0): pool for F";
std::string PooledConfidenceText(float confidence);  // " (CL=87.5%)", or " (CL= *NC*)" below 2

}  // namespace kv
