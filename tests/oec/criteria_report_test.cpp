// The printed criteria and readings on the recording printer: positions, page breaks and the lines a page
// holds.
#include "oec/criteria_report.h"

#include <gtest/gtest.h>

#include <cmath>

#include "oec/criteria_report_fixture.h"
#include "platform/print/recording_surface.h"

namespace kv {
namespace {

using ReportData = test::CriteriaReportData;

// Prints filled reports to a recording surface and measures what was drawn. FindBox picks out the
// readings box by its page and top edge, which lies at 2.05 plus 0.3 for each criterion, so a null
// result means that no box starts there. The first test checks the layout of one page in detail;
// the second checks where pages break, what continues on the next page and how tall the last box
// is.
const PrintRecord* FindBox(const RecordingSurface& p, int page, double top) {
    for (const PrintRecord& r : p.Records())
        if (r.kind == PrintRecord::Kind::Box && r.page == page && std::abs(r.y1 - top) < 0.005) return &r;
    return nullptr;
}

TEST(CriteriaReport, ThreeCriteriaOnePage) {
    ReportData d(3, 8, 2);
    // The input holds pointers to the tables inside d, so changes made after construction still
    // reach the report.
    d.criteria(1).Worst = -5;
    d.criteria(1).Weight = 60;
    RecordingSurface p;
    PrintOECReport(p, d.in);
    EXPECT_EQ(p.PageCount(), 1);
    EXPECT_EQ(p.DocumentsEnded(), 1);
    for (int k = 1; k <= 3; ++k) {
        const PrintRecord* num = p.FindText(" " + std::to_string(k));
        ASSERT_NE(num, nullptr) << k;
        EXPECT_NEAR(num->CentreY(), 1.4 + 0.3 * k, 0.01) << k;
        EXPECT_NEAR(num->CentreX(), 1.9, 0.01) << k;
    }
    const PrintRecord* worst = p.FindText("-5 ");
    ASSERT_NE(worst, nullptr);
    ASSERT_NE(p.FindText(" 60 "), nullptr);
    const PrintRecord* box = FindBox(p, 1, 2.95);
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(box->x1, 2.0, 0.005);
    EXPECT_NEAR(box->x2 - box->x1, 3.7, 0.005);
    EXPECT_NEAR(box->y2 - box->y1, 3.5, 0.005);
    const PrintRecord* first = p.FindText("Trial 1 Run 1");
    const PrintRecord* last = p.FindText("Trial 8 Run 2");
    ASSERT_TRUE(first && last);
    EXPECT_NEAR(first->CentreY(), 2.95 + 0.4, 0.01);
    // Eight trials of two runs are 16 lines, so the last lies 15 steps of 0.2 below the first, at
    // 6.35.
    EXPECT_NEAR(last->CentreY(), 2.95 + 0.4 + 0.2 * 15, 0.01);
    EXPECT_EQ(p.FindText("Trial 9 Run 1"), nullptr);
    ASSERT_NE(p.FindText("Overall Evaluation Criteria"), nullptr);
    EXPECT_NE(p.FindText("B»"), nullptr);
}

TEST(CriteriaReport, PageBreaks) {
    struct Case {
        int n, trials, samples, pages;
        const char* lastOfPage1;
        const char* firstOfPage2;
        double lastPageBoxHeight;
    };
    // Three criteria leave 32 lines a page: 16 x 3 = 48 lines break after 10 x 3 + 2, which is
    // trial 11 run 2, and 16 remain. Nine criteria leave 23: 324 lines fill 14 pages and put 2 on
    // the fifteenth, in a box of 0.3 + 0.2 x 2 = 0.7.
    const Case cases[] = {
        {3, 16, 3, 2, "Trial 11 Run 2", "Trial 11 Run 3", 0.3 + 0.2 * 16},
        {9, 81, 4, 15, "Trial 6 Run 3", "Trial 6 Run 4", 0.7},
        {3, 16, 2, 1, "Trial 16 Run 2", nullptr, 0.3 + 0.2 * 32},  // exactly one full page
        {3, 8, 0, 1, nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        ReportData d(c.n, c.trials, c.samples);
        RecordingSurface p;
        PrintOECReport(p, d.in);
        EXPECT_EQ(p.PageCount(), c.pages) << c.n << "x" << c.trials << "x" << c.samples;
        const double top = 2.05 + 0.3 * c.n;
        const std::vector<PrintRecord> page1 = p.Texts(1);
        if (c.lastOfPage1) {
            const PrintRecord* last = nullptr;
            for (const PrintRecord& r : page1)
                if (r.text.rfind("Trial ", 0) == 0 && r.text.find(" Run ") != std::string::npos) last = &r;
            ASSERT_NE(last, nullptr);
            EXPECT_EQ(last->text, c.lastOfPage1);
        }
        if (c.firstOfPage2) {
            const std::vector<PrintRecord> page2 = p.Texts(2);
            bool cont = false;
            std::string first;
            for (const PrintRecord& r : page2) {
                cont = cont || r.text == "Overall Evaluation Criteria (cont.)";
                if (first.empty() && r.text.rfind("Trial ", 0) == 0 &&
                    r.text.find(" Run ") != std::string::npos)
                    first = r.text;
            }
            EXPECT_TRUE(cont);
            EXPECT_EQ(first, c.firstOfPage2);
        }
        const PrintRecord* box = FindBox(p, c.pages, top);
        if (c.samples == 0) {
            EXPECT_EQ(box, nullptr);
            continue;
        }
        ASSERT_NE(box, nullptr);
        EXPECT_NEAR(box->y2 - box->y1, c.lastPageBoxHeight, 0.005);
        if (c.n == 9) {
            EXPECT_NEAR(box->x1, 0.2, 0.005);
            EXPECT_NEAR(box->x2 - box->x1, 7.3, 0.005);
        }
    }
    const int perPage[] = {36, 35, 33, 32, 30, 29, 27, 26, 24, 23};
    for (int n = 0; n <= 9; ++n) EXPECT_EQ(CriteriaReportLinesPerPage(n), perPage[n]) << n;
}

}  // namespace
}  // namespace kv
