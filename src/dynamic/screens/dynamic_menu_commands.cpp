// The main screen's Report menu item of the dynamic characteristic.
#include "core/screens/screen_registry.h"
#include "dynamic/screens/dynamic_printing.h"

namespace kv {

namespace {
// From the Report menu the report prints without asking first.
void PrintFromReportMenu() { PrintSignalNoiseConditionsReport(false); }
}  // namespace

KV_REGISTER_MENU_COMMAND(MnuReport_Dynamic, PrintFromReportMenu);

}  // namespace kv
