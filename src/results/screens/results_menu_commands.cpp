// The main screen's menu items that open the results screens shown modally, and the results report.
#include "results/results_menu_commands.h"

#include "core/screens/Initial_Entry.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/form.h"
#include "platform/qt/hourglass_guard.h"
#include "results/screens/RE02ResTransfer.h"
#include "results/screens/results_printing.h"

namespace kv {

namespace {
// The transfer screen's Proceed hands on to the results grid and unloads the main screen itself.
void ShowResultsTransfer() { Forms::Get<RE02ResTransfer>().Show(vbModal); }

void PrintResultsFromMenu() {
    if (const auto refusal = ResultsReportRefusal(Rec)) {
        MsgBox(refusal->text, refusal->style, refusal->caption);
        return;
    }
    AskForInitialsIfWanted();
    HourglassGuard hourglass;
    PrintResultsReport();
}
}  // namespace

KV_REGISTER_MENU_COMMAND(mnuTransfer, ShowResultsTransfer);
KV_REGISTER_MENU_COMMAND(MnuReport_Results, PrintResultsFromMenu);

}  // namespace kv
