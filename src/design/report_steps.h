#pragma once
// Helpers the design reports and condition files share: going on past a printer that refuses a step, the
// lowest point a report body may reach on the page, and the lines of a typed multi-line text.
#include <exception>
#include <string>
#include <vector>

#include "core/report_frame.h"
#include "platform/print/surface.h"

namespace kv {

// A printer step that fails (no printer, a setting it refuses) is skipped and the report goes on, as a
// partial printout is worth more than none; nothing is reported.
template <typename F>
void ReportStep(F&& step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

// The design reports are laid out on an upright page. A printer left sideways (the graph print setup keeps
// the orientation it showed last) is turned upright before the first page, or the reports would run off the
// paper.
inline void StartUprightDocument(Surface& p) {
    ReportStep([&] { p.SetOrientation(vbPRORPortrait); });
}

// The page frame's bottom rule, in inches from the printable area's top: a body that reaches it would run
// into the footer.
inline double BodyBottomInches(const Surface& p) {
    return p.PrintableHeightInches() * 10.2 / kFrameHeightUnits;
}

// The lines of a text typed in a multi-line box: CR LF, CR or LF each end a line, so a text ending in a line
// break ends with an empty line and an empty text is one empty line.
inline std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\r' || text[i] == '\n')
            lines.emplace_back();
        else
            lines.back() += text[i];
    }
    return lines;
}

}  // namespace kv
