#include "analysis/anova_report.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "analysis/analysis_state.h"
#include "analysis/anova.h"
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

// The table's columns, in inches from x 1.0: the number, the factor and six value columns. Stored texts
// start 0.1 inside the DOF column; numbers end 0.1 inside theirs.
enum AnovaColumn : size_t { kNumber, kFactor, kDof, kSum, kVariance, kFRatio, kPure, kPercent };

ReportTable AnovaReportTable() {
    ReportTable t;
    t.Columns = {{"", 0.3, CellAlign::Centre, 0},          {"Factors", 1.9, CellAlign::Left, 0.07},
                 {"DOF", 0.4, CellAlign::Left, 0.1},       {"Sums Of\nSquares", 0.8, CellAlign::Right, 0.1},
                 {"Variance", 0.8, CellAlign::Right, 0.1}, {"F-Ratio", 0.8, CellAlign::Right, 0.1},
                 {"Pure Sum", 0.8, CellAlign::Right, 0.1}, {"Percent", 0.8, CellAlign::Right, 0.1}};
    t.RuleAtRightEdge = true;
    return t;
}

// The pooled F-ratio text and a confidence note in the pure-sum column start just inside their columns.
constexpr double kPooledFRatioInset = 0.01;
constexpr double kPureNoteInset = 0.003;
// The error and total rows label their rows a little further right than the factor names.
constexpr double kSummaryInset = 0.1;

const std::string& Stored(const ExperimentRecord& r, int c, AnovaCell cell) {
    static const std::string kEmpty;
    return r.AnovaPrintRows.InBounds(c) ? r.AnovaPrintRows(c).Text[cell] : kEmpty;
}

ReportRow DataRow(const ExperimentRecord& r, int c) {
    const bool pooled = StoredAnovaRowPooled(r, c);
    const std::string& sum = Stored(r, c, kCellSumSq);
    const std::string& f = Stored(r, c, kCellFRatio);
    ReportCell fCell;
    if (pooled)
        fCell = {f, CellAlign::Left, kPooledFRatioInset};
    else if (TrimStr(f) == "-----")  // no error variance: the screen showed no F, and neither does the paper
        fCell = TrimStr(f);
    else
        fCell = AnovaReportNumber(f);
    const std::string pure = TrimStr(Stored(r, c, kCellPure));
    const ReportCell pureCell = !pure.empty() && pure.front() == '('
                                    ? ReportCell(pure, CellAlign::Left, kPureNoteInset)
                                    : ReportCell(AnovaReportFigure(pure));
    return {std::to_string(c),
            AnovaReportFactorText(Stored(r, c, kCellSource)),
            Stored(r, c, kCellDOF),
            pooled ? sum : AnovaReportFigure(sum),
            pooled ? std::string() : AnovaReportFigure(Stored(r, c, kCellVariance)),
            fCell,
            pureCell,
            AnovaReportNumber(Stored(r, c, kCellPercent))};
}

void ErrorAndTotal(Surface& p, const ReportTable& t, const AnalysisState& a, const PagedTableEnd& end) {
    const double e = end.Bottom + 0.1;
    PrintRuledBand(p, t, e, t.RowHeight);
    const double summaryLeft = ReportColumnLeft(t, kFactor) + kSummaryInset;
    const double dofCentre = (ReportColumnLeft(t, kDof) + ReportColumnRight(t, kDof)) / 2;
    auto at = [&](AnovaColumn c, double top, const std::string& text) {
        PrintReportCell(p, t, c, text, top + p.TextHeight(text) / 2);
    };

    const double top = e + 0.1 - p.TextHeight("Other/Error") / 2;
    PrintTextAt(p, summaryLeft, top, "Other/Error");
    if (end.Continued)
        at(kDof, top, a.AnovaErrorDOFText);
    else
        PrintCentredAt(p, dofCentre, top, a.AnovaErrorDOFText);
    at(kSum, top, AnovaReportFigure(a.AnovaErrorSumSqText));
    at(kVariance, top, AnovaReportFigure(a.AnovaErrorVarianceText));
    at(kPercent, top, AnovaReportNumber(a.AnovaErrorPercentText));

    const double totalTop = e + 0.35 - p.TextHeight("Total:") / 2;
    PrintTextAt(p, summaryLeft, totalTop, "Total:");
    PrintCentredAt(p, dofCentre, totalTop, a.AnovaTotalDOFText);
    at(kSum, totalTop, AnovaReportFigure(a.AnovaTotalSumSqText));
    // The digits end where the other percents end; the sign stands beyond.
    const std::string hundred = "100.000%";
    PrintTextAt(p, ReportCellX(p, t, kPercent, "100.000"), totalTop, hundred);
}

}  // namespace

