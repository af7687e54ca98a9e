#include "analysis/noise/screens/CA07NoiseGraph.h"

#include "analysis/noise/noise_effects.h"
#include "analysis/noise/screens/CA07NoiseEffect.h"
#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screens/shared_state.h"

namespace kv {

// The averages of the results themselves, whatever the analysis of the control factors.
CA07NoiseGraph::CA07NoiseGraph()
    : EffectGraphScreen({"Noise Effect Graph" + std::string(60, ' ') + "Kestrava-4 (CA07NoiseGraph)",
                         "No noise column listed", [] { return NoiseEffectListing(Rec, NoiseAna); },
                         [] { return QString(" Average Noise Effects"); }, help::CA07NoiseGraph,
                         [] { return static_cast<Form*>(Forms::Find<CA07NoiseEffect>()); }}) {}

}  // namespace kv
