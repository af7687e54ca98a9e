// Each design report once end to end into a PDF. KV_KEEP_REPORTS=<folder> keeps the files to be looked at.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <functional>

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "design/array_report.h"
#include "design/condition_reports.h"
#include "design/conditions.h"
#include "design/factor_report.h"
#include "platform/basic/datetime.h"
#include "platform/qt/qt_printer_surface.h"
#include "support/pdf_file.h"

namespace kv {
namespace {

// Prints the design reports from one large made-up experiment into real PDF files and checks that
// each file is complete and has the expected number of pages. A case holds a name, a page count
// and a function that prepares the record and calls its report. The test builds a new record for
// each case, hands it to that function with a PDF surface, then reads the written file back. The
// functions may therefore change the record freely.
struct PdfCase {
    const char* name;
    int pages;
    std::function<void(Surface&, ExperimentRecord&, const AppState&)> print;
};

// An L81-sized experiment: 40 three-level columns, every one a factor, and four project texts.
ExperimentRecord BigExperiment() {
    ExperimentRecord r;
    r.CurrentFileName = "BIGRUN.KVW";
    r.NumTrials = 81;
    r.NumColumns = 40;
    // Fills 63 columns although the array has 40, because the factor report prints 63 and the
    // single-condition case raises NumColumns to 63.
    for (int c = 1; c <= 63; ++c) {
        r.FactorName(c) = "Factor " + std::to_string(c);
        for (int l = 1; l <= 3; ++l)
            r.LevelDesc(c, l) = "Level " + std::to_string(l) + " of " + std::to_string(c);
        // The remainder keeps each level within 1 to 3: column 2, trial 4 gives (8 + 1) % 3 = 0,
        // so level 1. The values only fill the pages and need not form a balanced array.
        for (int t = 1; t <= 81; ++t) r.InnerArray(c, t) = static_cast<uint8_t>(1 + (c * t + t / 3) % 3);
    }
    r.ProjectInfo(1) = "Injection moulding of the pump housing";
    r.ProjectInfo(2) = "J. Q. Smith, process engineering";
    r.ProjectInfo(3) = "Shrinkage, nominal is best";
    r.ProjectInfo(4) = "Halve the scrap rate";
    return r;
}

Table<int16_t> Reversed(int n) {
    // Bounds run from 1 to n, so for 81 the first entry is 81 and the last is 1.
    Table<int16_t> order(1, n);
    for (int k = 1; k <= n; ++k) order(k) = static_cast<int16_t>(n + 1 - k);
    return order;
}

class ReportsToPdf : public ::testing::TestWithParam<PdfCase> {
  protected:
    // Pins today's date so that a run does not depend on the calendar. TearDown clears it again,
    // as the setting would otherwise reach later tests.
    void SetUp() override { SetTodayForTests(CivilDate{2026, 12, 10}); }
    void TearDown() override { SetTodayForTests(std::nullopt); }
};

TEST_P(ReportsToPdf, WritesAPdfOfItsPages) {
    const PdfCase& c = GetParam();
    ExperimentRecord r = BigExperiment();
    AppState app;
    app.UserInitials = "JQS";
    // The folder is deleted with this object, so it has to live until the file has been read back.
    // The surface's lambda refers to the folder string, which is declared before the surface for
    // the same reason.
    QTemporaryDir dir;
    const std::string folder = test::ReportPdfFolder(dir);
    QtPrinterSurface pdf(QtPrinterSurface::Destination::Pdf, [&] { return folder; });
    c.print(pdf, r, app);
    ASSERT_FALSE(pdf.LastPdfPath().empty());
    const test::PdfFile file = test::ReadPdf(pdf.LastPdfPath());
    ASSERT_TRUE(file.Read);
    EXPECT_TRUE(file.StartsAsPdf());
    EXPECT_TRUE(file.Finished());
    EXPECT_EQ(file.Pages(), c.pages);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ReportsToPdf,
    ::testing::Values(PdfCase{"Factors", 2,
                              [](Surface& p, ExperimentRecord& r, const AppState& app) {
                                  PrintFactors(p, r, app, 63, r.FactorName, r.LevelDesc, "Control Factors");
                              }},
                      PdfCase{"Array", 2,
                              [](Surface& p, ExperimentRecord& r, const AppState& app) {
                                  PrintArray(p, r, app, 81, 40, r.InnerArray, "Inner Array");
                              }},
                      PdfCase{"ConditionList", 15,
                              [](Surface& p, ExperimentRecord& r, const AppState& app) {
                                  r.NumColumns =
                                      7;  // 1.4 in a condition: five and a half to a page above the footer
                                  // NumColumns has to be cut to 7 before the table is built from
                                  // the record. 81 conditions at five and a half to a page come to
                                  // 14.7, hence 15 pages.
                                  const int items = BuildConditionTable(r, SourceOf(r, ConditionKind::Trial));
                                  PrintConditionList(p, r, app, "Trial Conditions", 81, items, Reversed(81));
                              }},
                      PdfCase{"OneCondition", 1,
                              [](Surface& p, ExperimentRecord& r, const AppState& app) {
                                  r.NumColumns = 63;
                                  const std::vector<ConditionRec> items =
                                      ConditionItems(SourceOf(r, ConditionKind::Trial), 5);
                                  // The table is sized to the items of this one condition, with
                                  // bounds from 1, while the vector counts from 0: items[0] goes
                                  // to (1, 1).
                                  r.ConditionTable.ReDim(1, static_cast<int>(items.size()), 1, 1);
                                  for (size_t i = 0; i < items.size(); ++i)
                                      r.ConditionTable(static_cast<int>(i) + 1, 1) = items[i];
                                  PrintTrialCondition(p, r, app, "Trial Conditions", 5,
                                                      static_cast<int>(items.size()), 17);
                              }}),
    [](const ::testing::TestParamInfo<PdfCase>& tp) { return std::string(tp.param.name); });

}  // namespace
}  // namespace kv
