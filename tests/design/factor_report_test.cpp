// The factor report on the recording printer: the ruled table, its page break at 63 rows, and the project
// information below it, continued on a page of its own when it would run into the footer.
#include "design/factor_report.h"

#include <gtest/gtest.h>

#include "design/report_steps.h"
#include "report_checks.h"

namespace kv {
namespace {

using test::BodyTexts;
using test::ExpectFramedPage;
using test::kTol;
using test::TextsAtX;

class FactorReport : public test::ReportTest {
  protected:
    void SetUp() override {
        ReportTest::SetUp();
        for (int c = 1; c <= 63; ++c) {
            r.FactorName(c) = "Factor " + std::to_string(c);
            r.LevelDesc(c, 1) = "Low " + std::to_string(c);
            r.LevelDesc(c, 2) = "High " + std::to_string(c);
        }
    }

    void Print(int count, const std::string& title = "Control Factors") {
        PrintFactors(p, r, app, count, r.FactorName, r.LevelDesc, title);
    }
    // The outer box of the table on a page: the box of width 1 starting at (1.0, 1.25).
    PrintRecord TableBox(int page) const {
        for (const PrintRecord& s : p.Shapes(page))
            if (s.kind == PrintRecord::Kind::Box && s.drawWidth == 1) return s;
        ADD_FAILURE() << "no table on page " << page;
        return {};
    }
    std::vector<std::string> Numbers(int page) const {
        std::vector<std::string> numbers;
        for (const PrintRecord& t : BodyTexts(p, page))
            if (std::abs(t.CentreX() - 1.15) < kTol) numbers.push_back(t.text);
        return numbers;
    }
    // Nothing but the footer reaches the frame's bottom rule.
    void ExpectAboveTheFooter() const {
        for (int page = 1; page <= p.PageCount(); ++page)
            for (const PrintRecord& t : BodyTexts(p, page))
                EXPECT_LE(t.y2, BodyBottomInches(p) + kTol) << t.text << " on page " << page;
    }
};

struct PagesCase {
    int count;
    std::vector<int> rowsPerPage;
};

class FactorPages : public FactorReport, public ::testing::WithParamInterface<PagesCase> {};

TEST_P(FactorPages, RowsPerPageAndTableBottoms) {
    const PagesCase c = GetParam();
    Print(c.count);
    ASSERT_EQ(p.PageCount(), static_cast<int>(c.rowsPerPage.size()));
    EXPECT_EQ(p.DocumentsEnded(), 1);
    int first = 1;
    for (size_t i = 0; i < c.rowsPerPage.size(); ++i) {
        const int page = static_cast<int>(i) + 1, rows = c.rowsPerPage[i];
        ExpectFramedPage(p, page, i == 0 ? "Control Factors" : "Control Factors (cont.)");
        const PrintRecord box = TableBox(page);
        EXPECT_NEAR(box.x1, 1.0, kTol);
        EXPECT_NEAR(box.y1, 1.25, kTol);
        EXPECT_NEAR(box.x2, 7.6, kTol);
        EXPECT_NEAR(box.y2, 1.25 + 0.3 + 0.2 * rows, kTol);
        const std::vector<std::string> numbers = Numbers(page);
        ASSERT_EQ(numbers.size(), static_cast<size_t>(rows));
        if (rows > 0) {
            EXPECT_EQ(numbers.front(), std::to_string(first));
            EXPECT_EQ(numbers.back(), std::to_string(first + rows - 1));
        }
        first += rows;
    }
}

// 31 rows end at 7.75, 40 at 9.55, and 63 split into 31 + 32 (ending at 7.75 and 7.95).
INSTANTIATE_TEST_SUITE_P(Counts, FactorPages,
                         ::testing::Values(PagesCase{0, {0}}, PagesCase{7, {7}}, PagesCase{31, {31}},
                                           PagesCase{63, {31, 32}}));

// On a printer with a deeper unprintable bottom edge the frame's bottom rule lies higher (9.27 in with 0.75
// in below the printable area): the 40 rows of an L81 that would end at 9.55 share two pages instead.
TEST_F(FactorReport, RowsThatWouldReachTheBottomRuleShareFurtherPages) {
    PageSetup deep;
    deep.MarginBottom = 0.75;
    RecordingSurface printer(deep);
    PrintFactors(printer, r, app, 40, r.FactorName, r.LevelDesc, "Control Factors");
    ASSERT_EQ(printer.PageCount(), 2);
    test::ExpectFramedPage(printer, 2, "Control Factors (cont.)");
    EXPECT_EQ(printer.FindText("Factor 20")->page, 1);
    EXPECT_EQ(printer.FindText("Factor 21")->page, 2);
    for (int page = 1; page <= 2; ++page) {
        for (const PrintRecord& s : printer.Shapes(page))
            if (s.drawWidth != 10) {
                EXPECT_LE(std::max(s.y1, s.y2), BodyBottomInches(printer) + kTol);
            }
        for (const PrintRecord& t : BodyTexts(printer, page))
            EXPECT_LE(t.y2, BodyBottomInches(printer)) << t.text;
    }
}

TEST_F(FactorReport, RowTextsSitOnTheirCentreLines) {
    Print(7);
    const auto body = BodyTexts(p, 1);
    const PrintRecord* heading = p.FindText("Factors");
    ASSERT_NE(heading, nullptr);
    EXPECT_NEAR(heading->x1, 1.37, kTol);
    EXPECT_NEAR(heading->CentreY(), 1.40, kTol);
    for (int level = 1; level <= 4; ++level) {
        const PrintRecord* h = p.FindText("Level " + std::to_string(level));
        ASSERT_NE(h, nullptr);
        EXPECT_NEAR(h->x1, 3.27 + 1.1 * (level - 1), kTol);
    }
    const PrintRecord* name = p.FindText("Factor 3");
    ASSERT_NE(name, nullptr);
    EXPECT_NEAR(name->x1, 1.37, kTol);
    EXPECT_NEAR(name->CentreY(), 1.65 + 0.2 * 2, kTol);
    const PrintRecord* high = p.FindText("High 3");
    ASSERT_NE(high, nullptr);
    EXPECT_NEAR(high->x1, 4.37, kTol);
    EXPECT_NEAR(high->CentreY(), 1.65 + 0.2 * 2, kTol);
    // Column lines at the level columns, and the black corner cell above the numbers.
    int lines = 0, filled = 0;
    for (const PrintRecord& s : p.Shapes(1)) {
        if (s.kind == PrintRecord::Kind::Line && s.drawWidth == 1) {
            ++lines;
            EXPECT_NEAR(s.y2 - s.y1, 0.3 + 0.2 * 7, kTol);
        }
        if (s.kind == PrintRecord::Kind::FilledBox) {
            ++filled;
            EXPECT_NEAR(s.x2, 1.3, kTol);
            EXPECT_NEAR(s.y2, 1.55, kTol);
        }
    }
    EXPECT_EQ(lines, 4);
    EXPECT_EQ(filled, 1);
}

TEST_F(FactorReport, ProjectInformationFollowsTheTable) {
    r.ProjectInfo(3) = "Bore diameter, nominal is best";
    Print(7);
    ASSERT_EQ(p.PageCount(), 1);
    const PrintRecord* heading = p.FindText("Quality Characteristics");
    const PrintRecord* text = p.FindText("Bore diameter, nominal is best");
    ASSERT_NE(heading, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(heading->font.Bold);
    EXPECT_FALSE(text->font.Bold);
    EXPECT_NEAR(heading->x1, 1.0, kTol);
    EXPECT_NEAR(text->x1, 1.25, kTol);
    EXPECT_NEAR(text->y1, heading->y2, kTol);
    // One empty line below the last level text, then half a line up.
    const PrintRecord* last = p.FindText("High 7");
    ASSERT_NE(last, nullptr);
    const double line = last->y2 - last->y1;
    EXPECT_NEAR(heading->y1, last->y2 + line - line / 2, kTol);
    EXPECT_EQ(p.FindText("Case Study/Project Title"), nullptr);
}

TEST_F(FactorReport, ProjectHeadingsInOrderWithHalfALineBetween) {
    for (int e = 1; e <= 4; ++e) r.ProjectInfo(e) = "Entry " + std::to_string(e);
    Print(7);
    const char* headings[] = {"Case Study/Project Title", "Any Notes or User/Experimenter Name",
                              "Quality Characteristics", "Objective of Study"};
    for (int e = 2; e <= 4; ++e) {
        const PrintRecord* before = p.FindText("Entry " + std::to_string(e - 1));
        const PrintRecord* heading = p.FindText(headings[e - 1]);
        ASSERT_NE(before, nullptr);
        ASSERT_NE(heading, nullptr);
        const double line = before->y2 - before->y1;
        EXPECT_NEAR(heading->y1 - before->y2, line / 2, kTol) << headings[e - 1];
    }
    ExpectAboveTheFooter();
}

TEST_F(FactorReport, ProjectInformationBelowAFullPageGoesOnAContinuationPage) {
    for (int e = 1; e <= 4; ++e) r.ProjectInfo(e) = "Entry " + std::to_string(e);
    Print(40);  // the table ends at 9.55 in: no room for a heading and its text above the bottom rule
    ASSERT_EQ(p.PageCount(), 2);
    EXPECT_NEAR(TableBox(1).y2, 9.55, kTol);
    ExpectFramedPage(p, 2, "Control Factors (cont.)");
    const auto second = BodyTexts(p, 2);
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.front().text, "Case Study/Project Title");
    EXPECT_NEAR(second.front().y1, 1.25, kTol);
    ExpectAboveTheFooter();
}

TEST_F(FactorReport, LongNotesBelowALongTableRunOnToFurtherPages) {
    std::string notes;
    for (int i = 1; i <= 40; ++i) notes += "Note line " + std::to_string(i) + "\r\n";
    r.ProjectInfo(1) = "Piston bore study";
    r.ProjectInfo(2) = notes;
    r.ProjectInfo(4) = "Cut the scrap rate";
    Print(63, "Noise Factors");
    ASSERT_EQ(p.PageCount(), 3);
    ExpectFramedPage(p, 3, "Noise Factors (cont.)");
    EXPECT_NE(p.FindText("Note line 40"), nullptr);
    EXPECT_EQ(p.FindText("Objective of Study")->page, 3);
    // The notes continue at the top of the new page, at the text's indent.
    const auto third = BodyTexts(p, 3);
    EXPECT_NEAR(third.front().y1, 1.25, kTol);
    EXPECT_NEAR(third.front().x1, 1.25, kTol);
    ExpectAboveTheFooter();
}

TEST_F(FactorReport, TextsArePrintedWholeAndMissingRowsSkipped) {
    r.FactorName(1) = "A factor name far wider than its column of the table";
    r.LevelDesc(2, 3) = "------------";
    Print(2);
    EXPECT_NE(p.FindText("A factor name far wider than its column of the table"), nullptr);
    EXPECT_NE(p.FindText("------------"), nullptr);
    // A count beyond the tables the caller passes prints the rows it has, without reading past them.
    Table<std::string> names(0, 3);
    Table2<std::string> descriptions(0, 3, 0, 4);
    p.Clear();
    PrintFactors(p, r, app, 5, names, descriptions, "Noise Factors");
    EXPECT_EQ(Numbers(1).size(), 5u);
}

}  // namespace
}  // namespace kv
