// The main screen's menu items that edit the parts of a design, and those that print the design's reports.
#include "design/design_menu_commands.h"

#include "core/screen_codes.h"
#include "core/screens/C00MainScreen.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "design/screens/report_commands.h"

namespace kv {

namespace {
// Each edit command opens its part on the shared record and passes the result to FollowMenuExit,
// which acts on how the edit ended. The inner and outer commands use the same screen codes; only
// EditInnerPart or EditOuterPart tells which side of the design is edited.
void EditFactors() { FollowMenuExit(EditInnerPart(Rec, ScreenCode::FactorGrid)); }
void EditInnerArray() { FollowMenuExit(EditInnerPart(Rec, ScreenCode::InnerTable)); }
void EditNotes() { FollowMenuExit(EditInnerPart(Rec, ScreenCode::Comment)); }
void EditNoiseFactors() { FollowMenuExit(EditOuterPart(Rec, ScreenCode::FactorGrid)); }
void EditOuterArray() { FollowMenuExit(EditOuterPart(Rec, ScreenCode::InnerTable)); }
}  // namespace

KV_REGISTER_MENU_COMMAND(MnuEdit_Factor, EditFactors);
KV_REGISTER_MENU_COMMAND(MnuEdit_Inner, EditInnerArray);
KV_REGISTER_MENU_COMMAND(MnuEdit_notes, EditNotes);
KV_REGISTER_MENU_COMMAND(MnuEdit_Noise, EditNoiseFactors);
KV_REGISTER_MENU_COMMAND(MnuEdit_Outer, EditOuterArray);

// The report commands are registered directly, without a wrapper, because they return nothing that
// FollowMenuExit would have to follow.
KV_REGISTER_MENU_COMMAND(MnuReport_Factor, PrintFactorsFromMenu);
KV_REGISTER_MENU_COMMAND(MnuReport_Array, PrintInnerArrayFromMenu);
KV_REGISTER_MENU_COMMAND(MnuReport_Noise, PrintNoiseFactorsFromMenu);
KV_REGISTER_MENU_COMMAND(MnuReport_Outer, PrintOuterArrayFromMenu);
KV_REGISTER_MENU_COMMAND(MnuReport_Trial, PrintTrialConditionsFromMenu);
KV_REGISTER_MENU_COMMAND(MnuReport_NoiseCond, PrintNoiseConditionsFromMenu);

}  // namespace kv
