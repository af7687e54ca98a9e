#pragma once
// One reset of everything the program keeps across screens (the experiment record, the application state,
// the analysis, optimum, interaction and results-grid states, the automatic design's two states, the graph
// print settings, the conditions note, the random sequence), so that no test depends on what an earlier test
// of the same program left behind. Every screen test's fixture calls it; an engine test that uses the globals
// calls it too.

namespace kv::test {

void ResetSharedState();

}  // namespace kv::test
