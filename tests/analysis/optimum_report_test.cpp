// The optimum report, the back-transformation printout and the confidence-interval printout on the
// recording surface: texts, positions (to 0.01 inch), pages.
#include "analysis/optimum_report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/optimum_fixture.h"
#include "analysis/optimum_report_fixture.h"
#include "analysis/quality_characteristic.h"
#include "platform/print/recording_surface.h"

namespace kv {
namespace {

// Each test fills a record, prints it through one of the three print functions onto a surface that
// keeps the texts and boxes drawn, then looks these up by their exact text and compares positions
// in inches. The fixture joins a ready-made report record with its own surface, so its lookups see
// what that test printed. The vertical figures come from one layout: the table starts at 1.25, its
// head is 0.3 high and each row 0.2, so row n is centred at 1.65 + 0.2 (n - 1) and the totals
// start 0.1 below the table.
constexpr double kTol = 0.01;

// The report's record printed on the recording surface.
struct ReportFixture : testing::OptimumReportRecord {
    using OptimumReportRecord::OptimumReportRecord;
    // Keeps what successive prints add, so a test that prints twice can still ask for the texts of
    // either document.
    RecordingSurface printer;

    // A missing text fails the test but does not stop it: the caller gets a blank record in place
    // of a null pointer, so the remaining position checks still run. The text must match whole,
    // blanks included.
    const PrintRecord& Text(const std::string& t, int occurrence = 1) {
        const PrintRecord* p = printer.FindText(t, occurrence);
        EXPECT_NE(p, nullptr) << t;
        // Static because the function returns a reference, which has to outlive the call.
        static const PrintRecord none;
        return p ? *p : none;
    }
    // The outline of the whole table: the first box drawn with line width 1 on the page.
    double TableHeight(int page) {
        // The left edge at 1.25 is part of the test, so that another box of the same line width
        // elsewhere on the page is not taken for the table.
        for (const PrintRecord& s : printer.Shapes(page))
            if (s.kind == PrintRecord::Kind::Box && s.drawWidth == 1 && std::abs(s.x1 - 1.25) < kTol)
                return s.y2 - s.y1;
        // No real height is negative, so a page without the table fails the comparison in the
        // caller.
        return -1;
    }
};

TEST(OptimumReport, OnePageWithGapsForPooledColumns) {
    ReportFixture f(12);
    PrintOptimum(f.printer, f.r, f.a, f.app);
    EXPECT_EQ(f.printer.PageCount(), 1);
    EXPECT_EQ(f.printer.DocumentsEnded(), 1);
    // Eleven rows: column 2 is pooled and leaves a gap in the numbering.
    EXPECT_EQ(f.printer.FindText("2"), nullptr);
    // Twelve analysed columns less the pooled one make eleven rows: 0.3 + 2.2 = 2.5 inches.
    EXPECT_NEAR(f.TableHeight(1), 0.3 + 0.2 * 11, kTol);

    const PrintRecord& name12 = f.Text("Factor12");  // the number and its blank dropped
    EXPECT_NEAR(name12.x1, 1.62, kTol);
    // Column 12 stands in the eleventh row, ten row heights below the first, at 3.65.
    EXPECT_NEAR(name12.CentreY(), 1.65 + 0.2 * 10, kTol);
    // The record holds "12 Factor12" as one text; the report prints the number apart, centred in
    // its own narrow column.
    const PrintRecord& num12 = f.Text("12");
    EXPECT_NEAR(num12.CentreX(), 1.4, kTol);
    EXPECT_NEAR(f.Text("Factor1").CentreY(), 1.65, kTol);
    EXPECT_NEAR(f.Text(" Hi").x1, 3.52, kTol);
    // The level keeps its leading blanks, which is why the search for a bare "2" above can find
    // nothing although this cell is there.
    EXPECT_NEAR(f.Text("   2").x1, 4.65, kTol);
    // Contributions and totals: "##,##0.000" in ten characters, placed by the right edge.
    const PrintRecord& contribution = f.Text("    12.250");
    EXPECT_NEAR(contribution.x2, 5.65, kTol);
    EXPECT_NEAR(contribution.y1, name12.y1, kTol);
    const PrintRecord& total = f.Text(" 1,234.500");
    EXPECT_NEAR(total.x2, 5.65, kTol);
    EXPECT_NEAR(total.y1, 1.65 + 0.2 * 11, kTol);
    EXPECT_NEAR(f.Text("Total Contribution From All Factors...").x1, 1.55, kTol);
    // The stored "-.3341" gains its leading zero and is rounded to three decimals, then padded to
    // the ten characters.
    EXPECT_NEAR(f.Text("    -0.334").y1, 1.85 + 0.2 * 11, kTol);
    EXPECT_NEAR(f.Text("Expected Result At Optimum Condition...").y1, 2.05 + 0.2 * 11, kTol);
    // The heads are centred in the 0.3 inch band at the top of the table: 1.25 + 0.15 = 1.4.
    for (const char* head : {"Factors", "Level Desc.", "Level", "Contribution"})
        EXPECT_NEAR(f.Text(head).CentreY(), 1.4, kTol) << head;
    EXPECT_NEAR(f.Text("Factors").CentreX(), 2.5, kTol);
    // The trailing blanks belong to the title and count in the match; the continued title further
    // down has ten, not eleven.
    EXPECT_NE(f.printer.FindText("Optimum Condition and Performance" + std::string(11, ' ')), nullptr);
}

// The report names what was analysed as the screen does, below the totals: a table of a dynamic S/N reads
// like one of a static one otherwise. A nominal one names the variant shown.
TEST(OptimumReport, NamesTheAnalysedValueAndCharacteristic) {
    // Each case sets the fields the line is made from. The first takes its data type text from the
    // dynamic setting and leaves the nominal variant at 0; in the second the variant shown, 2,
    // supplies the "-II".
    struct Case {
        uint8_t dataType, qcType;
        int16_t dcDataType, nominalShown;
        const char* line;
    } cases[] = {
        {3, 3, kDCTypeSNVe, 0, "Data Type: S/N (10 log Ve) - DC     QC Type: Smaller is Better"},
        {2, 1, 0, 2, "Data Type: S/N Ratio     QC Type: Nominal is the Best-II"},
    };
    for (const Case& c : cases) {
        ReportFixture f(3);
        f.r.DataType = c.dataType;
        f.r.QCType = c.qcType;
        f.r.DCDataType = c.dcDataType;
        f.a.NominalSNTypeShown = c.nominalShown;
        PrintOptimum(f.printer, f.r, f.a, f.app);
        const PrintRecord& line = f.Text(c.line);
        EXPECT_NEAR(line.x1, 1.55, kTol);
        // Compared with the bottom edge of the last totals line, so the two lines may not overlap.
        EXPECT_GT(line.y1, f.Text("Expected Result At Optimum Condition...").y2);
    }
}

TEST(OptimumReport, NothingListed) {
    ReportFixture f(0);
    // With no analysed column the message travels in the factor text of row 1. It is printed whole
    // at the name position: its first word is not split off as a column number is.
    f.r.OptPrintRows(1).FactorText = "**NO OPTIMUM CONDITIONS**";
    PrintOptimum(f.printer, f.r, f.a, f.app);
    EXPECT_EQ(f.printer.PageCount(), 1);
    // The message takes one row, so the table is 0.3 + 0.2 high and the totals move as for a
    // single factor, to 1.85 and 2.25.
    EXPECT_NEAR(f.TableHeight(1), 0.5, kTol);
    const PrintRecord& message = f.Text("**NO OPTIMUM CONDITIONS**");
    EXPECT_NEAR(message.x1, 1.62, kTol);
    EXPECT_NEAR(message.CentreY(), 1.65, kTol);
    EXPECT_NEAR(f.Text("Total Contribution From All Factors...").y1, 1.85, kTol);
    EXPECT_NEAR(f.Text("Expected Result At Optimum Condition...").y1, 2.25, kTol);
}

// The rows listed are one fewer than the columns analysed. With 33 columns, 32 rows are listed: 31
// fill the first page at 0.3 + 6.2 = 6.5 inches, and one is left for a second table of 0.5, whose
// totals start at 1.75 + 0.1 = 1.85.
struct PagesCase {
    int analysed;  // columns with a sum of squares (column 2 pooled)
    int pages;
    // The second height is not checked when the report has one page, so 0 there is a filler.
    double firstHeight, secondHeight;
    double totalsTop;  // of the first totals line, on the last page
};

class OptimumReportPages : public ::testing::TestWithParam<PagesCase> {};

TEST_P(OptimumReportPages, SplitsAfterThirtyOneRows) {
    const PagesCase& k = GetParam();
    ReportFixture f(k.analysed);
    PrintOptimum(f.printer, f.r, f.a, f.app);
    // Stops the case here on a wrong page count, since the checks below depend on which page is
    // the last.
    ASSERT_EQ(f.printer.PageCount(), k.pages);
    EXPECT_NEAR(f.TableHeight(1), k.firstHeight, kTol);
    const PrintRecord& total = f.Text("Total Contribution From All Factors...");
    EXPECT_EQ(total.page, k.pages);
    EXPECT_NEAR(total.y1, k.totalsTop, kTol);
    if (k.pages == 2) {
        EXPECT_NEAR(f.TableHeight(2), k.secondHeight, kTol);
        // The 32nd listed column is column 33 (column 2 is pooled); it heads the second page.
        const PrintRecord& first = f.Text("Factor33");
        EXPECT_EQ(first.page, 2);
        EXPECT_NEAR(first.CentreY(), 1.65, kTol);
        EXPECT_NE(f.printer.FindText("Optimum Condition and Performance (cont.)" + std::string(10, ' ')),
                  nullptr);
        // The lookup above yields just the first match, so the first page is searched separately
        // for totals printed too early.
        for (const PrintRecord& t : f.printer.Texts(1))
            EXPECT_NE(t.text, "Total Contribution From All Factors...");
    }
}

// The cases sit on the edges of the split: exactly one full page, one row over, and two full pages
// (62 rows).
INSTANTIATE_TEST_SUITE_P(Cases, OptimumReportPages,
                         ::testing::Values(PagesCase{32, 1, 6.5, 0, 7.85},  // 31 listed
                                           PagesCase{33, 2, 6.5, 0.5, 1.85},
                                           PagesCase{63, 2, 6.5, 6.5, 7.85}));

TEST(OptimumReport, PrintingTwiceGivesTheSamePages) {
    ReportFixture f(5);
    PrintOptimum(f.printer, f.r, f.a, f.app);
    // The texts are copied out before the second print, by document number, so the two runs can be
    // compared side by side.
    const std::vector<PrintRecord> first = f.printer.Texts(0, 1);
    PrintOptimum(f.printer, f.r, f.a, f.app);
    const std::vector<PrintRecord> second = f.printer.Texts(0, 2);
    // Must hold before the loop, which indexes both lists by the size of the first.
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].text, second[i].text);
        EXPECT_DOUBLE_EQ(first[i].y1, second[i].y1);
    }
    // Splitting the number from the name for printing must leave the stored text as it was, or a
    // second print would lose the number.
    EXPECT_EQ(f.r.OptPrintRows(3).FactorText, "3 Factor3");
}

