// The printed criteria and readings once into a PDF.
#include "oec/criteria_report.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "oec/criteria_report_fixture.h"
#include "platform/qt/qt_printer_surface.h"
#include "support/pdf_file.h"

namespace kv {
namespace {

TEST(CriteriaReport, IntoAPdf) {
    test::CriteriaReportData d(9, 81, 4);
    QTemporaryDir dir;
    const std::string folder = test::ReportPdfFolder(dir);
    // The lambda holds folder by reference, so folder is declared before pdf and outlives it.
    QtPrinterSurface pdf(QtPrinterSurface::Destination::Pdf, [&] { return folder; });
    PrintOECReport(pdf, d.in);
    // ASSERT ends the test here: without a path there is nothing to read back.
    ASSERT_FALSE(pdf.LastPdfPath().empty());
    const test::PdfFile file = test::ReadPdf(pdf.LastPdfPath());
    ASSERT_TRUE(file.Read);
    EXPECT_TRUE(file.StartsAsPdf());
    EXPECT_TRUE(file.Finished());
    // The exact count depends on the report's layout and on the data built from 9, 81 and 4.
    EXPECT_EQ(file.Pages(), 15);
}

}  // namespace
}  // namespace kv
