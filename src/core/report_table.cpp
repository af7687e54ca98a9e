/*
 * Draws ruled tables on a printing surface, over as many pages as the rows need. Column edges are
 * not stored: they are summed from the table's left edge and the widths, so changing one width
 * moves everything to its right. Paged printing cuts the rows into ranges and, for each page,
 * draws frame, title, optional block and table body, the body laying down rules before headings
 * and texts. Widening columns is a separate earlier step that returns an adjusted copy, which the
 * caller must pass on to the printing. Texts are measured in the surface's current font, so the
 * font has to be set before anything is placed.
 */
#include "core/report_table.h"

#include <algorithm>

#include "core/report_frame.h"
#include "platform/basic/conversions.h"
#include "platform/print/surface.h"

namespace kv {

namespace {

// The two lines of a two-line heading overlap by the font's leading: the first ends this far below the
// band's middle and the second starts this far above it.
constexpr double kHeadingLineOverlap = 0.02;
// A text keeps this far from the rule on the side its inset does not hold, and a widened table this far
// inside the frame's rules.
constexpr double kCellGap = 0.03;
constexpr double kFrameGap = 0.05;

// The width a text may take in column i placed as `align` with `inset`.
double CellRoom(const ReportTable& t, size_t i, CellAlign align, double inset) {
    const double width = t.Columns.at(i).Width;
    // A centred text ignores the inset and keeps the gap on both sides. In a column 1.0 wide with
    // inset 0.07, a left or right text gets 0.90 and a centred one 0.94.
    return align == CellAlign::Centre ? width - 2 * kCellGap : width - inset - kCellGap;
}

CellAlign AlignOf(const ReportTable& t, size_t i, const ReportCell& cell) {
    return cell.Align ? *cell.Align : t.Columns.at(i).Align;
}
// Inset and alignment travel together: a cell with its own alignment uses its own inset, even 0,
// and without one its inset is ignored.
double InsetOf(const ReportTable& t, size_t i, const ReportCell& cell) {
    return cell.Align ? cell.Inset : t.Columns.at(i).Inset;
}

// A count beyond the last column stops there, so the result never passes the table's right edge.
double Sum(const ReportTable& t, size_t count) {
    double x = t.Left;
    for (size_t i = 0; i < count && i < t.Columns.size(); ++i) x += t.Columns[i].Width;
    return x;
}

void Rules(Surface& p, const ReportTable& t, int rows) {
    const double right = ReportTableRight(t);
    const double bottom = t.Top + (t.HeadHeight + t.RowHeight * rows);
    // The outline takes the line width the surface has on entry, since the heavy width is set only
    // after it.
    p.Box(t.Left, t.Top, right, bottom);
    p.SetDrawWidth(6);
    if (t.KeyColumn) p.Box(t.Left, t.Top, ReportColumnRight(t, 0), bottom);
    p.Box(t.Left, t.Top, right, t.Top + t.HeadHeight);
    p.SetDrawWidth(1);
    if (t.KeyColumn) p.FilledBox(t.Left, t.Top, ReportColumnRight(t, 0), t.Top + t.HeadHeight);
    const size_t n = t.Columns.size();
    // The key column's right edge already has its heavy rule and the last column's edge belongs to
    // the outline, so both are left out. Four columns with a key get rules after columns 1 and 2.
    // Without ColumnRules only i == 0 passes, so a table with a key column gets none here.
    for (size_t i = t.KeyColumn ? 1 : 0; i + 1 < n && (t.ColumnRules || i == 0); ++i) {
        const double x = ReportColumnRight(t, i);
        p.Line(x, t.Top, x, bottom);
    }
    if (t.RuleAtRightEdge) p.Line(right, t.Top, right, bottom);
}

void Headings(Surface& p, const ReportTable& t) {
    const double middle = t.Top + t.HeadHeight / 2;
    for (size_t i = 0; i < t.Columns.size(); ++i) {
        const ReportColumn& c = t.Columns[i];
        if (c.Title.empty()) continue;
        const double centre = (ReportColumnLeft(t, i) + ReportColumnRight(t, i)) / 2;
        const size_t nl = c.Title.find('\n');
        if (nl != std::string::npos) {
            const std::string first = c.Title.substr(0, nl), second = c.Title.substr(nl + 1);
            PrintCentredAt(p, centre, middle + kHeadingLineOverlap - p.TextHeight(first), first);
            PrintCentredAt(p, centre, middle - kHeadingLineOverlap, second);
        } else if (!c.TitlePlacedAs.empty()) {
            PrintTextAt(p, centre - p.TextWidth(c.TitlePlacedAs) / 2, middle - p.TextHeight(c.Title) / 2,
                        c.Title);
        } else {
            PrintCentredAt(p, centre, middle - p.TextHeight(c.Title) / 2, c.Title);
        }
    }
}

void Page(Surface& p, const ReportTable& t, const std::vector<ReportRow>& rows, size_t first, size_t last,
          const ReportPages& pages, const std::string& title, const std::function<void(Surface&)>* block) {
    PrintPageFrame(p, pages.FileName, pages.Initials);
    PrintReportTitle(p, title);
    // Later pages pass a null pointer, and a caller without a block passes an empty function,
    // which would throw if called; hence both tests.
    if (block && *block) (*block)(p);
    PrintTableBody(p, t, rows, first, last);
}

}  // namespace

// Needs first <= last <= rows.size(): the row count is an unsigned difference, and rows are
// indexed unchecked.
void PrintTableBody(Surface& p, const ReportTable& t, const std::vector<ReportRow>& rows, size_t first,
                    size_t last) {
    Rules(p, t, static_cast<int>(last - first));
    Headings(p, t);
    // k counts from the start of all rows, so first is taken off to place it on this page. With
    // Top 1.25, HeadHeight 0.3, RowHeight 0.2 and first 31, row 32 has its middle at 1.55 + 0.2 *
    // 1.5 = 1.85.
    auto middle = [&](size_t k) {
        return t.Top + t.HeadHeight + t.RowHeight * (static_cast<double>(k - first) + 0.5);
    };
    const size_t firstData = t.KeyColumn ? 1 : 0;
    const double keyCentre = (ReportColumnLeft(t, 0) + ReportColumnRight(t, 0)) / 2;
    auto key = [&](size_t k) {
        if (t.KeyColumn && !rows[k].empty() && !rows[k][0].Text.empty())
            PrintCentredOn(p, keyCentre, middle(k), rows[k][0].Text);
    };
    if (t.KeyTextsFirst)
        for (size_t k = first; k < last; ++k) key(k);
    for (size_t k = first; k < last; ++k) {
        if (!t.KeyTextsFirst) key(k);
        const ReportRow& row = rows[k];
        // Cells beyond the last column are dropped, and a short row leaves its remaining columns
        // blank.
        for (size_t i = firstData; i < row.size() && i < t.Columns.size(); ++i)
            if (!row[i].Text.empty()) PrintReportCell(p, t, i, row[i], middle(k));
    }
}

void PrintReportCell(Surface& p, const ReportTable& t, size_t i, const ReportCell& cell, double middleY) {
    const CellAlign align = AlignOf(t, i, cell);
    const double inset = InsetOf(t, i, cell);
    const double full = p.FontSize();
    const double size = SizeThatFits(p, cell.Text, CellRoom(t, i, align, inset));
    // The size must change before the position is worked out, because the text's width and height
    // are measured in the current font.
    if (size != full) p.SetFontSize(size);
    // The text keeps the row's middle whatever its size.
    PrintTextAt(p, ReportCellX(p, t, i, cell.Text, align, inset), middleY - p.TextHeight(cell.Text) / 2,
                cell.Text);
    // Without this the next cell would start from the reduced size and texts would shrink from
    // cell to cell.
    if (size != full) p.SetFontSize(full);
}

ReportTable FitReportTable(Surface& p, ReportTable t, const std::vector<ReportRow>& rows) {
    SetReportBodyFont(p);
    const size_t n = t.Columns.size();
    std::vector<double> need(n, 0);
    for (size_t i = 0; i < n; ++i) {
        std::string heading = t.Columns[i].Title;
        // Each heading line is measured by itself, so the widest line decides; the last one is
        // left for the test after the loop.
        for (size_t nl; (nl = heading.find('\n')) != std::string::npos; heading.erase(0, nl + 1))
            need[i] = std::max(need[i], p.TextWidth(heading.substr(0, nl)) + 2 * kCellGap);
        if (!heading.empty()) need[i] = std::max(need[i], p.TextWidth(heading) + 2 * kCellGap);
    }
    for (const ReportRow& row : rows)
        for (size_t i = 0; i < row.size() && i < n; ++i) {
            const std::string shown = TrimStr(row[i].Text);
            if (shown.empty()) continue;
            const double room = CellRoom(t, i, AlignOf(t, i, row[i]), InsetOf(t, i, row[i]));
            // Width less room is the margin the placement takes, so need is margin plus text:
            // width 1.0, room 0.90 and a text of 1.2 need 1.3.
            need[i] = std::max(need[i], t.Columns[i].Width - room + p.TextWidth(shown));
        }
    double shortBy = 0, spare = 0;
    for (size_t i = 0; i < n; ++i) {
        shortBy += std::max(0.0, need[i] - t.Columns[i].Width);
        spare += std::max(0.0, t.Columns[i].Width - need[i]);
    }
    if (shortBy <= 0) return t;
    const double right = std::max(0.0, FrameRightInches(p) - kFrameGap - ReportTableRight(t));
    const double left = std::max(0.0, t.Left - (FrameLeftInches(p) + kFrameGap));
    const double taken = std::min(shortBy, right + spare + left);
    // Each column short of room gets its share of what there is; the room comes from the page on the right,
    // then from the columns that have more than they need, then from the page on the left.
    const double fromSpare = std::clamp(taken - right, 0.0, spare);
    // Short by 1.0 with 0.5 on the right, 0.3 spare and 0.4 on the left, the table takes 0.5, then
    // 0.3, then 0.2 from the left.
    const double fromLeft = std::max(0.0, taken - right - fromSpare);
    for (size_t i = 0; i < n; ++i) {
        ReportColumn& c = t.Columns[i];
        // When less than shortBy can be had, every short column gets the same fraction of its
        // lack: with 0.5 taken of 1.0, one lacking 0.6 grows by 0.3.
        if (need[i] > c.Width)
            c.Width += (need[i] - c.Width) * taken / shortBy;
        else if (spare > 0)
            c.Width -= (c.Width - need[i]) * fromSpare / spare;
    }
    t.Left -= fromLeft;
    return t;
}

double ReportColumnLeft(const ReportTable& t, size_t i) { return Sum(t, i); }
double ReportColumnRight(const ReportTable& t, size_t i) { return Sum(t, i + 1); }
double ReportTableRight(const ReportTable& t) { return Sum(t, t.Columns.size()); }

double ReportCellX(Surface& p, const ReportTable& t, size_t i, const std::string& text, CellAlign align,
                   double inset) {
    switch (align) {
        case CellAlign::Left:
            return ReportColumnLeft(t, i) + inset;
        case CellAlign::Right:
            return ReportColumnRight(t, i) - inset - p.TextWidth(text);
        case CellAlign::Centre:
            break;
    }
    return (ReportColumnLeft(t, i) + ReportColumnRight(t, i)) / 2 - p.TextWidth(text) / 2;
}

double ReportCellX(Surface& p, const ReportTable& t, size_t i, const std::string& text) {
    const ReportColumn& c = t.Columns.at(i);
    return ReportCellX(p, t, i, text, c.Align, c.Inset);
}

PagedTableEnd PrintPagedTable(Surface& p, const ReportTable& t, const std::vector<ReportRow>& rows,
                              const ReportPages& pages) {
    // The empty function stands for no block.
    return PrintPagedTable(p, t, rows, pages, {});
}

PagedTableEnd PrintPagedTable(Surface& p, const ReportTable& t, const std::vector<ReportRow>& rows,
                              const ReportPages& pages, const std::function<void(Surface&)>& firstPageBlock) {
    const std::string continued =
        pages.ContinuedTitle.empty() ? pages.Title + " (cont.)" : pages.ContinuedTitle;
    // At least one row per page keeps the loop advancing; with 0 it would print pages without end.
    const size_t firstPage = static_cast<size_t>(std::max(1, t.RowsFirstPage));
    const size_t laterPages = static_cast<size_t>(std::max(1, t.RowsLaterPages));
    ReportTable onFirst = t;
    if (t.FirstPageTop >= 0) onFirst.Top = t.FirstPageTop;
    PagedTableEnd end;
    size_t first = 0;
    // The test comes last so that a table without rows still prints a page. With limits 31 and 32,
    // 70 rows print as 0 to 31, 31 to 63 and 63 to 70, each end excluded.
    do {
        const bool isFirst = end.Pages == 0;
        const ReportTable& table = isFirst ? onFirst : t;
        const size_t last = std::min(rows.size(), first + (isFirst ? firstPage : laterPages));
        if (!isFirst) p.NewPage();
        Page(p, table, rows, first, last, pages, isFirst ? pages.Title : continued,
             isFirst ? &firstPageBlock : nullptr);
        end.Continued = !isFirst;
        ++end.Pages;
        // Overwritten on each page, so the last page's value is returned; it counts the rows
        // printed there, not the page's limit.
        end.Bottom = table.Top + (table.HeadHeight + table.RowHeight * static_cast<double>(last - first));
        first = last;
    } while (first < rows.size());
    return end;
}

void PrintRuledBand(Surface& p, const ReportTable& t, double top, double height) {
    p.SetDrawWidth(1);
    const double left = t.KeyColumn ? ReportColumnRight(t, 0) : t.Left;
    const double right = ReportTableRight(t);
    p.Box(left, top, right, top + height);
    // Starts after the key column, whose right edge is the band's own left side.
    for (size_t i = t.KeyColumn ? 1 : 0; i + 1 < t.Columns.size(); ++i) {
        const double x = ReportColumnRight(t, i);
        p.Line(x, top, x, top + height);
    }
}

}  // namespace kv
