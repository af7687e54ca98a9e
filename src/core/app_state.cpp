/*
 * Gives a new AppState's interaction table its size.
 */
#include "core/app_state.h"

namespace kv {

// Bounds are inclusive: 64 by 64 entries, column 0 among them.
AppState::AppState() { InteractionTable64.ReDim(0, 63, 0, 63); }

}  // namespace kv
