// The results report on the recording printer: table positions and widths, page breaks, continuation
// titles, the closing page, and every size of design printing inside its pages.
#include "results/results_report.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "analysis/analysis_state.h"
#include "analysis/shown_values.h"
#include "analysis/trial_values.h"
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "platform/print/recording_surface.h"

namespace kv {
namespace {

struct Report {
    ExperimentRecord r;
    AnalysisState a;
    AppState app;
    RecordingSurface p;

    Report(int trials, int nr) {
        r.NumTrials = static_cast<int16_t>(trials);
        r.NumResultsPerTrial = static_cast<int16_t>(nr);
        for (int t = 1; t <= trials; ++t)
            for (int s = 1; s <= nr; ++s) r.ResultData(s, t) = static_cast<float>(t * 1000 + s) / 8;
    }
    void Print() { ASSERT_TRUE(PrintResults(p, r, a, app)); }
    // Heading boxes (the 6-wide ones) by page: their tops and widths.
    std::vector<PrintRecord> Tables() const {
        std::vector<PrintRecord> out;
        for (const PrintRecord& s : p.Shapes())
            if (s.kind == PrintRecord::Kind::Box && s.drawWidth == 6) out.push_back(s);
        return out;
    }
};

TEST(ResultsReport, TablesStackAndBreakAsTheirHeightsRequire) {
    const struct {
        int trials, nr;
        std::vector<std::pair<int, double>> pageAndTop;  // of each table
    } cases[] = {
        {4, 36, {{1, 1.25}, {1, 2.85}, {1, 4.45}, {1, 6.05}, {1, 7.65}}},
        {8, 32, {{1, 1.25}, {1, 3.65}, {1, 6.05}, {2, 1.25}}},
        {9, 24, {{1, 1.25}, {1, 3.85}, {1, 6.45}}},
        {12, 36, {{1, 1.25}, {1, 4.45}, {2, 1.25}, {2, 4.45}, {3, 1.25}}},
        {16, 16, {{1, 1.25}, {1, 5.25}}},
        {64, 9, {{1, 1.25}, {2, 1.25}, {3, 1.25}, {4, 1.25}}},
        {18, 9, {{1, 1.25}, {1, 5.65}}},  // 3.9 inch tables
    };
    for (const auto& c : cases) {
        Report rep(c.trials, c.nr);
        rep.Print();
        const auto tables = rep.Tables();
        ASSERT_EQ(tables.size(), c.pageAndTop.size()) << c.trials << "x" << c.nr;
        for (size_t i = 0; i < tables.size(); ++i) {
            EXPECT_EQ(tables[i].page, c.pageAndTop[i].first) << c.trials << " table " << i;
            EXPECT_NEAR(tables[i].y1, c.pageAndTop[i].second, 1e-5) << c.trials << " table " << i;
        }
        // The closing page follows on a page of its own.
        EXPECT_EQ(rep.p.PageCount(), c.pageAndTop.back().first + 1);
        EXPECT_EQ(rep.p.DocumentsEnded(), 1);
    }
}

TEST(ResultsReport, BlockWidthsHeadingsValuesAndContinuationTitles) {
    Report rep(8, 9);
    rep.r.ResultData(1, 1) = 0.5f;
    rep.r.ResultData(2, 1) = -12;
    rep.r.ResultData(3, 1) = 3.25f;
    rep.Print();
    const auto tables = rep.Tables();
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_NEAR(tables[0].x2 - tables[0].x1, 6.6, 1e-9);
    EXPECT_NEAR(tables[1].x2 - tables[1].x1, 1.35, 1e-9);
    ASSERT_NE(rep.p.FindText("Sample 9"), nullptr);
    EXPECT_EQ(rep.p.FindText("Sample 10"), nullptr);
    for (const char* v : {".5", "-12", "3.25", "Trial 8"}) EXPECT_NE(rep.p.FindText(v), nullptr) << v;
    // Values share their heading's left edge, one row 0.2 inch below the next.
    const PrintRecord* s2 = rep.p.FindText("Sample 2");
    const PrintRecord* v2 = rep.p.FindText("-12");
    EXPECT_NEAR(s2->x1, v2->x1, 1e-9);

    Report many(8, 40);  // beyond 36 samples: a sixth table, on a continuation page
    many.Print();
    EXPECT_EQ(many.Tables().size(), 5u);
    EXPECT_NE(many.p.FindText("Sample 40"), nullptr);
    EXPECT_NE(many.p.FindText("Experimental Trial Results (cont.)"), nullptr);
}

TEST(ResultsReport, ClosingPageTakesTheAnalysisValuesFromTheExperiment) {
    Report rep(32, 2);
    rep.r.AnalysisReady = -1;
    rep.r.DataType = 12;
    rep.a.AnalysisTrials = 32;
    rep.r.StandardAnalysis = -1;
    rep.r.StdDevAnalysis = 1;
    for (int t = 1; t <= 32; ++t) rep.r.TrialValue(t) = rep.r.ResultData(0, t) = t + 0.25f;
    KeepValuesSource(rep.r, rep.a);  // the values as an analysis of these results leaves them
    rep.Print();
    const int last = rep.p.PageCount();
    const auto texts = rep.p.Texts(last);
    auto find = [&](const std::string& s) -> const PrintRecord* {
        for (const PrintRecord& t : texts)
            if (t.text == s) return &t;
        return nullptr;
    };
    ASSERT_NE(find("Averages of Experimental Trial Results"), nullptr);
    ASSERT_NE(find(" Std.Dev."), nullptr);
    // Two columns of 16: trial 17 heads the right column at the height of trial 1.
    const PrintRecord* t1 = find(" 1");
    const PrintRecord* t17 = find(" 17");
    ASSERT_TRUE(t1 && t17);
    EXPECT_NEAR(t1->y1, t17->y1, 1e-9);
    EXPECT_NEAR(t17->x1, 4.5, 1e-9);
    EXPECT_NE(find("32.25"), nullptr);

    // Results not analysed as they stand (entry mode, no analysis since the experiment was opened, or one
    // begun from the Analysis menu and left before its values), the labels of an earlier analysis still set:
    // the results screen shows no value column, and neither does the closing page; it says why, under the
    // report's own title.
    for (auto [dataType, ready] : {std::pair{0, 0}, {2, 0}, {3, 0}, {1, -1}, {0, -1}}) {
        Report entry(5, 2);
        entry.r.DataType = static_cast<int16_t>(dataType);
        entry.r.AnalysisReady = static_cast<int16_t>(ready);
        entry.r.StandardAnalysis = static_cast<int16_t>(dataType == 1 ? -1 : 0);
        for (int t = 1; t <= 5; ++t) entry.r.TrialValue(t) = entry.r.ResultData(0, t) = t + 0.25f;
        entry.Print();
        const auto closing = entry.p.Texts(entry.p.PageCount());
        std::set<std::string> printed;
        for (const PrintRecord& t : closing) printed.insert(t.text);
        EXPECT_TRUE(printed.count(kNoTrialValuesText)) << dataType << "/" << ready;
        EXPECT_TRUE(printed.count("Experimental Trial Results")) << dataType << "/" << ready;
        for (const char* analysis :
             {"S/N Ratios of Experimental Trial Results", " S/N Ratio - DC", "S/N Ratio",
              "Averages of Experimental Trial Results", " Averages", "Trial #", " 1", "1.25"})
            EXPECT_FALSE(printed.count(analysis)) << dataType << "/" << ready << ": " << analysis;
    }
}

// The closing page prints each trial's value as the results screen shows it (ShownTrialValueTexts), with Math
// Rounding on and off: an L8 of two results a trial, 1000000 + {1,2 | 4,3 | 6,9 | 8,7 | 2,3 | 9,8 | 5,6 |
// 3,4}, whose averages the singles of the record read 1000002, 1000004, 1000008, 1000008 ..., and 1000007.5
// and 1000008.5 alike. Nothing else on it holds a figure: the line on all results is the screen's alone.
TEST(ResultsReport, ClosingPagePrintsTheValuesTheScreenShows) {
    const int y[8][2] = {{1, 2}, {4, 3}, {6, 9}, {8, 7}, {2, 3}, {9, 8}, {5, 6}, {3, 4}};
    const std::vector<std::string> averages = {"1000001.5", "1000003.5", "1000007.5", "1000007.5",
                                               "1000002.5", "1000008.5", "1000005.5", "1000003.5"};
    for (int16_t rounding : {-1, 0}) {
        Report rep(8, 2);
        for (int t = 1; t <= 8; ++t)
            for (int s = 1; s <= 2; ++s)
                rep.r.ResultData(s, t) = 1000000.0f + static_cast<float>(y[t - 1][s - 1]);
        rep.r.StandardAnalysis = -1;
        rep.r.DataType = 1;
        rep.app.MathRounding = rounding;
        BeginTrialValues(rep.r, rep.a);
        ASSERT_TRUE(ComputeTrialValues(rep.r, rep.a, 2, 0).ok);
        const ResultsClosingPage page = MakeResultsClosingPage(rep.r, rep.a, rep.app);
        EXPECT_EQ(page.Values, averages) << rounding;
        EXPECT_EQ(page.Values, ShownTrialValueTexts(rep.r, rep.a, 8, rounding != 0));
        rep.Print();
        std::vector<std::string> printed;
        for (const PrintRecord& t : rep.p.Texts(rep.p.PageCount()))
            if (t.text.find('.') != std::string::npos) printed.push_back(t.text);
        EXPECT_EQ(printed, averages) << "the closing page, in trial order, and nothing beside them";
    }
}

// The values an analysis computed stand for the results it read, by its kind: once a result changes, or the
// Analysis menu names another kind (begun and left before its values), the closing page lists none of them,
// as it lists them again when the results are those analysed.
TEST(ResultsReport, ClosingPageListsValuesOnlyWhileTheyStandForTheResults) {
    Report rep(4, 3);
    rep.r.StandardAnalysis = -1;
    rep.r.DataType = 1;
    BeginTrialValues(rep.r, rep.a);
    ASSERT_TRUE(ComputeTrialValues(rep.r, rep.a, 2, 0).ok);
    const ResultsClosingPage analysed = MakeResultsClosingPage(rep.r, rep.a, rep.app);
    ASSERT_TRUE(analysed.Analysed);
    const struct {
        const char* name;
        std::function<void(ExperimentRecord&)> change;
    } changes[] = {
        {"a result typed over", [](ExperimentRecord& r) { r.ResultData(2, 3) += 1; }},
        {"a result added", [](ExperimentRecord& r) { r.NumResultsPerTrial = 4; }},
        {"an S/N analysis begun", [](ExperimentRecord& r) { r.DataType = 2, r.StandardAnalysis = 0; }},
        {"a deviation analysis begun", [](ExperimentRecord& r) { r.DataType = 12, r.StdDevAnalysis = 1; }},
    };
    for (const auto& c : changes) {
        ExperimentRecord before = rep.r;
        c.change(rep.r);
        const ResultsClosingPage page = MakeResultsClosingPage(rep.r, rep.a, rep.app);
        EXPECT_FALSE(page.Analysed) << c.name;
        EXPECT_TRUE(page.Values.empty()) << c.name;
        EXPECT_EQ(page.Note, kNoTrialValuesText) << c.name;
        rep.r = before;
        EXPECT_EQ(MakeResultsClosingPage(rep.r, rep.a, rep.app).Values, analysed.Values) << c.name;
    }
}

// Every text inside the printable area, and no two texts of a page on one line where they meet.
void ExpectReadable(const RecordingSurface& p, const std::string& what) {
    for (int page = 1; page <= p.PageCount(); ++page) {
        const auto texts = p.Texts(page);
        for (const PrintRecord& t : texts) {
            EXPECT_GE(t.x1, -1e-9) << what << " " << t.text;
            EXPECT_LE(t.x2, 8.0 + 1e-9) << what << " " << t.text;
            EXPECT_LE(t.y2, 10.5 + 1e-9) << what << " " << t.text;
        }
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const PrintRecord &a = texts[i], &b = texts[j];
                const bool overlap =
                    a.x1 < b.x2 - 1e-6 && b.x1 < a.x2 - 1e-6 && a.y1 < b.y2 - 1e-6 && b.y1 < a.y2 - 1e-6;
                EXPECT_FALSE(overlap)
                    << what << " page " << page << ": \"" << a.text << "\" on \"" << b.text << "\"";
            }
    }
}

TEST(ResultsReport, EverySizePrintsInsideItsPagesWithoutOverprinting) {
    for (auto [trials, nr] : {std::pair{8, 3}, {18, 5}, {27, 12}, {54, 9}, {81, 40}, {81, 120}}) {
        Report rep(trials, nr);
        rep.r.AnalysisReady = -1;
        rep.r.DataType = 2;
        rep.a.AnalysisTrials = static_cast<int16_t>(trials);
        for (int t = 1; t <= trials; ++t) rep.r.TrialValue(t) = rep.r.ResultData(0, t) = -1234.567f;
        rep.Print();
        ExpectReadable(rep.p, std::to_string(trials) + "x" + std::to_string(nr));
        // Every result of the last trial is printed.
        EXPECT_NE(rep.p.FindText("Sample " + std::to_string(nr)), nullptr);
    }
}

TEST(ResultsReport, APrinterThatCannotBeReachedIsReported) {
    Report rep(4, 2);
    rep.p.SetOffline(true);
    std::string failure;
    EXPECT_FALSE(PrintResults(rep.p, rep.r, rep.a, rep.app, &failure));
    EXPECT_FALSE(failure.empty());
}

}  // namespace
}  // namespace kv
