#pragma once
// Analysis of variance of the per-trial values: sums of squares, DOF, variances, F-ratios, pure sums and
// percent contributions of every column and of the error, and the texts of the table as shown.
//
// A column carries a factor in the ANOVA exactly when it has a row, that is a non-zero sum of squares (an
// analysed column whose effects are not all nil). Only such columns take their variation and their DOF out
// of the error; every other column leaves both to it.
#include <string>

#include "analysis/analysis_state.h"
#include "core/experiment_record.h"

namespace kv {

// The pool marker of ColumnPooled, compared in single precision.
inline constexpr float kPooledMarker = 1.1f;
inline bool IsPooled(const ExperimentRecord& r, int column) {
    return r.ColumnPooled(column) == kPooledMarker;
}

// The one predicate: the column has a row in the table and gives neither variation nor DOF to the error.
inline bool ColumnCarriesFactor(const ExperimentRecord& r, int column) { return r.ColumnSumSq(column) != 0; }

// Values per trial the ANOVA uses: 1 for S/N, standard-deviation and dynamic data; for averages the number
// of results each per-trial value was formed from.
int AnovaResultsPerTrial(const ExperimentRecord& r, const AnalysisState& a);

// The full computation from sample 0 of ResultData (and, for averages, the analysis's copy of the results),
// each single taken as the decimal it shows, and the level counts of the main effects. A column's sum of
// squares is 0 only where its effects are nil, and the error is floored only where it is 0 (the columns
// explain the data exactly). Clears every pool marker. Never writes the experiment's sizes: r is kept in
// a.ResultsPerTrial. Fills no text (FillAnovaTable does).
void ComputeAnova(ExperimentRecord& r, AnalysisState& a);

// F, S' and P of every column with a DOF against the current error variance, and NumPooled; the pool mode of
// the computation, run after the error terms have changed. Percents divide by the exact total (0 when it is
// 0).
void RecomputeAfterPooling(ExperimentRecord& r, AnalysisState& a);

// The texts of the table from the numbers: one row per column with a sum of squares, in column order (pooled
// rows with their marks), the error row and the totals; sets AnovaRowCount and ErrorPercent. Every number is
// cut to three decimals; F reads "-----" while the error DOF is below 1.
void FillAnovaTable(const ExperimentRecord& r, AnalysisState& a);

// Empties the stored print texts (AnovaPrintRows sized 1..NumColumns).
void ClearAnovaPrintRows(ExperimentRecord& r);

// Stores the table as shown for the ANOVA and optimum reports and sets AnovaDone.
void StoreAnovaForPrinting(ExperimentRecord& r, AnalysisState& a);

// The texts of the marks of a pooled row.
inline constexpr const char* kPooledFRatioText = " P O O L E D";
std::string PooledConfidenceText(float confidence);  // " (CL=87.5%)", or " (CL= *NC*)" below 2

}  // namespace kv
