/*
 * Prints the trial results as tables of samples across and trials down, then a closing page with
 * one analysis value per trial or a note that there is none. PrintResults drives it: it opens the
 * document, measures sample texts into a Layout, and hands that to the drawing functions, which
 * share the record and analysis through it. MakeResultsClosingPage settles the closing page's
 * content without a surface, so drawing only places it. The closing page has to come last, because
 * it leaves the surface's scale in twips while the tables use another.
 */
#include "results/results_report.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "analysis/shown_values.h"
#include "analysis/trial_values.h"
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/report_frame.h"
#include "platform/basic/conversions.h"
#include "platform/basic/vb_error.h"
#include "platform/print/surface.h"
#include "results/results_grid.h"

namespace kv {

namespace {

constexpr double kLeft = 1.0;
constexpr double kTrialColumn = 0.6;
constexpr double kSampleColumn = 0.75;
constexpr double kHeadBand = 0.3;
constexpr double kRowHeight = 0.2;
constexpr double kValueGap = 0.03;  // between a result and the next column's rule
constexpr float kFirstTop = 1.25f;
constexpr float kGap = 0.5f;
constexpr float kPageBottom = 10.2f;
constexpr const char* kTitle = "Experimental Trial Results";
constexpr const char* kContinued = "Experimental Trial Results (cont.)";

struct Measures {
    double textHeight = 0, sampleWidth = 0, trialWidth = 0;
};

// Holds references, so the record, analysis and state must outlive it. The measures start at zero
// and are filled in once the first page is started.
struct Layout {
    const ExperimentRecord& r;
    const AnalysisState& a;
    const AppState& app;
    Measures m;
    int samples = 0;
};

// Block b (from 1) holds samples 8(b - 1) + 1 on; its count and width.
int BlockCount(int samples, int b) {
    // With 20 samples and 8 to a table, block 3 gets 20 - 16 = 4; a block past the end gets 0
    // rather than a negative count.
    return std::clamp(samples - kReportSamplesPerTable * (b - 1), 0, kReportSamplesPerTable);
}
double BlockWidth(int n) { return kTrialColumn + kSampleColumn * n; }

void StartPage(Surface& p, const Layout& l, const char* title) {
    PrintPageFrame(p, l.r, l.app);
    PrintReportTitle(p, title);
}

void DrawBlock(Surface& p, const Layout& l, int b, float y, int firstTrial, int rows) {
    const int n = BlockCount(l.samples, b);
    const double w = BlockWidth(n);
    const double h = ResultsTableHeight(rows);
    p.Box(kLeft, y, kLeft + w, y + h);
    p.SetDrawWidth(6);
    p.Box(kLeft, y, kLeft + w, y + kHeadBand);
    p.SetDrawWidth(1);
    p.Line(kLeft + kTrialColumn, y, kLeft + kTrialColumn, y + h);
    // Left edge for column j's texts: the width of a sample heading is centred in the column, and
    // headings and values both start there. With a heading 0.55 wide, column 2 starts at 1.0 + 0.6
    // + 0.1 + 0.75 = 2.45.
    auto columnX = [&](int j) {
        return kLeft + kTrialColumn + (kSampleColumn - l.m.sampleWidth) / 2 + kSampleColumn * (j - 1);
    };
    for (int j = 1; j <= n; ++j)
        PrintTextAt(p, columnX(j), y + (kHeadBand - l.m.textHeight) / 2,
                    "Sample " + std::to_string(kReportSamplesPerTable * (b - 1) + j));
    for (int k = 1; k <= rows; ++k) {
        const int t = firstTrial + k - 1;
        const double yk = y + kHeadBand + (kRowHeight - l.m.textHeight) / 2 + kRowHeight * (k - 1);
        PrintTextAt(p, kLeft + (kTrialColumn - l.m.trialWidth) / 2, yk, "Trial " + std::to_string(t));
        for (int j = 1; j <= n; ++j) {
            // A long result ("-1.234567E-06") is drawn smaller rather than past its column's rule.
            const std::string value = CStrSingle(l.r.ResultData(kReportSamplesPerTable * (b - 1) + j, t));
            const double full = p.FontSize();
            const double size =
                SizeThatFits(p, value, kSampleColumn - (kSampleColumn - l.m.sampleWidth) / 2 - kValueGap);
            // The height must be read after the size is set, so that a shrunken value is centred
            // on its row. The full size is put back afterwards, or the next value would be fitted
            // from the smaller one.
            p.SetFontSize(size);
            PrintTextAt(p, columnX(j), yk + (l.m.textHeight - p.TextHeight(value)) / 2, value);
            p.SetFontSize(full);
        }
    }
}

void PrintClosingPage(Surface& p, const Layout& l) {
    const ResultsClosingPage page = MakeResultsClosingPage(l.r, l.a, l.app);
    p.NewPage();
    StartPage(p, l, page.Title.c_str());
    // Set after the page frame is drawn; the positions below are twips, 1440 to the inch.
    p.SetScaleMode(vbTwips);
    if (!page.Analysed) {
        p.SetCurrentX(1440);
        p.SetCurrentY(2880);
        p.Print(page.Note);
        return;
    }
    const int rows = static_cast<int>(page.Values.size());
    struct Column {
        double left, end;
        int first, last;  // rows from 0
    };
    std::vector<Column> columns;
    if (rows < 32) {
        columns.push_back({4320, 7920, 0, rows - 1});
    } else {
        // The first list ends at m - 1 and the second starts at m, so no trial is lost or repeated
        // however a half rounds. For 33 rows m is 17, giving 17 trials on the left and 16 on the
        // right.
        const int m = CInt((rows + 1) / 2.0);
        columns.push_back({2160, 5760, 0, m - 1});
        columns.push_back({6480, 10080, m, rows - 1});
    }
    for (const Column& c : columns) {
        p.SetCurrentX(c.left);
        p.SetCurrentY(2880);
        p.PrintNoLineEnd("Trial #");
        const double captionWidth = p.TextWidth(page.Caption);
        // The caption ends near the column's right edge, and its left edge v is where every value
        // below starts too.
        const double v = std::round(c.end - captionWidth);
        p.SetCurrentX(v);
        p.Print(page.Caption);
        p.Print();
        p.SetDrawWidth(2);
        p.Line(c.left, p.CurrentY(), v + captionWidth, p.CurrentY());
        p.Print();
        for (int row = c.first; row <= c.last; ++row) {
            p.SetCurrentX(c.left);
            p.PrintNoLineEnd(" " + std::to_string(row + 1));
            p.SetCurrentX(v);
            p.Print(page.Values[static_cast<size_t>(row)]);
        }
    }
    p.SetDrawWidth(1);
}

}  // namespace

// A negative row count is treated as 0, which leaves the heading band alone. Ten rows take 0.3 +
// 10 * 0.2 = 2.3.
double ResultsTableHeight(int rows) { return kHeadBand + kRowHeight * std::max(rows, 0); }

ResultsClosingPage MakeResultsClosingPage(const ExperimentRecord& r, const AnalysisState& a,
                                          const AppState& app) {
    ResultsClosingPage page;
    // The results screen's view mode marks the analysis values in view, but the Analysis menu sets it as it
    // opens an analysis, before any value is computed: values stand only where an analysis computed them
    // from these results, by the kind of analysis the record names now (one begun and left since, or a
    // result changed since, leaves none).
    page.Analysed = r.AnalysisReady == -1 && r.DataType != 0 && ValuesStandForResults(r, a);
    if (!page.Analysed) {
        page.Title = kTitle;
        page.Note = kNoTrialValuesText;
        return page;
    }
    // -1 is Visual Basic's True; any other value selects the S/N title.
    page.Title = r.StandardAnalysis == -1 ? "Averages of Experimental Trial Results"
                                          : "S/N Ratios of Experimental Trial Results";
    page.Caption = TrialValueHeading(r);
    // The same bounds as in PrintResults, so the list asks for the trials that the tables show.
    const int trials = std::clamp<int>(r.NumTrials, 0, 81);
    page.Values = ShownTrialValueTexts(r, a, trials, app.MathRounding != 0);
    return page;
}

bool PrintResults(Surface& p, const ExperimentRecord& r, const AnalysisState& a, const AppState& app,
                  std::string* failure) {
    try {
        StartUprightDocument(p);
        p.SetDocumentName("Results");
        // Up to 120 samples are laid out here; the limit of kMaxPrintedResults is not tested, so
        // it is for the caller to apply beforehand.
        Layout l{r, a, app, {}, std::clamp<int>(r.NumResultsPerTrial, 0, 120)};
        StartPage(p, l, kTitle);
        // Taken before the first DrawBlock, which centres its texts by them. One fixed pattern
        // serves for every number, so "Sample 9" and "Sample 10" start at the same offset in their
        // columns.
        l.m.textHeight = p.TextHeight("-99999.99");
        l.m.sampleWidth = p.TextWidth("Sample ##");
        l.m.trialWidth = p.TextWidth("Trial ##");
        const int trials = std::clamp<int>(r.NumTrials, 0, 81);
        // Rounds up, so 20 samples need 3 blocks. Without samples one block still prints, holding
        // just the trial column.
        const int blocks = std::max(1, (l.samples + kReportSamplesPerTable - 1) / kReportSamplesPerTable);
        float y = kFirstTop;
        float lastHeight = -1;  // none drawn yet
        // All blocks of one group of trials are drawn before the next group starts. With no trials
        // the loop still runs once, with 0 rows, and prints the headings.
        for (int first = 1; first <= std::max(trials, 1); first += kReportRowsPerPass) {
            const int rows = std::clamp(trials - first + 1, 0, kReportRowsPerPass);
            const auto h = static_cast<float>(ResultsTableHeight(rows));
            for (int b = 1; b <= blocks; ++b) {
                // Each table below the last one, or on a new page when it would pass the frame's rule.
                if (lastHeight >= 0) {
                    // Uses the height of the table above, which can differ from h when the last
                    // group has fewer trials. Two tables of 20 rows (4.3 high) do not share a
                    // page: 1.25 + 4.3 + 0.5 = 6.05, and 6.05 + 4.3 passes 10.2.
                    y = y + lastHeight + kGap;
                    if (y + h > kPageBottom) {
                        p.NewPage();
                        StartPage(p, l, kContinued);
                        y = kFirstTop;
                    }
                }
                DrawBlock(p, l, b, y, first, rows);
                lastHeight = h;
            }
        }
        PrintClosingPage(p, l);
        p.EndDoc();
        return true;
    } catch (const std::exception& e) {
        // The message is kept before the document is closed, and a second exception from closing
        // is swallowed, so the caller learns the first cause. A null `failure` is allowed.
        if (failure) *failure = e.what();
        try {
            p.EndDoc();
        } catch (const std::exception&) {
        }
        return false;
    }
}

}  // namespace kv
