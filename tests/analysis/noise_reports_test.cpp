// The noise effects and noise results reports on the recording surface: texts, positions to 0.01 inch,
// rules, pages and continuation titles, for outer arrays of any size and more than 36 trials.
#include "analysis/noise/noise_reports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analysis/noise/noise_effects.h"
#include "analysis_fixture.h"
#include "core/app_state.h"
#include "platform/print/recording_surface.h"

namespace kv {
namespace {

constexpr double kTol = 0.01;

// T trials by R noise conditions, one noise column per bit of the condition number (two levels each);
// result of trial t under condition r = 10 r + t / 10.
struct Sized {
    std::unique_ptr<ExperimentRecord> rec = std::make_unique<ExperimentRecord>();
    ExperimentRecord& r = *rec;
    NoiseState n;
    AppState app;
    RecordingSurface printer;

    Sized(int trials, int conditions, int columns = 3) {
        r.NumTrials = static_cast<int16_t>(trials);
        r.NumColumns = 1;
        r.NumOuterTrials = static_cast<int16_t>(conditions);
        r.NumOuterColumns = static_cast<int16_t>(columns);
        r.NumResultsPerTrial = static_cast<int16_t>(conditions);
        r.CurrentFileName = "NOISE.KVW";
        for (int c = 1; c <= columns; ++c) {
            r.NoiseFactorName(c) = "Noise " + std::to_string(c);
            for (int row = 1; row <= conditions; ++row)
                r.OuterArray(c, row) = static_cast<uint8_t>(((row - 1) >> std::min(c - 1, 6) & 1) + 1);
        }
        for (int t = 1; t <= trials; ++t)
            for (int s = 1; s <= conditions; ++s) r.ResultData(s, t) = static_cast<float>(10 * s + t / 10.0);
        ComputeNoiseConditionAverages(r, n);
        ComputeNoiseEffects(r, n);
    }
    std::vector<std::string> PageTitles() {
        std::vector<std::string> out;
        for (int p = 1; p <= printer.PageCount(); ++p)
            for (const PrintRecord& t : printer.Texts(p))
                if (t.font.Size == 20) out.push_back(t.text);
        return out;
    }
};

TEST(NoiseResultsReport, AverageTextsUncutOrCutToThreeDecimals) {
    struct Case {
        double v;
        bool cut;
        const char* text;
    };
    for (Case c : {Case{12.66 / 9, false, "1.40666666666666"} /* the digits it has, cut */,
                   Case{12.66 / 9, true, "1.406"}, Case{2.0 / 3, true, ".666"}, Case{-1.2344, true, "-1.235"},
                   Case{-0.0005, true, "-.0005"} /* small units keep their digits */, Case{0, false, "0"},
                   Case{1000000.5, false, "1000000.5"} /* not the seven digits of a single */,
                   Case{1000000.5, true, "1000000.5"} /* cut, not rounded to a single */,
                   Case{DecimalOfSingle(1.39f), true, "1.39"} /* not 1.389 from the single below it */})
        EXPECT_EQ(NoiseResultText(c.v, c.cut), c.text) << c.v << " " << c.cut;
}

TEST(NoiseResultsReport, EightTrialsFourConditions) {
    Sized s(8, 4);
    PrintNoiseResults(s.printer, s.r, s.app, s.n);
    EXPECT_EQ(s.printer.DocumentsEnded(), 1);
    ASSERT_EQ(s.printer.PageCount(), 2);
    EXPECT_EQ(s.PageTitles(), (std::vector<std::string>{"Experimental Results for Noise Effects",
                                                        "Result Averages for Noise factors"}));
    // One table 6.6 wide and 1.1 high at (1.0, 1.25); the rule after the row labels and none between trials.
    int outlines = 0, rules = 0;
    for (const PrintRecord& sh : s.printer.Shapes(1)) {
        if (sh.kind == PrintRecord::Kind::Box && sh.drawWidth == 1 && std::abs(sh.y1 - 1.25) < kTol) {
            ++outlines;
            EXPECT_NEAR(sh.x1, 1.0, kTol);
            EXPECT_NEAR(sh.x2, 7.6, kTol);
            EXPECT_NEAR(sh.y2, 2.35, kTol);
        }
        if (sh.kind == PrintRecord::Kind::Line && sh.x1 == sh.x2 && sh.y1 > 1) {
            ++rules;
            EXPECT_NEAR(sh.x1, 1.6, kTol);
        }
    }
    EXPECT_EQ(outlines, 1);
    EXPECT_EQ(rules, 1);
    const PrintRecord* head = s.printer.FindText("Trial 8");
    const PrintRecord* label = s.printer.FindText("Cond 4");
    const PrintRecord* cell = s.printer.FindText("40.8");  // trial 8 under condition 4
    ASSERT_TRUE(head && label && cell);
    EXPECT_NEAR(cell->x1, head->x1, kTol);
    EXPECT_NEAR(cell->y1, label->y1, kTol);
    EXPECT_NEAR(label->CentreY(), 1.25 + 0.3 + 0.2 * 3.5, kTol);
    // The averages page: one list of four, the averages over the eight trials (10 r + 0.45).
    ASSERT_NE(s.printer.FindText("Sample #"), nullptr);
    EXPECT_EQ(s.printer.FindText("Noise Cond.#"), nullptr);
    const PrintRecord* avg = s.printer.FindText("40.45");
    ASSERT_NE(avg, nullptr);
    EXPECT_EQ(avg->page, 2);
    // Values start under their head, which ends where " Averages" would end at 5.5 inches.
    EXPECT_NEAR(avg->x1, s.printer.FindText("Average ")->x1, kTol);
    EXPECT_LT(avg->x1, 5.5);
}

TEST(NoiseResultsReport, BlocksPagesAndTheirTitles) {
    struct Case {
        int trials, conditions;
        std::vector<std::string> titles;  // of the table pages, without the common words
        std::vector<double> tops;         // of the tables, in order
    };
    const std::string t = "Experimental Results for Noise Effects";
    const std::vector<Case> cases = {
        // Two tables on page 1, the second at 1.25 + 1.9 + 0.5.
        {16, 8, {""}, {1.25, 3.65}},
        {36, 16, {"", " (cont.4)", " (cont.4)"}, {1.25, 5.25, 1.25, 5.25, 1.25}},
        {8, 64, {"", "(cont.6)"}, {1.25, 1.25}},
        {16, 64, {"", "(cont.1)", " (cont.5)", "(cont.6)"}, {1.25, 1.25, 1.25, 1.25}},
        // Beyond: 81 trials in eleven blocks, 81 conditions in tables of 32, 32 and 17 rows.
        {81,
         9,
         {"", " (cont.)", " (cont.)", " (cont.)"},
         {1.25, 3.85, 6.45, 1.25, 3.85, 6.45, 1.25, 3.85, 6.45, 1.25, 3.85}},
        {8, 81, {"", "(cont.6)", "(cont.6)"}, {1.25, 1.25, 1.25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.trials) + "x" + std::to_string(c.conditions));
        Sized s(c.trials, c.conditions);
        PrintNoiseResults(s.printer, s.r, s.app, s.n);
        std::vector<std::string> expected;
        for (const std::string& x : c.titles) expected.push_back(t + x);
        expected.push_back("Result Averages for Noise factors");
        EXPECT_EQ(s.PageTitles(), expected);
        std::vector<double> tops;
        for (const PrintRecord& sh : s.printer.Shapes())
            if (sh.kind == PrintRecord::Kind::Box && sh.drawWidth == 1 && std::abs(sh.x1 - 1.0) < kTol)
                tops.push_back(sh.y1);
        ASSERT_EQ(tops.size(), c.tops.size());
        for (size_t i = 0; i < tops.size(); ++i) EXPECT_NEAR(tops[i], c.tops[i], kTol) << i;
        // Every result is printed once, the last one included.
        EXPECT_NE(s.printer.FindText("Trial " + std::to_string(c.trials)), nullptr);
        EXPECT_NE(s.printer.FindText("Cond " + std::to_string(c.conditions)), nullptr);
        // No table runs past the page's lower rule.
        for (const PrintRecord& sh : s.printer.Shapes()) {
            if (sh.kind == PrintRecord::Kind::Box) {
                EXPECT_LE(sh.y2, 10.2 + kTol);
            }
        }
    }
}

TEST(NoiseResultsReport, AveragesPageSplitsAtThirtyTwoConditions) {
    for (int conditions : {31, 32, 64}) {
        Sized s(2, conditions);
        s.r.StandardAnalysis = -1;
        PrintNoiseResults(s.printer, s.r, s.app, s.n);
        const int last = s.printer.PageCount();
        EXPECT_EQ(s.PageTitles().back(), "Result Averagres for Noise factors");
        const PrintRecord* right = s.printer.FindText("Noise Cond.#");
        EXPECT_EQ(right != nullptr, conditions >= 32) << conditions;
        if (!right) continue;
        // The right list starts with condition half + 1 at the top of the left list's first row.
        const int half = conditions / 2;
        const PrintRecord* first = s.printer.FindText(" " + std::to_string(half + 1));
        const PrintRecord* top = s.printer.FindText(" 1");
        ASSERT_TRUE(first && top);
        EXPECT_EQ(first->page, last);
        EXPECT_NEAR(first->y1, top->y1, kTol);
        EXPECT_NEAR(first->x1, 4.5, kTol);
    }
}

TEST(NoiseEffectsReport, RowsOfListedColumnsOnOneOrTwoPages) {
    // Columns 1..6 are bits of the condition number; column 2 is marked unused, so rows read 1, 3, 4 ...
    Sized s(4, 64, 6);
    s.r.NoiseLevelDesc(2, 1) = "*UNUSED*";
    ComputeNoiseEffects(s.r, s.n);
    PrintNoiseEffects(s.printer, s.r, s.app, s.n);
    ASSERT_EQ(s.printer.PageCount(), 1);
    EXPECT_NE(s.printer.FindText("Noise Effects"), nullptr);
    EXPECT_NE(s.printer.FindText("Noise Factors"), nullptr);
    EXPECT_NE(s.printer.FindText("L2 - L1"), nullptr);
    EXPECT_EQ(s.printer.FindText("Noise 2"), nullptr);
    const PrintRecord* num = s.printer.FindText("3");
    const PrintRecord* name = s.printer.FindText("Noise 3");
    ASSERT_TRUE(num && name);
    EXPECT_NEAR(num->CentreX(), 1.15, kTol);
    EXPECT_NEAR(name->x1, 1.37, kTol);
    EXPECT_NEAR(name->CentreY(), 1.65 + 0.2, kTol);  // second row
    // Column 3 splits conditions into runs of four: level 1 averages 10 (r) over r = 1-4, 9-12, ... = 315
    // + 1.25
    // ... so L2 - L1 is 40 exactly; the level cells start at 3.27 and 4.07.
    const PrintRecord* diff = s.printer.FindText("40 ");
    ASSERT_NE(diff, nullptr);
    EXPECT_NEAR(diff->x1, 4.8 + 0.07, kTol);

    // 40 listed columns: 31 rows, then a "(cont.)" page of 9.
    Sized wide(2, 4, 40);
    for (int c = 1; c <= 40; ++c)
        for (int row = 1; row <= 4; ++row) wide.r.OuterArray(c, row) = static_cast<uint8_t>(row <= 2 ? 1 : 2);
    ComputeNoiseEffects(wide.r, wide.n);
    PrintNoiseEffects(wide.printer, wide.r, wide.app, wide.n);
    ASSERT_EQ(wide.printer.PageCount(), 2);
    EXPECT_NE(wide.printer.FindText("Noise Effects (cont.)"), nullptr);
    EXPECT_EQ(wide.printer.FindText("Noise 32")->page, 2);
    EXPECT_EQ(wide.printer.FindText("Noise 31")->page, 1);
}

}  // namespace
}  // namespace kv
