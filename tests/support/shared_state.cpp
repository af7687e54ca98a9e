/*
 * Assigns freshly constructed objects over the program's globals, so pointers to the globals
 * themselves stay valid while pointers into their old contents may not.
 */
#include "support/shared_state.h"

#include "analysis/analysis_state.h"
#include "analysis/optimum.h"
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/print_setup.h"
#include "design/auto/auto_design_state.h"
#include "design/conditions.h"
#include "platform/basic/random.h"
#include "results/results_grid.h"

namespace kv::test {

void ResetSharedState() {
    Rec = ExperimentRecord();
    App = AppState();
    Ana = AnalysisState();
    Opt = OptimumState();
    ResGrid = ResultsGridState();
    GraphPrint = GraphPrintSettings();
    ConditionNote.clear();
    Auto = AutoDesignState();
    // The seed is a constant, so random draws after a reset do not vary from run to run.
    Randomize(1);
}

}  // namespace kv::test
