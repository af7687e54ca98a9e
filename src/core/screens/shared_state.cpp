#include "core/screens/shared_state.h"

#include "analysis/analysis_state.h"
#include "analysis/interaction_severity.h"
#include "analysis/noise/noise_effects.h"
#include "analysis/optimum.h"
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/print_setup.h"
#include "design/auto/auto_design_state.h"
#include "design/auto/ranked_design.h"
#include "dynamic/dynamic_analysis.h"
#include "platform/basic/random.h"
#include "quality/loss.h"
#include "quality/variation_record.h"
#include "results/results_grid.h"

namespace kv {

ExperimentRecord Rec;
AppState App;
GraphPrintSettings GraphPrint;
AnalysisState Ana;
OptimumState Opt;
InteractionState Inter;
std::string GraphKind;
ResultsGridState ResGrid;
std::string ConditionNote;
AutoDesignState Auto;
RankedDesignState RankedDesign;
int16_t CurrentColumn = 0;
DynamicState Dyn;
VariationRecord Var;
int16_t LossInputKeep = 0;
NoiseState NoiseAna;
LossRecord Loss;

void ClearAnalysisOfPreviousExperiment() {
    reset_analysis(Rec);
    App.ProjectQCType = 0;
    Ana = AnalysisState();
    Opt = OptimumState();
    Inter = InteractionState();
    Dyn = DynamicState();
    NoiseAna = NoiseState();
    Var = VariationRecord();
}

void ResetSharedState() {
    Rec = ExperimentRecord();
    App = AppState();
    Ana = AnalysisState();
    Opt = OptimumState();
    ResGrid = ResultsGridState();
    GraphPrint = GraphPrintSettings();
    ConditionNote.clear();
    Auto = AutoDesignState();
    RankedDesign = RankedDesignState();
    CurrentColumn = 0;
    Inter = InteractionState();
    GraphKind.clear();
    Dyn = DynamicState();
    Var = VariationRecord();
    LossInputKeep = 0;
    NoiseAna = NoiseState();
    Loss = LossRecord();
    Randomize(1);
}

}  // namespace kv
