#include "core/screens/shared_state.h"

#include <memory>

#include "analysis/analysis_state.h"
#include "analysis/interaction_severity.h"
#include "analysis/noise/noise_effects.h"
#include "analysis/optimum.h"
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/print_setup.h"
#include "core/screens/kept_work.h"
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

namespace {

struct WorkBeforeErase {
    ExperimentRecord rec;
    int16_t projectQCType = 0;
    AnalysisState ana;
    OptimumState opt;
    InteractionState inter;
    DynamicState dyn;
    NoiseState noiseAna;
    VariationRecord var;
};
std::unique_ptr<WorkBeforeErase> keptWork;

}  // namespace

void KeepWorkBeforeErase() {
    keptWork = std::make_unique<WorkBeforeErase>(
        WorkBeforeErase{Rec, App.ProjectQCType, Ana, Opt, Inter, Dyn, NoiseAna, Var});
}

void PutBackWorkBeforeErase() {
    if (!keptWork) return;
    // Where the screens go next is the leaving screen's to say, and the experiment file is not read again.
    const auto next = Rec.WhichForm;
    const auto openLast = Rec.OpenLastUsedFile;
    Rec = std::move(keptWork->rec);
    Rec.WhichForm = next;
    Rec.OpenLastUsedFile = openLast;
    App.ProjectQCType = keptWork->projectQCType;
    Ana = std::move(keptWork->ana);
    Opt = std::move(keptWork->opt);
    Inter = std::move(keptWork->inter);
    Dyn = std::move(keptWork->dyn);
    NoiseAna = std::move(keptWork->noiseAna);
    Var = std::move(keptWork->var);
    keptWork.reset();
}

void ForgetWorkBeforeErase() { keptWork.reset(); }

bool HoldsWorkBeforeErase() { return keptWork != nullptr; }

void ResetSharedState() {
    keptWork.reset();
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
