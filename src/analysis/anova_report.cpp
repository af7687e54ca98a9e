#include "analysis/anova_report.h"

#include <algorithm>
#include <vector>

#include "analysis/analysis_state.h"
#include "analysis/anova.h"
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/report_frame.h"
#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"
#include "platform/print/surface.h"

namespace kv {

namespace {

constexpr const char* kModule = "PrintRoutines";
constexpr int kRowsFirstPage = 31;

// The ruled table: its top-left corner, the heading band and the row pitch, in inches.
constexpr double kLeft = 1.0;
constexpr double kTop = 1.25;
constexpr double kRight = 7.6;
constexpr double kNumberRight = 1.3;
constexpr double kHeadBand = 0.3;
constexpr double kRowPitch = 0.2;
constexpr double kFirstRowMiddle = 1.65;
// The rules between the value columns (the last one is the table's right edge).
constexpr double kColumnRules[] = {3.2, 3.6, 4.4, 5.2, 6.0, 6.8, 7.6};

// Where the cells of a row go.
constexpr double kNumberCentre = 1.15;
constexpr double kFactorLeft = 1.37;
constexpr double kDofLeft = 3.3;
constexpr double kDofCentre = 3.4;
constexpr double kSumRight = 4.3;
constexpr double kVarianceRight = 5.1;
constexpr double kFRatioRight = 5.9;
constexpr double kPooledFRatioLeft = 5.21;
constexpr double kPureRight = 6.7;
constexpr double kPureNoteLeft = 6.003;
constexpr double kPercentRight = 7.5;
constexpr double kSummaryLeft = 1.4;

const std::string& Stored(const ExperimentRecord& r, int c, AnovaCell cell) {
    static const std::string kEmpty;
    return r.AnovaPrintRows.InBounds(c) ? r.AnovaPrintRows(c).Text[cell] : kEmpty;
}

bool PooledRow(const ExperimentRecord& r, int c) {
    return TrimStr(Stored(r, c, kCellFRatio)) == TrimStr(kPooledFRatioText);
}

double TableHeight(int rows) { return kHeadBand + kRowPitch * rows; }

void Rules(Surface& p, int rows) {
    PrintRuledTable(p, {kLeft, kTop, kRight, kNumberRight, kHeadBand, kRowPitch}, rows, kColumnRules);
}

void Headings(Surface& p) {
    const double top = 1.40 - p.TextHeight("Factors") / 2;
    PrintCentredAt(p, 2.25, top, "Factors");
    PrintCentredAt(p, 3.4, top, "DOF");
    PrintCentredAt(p, 4.0, 1.42 - p.TextHeight("Sums Of"), "Sums Of");
    PrintCentredAt(p, 4.0, 1.38, "Squares");
    PrintCentredAt(p, 4.8, top, "Variance");
    PrintCentredAt(p, 5.6, top, "F-Ratio");
    PrintCentredAt(p, 6.4, top, "Pure Sum");
    PrintCentredAt(p, 7.2, top, "Percent");
}

double RowMiddle(size_t k) { return kFirstRowMiddle + kRowPitch * static_cast<double>(k); }

void DataRow(Surface& p, const ExperimentRecord& r, int c, size_t k) {
    const std::string factor = AnovaReportFactorText(Stored(r, c, kCellSource));
    const double top = RowMiddle(k) - p.TextHeight(factor) / 2;
    const bool pooled = PooledRow(r, c);
    PrintTextAt(p, kFactorLeft, top, factor);
    PrintTextAt(p, kDofLeft, top, Stored(r, c, kCellDOF));
    const std::string& sum = Stored(r, c, kCellSumSq);
    PrintEndingAt(p, kSumRight, top, pooled ? sum : AnovaReportFigure(sum));
    if (!pooled) PrintEndingAt(p, kVarianceRight, top, AnovaReportFigure(Stored(r, c, kCellVariance)));
    const std::string& f = Stored(r, c, kCellFRatio);
    if (pooled)
        PrintTextAt(p, kPooledFRatioLeft, top, f);
    else if (TrimStr(f) == "-----")  // no error variance: the screen showed no F, and neither does the paper
        PrintEndingAt(p, kFRatioRight, top, TrimStr(f));
    else
        PrintEndingAt(p, kFRatioRight, top, AnovaReportNumber(f));
    const std::string pure = TrimStr(Stored(r, c, kCellPure));
    if (!pure.empty() && pure.front() == '(')
        PrintTextAt(p, kPureNoteLeft, top, pure);
    else
        PrintEndingAt(p, kPureRight, top, AnovaReportFigure(pure));
    PrintEndingAt(p, kPercentRight, top, AnovaReportNumber(Stored(r, c, kCellPercent)));
}

void Page(Surface& p, const ExperimentRecord& r, const AppState& app, const std::string& title,
          const std::vector<int>& columns) {
    PrintPageFrame(p, r, app);
    PrintReportTitle(p, title);
    Rules(p, static_cast<int>(columns.size()));
    Headings(p);
    // Rows follow each other without gaps, whatever the gaps between the column numbers.
    for (size_t k = 0; k < columns.size(); ++k) {
        const std::string number = std::to_string(columns[k]);
        PrintCentredAt(p, kNumberCentre, RowMiddle(k) - p.TextHeight(number) / 2, number);
    }
    for (size_t k = 0; k < columns.size(); ++k) DataRow(p, r, columns[k], k);
}

void ErrorAndTotal(Surface& p, const AnalysisState& a, int rows, bool continuation) {
    const double e = kTop + TableHeight(rows) + 0.1;
    p.SetDrawWidth(1);
    p.Box(kNumberRight, e, kRight, e + kRowPitch);
    for (double x : kColumnRules)
        if (x < kRight) p.Line(x, e, x, e + kRowPitch);

    const double top = e + 0.1 - p.TextHeight("Other/Error") / 2;
    PrintTextAt(p, kSummaryLeft, top, "Other/Error");
    if (continuation)
        PrintTextAt(p, kDofLeft, top, a.AnovaErrorDOFText);
    else
        PrintCentredAt(p, kDofCentre, top, a.AnovaErrorDOFText);
    PrintEndingAt(p, kSumRight, top, AnovaReportFigure(a.AnovaErrorSumSqText));
    PrintEndingAt(p, kVarianceRight, top, AnovaReportFigure(a.AnovaErrorVarianceText));
    PrintEndingAt(p, kPercentRight, top, AnovaReportNumber(a.AnovaErrorPercentText));

    const double totalTop = e + 0.35 - p.TextHeight("Total:") / 2;
    PrintTextAt(p, kSummaryLeft, totalTop, "Total:");
    PrintCentredAt(p, kDofCentre, totalTop, a.AnovaTotalDOFText);
    PrintEndingAt(p, kSumRight, totalTop, AnovaReportFigure(a.AnovaTotalSumSqText));
    // The digits end where the other percents end; the sign stands beyond.
    const std::string hundred = "100.000%";
    PrintTextAt(p, kPercentRight - p.TextWidth(hundred) + p.TextWidth("%"), totalTop, hundred);
}

}  // namespace

std::string AnovaReportFactorText(const std::string& source) {
    const std::string trimmed = TrimStr(source);
    return trimmed.size() > 2 ? TrimStr(trimmed.substr(2)) : std::string();
}

std::string AnovaReportNumber(const std::string& text) { return Format(Val(text), "##,##0.000"); }

std::string AnovaReportFigure(const std::string& text) {
    return FormatKeepingDigits(Val(text), "##,##0.000");
}

void PrintAnova(Surface& p, const ExperimentRecord& r, const AnalysisState& a, const AppState& app) {
    Trapped("PrintAnova", kModule, [&] {
        StartUprightDocument(p);
        std::vector<int> listed;
        const int columns = std::clamp<int>(r.NumColumns, 0, kMaxColumns);
        for (int c = 1; c <= columns; ++c)
            if (r.ColumnSumSq(c) != 0) listed.push_back(c);

        const std::string title = "Analysis Of Variance (ANOVA)";
        if (listed.size() <= static_cast<size_t>(kRowsFirstPage)) {
            Page(p, r, app, title, listed);
            ErrorAndTotal(p, a, static_cast<int>(listed.size()), false);
        } else {
            const std::vector<int> first(listed.begin(), listed.begin() + kRowsFirstPage);
            const std::vector<int> second(listed.begin() + kRowsFirstPage, listed.end());
            Page(p, r, app, title, first);
            p.NewPage();
            Page(p, r, app, "ANOVA (cont.)", second);
            ErrorAndTotal(p, a, static_cast<int>(second.size()), true);
        }
        p.EndDoc();
    });
}

}  // namespace kv
