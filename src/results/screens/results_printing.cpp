/*
 * Draws the results report from the shared state onto the program's printer and shows the reason
 * in a message box when the drawing reports failure.
 */
#include "results/screens/results_printing.h"

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/screens/shared_state.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/printing.h"
#include "results/results_report.h"

namespace kv {

void PrintResultsReport() {
    std::string failure;
    // Stays true if the callback is not run.
    bool printed = true;
    PrintOnProgramPrinter("Results", [&](Surface& p) { printed = PrintResults(p, Rec, Ana, App, &failure); });
    if (!printed)
        MsgBox("The results report could not be printed: " + failure, vbOKOnly | vbExclamation, "Results");
}

}  // namespace kv
