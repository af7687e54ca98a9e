#pragma once
// The ruled table of the printed reports, continued on further pages.
//
// A table is a row of columns (heading, width, alignment) under a heading band, with its rows of texts.
// Every page starts with the page frame and the report title, draws the table's rules, its headings, then
// its rows; the rows that do not fit go on to the next page, titled as a continuation, with the headings
// again. The caller adds what stands below the last page's table and ends the document.
//
// Positions are in inches from the top-left corner of the printable area, the units the report title
// leaves; texts are printed in the font it leaves.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kv {

class Surface;

enum class CellAlign { Left, Centre, Right };

struct ReportColumn {
    ReportColumn(std::string title, double width, CellAlign align = CellAlign::Left, double inset = 0.07,
                 std::string titlePlacedAs = {})
        : Title(std::move(title)),
          Width(width),
          Align(align),
          Inset(inset),
          TitlePlacedAs(std::move(titlePlacedAs)) {}

    // The heading, centred on the column in the heading band; a "\n" splits it into two lines, which
    // overlap by their leading as two lines of the font do. Empty: no heading.
    std::string Title;
    double Width = 0;
    CellAlign Align = CellAlign::Left;
    // A left-aligned text starts, a right-aligned one ends, this far inside the column's rules.
    double Inset = 0.07;
    // When set, the heading starts where this text would start if centred, so that headings of different
    // widths chosen on a screen all start at the same place.
    std::string TitlePlacedAs;
};

// One cell of a row: its text, placed as its column says unless the cell says otherwise.
struct ReportCell {
    ReportCell() = default;
    // Implicit, so that a row is written as a list of texts.
    ReportCell(std::string text) : Text(std::move(text)) {}
    ReportCell(const char* text) : Text(text) {}
    ReportCell(std::string text, CellAlign align, double inset)
        : Text(std::move(text)), Align(align), Inset(inset) {}

    std::string Text;
    std::optional<CellAlign> Align;
    double Inset = 0;
};
using ReportRow = std::vector<ReportCell>;

struct ReportTable {
    std::vector<ReportColumn> Columns;
    double Left = 1.0, Top = 1.25, HeadHeight = 0.3, RowHeight = 0.2;
    // The first column is the key (the column number): set off by heavy rules, its heading cell filled
    // black, its texts centred on the row by their own height.
    bool KeyColumn = true;
    // The key texts of all rows are printed before the other texts (else each row's key leads its row).
    bool KeyTextsFirst = true;
    // A thin rule also down the table's right edge, over the outline.
    bool RuleAtRightEdge = false;
    // The table's top on the first page when a block stands above it there (negative: Top).
    double FirstPageTop = -1;
    // Rules between the columns; false: only the first column is ruled off from the rest.
    bool ColumnRules = true;
    // Rows on the first page, and on each later page.
    int RowsFirstPage = 31;
    int RowsLaterPages = 32;
};

// What heads every page: the page frame's file and initials, and the titles of the first and later pages.
struct ReportPages {
    std::string FileName, Initials;
    std::string Title;
    std::string ContinuedTitle;  // empty: Title + " (cont.)"
};

// The last page's table.
struct PagedTableEnd {
    double Bottom = 0;       // bottom edge of the table
    int Pages = 0;           // pages printed
    bool Continued = false;  // the last page continues the table of an earlier one
};

// Prints the pages of the table: at least one, whose table is the heading band alone when there are no
// rows. A cell's texts of a row share the top of the row's first text after the key; empty cells print
// nothing. Leaves the line width at 1. Does not end the document.
PagedTableEnd PrintPagedTable(Surface& p, const ReportTable& t, const std::vector<ReportRow>& rows,
                              const ReportPages& pages);
// The same with a block between the title and the table on the first page (the table's FirstPageTop
// leaves room for it).
PagedTableEnd PrintPagedTable(Surface& p, const ReportTable& t, const std::vector<ReportRow>& rows,
                              const ReportPages& pages, const std::function<void(Surface&)>& firstPageBlock);

// One table of rows first..last (from 0, last excluded) on the current page at t.Top: its rules, headings and
// rows, without a page frame or title, for reports that stack several tables on a page.
void PrintTableBody(Surface& p, const ReportTable& t, const std::vector<ReportRow>& rows, size_t first,
                    size_t last);

// Left and right edges of column i (from 0) and the table's right edge.
double ReportColumnLeft(const ReportTable& t, size_t i);
double ReportColumnRight(const ReportTable& t, size_t i);
double ReportTableRight(const ReportTable& t);
// Where a cell's text starts when placed as `align` with `inset` in column i.
double ReportCellX(Surface& p, const ReportTable& t, size_t i, const std::string& text, CellAlign align,
                   double inset);
double ReportCellX(Surface& p, const ReportTable& t, size_t i, const std::string& text);

// Prints a cell's text in column i, placed as the cell or its column says, its middle at `middleY`; a text
// too wide for the column's room (within its inset and a small gap on the other side) is drawn smaller.
void PrintReportCell(Surface& p, const ReportTable& t, size_t i, const ReportCell& cell, double middleY);

// The table with its columns widened where a text of the rows or a heading needs more room than its column
// has: first into the page up to the frame's right rule, then from columns with room to spare, then by
// moving the table to the left towards the frame's left rule. What still does not fit is drawn smaller by
// PrintReportCell. A table whose texts all fit is returned as it is. Sets the report body's font to measure.
ReportTable FitReportTable(Surface& p, ReportTable t, const std::vector<ReportRow>& rows);

// A ruled band of `height` below a table, beside the key column: its outline and the column rules, line
// width 1 (the error row of an analysis table).
void PrintRuledBand(Surface& p, const ReportTable& t, double top, double height);

}  // namespace kv
