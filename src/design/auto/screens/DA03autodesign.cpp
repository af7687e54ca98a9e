#include "design/auto/screens/DA03autodesign.h"

#include <algorithm>

#include "core/help_contexts.h"
#include "core/screen_codes.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "design/auto/auto_design_state.h"
#include "design/auto/auto_entry.h"
#include "design/auto/standard_design.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::DA03autodesign, DA03autodesign);

DA03autodesign::DA03autodesign()
    : AutoEntryScreen({4, "3-Level Factor Descriptions" + std::string(49, ' ') + "Kestrava-4",
                       "* All factors and levels must be completed  before proceeding to next step.", "D-420",
                       "&OK", "Label6", help::DA03autodesign, &Auto.AutoEntry3,
                       [] { return std::clamp<int>(Auto.AutoCount3, 0, 13); },
                       [] { return int{Auto.AutoCount2}; }, []() -> ScreenCode& { return Auto.AutoBack3; },
                       false, false}) {}

void DA03autodesign::HandOn() {
    CopyEntriesToFactors(Auto, Entries(), Count(), 4, Auto.AutoOffset3);
    HandOnFrom(ScreenCode::DA03autodesign,
               Auto.AutoCount4 != 0 ? std::optional<ScreenCode>(ScreenCode::DA04autodesign) : std::nullopt);
}

}  // namespace kv
