// The printed conditions on the recording printer: the list of all conditions with its page breaks by
// position, and the one-condition report with its one or two tables.
#include "design/condition_reports.h"

#include <gtest/gtest.h>

#include "design/report_steps.h"
#include "report_checks.h"

namespace kv {
namespace {

using test::BodyTexts;
using test::ExpectFramedPage;
using test::kTol;
using test::TextsAtX;

class ConditionReports : public test::ReportTest {
  protected:
    // The list's positions are those of a printable area as tall as the letter sheet; a printer with
    // unprintable edges moves its limit up with the frame (below).
    ConditionReports() : ReportTest(test::WholeSheet()) {}
    // `conditions` conditions of `items` items each: factor "F<k>", description "D<k>-<c>", level "1".
    void Fill(int items, int conditions) {
        r.ConditionTable.ReDim(1, items, 1, conditions);
        for (int c = 1; c <= conditions; ++c)
            for (int k = 1; k <= items; ++k)
                r.ConditionTable(k, c) = {"F" + std::to_string(k),
                                          "D" + std::to_string(k) + "-" + std::to_string(c), "1"};
        order.ReDim(1, conditions);
        for (int c = 1; c <= conditions; ++c) order(c) = static_cast<int16_t>(conditions + 1 - c);
    }

    Table<int16_t> order;
};

TEST_F(ConditionReports, ListPrintsHeadingsAndItemsAtTheirSteps) {
    Fill(3, 2);
    PrintConditionList(p, r, app, "Trial Conditions", 2, 3, order);
    ASSERT_EQ(p.PageCount(), 1);
    EXPECT_EQ(p.DocumentsEnded(), 1);
    ExpectFramedPage(p, 1, "Trial Conditions");

    const auto body = BodyTexts(p, 1);
    const auto headings = TextsAtX(body, 1.0);
    ASSERT_EQ(headings.size(), 2u);
    EXPECT_EQ(headings[0].text, "Trial Condition 1 (Randomly selected order 2)");
    EXPECT_NEAR(headings[0].y1, 1.6, kTol);
    EXPECT_EQ(headings[1].text, "Trial Condition 2 (Randomly selected order 1)");
    EXPECT_NEAR(headings[1].y1, 2.05 + 0.35, kTol);
    EXPECT_EQ(headings[0].font.Name, "Times New Roman");
    EXPECT_DOUBLE_EQ(headings[0].font.Size, 10);

    const auto names = TextsAtX(body, 2.0), descs = TextsAtX(body, 4.0), levels = TextsAtX(body, 5.2);
    ASSERT_EQ(names.size(), 6u);
    ASSERT_EQ(descs.size(), 6u);
    ASSERT_EQ(levels.size(), 6u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(names[static_cast<size_t>(k)].text, "F" + std::to_string(k + 1));
        EXPECT_NEAR(names[static_cast<size_t>(k)].y1, 1.75 + 0.15 * k, kTol);
        EXPECT_NEAR(descs[static_cast<size_t>(k)].y1, 1.75 + 0.15 * k, kTol);
    }
    EXPECT_EQ(descs[3].text, "D1-2");
}

TEST_F(ConditionReports, ListBreaksAConditionThatWouldStartTooLow) {
    // Each condition of 3 items takes 0.8 in: after ten, y is 9.25 and 9.25 + 0.4 passes 9.5.
    Fill(3, 12);
    PrintConditionList(p, r, app, "Trial Conditions", 12, 3, order);
    ASSERT_EQ(p.PageCount(), 2);
    ExpectFramedPage(p, 1, "Trial Conditions");
    ExpectFramedPage(p, 2, "Trial Conditions (cont)");
    EXPECT_EQ(TextsAtX(BodyTexts(p, 1), 1.0).size(), 10u);
    const auto second = TextsAtX(BodyTexts(p, 2), 1.0);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].text, "Trial Condition 11 (Randomly selected order 2)");  // no " (cont)"
    EXPECT_NEAR(second[0].y1, 1.6, kTol);
    EXPECT_NEAR(TextsAtX(BodyTexts(p, 2), 2.0)[0].y1, 1.75, kTol);
    EXPECT_EQ(p.DocumentsEnded(), 1);
}

