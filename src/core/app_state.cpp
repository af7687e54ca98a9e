#include "core/app_state.h"

namespace kv {

AppState App;

AppState::AppState() { InteractionTable64.ReDim(1, 63, 1, 63); }

}  // namespace kv
