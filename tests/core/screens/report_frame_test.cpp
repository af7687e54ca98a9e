// The page frame, the report title and the steps before printing, on the recording printer; and one framed
// report printed end to end into a PDF.
#include "core/report_frame.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/app_state.h"
#include "platform/basic/datetime.h"
#include "platform/print/recording_surface.h"
#include "platform/qt/qt_printer_surface.h"
#include "support/box_script.h"

namespace kv {
namespace {

// Checks the parts shared by printed reports: the frame of two rules and a footer, the title, the
// question before printing, and the helpers that place texts and format numbers. Most tests print
// on a recording surface and read back the position, font and page of what was drawn. The frame is
// printed before the title on each page, and each leaves its own scale and font for whatever
// follows. The last test sends a two-page report through the Qt printer surface into a real PDF.
constexpr double kTol = 0.005;  // positions to 0.01 inch

// The blanks between two neighbouring fields of the footer.
const std::string kGap(52, ' ');

class ReportFrame : public ::testing::Test {
  protected:
    // The footer carries today's date, so the day is pinned to keep the expected texts fixed.
    // TearDown lifts the pin for the tests that follow.
    void SetUp() override { SetTodayForTests(CivilDate{2026, 12, 10}); }
    void TearDown() override { SetTodayForTests(std::nullopt); }
};

TEST_F(ReportFrame, FooterJoinsProductProjectUserAndDate) {
    struct Case {
        std::string file, initials, expected;
    } cases[] = {
        {"PISTON.KVW", "JQS",
         "Kestrava-4" + kGap + "Project: PISTON.KVW" + kGap + "User: JQS" + kGap + "Date: 12-10-2026"},
        {"PISTON.KVW", "",
         "Kestrava-4" + kGap + "Project: PISTON.KVW" + kGap + "User: " + kGap + "Date: 12-10-2026"},
        {"", "   ", "Kestrava-4" + kGap + "Project: " + kGap + "User:    " + kGap + "Date: 12-10-2026"},
    };
    // Initials are joined untrimmed: three blanks stay as three blanks after \"User: \", and empty
    // initials still keep their label.
    for (const Case& c : cases) EXPECT_EQ(PageFooterText(c.file, c.initials, DateText()), c.expected);
}

// Rules and footer stay at the same fractions of the printable area, whatever it measures.
TEST_F(ReportFrame, FrameScalesWithThePrintableArea) {
    PageSetup a4;
    a4.PaperWidth = 8.27;
    a4.PaperHeight = 11.69;
    a4.MarginLeft = 0.17;
    a4.MarginTop = 0.2;
    a4.MarginRight = 0.3;
    a4.MarginBottom = 0.4;
    for (const PageSetup& setup : {PageSetup{}, a4}) {
        RecordingSurface p(setup);
        // Set before the frame is printed, to show below that the footer takes over the caller's
        // bold instead of setting its own.
        p.SetFontBold(true);
        PrintPageFrame(p, "PISTON.KVW", "JQS");
        // The frame is laid out in units of 8.5 by 11 over the printable area. These factors turn
        // such units into the inches in which the surface records positions.
        const double fx = p.PrintableWidthInches() / 8.5, fy = p.PrintableHeightInches() / 11;
        SCOPED_TRACE(p.PrintableWidthInches());

        const auto rules = p.Shapes(1);
        ASSERT_EQ(rules.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            // The upper rule lies at 0.5 and the lower one at 10.2.
            const double y = i == 0 ? 0.5 : 10.2;
            EXPECT_EQ(rules[i].kind, PrintRecord::Kind::Line);
            EXPECT_EQ(rules[i].drawWidth, 10);
            EXPECT_NEAR(rules[i].x1, 0.82 * fx, kTol);
            EXPECT_NEAR(rules[i].x2, 8.29 * fx, kTol);
            EXPECT_NEAR(rules[i].y1, y * fy, kTol);
            EXPECT_NEAR(rules[i].y2, y * fy, kTol);
        }
        const auto texts = p.Texts(1);
        ASSERT_EQ(texts.size(), 1u);
        const PrintRecord& footer = texts[0];
        EXPECT_EQ(footer.text, PageFooterText("PISTON.KVW", "JQS", "12-10-2026"));
        // The footer is centred between the ends of the rules: (0.82 + 8.29) / 2 = 4.555.
        EXPECT_NEAR(footer.CentreX(), 4.555 * fx, kTol);
        EXPECT_NEAR(footer.y1, 10.25 * fy, kTol);
        EXPECT_EQ(footer.font.Name, "Times New Roman");
        EXPECT_DOUBLE_EQ(footer.font.Size, 8);
        EXPECT_TRUE(footer.font.Bold);  // the frame leaves bold alone

        // What the frame leaves behind: frame units, the footer's font, width 1, the line below the footer.
        EXPECT_EQ(p.ScaleMode(), vbUser);
        EXPECT_DOUBLE_EQ(p.ScaleWidth(), 8.5);
        EXPECT_DOUBLE_EQ(p.ScaleHeight(), 11);
        EXPECT_EQ(p.DrawWidth(), 1);
        EXPECT_TRUE(p.FontBold());
        EXPECT_NEAR(p.CurrentX(), 0, 1e-9);
        // The current position is given in frame units, so no factor is applied here, unlike the
        // recorded positions above.
        EXPECT_NEAR(p.CurrentY(), 10.25 + p.TextHeight(), 1e-9);
        // The frame does not end the document. The caller goes on printing and calls EndDoc when
        // the report is complete.
        EXPECT_TRUE(p.DocumentOpen());
    }
}

TEST_F(ReportFrame, ALongerFooterWidensToBothSides) {
    RecordingSurface p;
    PrintPageFrame(p, "A.KVW", "");
    // No new page is begun, so both footers land on page 1 and can be compared in the order
    // printed.
    PrintPageFrame(p, "AVERYLONGNAME-OF-AN-EXPERIMENT.KVW", "JQS-AND-FRIENDS");
    const auto texts = p.Texts(1);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_GT(texts[1].x2 - texts[1].x1, texts[0].x2 - texts[0].x1 + 1.0);
    EXPECT_NEAR(texts[0].CentreX(), texts[1].CentreX(), 1e-9);
}

// The title is centred on the paper, not on the rules: a printer with a wider left margin moves it right
// of the paper's centre by that margin.
TEST_F(ReportFrame, TitleIsCentredOnThePaperWidth) {
    for (double margin : {0.25, 0.6}) {
        PageSetup setup;
        setup.MarginLeft = margin;
        RecordingSurface p(setup);
        PrintPageFrame(p, "PISTON.KVW", "JQS");
        PrintReportTitle(p, "Analysis Of Variance (ANOVA)");
        const PrintRecord* title = p.FindText("Analysis Of Variance (ANOVA)");
        ASSERT_NE(title, nullptr);
        // CentreX counts from the left edge of the printable area, so adding the margin gives the
        // distance from the paper's edge: 4.5 inches for a margin of 0.25 and 4.85 for 0.6.
        EXPECT_NEAR(title->CentreX() + margin, 4.25 + margin, kTol);  // from the paper's left edge
        EXPECT_NEAR(title->y1, 0.75, kTol);
        EXPECT_EQ(title->font.Name, "Times New Roman");
        EXPECT_DOUBLE_EQ(title->font.Size, 20);
        EXPECT_EQ(title->page, 1);
        // Left in inches with Times New Roman 10 at the start of the next line; the line width untouched.
        EXPECT_EQ(p.ScaleMode(), vbInches);
        EXPECT_EQ(p.FontName(), "Times New Roman");
        EXPECT_DOUBLE_EQ(p.FontSize(), 10);
        EXPECT_NEAR(p.CurrentX(), 0, 1e-9);
        // Body text can follow at once, as the position is already at the title's lower edge.
        EXPECT_NEAR(p.CurrentY(), title->y2, 1e-9);
        EXPECT_EQ(p.DrawWidth(), 1);
        EXPECT_EQ(p.DocumentName(), "Analysis Of Variance (ANOVA)");  // a PDF takes the first title's name
    }
}

TEST_F(ReportFrame, EveryPageCarriesItsFrameAndTitle) {
    RecordingSurface p;
    p.SetDocumentName("Main Effects");
    PrintPageFrame(p, "PISTON.KVW", "JQS");
    PrintReportTitle(p, "Main Effects");
    // A new page starts without frame or title, so the caller prints both again.
    p.NewPage();
    PrintPageFrame(p, "PISTON.KVW", "JQS");
    PrintReportTitle(p, "Main Effects (cont.)");
    EXPECT_EQ(p.DocumentName(), "Main Effects");  // a name given by the caller stays
    p.EndDoc();
    EXPECT_EQ(p.DocumentsEnded(), 1);
    ASSERT_EQ(p.PageCount(), 2);
    for (int page = 1; page <= 2; ++page) {
        const auto texts = p.Texts(page);
        // The footer comes first and the title second, because the frame is printed before the
        // title.
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[1].text, page == 1 ? "Main Effects" : "Main Effects (cont.)");
        EXPECT_EQ(p.Shapes(page).size(), 2u);
        // Fixed positions: the second page's frame lies where the first one's does.
        EXPECT_NEAR(texts[0].y1, p.Texts(1)[0].y1, 1e-9);
    }
}

// With no printer the routines print nothing, report nothing, and still leave their settings.
TEST_F(ReportFrame, AnUnreachablePrinterIsPassedOver) {
    RecordingSurface p;
    p.SetOffline(true);
    EXPECT_NO_THROW(PrintPageFrame(p, "PISTON.KVW", "JQS"));
    EXPECT_NO_THROW(PrintReportTitle(p, "Inner Array"));
    EXPECT_TRUE(p.Records().empty());
    // These are the settings the title leaves on a working printer too, so a caller can carry on
    // without asking whether the printer was reached.
    EXPECT_EQ(p.ScaleMode(), vbInches);
    EXPECT_DOUBLE_EQ(p.FontSize(), 10);
    EXPECT_EQ(p.DrawWidth(), 1);
}

TEST_F(ReportFrame, PrintCommandsAskFirst) {
    struct Case {
        bool confirm;
        int answer;  // to "Print?"; 0 when not asked
        int16_t askInitials;
        bool prints, initialsShown;
    } cases[] = {
        {true, vbYes, -1, true, true}, {true, vbYes, 0, true, false}, {true, vbNo, -1, false, false},
        {false, 0, -1, true, true},    {false, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        // A new script for each case, so that boxes shown in one case do not count in the next.
        test::BoxScript boxes;
        if (c.answer) boxes.Expect("Print?", "Print Confirmation", c.answer);
        AppState app;
        app.AskInitials = c.askInitials;
        bool shown = false;
        // The callback stands for asking the initials. It runs only when printing goes ahead and
        // AskInitials is -1; after a No it is not called even with -1.
        EXPECT_EQ(PrepareToPrint(app, c.confirm, [&] { shown = true; }), c.prints);
        EXPECT_EQ(shown, c.initialsShown);
        boxes.Verify();
        if (c.answer) {
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].style, vbYesNo);  // no icon
        }
    }
}

