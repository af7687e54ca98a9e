// The array report on the recording printer: pitches, rectangles, column numbers (stacked from 10 at the
// narrow pitch), row labels and cells, and the arrays that are shared out over further pages.
#include "design/array_report.h"

#include <gtest/gtest.h>

#include "design/report_steps.h"
#include "report_checks.h"

namespace kv {
namespace {

using test::BodyTexts;
using test::ExpectFramedPage;
using test::kTol;

class ArrayReport : public test::ReportTest {
  protected:
    void SetUp() override {
        ReportTest::SetUp();
        // Levels that tell the cells apart: 1 + (c + t) mod 2.
        for (int c = 1; c <= 63; ++c)
            for (int t = 1; t <= 81; ++t) r.InnerArray(c, t) = static_cast<uint8_t>(1 + (c + t) % 2);
    }

    void Print(int trials, int columns, const std::string& title = "Inner Array") {
        PrintArray(p, r, app, trials, columns, r.InnerArray, title);
    }
    // The column numbers of a page (printed in size 8), in order.
    std::vector<PrintRecord> Numbers(int page) const {
        std::vector<PrintRecord> small;
        for (const PrintRecord& t : BodyTexts(p, page))
            if (t.font.Size == 8) small.push_back(t);
        return small;
    }
    const PrintRecord* Label(int trial) const { return p.FindText("Trial " + std::to_string(trial)); }
    // Every text and shape of the body within the printable area.
    void ExpectOnThePaper() const {
        for (const PrintRecord& t : p.Records()) {
            if (t.kind == PrintRecord::Kind::NewPage || t.kind == PrintRecord::Kind::EndDoc) continue;
            EXPECT_LE(std::max(t.x1, t.x2), p.PrintableWidthInches() + kTol) << t.text;
            EXPECT_LE(std::max(t.y1, t.y2), p.PrintableHeightInches() + kTol) << t.text;
        }
    }
};

TEST_F(ArrayReport, L8GridWithItsNumbersLabelsAndCells) {
    Print(8, 7);
    ASSERT_EQ(p.PageCount(), 1);
    EXPECT_EQ(p.DocumentsEnded(), 1);
    ExpectFramedPage(p, 1, "Inner Array");

    // Four rectangles from (0.9, 1.25): the grid 2.6 by 2.9 (width 1), band and label column (width 6), and
    // the black corner cell.
    std::vector<PrintRecord> boxes;
    for (const PrintRecord& s : p.Shapes(1))
        if (s.kind != PrintRecord::Kind::Line) boxes.push_back(s);
    ASSERT_EQ(boxes.size(), 4u);
    const double corners[4][2] = {{3.5, 4.15}, {3.5, 1.75}, {1.4, 4.15}, {1.4, 1.75}};
    const int widths[4] = {1, 6, 6, 6};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(boxes[i].x1, 0.9, kTol);
        EXPECT_NEAR(boxes[i].y1, 1.25, kTol);
        EXPECT_NEAR(boxes[i].x2, corners[i][0], kTol) << i;
        EXPECT_NEAR(boxes[i].y2, corners[i][1], kTol) << i;
        EXPECT_EQ(boxes[i].drawWidth, widths[i]);
    }
    EXPECT_EQ(boxes[3].kind, PrintRecord::Kind::FilledBox);

