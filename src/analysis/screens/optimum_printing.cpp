#include "analysis/screens/optimum_printing.h"

#include "analysis/analysis_state.h"
#include "analysis/optimum_report.h"
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/report_frame.h"
#include "core/screens/Initial_Entry.h"
#include "core/screens/shared_state.h"
#include "platform/qt/printing.h"

namespace kv {

void PrintStoredOptimum() {
    PrintOnProgramPrinter("Optimum", [](Surface& printer) { PrintOptimum(printer, Rec, Ana, App); });
}

void ReportMenuPrintOptimum() {
    if (!PrepareToPrint(App, false, AskForInitialsIfWanted)) return;
    PrintStoredOptimum();
}

}  // namespace kv
