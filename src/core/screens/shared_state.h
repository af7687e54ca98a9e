#pragma once
// What the screens keep across one another: the experiment in memory, the application's settings and each
// subsystem's working state. It lives here, with the screens, so that no computation reaches it behind its
// caller's back: the engine takes the state it works on as parameters. The types are only named here, so the
// main screen may include this without the other subsystems' headers.

#include <cstdint>
#include <string>

namespace kv {

struct ExperimentRecord;
struct AppState;
struct GraphPrintSettings;
struct AnalysisState;
struct OptimumState;
struct InteractionState;
struct ResultsGridState;
struct AutoDesignState;
struct RankedDesignState;
struct VariationRecord;
struct LossRecord;

// The experiment in memory.
extern ExperimentRecord Rec;
extern AppState App;
// Written by the graph print setup only; read by the graph screens when they print.
extern GraphPrintSettings GraphPrint;
extern AnalysisState Ana;
extern OptimumState Opt;
extern InteractionState Inter;
// "BAR" or "PIE": which graph the ANOVA screen asked for.
extern std::string GraphKind;
extern ResultsGridState ResGrid;
// The note typed before the last condition file was saved. It lasts until the program ends and goes into
// every condition file.
extern std::string ConditionNote;
extern AutoDesignState Auto;
extern RankedDesignState RankedDesign;
// The number the factor grid hands to the interaction dialogs before it shows them: the array's column count
// for the interaction table, the grid's current row (the column to fill) for the column interactions.
extern int16_t CurrentColumn;

// Dynamic characteristics: the per-trial table of the dynamic analysis and the chosen definition.
struct DynamicState;
extern DynamicState Dyn;
// Loss, variation and capability: the variation and capability record, and the loss screens' refill flag
// (-1: the loss input screens refill their boxes), which the screens that hand back to the main screen clear.
extern VariationRecord Var;
extern int16_t LossInputKeep;
// Noise-factor analysis (analysis/noise): the noise-condition averages and the noise effects.
struct NoiseState;
extern NoiseState NoiseAna;
// The loss record the nominal and general loss screens, their diagrams and the nominal report share.
extern LossRecord Loss;

// On opening, creating or designing anew: every figure the analyses computed from the experiment held before
// goes (the record's analysis fields by reset_analysis, the analysis, optimum, interaction, dynamic, noise
// and variation states above, and the quality characteristic chosen on the project description), so that each
// screen shows the experiment now held. The experiment itself is not touched.
void ClearAnalysisOfPreviousExperiment();

// Everything above back to its start, and the random sequence to its first seed, so that no test depends on
// what an earlier one of the same program left behind.
void ResetSharedState();

}  // namespace kv
