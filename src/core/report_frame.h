#pragma once
// What every printed report shares: the page frame (two heavy rules and the footer), the centred title, the
// question before printing and the number format of the analysis tables.
//
// A report routine follows one page sequence: PrintPageFrame, then PrintReportTitle, then its body; on a full
// page NewPage, PrintPageFrame and PrintReportTitle with a continuation title, then its column headings
// again; after the last page EndDoc, once. A report of one ruled table leaves the paging to PrintPagedTable
// (core/report_table.h).
#include <functional>
#include <string>
#include <vector>

namespace kv {

class Surface;
struct ExperimentRecord;
struct AppState;

// The page frame divides the printable area into these units, whatever it measures in inches.
inline constexpr double kFrameWidthUnits = 8.5;
inline constexpr double kFrameHeightUnits = 11.0;

// "Kestrava-4", 52 blanks, "Project: " file, 52 blanks, "User: " initials, 52 blanks, "Date: " date.
std::string PageFooterText(const std::string& currentFileName, const std::string& userInitials,
                           const std::string& dateText);

// The reports are laid out on an upright page. A printer left sideways (the graph print setup keeps the
// orientation it showed last) is turned upright before the first page, or a report would run off the paper.
// A printer that refuses is left as it is.
void StartUprightDocument(Surface& printer);

// Draws the rules and the footer (dated today) of the current page. Leaves the printer in frame units with
// Times New Roman 8, line width 1, and the position at the start of the line below the footer; bold is left
// as it was. A step the printer refuses is skipped and nothing is reported.
void PrintPageFrame(Surface& printer, const std::string& currentFileName, const std::string& userInitials);
void PrintPageFrame(Surface& printer, const ExperimentRecord& rec, const AppState& app);

// Prints the title centred on the paper's full width, its top 0.75 inch below the printable area's top.
// Leaves the printer in inches with Times New Roman 10 and the position at the start of the next line.
// A step the printer refuses is skipped and nothing is reported.
void PrintReportTitle(Surface& printer, const std::string& title);
// Inches and the font of a report's body, Times New Roman 10 (as the title leaves them), for measuring its
// texts before the first page. A step the printer refuses is skipped.
void SetReportBodyFont(Surface& printer);

// The question of a Print button: "Print?" with Yes and No. True for Yes.
bool ConfirmPrint();

// The steps every print command takes before its report: the "Print?" question when `confirm` (the Report
// menu and a few screens print without it), then, while initials are wanted (AskInitials not 0), the
// initials form, which `showInitials` shows modally. False when the user answered No: nothing is printed.
bool PrepareToPrint(const AppState& app, bool confirm, const std::function<void()>& showInitials);

// Placing a text of a report body as one printed line, by its top edge (`top`) or its middle (`middleY`):
// starting at x, centred on x, or ending at x, in the current units and font.
void PrintTextAt(Surface& printer, double x, double top, const std::string& text);
void PrintCentredAt(Surface& printer, double centreX, double top, const std::string& text);
void PrintEndingAt(Surface& printer, double rightX, double top, const std::string& text);
void PrintCentredOn(Surface& printer, double centreX, double middleY, const std::string& text);

// The page frame's rules run from 0.82 to 8.29 frame units: their ends in inches from the printable area's
// left edge, the units of a report body.
double FrameLeftInches(const Surface& printer);
double FrameRightInches(const Surface& printer);

// The font size at which `text` (its blanks at either end aside) is no wider than `room`: the current size
// where it fits, else the largest that fits, smaller by quarter points. A figure is drawn smaller rather than
// cut or run past its column; the size never goes below a point.
double SizeThatFits(Surface& printer, const std::string& text, double room);

// A text of a report body broken at its blanks into lines no wider than `room` in the current units and font;
// later lines keep the first one's leading blanks. A word wider than the room stands whole on its own line.
std::vector<std::string> LinesWithin(const Surface& printer, const std::string& text, double room);
// The same in any font: `textWidth` measures a text in the units of `room` (a screen's drawing font).
std::vector<std::string> LinesWithin(const std::function<double(const std::string&)>& textWidth,
                                     const std::string& text, double room);

// A number of the analysis reports: "##,##0.000", right-aligned in a field of ten characters. A longer text
// is kept whole rather than cut to the field.
std::string FormatReportNumber(double v);
// A text right-aligned in that field of ten characters, kept whole when longer.
std::string InReportField(std::string s);

}  // namespace kv
