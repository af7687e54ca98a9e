/*
 * Overwrites each analysis state in place with a default-constructed one, through references to
 * the caller's own objects. The record and the application state also hold other data, so only
 * their analysis parts are reset.
 */
#include "core/previous_analysis.h"

#include "analysis/analysis_state.h"
#include "analysis/interaction_severity.h"
#include "analysis/noise/noise_effects.h"
#include "analysis/optimum.h"
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "dynamic/dynamic_analysis.h"
#include "quality/variation_record.h"

namespace kv {

void ForgetPreviousAnalysis(const AnalysisFigures& f) {
    reset_analysis(f.rec);
    f.app.ProjectQCType = 0;
    f.ana = AnalysisState();
    f.opt = OptimumState();
    f.inter = InteractionState();
    f.dyn = DynamicState();
    f.noise = NoiseState();
    f.var = VariationRecord();
}

}  // namespace kv
