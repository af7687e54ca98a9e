#pragma once
// Printing the stored ANOVA table on the program's printer, for the ANOVA screen's Print button and for the
// main screen's Report menu.
namespace kv {

// Prints the table last stored for printing and, when it went to a PDF file, says where. Hourglass meanwhile.
void PrintStoredAnova();

// The Report menu's ANOVA entry (enabled while AnovaDone is set): no question, the initials when they are
// wanted, then the stored table as it was stored.
void ReportMenuPrintAnova();

}  // namespace kv