    const PrintRecord* heading = p.FindText("Columns");
    ASSERT_NE(heading, nullptr);
    EXPECT_NEAR(heading->CentreX(), 1.4 + 2.1 / 2, kTol);
    EXPECT_NEAR(heading->CentreY(), 1.35, kTol);
    const auto numbers = Numbers(1);
    ASSERT_EQ(numbers.size(), 7u);
    for (int c = 1; c <= 7; ++c) {
        const PrintRecord& number = numbers[static_cast<size_t>(c - 1)];
        EXPECT_EQ(number.text, std::to_string(c));
        EXPECT_NEAR(number.CentreX(), 1.4 + 0.3 * (c - 1) + 0.15, kTol);
        EXPECT_NEAR(number.CentreY(), 1.65, kTol);
    }
    for (int t = 1; t <= 8; ++t) {
        ASSERT_NE(Label(t), nullptr);
        EXPECT_NEAR(Label(t)->CentreX(), 1.15, kTol);
        EXPECT_NEAR(Label(t)->CentreY(), 1.75 + 0.3 * (t - 1) + 0.15, kTol);
        EXPECT_DOUBLE_EQ(Label(t)->font.Size, 10);
    }
    EXPECT_EQ(p.FindText("Trial 9"), nullptr);
    // Every cell holds its level; column 3 of trial 2 (centre 2.15, 2.2) holds 1 + 5 mod 2 = 2.
    int cells = 0;
    for (const PrintRecord& t : BodyTexts(p, 1))
        if (t.font.Size == 10 && (t.text == "1" || t.text == "2")) {
            ++cells;
            if (std::abs(t.CentreX() - 2.15) < kTol && std::abs(t.CentreY() - 2.2) < kTol) {
                EXPECT_EQ(t.text, "2");
            }
        }
    EXPECT_EQ(cells, 56);
}

struct PitchCase {
    int trials, columns;
    double rp, cp;
};

class ArrayPitches : public ArrayReport, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(ArrayPitches, RowAndColumnPitches) {
    const PitchCase c = GetParam();
    Print(c.trials, c.columns);
    ASSERT_NE(Label(2), nullptr);
    EXPECT_NEAR(Label(2)->CentreY() - Label(1)->CentreY(), c.rp, kTol);
    EXPECT_NEAR(Label(1)->CentreY(), 1.75 + c.rp / 2, kTol);
    // Column 2's number sits one column pitch right of column 1's.
    const auto numbers = Numbers(1);
    ASSERT_GE(numbers.size(), 2u);
    EXPECT_NEAR(numbers[1].CentreX() - numbers[0].CentreX(), c.cp, kTol);
    ExpectOnThePaper();
}

INSTANTIATE_TEST_SUITE_P(Sizes, ArrayPitches,
                         ::testing::Values(PitchCase{27, 13, 0.3, 0.3}, PitchCase{28, 13, 0.12, 0.3},
                                           PitchCase{16, 30, 0.3, 0.3}, PitchCase{32, 31, 0.12, 0.1},
                                           PitchCase{64, 63, 0.12, 0.1}));

// The grid stays above the frame's bottom rule, which lies at 10.2 of the frame's 11 units of the printable
// height: with the whole letter sheet printable the L27 ends at 9.85 on one page; with the default printer's
// quarter-inch edges the rule lies at 9.74 and the trials are shared out over two pages.
TEST_F(ArrayReport, L27StaysAboveTheFooter) {
    RecordingSurface sheet(test::WholeSheet());
    PrintArray(sheet, r, app, 27, 13, r.InnerArray, "Inner Array");
    ASSERT_EQ(sheet.PageCount(), 1);
    EXPECT_NEAR(sheet.Shapes(1)[2].y2, 9.85, kTol);  // after the two frame rules, the grid

    Print(27, 13);
    ASSERT_EQ(p.PageCount(), 2);
    ExpectFramedPage(p, 2, "Inner Array (cont.)");
    EXPECT_EQ(Label(14)->page, 1);
    EXPECT_EQ(Label(15)->page, 2);
    EXPECT_NEAR(Label(15)->CentreY(), 1.75 + 0.15, kTol);
    for (int page = 1; page <= 2; ++page)
        for (const PrintRecord& s : p.Shapes(page))
            if (s.drawWidth != 10) {
                EXPECT_LE(std::max(s.y1, s.y2), BodyBottomInches(p) + kTol) << page;
            }
}

TEST_F(ArrayReport, L32StacksTwoDigitColumnNumbers) {
    Print(32, 31);
    ASSERT_EQ(p.PageCount(), 1);
    const auto small = Numbers(1);
    ASSERT_EQ(small.size(), 9u + 2 * 22u);
    // Column 9: one digit at 1.65. Column 10: "1" at 1.53 over "0" at 1.65. Column 31: "3" over "1".
    EXPECT_EQ(small[8].text, "9");
    EXPECT_NEAR(small[8].CentreY(), 1.65, kTol);
    EXPECT_EQ(small[9].text, "1");
    EXPECT_NEAR(small[9].CentreY(), 1.53, kTol);
    EXPECT_EQ(small[10].text, "0");
    EXPECT_NEAR(small[10].CentreY(), 1.65, kTol);
    EXPECT_NEAR(small[9].CentreX(), small[10].CentreX(), kTol);
    EXPECT_NEAR(small[10].CentreX(), 1.4 + 0.1 * 9 + 0.05, kTol);
    EXPECT_EQ(small[small.size() - 2].text, "3");
    EXPECT_EQ(small.back().text, "1");
}

TEST_F(ArrayReport, L81RunsOnToASecondPage) {
    Print(81, 40, "Outer Array");
    ASSERT_EQ(p.PageCount(), 2);
    EXPECT_EQ(p.DocumentsEnded(), 1);
    ExpectFramedPage(p, 1, "Outer Array");
    ExpectFramedPage(p, 2, "Outer Array (cont.)");
    EXPECT_EQ(Label(41)->page, 1);
    ASSERT_NE(Label(42), nullptr);
    EXPECT_EQ(Label(42)->page, 2);
    EXPECT_NEAR(Label(42)->CentreY(), 1.75 + 0.06, kTol);
    EXPECT_EQ(Label(81)->page, 2);
    // Each page carries all 40 column numbers (9 single, 31 stacked).
    for (int page = 1; page <= 2; ++page) EXPECT_EQ(Numbers(page).size(), 9u + 2 * 31u) << page;
    ExpectOnThePaper();
}

TEST_F(ArrayReport, L54SharesItsWideColumnsOverTwoPages) {
    Print(54, 26);
    ASSERT_EQ(p.PageCount(), 2);
    ExpectFramedPage(p, 2, "Inner Array (cont.)");
    // Columns 1..13 then 14..26, each page labelled with its own numbers and its rows again.
    const auto second = Numbers(2);
    ASSERT_EQ(second.size(), 13u);
    EXPECT_EQ(second.front().text, "14");
    EXPECT_NEAR(second.front().CentreX(), 1.55, kTol);
    EXPECT_EQ(second.back().text, "26");
    EXPECT_EQ(Label(54)->page, 1);
    int labels = 0;
    for (const PrintRecord& t : BodyTexts(p, 2)) labels += t.text.rfind("Trial ", 0) == 0;
    EXPECT_EQ(labels, 54);
    ExpectOnThePaper();
}

TEST_F(ArrayReport, NoColumnsGivesTheEmptyGridOnly) {
    Print(8, 0);
    const auto body = BodyTexts(p, 1);
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0].text, "Columns");
    EXPECT_EQ(p.Shapes(1).size(), 2u + 4u);
}

TEST_F(ArrayReport, UnusedColumnsPrintZeros) {
    for (int t = 1; t <= 4; ++t) r.InnerArray(2, t) = 0;
    Print(4, 3);
    int zeros = 0;
    for (const PrintRecord& t : BodyTexts(p, 1))
        if (t.text == "0") {
            ++zeros;
            EXPECT_NEAR(t.CentreX(), 1.85, kTol);
        }
    EXPECT_EQ(zeros, 4);
}

}  // namespace
}  // namespace kv
