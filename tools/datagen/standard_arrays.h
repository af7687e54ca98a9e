#pragma once
// The standard orthogonal arrays and the interaction tables that are installed in the data folder.
// The program only reads those files; this is the code that makes them (tools/make_data_files) and that
// the tests use to check the committed copies. Every table is built by construction, so a slip of the
// pen in a typed table cannot creep in:
//   - two-, three- and four-level arrays of prime-power size from the linear forms over GF(2), GF(3)
//     and GF(4), numbered as the classic Taguchi tables number them, so that the interaction of two
//     two-level columns a and b lies in column a xor b and every smaller array uses the first columns
//     of the larger one;
//   - L18 and L54 from a six-row difference scheme over GF(3);
//   - M32 from GF(8) acting on the rows, which makes a difference scheme over GF(4);
//   - L12 from the quadratic residues modulo 11, arranged in the customary textbook order.
#include <cstdint>
#include <string>
#include <vector>

namespace kv {

// One orthogonal array: the level (1 up) of every trial in every column, trial by trial.
struct OrthogonalArray {
    std::string name;  // "L8", "M16"
    int rows = 0;      // trials
    int columns = 0;
    std::vector<uint8_t> cells;

    // Trial and column count from 1; outside the array raises run-time error 9.
    int Level(int trial, int column) const;
    void SetLevel(int trial, int column, int level);
    // The number of levels of a column: its highest level.
    int LevelCount(int column) const;
};

// The array names in the order the data folder lists them: L4, L8, L9, L12, L16, M16, L18, L27, L32, M32,
// L54, L64, L81.
const std::vector<std::string>& StandardArrayNames();

// The standard array of that name; an unknown name throws std::invalid_argument.
OrthogonalArray BuildStandardArray(const std::string& name);

// The text of an array data file: "rows,columns" on the first line, then one trial per line, the levels
// separated by commas; CR LF line ends.
std::string ArrayFileText(const OrthogonalArray& array);

// The column that holds the interaction of two-level columns a and b (1 to 63); 0 when a equals b.
int TwoLevelInteractionColumn(int a, int b);

// DATA-T64: the 63 by 63 interaction table of the two-level arrays, one table row per line.
std::string InteractionTable64Text();

// DATA-2TB values: for i from 2 to 13 and j from 1 to i - 1, the two columns of L27 (smaller first) that
// hold the interaction of columns i and j; 156 values. The first 12 serve L9 as well.
std::vector<int> ThreeLevelInteractionColumns();
// DATA-2TB text: one line per i, the pairs of that line separated by a comma and a blank.
std::string ThreeLevelInteractionText();

struct InstalledDataFile {
    std::string name;  // file name in the data folder
    std::string text;  // exact contents
};
// Every array file, DATA-T64 and DATA-2TB, as they are installed.
std::vector<InstalledDataFile> InstalledDataFiles();

}  // namespace kv
