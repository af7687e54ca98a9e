/*
 * Prints a design's factor table and, after it, the project information. The row count and the
 * space on the page settle the page spans first; each span then gets a frame, a title and its part
 * of the table. The project information carries on from the last table page and opens further
 * pages when it runs out of room. The table is laid out in inches and the project text in twips,
 * so the scale mode has to match the part being printed.
 */
#include "design/factor_report.h"

#include <algorithm>
#include <vector>

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/report_frame.h"
#include "design/report_steps.h"
#include "platform/print/surface.h"

namespace kv {

namespace {

constexpr double kLeft = 1.0, kTop = 1.25, kRight = 7.6;
constexpr double kHeadingHeight = 0.3, kRowHeight = 0.2;
constexpr double kNumberRight = 1.3, kNumberCentre = 1.15;
constexpr double kInset = 0.07;
constexpr double kLevelLeft[] = {3.2, 4.3, 5.4, 6.5};
// A table of 40 rows ends at 9.55 in, above the frame's bottom rule; one more would cross it.
constexpr int kMostRowsOnOnePage = 40;
constexpr int kRowsOnFirstOfTwo = 31;
// The second part holds rows 32 to 63 at most, 32 rows, and so ends at 1.25 + 0.3 + 6.4 = 7.95 in.
constexpr int kLastRow = 63;

constexpr const char* kProjectHeadings[] = {"Case Study/Project Title", "Any Notes or User/Experimenter Name",
                                            "Quality Characteristics", "Objective of Study"};

using RowRange = PageSpan;

// One page up to 40 rows, else 31 and the rest; a page that would reach the frame's bottom rule (on a printer
// whose printable area is shorter than the sheet) is shared out further, `fit` rows at most to a page.
std::vector<RowRange> PagesOf(int count, int fit) {
    const std::vector<RowRange> parts =
        count <= kMostRowsOnOnePage
            ? std::vector<RowRange>{{1, count}}
            : std::vector<RowRange>{{1, kRowsOnFirstOfTwo},
                                    {kRowsOnFirstOfTwo + 1, std::min(count, kLastRow)}};
    // A piece is counted from 1 within its part, so the part's start is added back: piece 1 to 16
    // of the part from row 32 means rows 32 to 47.
    std::vector<RowRange> pages;
    for (const RowRange& part : parts)
        for (const PageSpan& piece : Pieces(part.Size(), fit))
            pages.push_back({part.first + piece.first - 1, part.first + piece.last - 1});
    return pages;
}

// A row or level outside the table's bounds prints as blank instead of being read.
std::string TextOf(const Table<std::string>& t, int i) { return t.InBounds(i) ? t(i) : std::string(); }
std::string TextOf(const Table2<std::string>& t, int i, int j) {
    return t.InBounds(i, j) ? t(i, j) : std::string();
}

void TablePage(Surface& p, RowRange rows, const Table<std::string>& names,
               const Table2<std::string>& descriptions) {
    const int n = rows.last - rows.first + 1;
    // The box is only as high as this page's rows need: ten rows give 0.3 + 2.0 = 2.3 in.
    const double h = kHeadingHeight + kRowHeight * (n > 0 ? n : 0);
    ReportStep([&] { p.Box(kLeft, kTop, kRight, kTop + h); });
    // The wide pen is for the heading row and the number column; it must go back to 1 before the
    // lines between the level columns are drawn.
    ReportStep([&] { p.SetDrawWidth(6); });
    ReportStep([&] { p.Box(kLeft, kTop, kRight, kTop + kHeadingHeight); });
    ReportStep([&] { p.Box(kLeft, kTop, kNumberRight, kTop + h); });
    ReportStep([&] { p.FilledBox(kLeft, kTop, kNumberRight, kTop + kHeadingHeight); });
    ReportStep([&] { p.SetDrawWidth(1); });
    for (double x : kLevelLeft) ReportStep([&] { p.Line(x, kTop, x, kTop + h); });

    ReportStep([&] {
        const double top = kTop + kHeadingHeight / 2 - p.TextHeight("Factors") / 2;
        PrintTextAt(p, kNumberRight + kInset, top, "Factors");
        for (int level = 1; level <= 4; ++level)
            PrintTextAt(p, kLevelLeft[level - 1] + kInset, top, "Level " + std::to_string(level));
    });
    // k - 0.5 finds the middle of a row: the first spans 1.55 to 1.75 in, its centre is at 1.65,
    // and half the text height is taken off to get the top.
    auto rowTop = [&](int k, const std::string& text) {
        return kTop + kHeadingHeight + kRowHeight * (k - 0.5) - p.TextHeight(text) / 2;
    };
    for (int k = 1; k <= n; ++k) {
        // k is the place on the page and row the place in the tables: on a page that starts at row
        // 32, k = 1 prints number 32.
        const int row = rows.first + k - 1;
        ReportStep([&] {
            const std::string number = std::to_string(row);
            PrintCentredAt(p, kNumberCentre, rowTop(k, number), number);
            const std::string name = TextOf(names, row);
            PrintTextAt(p, kNumberRight + kInset, rowTop(k, name), name);
        });
    }
    for (int level = 1; level <= 4; ++level)
        for (int k = 1; k <= n; ++k)
            ReportStep([&] {
                const std::string text = TextOf(descriptions, rows.first + k - 1, level);
                PrintTextAt(p, kLevelLeft[level - 1] + kInset, rowTop(k, text), text);
            });
}

// The project information below the table, in twips. An entry that would reach the frame's bottom rule goes
// to a page of its own, headed by the continuation title.
void ProjectInformation(Surface& p, const ExperimentRecord& r, const AppState& app,
                        const std::string& continuationTitle) {
    ReportStep([&] {
        p.SetScaleMode(vbTwips);
        p.Print();
    });
    // An inch has 1440 twips, and the limit must be in the unit CurrentY uses after the switch
    // above.
    const double bottom = BodyBottomInches(p) * 1440;
    // Frame and title come first on the new page; then the scale is set to twips again and the
    // position to 1.25 in (1800 twips). The caller's next positions rely on both.
    auto makeRoom = [&](double needed) {
        if (p.CurrentY() + needed <= bottom) return;
        ReportStep([&] { p.NewPage(); });
        PrintPageFrame(p, r, app);
        PrintReportTitle(p, continuationTitle);
        ReportStep([&] {
            p.SetScaleMode(vbTwips);
            p.SetCurrentY(kTop * 1440);
        });
    };
    for (int entry = 1; entry <= 4; ++entry) {
        const std::string text = TextOf(r.ProjectInfo, entry);
        if (text.empty()) continue;
        const std::vector<std::string> lines = TextLines(text);
        ReportStep([&] {
            const double line = p.TextHeight("Y");
            // A blank line was printed before this entry; going back half a line halves the gap.
            if (entry >= 2) p.SetCurrentY(p.CurrentY() - line / 2);
            // Asks for the heading and its first line together, so that a heading is not left
            // alone at the foot of a page. Bold is switched on only afterwards, which keeps it out
            // of a new page's frame and title.
            makeRoom(2 * line);
            p.SetFontBold(true);
            p.SetCurrentX(1440);
            p.Print(kProjectHeadings[entry - 1]);
            p.SetFontBold(false);
            for (size_t i = 0; i < lines.size(); ++i) {
                // Room for the first line was made with the heading; each later line may move to a
                // new page by itself.
                if (i > 0) makeRoom(line);
                p.SetCurrentX(1800);
                p.Print(lines[i]);
            }
            if (entry <= 3) p.Print();
        });
    }
}

}  // namespace

void PrintFactors(Surface& p, const ExperimentRecord& r, const AppState& app, int count,
                  const Table<std::string>& names, const Table2<std::string>& descriptions,
                  const std::string& title) {
    StartUprightDocument(p);
    const std::vector<RowRange> pages =
        PagesOf(count, Fit(kTop + kHeadingHeight, BodyBottomInches(p), kRowHeight));
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) ReportStep([&] { p.NewPage(); });
        PrintPageFrame(p, r, app);
        PrintReportTitle(p, i == 0 ? title : title + " (cont.)");
        // Set before the table on each page, because the vertical centring of its texts is
        // measured in the current font.
        ReportStep([&] { p.SetFontSize(10); });
        TablePage(p, pages[i], names, descriptions);
    }
    ProjectInformation(p, r, app, title + " (cont.)");
    // Has to stay last, since the project information may still add pages.
    ReportStep([&] { p.EndDoc(); });
}

}  // namespace kv
