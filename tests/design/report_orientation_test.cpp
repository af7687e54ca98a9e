// The design reports are laid out on an upright page. A printer left sideways (the graph print setup keeps
// the orientation it last showed, also after Cancel) must not make them run off the paper.
#include <gtest/gtest.h>

#include <functional>

#include "design/array_report.h"
#include "design/condition_reports.h"
#include "design/factor_report.h"
#include "report_checks.h"

namespace kv {
namespace {

struct SidewaysCase {
    const char* name;
    std::function<void(Surface&, ExperimentRecord&, const AppState&)> print;
};

class SidewaysPrinter : public test::ReportTest, public ::testing::WithParamInterface<SidewaysCase> {
  protected:
    void SetUp() override {
        ReportTest::SetUp();
        r.ConditionTable.ReDim(1, 63, 1, 3);
        for (int c = 1; c <= 63; ++c) {
            r.FactorName(c) = "Factor " + std::to_string(c);
            r.LevelDesc(c, 1) = "Low";
            r.LevelDesc(c, 2) = "High";
            for (int t = 1; t <= 81; ++t) r.InnerArray(c, t) = static_cast<uint8_t>(1 + t % 2);
            for (int k = 1; k <= 3; ++k) r.ConditionTable(c, k) = {"Factor " + std::to_string(c), "Low", "1"};
        }
        p.SetOrientation(vbPRORLandscape);
    }
};

TEST_P(SidewaysPrinter, PrintsUprightWithinThePaper) {
    GetParam().print(p, r, app);
    ASSERT_GE(p.PageCount(), 1);
    EXPECT_EQ(p.Orientation(), vbPRORPortrait);
    EXPECT_DOUBLE_EQ(p.PaperWidthInches(), 8.5);
    for (const PrintRecord& t : p.Records()) {
        if (t.kind == PrintRecord::Kind::NewPage || t.kind == PrintRecord::Kind::EndDoc) continue;
        EXPECT_LE(std::max(t.y1, t.y2), p.PrintableHeightInches() + test::kTol)
            << t.text << " page " << t.page;
        EXPECT_LE(std::max(t.x1, t.x2), p.PrintableWidthInches() + test::kTol)
            << t.text << " page " << t.page;
    }
    test::ExpectFramedPage(p, 1, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(DesignReports, SidewaysPrinter,
                         ::testing::Values(
                             // 40 rows end at 9.55 in, past an 8-inch-high sideways page.
                             SidewaysCase{"Control Factors",
                                          [](Surface& p, ExperimentRecord& r, const AppState& app) {
                                              PrintFactors(p, r, app, 40, r.FactorName, r.LevelDesc,
                                                           "Control Factors");
                                          }},
                             SidewaysCase{"Inner Array",
                                          [](Surface& p, ExperimentRecord& r, const AppState& app) {
                                              PrintArray(p, r, app, 27, 13, r.InnerArray, "Inner Array");
                                          }},
                             // The list runs down to 9.65 in before it breaks.
                             SidewaysCase{"Trial Conditions",
                                          [](Surface& p, ExperimentRecord& r, const AppState& app) {
                                              Table<int16_t> order(1, 3);
                                              for (int k = 1; k <= 3; ++k) order(k) = static_cast<int16_t>(k);
                                              PrintConditionList(p, r, app, "Trial Conditions", 3, 63, order);
                                          }},
                             SidewaysCase{"Noise Conditions",
                                          [](Surface& p, ExperimentRecord& r, const AppState& app) {
                                              PrintTrialCondition(p, r, app, "Noise Conditions", 1, 63, 2);
                                          }}),
                         [](const ::testing::TestParamInfo<SidewaysCase>& tp) {
                             std::string n = tp.param.name;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

}  // namespace
}  // namespace kv
