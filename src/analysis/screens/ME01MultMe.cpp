/*
 * Sets up the general multiple-graph screen for main effects, with the single graph ME01MEGraph as
 * the form it prints from.
 */
#include "analysis/screens/ME01MultMe.h"

#include "analysis/screens/ME00MainEffectScreen.h"
#include "analysis/screens/ME01MEGraph.h"
#include "analysis/screens/analysis_graph_support.h"
#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screens/shared_state.h"

namespace kv {

// Help shares the single graph's topic; passing true makes the report ask its print question
// first.
ME01MultMe::ME01MultMe()
    : EffectMultiGraphScreen(
          {"Multiple Graphs of Main Effects" + std::string(60, ' ') + "Kestrava-4 (ME01MultMe)", "&Return",
           [] { return MainEffectListing(Rec, Ana); }, [] { return "QC type -" + AnalysisQCCaption(); },
           [] { return "Data type -" + AnalysisDataTypeCaption(); }, help::ME01MEGraph,
           [] { PrintMainEffectsReport(true); }, FreshGraphScreen<ME01MEGraph>}) {}

}  // namespace kv
