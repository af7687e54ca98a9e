/*
 * Supplies the main-effects data, captions, help topic and parent screen to the general effect
 * graph, which does the rest.
 */
#include "analysis/screens/ME01MEGraph.h"

#include "analysis/screens/ME00MainEffectScreen.h"
#include "analysis/screens/analysis_graph_support.h"
#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screens/shared_state.h"

namespace kv {

// The lambdas read Rec, Ana and the open forms when called, not when the graph is constructed.
ME01MEGraph::ME01MEGraph()
    : EffectGraphScreen({"Main Effect Graph" + std::string(60, ' ') + "Kestrava-4 (ME01MEGraph)",
                         "No analysed column", [] { return MainEffectListing(Rec, Ana); },
                         [] { return AnalysisDataTypeCaption(); }, help::ME01MEGraph,
                         [] { return static_cast<Form*>(Forms::Find<ME00MainEffectScreen>()); }}) {}

}  // namespace kv
