// The main screen's menu items that print the design's reports.
#include "core/screens/screen_registry.h"
#include "design/screens/report_commands.h"

namespace kv {

KV_REGISTER_MENU_COMMAND(MnuReport_Factor, PrintFactorsFromMenu);
KV_REGISTER_MENU_COMMAND(MnuReport_Array, PrintInnerArrayFromMenu);
KV_REGISTER_MENU_COMMAND(MnuReport_Noise, PrintNoiseFactorsFromMenu);
KV_REGISTER_MENU_COMMAND(MnuReport_Outer, PrintOuterArrayFromMenu);
KV_REGISTER_MENU_COMMAND(MnuReport_Trial, PrintTrialConditionsFromMenu);
KV_REGISTER_MENU_COMMAND(MnuReport_NoiseCond, PrintNoiseConditionsFromMenu);

}  // namespace kv
