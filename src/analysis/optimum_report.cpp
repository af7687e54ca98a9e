#include "analysis/optimum_report.h"

#include <algorithm>
#include <string>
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

// A stored contribution or total as the report prints it: "##,##0.000" in ten characters, its digits kept on
// data in small units.
std::string ReportFigure(const std::string& text) {
    std::string s = FormatKeepingDigits(Val(text), "##,##0.000");
    if (s.size() < 10) s.insert(0, 10 - s.size(), ' ');
    return s;
}

// A column is in the report when the ANOVA analysed it and did not pool it, as its stored row says.
bool ListedInReport(const ExperimentRecord& r, int c) {
    if (r.ColumnSumSq(c) == 0) return false;
    if (!r.AnovaPrintRows.InBounds(c)) return true;
    return TrimStr(r.AnovaPrintRows(c).Text[kCellFRatio]) != TrimStr(kPooledFRatioText);
}

OptPrintRec StoredRow(const ExperimentRecord& r, int c) {
    return r.OptPrintRows.InBounds(c) ? r.OptPrintRows(c) : OptPrintRec{};
}

// The factor name of a stored factor cell: the column number and its blank dropped.
std::string FactorNameOf(const std::string& factorText) {
    const std::string trimmed = TrimStr(factorText);
    return trimmed.size() > 2 ? TrimStr(trimmed.substr(2)) : std::string();
}

void TableFrame(Surface& p, int rows) {
    constexpr double kColumnRules[] = {3.45, 4.55, 4.95};
    PrintRuledTable(p, {1.25, 1.25, 5.75, 1.55, 0.3, 0.2}, rows, kColumnRules);

    const double headTop = 1.4 - p.TextHeight("Factors") / 2;
    const std::pair<const char*, double> heads[] = {
        {"Factors", 2.5}, {"Level Desc.", 4.0}, {"Level", 4.75}, {"Contribution", 5.35}};
    for (const auto& [text, x] : heads) PrintCentredAt(p, x, headTop, text);
}

void OptimumPage(Surface& p, const ExperimentRecord& r, const AppState& app, const std::string& title,
                 const std::vector<int>& columns, bool totals) {
    PrintPageFrame(p, r, app);
    PrintReportTitle(p, title);
    const int rows = std::max<int>(1, static_cast<int>(columns.size()));
    TableFrame(p, rows);

    for (size_t k = 0; k < columns.size(); ++k) {
        const int c = columns[k];
        const OptPrintRec row = StoredRow(r, c);
        const double lineY = 1.65 + 0.2 * static_cast<double>(k);
        PrintCentredOn(p, 1.4, lineY, std::to_string(c));
        const std::string name = FactorNameOf(row.FactorText);
        const double top = lineY - p.TextHeight(name) / 2;
        PrintTextAt(p, 1.62, top, name);
        PrintTextAt(p, 3.52, top, row.LevelDescText);
        PrintTextAt(p, 4.65, top, row.LevelText);
        PrintEndingAt(p, 5.65, top, ReportFigure(row.ContributionText));
    }
    if (columns.empty()) {
        const std::string message = StoredRow(r, 1).FactorText;
        PrintTextAt(p, 1.62, 1.65 - p.TextHeight(message) / 2, message);
    }
    if (!totals) return;
    const std::pair<const char*, const std::string*> lines[] = {
        {"Total Contribution From All Factors...", &r.OptPrintTotal},
        {"Current Grand Average Of Performance...", &r.OptPrintGrandAvg},
        {"Expected Result At Optimum Condition...", &r.OptPrintExpected}};
    double top = 1.65 + 0.2 * rows;
    for (const auto& [label, value] : lines) {
        PrintTextAt(p, 1.55, top, label);
        PrintEndingAt(p, 5.65, top, ReportFigure(*value));
        top += 0.2;
    }
}

}  // namespace

void PrintOptimum(Surface& p, const ExperimentRecord& r, const AppState& app) {
    Trapped("PrintOptimum", kModule, [&] {
        StartUprightDocument(p);
        std::vector<int> listed;
        const int columns = std::clamp<int>(r.NumColumns, 0, kMaxColumns);
        for (int c = 1; c <= columns; ++c)
            if (ListedInReport(r, c)) listed.push_back(c);

        const std::string title = "Optimum Condition and Performance" + std::string(11, ' ');
        if (listed.size() <= static_cast<size_t>(kRowsFirstPage)) {
            OptimumPage(p, r, app, title, listed, true);
        } else {
            const std::vector<int> first(listed.begin(), listed.begin() + kRowsFirstPage);
            const std::vector<int> second(listed.begin() + kRowsFirstPage, listed.end());
            OptimumPage(p, r, app, title, first, false);
            p.NewPage();
            OptimumPage(p, r, app, "Optimum Condition and Performance (cont.)" + std::string(10, ' '), second,
                        true);
        }
        p.EndDoc();
    });
}

void PrintTransform(Surface& p, const ExperimentRecord& r, const AppState& app, const BackTransform& bt) {
    Trapped("PrintTransform", kModule, [&] {
        StartUprightDocument(p);
        const BackTransformTexts t = BackTransformLines(bt);
        PrintReportTitle(p, t.Heading);
        p.SetScaleMode(vbTwips);
        const double left = 3600;
        p.SetCurrentX(left);
        p.SetCurrentY(2160);
        auto line = [&](const std::string& text) {
            p.SetCurrentX(left);
            p.Print(text);
        };
        auto empty = [&] { p.Print(); };
        if (bt.Nominal) {
            p.SetCurrentX(left);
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
        p.SetFontName("Times New Roman");
        p.SetFontSize(12);
        const double x0 = 3600;
        p.SetCurrentY(2160);
        const std::vector<std::string> lines = ConfidenceIntervalPrintLines(ci);
        for (size_t i = 0; i < lines.size(); ++i) {
            if (i > 0) p.Print();
            p.SetCurrentX(x0);
            p.Print(lines[i]);
        }
        p.SetCurrentX(x0 + p.TextWidth(kCIPrintBoundsIndent));
        p.Print(ConfidenceIntervalPrintBounds(ci));
        PrintPageFrame(p, r, app);
        p.EndDoc();
    });
}

}  // namespace kv
