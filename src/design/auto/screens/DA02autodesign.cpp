/*
 * Sets the shared entry screen up for two-level control factors, three boxes to a row, and on OK
 * passes the texts on and picks the next factor screen.
 */
#include "design/auto/screens/DA02autodesign.h"

#include <algorithm>

#include "core/help_contexts.h"
#include "core/screen_codes.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "design/auto/auto_design_state.h"
#include "design/auto/auto_entry.h"
#include "design/auto/standard_design.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::DA02autodesign, DA02autodesign);

// The values follow the member order of Layout. Count and back code are functions, read when
// needed and not when the screen is built.
DA02autodesign::DA02autodesign()
    : AutoEntryScreen({3, "2-Level Factor Descriptions" + std::string(24, ' ') + "Kestrava-4",
                       "* All factors and levels must be completed in order to proceed", "D-410", "&OK",
                       "Label5", help::DA02autodesign, &Auto.AutoEntry2,
                       [] { return std::clamp<int>(Auto.AutoCount2, 0, 63); }, [] { return 0; },
                       []() -> ScreenCode& { return Auto.AutoBack2; }, false, false}) {}

void DA02autodesign::HandOn() {
    // The texts are copied first, because HandOnFrom may already place the design.
    CopyEntriesToFactors(Auto, Entries(), Count(), 3, 0);
    HandOnFrom(ScreenCode::DA02autodesign,
               Auto.AutoCount3 != 0   ? std::optional<ScreenCode>(ScreenCode::DA03autodesign)
               : Auto.AutoCount4 != 0 ? std::optional<ScreenCode>(ScreenCode::DA04autodesign)
                                      : std::nullopt);
}

}  // namespace kv