TEST_F(ReportFrame, BodyTextsArePlacedByTheirEdgesOrCentres) {
    RecordingSurface p;
    p.SetScaleMode(vbInches);
    p.SetFontName("Times New Roman");
    p.SetFontSize(10);
    PrintTextAt(p, 1.37, 1.6, "from");
    PrintCentredAt(p, 2.25, 1.6, "centred");
    PrintEndingAt(p, 4.3, 1.6, "1,234.500");
    // Here y is the middle of the text's height. For the three calls above it is the top edge.
    PrintCentredOn(p, 1.15, 1.65, "12");
    EXPECT_NEAR(p.FindText("from")->x1, 1.37, 1e-9);
    EXPECT_NEAR(p.FindText("centred")->CentreX(), 2.25, 1e-9);
    EXPECT_NEAR(p.FindText("1,234.500")->x2, 4.3, 1e-9);
    for (const char* t : {"from", "centred", "1,234.500"}) EXPECT_NEAR(p.FindText(t)->y1, 1.6, 1e-9);
    EXPECT_NEAR(p.FindText("12")->CentreX(), 1.15, 1e-9);
    EXPECT_NEAR(p.FindText("12")->CentreY(), 1.65, 1e-9);
}

TEST_F(ReportFrame, ReportNumbersFillTenCharacters) {
    struct Case {
        double v;
        const char* text;
    } cases[] = {
        {1234.5, " 1,234.500"},   {0.25, "     0.250"},           {0, "     0.000"},
        {-12.3456, "   -12.346"}, {1234567.125, "1,234,567.125"},  // never cut
    };
    // Numbers get three decimals and thousands separators, then blanks on the left up to ten
    // characters: \"1,234.500\" has nine and gains one. A longer number keeps its full length and
    // overruns the column.
    for (const Case& c : cases) EXPECT_EQ(FormatReportNumber(c.v), c.text) << c.v;
}

