#pragma once
// Interaction columns of the standard arrays: which column holds the interaction of two columns of a
// two-level array (the interaction table loaded at start-up), which pairs interact in a chosen column, the
// two interaction columns of the three-level arrays read from DATA-2TB, and the texts that reserve a column
// of the factor grid for an interaction.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/experiment_record.h"
#include "design/factor_levels.h"
#include "platform/basic/table.h"

namespace kv {

// The name of a column reserved for the interaction of columns a and b, given as texts (as typed, or as
// written by the caller). "INTER COLS a x b" when it fits the experiment file's name width; otherwise the
// blanks around "x" and inside the numbers go, "INTER COLS axb", so that both column numbers survive a save.
std::string InteractionColumnName(const std::string& a, const std::string& b);

// Whether the two-level interaction table serves an array of that name (L4, L8, L16, L32, L64).
bool IsTwoLevelTableArray(const std::string& arrayName);

// Whether a grid cell's text stands for nothing: empty, the name marker or the level marker.
bool IsEmptyGridCell(const std::string& text);
// Whether no cell of a grid row (name, Level 1..4) holds anything.
bool IsEmptyGridRow(const FactorRowTexts& row);

// The texts that reserve a row for an interaction: "*INTER*" in Level 1, the level marker in Levels 2..4.
FactorRowTexts InteractionRowTexts(const std::string& name);

// OK on a row of a pair list that holds no pair.
inline constexpr const char* kNoPairOnRowMessage =
    "There is no pair of columns on this row of the list. Please choose a pair, or Cancel.";
// A column in which no pair of columns interacts.
std::string NoInteractingPairMessage(int column);

// --- Two-level arrays

// The columns whose pairs Col Inter searches: the stored column count of the edited array in "EDIT" mode,
// else the array's own count; 0 for an array that the two-level table does not serve (nothing is searched).
int ColumnInteractionSearchColumns(const ExperimentRecord& r);

struct ColumnPair {
    int16_t first = 0;
    int16_t second = 0;
};
// Every pair i < j of columns 1..searchColumns whose interaction the table puts in `column`, ascending.
std::vector<ColumnPair> PairsInteractingIn(const Table2<uint8_t>& table64, int searchColumns, int column);
// A list row: "i x j => c".
std::string PairListText(const ColumnPair& p, int column);

// --- Three-level arrays (L9, L27)

// Columns of the three-level array of that name that DATA-2TB covers: 13 for "L27", 4 for "L9", else 0.
int ThreeLevelColumns(const std::string& arrayName);

// Element (i, j, k), j < i, the k-th interaction column of the pair (i, j); indexes 1..13.
using ThreeLevelTable = Table3<int16_t>;
ThreeLevelTable EmptyThreeLevelTable();

// Reads the pairs of columns 1..columns from DATA-2TB in its order (for i = 2.., j = 1..i-1, two values),
// each value a column from 1 to 13 other than i and j. A missing file, a file that ends early or a value
// out of place answers false with a short description, and leaves `table` as it was.
bool ReadThreeLevelInteractions(const std::string& path, int columns, ThreeLevelTable& table,
                                std::string& problem);
// DATA-2TB in the data folder named in the INI file.
std::string ThreeLevelDataFilePath();
std::string ThreeLevelFileMessage(const std::string& path, const std::string& problem);

// The list holds this many pairs.
inline constexpr int kThreeLevelListRows = 12;

struct ThreeLevelPair {
    int16_t first = 0;   // i
    int16_t second = 0;  // j
    int16_t other = 0;   // the interaction column of (i, j) that is not the chosen one
};
// The pairs one of whose interaction columns is `column`, in the file's order, at most kThreeLevelListRows.
std::vector<ThreeLevelPair> PairsWithInteractionColumn(const ThreeLevelTable& table, int columns, int column);
// A list row: "i x j => c & o".
std::string ThreeLevelListText(const ThreeLevelPair& p, int column);
// The name both columns of the pair get: "INTER COLS " with i and j written with a leading blank each, or a
// shorter form that the experiment file keeps whole.
std::string ThreeLevelColumnName(const ThreeLevelPair& p);

}  // namespace kv
