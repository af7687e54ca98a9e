#pragma once
// Rows of the factor grid as its commands and the interaction dialogs read and write them, moving its
// current cell without its cell-choice handler, and a dialog over the grid following its window state.
#include "design/factor_levels.h"

namespace kv {

class Form;
class FactorGrid;

// The factor grid the dialogs work on (its default instance).
FactorGrid& DesignGrid();

// A grid row's name and level cells.
FactorRowTexts GridRowTexts(FactorGrid& g, int row);
// Writes the name and Level 1 cells of a row, and Levels 2..4 too unless `nameAndLevel1Only`.
void WriteGridRow(FactorGrid& g, int row, const FactorRowTexts& t, bool nameAndLevel1Only = false);
// Whether a row holds a third or fourth level description (a text other than the level marker).
bool HoldsHighLevel(const FactorRowTexts& t);
// Counts the rows that hold a third or fourth level in the free slots of the L-8 and L-16 counting, the
// row `target` first, after releasing counted rows that hold neither: a row counts by what it holds, whether
// the edit box put it there or an edited experiment, the test fill or a dialog did.
void CountRowsHoldingHighLevels(const std::string& arrayName, const std::vector<FactorRowTexts>& rows,
                                int target, LevelCounting& counting);
// The first grid row (from 1) whose third or fourth level its array column (`columnLevels`, from
// ColumnLevelCapacity) or the array type cannot hold beside the rows counted so far (`counting`, the screen's
// own, keeps its rows first), with the level rule's message; row 0 when every row keeps to the rules.
struct LevelBreach {
    int row = 0;
    std::string message;
};
LevelBreach FindLevelBreach(const std::string& arrayName, int arrayRows,
                            const std::vector<FactorRowTexts>& rows, LevelCounting counting,
                            const std::vector<int>& columnLevels = {});

// Makes a cell current with the grid's handler held off.
void SetGridCellQuietly(FactorGrid& g, int row, int col);

// The pair lists of the interaction dialogs: the highlight covers a row exactly (the grid line lies within
// the row), and a list shows its header and `rowsShown` rows whole within its one-pixel frame.
inline constexpr int kPairRowTwips = 255;
inline int PairListHeightTwips(int rowsShown) { return kPairRowTwips * (rowsShown + 1) + 30; }

// The backdrop and the factor grid follow the dialog: minimised, maximised, or (dialog normal) the backdrop
// maximised and the factor grid normal.
void FollowDialogState(Form& dialog);

}  // namespace kv