// A position that reaches the limit exactly is not past it, however the steps of 0.35 and 0.15 add up.
TEST_F(ConditionReports, ListKeepsWhatEndsExactlyAtItsLimitAndItsLimitAboveTheFooter) {
    // Conditions of 7 items take 1.4 in: the sixth heading prints at 8.6, its sixth item at 9.5, and its
    // seventh item, tested at y = 9.5, at 9.65 on the same page.
    //
    // With quarter-inch unprintable edges the frame's bottom rule lies at 9.74 in rather than 10.2: the limit
    // moves up as far (to 9.03), so the lowest item ends as far above the rule as on the whole sheet; the
    // item tested at y = 9.05 goes on.
    struct Case {
        PageSetup page;
        size_t itemsOnFirst;
        double lastY;
        const char* nextHeading;
    };
    for (const Case& c : {Case{test::WholeSheet(), 42, 9.65, "Trial Condition 7 (Randomly selected order 1)"},
                          Case{PageSetup{}, 38, 9.05, "Trial Condition 6 (cont)"}}) {
        RecordingSurface printer(c.page);
        Fill(7, 7);
        PrintConditionList(printer, r, app, "Trial Conditions", 7, 7, order);
        ASSERT_EQ(printer.PageCount(), 2);
        const auto items = TextsAtX(BodyTexts(printer, 1), 2.0);
        ASSERT_EQ(items.size(), c.itemsOnFirst);
        EXPECT_NEAR(items.back().y1, c.lastY, kTol);
        EXPECT_EQ(TextsAtX(BodyTexts(printer, 2), 1.0).at(0).text, c.nextHeading);
        for (int page = 1; page <= 2; ++page)
            for (const PrintRecord& t : BodyTexts(printer, page))
                EXPECT_LE(t.y2 + 0.35, BodyBottomInches(printer)) << t.text;
    }

    // After one condition of 50 items y is 9.1: the next heading (9.1 + 0.4 = 9.5) stays on the page at 9.45,
    // its first item at 9.6, and only its second goes on.
    p.Clear();
    Fill(50, 2);
    PrintConditionList(p, r, app, "Trial Conditions", 2, 50, order);
    ASSERT_EQ(p.PageCount(), 2);
    const auto headings = TextsAtX(BodyTexts(p, 1), 1.0);
    ASSERT_EQ(headings.size(), 2u);
    EXPECT_NEAR(headings[1].y1, 9.45, kTol);
    EXPECT_NEAR(TextsAtX(BodyTexts(p, 1), 2.0).back().y1, 9.6, kTol);
    EXPECT_EQ(TextsAtX(BodyTexts(p, 2), 1.0).at(0).text, "Trial Condition 2 (cont)");
}

TEST_F(ConditionReports, ListContinuesAConditionWhoseItemsRunOver) {
    // One condition of 63 items: item 53 prints at 9.55; before item 54 y is 9.55, past 9.5.
    Fill(63, 1);
    PrintConditionList(p, r, app, "noise conditions ", 1, 63, order);
    ASSERT_EQ(p.PageCount(), 2);
    ExpectFramedPage(p, 2, "noise conditions  (cont)");
    const auto first = TextsAtX(BodyTexts(p, 1), 2.0);
    ASSERT_EQ(first.size(), 53u);
    EXPECT_NEAR(first.back().y1, 9.55, kTol);
    EXPECT_EQ(TextsAtX(BodyTexts(p, 1), 1.0)[0].text, "Noise Condition 1 (Randomly selected order 1)");

    const auto cont = TextsAtX(BodyTexts(p, 2), 1.0);
    ASSERT_EQ(cont.size(), 1u);
    EXPECT_EQ(cont[0].text, "Noise Condition 1 (cont)");
    EXPECT_NEAR(cont[0].y1, 1.25, kTol);
    const auto rest = TextsAtX(BodyTexts(p, 2), 2.0);
    ASSERT_EQ(rest.size(), 10u);
    EXPECT_EQ(rest[0].text, "F54");
    EXPECT_NEAR(rest[0].y1, 1.4, kTol);
}

TEST_F(ConditionReports, ListOfConditionsWithoutItemsPrintsTheHeadingsAlone) {
    Fill(1, 2);
    PrintConditionList(p, r, app, "Trial Conditions", 2, 0, order);
    const auto body = BodyTexts(p, 1);
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(body[1].text, "Trial Condition 2 (Randomly selected order 1)");
}

// The one-condition report on letter paper: W = 12240 twips, one table from 2.25 in to 6.25 in, two tables
// from 0.625 in (3.5 in each, the right one from 4.375 in) with the middle line at 4.25 in.
struct OneConditionCase {
    int items;
    int left, right;  // rows of the left and the right table
};

