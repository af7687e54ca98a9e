#pragma once
// The work a menu item erases before the screen it opens. The item keeps the experiment as it stood (the
// record and what the analyses computed from it) until that screen is done with: leaving it by Cancel or the
// close box puts the work back, accepting the new work forgets it, and the main screen forgets it when it
// loads, so that no later Cancel brings back an old experiment. At most one is kept; ResetSharedState
// forgets it too (it lives with the shared state, in shared_state.cpp).

namespace kv {

void KeepWorkBeforeErase();
void PutBackWorkBeforeErase();
void ForgetWorkBeforeErase();
bool HoldsWorkBeforeErase();

}  // namespace kv
