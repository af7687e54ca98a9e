#pragma once
// Printing the optimum report from the texts last stored for printing, for the optimum screen's Print button
// and for the main screen's Report menu.
namespace kv {

// Prints the stored optimum report on the program's printer and, when it went to a PDF file, says where.
void PrintStoredOptimum();

// The Report menu's Optimum entry (enabled while OptimumDone is set): no question, the initials when they are
// wanted, then the report of the texts the optimum screen stored when it closed.
void ReportMenuPrintOptimum();

}  // namespace kv
