/*
 * Draws the ANOVA table from the shared record, analysis and application state onto the surface
 * the program's printer supplies. The menu entry prints nothing when PrepareToPrint returns false.
 */
#include "analysis/screens/anova_printing.h"

#include "analysis/analysis_state.h"
#include "analysis/anova_report.h"
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/report_frame.h"
#include "core/screens/Initial_Entry.h"
#include "core/screens/shared_state.h"
#include "platform/qt/printing.h"

namespace kv {

void PrintStoredAnova() {
    PrintOnProgramPrinter("ANOVA", [](Surface& printer) { PrintAnova(printer, Rec, Ana, App); });
}

void ReportMenuPrintAnova() {
    if (!PrepareToPrint(App, false, [] { AskForInitialsIfWanted(); })) return;
    PrintStoredAnova();
}

}  // namespace kv
