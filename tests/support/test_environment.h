#pragma once
// What every test program sets up before its first test, with or without Qt: the source and fixture folders
// when the environment does not name them, a profile folder of its own, and the sanitizers' defaults.

namespace kv::test {

void SetTestEnvironmentDefaults();

// Waits until the program's main thread is its only thread (for a few seconds at most). Qt's threads are
// detached: waiting for one returns before the system has ended it, and LeakSanitizer's check at exit fails
// at random when a thread is still ending as it stops the others to look at their memory. When it gives up it
// says on stderr how many threads remain.
void AwaitOtherThreadsGone();

}  // namespace kv::test
