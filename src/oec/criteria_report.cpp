#include "oec/criteria_report.h"

#include <algorithm>

#include "core/report_frame.h"
#include "oec/evaluation.h"
#include "platform/basic/conversions.h"
#include "platform/print/surface.h"

namespace kv {

namespace {

constexpr double kTableLeft = 1.8;
constexpr double kTableTop = 1.25;
constexpr double kTableWidth = 5.3;
constexpr double kLineHigh = 0.3;
constexpr double kReadingLineHigh = 0.2;
constexpr double kPageBottom = 9.4;
constexpr int kTableDrawWidth = 5;

double CriteriaTableHeight(int n) { return kLineHigh + kLineHigh * n; }
double ReadingsTop(int n) {
    return static_cast<float>(kTableTop + CriteriaTableHeight(n) + 0.5);  // held in single precision
}

// Every text of a line shares the y of the line's first text; all of them are in the same font.
void Centred(Surface& p, double centreX, double lineY, const std::string& text) {
    p.SetCurrentX(centreX - p.TextWidth(text) / 2);
    p.SetCurrentY(lineY - p.TextHeight(text) / 2);
    p.Print(text);
}

// A number of the criteria table: placed by its digits, with a blank before a value that is not negative and
// one after, so that the digits sit a blank's width right of the centre.
void CentredNumber(Surface& p, double centreX, double lineY, float v) {
    const std::string digits = CStrSingle(v);
    p.SetCurrentX(centreX - p.TextWidth(digits) / 2);
    p.SetCurrentY(lineY - p.TextHeight(digits) / 2);
    p.Print((v >= 0 ? " " : "") + digits + " ");
}

void DrawCriteriaTable(Surface& p, const CriteriaReportInput& in) {
    const int n = in.numCriteria;
    const double right = kTableLeft + kTableWidth;
    const double headBottom = kTableTop + kLineHigh;
    p.SetDrawWidth(kTableDrawWidth);
    p.Box(kTableLeft, kTableTop, right, kTableTop + CriteriaTableHeight(n));
    p.Line(kTableLeft, headBottom, right, headBottom);
    for (double x : {3.9, 4.8, 5.7, 6.2}) p.Line(x, kTableTop, x, headBottom);
    p.FilledBox(kTableLeft, kTableTop, 2.0, headBottom);
    const double headY = kTableTop + kLineHigh / 2;
    Centred(p, 2.95, headY, "Description");
    Centred(p, 4.35, headY, "Worst");
    Centred(p, 5.25, headY, "Best");
    Centred(p, 5.95, headY, "QC");
    Centred(p, 6.65, headY, "Weight");
    for (int k = 1; k <= n; ++k) {
        const OECCriterionRec& c = (*in.criteria)(k);
        const double y = headY + kLineHigh * k;
        Centred(p, 1.9, y, " " + std::to_string(k));
        Centred(p, 2.95, y, c.Description);
        CentredNumber(p, 4.35, y, c.Worst);
        CentredNumber(p, 5.25, y, c.Best);
        Centred(p, 5.95, y, QcText(c.QC));
        CentredNumber(p, 6.65, y, c.Weight);
    }
}

void StartPage(Surface& p, const CriteriaReportInput& in, const std::string& title) {
    PrintPageFrame(p, in.currentFileName, in.userInitials);
    PrintReportTitle(p, title);
    p.SetFontSize(10);
    DrawCriteriaTable(p, in);
}

}  // namespace

int CriteriaReportLinesPerPage(int numCriteria) {
    return static_cast<int>(Int((kPageBottom - ReadingsTop(numCriteria)) / kReadingLineHigh));
}

void PrintOECReport(Surface& p, const CriteriaReportInput& in) {
    const int n = std::clamp(in.numCriteria, 0, static_cast<int>(kMaxCriteria));
    CriteriaReportInput input = in;
    input.numCriteria = n;
    StartUprightDocument(p);
    StartPage(p, input, "Overall Evaluation Criteria");

    const double top = ReadingsTop(n);
    const int perPage = CriteriaReportLinesPerPage(n);
    const double width = 0.6 * n + 1.1 + 0.8;
    const double left = 7.7 / 2 - width / 2;
    const int samples = std::clamp(in.resultsPerTrial, 0, static_cast<int>(kMaxSamples));
    const int trials = std::clamp(in.numTrials, 0, static_cast<int>(kMaxTrials));
    int linesLeft = trials * samples;
    int t = 1, s = 1;
    while (linesLeft > 0) {
        const int lines = std::min(perPage, linesLeft);
        p.SetDrawWidth(kTableDrawWidth);
        p.Box(left, top, left + width, top + kLineHigh + kReadingLineHigh * lines);
        p.Line(left, top + kLineHigh, left + width, top + kLineHigh);
        for (int k = 0; k <= n; ++k) {
            const double x = left + 1.1 + 0.6 * k;
            p.Line(x, top, x, top + kLineHigh);
        }
        const double headY = top + kLineHigh / 2;
        Centred(p, left + 0.55, headY, "Trial & Run");
        for (int k = 1; k <= n; ++k) Centred(p, left + 0.8 + 0.6 * k, headY, (*in.criteria)(k).Description);
        Centred(p, left + 1.5 + 0.6 * n, headY, "Result");

        for (int line = 0; line < lines; ++line) {
            const double y = top + 0.4 + kReadingLineHigh * line;
            Centred(p, left + 0.55, y, "Trial " + std::to_string(t) + " Run " + std::to_string(s));
            for (int k = 1; k <= n; ++k) Centred(p, left + 0.8 + 0.6 * k, y, (*in.readings)(k, s, t));
            Centred(p, left + 1.5 + 0.6 * n, y, (*in.results)(s, t));
            if (++s > samples) {
                s = 1;
                ++t;
            }
        }
        linesLeft -= lines;
        if (linesLeft <= 0) break;
        p.NewPage();
        StartPage(p, input, "Overall Evaluation Criteria (cont.)");
    }
    p.SetDrawWidth(1);
    p.EndDoc();
}

}  // namespace kv
