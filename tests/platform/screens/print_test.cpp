// The printer model: units, positions, text lines, shapes, pages and documents, on the recording surface;
// and the Qt printer's measurements, file names and PDF output.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "platform/basic/vb_error.h"
#include "platform/print/recording_surface.h"
#include "platform/qt/qt_printer_surface.h"
#include "support/pdf_file.h"

namespace kv {
namespace {

constexpr double kTol = 1e-9;

int ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const VbError& e) {
        return e.Number();
    }
    return 0;
}

// Letter with 0.25 inch margins: printable 8.0 by 10.5 inches.
TEST(PrintSurface, ScaleModesMeasureTheSamePointOfThePaper) {
    RecordingSurface p;
    EXPECT_EQ(p.ScaleMode(), vbTwips);
    EXPECT_DOUBLE_EQ(p.ScaleWidth(), 8.0 * 1440);
    EXPECT_DOUBLE_EQ(p.ScaleHeight(), 10.5 * 1440);
    EXPECT_DOUBLE_EQ(p.Width(), 8.5 * 1440);  // the paper, whatever the scale
    EXPECT_DOUBLE_EQ(p.Height(), 11.0 * 1440);

    p.SetScaleMode(vbInches);
    p.SetCurrentX(2.0);
    p.SetCurrentY(5.25);
    p.SetScaleMode(vbTwips);
    EXPECT_NEAR(p.CurrentX(), 2880, kTol);
    EXPECT_NEAR(p.CurrentY(), 7560, kTol);
    p.SetScaleMode(vbPoints);
    EXPECT_NEAR(p.CurrentX(), 144, kTol);
    p.SetScaleMode(vbPixels);
    EXPECT_NEAR(p.CurrentX(), 1200, kTol);  // 600 dpi

    // A user scale spreads its units over the printable area: 8.5 across 8 inches, 11 down 10.5 inches.
    p.Scale(0, 0, 8.5, 11);
    EXPECT_EQ(p.ScaleMode(), vbUser);
    EXPECT_NEAR(p.CurrentX(), 2.0 * 8.5 / 8.0, kTol);
    EXPECT_NEAR(p.CurrentY(), 5.25 * 11 / 10.5, kTol);
    // An offset origin: ScaleLeft/ScaleTop lie at the printable area's corner.
    p.Scale(-1, 10, 7.5, 21);
    EXPECT_NEAR(p.CurrentX(), -1 + 2.0 * 8.5 / 8.0, kTol);
    EXPECT_NEAR(p.CurrentY(), 10 + 5.25 * 11 / 10.5, kTol);
    p.Scale();
    EXPECT_EQ(p.ScaleMode(), vbTwips);
    EXPECT_NEAR(p.CurrentX(), 2880, kTol);

    // Setting one of the scale properties switches to the user scale and keeps the others.
    p.SetScaleMode(vbInches);
    p.SetScaleWidth(16);
    EXPECT_EQ(p.ScaleMode(), vbUser);
    EXPECT_DOUBLE_EQ(p.ScaleHeight(), 10.5);
    EXPECT_NEAR(p.CurrentX(), 4.0, kTol);
}

TEST(PrintSurface, TextMetricsFollowTheFontAndTheUnits) {
    RecordingSurface p;
    p.SetScaleMode(vbInches);
    p.SetFontName("Times New Roman");
    p.SetFontSize(10);
    // Digits of Times are half an em wide; a line is 2268/2048 em high.
    EXPECT_NEAR(p.TextWidth("0123456789"), 50.0 / 72, 1e-9);
    EXPECT_NEAR(p.TextHeight("x"), 10 * 2268.0 / 2048 / 72, 1e-9);
    EXPECT_DOUBLE_EQ(p.TextHeight("x"), p.TextHeight("Ég"));
    EXPECT_DOUBLE_EQ(p.TextWidth(""), 0);
    const double regular = p.TextWidth("Factors");
    p.SetFontBold(true);
    EXPECT_GT(p.TextWidth("Factors"), regular);
    p.SetFontBold(false);
    p.SetFontSize(20);
    EXPECT_NEAR(p.TextWidth("Factors"), 2 * regular, 1e-9);
    p.SetScaleMode(vbTwips);
    EXPECT_NEAR(p.TextWidth("Factors"), 2 * regular * 1440, 1e-6);
    // Arial is wider than Times for the same text; Courier New gives every character the same room.
    p.SetFontName("Arial");
    EXPECT_GT(p.TextWidth("Factors"), 2 * regular * 1440);
    p.SetFontName("Courier New");
    EXPECT_DOUBLE_EQ(p.TextWidth("iiii"), p.TextWidth("WWWW"));
    // A user scale measures in its own units on each axis.
    p.SetFontName("Times New Roman");
    p.SetFontSize(8);
    p.SetScaleMode(vbInches);
    const double w = p.TextWidth("Project: "), h = p.TextHeight();
    p.Scale(0, 0, 8.5, 11);
    EXPECT_NEAR(p.TextWidth("Project: "), w * 8.5 / 8.0, 1e-9);
    EXPECT_NEAR(p.TextHeight(), h * 11 / 10.5, 1e-9);
}

