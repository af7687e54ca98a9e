/*
 * Works out how strongly two array columns interact: trials are grouped by their pair of levels,
 * each group is averaged, and the averages give a best cell and a severity index.
 * InteractionOfColumns does this arithmetic without touching shared state. StoreInteraction then
 * copies its result into the slot named by InterPairIndex and into the work data, and
 * ComputeInteraction joins the two for the inner array. ComputeAllInteractions sets the columns
 * and the slot before each such call and sorts the slots afterwards. The work data is overwritten
 * by every store, so after the automatic run it belongs to the last pair computed, not to the top
 * of the list.
 */
#include "analysis/interaction_severity.h"

#include <algorithm>
#include <cmath>

#include "analysis/level_averages.h"
#include "platform/basic/conversions.h"

namespace kv {

// The pair tables start at 0 so that the single pair and the list share them; the cell tables
// start at 1 and are indexed by level directly.
InteractionState::InteractionState() {
    SeverityIndex.ReDim(0, kInterPairSlots - 1);
    InterPairColumns.ReDim(0, kInterPairSlots - 1, 1, 2);
    InterReservedColumn.ReDim(0, kInterPairSlots - 1);
    InterOptimumLevels.ReDim(0, kInterPairSlots - 1);
    InterComputable.ReDim(0, kInterPairSlots - 1);
    InteractionCells.ReDim(1, kMaxLevels, 1, kMaxLevels);
    InteractionCellsExact.ReDim(1, kMaxLevels, 1, kMaxLevels);
}

double CutTwoDecimals(double v) { return CutToDecimals(v, 2); }

// The direction follows QCTypeForInteraction, which ApplyEffectiveQC stores. r.QCType is not read
// here, so changing it alone leaves the best cell where it was.
BestCellRule InteractionBestCellRule(const ExperimentRecord& r, const AnalysisState& a) {
    return BestDirectionOf(AnalysedQuantityOf(r.DataType, r.DCDataType), a.QCTypeForInteraction);
}

namespace {

std::string LevelPair(int i, int j) { return std::to_string(i) + "," + std::to_string(j); }

// InterPairColumns is left alone, so the list can still name the pair. The 0 written as SI looks
// like a real SI of 0; readers must test InterComputable first.
void MarkNotComputable(InteractionState& s, int slot) {
    s.SeverityIndex(slot) = 0;
    s.InterReservedColumn(slot) = 0;
    s.InterOptimumLevels(slot).clear();
    s.InterComputable(slot) = 0;
}

}  // namespace

bool DecidablyBetter(BestDirection best, const BoundedNumber& v, const BoundedNumber& than) {
    // An unknown bound decides nothing.
    if (!v.Known() || !than.Known()) return false;
    switch (best) {
        case BestDirection::Largest:
            return DecidablyAbove(v, than);
        case BestDirection::Smallest:
            return DecidablyAbove(than, v);
        default: {
            // Closest to 0: the largest magnitude v can have below the smallest `than` can have.
            const ExactNumber vMost = std::max(v.Top().Abs(), v.Bottom().Abs());
            // An interval around 0 has a least magnitude of 0, which its ends do not show: for -1
            // to 2 the ends would give 1. No magnitude lies below 0, so nothing can displace such
            // a value.
            const ExactNumber thanLeast =
                than.HoldsZero() ? ExactNumber() : std::min(than.Top().Abs(), than.Bottom().Abs());
            return vMost < thanLeast;
        }
    }
}

ColumnInteraction InteractionOfColumns(const std::vector<uint8_t>& levels1,
                                       const std::vector<uint8_t>& levels2, const ValueBlocks& blocks,
                                       BestDirection best) {
    ColumnInteraction x;
    // Lists of unequal length are read up to the shortest; what lies beyond is ignored.
    const size_t n = std::min({levels1.size(), levels2.size(), static_cast<size_t>(blocks.Blocks())});
    int count[kMaxLevels + 1][kMaxLevels + 1] = {};
    std::vector<int> group(n);  // cell (i, j) is group (i - 1) x 4 + j
    for (size_t k = 0; k < n; ++k) {
        // The grid is widened before the trial is checked, and a level above 4 counts as 4 here. A
        // trial at level 3 of one column and level 0 of the other therefore still makes the grid
        // three levels wide, though it adds no value to a cell.
        x.Levels1 = std::max<int>(x.Levels1, std::min<int>(levels1[k], kMaxLevels));
        x.Levels2 = std::max<int>(x.Levels2, std::min<int>(levels2[k], kMaxLevels));
        const int i = levels1[k], j = levels2[k];
        // A skipped trial keeps group 0, which belongs to no cell. A kept one at levels 2 and 3
        // gets group 1 x 4 + 3 = 7.
        if (i < 1 || i > kMaxLevels || j < 1 || j > kMaxLevels) continue;
        group[k] = (i - 1) * kMaxLevels + j;
        ++count[i][j];
    }
    const std::vector<BoundedNumber> mean = blocks.GroupMeansExact(group, kMaxLevels * kMaxLevels);
    BoundedNumber cell[kMaxLevels + 1][kMaxLevels + 1];
    for (int i = 1; i <= x.Levels1; ++i)
        for (int j = 1; j <= x.Levels2; ++j) {
            // The count decides, not the mean, because a mean of 0 is a valid cell.
            if (count[i][j] == 0) {
                x.Empty.push_back({i, j});
            } else {
                cell[i][j] = mean[static_cast<size_t>((i - 1) * kMaxLevels + j)];
                x.Cells[i][j] = cell[i][j].held.ToDouble();
                x.CellsExact[i][j] = cell[i][j];
            }
        }
    // Returning here leaves the best levels, the extremes and SI at their defaults of 0.
    if (!x.Computable()) return x;

    // The largest and smallest cells as held, and the best cell by the direction: strictly better, and
    // better beyond the cells' bounds, so that on ties the first cell in this order keeps the place.
    int maxI = 1, maxJ = 1, minI = 1, minJ = 1;
    x.BestLevel1 = x.BestLevel2 = 1;
    for (int i = 1; i <= x.Levels1; ++i)
        for (int j = 1; j <= x.Levels2; ++j) {
            const BoundedNumber& v = cell[i][j];
            if (v.held > cell[maxI][maxJ].held) maxI = i, maxJ = j;
            if (v.held < cell[minI][minJ].held) minI = i, minJ = j;
            if (DecidablyBetter(best, v, cell[x.BestLevel1][x.BestLevel2])) {
                x.BestLevel1 = i;
                x.BestLevel2 = j;
            }
        }
    x.CellMax = x.Cells[maxI][maxJ];
    x.CellMin = x.Cells[minI][minJ];

    // SI = |d| x 50 / range from levels 1 and 2 of both columns, against the range of every cell: each a sum
    // of cells, its bound the sum of theirs. SI is shown at the top of its interval (never above 100), and 0
    // where the range could be 0 (all cells equal) or d could be.
    const BoundedNumber d{
        (cell[2][1].held - cell[1][1].held) - (cell[2][2].held - cell[1][2].held),
        BoundSum(BoundSum(cell[2][1].error, cell[1][1].error), BoundSum(cell[2][2].error, cell[1][2].error))};
    // With cells (1,1) = 10, (2,1) = 20, (1,2) = 18 and (2,2) = 14, d is 10 - (-4) = 14 and the
    // range is 10, so SI is 14 x 50 / 10 = 70. The range covers the higher levels too: a further
    // cell of 38 makes it 28 and SI drops to 25.
    const BoundedNumber range{cell[maxI][maxJ].held - cell[minI][minJ].held,
                              BoundSum(cell[maxI][maxJ].error, cell[minI][minJ].error)};
    if (range.HoldsZero() || d.HoldsZero()) {
        x.SeverityIndex = 0;
    } else {
        // The largest possible d over the smallest possible range gives the top of the interval.
        // The range is not negative and its interval excludes 0, so its bottom is above 0 and can
        // be divided by. The held values cannot exceed 100, but their bounds can push the quotient
        // past it, hence the limit below.
        ExactNumber si = ExactNumber(50) * std::max(d.Top().Abs(), d.Bottom().Abs()) / range.Bottom();
        if (si > ExactNumber(100)) si = ExactNumber(100);
        x.SeverityIndex = CutExact(si, 2).value;
    }
    return x;
}

ColumnInteraction InteractionOfColumns(const std::vector<uint8_t>& levels1,
                                       const std::vector<uint8_t>& levels2, const std::vector<double>& values,
                                       BestDirection best) {
    return InteractionOfColumns(levels1, levels2, ValueBlocks(values, 1), best);
}

std::vector<EmptyInteractionCell> ComputeInteraction(const ExperimentRecord& r, const AppState& app,
                                                     const AnalysisState& a, InteractionState& s) {
    const int c1 = s.InterColumn1, c2 = s.InterColumn2;
    const int trials = std::clamp<int>(r.NumTrials, 0, kMaxTrials);
    // InteractionColumnName picks the noise factor names by this flag, so it must be cleared for
    // an inner pair. StoreInteraction does not touch it.
    s.InterOuterColumns = 0;
    return StoreInteraction(
        InteractionOfColumns(ArrayColumnLevels(r.InnerArray, c1, trials),
                             ArrayColumnLevels(r.InnerArray, c2, trials),
                             ReadAnalysedTrials(r, a, trials).blocks, InteractionBestCellRule(r, a)),
        c1, c2, app, s);
}

std::vector<EmptyInteractionCell> StoreInteraction(const ColumnInteraction& x, int c1, int c2,
                                                   const AppState& app, InteractionState& s) {
    const int slot = s.InterPairIndex;
    s.InterLevels1 = static_cast<int16_t>(x.Levels1);
    s.InterLevels2 = static_cast<int16_t>(x.Levels2);
    // The columns are recorded before the pair is known to be computable, because the list and its
    // warnings name such pairs as well.
    s.InterPairColumns(slot, 1) = static_cast<int16_t>(c1);
    s.InterPairColumns(slot, 2) = static_cast<int16_t>(c2);
    // All 16 cells are copied, not just those within the pair's levels; otherwise a 2 by 2 pair
    // would keep the outer cells of an earlier 4 by 4 one.
    for (int i = 1; i <= kMaxLevels; ++i)
        for (int j = 1; j <= kMaxLevels; ++j) {
            s.InteractionCells(i, j) = x.Cells[i][j];
            s.InteractionCellsExact(i, j) = x.CellsExact[i][j];
        }
    // Nothing of an earlier pair may pass for this one.
    s.InterCellMax = x.CellMax;
    s.InterCellMin = x.CellMin;
    if (!x.Computable()) {
        MarkNotComputable(s, slot);
        return x.Empty;
    }
    // The interaction column of a two-level array means nothing for columns of more levels.
    s.InterReservedColumn(slot) =
        (x.Levels1 <= 2 && x.Levels2 <= 2 && c1 >= 1 && c2 >= 1 && c1 <= 63 && c2 <= 63)
            ? app.InteractionTable64(c1, c2)
            : 0;
    s.InterOptimumLevels(slot) = LevelPair(x.BestLevel1, x.BestLevel2);
    s.SeverityIndex(slot) = x.SeverityIndex;
    s.InterComputable(slot) = 1;
    return {};
}

std::string InteractionColumnName(const ExperimentRecord& r, const InteractionState& s, int column) {
    return s.InterOuterColumns == -1 ? r.NoiseFactorName(column) : r.FactorName(column);
}

std::string EmptyInteractionWarning(int column1, int column2,
                                    const std::vector<EmptyInteractionCell>& cells) {
    const std::string nl = "\n\r";
    std::string text = "Possible error! There appears to be no interaction";
    for (const EmptyInteractionCell& e : cells)
        text += nl + "between Level " + std::to_string(e.Level1) + " of the factor in Column " +
                std::to_string(column1) + " and Level " + std::to_string(e.Level2) +
                " of the factor in Column " + std::to_string(column2) + ".";
    text += nl + "Please check the Inner Array for proper numbering.";
    text += nl + "(Possible cause: Columns " + std::to_string(column1) + " or " + std::to_string(column2) +
            " may have zero values without";
    text += nl + "the column(s) being set to unused or UPGRADE.)";
    text += nl + "The interaction of these columns is not computed.";
    return text;
}

// The whole trimmed text is compared, case included: a description that merely contains one of the
// markers still counts as valid.
bool InteractionColumnValid(const ExperimentRecord& r, int column) {
    const std::string d = TrimStr(r.LevelDesc(column, 1));
    return d != "N/A" && d != "M/U" && d != "*UNUSED*" && d != "*UPGRADE*" && d != "*INTER*";
}

namespace {

// Each table that is indexed by slot has to be exchanged here. One left out would stay behind in
// the sort and end up beside another pair's figures.
void SwapSlots(InteractionState& s, int a, int b) {
    std::swap(s.SeverityIndex(a), s.SeverityIndex(b));
    std::swap(s.InterPairColumns(a, 1), s.InterPairColumns(b, 1));
    std::swap(s.InterPairColumns(a, 2), s.InterPairColumns(b, 2));
    std::swap(s.InterReservedColumn(a), s.InterReservedColumn(b));
    std::swap(s.InterOptimumLevels(a), s.InterOptimumLevels(b));
    std::swap(s.InterComputable(a), s.InterComputable(b));
}

// Sort key: a pair that could not be computed goes after every computed one.
double SortKey(const InteractionState& s, int slot) {
    // SI lies between 0 and 100, so -1 sorts below even a computed SI of 0.
    return s.InterComputable(slot) ? s.SeverityIndex(slot) : -1.0;
}

}  // namespace

std::vector<std::string> ComputeAllInteractions(const ExperimentRecord& r, const AppState& app,
                                                const AnalysisState& a, InteractionState& s) {
    std::vector<std::string> warnings;
    s.InterPairIndex = 0;
    // Both loops test the limit, so the search stops right after slot 100. Fifteen valid columns
    // make 105 pairs, and the last five in search order are not computed.
    for (int c1 = 1; c1 <= r.NumColumns - 1 && s.InterPairIndex < kMaxInterPairs; ++c1) {
        if (!InteractionColumnValid(r, c1)) continue;
        for (int c2 = c1 + 1; c2 <= r.NumColumns && s.InterPairIndex < kMaxInterPairs; ++c2) {
            if (!InteractionColumnValid(r, c2)) continue;
            s.InterColumn1 = static_cast<int16_t>(c1);
            s.InterColumn2 = static_cast<int16_t>(c2);
            // Raised before the call, so the list starts at slot 1 and slot 0 keeps the single
            // pair. A pair that turns out not computable still uses up a slot.
            ++s.InterPairIndex;
            const auto empty = ComputeInteraction(r, app, a, s);
            if (!empty.empty()) warnings.push_back(EmptyInteractionWarning(c1, c2, empty));
        }
    }
    // Slots above this count are not cleared and may hold pairs of an earlier run, so readers must
    // stop at NumInterPairs.
    s.NumInterPairs = s.InterPairIndex;
    // Bubble passes from the end keep pairs of equal SI in search order.
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        // Stopping at 2 keeps slot 0 out of the sort. Only a strictly higher key moves up: 20, 50,
        // 50 becomes 50, 20, 50 and then 50, 50, 20, with the two 50s still in their first order.
        for (int k = s.NumInterPairs; k >= 2; --k)
            if (SortKey(s, k) > SortKey(s, k - 1)) {
                SwapSlots(s, k, k - 1);
                exchanged = true;
            }
    }
    // InterPairIndex still points at the last slot filled; it has to be set back to 0 before a
    // single pair is computed.
    return warnings;
}

// The names are the inner array's whatever InterOuterColumns says, since ComputeAllInteractions
// pairs inner columns.
std::string InteractionPairText(const ExperimentRecord& r, const InteractionState& s, int slot) {
    return TrimStr(r.FactorName(s.InterPairColumns(slot, 1))) + " x " +
           TrimStr(r.FactorName(s.InterPairColumns(slot, 2)));
}

std::string SeverityText(const InteractionState& s, int slot) {
    if (!s.InterComputable(slot)) return "n/c ";
    return TrimVar(s.SeverityIndex(slot)) + " ";
}

// A slot holds 0 both for a pair that could not be computed and for one without an interaction
// column; both show as blank.
std::string ReservedColumnText(const InteractionState& s, int slot) {
    const int c = s.InterReservedColumn(slot);
    return c > 0 ? std::to_string(c) : std::string();
}

std::string OptimumLevelsText(const InteractionState& s, int slot) {
    if (!s.InterComputable(slot)) return "";
    return "[" + s.InterOptimumLevels(slot) + "]";
}

}  // namespace kv
