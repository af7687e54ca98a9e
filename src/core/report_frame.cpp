#include "core/report_frame.h"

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

std::string FormatReportNumber(double v) { return InReportField(Format(v, "##,##0.000")); }

std::string InReportField(std::string s) {
    if (s.size() < 10) s.insert(0, 10 - s.size(), ' ');
    return s;
}

}  // namespace kv
