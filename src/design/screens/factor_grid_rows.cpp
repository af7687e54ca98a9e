/*
 * Moves factor rows between the grid's cells and plain texts, and applies the third and fourth
 * level rules to those texts. The counting and the breach search work on row vectors alone, where
 * entry r - 1 is grid row r. The remaining helpers move the grid's current cell and pass a
 * dialog's window state on.
 */
#include "design/screens/factor_grid_rows.h"

#include "core/app_state.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/shared_state.h"
#include "design/screens/FactorGrid.h"
#include "platform/basic/conversions.h"
#include "platform/qt/busy_guard.h"

namespace kv {

FactorGrid& DesignGrid() { return Forms::Get<FactorGrid>(); }

// Level l sits l columns to the right of the name, so the level texts are indexed from 1 to 4.
FactorRowTexts GridRowTexts(FactorGrid& g, int row) {
    FactorRowTexts t;
    t.name = g.FactGrid->TextMatrix(row, kNameCol).toStdString();
    for (int l = 1; l <= 4; ++l) t.level[l] = g.FactGrid->TextMatrix(row, kNameCol + l).toStdString();
    return t;
}

void WriteGridRow(FactorGrid& g, int row, const FactorRowTexts& t, bool nameAndLevel1Only) {
    g.FactGrid->SetTextMatrix(row, kNameCol, QString::fromStdString(t.name));
    const int last = nameAndLevel1Only ? 1 : 4;
    for (int l = 1; l <= last; ++l)
        g.FactGrid->SetTextMatrix(row, kNameCol + l, QString::fromStdString(t.level[l]));
}

namespace {
// An empty or blank cell and the level marker both count as no level.
bool NoLevel(const std::string& s) {
    const std::string t = TrimStr(s);
    return t.empty() || t == kNoLevelText;
}
}  // namespace

bool HoldsHighLevel(const FactorRowTexts& t) { return !NoLevel(t.level[3]) || !NoLevel(t.level[4]); }

void CountRowsHoldingHighLevels(const std::string& arrayName, const std::vector<FactorRowTexts>& rows,
                                int target, LevelCounting& counting) {
    // An L8 has one slot and an L16 five; for other arrays the count is 0 and the loops over the
    // slots do nothing.
    const int slotCount = arrayName == "L8" ? 1 : arrayName == "L16" ? 5 : 0;
    const int n = static_cast<int>(rows.size());
    auto holds = [&](int r) { return r >= 1 && r <= n && HoldsHighLevel(rows[static_cast<size_t>(r - 1)]); };
    for (int s = 1; s <= slotCount; ++s) {
        const int r = counting.MultiLevelRows(s);
        if (r != 0 && !holds(r)) {
            counting.MultiLevelRows(s) = 0;
            --counting.MultiLevelCount;
        }
    }
    // A row already in a slot is not counted twice, and a row that finds no free slot is left out
    // without a message.
    auto count = [&](int r) {
        if (!holds(r)) return;
        for (int s = 1; s <= slotCount; ++s)
            if (counting.MultiLevelRows(s) == r) return;
        for (int s = 1; s <= slotCount; ++s)
            if (counting.MultiLevelRows(s) == 0) {
                counting.MultiLevelRows(s) = static_cast<int16_t>(r);
                ++counting.MultiLevelCount;
                return;
            }
    };
    // The target goes first so that it gets a slot before the others. In an L8 whose slot was just
    // released, with target 5 and row 3 both holding a third level, row 5 takes the slot and row 3
    // stays uncounted.
    count(target);
    for (int r = 1; r <= n; ++r) count(r);
}

// The counting is taken by value, so trying the limits here leaves the caller's own count
// unchanged.
LevelBreach FindLevelBreach(const std::string& arrayName, int arrayRows,
                            const std::vector<FactorRowTexts>& rows, LevelCounting counting,
                            const std::vector<int>& columnLevels) {
    const HighLevelsEmpty empty = [&](int r) {
        return r < 1 || r > static_cast<int>(rows.size()) ||
               !HoldsHighLevel(rows[static_cast<size_t>(r - 1)]);
    };
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
        const FactorRowTexts& t = rows[static_cast<size_t>(r - 1)];
        if (!HoldsHighLevel(t)) continue;
        // Only the highest level the row holds is tested: the fourth if there is one, else the
        // third.
        const int col = NoLevel(t.level[4]) ? kLevel3Col : kLevel4Col;
        if (const LevelLimitOutcome o = ArrayTypeLevelLimit(arrayName, arrayRows, col, r); o.refused)
            return {r, o.message};
        if (const LevelLimitOutcome o = ColumnLevelLimit(columnLevels, col, r); o.refused)
            return {r, o.message + kResetColAdvice};
        const LevelLimitOutcome o = ApplyLevelLimits(arrayName, arrayRows, col, r, counting, empty);
        if (o.refused) return {r, o.message};
    }
    return {};
}

void SetGridCellQuietly(FactorGrid& g, int row, int col) {
    BusyGuard busy(App.FactorGridBusy);
    g.FactGrid->SetRow(row);
    g.FactGrid->SetCol(col);
}

void FollowDialogState(Form& dialog) {
    SyncBackdropState(dialog);
    FactorGrid* g = Forms::Find<FactorGrid>();
    // Without a loaded factor grid only the backdrop follows the dialog.
    if (!g || !g->IsLoaded()) return;
    const int state = dialog.WindowState();
    g->SetWindowState(state == vbMaximized ? vbMaximized : state == vbMinimized ? vbMinimized : vbNormal);
}

}  // namespace kv
