#pragma once
// What an analysis leaves for later screens lives in several states: the record's analysis fields, the
// analysis's own variables, the optimum, the interaction table, the dynamic and noise analyses and the
// variation calculator's figures taken from them. A different experiment (opened, new, or a fresh design)
// must find none of them, or a screen shows one experiment's figures beside another's.
namespace kv {

struct ExperimentRecord;
struct AppState;
struct AnalysisState;
struct OptimumState;
struct InteractionState;
struct DynamicState;
struct NoiseState;
struct VariationRecord;

struct AnalysisFigures {
    ExperimentRecord& rec;
    AppState& app;
    AnalysisState& ana;
    OptimumState& opt;
    InteractionState& inter;
    DynamicState& dyn;
    NoiseState& noise;
    VariationRecord& var;
};

// Every figure computed from the experiment held before back to what the program starts with, the quality
// characteristic chosen on the project description included. The experiment itself is not touched.
void ForgetPreviousAnalysis(const AnalysisFigures& f);

}  // namespace kv
