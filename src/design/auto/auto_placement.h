#pragma once
// The placement of an automatic design: which entered factor goes on which column of the chosen inner array,
// by design number, with the code of each column (the kind of placement and the factor's entry), and the
// level descriptions and markers that follow from the codes.
#include <string>

#include "core/experiment_record.h"
#include "design/auto/auto_design_state.h"

namespace kv {

// Kinds of placement, the whole part of a column code (a factor's code adds its entry / 100).
inline constexpr int kPlacedOwnLevels = 1;      // a factor in a column of its own number of levels
inline constexpr int kPlacedTwoInThree = 2;     // a two-level factor in a three-level column
inline constexpr int kPlacedThreeInFour = 3;    // a three-level factor in a four-level column of M16 or M32
inline constexpr int kPlacedFourBuilt = 4;      // a four-level factor on a column built from three
inline constexpr int kPlacedThreeInBuilt = 23;  // a three-level factor on a column built from three
inline constexpr float kCodeUnused = 0.0f;
inline constexpr float kCodeInteraction = -1.0f;
inline constexpr float kCodeUpgrade = -2.0f;

inline constexpr const char* kUnusedColumnName = "COLUMN UNUSED";
inline constexpr const char* kUpgradeColumnName = "*UPGRADE*";

// The fixed tables: the order in which two-level factors take the columns of two-level arrays, and the 15
// interactions offered after the placement with the column each lies in.
void SetAutoColumnOrder(AutoDesignState& a);

// Writes the names and codes of the placed factors (columns 1..NumColumns) by DesignNumber; a number without
// a layout places nothing.
void PlaceAutoDesign(ExperimentRecord& r, const AutoDesignState& a);

// The entry of the factor a code names (its hundredths), read back from the single-precision code.
int AutoCodeEntry(float code);

// Level descriptions of the placed factors, and the markers of unused, upgrade and interaction columns.
void FillAutoLevels(ExperimentRecord& r, const AutoDesignState& a);

// The name of the column that holds the interaction of columns `first` and `second`.
std::string AutoInteractionColumnName(int first, int second);

// The markers of a column that holds nothing.
void MarkColumnUnused(ExperimentRecord& r, int column);

}  // namespace kv