TEST_F(ReportFrame, AFramedReportPrintsToAPdf) {
    QTemporaryDir dir;
    const std::string folder = (dir.path() + "/Reports/").toStdString();
    // The test does not create the Reports folder, so the surface has to make it before writing
    // the PDF.
    QtPrinterSurface p(QtPrinterSurface::Destination::Pdf, [&] { return folder; });
    for (int page = 1; page <= 2; ++page) {
        if (page == 2) p.NewPage();
        PrintPageFrame(p, "PISTON.KVW", "JQS");
        PrintReportTitle(p, page == 1 ? "Main Effects" : "Main Effects (cont.)");
        p.SetDrawWidth(1);
        // A heading row of 0.3 inch and three rows of 0.2 inch, which puts the bottom edge at
        // 2.15.
        p.Box(1.0, 1.25, 5.6, 1.25 + 0.3 + 0.2 * 3);
        p.SetDrawWidth(6);
        p.Box(1.0, 1.25, 5.6, 1.55);
        p.SetDrawWidth(1);
        p.FilledBox(1.0, 1.25, 1.3, 1.55);
        PrintCentredOn(p, 2.25, 1.40, "Factors");
        for (int r = 1; r <= 3; ++r) {
            // Rows are placed by their middle: the first spans 1.55 to 1.75, so its middle is
            // 1.65, and each further row adds 0.2.
            PrintCentredOn(p, 1.15, 1.65 + 0.2 * (r - 1), std::to_string(r));
            // PrintTextAt takes the top edge, so half the text height is taken off to line the
            // text up with the centred row number.
            PrintTextAt(p, 1.37, 1.65 + 0.2 * (r - 1) - p.TextHeight() / 2, "Factor " + std::to_string(r));
            PrintEndingAt(p, 4.3, 1.65 + 0.2 * (r - 1) - p.TextHeight() / 2, FormatReportNumber(1234.5 * r));
        }
    }
    p.EndDoc();
    // Hidden files are listed too, so a stray one left beside the PDF would fail the count below.
    const QStringList files = QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(files.size(), 1);
    // The file is named after the first page's title. The title of page 2 does not rename it.
    EXPECT_TRUE(files[0].startsWith("Main Effects ")) << files[0].toStdString();
    EXPECT_EQ(QString::fromStdString(p.LastPdfPath()),
              QDir(QString::fromStdString(folder)).filePath(files[0]));
    QFile pdf(QString::fromStdString(p.LastPdfPath()));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    // The variable holds the path to copy to. QFile::copy does not overwrite, so an existing file
    // there stays as it is.
    if (qEnvironmentVariableIsSet("KV_KEEP_REPORT_PDF"))  // to look at the page by eye
        QFile::copy(pdf.fileName(), qEnvironmentVariable("KV_KEEP_REPORT_PDF"));
}

}  // namespace
}  // namespace kv
