// The optimum report end to end into a PDF.
#include "analysis/optimum_report.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "analysis/optimum_report_fixture.h"
#include "platform/qt/qt_printer_surface.h"
#include "support/pdf_file.h"

namespace kv {
namespace {

// The two-page report. KV_KEEP_REPORTS=<folder> keeps it there to be looked at.
TEST(OptimumReport, TwoPagesToPdf) {
    testing::OptimumReportRecord f(40);
    QTemporaryDir dir;
    const std::string folder = test::ReportPdfFolder(dir);
    QtPrinterSurface pdf(QtPrinterSurface::Destination::Pdf, [&] { return folder; });
    PrintOptimum(pdf, f.r, f.a, f.app);
    ASSERT_FALSE(pdf.LastPdfPath().empty());
    const test::PdfFile file = test::ReadPdf(pdf.LastPdfPath());
    ASSERT_TRUE(file.Read);
    EXPECT_TRUE(file.StartsAsPdf());
    EXPECT_TRUE(file.Finished());
    EXPECT_EQ(file.Pages(), 2);
}

}  // namespace
}  // namespace kv