TEST(PrintSurface, PrintMovesToTheNextLineOrAlongTheLine) {
    RecordingSurface p;
    p.SetScaleMode(vbInches);
    p.SetFontName("Times New Roman");
    p.SetFontSize(10);
    const double h = p.TextHeight(), w = p.TextWidth("Level ");
    p.SetCurrentX(1.37);
    p.SetCurrentY(2.0);
    p.PrintNoLineEnd("Level ");
    EXPECT_NEAR(p.CurrentX(), 1.37 + w, kTol);
    EXPECT_NEAR(p.CurrentY(), 2.0, kTol);
    p.Print("1");
    EXPECT_NEAR(p.CurrentX(), 0, kTol);
    EXPECT_NEAR(p.CurrentY(), 2.0 + h, kTol);
    p.Print();  // an empty line
    EXPECT_NEAR(p.CurrentY(), 2.0 + 2 * h, kTol);

    const auto texts = p.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Level ");
    EXPECT_NEAR(texts[0].x1, 1.37, kTol);
    EXPECT_NEAR(texts[0].y1, 2.0, kTol);
    EXPECT_EQ(texts[1].text, "1");
    EXPECT_NEAR(texts[1].x1, 1.37 + w, kTol);
    EXPECT_NEAR(texts[1].y2 - texts[1].y1, h, kTol);
    EXPECT_EQ(texts[1].font.Name, "Times New Roman");

    // In a user scale the next line starts at ScaleLeft, the printable area's left edge.
    p.Scale(-2, 0, 6.5, 11);
    p.SetCurrentX(3);
    p.Print("x");
    EXPECT_NEAR(p.CurrentX(), -2, kTol);
}

TEST(PrintSurface, LinesAndBoxesAreRecordedInInchesWithTheirWidth) {
    RecordingSurface p;
    p.Scale(0, 0, 8.5, 11);
    p.SetDrawWidth(10);
    p.Line(0.82, 0.5, 8.29, 0.5);
    EXPECT_NEAR(p.CurrentX(), 8.29, kTol);  // the position moves to the line's end
    EXPECT_NEAR(p.CurrentY(), 0.5, kTol);
    p.SetScaleMode(vbInches);
    p.SetDrawWidth(6);
    p.Box(1.0, 1.25, 1.0 + 6.6, 1.25 + 0.3);
    p.SetDrawWidth(1);
    p.FilledBox(1.0, 1.25, 1.3, 1.55);

    const auto shapes = p.Shapes();
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0].kind, PrintRecord::Kind::Line);
    EXPECT_NEAR(shapes[0].x1, 0.82 * 8 / 8.5, kTol);
    EXPECT_NEAR(shapes[0].y1, 0.5 * 10.5 / 11, kTol);
    EXPECT_NEAR(shapes[0].x2, 8.29 * 8 / 8.5, kTol);
    EXPECT_EQ(shapes[0].drawWidth, 10);
    EXPECT_EQ(shapes[1].kind, PrintRecord::Kind::Box);
    EXPECT_NEAR(shapes[1].x2, 7.6, kTol);
    EXPECT_NEAR(shapes[1].y2, 1.55, kTol);
    EXPECT_EQ(shapes[1].drawWidth, 6);
    EXPECT_EQ(shapes[2].kind, PrintRecord::Kind::FilledBox);
    EXPECT_EQ(shapes[2].drawWidth, 1);
}

