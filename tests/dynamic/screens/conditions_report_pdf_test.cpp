// The signal and noise conditions report once end to end into a PDF: a set-up of 12 signal levels and 10
// noise levels runs to three pages. KV_KEEP_REPORTS=<folder> keeps the file to be looked at.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "dynamic/dynamic_conditions.h"
#include "platform/basic/datetime.h"
#include "platform/qt/qt_printer_surface.h"
#include "support/pdf_file.h"

namespace kv {
namespace {

TEST(DynamicConditionsPdf, WritesThePagesOfTheReport) {
    SetTodayForTests(CivilDate{2026, 12, 12});
    ExperimentRecord r;
    r.CurrentFileName = "HALL.KVW";
    r.NumTrials = 8;
    r.NumSignalLevels = 12;
    r.NumNoiseLevels = 10;
    r.NumResultsPerCell = 1;
    r.SignalValue.ReDim(1, 12);
    for (int i = 1; i <= 12; ++i) r.SignalValue(i) = 0.25 * i;
    r.NoiseLevelName.ReDim(1, 10);
    for (int j = 1; j <= 10; ++j) r.NoiseLevelName(j) = std::to_string(10 * j) + " deg C";
    r.SignalName = "Magnetic field (mT)";
    r.NoiseName = "Ambient temperature";
    AppState app;
    app.UserInitials = "JQS";

    QTemporaryDir dir;
    const std::string folder = test::ReportPdfFolder(dir);
    QtPrinterSurface pdf(QtPrinterSurface::Destination::Pdf, [&] { return folder; });
    PrintSignalNoiseConditions(pdf, r, app);
    SetTodayForTests(std::nullopt);
    ASSERT_FALSE(pdf.LastPdfPath().empty());
    const test::PdfFile file = test::ReadPdf(pdf.LastPdfPath());
    ASSERT_TRUE(file.Read);
    EXPECT_TRUE(file.StartsAsPdf());
    EXPECT_TRUE(file.Finished());
    EXPECT_EQ(file.Pages(), 3);
}

}  // namespace
}  // namespace kv
