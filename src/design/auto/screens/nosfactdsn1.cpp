#include "design/auto/screens/nosfactdsn1.h"

#include <algorithm>

#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screen_codes.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "design/auto/auto_design_state.h"
#include "design/auto/auto_entry.h"
#include "design/auto/screens/DA01autodesign.h"
#include "design/auto/screens/DA02autodesign.h"
#include "design/auto/screens/DA03autodesign.h"
#include "design/auto/screens/DA04autodesign.h"
#include "design/auto/screens/DA05Autodesign.h"
#include "design/auto/screens/DA05NewPlacement.h"
#include "design/auto/standard_design.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::nosfactdsn1, nosfactdsn1);

namespace {

template <class F>
void CloseWithoutCancel() {
    if (F* f = Forms::Find<F>()) {
        f->ButtonsPressed = -1;
        f->Unload();
    }
}

}  // namespace

// Reached only forward: every showing records the screen that led here.
nosfactdsn1::nosfactdsn1()
    : AutoEntryScreen(
          {3, "Noise Factor Descriptions (2 Levels)" + std::string(51, ' ') + "Kestrava-4 (nosfactdsn1)",
           "* All noise factors and levels must be completed in order to proceed", "", "&OK", "Label5",
           help::nosfactdsn1, &Auto.AutoEntryNoise,
           [] { return std::clamp<int>(Auto.AutoCountNoise(0), 0, 63); }, [] { return 0; },
           []() -> ScreenCode& { return Auto.AutoNoiseBack; }, true, true}) {}

void nosfactdsn1::HandOn() {
    ButtonsPressed = -1;
    // The whole automatic design closes, each screen without its Cancel; the screens of the design with
    // user-defined interactions too. The hand-over to the factor grid comes last, after any of them.
    CloseAutoDesignStart();
    CloseWithoutCancel<DA02autodesign>();
    CloseWithoutCancel<DA03autodesign>();
    CloseWithoutCancel<DA04autodesign>();
    CloseWithoutCancel<DA05Autodesign>();
    UnloadRankedScreens();
    StoreNoiseFactors(Rec, Auto, Count());
}

}  // namespace kv
