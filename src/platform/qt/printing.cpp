/*
 * Runs a report on whichever printer is installed and, when that wrote a new PDF, tells the user
 * where it was saved.
 */
#include "platform/qt/printing.h"

#include "platform/basic/msgbox.h"
#include "platform/print/surface.h"
#include "platform/qt/form.h"
#include "platform/qt/hourglass_guard.h"
#include "platform/qt/qt_printer_surface.h"

namespace kv {

void PrintOnProgramPrinter(const std::string& reportName, const std::function<void(Surface&)>& report) {
    HourglassGuard hourglass;
    ProgramPrinter();  // the program's printer, unless another has been put in its place
    Surface& printer = Printer();
    auto* paper = dynamic_cast<QtPrinterSurface*>(&printer);
    // A report that opens no document leaves this path as it was, so the comparison below keeps an
    // older file from being announced again.
    const std::string before = paper ? paper->LastPdfPath() : std::string();
    report(printer);
    hourglass.Release();
    if (paper && paper->PrintsToPdf() && !paper->LastPdfPath().empty() && paper->LastPdfPath() != before)
        MsgBox("The " + reportName + " report was saved as " + paper->LastPdfPath(), vbOKOnly | vbInformation,
               reportName);
}

}  // namespace kv