TEST(PrintSurface, PagesAndDocuments) {
    RecordingSurface p;
    p.SetScaleMode(vbInches);
    p.SetFontSize(12);
    p.SetCurrentY(3);
    // Settings and positions alone open no document.
    EXPECT_FALSE(p.DocumentOpen());
    p.EndDoc();
    EXPECT_EQ(p.DocumentsEnded(), 0);

    p.Print("page one");
    EXPECT_TRUE(p.DocumentOpen());
    EXPECT_EQ(p.Page(), 1);
    p.NewPage();
    EXPECT_EQ(p.Page(), 2);
    EXPECT_NEAR(p.CurrentX(), 0, kTol);  // back to the top-left corner
    EXPECT_NEAR(p.CurrentY(), 0, kTol);
    p.Print("page two");
    p.EndDoc();
    EXPECT_FALSE(p.DocumentOpen());
    EXPECT_EQ(p.DocumentsEnded(), 1);
    EXPECT_EQ(p.PageCount(1), 2);
    EXPECT_EQ(p.FindText("page one")->page, 1);
    EXPECT_NEAR(p.FindText("page one")->y1, 3, kTol);
    EXPECT_EQ(p.FindText("page two")->page, 2);
    // Settings outlast the document; the next output begins a new one on page 1.
    EXPECT_EQ(p.ScaleMode(), vbInches);
    EXPECT_DOUBLE_EQ(p.FontSize(), 12);
    p.Line(0, 0, 1, 1);
    EXPECT_EQ(p.DocumentsBegun(), 2);
    EXPECT_EQ(p.Shapes(1).size(), 1u);
    EXPECT_TRUE(p.Shapes(0, 1).empty());
    p.EndDoc();
    EXPECT_EQ(p.DocumentsEnded(), 2);
    EXPECT_EQ(p.PageCount(), 1);
    // NewPage as the first output leaves page 1 empty.
    p.NewPage();
    p.Print("second");
    p.EndDoc();
    EXPECT_EQ(p.FindText("second")->page, 2);
}

TEST(PrintSurface, LandscapeTurnsThePaperFromTheNextPage) {
    PageSetup setup;
    setup.MarginLeft = 0.2;
    setup.MarginTop = 0.3;
    setup.MarginRight = 0.4;
    setup.MarginBottom = 0.5;
    RecordingSurface p(setup);
    p.SetScaleMode(vbInches);
    EXPECT_NEAR(p.ScaleWidth(), 7.9, kTol);
    EXPECT_NEAR(p.ScaleHeight(), 10.2, kTol);
    p.SetOrientation(vbPRORLandscape);
    EXPECT_DOUBLE_EQ(p.Width(), 11.0 * 1440);
    EXPECT_DOUBLE_EQ(p.Height(), 8.5 * 1440);
    EXPECT_NEAR(p.ScaleWidth(), 10.2, kTol);
    EXPECT_NEAR(p.ScaleHeight(), 7.9, kTol);
    EXPECT_NEAR(p.MarginLeftInches(), 0.3, kTol);  // the top edge turns to the left

    // During a page the change waits for the next page.
    p.SetOrientation(vbPRORPortrait);
    p.Print("wide");
    p.SetOrientation(vbPRORLandscape);
    EXPECT_NEAR(p.ScaleWidth(), 7.9, kTol);
    p.NewPage();
    EXPECT_NEAR(p.ScaleWidth(), 10.2, kTol);
    p.Print("turned");
    EXPECT_EQ(p.FindText("wide")->orientation, vbPRORPortrait);
    EXPECT_EQ(p.FindText("turned")->orientation, vbPRORLandscape);
    EXPECT_EQ(ErrorOf([&] { p.SetOrientation(3); }), kErrInvalidPropertyValue);
}

TEST(PrintSurface, RefusedSettingsAndAnUnreachablePrinter) {
    RecordingSurface p;
    EXPECT_EQ(ErrorOf([&] { p.SetDrawWidth(0); }), kErrInvalidPropertyValue);
    EXPECT_EQ(ErrorOf([&] { p.SetFontSize(0); }), kErrInvalidPropertyValue);
    EXPECT_EQ(ErrorOf([&] { p.SetScaleMode(4); }), kErrInvalidPropertyValue);
    EXPECT_EQ(ErrorOf([&] { p.Scale(1, 0, 1, 11); }), kErrInvalidPropertyValue);
    EXPECT_EQ(ErrorOf([&] { p.SetScaleHeight(0); }), kErrInvalidPropertyValue);
    EXPECT_EQ(p.DrawWidth(), 1);
    EXPECT_EQ(p.ScaleMode(), vbTwips);

    p.SetOffline(true);
    EXPECT_EQ(ErrorOf([&] { p.Print("lost"); }), kErrPrinter);
    EXPECT_EQ(ErrorOf([&] { p.Line(0, 0, 1, 1); }), kErrPrinter);
    EXPECT_FALSE(p.DocumentOpen());
    EXPECT_TRUE(p.Records().empty());
    p.EndDoc();  // nothing to end
    p.SetOffline(false);
    p.Print("found");
    EXPECT_EQ(p.FindText("found")->document, 1);
}

TEST(PrintSurface, ProgramPrinterCanBeReplaced) {
    RecordingSurface mine;
    Surface* previous = SetPrinter(&mine);
    EXPECT_EQ(&Printer(), &mine);
    SetPrinter(previous);
    EXPECT_NE(&Printer(), &mine);
}

