// The printed ANOVA table on the recording printer: the rules and cells of a page, pooled rows and the texts
// as stored, the page break after 31 rows, and once end to end into a PDF.
#include "analysis/anova_report.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "analysis/analysis_fixture.h"
#include "analysis/anova.h"
#include "analysis/pooling.h"
#include "analysis/quality_characteristic.h"
#include "core/app_state.h"
#include "platform/print/recording_surface.h"
#include "platform/qt/qt_printer_surface.h"

namespace kv {
namespace {

using Kind = PrintRecord::Kind;
constexpr double kTol = 0.01;

// A stored table of n analysed columns numbered 1..n, with made-up texts, as the screen leaves it.
struct StoredTable {
    std::unique_ptr<ExperimentRecord> rec = std::make_unique<ExperimentRecord>();
    std::unique_ptr<AnalysisState> ana = std::make_unique<AnalysisState>();
    AppState app;
    ExperimentRecord& r = *rec;
    AnalysisState& a = *ana;

    explicit StoredTable(int n, int columns = 63) {
        r.NumColumns = static_cast<int16_t>(columns);
        r.AnovaPrintRows.ReDim(1, columns);
        for (int c = 1; c <= n; ++c) {
            r.ColumnSumSq(c) = c;
            r.ColumnInAnova(c) = 1;
            AnovaPrintRec& row = r.AnovaPrintRows(c);
            row.Text[kCellSource] = " " + std::to_string(c) + " Factor" + std::to_string(c);
            row.Text[kCellDOF] = "1";
            row.Text[kCellSumSq] = std::to_string(c) + " ";
            row.Text[kCellVariance] = std::to_string(c) + " ";
            row.Text[kCellFRatio] = "2.5 ";
            row.Text[kCellPure] = ".5 ";
            row.Text[kCellPercent] = "1.25 ";
        }
        a.AnovaErrorDOFText = "5 ";
        a.AnovaErrorSumSqText = "12.5 ";
        a.AnovaErrorVarianceText = "2.5 ";
        a.AnovaErrorPercentText = "3.75 ";
        a.AnovaTotalDOFText = " 70 ";
        a.AnovaTotalSumSqText = " 1234.5 ";
    }
};

const PrintRecord& Text(const RecordingSurface& p, const std::string& text, int occurrence = 1) {
    const PrintRecord* r = p.FindText(text, occurrence);
    if (!r) throw std::runtime_error("not printed: \"" + text + "\"");
    return *r;
}

TEST(AnovaReport, NumbersAndFactorTextsAsPrinted) {
    const std::pair<const char*, const char*> numbers[] = {
        {"1234.5 ", "1,234.500"}, {".25", "0.250"},      {"", "0.000"},
        {"-.001 ", "-0.001"},     {"(4.882) ", "0.000"}, {" 1234567.25", "1,234,567.250"}};
    for (const auto& [stored, printed] : numbers) EXPECT_EQ(AnovaReportNumber(stored), printed) << stored;
    const std::pair<const char*, const char*> factors[] = {
        {" 7 Temp", "Temp"}, {" 12 Speed", "Speed"}, {" 3 ", ""}, {" 45 Two words ", "Two words"}};
    for (const auto& [source, name] : factors) EXPECT_EQ(AnovaReportFactorText(source), name) << source;
}

// The worked L8 with column 7 pooled by hand, stored as the screen stores it.
TEST(AnovaReport, OnePageOfTheWorkedL8WithAPooledRow) {
    auto e = testing::WorkedL8();
    testing::RunAnova(*e);
    PoolColumn(e->r, e->a, 7);
    StoreAnovaForPrinting(e->r, e->a);
    AppState app;
    RecordingSurface p;
    PrintAnova(p, e->r, e->a, app);
    ASSERT_EQ(p.DocumentsEnded(), 1);
    ASSERT_EQ(p.PageCount(), 1);
    Text(p, "Analysis Of Variance (ANOVA)");

    // Rules: whole table, number column and heading band heavy, filled corner, seven verticals.
    const double h = 0.3 + 0.2 * 4;
    const std::vector<PrintRecord> shapes = p.Shapes();
    ASSERT_GE(shapes.size(), 2u + 4 + 7);
    auto shape = [&](size_t i) { return shapes[i]; };  // after the frame's two rules
    struct Rule {
        Kind kind;
        double x1, y1, x2, y2;
        int width;
    };
    const Rule rules[] = {
        {Kind::Box, 1.0, 1.25, 7.6, 1.25 + h, 1},  {Kind::Box, 1.0, 1.25, 1.3, 1.25 + h, 6},
        {Kind::Box, 1.0, 1.25, 7.6, 1.55, 6},      {Kind::FilledBox, 1.0, 1.25, 1.3, 1.55, 1},
        {Kind::Line, 3.2, 1.25, 3.2, 1.25 + h, 1}, {Kind::Line, 7.6, 1.25, 7.6, 1.25 + h, 1}};
    const size_t at[] = {2, 3, 4, 5, 6, 12};
    for (size_t i = 0; i < std::size(rules); ++i) {
        const PrintRecord& s = shape(at[i]);
        EXPECT_EQ(s.kind, rules[i].kind) << i;
        EXPECT_NEAR(s.x1, rules[i].x1, kTol) << i;
        EXPECT_NEAR(s.y1, rules[i].y1, kTol) << i;
        EXPECT_NEAR(s.x2, rules[i].x2, kTol) << i;
        EXPECT_NEAR(s.y2, rules[i].y2, kTol) << i;
        EXPECT_EQ(s.drawWidth, rules[i].width) << i;
    }

    // Headings centred on their columns; "Sums Of" above "Squares".
    EXPECT_NEAR(Text(p, "F-Ratio").CentreX(), 5.6, kTol);
    EXPECT_NEAR(Text(p, "Factors").CentreY(), 1.40, kTol);
    EXPECT_NEAR(Text(p, "Sums Of").y2, 1.42, kTol);
    EXPECT_NEAR(Text(p, "Squares").y1, 1.38, kTol);

    // Rows 1, 2, 4 and 7 follow each other; names without their column numbers.
    const char* numbers[] = {"1", "2", "4", "7"};
    for (int k = 0; k < 4; ++k) {
        const PrintRecord& n = Text(p, numbers[k]);
        EXPECT_NEAR(n.CentreX(), 1.15, kTol) << k;
        EXPECT_NEAR(n.CentreY(), 1.65 + 0.2 * k, kTol) << k;
    }
    const PrintRecord& f4 = Text(p, "F4");
    EXPECT_NEAR(f4.x1, 1.37, kTol);
    EXPECT_NEAR(f4.CentreY(), 2.05, kTol);
    EXPECT_NEAR(Text(p, "41.632").x2, 4.3, kTol);
    EXPECT_NEAR(Text(p, "36.171").x2, 6.7, kTol) << "S' of column 1 against the pooled error";

    // The pooled row: its sum as stored, no variance, the marks from their left edges, percent 0.000.
    const PrintRecord& sum7 = Text(p, "(4.882) ");
    EXPECT_NEAR(sum7.x2, 4.3, kTol);
    EXPECT_NEAR(sum7.CentreY(), 2.25, kTol);
    EXPECT_NEAR(Text(p, " P O O L E D").x1, 5.21, kTol);
    EXPECT_NEAR(Text(p, "(CL= *NC*)").x1, 6.003, kTol);
    int onRow4 = 0;
    for (const PrintRecord& t : p.Texts())
        if (std::abs(t.CentreY() - 2.25) < kTol && t.x1 > 4.4 && t.x2 < 5.2) ++onRow4;
    EXPECT_EQ(onRow4, 0) << "no variance cell";
    const PrintRecord& zero = Text(p, "0.000");
    EXPECT_NEAR(zero.x2, 7.5, kTol);
    EXPECT_NEAR(zero.CentreY(), 2.25, kTol);

    // Error row band from E = 1.25 + H + 0.1 = 2.45; total row centred on E + 0.35.
    const PrintRecord& other = Text(p, "Other/Error");
    EXPECT_NEAR(other.x1, 1.4, kTol);
    EXPECT_NEAR(other.CentreY(), 2.55, kTol);
    EXPECT_NEAR(Text(p, "4 ").CentreX(), 3.4, kTol) << "the error DOF as stored, centred on one page";
    EXPECT_NEAR(Text(p, "40.593").x2, 4.3, kTol);
    EXPECT_NEAR(Text(p, "10.148").x2, 5.1, kTol);
    const PrintRecord& total = Text(p, "Total:");
    EXPECT_NEAR(total.CentreY(), 2.80, kTol);
    EXPECT_NEAR(Text(p, " 7 ").CentreX(), 3.4, kTol);
    EXPECT_NEAR(Text(p, "147.304").x2, 4.3, kTol);
    const PrintRecord& hundred = Text(p, "100.000%");
    EXPECT_NEAR(hundred.x2 - p.TextWidth("%"), 7.5, kTol);
}

// Below the totals the report names what was analysed, as the ANOVA screen labels it: a dynamic S/N of the
// error variance reads as such, with the characteristic it is judged by.
TEST(AnovaReport, NamesTheAnalysedValueAndCharacteristic) {
    struct Case {
        uint8_t dataType, qcType;
        int16_t dcDataType;
        const char* line;
    } cases[] = {
        {2, 3, 0, "Data Type: S/N Ratio     QC Type: Bigger is Better"},
        {3, 3, kDCTypeSNVe, "Data Type: S/N (10 log Ve) - DC     QC Type: Smaller is Better"},
        {1, 2, 0, "Data Type: Average Values     QC Type: Smaller is Better"},
    };
    for (const Case& c : cases) {
        auto e = testing::WorkedL8();
        testing::RunAnova(*e);
        e->r.DataType = c.dataType;
        e->r.QCType = c.qcType;
        e->r.DCDataType = c.dcDataType;
        StoreAnovaForPrinting(e->r, e->a);
        RecordingSurface p;
        PrintAnova(p, e->r, e->a, AppState());
        const PrintRecord& line = Text(p, c.line);
        EXPECT_NEAR(line.x1, 1.0, kTol);
        EXPECT_GT(line.y1, Text(p, "Total:").y2) << c.line;
    }
}

TEST(AnovaReport, APrinterLeftSidewaysPrintsUpright) {
    // The graph print setup leaves the printer in the orientation it last showed.
    auto e = testing::WorkedL8();
    testing::RunAnova(*e);
    StoreAnovaForPrinting(e->r, e->a);
    AppState app;
    RecordingSurface p;
    p.SetOrientation(vbPRORLandscape);
    PrintAnova(p, e->r, e->a, app);
    EXPECT_EQ(p.Orientation(), vbPRORPortrait);
    EXPECT_EQ(p.PageCount(), 1);
}

TEST(AnovaReport, SaturatedTableKeepsItsDashes) {
    testing::Experiment e(testing::kL4);
    e.TrialValues({10, 14, 17, 25});
    testing::RunAnova(e);
    StoreAnovaForPrinting(e.r, e.a);
    RecordingSurface p;
    PrintAnova(p, e.r, e.a, AppState());
    for (int k = 1; k <= 3; ++k) {
        const PrintRecord& dash = Text(p, "-----", k);
        EXPECT_NEAR(dash.x2, 5.9, kTol) << k;
    }
    EXPECT_EQ(p.FindText("-----", 4), nullptr);
    EXPECT_NEAR(Text(p, "0 ").CentreX(), 3.4, kTol) << "the error DOF as stored";
}

struct PageCase {
    int analysed;
    int pages;
    int rowsOnLastPage;
    double errorTop;   // of the error band on the last page
    bool dofFromLeft;  // the error DOF from 3.3 (continuation page) rather than centred on 3.4
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.analysed << " analysed columns"; }

class AnovaReportPages : public ::testing::TestWithParam<PageCase> {};

TEST_P(AnovaReportPages, BreakAfterThirtyOneRows) {
    const PageCase c = GetParam();
    StoredTable t(c.analysed);
    RecordingSurface p;
    PrintAnova(p, t.r, t.a, t.app);
    ASSERT_EQ(p.PageCount(), c.pages);
    const double h = 0.3 + 0.2 * c.rowsOnLastPage;
    // The table's outline on the last page, then the error band below it.
    const std::vector<PrintRecord> shapes = p.Shapes(c.pages);
    ASSERT_GT(shapes.size(), 3u);
    EXPECT_NEAR(shapes[2].y2, 1.25 + h, kTol);
    EXPECT_NEAR(c.errorTop, 1.25 + h + 0.1, kTol);
    const PrintRecord& other = Text(p, "Other/Error");
    EXPECT_EQ(other.page, c.pages);
    EXPECT_NEAR(other.CentreY(), c.errorTop + 0.1, kTol);
    EXPECT_NEAR(Text(p, "Total:").CentreY(), c.errorTop + 0.35, kTol);
    const PrintRecord& dof = Text(p, "5 ");
    if (c.dofFromLeft)
        EXPECT_NEAR(dof.x1, 3.3, kTol);
    else
        EXPECT_NEAR(dof.CentreX(), 3.4, kTol);
    if (c.pages == 2) {
        EXPECT_EQ(Text(p, "ANOVA (cont.)").page, 2);
        EXPECT_EQ(Text(p, "Analysis Of Variance (ANOVA)").page, 1);
        EXPECT_NEAR(p.Shapes(1)[2].y2, 7.75, kTol) << "31 rows on the first page";
        EXPECT_EQ(Text(p, "Factor31").page, 1);
        const PrintRecord& next = Text(p, "Factor32");
        EXPECT_EQ(next.page, 2);
        EXPECT_NEAR(next.CentreY(), 1.65, kTol);
    }
    // The whole store prints: every number once, the total percent fixed.
    EXPECT_EQ(p.FindText("1,234.500")->page, c.pages);
    EXPECT_NE(p.FindText("100.000%"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Rows, AnovaReportPages,
                         ::testing::Values(PageCase{0, 1, 0, 1.65, false}, PageCase{31, 1, 31, 7.85, false},
                                           PageCase{32, 2, 1, 1.85, true}, PageCase{63, 2, 32, 8.05, true}),
                         [](const ::testing::TestParamInfo<PageCase>& tp) {
                             return "Analysed" + std::to_string(tp.param.analysed);
                         });

TEST(AnovaReport, ColumnsWithoutRowsAreSkippedAndPrintingTwiceGivesTheSamePages) {
    StoredTable t(0, 7);
    for (int c : {1, 2, 5}) {
        t.r.ColumnSumSq(c) = c;
        t.r.ColumnInAnova(c) = 1;
        t.r.AnovaPrintRows(c).Text[kCellSource] = " " + std::to_string(c) + " Name" + std::to_string(c);
        t.r.AnovaPrintRows(c).Text[kCellPure] = " (CL=87.5%)";
    }
    RecordingSurface p;
    PrintAnova(p, t.r, t.a, t.app);
    EXPECT_NEAR(Text(p, "5").CentreY(), 1.65 + 0.4, kTol);
    EXPECT_NEAR(Text(p, "Name5").CentreY(), 1.65 + 0.4, kTol);
    EXPECT_NEAR(Text(p, "(CL=87.5%)").x1, 6.003, kTol);
    const std::vector<PrintRecord> first = p.Texts(0, 1);
    PrintAnova(p, t.r, t.a, t.app);
    const std::vector<PrintRecord> second = p.Texts(0, 2);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].text, second[i].text);
        EXPECT_DOUBLE_EQ(first[i].x1, second[i].x1);
        EXPECT_DOUBLE_EQ(first[i].y1, second[i].y1);
    }
}

// The two-page report end to end into a PDF. KV_KEEP_REPORTS=<folder> keeps it (and a PNG of page 1 when
// pdftoppm is there) to be looked at.
TEST(AnovaReport, TwoPagesToPdf) {
    StoredTable t(40);
    for (int c : {33, 35}) {
        AnovaPrintRec& row = t.r.AnovaPrintRows(c);
        row.Text[kCellDOF] = " (1)";
        row.Text[kCellSumSq] = "(" + std::to_string(c) + ") ";
        row.Text[kCellVariance] = row.Text[kCellPercent] = "";
        row.Text[kCellFRatio] = kPooledFRatioText;
        row.Text[kCellPure] = c == 33 ? " (CL=87.5%)" : " (CL= *NC*)";
    }
    QTemporaryDir dir;
    const char* keep = std::getenv("KV_KEEP_REPORTS");
    const std::string folder = keep ? std::string(keep) : dir.path().toStdString() + "/";
    QtPrinterSurface pdf(QtPrinterSurface::Destination::Pdf, [&] { return folder; });
    PrintAnova(pdf, t.r, t.a, t.app);
    ASSERT_FALSE(pdf.LastPdfPath().empty());
    QFile file(QString::fromStdString(pdf.LastPdfPath()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 2);
    if (keep && !QStandardPaths::findExecutable("pdftoppm").isEmpty())
        QProcess::execute(
            "pdftoppm", {"-png", "-r", "80", "-f", "1", "-l", "2", QString::fromStdString(pdf.LastPdfPath()),
                         QString::fromStdString(folder + "anova")});
}

}  // namespace
}  // namespace kv
