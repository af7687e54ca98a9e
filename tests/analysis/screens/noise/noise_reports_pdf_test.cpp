// Both noise reports end to end into a PDF: the results of 16 trials under 64 noise conditions (four table
// pages and the averages page) and the effects of six noise factors.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "analysis/noise/noise_effects.h"
#include "analysis/noise/noise_reports.h"
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "platform/qt/qt_printer_surface.h"
#include "support/pdf_file.h"

namespace kv {
namespace {

// Fills an experiment record in memory, computes one noise state from it, and prints both reports
// from that state through a single PDF surface, reading each file back before going on.
TEST(NoiseReports, BothIntoPdf) {
    auto r = std::make_unique<ExperimentRecord>();
    r->NumTrials = 16;
    r->NumOuterTrials = 64;
    r->NumOuterColumns = 6;
    r->NumResultsPerTrial = 64;
    r->CurrentFileName = "Molding.kvw";
    const char* names[6] = {"Resin Lot", "Humidity", "Press", "Operator", "Ambient Temp.", "Cavity"};
    for (int c = 1; c <= 6; ++c) {
        r->NoiseFactorName(c) = names[c - 1];
        // Column c takes bit c - 1 of row - 1, plus 1, so the 64 rows hold every combination of
        // six two-level factors once; row 6 (binary 101) gives levels 2, 1, 2, 1, 1, 1.
        for (int row = 1; row <= 64; ++row)
            r->OuterArray(c, row) = static_cast<uint8_t>(((row - 1) >> (c - 1) & 1) + 1);
    }
    for (int t = 1; t <= 16; ++t)
        for (int s = 1; s <= 64; ++s)
            r->ResultData(s, t) = static_cast<float>(1.2 + 0.01 * t + 0.003 * (s % 7));
    NoiseState n;
    // Both calls and both reports share n, so a failure here ends the test before anything is
    // printed.
    ASSERT_TRUE(ComputeNoiseConditionAverages(*r, n));
    ComputeNoiseEffects(*r, n);
    AppState app;
    app.UserInitials = "RK";

    QTemporaryDir dir;
    const std::string folder = test::ReportPdfFolder(dir);
    // The lambda holds folder by reference, so folder must outlive the surface.
    QtPrinterSurface pdf(QtPrinterSurface::Destination::Pdf, [&] { return folder; });
    PrintNoiseResults(pdf, *r, app, n);
    // Read before the next report prints, because the path is that of the latest PDF.
    const test::PdfFile results = test::ReadPdf(pdf.LastPdfPath());
    ASSERT_TRUE(results.Read);
    EXPECT_TRUE(results.Finished());
    EXPECT_EQ(results.Pages(), 5);

    PrintNoiseEffects(pdf, *r, app, n);
    EXPECT_NE(pdf.LastPdfPath().find("Noise Effects"), std::string::npos) << "named after the report";
    const test::PdfFile effects = test::ReadPdf(pdf.LastPdfPath());
    ASSERT_TRUE(effects.Read);
    EXPECT_TRUE(effects.Finished());
    EXPECT_EQ(effects.Pages(), 1);
}

}  // namespace
}  // namespace kv