class OneCondition : public ConditionReports, public ::testing::WithParamInterface<OneConditionCase> {};

TEST_P(OneCondition, OneTableUpTo32ItemsThenTwoSideBySide) {
    const OneConditionCase c = GetParam();
    Fill(c.items, 1);
    PrintTrialCondition(p, r, app, "Trial Conditions", 3, c.items, 7);
    ASSERT_EQ(p.PageCount(), 1);
    ExpectFramedPage(p, 1, "Trial Conditions");
    const auto body = BodyTexts(p, 1);
    const PrintRecord* heading = p.FindText("Trial Condition 3 (Randomly Selected Order 7)");
    ASSERT_NE(heading, nullptr);
    EXPECT_NEAR(heading->y1, 1.5, kTol);
    EXPECT_NEAR(heading->CentreX(), 4.25, kTol);

    const bool two = c.right > 0;
    const double left = two ? 0.625 : 2.25, width = two ? 3.5 : 4.0;
    const auto leftColumn = TextsAtX(body, left);
    ASSERT_EQ(leftColumn.size(), static_cast<size_t>(c.left + 1));
    EXPECT_EQ(leftColumn[0].text, "Factors");
    EXPECT_EQ(leftColumn[1].text, "F1");
    EXPECT_EQ(TextsAtX(body, left + 2.0).size(), static_cast<size_t>(c.left + 1));
    const PrintRecord* level = p.FindText("Level #");
    ASSERT_NE(level, nullptr);
    EXPECT_NEAR(level->x2, left + width, kTol);

    // The 4-inch rule of width 3 under the heading, and one rule of width 1 under each table's headings.
    int wide = 0, thin = 0;
    for (const PrintRecord& s : p.Shapes(1)) {
        if (s.drawWidth == 3) {
            ++wide;
            EXPECT_NEAR(s.x1, 2.25, kTol);
            EXPECT_NEAR(s.x2, 6.25, kTol);
        }
        if (s.drawWidth == 1 && s.y1 == s.y2) ++thin;
    }
    EXPECT_EQ(wide, 1);
    EXPECT_EQ(thin, two ? 2 : 1);
    if (!two) return;

    const auto rightColumn = TextsAtX(body, 4.375);
    ASSERT_EQ(rightColumn.size(), static_cast<size_t>(c.right + 1));
    EXPECT_EQ(rightColumn[1].text, "F" + std::to_string(c.left + 1));
    EXPECT_NEAR(rightColumn[0].y1, leftColumn[0].y1, kTol);  // both tables start at the same height
    const auto shapes = p.Shapes(1);
    const PrintRecord* middle = nullptr;
    for (const PrintRecord& s : shapes)
        if (s.kind == PrintRecord::Kind::Line && std::abs(s.x1 - 4.25) < kTol) middle = &s;
    ASSERT_NE(middle, nullptr);
    EXPECT_NEAR(middle->x2, 4.25, kTol);
    EXPECT_NEAR(middle->y1, leftColumn.back().y2, kTol);  // from the left table's bottom up to the top
    EXPECT_NEAR(middle->y2, leftColumn[0].y1, kTol);
}

INSTANTIATE_TEST_SUITE_P(Items, OneCondition,
                         ::testing::Values(OneConditionCase{7, 7, 0}, OneConditionCase{32, 32, 0},
                                           OneConditionCase{33, 17, 16}, OneConditionCase{34, 17, 17},
                                           OneConditionCase{63, 32, 31}));

TEST_F(ConditionReports, OnlyTheExactTrialTitleGivesTheTrialWording) {
    Fill(2, 1);
    PrintTrialCondition(p, r, app, "Noise Conditions", 2, 2, 1);
    EXPECT_NE(p.FindText("Noise Condition 2 (Randomly Selected Order 1)"), nullptr);
    p.Clear();
    PrintTrialCondition(p, r, app, "trial conditions", 2, 2, 1);
    EXPECT_NE(p.FindText("Noise Condition 2 (Randomly Selected Order 1)"), nullptr);
}

TEST_F(ConditionReports, AnOfflinePrinterPrintsNothingAndReportsNothing) {
    Fill(3, 2);
    p.SetOffline(true);
    PrintConditionList(p, r, app, "Trial Conditions", 2, 3, order);
    PrintTrialCondition(p, r, app, "Trial Conditions", 1, 3, 1);
    EXPECT_TRUE(p.Texts().empty());
}

}  // namespace
}  // namespace kv