// --- The Qt printer ---------------------------------------------------------------------------------------

TEST(QtPrinter, FileNamesAndFolders) {
    const QDateTime when(QDate(2026, 12, 12), QTime(11, 5));
    struct Case {
        const char* report;
        const char* file;
    } cases[] = {
        {"Main Effects", "Main Effects 2026-12-12 1105.pdf"},
        {"Analysis Of Variance (ANOVA)", "Analysis Of Variance (ANOVA) 2026-12-12 1105.pdf"},
        {"Trial/Noise: a*b?", "Trial-Noise- a-b- 2026-12-12 1105.pdf"},
        {"  ..hidden.  ", "hidden 2026-12-12 1105.pdf"},
        {"", "Report 2026-12-12 1105.pdf"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReportFileName(c.report, when), c.file) << c.report;

    EXPECT_EQ(ReportsFolder("/data/exp/"), "/data/exp/Reports/");
    EXPECT_EQ(ReportsFolder("/data/exp"), "/data/exp/Reports/");
    EXPECT_EQ(ReportsFolder(""), (QDir::homePath() + "/Kestrava-4/Reports/").toStdString());
}

// The engine lays reports out with its own tables; the paper must agree with them, which also shows that the
// report fonts resolve to their metric twins.
TEST(QtPrinter, MeasuresAsTheEngineTablesDo) {
    QTemporaryDir dir;
    QtPrinterSurface qt(QtPrinterSurface::Destination::Pdf, [&] { return dir.path().toStdString(); });
    RecordingSurface rec;
    for (Surface* s : {static_cast<Surface*>(&qt), static_cast<Surface*>(&rec)}) s->SetScaleMode(vbInches);
    const char* fonts[] = {"Times New Roman", "Arial"};
    const char* texts[] = {"Factors", "Analysis Of Variance (ANOVA)", "Level 1", "1,234.500",
                           "Sums Of Squares"};
    for (const char* font : fonts) {
        for (bool bold : {false, true}) {
            for (Surface* s : {static_cast<Surface*>(&qt), static_cast<Surface*>(&rec)}) {
                s->SetFontName(font);
                s->SetFontSize(10);
                s->SetFontBold(bold);
            }
            for (const char* t : texts)
                EXPECT_NEAR(qt.TextWidth(t), rec.TextWidth(t), 0.001) << font << " " << bold << " " << t;
            EXPECT_NEAR(qt.TextHeight(), rec.TextHeight(), 0.001) << font;
        }
    }
}

TEST(QtPrinter, WritesEachDocumentToItsOwnPdf) {
    QTemporaryDir dir;
    const std::string folder = (dir.path() + "/Reports/").toStdString();  // made when the first report prints
    QtPrinterSurface p(QtPrinterSurface::Destination::Pdf, [&] { return folder; });
    ASSERT_TRUE(p.PrintsToPdf());
    EXPECT_TRUE(p.LastPdfPath().empty());
    for (int i = 0; i < 2; ++i) {
        p.SetDocumentName("Inner Array");
        p.SetScaleMode(vbInches);
        p.SetCurrentX(1);
        p.SetCurrentY(1);
        p.Print("Trial 1");
        p.Box(0.9, 1.25, 3.5, 4.15);
        p.NewPage();
        p.Print("second page");
        p.EndDoc();
    }
    const QStringList files = QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(files.size(), 2) << files.join(", ").toStdString();  // no partial file left behind
    for (const QString& f : files) EXPECT_TRUE(f.startsWith("Inner Array ")) << f.toStdString();
    // Both documents are named after the minute they began: within one minute the second takes " (2)"; a
    // minute boundary between them gives two names anyway.
    QString first = files[0], second = files[1];
    if (first.remove(" (2)") == second.remove(" (2)")) {
        EXPECT_TRUE(files.join(",").contains(" (2).pdf"));
    }
    const test::PdfFile pdf = test::ReadPdf(p.LastPdfPath());
    ASSERT_TRUE(pdf.Read);
    EXPECT_TRUE(pdf.StartsAsPdf());
    EXPECT_TRUE(pdf.Finished());
}

TEST(QtPrinter, AFolderThatCannotBeMadeIsAPrinterError) {
    QTemporaryDir dir;
    QFile blocker(dir.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QtPrinterSurface p(QtPrinterSurface::Destination::Pdf,
                       [&] { return (dir.path() + "/file/Reports/").toStdString(); });
    EXPECT_EQ(ErrorOf([&] { p.Print("x"); }), kErrPrinter);
    EXPECT_FALSE(p.DocumentOpen());
}

}  // namespace
}  // namespace kv
