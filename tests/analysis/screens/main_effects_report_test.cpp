// The main-effects report end to end into a PDF.
#include "analysis/main_effects_report.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "analysis/main_effects_report_fixture.h"
#include "core/app_state.h"
#include "platform/qt/qt_printer_surface.h"
#include "support/pdf_file.h"

namespace kv {
namespace {

TEST(MainEffectsReport, TwoPagesToPdf) {
    // Forty columns make the report long enough to need a second page, which the page count at the
    // end checks.
    auto e = testing::TwoLevelColumns(40);
    for (int c = 1; c <= 40; ++c) e->r.FactorName(c) = "Factor number " + std::to_string(c) + "  ";
    QTemporaryDir dir;
    const std::string folder = test::ReportPdfFolder(dir);
    // The callback captures folder by reference, and dir deletes its directory when destroyed, so
    // both are declared before the surface and outlive it.
    QtPrinterSurface pdf(QtPrinterSurface::Destination::Pdf, [&] { return folder; });
    AppState app;
    app.UserInitials = "RK";
    PrintMainEffects(pdf, e->r, app, e->a, StoredMainEffectsDifferences(e->r, e->a));
    // An empty path ends the test here, since the checks below need a file to open.
    ASSERT_FALSE(pdf.LastPdfPath().empty());
    EXPECT_NE(pdf.LastPdfPath().find("Main Effects"), std::string::npos) << "named after the report";
    const test::PdfFile file = test::ReadPdf(pdf.LastPdfPath());
    ASSERT_TRUE(file.Read);
    EXPECT_TRUE(file.StartsAsPdf());
    EXPECT_EQ(file.Pages(), 2);
}

}  // namespace
}  // namespace kv
