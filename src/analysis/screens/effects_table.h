#pragma once
// What the tables of effects share (the main effects and the noise effects): the list of level differences
// heading the difference column, and the three parts of the table scrolled together.
class QComboBox;

namespace kv {

class DisplayGrid;

// "L1 - L2" ... for the table's number of levels, "L2 - L1" selected.
void FillDifferenceList(QComboBox* list, int maxLevels);

// The factor, level and difference parts show rows from v on, the factor and level parts' current row at v.
void ScrollEffectsTable(int v, DisplayGrid* factors, DisplayGrid* levels, DisplayGrid* differences);

}  // namespace kv
