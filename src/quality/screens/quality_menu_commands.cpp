// The main screen's Loss/Savings > Loss and Capability Statistics: hands over to the calculator by its code,
// as the other Loss/Savings items do.
#include "core/experiment_record.h"
#include "core/menu_commands.h"
#include "core/screen_codes.h"
#include "core/screens/C00MainScreen.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"

namespace kv {

namespace {
void LossStatistics() {
    LeaveFor(Rec, ScreenCode::L03LossCapability);
    // With the code set, the main screen goes without its quit question and the loop shows the calculator.
    if (auto* main = Forms::Find<C00MainScreen>()) main->Unload();
}
}  // namespace

KV_REGISTER_MENU_COMMAND(Loss_Statistics, LossStatistics);

}  // namespace kv
