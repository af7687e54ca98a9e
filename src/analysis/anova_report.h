#pragma once
// The printed ANOVA table: the texts the ANOVA screen last stored, as a ruled table with one row per analysed
// column, the error row and the totals. Up to 31 rows fit on the first page; the rest go on a second page.
// The report computes nothing of the analysis and changes nothing: printing the same store twice gives the
// same pages.
#include <string>

namespace kv {

class Surface;
struct ExperimentRecord;
struct AnalysisState;
struct AppState;

// Prints the whole report as one document and ends it. A column has a row exactly when its sum of squares is
// not 0; a column beyond the stored rows prints with empty texts. A printer failure is reported with the
// standard message.
void PrintAnova(Surface& p, const ExperimentRecord& r, const AnalysisState& a, const AppState& app);

// The factor name of a stored source cell of the ANOVA or factor cell of the optimum (" 12 Temp" -> "Temp").
std::string AnovaReportFactorText(const std::string& source);
// Whether the stored ANOVA row of column c is pooled (its F-ratio text reads "P O O L E D"); a column
// beyond the stored rows is not.
bool StoredAnovaRowPooled(const ExperimentRecord& r, int c);
// A stored numeric text as the report writes it: the number at its start with "##,##0.000" (no number: 0).
std::string AnovaReportNumber(const std::string& text);
// The same for a sum of squares or variance, whose digits are kept on data in small units.
std::string AnovaReportFigure(const std::string& text);

}  // namespace kv
