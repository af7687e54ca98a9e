#pragma once
// Printing from the design screens: a report routine run on the program's printer, with a word to the user
// when the report went into a PDF file instead of onto paper.
#include <functional>
#include <string>

namespace kv {

class Surface;

void PrintOnProgramPrinter(const std::string& reportName, const std::function<void(Surface&)>& report);

}  // namespace kv
