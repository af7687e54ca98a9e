// The main screen's menu items that open the results screens shown modally.
#include "core/screens/screen_registry.h"
#include "results/screens/RE02ResTransfer.h"

namespace kv {

namespace {
// The transfer screen's Proceed hands on to the results grid and unloads the main screen itself.
void ShowResultsTransfer() { Forms::Get<RE02ResTransfer>().Show(vbModal); }
}  // namespace

KV_REGISTER_MENU_COMMAND(mnuTransfer, ShowResultsTransfer);

}  // namespace kv
