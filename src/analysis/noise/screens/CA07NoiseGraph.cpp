#include "analysis/noise/screens/CA07NoiseGraph.h"

#include "analysis/main_effect_graphs.h"
#include "analysis/noise/noise_effects.h"
#include "analysis/noise/screens/CA07NoiseEffect.h"
#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screens/shared_state.h"
#include "platform/basic/datetime.h"

namespace kv {

std::string CA07NoiseGraph::GraphCaption() const {
    return "Noise Effect Graph" + std::string(60, ' ') + "Kestrava-4 (CA07NoiseGraph)";
}

// The graph steps only through listed noise columns.
int CA07NoiseGraph::StepColumn(int column, int step) const {
    return StepNoiseColumn(Rec, NoiseAna, column, step);
}

int CA07NoiseGraph::LastColumn() const { return Rec.NumOuterColumns; }

int CA07NoiseGraph::BuildChart(ChartModel& m, int column) const {
    return BuildEffectChart(m, NoiseEffectLevels(NoiseAna, column), NoiseEffectAxis(NoiseAna),
                            NoiseEffectLabels(Rec, column), ShortDateText());
}

bool CA07NoiseGraph::LevelShown(int column, int level) const {
    return NoiseLevelPresent(NoiseAna, column, level);
}

std::string CA07NoiseGraph::LevelText(int column, int level) const {
    return " " + NoiseAverageText(NoiseAna, column, level);
}

int32_t CA07NoiseGraph::HelpContext() const { return help::CA07NoiseGraph; }

Form* CA07NoiseGraph::OpenedFrom() const { return Forms::Find<CA07NoiseEffect>(); }

}  // namespace kv
