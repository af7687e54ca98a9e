/*
 * Lays out three printed reports of the optimum on a Surface. PrintOptimum turns stored texts into
 * table rows, fits the columns, prints the paged table and sets the summary figures below it,
 * working from the table's end position. The other two take finished text lines from builder
 * functions and place them in twips, wrapped to the width inside the page frame. Each report runs
 * within Trapped, starts an upright document first and calls EndDoc last, after the frame or table
 * has been drawn.
 */
#include "analysis/optimum_report.h"

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/analysis_state.h"
#include "analysis/anova.h"
#include "analysis/anova_report.h"
#include "analysis/quality_characteristic.h"
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/report_frame.h"
#include "core/report_table.h"
#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"
#include "platform/print/surface.h"

namespace kv {

namespace {

constexpr const char* kModule = "PrintRoutines";

// A stored contribution or total as the report prints it: "##,##0.000" in ten characters, its digits kept on
// data in small units.
std::string ReportFigure(const std::string& text) { return InReportField(AnovaReportFigure(text)); }

// A column is in the report when it has an ANOVA row and was not pooled, as its stored row says.
bool ListedInReport(const ExperimentRecord& r, int c) {
    // ColumnHasRow is tested first, so the stored pooled state is read only for a column that has
    // an ANOVA row.
    return ColumnHasRow(r, c) && !StoredAnovaRowPooled(r, c);
}

// A column outside the stored rows gives a default record instead of an access out of bounds. The
// fallback message in PrintOptimum reads row 1 this way too.
OptPrintRec StoredRow(const ExperimentRecord& r, int c) {
    return r.OptPrintRows.InBounds(c) ? r.OptPrintRows(c) : OptPrintRec{};
}

// PrintOptimum addresses these columns by position, counted from 0: 1 (Factors) for the labels
// under the table and 4 (Contribution) for their figures. Reordering the columns means changing
// those indexes as well.
ReportTable OptimumReportTable() {
    ReportTable t;
    t.Left = 1.25;
    t.KeyTextsFirst = false;
    t.Columns = {{"", 0.3, CellAlign::Centre, 0},
                 {"Factors", 1.9, CellAlign::Left, 0.07},
                 {"Level Desc.", 1.1, CellAlign::Left, 0.07},
                 {"Level", 0.4, CellAlign::Left, 0.1},
                 {"Contribution", 0.8, CellAlign::Right, 0.1}};
    return t;
}

}  // namespace

void PrintOptimum(Surface& p, const ExperimentRecord& r, const AnalysisState& a, const AppState& app) {
    Trapped("PrintOptimum", kModule, [&] {
        StartUprightDocument(p);
        std::vector<ReportRow> rows;
        // A negative column count becomes 0 and lists nothing; a count above kMaxColumns is cut to
        // it.
        const int columns = std::clamp<int>(r.NumColumns, 0, kMaxColumns);
        for (int c = 1; c <= columns; ++c) {
            if (!ListedInReport(r, c)) continue;
            const OptPrintRec row = StoredRow(r, c);
            // The first cell is the column's own number, not a running count: with column 2
            // pooled, the rows read 1, 3, 4.
            rows.push_back({std::to_string(c), AnovaReportFactorText(row.FactorText), row.LevelDescText,
                            row.LevelText, ReportFigure(row.ContributionText)});
        }
        // Without a listed column the table keeps one row, for the message the screen stored in its place.
        if (rows.empty()) rows.push_back({"", StoredRow(r, 1).FactorText});

        // The pairs point at the record's strings rather than copying them, so the record must
        // stay unchanged until the figures are printed.
        const std::pair<const char*, const std::string*> lines[] = {
            {"Total Contribution From All Factors...", &r.OptPrintTotal},
            {"Current Grand Average Of Performance...", &r.OptPrintGrandAvg},
            {"Expected Result At Optimum Condition...", &r.OptPrintExpected}};
        // The figures below the table stand in its contribution column: the columns are fitted to them too.
        std::vector<ReportRow> measured = rows;
        // These rows go into the copy used for measuring only; the table itself is printed from
        // `rows`, without them.
        for (const auto& line : lines) measured.push_back({"", "", "", "", ReportFigure(*line.second)});
        const ReportTable t = FitReportTable(p, OptimumReportTable(), measured);
        const PagedTableEnd end = PrintPagedTable(
            p, t, rows,
            {r.CurrentFileName, app.UserInitials, "Optimum Condition and Performance" + std::string(11, ' '),
             "Optimum Condition and Performance (cont.)" + std::string(10, ' ')});
        // With the table ending at 5.0, the three figures stand at 5.1, 5.3 and 5.5; the loop
        // leaves top at 5.7, so the line on the analysed data goes at 5.8.
        double top = end.Bottom + 0.1;
        for (const auto& [label, value] : lines) {
            PrintTextAt(p, ReportColumnLeft(t, 1), top, label);
            const std::string figure = ReportFigure(*value);
            PrintReportCell(p, t, 4, figure, top + p.TextHeight(figure) / 2);
            top += 0.2;
        }
        // What was analysed, as the screen names it.
        const std::string analysed = AnalysedDataLine(r, a.NominalSNTypeShown);
        if (!analysed.empty()) PrintTextAt(p, ReportColumnLeft(t, 1), top + 0.1, analysed);
        p.EndDoc();
    });
}

void PrintTransform(Surface& p, const ExperimentRecord& r, const AppState& app, const BackTransform& bt) {
    Trapped("PrintTransform", kModule, [&] {
        StartUprightDocument(p);
        const BackTransformTexts t = BackTransformLines(bt);
        PrintReportTitle(p, t.Heading);
        // From here positions are in twips, 1440 to the inch: the left edge of 3600 is 2.5 inches
        // and the first line at 2160 is 1.5 inches down. A frame edge at 8 inches would leave
        // 11520 - 3600 = 7920 twips of room.
        p.SetScaleMode(vbTwips);
        const double left = 3600;
        p.SetCurrentX(left);
        p.SetCurrentY(2160);
        // A long line (a refusal) goes on over further lines within the frame.
        const double room = FrameRightInches(p) * 1440 - left;
        // The x position is set again for each part, because Print ends the line and the next part
        // would otherwise not start at the left edge used here.
        auto line = [&](const std::string& text) {
            for (const std::string& part : LinesWithin(p, text, room)) {
                p.SetCurrentX(left);
                p.Print(part);
            }
        };
        auto empty = [&] { p.Print(); };
        if (bt.Nominal) {
            p.SetCurrentX(left);
            // No line end after the caption, so that the target value follows it on the same line.
            p.PrintNoLineEnd(t.TargetCaption);
            p.Print(t.TargetText);
            empty();
        }
        for (const std::string* text :
             {&t.SNLine, &t.MSDLine, &t.WhereLine, &t.DefinitionLine, &t.AverageLine, &t.FormulaLine}) {
            line(*text);
            empty();
        }
        line(t.UnitsLine1);
        line(t.UnitsLine2);
        empty();
        line(t.ResultLine);
        if (!t.PairLine.empty()) {
            // The indent is the printed width of PairIndent, so it depends on the font in force at
            // this point.
            p.SetCurrentX(left + p.TextWidth(t.PairIndent));
            p.Print(t.PairLine);
        }
        empty();
        line(t.BasedOnLine);
        PrintPageFrame(p, r, app);
        p.EndDoc();
    });
}

void PrintConfidenceInterval(Surface& p, const ExperimentRecord& r, const AppState& app,
                             const ConfidenceInterval& ci) {
    Trapped("Print_CL", kModule, [&] {
        StartUprightDocument(p);
        PrintReportTitle(p, "Confidence Interval (C.I.)");
        p.SetScaleMode(vbTwips);
        // The font is set before any text is measured, since both the wrapping and the indent of
        // the bounds depend on it.
        p.SetFontName("Times New Roman");
        p.SetFontSize(12);
        const double x0 = 3600;
        p.SetCurrentY(2160);
        const std::vector<std::string> lines = ConfidenceIntervalPrintLines(ci);
        const double room = FrameRightInches(p) * 1440 - x0;
        for (size_t i = 0; i < lines.size(); ++i) {
            // Blank lines separate the entries only; none follows the last, so the bounds come
            // directly beneath it.
            if (i > 0) p.Print();
            for (const std::string& part : LinesWithin(p, lines[i], room)) {
                p.SetCurrentX(x0);
                p.Print(part);
            }
        }
        // The bounds start further right, so their wrapping width shrinks by the same indent.
        const double boundsX = x0 + p.TextWidth(kCIPrintBoundsIndent);
        for (const std::string& part :
             LinesWithin(p, ConfidenceIntervalPrintBounds(ci), FrameRightInches(p) * 1440 - boundsX)) {
            p.SetCurrentX(boundsX);
            p.Print(part);
        }
        PrintPageFrame(p, r, app);
        p.EndDoc();
    });
}

}  // namespace kv
