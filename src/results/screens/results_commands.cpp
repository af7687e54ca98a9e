// The results screen's Transform Data, Graph Results and Print buttons lead to the transformation chooser,
// the result range graph and the results report.
#include "core/screens/screen_commands.h"
#include "core/screens/screen_registry.h"
#include "results/screens/CA01ResultGraph.h"
#include "results/screens/RT01TransSel.h"
#include "results/screens/results_printing.h"

namespace kv {
namespace {

void ShowTransformChoice() { Forms::Get<RT01TransSel>().Show(vbModal); }
void ShowResultGraph() { Forms::Get<CA01ResultGraph>().Show(vbModal); }

KV_REGISTER_SCREEN_COMMAND(kTransformChoiceCommand, ShowTransformChoice);
KV_REGISTER_SCREEN_COMMAND(kResultGraphCommand, ShowResultGraph);
KV_REGISTER_SCREEN_COMMAND(kPrintResultsCommand, PrintResultsReport);

}  // namespace
}  // namespace kv
