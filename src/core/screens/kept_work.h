#pragma once
// The work a menu item erases before the screen it opens. The item keeps the experiment as it stood (the
// record and what the analyses computed from it) until that screen is done with. The screen that accepts the
// new work forgets it; the main screen puts back whatever is still kept when it loads, so that every way of
// leaving without accepting (Cancel, the close box, Escape, on any screen of the road) brings the work back,
// and nothing is left for a later screen to bring back. A screen may put it back itself as it leaves, when
// what it does next depends on it. At most one is kept; ResetSharedState forgets it too (it lives with the
// shared state, in shared_state.cpp).

namespace kv {

void KeepWorkBeforeErase();
void PutBackWorkBeforeErase();
void ForgetWorkBeforeErase();
bool HoldsWorkBeforeErase();

}  // namespace kv
