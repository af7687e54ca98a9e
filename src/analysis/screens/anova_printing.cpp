#include "analysis/screens/anova_printing.h"

#include "analysis/analysis_state.h"
#include "analysis/anova_report.h"
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/report_frame.h"
#include "core/screens/Initial_Entry.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/form.h"
#include "platform/qt/qt_printer_surface.h"

namespace kv {

void PrintStoredAnova() {
    QtPrinterSurface& program = ProgramPrinter();  // installs the program's printer on first use
    Surface& printer = Printer();
    const std::string before = program.LastPdfPath();
    SetScreenMousePointer(vbHourglass);
    PrintAnova(printer, Rec, Ana, App);
    SetScreenMousePointer(vbDefault);
    // Without a printer the report became a file; the user has to know which.
    if (&printer == &program && !program.LastPdfPath().empty() && program.LastPdfPath() != before)
        MsgBox("The report was saved as a PDF file:\n" + program.LastPdfPath(), vbOKOnly | vbInformation,
               "Report Saved");
}

void ReportMenuPrintAnova() {
    if (!PrepareToPrint(App, false, [] { AskForInitialsIfWanted(); })) return;
    PrintStoredAnova();
}

}  // namespace kv
