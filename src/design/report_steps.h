#pragma once
// Helpers the design reports and condition files share: going on past a printer that refuses a step, the
// lowest point a report body may reach on the page, and the lines of a typed multi-line text.
#include <algorithm>
#include <cmath>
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

// The page frame's bottom rule, in inches from the printable area's top: a body that reaches it would run
// into the footer.
inline double BodyBottomInches(const Surface& p) {
    return p.PrintableHeightInches() * 10.2 / kFrameHeightUnits;
}

// A run of rows (or columns) of a report that goes on one page, counted from 1.
struct PageSpan {
    int first, last;
    int Size() const { return last - first + 1; }
};

// Splits 1..n into the fewest pieces of at most `most`, as even as they come (81 by 72 gives 41 and 40);
// n of 0 gives one empty piece.
inline std::vector<PageSpan> Pieces(int n, int most) {
    if (n <= 0) return {{1, 0}};
    if (most < 1) most = 1;
    const int count = (n + most - 1) / most;
    const int size = (n + count - 1) / count;
    std::vector<PageSpan> spans;
    for (int first = 1; first <= n; first += size) spans.push_back({first, std::min(first + size - 1, n)});
    return spans;
}

// How many pitches fit between `start` and `end`; a hair of slack so that an exact fit counts.
inline int Fit(double start, double end, double pitch) {
    return static_cast<int>(std::floor((end - start) / pitch + 1e-9));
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
