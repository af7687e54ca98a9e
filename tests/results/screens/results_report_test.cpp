// The results report end to end into a PDF.
#include "results/results_report.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "analysis/analysis_state.h"
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "platform/qt/qt_printer_surface.h"
#include "support/pdf_file.h"

namespace kv {
namespace {

TEST(ResultsReport, PrintsIntoAPdfEndToEnd) {
    QTemporaryDir dir;
    const std::string folder = test::ReportPdfFolder(dir);
    QtPrinterSurface printer(QtPrinterSurface::Destination::Pdf, [&] { return folder; });
    ExperimentRecord r;
    AnalysisState a;
    AppState app;
    r.NumTrials = 81;
    r.NumResultsPerTrial = 40;
    for (int t = 1; t <= 81; ++t)
        for (int s = 1; s <= 40; ++s) r.ResultData(s, t) = static_cast<float>(t * 1000 + s) / 8;
    r.CurrentFileName = "L81.KVW";
    ASSERT_TRUE(PrintResults(printer, r, a, app));
    const test::PdfFile pdf = test::ReadPdf(printer.LastPdfPath());
    ASSERT_TRUE(pdf.Read);
    EXPECT_TRUE(pdf.Finished());
    // Two passes of 32 rows, one table a page; the last 17 rows two tables a page; the closing page.
    EXPECT_EQ(pdf.Pages(), 5 + 5 + 3 + 1);
}

}  // namespace
}  // namespace kv
