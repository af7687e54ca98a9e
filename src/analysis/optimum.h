#pragma once
// The optimum condition and the estimate at a chosen condition: the best level of every analysed column by
// the quality characteristic, each column's contribution measured from the grand average, the listed rows
// with their cell texts, the total contribution and the expected result; the texts stored for printing.
//
// The optimum screen and the estimate screen each hold their own OptimumTable. Only the optimum screen's
// load writes the shared optimum data (OptimumState and ExperimentRecord::ExpectedResult) that the graph,
// variation and confidence-interval screens read, so a visit to the estimate screen leaves them alone.
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/analysis_state.h"
#include "core/experiment_record.h"
#include "platform/basic/table.h"

namespace kv {

inline constexpr const char* kNoOptimumText = "**NO OPTIMUM CONDITIONS**";

// The shared optimum data and the confidence interval's outcome.
struct OptimumState {
    OptimumState();

    Table<int16_t> OptimumLevel;   // 1..63: optimum level of each processed column, else 0
    Table<double> Contribution;    // 1..63: level average at the optimum level minus OptCurrentSN, not cut
    double OptCurrentSN = 0;       // grand average the contributions are measured from
    double TotalContribution = 0;  // sum of the listed contributions, exact on their decimals, not cut
    int16_t OptRowCount = 0;       // listed factors
    // (ExpectedResult lives in the experiment record.)

    float CIConfidenceLevel = 0;  // level chosen in the dialog; -1 = cancelled
    float CIStatus = 0;           // 1.11 once an interval was computed, else 0
    int16_t CIFactorDOF = 0;      // degrees of freedom of the columns counted in Ne
};

enum class OptimumScreenKind { Optimum, Estimate };

// An interaction column and the two factor columns it belongs to.
struct InteractionPair {
    int column = 0, first = 0, second = 0;
};

// The interaction columns whose factors are known: from the name the design gives them ("INTER COLS 2 x 4"),
// or else the one pair of factor columns whose levels fix the column's level in every trial.
std::vector<InteractionPair> FindInteractionPairs(const ExperimentRecord& r);

// The level of the interaction column in the trials that run its factors at the given levels; 0 when no
// trial runs them so or the trials disagree.
int ImpliedInteractionLevel(const ExperimentRecord& r, const InteractionPair& p, int firstLevel,
                            int secondLevel);

// Beyond this many combinations of levels, the factors that listed interactions tie together are searched
// stepwise instead of trying them all.
inline constexpr double kExhaustiveCombinations = 100000;
inline constexpr const char* kStepwiseSearchNote =
    "Levels found by a stepwise search (more than 100000 combinations of levels).";
// The nominal rule weighs every combination of levels on designs of any usual size (the limits of
// nominal_search.h); beyond them it says so.
inline constexpr const char* kNominalHeuristicNote =
    "Levels found by a partial search: there are too many combinations of levels to weigh them all. The "
    "factors with the smallest effects were tried in every combination, the others set one at a time; "
    "another combination may come closer to the target.";

// One listed row: the four cells exactly as the screen shows them.
struct OptimumRow {
    int16_t Column = 0;
    int16_t Level = 0;  // the level shown (on the estimate screen as typed; 0 leaves the column out)
    bool Pooled = false;
    std::string FactorText, LevelDescText, LevelText, ContributionText;
};

struct OptimumTable {
    OptimumTable();

    OptimumScreenKind Kind = OptimumScreenKind::Optimum;
    Table<int16_t> OptimumLevel;    // 1..63
    Table<double> Contribution;     // 1..63
    Table<int16_t> ColumnMaxLevel;  // 1..63: highest level in the column's trials (at most 4)
    // (column 1..63, level 1..4): the level averages in double from the values the ANOVA analysed, so that
    // contributions keep their digits on data far from 0; 0 for a level no trial runs.
    Table2<double> LevelMean;
    Table2<BoundedNumber> LevelMeanExact;  // the same exactly, with their bounds
    double OptCurrentSN = 0;
    double TotalContribution = 0;
    double ExpectedResult = 0;
    // The grand average, the total contribution and the expected result exactly, with their bounds: every
    // text of them is cut from these.
    BoundedNumber GrandAverageExact, TotalContributionExact, ExpectedResultExact;
    std::vector<OptimumRow> Rows;  // in column order

    std::string FileLabel, DataLabel, QCLabel;
    std::string TotContrLabel, GrndAvgLabel, ExpResLabel;
    // The expected-result check: the warning to show (OK button, program title as caption), "" for none.
    std::string Warning;
    bool TransformEnabled = false;
    bool VariationEnabled = false;
    // Why Transform is disabled where the button would otherwise be offered, "" when it is not.
    std::string TransformNote;
    // How the levels were found when not every combination was weighed; "" when every one was.
    std::string SearchNote;
    // The estimate's note when the typed levels cannot occur together in any trial, "" otherwise.
    std::string EstimateNote;

    int16_t OptRowCount() const { return static_cast<int16_t>(Rows.size()); }
    // The first factor cell: the first row's, or the message that nothing is listed.
    std::string FirstFactorCell() const { return Rows.empty() ? kNoOptimumText : Rows.front().FactorText; }
};

// The back-transformation undoes S/N = -10 log(MSD): the S/N of every characteristic, and of the nominal
// variants I (MSD about the target) and II (MSD = Ve', the variance about the trial's own mean). Variants III
// and IV are +10 log of the mean against the variation, a ratio with no value in units.
inline bool BackTransformMeaningful(const AnalysisState& a) {
    const auto standard = [](int16_t variant) { return variant >= 0 && variant <= 2; };
    return standard(a.NominalSNTypeShown) && standard(a.NominalSNType);
}
inline constexpr const char* kNoBackTransformNote =
    "Not offered: nominal S/N III and IV are ratios, with no value in QC units.";
inline constexpr const char* kOptimumVariantTwoTransformNote =
    "Not offered on this screen for nominal S/N II; the Estimate and C.I. screens offer it.";

// The quality characteristic after a load: dynamic Beta data are bigger-is-better, dynamic Sigma data
// smaller-is-better.
uint8_t LoadedQCType(const ExperimentRecord& r);

// Computes a screen's table without touching any shared state.
OptimumTable ComputeOptimumTable(const ExperimentRecord& r, const AnalysisState& a, OptimumScreenKind kind);

// The optimum screen's load: applies its changes to the shared state (QCType for dynamic Beta and Sigma data,
// TargetValue = ResultGrandMean for the nominal variants II to IV), computes the table and writes the shared
// optimum data and ExpectedResult.
OptimumTable LoadOptimum(ExperimentRecord& r, const AnalysisState& a, OptimumState& o);

// The estimate screen's load: every column with a sum of squares is listed, pooled or not, at its optimum
// level; no shared optimum value is written.
OptimumTable LoadEstimate(ExperimentRecord& r, const AnalysisState& a);

// Whether a typed character is a level the row's column has (0 leaves the column out).
bool EstimateKeyAccepted(const OptimumTable& t, int row, char key);
// Sets the level of a row (0-based) of the estimate and updates the row's cells, the total and the expected
// result labels. A row or level that does not exist is refused (false) and nothing changes.
bool EstimateSetLevel(const ExperimentRecord& r, OptimumTable& t, int row, int level);

// Stores the shown table for printing: the cells of every listed unpooled row into OptPrintRows at its
// column number, the three label captions, OptimumDone = -1 and OptRowCount.
void StoreOptimumForPrinting(ExperimentRecord& r, OptimumState& o, const OptimumTable& t);

}  // namespace kv
