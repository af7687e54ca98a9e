#pragma once
// The rules of the factor grid: the array types it lays out, the key filter of its edit box, how stored
// texts are shown, how many levels each array allows where, and the acceptance that turns the grid's texts
// into the experiment's factors, level descriptions and column statuses.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/experiment_record.h"
#include "platform/basic/table.h"
#include "platform/basic/text_around_key.h"

namespace kv {

inline constexpr const char* kNoFactorName = "--------------------";  // 20 hyphens
inline constexpr const char* kNoLevelText = "------------";           // 12 hyphens

// Grid columns of the factor grid.
inline constexpr int kNameCol = 1;
inline constexpr int kLevel1Col = 2;
inline constexpr int kLevel2Col = 3;
inline constexpr int kLevel3Col = 4;
inline constexpr int kLevel4Col = 5;

struct ArrayType {
    const char* name;   // "L8"
    const char* label;  // " L-8"
    int rows;           // trials
    int columns;
};
// The array of that name, or nullptr.
const ArrayType* FindArrayType(const std::string& name);

// The most characters a cell of the factor grid takes: what the experiment file keeps of it (the name, the
// inner array's level 1 and every noise level are fixed-width fields), so that a save cuts nothing typed; the
// inner array's levels 2 to 4, which the file keeps whole, take 13.
size_t FactorCellWidth(int gridCol, bool outer);

// The edit box's key filter: the experiment file's key rule (FileTextKeyAccepted) for the printable codes
// 32..126 but the comma, with `width` characters at most.
bool FactorKeyAccepted(const TextAroundKey& text, int key, size_t width);
// Why that rule refuses the key (empty when it takes it).
std::string FactorKeyRefusal(const TextAroundKey& text, int key, size_t width);
// Limit of the project description's boxes: a key other than Backspace and Delete is refused when the box
// already holds more than 70 characters; otherwise the experiment file's key rule without a width (control
// keys pass to the box).
bool CommentKeyAccepted(const TextAroundKey& text, int key);
// Why that rule refuses the key (empty when it takes it), for the note that shows the refusal.
std::string CommentKeyRefusal(const TextAroundKey& text, int key);

// A stored level description as the grid shows it when an experiment is edited.
std::string GridLevelText(const std::string& stored, int level, bool outer);

// Rows of the grid counted as using Level 3 or 4 under the L-8 and L-16 limits.
struct LevelCounting {
    LevelCounting() : MultiLevelRows(1, 5) {}
    Table<int16_t> MultiLevelRows;  // 0 = free slot
    int16_t MultiLevelCount = 0;
};

// Whether a grid row's Level 3 and Level 4 cells both hold nothing (empty or the level marker).
using HighLevelsEmpty = std::function<bool(int row)>;

struct LevelLimitOutcome {
    bool refused = false;
    std::string message;  // shown with an OK button and the program's title
    int col = 0;          // the grid column the edit box goes to instead
};

// The level limits, applied when the edit box is to be placed on grid column `col` of grid row `row` (the
// array column). Only Level 3 and Level 4 are ever limited. May count the row or release counted rows.
LevelLimitOutcome ApplyLevelLimits(const std::string& arrayName, int arrayRows, int col, int row,
                                   LevelCounting& counting, const HighLevelsEmpty& highLevelsEmpty);
// The array type's own limits, those that need no counting (every array type but L-8 and L-16): where one
// refuses a cell, its message is the one the user sees, before the levels of the column's array.
LevelLimitOutcome ArrayTypeLevelLimit(const std::string& arrayName, int arrayRows, int col, int row);

// How many levels each column of an automatic design's array holds (EditMode "AUTO"; indexes
// 1..arrayColumns, 0 where it is not known): the standard array laid out by the design's column codes (the
// inner array) or as it stands (the outer). A column left empty there (unused or upgraded) holds what the
// standard array's column holds. Any other mode, and an array whose data file cannot be read, get an empty
// list: a manual design's columns are shaped in the array editor, whose OK checks them.
std::vector<int> ColumnLevelCapacity(const ExperimentRecord& r, int arrayRows, int arrayColumns);
inline constexpr const char* kResetColAdvice =
    " Use Reset Col to clear the column and describe its levels again.";
// Refuses Level 3 or Level 4 of grid row `row` beyond the levels its array column holds (`levels` from
// ColumnLevelCapacity; a column not known is never refused), sending the box to the column's last level.
LevelLimitOutcome ColumnLevelLimit(const std::vector<int>& levels, int col, int row);

// The texts of one grid row: name and levels 1..4 (index 0 unused).
struct FactorRowTexts {
    std::string name;
    std::string level[5];
};

// The status of a column from its row's texts, trimmed: -1 unused, 1 interaction, -2 upgrade, 0 incomplete,
// else 2..4 by the levels filled from Level 1 on without a gap.
int16_t FactorRowStatus(const FactorRowTexts& row);

// The statuses of columns 1..columns as the factor grid shows and counts their stored names and level
// descriptions (noise factors' when `outer`): the number of levels each factor is described with.
Table<int16_t> DescribedColumnStatus(const Table<std::string>& names, const Table2<std::string>& levels,
                                     int columns, bool outer);

enum class FactorGridVerdict { Accepted, OddL27Interactions, Incomplete };

inline constexpr const char* kIncompleteDesignMessage =
    "All the columns MUST be either set to UNUSED, to an INTERACTION, or have at least a 2-level "
    "description. "
    "If all columns are assigned, use RESET button to clear and reassign columns that are UNUSED or UPGRADE.";
inline constexpr const char* kOddL27InteractionsMessage =
    "Interactions for this L-27 are not correct.  Interactions must in pairs.  Please recheck and try again.";
inline constexpr const char* kIncompletePrintMessage =
    "All the columns MUST be either set to UNUSED, to an INTERACTION, or have at least a 2-level "
    "description!";
inline constexpr const char* kCheckCaption = "Check";

// Rebuilds the status list of the array being described (EditArray "INNER": ColumnStatus, else
// OuterColumnStatus) from the grid rows (rows 1..N at indexes 0..N-1); answers whether every column is
// complete (no status 0, and at least one column). `interactions` receives the number of status-1 columns.
bool RebuildColumnStatus(ExperimentRecord& r, const std::vector<FactorRowTexts>& rows,
                         int* interactions = nullptr);
// The names and level descriptions of columns 1..N exactly as shown, and the sizes, of the array being
// described. Nothing else of the record changes.
void StoreFactorTexts(ExperimentRecord& r, const std::vector<FactorRowTexts>& rows, int arrayRows);

// The factor grid's OK. `rows` holds the grid rows 1..N at indexes 0..N-1. Rebuilds the status list of the
// array being described (EditArray "INNER": ColumnStatus, else OuterColumnStatus) in any case; when the
// design is complete, clears that array (reset_inner / reset_outer) and stores names, levels exactly as
// shown, the sizes, LoadStandardArray -1 and the next screen (7 after the inner array, 6 after the outer).
FactorGridVerdict AcceptFactorGrid(ExperimentRecord& r, const std::string& arrayName, int arrayRows,
                                   const std::vector<FactorRowTexts>& rows);

}  // namespace kv
