#pragma once
// What the tables of effects share (the main effects and the noise effects): their measures, their parts,
// the list of level differences heading the difference column, and the three parts scrolled together.
class QComboBox;
class QWidget;

namespace kv {

class DisplayGrid;

// The table in twips, within its picture box: a factor part, a level part and a difference part.
namespace effects_table {
inline constexpr int kFrame = 15;  // a grid's border, each side
inline constexpr int kRowTwips = 300;
inline constexpr int kLevelColTwips = 1005;
inline constexpr int kFactorColTwips = 3195;
inline constexpr int kRowsShown = 11;
inline constexpr int kHeadTop = 30;
inline constexpr int kGridTop = 300;
inline constexpr int kFactorLeft = 60;
inline constexpr int kFactorWidth = kFactorColTwips + 2 * kFrame;
inline constexpr int kLevelLeft = kFactorLeft + kFactorWidth;
inline constexpr int kSubWidth = kLevelColTwips + 2 * kFrame;
inline constexpr int kGridHeight = kRowsShown * kRowTwips + 2 * kFrame;
inline constexpr int kScrollWidth = 255;
inline constexpr int kPictureLeft = 240;
}  // namespace effects_table

// A part of the table with room for every column of the largest array; the screen's own scroll bar moves the
// three parts together.
DisplayGrid* NewEffectsTableGrid(QWidget* parent, const char* name, int cols);

// "L1 - L2" ... for the table's number of levels, "L2 - L1" selected.
void FillDifferenceList(QComboBox* list, int maxLevels);

// The factor, level and difference parts show rows from v on, the factor and level parts' current row at v.
void ScrollEffectsTable(int v, DisplayGrid* factors, DisplayGrid* levels, DisplayGrid* differences);

}  // namespace kv
