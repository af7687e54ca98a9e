// The main screen's menu items that print the analysis reports from what the last analysis kept.
#include "analysis/screens/ME00MainEffectScreen.h"
#include "analysis/screens/anova_printing.h"
#include "analysis/screens/optimum_printing.h"
#include "core/screens/screen_registry.h"

namespace kv {

namespace {
// From the menu the report prints without asking first.
void PrintMainEffectsFromMenu() { PrintMainEffectsReport(false); }
}  // namespace

KV_REGISTER_MENU_COMMAND(MnuReport_MainEffects, PrintMainEffectsFromMenu);
KV_REGISTER_MENU_COMMAND(MnuReport_ANOVA, ReportMenuPrintAnova);
KV_REGISTER_MENU_COMMAND(MnuReport_Optimum, ReportMenuPrintOptimum);

}  // namespace kv
