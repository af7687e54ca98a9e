#pragma once
// The one road from a screen to paper: a report routine run on the program's printer (or whatever printer a
// test has put in its place), with the hourglass meanwhile and a word to the user when the report went into
// a PDF file instead of onto paper. Every Print button and report menu item prints through it; the "Print?"
// question and the initials come before, from PrepareToPrint (core/report_frame.h).
#include <functional>
#include <string>

namespace kv {

class Surface;

// `reportName` names the report in the message ("The ANOVA report was saved as …") and is its caption.
void PrintOnProgramPrinter(const std::string& reportName, const std::function<void(Surface&)>& report);

}  // namespace kv