std::string AnovaReportFactorText(const std::string& source) {
    const std::string trimmed = TrimStr(source);
    return trimmed.size() > 2 ? TrimStr(trimmed.substr(2)) : std::string();
}

bool StoredAnovaRowPooled(const ExperimentRecord& r, int c) {
    return TrimStr(Stored(r, c, kCellFRatio)) == TrimStr(kPooledFRatioText);
}

namespace {

// A figure's text as the exact decimal it writes ("5926330666666.666", "-.05", "4.07999999999999E+76"); false
// for a text that is no such number.
bool ExactOfText(const std::string& text, ExactNumber& out) {
    const std::string t = TrimStr(text);
    size_t i = 0;
    const bool negative = i < t.size() && t[i] == '-';
    if (negative) ++i;
    BigInt units;
    int places = 0, digits = 0;
    bool point = false;
    for (; i < t.size() && ((t[i] >= '0' && t[i] <= '9') || (t[i] == '.' && !point)); ++i) {
        if (t[i] == '.') {
            point = true;
            continue;
        }
        units = units * BigInt(10) + BigInt(t[i] - '0');
        ++digits;
        places += point;
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        int exponent = 0;
        const auto res = std::from_chars(t.data() + i + 1 + (i + 1 < t.size() && t[i + 1] == '+'),
                                         t.data() + t.size(), exponent);
        if (res.ec != std::errc{} || res.ptr != t.data() + t.size()) return false;
        places -= exponent;
    } else if (i != t.size()) {
        return false;
    }
    out = ExactNumber::OfUnits(negative ? -units : units, places);
    return true;
}

// The figure of a text in a pattern: from its exact decimal, every digit of it, where the pattern's places
// keep it; else as the screen keeps small figures.
std::string ExactInPattern(const std::string& text, const char* pattern) {
    ExactNumber v;
    if (ExactOfText(text, v) && (v.IsZero() || v.Abs() >= ExactNumber(1) / ExactNumber(10)))
        return Format(v, pattern);
    return FormatKeepingDigits(Val(text), pattern);
}

}  // namespace

std::string AnovaReportNumber(const std::string& text) {
    ExactNumber v;
    return ExactOfText(text, v) ? Format(v, "##,##0.000") : Format(Val(text), "##,##0.000");
}

std::string AnovaReportFigure(const std::string& text) { return ExactInPattern(text, "##,##0.000"); }

void PrintAnova(Surface& p, const ExperimentRecord& r, const AnalysisState& a, const AppState& app) {
    Trapped("PrintAnova", kModule, [&] {
        StartUprightDocument(p);
        std::vector<ReportRow> rows;
        const int columns = std::clamp<int>(r.NumColumns, 0, kMaxColumns);
        for (int c = 1; c <= columns; ++c)
            if (ColumnHasRow(r, c)) rows.push_back(DataRow(r, c));

        // The error and total rows stand in the same columns: the columns are fitted to them too.
        std::vector<ReportRow> measured = rows;
        measured.push_back({"",
                            {"Other/Error", CellAlign::Left, kSummaryInset},
                            a.AnovaErrorDOFText,
                            AnovaReportFigure(a.AnovaErrorSumSqText),
                            AnovaReportFigure(a.AnovaErrorVarianceText),
                            "",
                            "",
                            AnovaReportNumber(a.AnovaErrorPercentText)});
        measured.push_back({"",
                            {"Total:", CellAlign::Left, kSummaryInset},
                            a.AnovaTotalDOFText,
                            AnovaReportFigure(a.AnovaTotalSumSqText)});
        const ReportTable t = FitReportTable(p, AnovaReportTable(), measured);
        const PagedTableEnd end = PrintPagedTable(
            p, t, rows,
            {r.CurrentFileName, app.UserInitials, "Analysis Of Variance (ANOVA)", "ANOVA (cont.)"});
        ErrorAndTotal(p, t, a, end);
        // What was analysed, as the screen names it: a table of S/N ratios reads alike for every kind.
        const std::string analysed = AnalysedDataLine(r, a.NominalSNTypeShown);
        if (!analysed.empty())
            PrintTextAt(p, t.Left, end.Bottom + 0.75 - p.TextHeight(analysed) / 2, analysed);
        p.EndDoc();
    });
}

}  // namespace kv