TEST(TransformPrintout, NominalPageInOrder) {
    ReportFixture f(0);
    // An S/N of 0 about a target of 10 gives round figures: MSD = 10^0 = 1, its root is 1, and the
    // pair is 10 - 1 and 10 + 1.
    PrintTransform(f.printer, f.r, f.app, ComputeBackTransform(0, 1, 10));
    ASSERT_EQ(f.printer.PageCount(), 1);
    const std::vector<PrintRecord> texts = f.printer.Texts();
    std::vector<std::string> body;
    for (const PrintRecord& t : texts)
        if (t.y1 > 1.4 && t.y1 < 9) body.push_back(t.text);  // below the title, above the footer
    const std::vector<std::string> expected = {"Target Value : Yo = ",
                                               "10",
                                               "       S/N   =  -10 Log (MSD)   = 0.0",
                                               " or   MSD = 10^[ -(S/N)/10 ]  = 1.0",
                                               " where ",
                                               "       MSD = [(y1-y0)^2 + (y2-y0)^2 + ...] / n",
                                               "                = [ Avg. (yi-y0)^2 ] = Dy^2",
                                               " or   Yexp = Y0 +/- SQR(MSD) ",
                                               "Expected performance in QC units",
                                               "(or overall evaluation criteria) is:",
                                               "       Yexp = 10.0 +/- 1.0 units of QC",
                                               "(9.0, 11.0)",
                                               "       (Based on S/N = 0.0 at optimum)"};
    // Compares the whole list in the order recorded, so a missing, extra or swapped line fails as
    // well as a changed one.
    EXPECT_EQ(body, expected);
    const PrintRecord& caption = f.Text("Target Value : Yo = ");
    EXPECT_NEAR(caption.x1, 2.5, kTol);
    // The value is a text of its own that starts where its caption ends.
    EXPECT_NEAR(f.Text("10").x1, caption.x2, kTol);
    EXPECT_NEAR(caption.y1, 1.5, kTol);
    // Rows 13 and 14 sit on consecutive lines; the pair sits under the result, indented past "Yexp = ".
    const PrintRecord& units1 = f.Text("Expected performance in QC units");
    const PrintRecord& units2 = f.Text("(or overall evaluation criteria) is:");
    EXPECT_NEAR(units2.y1, units1.y2, kTol);
    const PrintRecord& result = f.Text("       Yexp = 10.0 +/- 1.0 units of QC");
    const PrintRecord& pair = f.Text("(9.0, 11.0)");
    EXPECT_NEAR(pair.y1, result.y2, kTol);
    EXPECT_GT(pair.x1, result.x1 + 0.3);
    EXPECT_NE(f.printer.FindText("Estimate of expected results from S/N ratio "), nullptr);
    EXPECT_EQ(f.printer.DocumentsEnded(), 1);
}

