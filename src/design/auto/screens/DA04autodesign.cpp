#include "design/auto/screens/DA04autodesign.h"

#include <algorithm>

#include "core/help_contexts.h"
#include "core/screen_codes.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "design/auto/auto_design_state.h"
#include "design/auto/auto_entry.h"
#include "design/auto/standard_design.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::DA04autodesign, DA04autodesign);

DA04autodesign::DA04autodesign()
    : AutoEntryScreen(
          {5, "4 Level Factor Descriptions" + std::string(74, ' ') + "Kestrava-4 (DA04autodesign)",
           "* All factors and levels must be completed     in order to proceed", "", "&Ok", "Label7",
           help::DA04autodesign, &Auto.AutoEntry4, [] { return std::clamp<int>(Auto.AutoCount4, 0, 9); },
           [] { return Auto.AutoCount2 + Auto.AutoCount3; }, []() -> ScreenCode& { return Auto.AutoBack4; },
           false, false}) {}

void DA04autodesign::HandOn() {
    CopyEntriesToFactors(Auto, Entries(), Count(), 5, Auto.AutoOffset4);
    HandOnFrom(ScreenCode::DA04autodesign, std::nullopt);
}

}  // namespace kv
