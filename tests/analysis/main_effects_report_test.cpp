// The main-effects report on the recording surface: texts, positions to 0.01 inch, rules, pages.
#include "analysis/main_effects_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "analysis/analysis_fixture.h"
#include "analysis/main_effects_report_fixture.h"
#include "core/app_state.h"
#include "platform/print/recording_surface.h"

namespace kv {
namespace {

using testing::Experiment;
constexpr double kTol = 0.01;

struct Report {
    RecordingSurface printer;
    AppState app;

    void Print(Experiment& e) {
        PrintMainEffects(printer, e.r, app, e.a, StoredMainEffectsDifferences(e.r, e.a));
    }

    const PrintRecord& Text(const std::string& t, int occurrence = 1) {
        const PrintRecord* p = printer.FindText(t, occurrence);
        EXPECT_NE(p, nullptr) << '"' << t << '"';
        static const PrintRecord none;
        return p ? *p : none;
    }
    // The outline of the table: the box of line width 1 at the table's corner.
    std::optional<PrintRecord> Outline(int page) {
        for (const PrintRecord& s : printer.Shapes(page))
            if (s.kind == PrintRecord::Kind::Box && s.drawWidth == 1 && std::abs(s.x1 - 1.0) < kTol &&
                std::abs(s.y1 - 1.25) < kTol)
                return s;
        return std::nullopt;
    }
    std::vector<double> VerticalRules(int page) {
        std::vector<double> xs;
        for (const PrintRecord& s : printer.Shapes(page))
            if (s.kind == PrintRecord::Kind::Line && s.x1 == s.x2) xs.push_back(s.x1);
        return xs;
    }
    double Width(const std::string& text) {
        printer.SetScaleMode(vbInches);
        printer.SetFontName("Times New Roman");
        printer.SetFontSize(10);
        return printer.TextWidth(text);
    }
};

// The worked L8: factors in columns 1, 2, 4 and 7. Column 1 averages (12.5 + 15.25 + 11 + 18.75) / 4 = 14.375
// at level 1 and (20.5 + 25 + 14 + 17.25) / 4 = 19.1875 at level 2, shown 19.187; L2 - L1 = 4.812.
// Column 7: levels 1 (trials 1, 4, 6, 7) 70.25 / 4 = 17.5625 and 2 (2, 3, 5, 8) 64 / 4 = 16, L2 - L1 =
// -1.562.
TEST(MainEffectsReport, TwoLevelTableWithItsRulesHeadingsAndRows) {
    auto e = testing::WorkedL8();
    ComputeLevelAverages(e->r, e->a);
    SelectLevelDifference(e->r, e->a, "L2 - L1");
    Report rep;
    rep.Print(*e);

    EXPECT_EQ(rep.printer.DocumentsEnded(), 1);
    EXPECT_EQ(rep.printer.PageCount(), 1);
    EXPECT_NE(rep.printer.FindText("Main Effects"), nullptr);

    const std::optional<PrintRecord> outline = rep.Outline(1);
    ASSERT_TRUE(outline);
    EXPECT_NEAR(outline->x2, 5.6, kTol);
    EXPECT_NEAR(outline->y2, 1.25 + 0.3 + 4 * 0.2, kTol);
    int heavy = 0, filled = 0;
    for (const PrintRecord& s : rep.printer.Shapes(1)) {
        if (s.kind == PrintRecord::Kind::Box && s.drawWidth == 6) ++heavy;
        if (s.kind == PrintRecord::Kind::FilledBox) {
            ++filled;
            EXPECT_NEAR(s.x2 - s.x1, 0.3, kTol);
            EXPECT_NEAR(s.y2 - s.y1, 0.3, kTol);
        }
    }
    EXPECT_EQ(heavy, 2) << "the number column and the heading band";
    EXPECT_EQ(filled, 1);
    const std::vector<double> rules = rep.VerticalRules(1);
    ASSERT_EQ(rules.size(), 3u);
    EXPECT_NEAR(rules[0], 3.2, kTol);
    EXPECT_NEAR(rules[1], 4.0, kTol);
    EXPECT_NEAR(rules[2], 4.8, kTol);

    const PrintRecord& factors = rep.Text("Factors");
    EXPECT_NEAR(factors.CentreX(), 2.25, kTol);
    EXPECT_NEAR(factors.CentreY(), 1.40, kTol);
    EXPECT_EQ(factors.font.Name, "Times New Roman");
    EXPECT_EQ(factors.font.Size, 10);
    EXPECT_NEAR(rep.Text("Level 1").CentreX(), 3.6, kTol);
    EXPECT_NEAR(rep.Text("Level 2").CentreX(), 4.4, kTol);
    EXPECT_EQ(rep.printer.FindText("Level 3"), nullptr);
    const PrintRecord& heading = rep.Text("L2 - L1");
    EXPECT_NEAR(heading.x1, 5.2 - rep.Width("Lev 2-Lev 1") / 2, kTol);
    EXPECT_NEAR(heading.y1, factors.y1, kTol);

    // Rows in column order 1, 2, 4, 7.
    const struct Row {
        const char* number;
        const char* name;
        const char* level1;
        const char* level2;
        const char* difference;
    } rows[] = {{"1", "F1", "14.375", "19.187", "4.812 "},
                {"2", "F2", "18.312", "15.25", "-3.062 "},
                {"4", "F4", "14.5", "19.062", "4.562 "},
                {"7", "F7", "17.562", "16", "-1.562 "}};
    for (int r = 0; r < 4; ++r) {
        const double middle = 1.65 + 0.2 * r;
        const PrintRecord& number = rep.Text(rows[r].number);
        EXPECT_NEAR(number.CentreX(), 1.15, kTol) << r;
        EXPECT_NEAR(number.CentreY(), middle, kTol) << r;
        const PrintRecord& name = rep.Text(rows[r].name);
        EXPECT_NEAR(name.x1, 1.37, kTol) << r;
        EXPECT_NEAR(name.CentreY(), middle, kTol) << r;
        const PrintRecord& l1 = rep.Text(rows[r].level1);
        EXPECT_NEAR(l1.x1, 3.27, kTol) << r;
        EXPECT_NEAR(l1.y1, name.y1, kTol) << r;
        EXPECT_NEAR(rep.Text(rows[r].level2).x1, 4.07, kTol) << r;
        const PrintRecord& diff = rep.Text(rows[r].difference);
        EXPECT_NEAR(diff.x1, 4.87, kTol) << r;
        EXPECT_NEAR(diff.y1, name.y1, kTol) << r;
    }
    EXPECT_EQ(rep.printer.FindText("3"), nullptr) << "unused columns are left out without a gap";
}

TEST(MainEffectsReport, ThirtyOneRowsToAPageAndTheRestOnAContinuationPage) {
    const struct Case {
        int listed;
        int pages;
        double firstHeight, secondHeight;
    } cases[] = {{0, 1, 0.3, 0}, {31, 1, 6.5, 0}, {32, 2, 6.5, 0.5}, {63, 2, 6.5, 6.7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listed);
        auto e = testing::TwoLevelColumns(c.listed);
        // Distinct difference texts, so that each row's own text can be found where it belongs.
        for (int k = 1; k <= c.listed; ++k) e->a.MainEffectsDifferenceText(k) = "d" + std::to_string(k);
        Report rep;
        rep.Print(*e);
        EXPECT_EQ(rep.printer.DocumentsEnded(), 1);
        ASSERT_EQ(rep.printer.PageCount(), c.pages);
        const std::optional<PrintRecord> first = rep.Outline(1);
        ASSERT_TRUE(first);
        EXPECT_NEAR(first->y2 - first->y1, c.firstHeight, kTol);
        EXPECT_NE(rep.printer.FindText("Factors"), nullptr) << "headings even without rows";
        if (c.listed >= 31) {
            const PrintRecord& last = rep.Text("d31");
            EXPECT_EQ(last.page, 1);
            EXPECT_NEAR(last.CentreY(), 1.65 + 0.2 * 30, kTol);
        }
        if (c.pages == 2) {
            const std::optional<PrintRecord> second = rep.Outline(2);
            ASSERT_TRUE(second);
            EXPECT_NEAR(second->y2 - second->y1, c.secondHeight, kTol);
            const PrintRecord& title = rep.Text("Main Effects (cont.)");
            EXPECT_EQ(title.page, 2);
            const PrintRecord& next = rep.Text("d32");
            EXPECT_EQ(next.page, 2);
            EXPECT_NEAR(next.CentreY(), 1.65, kTol)
                << "the continuation starts again at the top of the table";
            const PrintRecord& number = rep.Text("32");
            EXPECT_EQ(number.page, 2);
            EXPECT_NEAR(number.CentreY(), 1.65, kTol);
            int factorsHeadings = 0;
            for (const PrintRecord& t : rep.printer.Texts(2)) factorsHeadings += t.text == "Factors";
            EXPECT_EQ(factorsHeadings, 1) << "the headings again on the second page";
        }
    }
}

// Mixed levels: an L18 whose two-level column 1 has no level 3. Its level-3 cell stays empty (not "0", which
// would read as an average of 0) and a difference involving level 3 is "n/a". The chosen difference heads
// its column.
TEST(MainEffectsReport, MixedLevelsLeaveAbsentLevelsEmpty) {
    Experiment e(testing::kL18);
    std::vector<double> y;
    for (int t = 1; t <= 18; ++t) y.push_back(t);
    e.TrialValues(y);
    for (int c = 3; c <= 8; ++c) e.MarkUnused(c);
    ComputeLevelAverages(e.r, e.a);
    ASSERT_EQ(e.r.MaxLevels, 3);
    SelectLevelDifference(e.r, e.a, "L3 - L1");
    Report rep;
    rep.Print(e);

    const std::optional<PrintRecord> outline = rep.Outline(1);
    ASSERT_TRUE(outline);
    EXPECT_NEAR(outline->x2, 6.4, kTol);
    EXPECT_EQ(rep.VerticalRules(1).size(), 4u);
    EXPECT_NEAR(rep.VerticalRules(1).back(), 5.6, kTol);
    EXPECT_NEAR(rep.Text("Level 3").CentreX(), 5.2, kTol);
    const PrintRecord& heading = rep.Text("L3 - L1");
    EXPECT_NEAR(heading.x1, 6.0 - rep.Width("Lev 2-Lev 1") / 2, kTol);

    // Column 1: trials 1-9 at level 1 (average 45 / 9 = 5), 10-18 at level 2 (126 / 9 = 14). Column 2: levels
    // 1, 2, 3 on trials 1-3 and 10-12 (39 / 6 = 6.5), 4-6 and 13-15 (57 / 6 = 9.5), 7-9 and 16-18 (75 / 6 =
    // 12.5); L3 - L1 = 6.
    const PrintRecord& name1 = rep.Text("F1");
    const PrintRecord& name2 = rep.Text("F2");
    std::vector<std::string> row1, row2;
    for (const PrintRecord& t : rep.printer.Texts(1)) {
        if (std::abs(t.y1 - name1.y1) < kTol && t.x1 > 3) row1.push_back(t.text);
        if (std::abs(t.y1 - name2.y1) < kTol && t.x1 > 3) row2.push_back(t.text);
    }
    EXPECT_EQ(row1, (std::vector<std::string>{"5", "14", "n/a"}));
    EXPECT_EQ(row2, (std::vector<std::string>{"6.5", "9.5", "12.5", "6 "}));
    EXPECT_NEAR(rep.Text("n/a").x1, 5.67, kTol);
}

// The report prints the difference the main-effects screen stored, not one of its own choosing; with nothing
// stored it prints the difference the screen starts with.
TEST(MainEffectsReport, DifferenceColumnComesFromTheStoredChoice) {
    auto e = testing::WorkedL8();
    ComputeLevelAverages(e->r, e->a);
    MainEffectsDifferences first = StoredMainEffectsDifferences(e->r, e->a);
    EXPECT_EQ(first.Heading, "L2 - L1");
    EXPECT_EQ(first.Texts, (std::vector<std::string>{"4.812 ", "-3.062 ", "4.562 ", "-1.562 "}));

    SelectLevelDifference(e->r, e->a, "L1 - L2");
    Report rep;
    rep.Print(*e);
    EXPECT_NE(rep.printer.FindText("L1 - L2"), nullptr);
    EXPECT_NE(rep.printer.FindText("-4.812 "), nullptr);
    EXPECT_EQ(rep.printer.FindText("L2 - L1"), nullptr);
}

// Averages shifted into the negative billions, of per-trial values whose seven digits a single shows
// (-1234567000, -1234566000, -1234565000, -1234565000, -1234564000, -1234567000, -1234564000, -1234565000,
// -1234562000 on the L9). By hand, L2 - L1 of column 1 is -1234565333.334 less -1234566000 = 666.666, of
// column 2 -1234565000 less -1234565333.334 = 333.334, of column 3 -1234564333.334 less -1234566333.334 =
// 2000, of column 4 -1234565666.667 less -1234564333.334 = -1333.333. The level columns widen for the long
// averages, and no figure reaches past its column's rules.
TEST(MainEffectsReport, AveragesInTheBillionsPrintWholeWithTheirDifferences) {
    Experiment e(testing::kL9);
    e.TrialValues({-1234567000, -1234566000, -1234565000, -1234565000, -1234564000, -1234567000, -1234564000,
                   -1234565000, -1234562000});
    ComputeLevelAverages(e.r, e.a);
    SelectLevelDifference(e.r, e.a, "L2 - L1");
    Report rep;
    rep.Print(e);

    const char* differences[] = {"666.666 ", "333.334 ", "2000 ", "-1333.333 "};
    std::vector<const PrintRecord*> figures;
    for (const char* d : differences) figures.push_back(&rep.Text(d));
    for (const char* level : {"-1234566000", "-1234565333.334", "-1234563666.667", "-1234566333.334",
                              "-1234564333.334", "-1234564666.667", "-1234565666.667"})
        figures.push_back(&rep.Text(level));
    // The rules between the level columns and after the difference column, and the outline's right edge.
    std::vector<double> rules = rep.VerticalRules(1);
    const std::optional<PrintRecord> outline = rep.Outline(1);
    ASSERT_TRUE(outline);
    rules.push_back(outline->x2);
    std::sort(rules.begin(), rules.end());
    for (const PrintRecord* f : figures) {
        const auto right = std::upper_bound(rules.begin(), rules.end(), f->x1);
        ASSERT_NE(right, rules.end()) << f->text;
        EXPECT_LE(f->x2, *right) << f->text << " runs past the rule at " << *right;
    }
    EXPECT_LE(outline->x2, 8.29) << "within the page's frame";
}

}  // namespace
}  // namespace kv
