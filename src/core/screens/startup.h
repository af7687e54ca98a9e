#pragma once
// The program's start and its navigation loop. Start-up shows the backdrop and the title screen, waits for
// the title to close, sets up the shared tables and defaults and enters the loop, which shows the screen of
// the next-screen code WhichForm and waits while any screen besides the backdrop is up.
#include <functional>

namespace kv {

// The program's entry: never reads the command line or the environment; ends through End().
int Main(int argc, char** argv);

// Start-up in its stretches, so that a test can run them without blocking:
// the hourglass and the backdrop, the program's first window;
void StartUpShowBackdrop();
// PictureForm and the title screen over it;
void StartUpShowTitleScreen();
// the two at once (Main lets the backdrop reach the screen between them);
void StartUpShowTitle();
// whether the title is done with (at most one screen visible);
bool StartUpTitleDone();
// then the tables and defaults, ending with WhichForm 0. Each step that fails is passed over silently.
void StartUpSetUp();

// Shows the screen of WhichForm without waiting. A code without a screen shows the main screen and sets
// WhichForm to 0; so does a screen that fails to come up, after the standard failure message.
void CaseForms();

// One pass of the navigation loop: dispatches when no screen is waited on, then pumps events once (blocking
// until events arrive when `wait` is set). When at most one screen is visible afterwards (the backdrop
// counts), the next pass dispatches again, showing the backdrop first if it was closed. Returns false once
// the program has ended.
bool NavigationPass(bool wait);
// The loop itself, for the rest of the program's life.
void NavigationLoop();
// Runs passes without blocking until `until` holds or `timeoutMs` passes; answers `until`.
bool RunLoopUntil(const std::function<bool()>& until, int timeoutMs = 5000);
// Forgets a pending dispatch (tests start each loop afresh).
void ResetNavigation();

}  // namespace kv
