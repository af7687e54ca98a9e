#include "core/report_frame.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "platform/basic/conversions.h"
#include "platform/basic/datetime.h"
#include "platform/basic/msgbox.h"
#include "platform/print/surface.h"

namespace kv {
namespace {

constexpr const char* kReportFont = "Times New Roman";

// The frame and the title go on past a printer that refuses a step, as a page without its frame is still
// worth having; each step runs on its own.
template <typename F>
void Step(F&& f) {
    try {
        f();
    } catch (const std::exception&) {
    }
}

}  // namespace

std::string PageFooterText(const std::string& currentFileName, const std::string& userInitials,
                           const std::string& dateText) {
    const std::string gap(52, ' ');
    return "Kestrava-4" + gap + "Project: " + currentFileName + gap + "User: " + userInitials + gap +
           "Date: " + dateText;
}

void StartUprightDocument(Surface& printer) {
    try {
        printer.SetOrientation(vbPRORPortrait);
    } catch (const std::exception&) {
    }
}

void PrintPageFrame(Surface& p, const std::string& currentFileName, const std::string& userInitials) {
    Step([&] { p.Print(); });  // the first output of a document opens it
    Step([&] { p.Scale(0, 0, kFrameWidthUnits, kFrameHeightUnits); });
    Step([&] { p.SetDrawWidth(10); });
    Step([&] { p.Line(0.82, 0.5, 8.29, 0.5); });
    Step([&] { p.Line(0.82, 10.2, 8.29, 10.2); });
    Step([&] { p.SetDrawWidth(1); });
    Step([&] { p.SetFontName(kReportFont); });
    Step([&] { p.SetFontSize(8); });
    std::string footer;
    Step([&] { footer = PageFooterText(currentFileName, userInitials, DateText()); });
    Step([&] { p.SetCurrentX(4.555 - p.TextWidth(footer) / 2); });
    Step([&] { p.SetCurrentY(10.25); });
    Step([&] { p.Print(footer); });
}

void PrintPageFrame(Surface& p, const ExperimentRecord& rec, const AppState& app) {
    PrintPageFrame(p, rec.CurrentFileName, app.UserInitials);
}

void PrintReportTitle(Surface& p, const std::string& title) {
    // A document without a name of its own is named after its first title (a PDF takes that name).
    if (p.DocumentName().empty()) p.SetDocumentName(title);
    Step([&] { p.SetScaleMode(vbInches); });
    Step([&] { p.SetFontName(kReportFont); });
    Step([&] { p.SetFontSize(20); });
    // Centred on the paper's full width, counted from the printable area's left edge.
    Step([&] { p.SetScaleMode(vbTwips); });
    Step([&] { p.SetCurrentX((p.Width() - p.TextWidth(title)) / 2); });
    Step([&] { p.SetScaleMode(vbInches); });
    Step([&] { p.SetCurrentY(0.75); });
    Step([&] { p.Print(title); });
    SetReportBodyFont(p);
}

void SetReportBodyFont(Surface& p) {
    Step([&] { p.SetScaleMode(vbInches); });
    Step([&] { p.SetFontName(kReportFont); });
    Step([&] { p.SetFontSize(10); });
}

bool ConfirmPrint() { return MsgBox("Print?", vbYesNo, "Print Confirmation") == vbYes; }

bool PrepareToPrint(const AppState& app, bool confirm, const std::function<void()>& showInitials) {
    if (confirm && !ConfirmPrint()) return false;
    if (app.AskInitials != 0 && showInitials) showInitials();
    return true;
}

void PrintTextAt(Surface& p, double x, double top, const std::string& text) {
    p.SetCurrentX(x);
    p.SetCurrentY(top);
    p.Print(text);
}

void PrintCentredAt(Surface& p, double centreX, double top, const std::string& text) {
    PrintTextAt(p, centreX - p.TextWidth(text) / 2, top, text);
}

void PrintEndingAt(Surface& p, double rightX, double top, const std::string& text) {
    PrintTextAt(p, rightX - p.TextWidth(text), top, text);
}

void PrintCentredOn(Surface& p, double centreX, double middleY, const std::string& text) {
    PrintTextAt(p, centreX - p.TextWidth(text) / 2, middleY - p.TextHeight(text) / 2, text);
}

double FrameLeftInches(const Surface& p) { return 0.82 * p.PrintableWidthInches() / kFrameWidthUnits; }
double FrameRightInches(const Surface& p) { return 8.29 * p.PrintableWidthInches() / kFrameWidthUnits; }

double SizeThatFits(Surface& p, const std::string& text, double room) {
    const std::string shown = TrimStr(text);
    const double full = p.FontSize();
    if (shown.empty() || p.TextWidth(shown) <= room || room <= 0) return full;
    // Widths grow with the size: the largest quarter point that fits is found from the ratio, then checked.
    const double kStep = 0.25, kSmallest = 1;
    double size = std::max(kSmallest, std::floor(full * room / p.TextWidth(shown) / kStep) * kStep);
    try {
        for (;; size -= kStep) {
            p.SetFontSize(size);
            if (p.TextWidth(shown) <= room || size - kStep < kSmallest) break;
        }
        p.SetFontSize(full);
    } catch (...) {
        p.SetFontSize(full);
        throw;
    }
    return size;
}

std::vector<std::string> LinesWithin(const Surface& p, const std::string& text, double room) {
    return LinesWithin([&p](const std::string& s) { return p.TextWidth(s); }, text, room);
}

std::vector<std::string> LinesWithin(const std::function<double(const std::string&)>& textWidth,
                                     const std::string& text, double room) {
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos || textWidth(text) <= room) return {text};
    const std::string indent = text.substr(0, start);
    const double indentWidth = textWidth(indent);
    std::vector<std::string> lines;
    std::string line = indent;
    // The line's width is the sum of its pieces', each measured once as it comes: a long text costs its
    // length, not its length times the lines'.
    double width = indentWidth;
    constexpr double kTie = 1e-9;
    // Words keep the blanks between them as the text has them, within a line.
    for (size_t i = start, gapStart = start; i < text.size();) {
        const size_t end = std::min(text.find(' ', i), text.size());
        const std::string word = text.substr(i, end - i);
        if (line.size() == indent.size()) {
            line += word;
            width += textWidth(word);
        } else {
            const std::string piece = text.substr(gapStart, end - gapStart);  // the blanks before, the word
            const double pieceWidth = textWidth(piece);
            // The parts' widths may sum to other last bits than the whole's: on a near tie the line is
            // measured whole.
            const double joined = width + pieceWidth;
            const bool tie = std::fabs(joined - room) <= kTie * std::fabs(room);
            if (tie ? textWidth(line + piece) > room : joined > room) {
                lines.push_back(line);
                line = indent + word;
                width = indentWidth + textWidth(word);
            } else {
                line += piece;
                width += pieceWidth;
            }
        }
        gapStart = end;
        i = std::min(text.find_first_not_of(' ', end), text.size());
    }
    lines.push_back(line);
    return lines;
}

std::string FormatReportNumber(double v) { return InReportField(Format(v, "##,##0.000")); }

std::string InReportField(std::string s) {
    if (s.size() < 10) s.insert(0, 10 - s.size(), ' ');
    return s;
}

}  // namespace kv