TEST(ConfidenceIntervalPrintout, LinesAndBounds) {
    ReportFixture f(0);
    // F(1, 4) at 90% = 4.544770, Ve = .5, Ne = 9 / 5: C.I. = sqrt(1.2624361) = 1.12358 about 10.
    testing::OptimumFixture o;
    // Columns 1 and 2 stay unpooled with two DOF each, while 3 and 4 are pooled. Nine trials over
    // 1 + 2 + 2 give the Ne of 9 / 5.
    for (int c = 1; c <= 4; ++c) o.Column(c, {1, 2, 3}, c > 2);
    // The error DOF is the n2 of F(1, n2), hence F(1, 4).
    o.r.ErrorDOF = 4;
    o.a.ErrorVariance = .5;
    const ConfidenceInterval ci = ComputeConfidenceInterval(o.r, o.a, 90, 10);
    ASSERT_TRUE(ci.Computed);
    // The interval comes from the optimum fixture's experiment; the report fixture lends just the
    // record and state for the page, and the surface.
    PrintConfidenceInterval(f.printer, f.r, f.app, ci);
    EXPECT_NE(f.printer.FindText("Confidence Interval (C.I.)"), nullptr);
    const PrintRecord& first = f.Text("Expression :   C.I. = sqr ((F(1,n2) * Ve) / Ne)");
    EXPECT_NEAR(first.x1, 2.5, kTol);
    EXPECT_NEAR(first.y1, 1.5, kTol);
    EXPECT_EQ(first.font.Size, 12);
    const PrintRecord& last = f.Text("Expected Results at Optimum  =  10  +/-  1.12358");
    const PrintRecord& bounds = f.Text("(8.8764, 11.1236)");
    EXPECT_NEAR(bounds.y1, last.y2, kTol);
    // The width is measured in the surface's current font and units, so both are set to those of
    // the printed line first. The bounds then have to start under the "10" of that line.
    f.printer.SetScaleMode(vbInches);
    f.printer.SetFontName("Times New Roman");
    f.printer.SetFontSize(12);
    EXPECT_NEAR(bounds.x1, last.x1 + f.printer.TextWidth("Expected Results at Optimum  =  "), kTol);
    EXPECT_EQ(f.printer.PageCount(), 1);
}

}  // namespace
}  // namespace kv
