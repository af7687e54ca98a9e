#pragma once
// Interaction of two inner-array columns: the average per-trial value of every level combination (the
// interaction cells, up to 4 by 4), the best cell for the quality characteristic, the column that would hold
// the interaction in a two-level array, and the severity index SI, from 0 % (parallel effect lines) to 100 %
// (lines of full range in opposite directions). The automatic test computes every valid pair and sorts the
// list by SI.
//
// A pair with a level combination that no trial reaches cannot be judged: its slot is marked not computable
// (no SI, no best cell) and nothing of an earlier pair is left in it or in the work data.
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/analysis_state.h"
#include "analysis/exact_decimals.h"
#include "analysis/quality_characteristic.h"
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "platform/basic/table.h"

namespace kv {

inline constexpr int kMaxInterPairs = 100;
inline constexpr int kInterPairSlots = 121;  // slot 0 = the single pair, 1..100 = the automatic list

struct InteractionState {
    InteractionState();

    // The pair to compute and the slot it goes to (0 for a single pair).
    int16_t InterColumn1 = 0;  // 0: no manual first pick pending
    int16_t InterColumn2 = 0;
    int16_t InterPairIndex = 0;

    // The pair table, slots 0..120.
    Table<double> SeverityIndex;            // percent, cut to two decimals
    Table2<int16_t> InterPairColumns;       // (slot, 1..2)
    Table<int16_t> InterReservedColumn;     // 0: none (a column of more than two levels)
    Table<std::string> InterOptimumLevels;  // "2,1"; "" when not computable
    Table<uint8_t> InterComputable;         // 1: every cell has trials
    int16_t NumInterPairs = 0;

    // Work data of the last computed pair.
    Table2<double> InteractionCells;              // (level of column 1, level of column 2), 1..4 each
    Table2<BoundedNumber> InteractionCellsExact;  // the same exactly: their texts are cut from these
    int16_t InterLevels1 = 1, InterLevels2 = 1;
    double InterCellMax = 0, InterCellMin = 0;

    // -1 while an interaction plot was opened from the automatic test's list.
    int16_t AutoInterPlotOpen = 0;
    // -1 while the pair is of outer-array (noise) columns: the plot names them by their noise factors.
    int16_t InterOuterColumns = 0;
};

// Whether `v` is better than `than` for the direction whatever their bounds: a tie, or a difference within
// the values' own errors, keeps the one held first (the lower level, the earlier cell).
bool DecidablyBetter(BestDirection best, const BoundedNumber& v, const BoundedNumber& than);

// The empty cells found for a pair, as (level of column 1, level of column 2).
struct EmptyInteractionCell {
    int Level1 = 0, Level2 = 0;
};

// The interaction of two columns of any array over any values: `levels1[k]` and `levels2[k]` are the levels
// of the trial whose value is `values[k]`. Levels of a column run from 1 to the highest level among its
// trials (at least 1); trials at level 0 or beyond 4 of either column are left out. With an empty cell the
// pair is not computable: Empty lists the empty cells and nothing else is filled.
struct ColumnInteraction {
    double Cells[kMaxLevels + 1][kMaxLevels + 1] = {};         // (level 1, level 2), 1..4 each; 0 outside
    BoundedNumber CellsExact[kMaxLevels + 1][kMaxLevels + 1];  // the same exactly, with their bounds
    int Levels1 = 1, Levels2 = 1;
    std::vector<EmptyInteractionCell> Empty;
    double CellMax = 0, CellMin = 0;
    int BestLevel1 = 0, BestLevel2 = 0;  // the best cell; on ties the first in row order
    double SeverityIndex = 0;            // percent, cut to two decimals
    bool Computable() const { return Empty.empty(); }
};
// `levels1[k]` and `levels2[k]` are the levels of block k + 1 (a trial, a noise condition); each cell is the
// mean of its blocks, exact (ValueBlocks::GroupMeansExact), its double one rounding of it. The best cell, the
// range and SI are taken from the exact cells: a cell beats another only where it is better whatever their
// bounds, and a range whose interval holds 0 is 0 (SI 0).
ColumnInteraction InteractionOfColumns(const std::vector<uint8_t>& levels1,
                                       const std::vector<uint8_t>& levels2, const ValueBlocks& blocks,
                                       BestDirection best);
// The same over one value a block.
ColumnInteraction InteractionOfColumns(const std::vector<uint8_t>& levels1,
                                       const std::vector<uint8_t>& levels2, const std::vector<double>& values,
                                       BestDirection best);

// Computes the pair (InterColumn1, InterColumn2) into slot InterPairIndex and the work data. Answers the
// empty cells; when there are any the slot and the work data are marked not computable.
std::vector<EmptyInteractionCell> ComputeInteraction(const ExperimentRecord& r, const AppState& app,
                                                     const AnalysisState& a, InteractionState& s);

// Stores the interaction `x` of columns c1 and c2 into slot InterPairIndex and the work data, as
// ComputeInteraction does for any array's columns. Answers the empty cells.
std::vector<EmptyInteractionCell> StoreInteraction(const ColumnInteraction& x, int c1, int c2,
                                                   const AppState& app, InteractionState& s);

// The factor name of a column of the pair: the inner array's, or the noise factor's for an outer pair.
std::string InteractionColumnName(const ExperimentRecord& r, const InteractionState& s, int column);

// The one warning for a pair with empty cells (OK, title "Warning!").
std::string EmptyInteractionWarning(int column1, int column2, const std::vector<EmptyInteractionCell>& cells);

// Whether the best cell is the largest, the smallest or the one closest to 0, by the effective quality
// characteristic when the main effects were computed (QCTypeForInteraction) and the analysed quantity.
using BestCellRule = BestDirection;
BestCellRule InteractionBestCellRule(const ExperimentRecord& r, const AnalysisState& a);

// A column the automatic test pairs: its level-1 description, trimmed, marks no unused, upgraded or
// interaction column.
bool InteractionColumnValid(const ExperimentRecord& r, int column);

// The automatic test: every valid pair in search order (1,2), (1,3) ... up to the 100th, then sorted by SI,
// highest first, equal SI in search order and not computable pairs last. Answers the warnings, one per pair
// with empty cells, in search order.
std::vector<std::string> ComputeAllInteractions(const ExperimentRecord& r, const AppState& app,
                                                const AnalysisState& a, InteractionState& s);

// List texts of slot k.
std::string InteractionPairText(const ExperimentRecord& r, const InteractionState& s, int slot);  // "A x B"
std::string SeverityText(const InteractionState& s, int slot);        // "16.66 ", "n/c "
std::string ReservedColumnText(const InteractionState& s, int slot);  // "3", "" for none
std::string OptimumLevelsText(const InteractionState& s, int slot);   // "[2,1]", "" when not computable

// A cell or SI cut to two decimals (towards minus infinity, so -1.234 gives -1.24): CutToDecimals, whose hair
// keeps a value a few units in the last place below a boundary on it.
double CutTwoDecimals(double v);

}  // namespace kv
