// The paged ruled table of the reports, on the recording printer: its rules and headings, where each kind
// of cell goes, and how rows run on to continuation pages.
#include "core/report_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/report_frame.h"
#include "platform/print/recording_surface.h"

namespace kv {
namespace {

using Kind = PrintRecord::Kind;
constexpr double kTol = 1e-9;

// Number column 0.3, "Name" 1.0 (left), "Value" 0.8 (right), "Two\nLines" 0.6 (centred), from x 1.0.
ReportTable SmallTable() {
    ReportTable t;
    t.Columns = {{"", 0.3, CellAlign::Centre, 0},
                 {"Name", 1.0, CellAlign::Left, 0.07},
                 {"Value", 0.8, CellAlign::Right, 0.1},
                 {"Two\nLines", 0.6, CellAlign::Centre, 0}};
    return t;
}

std::vector<ReportRow> Rows(int n) {
    std::vector<ReportRow> rows;
    for (int k = 1; k <= n; ++k) rows.push_back({std::to_string(k), "Row" + std::to_string(k), "1.5", "c"});
    return rows;
}

// The table's shapes of one page, leaving out the page frame's rules.
std::vector<PrintRecord> TableShapes(const RecordingSurface& p, int page) {
    std::vector<PrintRecord> out;
    for (const PrintRecord& s : p.Shapes(page))
        if (s.y1 >= 1.2 && s.y2 <= 9.0) out.push_back(s);
    return out;
}

TEST(ReportTable, RulesHeadingsAndCellsOfOnePage) {
    RecordingSurface p;
    std::vector<ReportRow> rows = Rows(2);
    rows[1][2] = ReportCell("note", CellAlign::Left, 0.01);  // a cell placed on its own
    rows[1][3] = "";                                         // prints nothing
    const PagedTableEnd end = PrintPagedTable(p, SmallTable(), rows, {"A.KVW", "JQ", "Title", ""});
    EXPECT_EQ(end.Pages, 1);
    EXPECT_FALSE(end.Continued);
    EXPECT_NEAR(end.Bottom, 1.25 + 0.3 + 0.4, kTol);

    // Outline, heavy number column and heading band, the filled corner, then thin rules inside.
    const std::vector<PrintRecord> shapes = TableShapes(p, 1);
    ASSERT_EQ(shapes.size(), 6u);
    const struct {
        Kind kind;
        double x1, y1, x2, y2;
        int width;
    } expected[] = {{Kind::Box, 1.0, 1.25, 3.7, 1.95, 1},  {Kind::Box, 1.0, 1.25, 1.3, 1.95, 6},
                    {Kind::Box, 1.0, 1.25, 3.7, 1.55, 6},  {Kind::FilledBox, 1.0, 1.25, 1.3, 1.55, 1},
                    {Kind::Line, 2.3, 1.25, 2.3, 1.95, 1}, {Kind::Line, 3.1, 1.25, 3.1, 1.95, 1}};
    for (size_t i = 0; i < shapes.size(); ++i) {
        EXPECT_EQ(shapes[i].kind, expected[i].kind) << i;
        EXPECT_NEAR(shapes[i].x1, expected[i].x1, 1e-6) << i;
        EXPECT_NEAR(shapes[i].y1, expected[i].y1, 1e-6) << i;
        EXPECT_NEAR(shapes[i].x2, expected[i].x2, 1e-6) << i;
        EXPECT_NEAR(shapes[i].y2, expected[i].y2, 1e-6) << i;
        EXPECT_EQ(shapes[i].drawWidth, expected[i].width) << i;
    }
    EXPECT_EQ(p.DrawWidth(), 1);

    // Headings centred in the band; a two-line heading straddles its middle.
    EXPECT_NEAR(p.FindText("Name")->CentreX(), 1.8, 1e-6);
    EXPECT_NEAR(p.FindText("Name")->CentreY(), 1.4, 1e-6);
    EXPECT_NEAR(p.FindText("Two")->y2, 1.42, 1e-6);
    EXPECT_NEAR(p.FindText("Lines")->y1, 1.38, 1e-6);
    EXPECT_NEAR(p.FindText("Lines")->CentreX(), 3.4, 1e-6);

    // Number centred, name from its inset, value ending at its inset, centred text, all on the row middle.
    EXPECT_NEAR(p.FindText("1")->CentreX(), 1.15, 1e-6);
    EXPECT_NEAR(p.FindText("1")->CentreY(), 1.65, 1e-6);
    EXPECT_NEAR(p.FindText("Row1")->x1, 1.37, 1e-6);
    EXPECT_NEAR(p.FindText("1.5")->x2, 3.0, 1e-6);
    EXPECT_NEAR(p.FindText("c")->CentreX(), 3.4, 1e-6);
    EXPECT_NEAR(p.FindText("Row2")->CentreY(), 1.85, 1e-6);
    EXPECT_NEAR(p.FindText("note")->x1, 2.31, 1e-6);
    EXPECT_EQ(p.FindText("c", 2), nullptr);
    for (const PrintRecord& r : p.Records()) {
        if (r.kind == Kind::Text && r.y1 > 1.2 && r.y1 < 9) {
            EXPECT_FALSE(r.text.empty()) << r.x1 << "," << r.y1;
        }
    }
}

TEST(ReportTable, RowsRunOnToContinuationPages) {
    ReportTable t = SmallTable();
    t.RowsFirstPage = 2;
    t.RowsLaterPages = 3;
    struct Case {
        int rows;
        std::string continued;
        std::vector<std::string> titles;
        double lastBottom;
    } cases[] = {
        {0, "", {"T"}, 1.55},  // the heading band alone
        {2, "", {"T"}, 1.95},
        {3, "", {"T", "T (cont.)"}, 1.75},
        {7, "More of T", {"T", "More of T", "More of T"}, 1.95},
    };
    for (const Case& c : cases) {
        RecordingSurface p;
        const PagedTableEnd end = PrintPagedTable(p, t, Rows(c.rows), {"A.KVW", "", "T", c.continued});
        p.EndDoc();
        ASSERT_EQ(p.PageCount(), static_cast<int>(c.titles.size())) << c.rows;
        EXPECT_EQ(end.Pages, p.PageCount());
        EXPECT_EQ(end.Continued, end.Pages > 1);
        EXPECT_NEAR(end.Bottom, c.lastBottom, kTol) << c.rows;
        int row = 1;
        for (int page = 1; page <= p.PageCount(); ++page) {
            // Every page has its title and headings, and its rows start again below the headings.
            std::vector<std::string> texts;
            for (const PrintRecord& r : p.Texts(page)) texts.push_back(r.text);
            EXPECT_NE(std::find(texts.begin(), texts.end(), c.titles[page - 1]), texts.end()) << page;
            EXPECT_NE(std::find(texts.begin(), texts.end(), "Name"), texts.end()) << page;
            if (row <= c.rows) {
                const PrintRecord* first = p.FindText("Row" + std::to_string(row));
                ASSERT_NE(first, nullptr);
                EXPECT_EQ(first->page, page);
                EXPECT_NEAR(first->CentreY(), 1.65, 1e-6);
            }
            row += page == 1 ? 2 : 3;
        }
    }
}

TEST(ReportTable, WithoutKeyColumnEveryColumnIsRuledAlike) {
    ReportTable t = SmallTable();
    t.KeyColumn = false;
    t.RuleAtRightEdge = true;
    RecordingSurface p;
    PrintPagedTable(p, t, Rows(1), {"A.KVW", "", "T", ""});
    const std::vector<PrintRecord> shapes = TableShapes(p, 1);
    int heavy = 0, filled = 0;
    std::vector<double> rules;
    for (const PrintRecord& s : shapes) {
        heavy += s.drawWidth == 6;
        filled += s.kind == Kind::FilledBox;
        if (s.kind == Kind::Line) rules.push_back(s.x1);
    }
    EXPECT_EQ(heavy, 1);  // the heading band
    EXPECT_EQ(filled, 0);
    ASSERT_EQ(rules.size(), 4u);
    const double at[] = {1.3, 2.3, 3.1, 3.7};
    for (size_t i = 0; i < rules.size(); ++i) EXPECT_NEAR(rules[i], at[i], 1e-6);
    // The first column's text is placed by its column like any other.
    EXPECT_NEAR(p.FindText("1")->CentreX(), 1.15, 1e-6);

    // The band below a table carries the same rules.
    RecordingSurface q;
    q.SetScaleMode(vbInches);
    t.KeyColumn = true;
    PrintRuledBand(q, t, 2.0, 0.2);
    ASSERT_EQ(q.Shapes().size(), 3u);
    EXPECT_NEAR(q.Shapes()[0].x1, 1.3, 1e-6);
    EXPECT_NEAR(q.Shapes()[2].x1, 3.1, 1e-6);
}

TEST(ReportTable, HeadingPlacedAsAnotherText) {
    ReportTable t = SmallTable();
    t.Columns[2].Title = "L3 - L1";
    t.Columns[2].TitlePlacedAs = "Lev 2-Lev 1";
    RecordingSurface p;
    PrintPagedTable(p, t, {}, {"A.KVW", "", "T", ""});
    EXPECT_NEAR(p.FindText("L3 - L1")->x1, 2.7 - p.TextWidth("Lev 2-Lev 1") / 2, 1e-6);
}

}  // namespace
}  // namespace kv
