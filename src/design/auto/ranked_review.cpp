/*
 * Sizes the array for a finished placement, names what was left out, and copies the design into
 * the experiment record. The highest used column gives the number of rows, the gaps up to that
 * array's last column can then be marked, and the write fills the record from the factor and
 * interaction tables, not from the column texts. A Column of 0 means unplaced throughout. The
 * choice of the next screen comes last and also sets the record's editing fields when no noise
 * factors follow.
 */
#include <algorithm>

#include "core/screen_codes.h"
#include "design/array_names.h"
#include "design/auto/ranked_design.h"

namespace kv {

namespace {

// The smaller of the stored count and the table's upper bound, so a count that disagrees with the
// table cannot lead a loop past its end.
int FactorCount(const RankedDesignState& s) {
    return std::min<int>(s.AutoInterAvailable(1), s.NewAutoFactors.Empty() ? 0 : s.NewAutoFactors.Hi());
}

int InteractionCount(const RankedDesignState& s) {
    return std::min<int>(s.NewAutoInterCount, s.NewAutoInteractions.Empty() ? 0 : s.NewAutoInteractions.Hi());
}

bool IsColumn(int c, int arrayColumns) { return c >= 1 && c <= arrayColumns; }
}  // namespace

int HighestUsedColumn(const RankedDesignState& s) {
    for (int i = kMaxColumns; i >= 1; --i)
        if (!s.NewAutoColumnContent(i).empty()) return i;
    return 0;
}

// A two-level array of N rows has N - 1 columns, so h = 7 still fits 8 rows and h = 8 needs 16. An
// h of 0 gives the smallest array.
int ArrayRowsForColumn(int h) {
    if (h <= 3) return 4;
    if (h <= 7) return 8;
    if (h <= 15) return 16;
    if (h <= 31) return 32;
    return 64;
}

// The marks count as content: with 5 as the highest column and an array of 7, HighestUsedColumn
// returns 7 afterwards.
void MarkUnusedColumns(RankedDesignState& s, int arrayColumns) {
    for (int i = 1; i <= std::min(arrayColumns, kMaxColumns); ++i)
        if (s.NewAutoColumnContent(i).empty()) s.NewAutoColumnContent(i) = kColumnUnused;
}

std::vector<std::string> UnplacedFactors(const RankedDesignState& s) {
    std::vector<std::string> names;
    for (int k = 1; k <= FactorCount(s); ++k)
        if (s.NewAutoFactors(k).Column == 0) names.push_back(s.NewAutoFactors(k).Name);
    return names;
}

std::vector<std::string> UnplacedInteractions(const RankedDesignState& s) {
    std::vector<std::string> names;
    // After a placement that stopped at a conflict, this also lists the conflicting interaction
    // and the ones not yet reached.
    for (int j = 1; j <= InteractionCount(s); ++j)
        if (s.NewAutoInteractions(j).Column == 0)
            names.push_back(InteractionColumnText(s.NewAutoInteractions(j)));
    return names;
}

void WriteRankedDesign(ExperimentRecord& r, const RankedDesignState& s, int arrayRows) {
    const int columns = std::clamp(arrayRows - 1, 0, kMaxColumns);
    r.ColumnStatus.ReDim(1, columns + 1);
    for (int i = 1; i <= columns; ++i) {
        r.AutoColumnCode(i) = 0;
        // The last loop recognises an unused column by its empty name, so names of an earlier
        // design must go first.
        r.FactorName(i).clear();
        for (int l = 1; l <= kMaxLevels; ++l) r.LevelDesc(i, l).clear();
    }
    // Columns beyond the array (which the placement never uses for an array that holds its highest
    // column) are passed over like columns never given.
    for (int k = 1; k <= FactorCount(s); ++k) {
        const NewAutoFactorRec& f = s.NewAutoFactors(k);
        // This also skips column 0, the mark of an unplaced factor.
        if (!IsColumn(f.Column, columns)) continue;
        r.FactorName(f.Column) = f.Name;
        r.LevelDesc(f.Column, 1) = f.Level1;
        r.LevelDesc(f.Column, 2) = f.Level2;
        r.ColumnStatus(f.Column) = 2;
        r.AutoColumnCode(f.Column) = 2;
    }
    for (int j = 1; j <= InteractionCount(s); ++j) {
        const NewAutoInterRec& i = s.NewAutoInteractions(j);
        if (!IsColumn(i.Column, columns)) continue;
        r.FactorName(i.Column) = InteractionColumnFactorName(s, i);
        r.LevelDesc(i.Column, 1) = "*INTER*";
        r.ColumnStatus(i.Column) = 1;
        r.AutoColumnCode(i.Column) = 1;
    }
    for (int i = 1; i <= columns; ++i) {
        if (!r.FactorName(i).empty()) continue;
        r.FactorName(i) = kColumnUnused;
        r.LevelDesc(i, 1) = "*UNUSED*";
        r.ColumnStatus(i) = 0;
        r.AutoColumnCode(i) = 0;
    }
    // For 8 rows, columns is 7, and the record gets 8 trials and 7 columns.
    r.NumTrials = static_cast<int16_t>(columns + 1);
    r.NumColumns = static_cast<int16_t>(columns);
}

ScreenCode RankedDesignNextScreen(ExperimentRecord& r, int16_t noiseCount) {
    if (noiseCount > 0) return ScreenCode::nosfactdsn1;
    SetInnerArrayName(r);
    r.EditArray = "INNER";
    r.EditMode = "AUTO";
    r.OuterDesignPending = 0;
    return ScreenCode::FactorGrid;
}

}  // namespace kv
