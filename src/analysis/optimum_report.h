#pragma once
// The printed reports of the optimum: the optimum report (from the texts the optimum or estimate screen
// stored), the back-transformation of an S/N value and the confidence interval. Each draws on a Surface and
// ends its document; a printer failure is reported with the standard message instead of ending the program.
#include "analysis/back_transform.h"
#include "analysis/confidence_interval.h"

namespace kv {

class Surface;
struct ExperimentRecord;
struct AnalysisState;
struct AppState;

// The optimum report: one page for up to 31 listed columns, two for more. Reads the stored texts and the
// ANOVA's print rows, and names the analysed data and characteristic (with the nominal variant `a` shows);
// changes nothing.
void PrintOptimum(Surface& p, const ExperimentRecord& r, const AnalysisState& a, const AppState& app);

// One page with the derivation of the back-transformation (the values as computed for the printing).
void PrintTransform(Surface& p, const ExperimentRecord& r, const AppState& app, const BackTransform& bt);

// One page with the expression, the values and the bounds of the confidence interval.
void PrintConfidenceInterval(Surface& p, const ExperimentRecord& r, const AppState& app,
                             const ConfidenceInterval& ci);

}  // namespace kv
