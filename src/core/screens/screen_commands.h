#pragma once
// The names of the commands one screen offers and another subsystem's screen carries out (registered with
// KV_REGISTER_SCREEN_COMMAND, run with RunScreenCommand; core/screens/screen_registry.h).

namespace kv {

inline constexpr const char* kAnovaBarGraphCommand = "AnovaBarGraph";      // the ANOVA's Bar button
inline constexpr const char* kAnovaPieGraphCommand = "AnovaPieGraph";      // the ANOVA's Pie button
inline constexpr const char* kStackedGraphCommand = "StackedGraph";        // the optimum's Graph button
inline constexpr const char* kVariationCommand = "VariationReduction";     // the optimum's Variation button
inline constexpr const char* kTransformChoiceCommand = "TransformChoice";  // the results grid's Transform
inline constexpr const char* kResultGraphCommand = "ResultGraph";          // the results grid's Graph
inline constexpr const char* kPrintResultsCommand = "PrintResults";        // the results grid's Print
// The loss and capability calculator's Plot Normal Distribution: the normal-distribution diagram of the
// average, deviation and target it left in the variation and capability record.
inline constexpr const char* kNormalDistributionCommand = "NormalDistribution";

}  // namespace kv
