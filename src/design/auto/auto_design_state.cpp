/*
 * Sets the index bounds of the design's tables: typed lines count from 0, so 63 lines end at 62,
 * while factor entries reach 63.
 */
#include "design/auto/auto_design_state.h"

namespace kv {

AutoDesignState::AutoDesignState()
    : AutoCountInter(0, 0),
      AutoCountNoise(0, 0),
      AutoInterAvailable(0, 1),
      AutoEntry2(0, 62, 0, 2),
      AutoEntry3(0, 12, 0, 3),
      AutoEntry4(0, 8, 0, 4),
      AutoEntryNoise(0, 62, 0, 2),
      AutoFactorName(0, 63),
      AutoLevelName(0, 63, 0, 4),
      AutoColumnOrder(0, 63),
      AutoInterColumn(1, 15),
      AutoInterPair(1, 15, 1, 2) {}

}  // namespace kv
