/*
 * Turns the noise analysis into two printed reports, working only from the record and from
 * averages that NoiseState already holds. The effects report makes one text row per listed noise
 * column and leaves the paging to the shared table code. The results report plans first and draws
 * second: NoiseResultsLayout gives each table its page and top, and PrintNoiseResults draws the
 * tables in that order, then adds a page of condition averages. NoiseState has to be filled before
 * either report runs, since its count of conditions decides how many rows are printed.
 */
#include "analysis/noise/noise_reports.h"

#include <algorithm>

#include "analysis/level_averages.h"
#include "analysis/noise/noise_effects.h"
#include "analysis/shown_values.h"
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
constexpr const char* kEffectsTitle = "Noise Effects";
constexpr const char* kResultsTitle = "Experimental Results for Noise Effects";

constexpr int kTrialsPerBlock = 8;
constexpr int kRowsPerTable = 32;
constexpr double kTableTop = 1.25;
constexpr double kTableGap = 0.5;
constexpr double kPageBottom = 10.2;

double TableHeight(int rows) { return 0.3 + 0.2 * rows; }

// The title of a page that continues the results: the first row part says how many blocks of trials there
// are, a later part whether its last block follows.
std::string ContinuedResultsTitle(int part, int blocks, bool lastBlockOfPart) {
    // The number comes from the count of blocks, not from the page: 27 trials make 4 blocks, so a
    // continued page in the first row part reads " (cont.3)".
    const std::string t = kResultsTitle;
    if (part > 0) return lastBlockOfPart ? t + "(cont.6)" : t + " (cont.5)";
    if (blocks == 2) return t + "(cont.1)";
    if (blocks <= 5) return t + " (cont." + std::to_string(blocks - 1) + ")";
    return t + " (cont.)";
}

}  // namespace

void PrintNoiseEffects(Surface& p, const ExperimentRecord& r, const AppState& app, const NoiseState& n) {
    Trapped("PrintNoiseEffects", kModule, [&] {
        StartUprightDocument(p);
        // Both level loops below run to this one limit, which keeps the cells of a row in step
        // with the headings: with 3 levels there are 6 of each.
        const int maxLevels = std::clamp<int>(n.NoiseMaxLevels, 2, kMaxLevels);
        ReportTable t;
        t.Columns = {{"", 0.3, CellAlign::Centre, 0}, {"Noise Factors", 1.9}};
        for (int l = 1; l <= maxLevels; ++l) t.Columns.push_back({"Level " + std::to_string(l), 0.8});
        // Placed as a heading of the usual width would be, so that every choice starts at the same place.
        t.Columns.push_back({n.DifferenceItem, 0.8, CellAlign::Left, 0.07, "Lev 2-Lev 1"});
        std::vector<ReportRow> rows;
        int k = 0;
        // DifferenceText goes by place in the listing, not by column number, so k is counted apart
        // from c. If columns 1 and 3 are listed, column 3 takes entry 2. The texts must have been
        // filled from this same listing.
        for (int16_t c : ListedNoiseColumns(r, n)) {
            ReportRow row = {std::to_string(c), r.NoiseFactorName(c)};
            for (int l = 1; l <= maxLevels; ++l) row.push_back(NoiseAverageText(n, c, l));
            row.push_back(n.DifferenceText(++k));
            rows.push_back(std::move(row));
        }
        p.SetDocumentName(kEffectsTitle);
        PrintPagedTable(p, FitReportTable(p, t, rows), rows,
                        {r.CurrentFileName, app.UserInitials, kEffectsTitle, ""});
        p.EndDoc();
    });
}

std::string NoiseResultText(double value, bool cut) { return AnalysisFigureStr(value, cut); }
std::string NoiseResultText(const BoundedNumber& value, bool cut) { return AnalysisFigureStr(value, cut); }

// Places the tables part by part and, within a part, block by block, so all trials of conditions 1
// to 32 come before condition 33. With no trial or no condition the answer is empty, and the
// report then has its title page and the averages page only.
std::vector<NoiseResultsTablePlace> NoiseResultsLayout(int trials, int conditions) {
    std::vector<NoiseResultsTablePlace> out;
    if (trials < 1 || conditions < 1) return out;
    // Both counts round up in whole numbers: 27 trials give (27 + 7) / 8 = 4 blocks, the last with
    // 3 trials, and 40 conditions give (40 + 31) / 32 = 2 parts, the last with 8 rows.
    const int blocks = (trials + kTrialsPerBlock - 1) / kTrialsPerBlock;
    const int parts = (conditions + kRowsPerTable - 1) / kRowsPerTable;
    int page = 1;
    double y = kTableTop, previousHeight = 0;
    for (int part = 0; part < parts; ++part) {
        const int firstCondition = part * kRowsPerTable + 1;
        const int rows = std::min(kRowsPerTable, conditions - part * kRowsPerTable);
        const double h = TableHeight(rows);
        for (int b = 0; b < blocks; ++b) {
            NoiseResultsTablePlace place;
            if (out.empty()) {
                place.PageTitle = kResultsTitle;
            } else {
                // The step down uses the height of the table above, which differs from h where a
                // new part begins. With 39 conditions and 8 trials the second table starts at 1.25
                // + 6.7 + 0.5 = 8.45 and ends at 10.15, so it fits; with 40 conditions it would
                // end at 10.35 and goes to page 2.
                y += previousHeight + kTableGap;
                if (y + h > kPageBottom) {
                    ++page;
                    y = kTableTop;
                    place.PageTitle = ContinuedResultsTitle(part, blocks, b == blocks - 1);
                }
            }
            place.Page = page;
            place.Top = y;
            place.FirstTrial = b * kTrialsPerBlock + 1;
            place.Trials = std::min(kTrialsPerBlock, trials - b * kTrialsPerBlock);
            place.FirstCondition = firstCondition;
            place.Conditions = rows;
            out.push_back(place);
            previousHeight = h;
        }
    }
    return out;
}

void PrintNoiseResults(Surface& p, const ExperimentRecord& r, const AppState& app, const NoiseState& n) {
    Trapped("PrintNoiseResults", kModule, [&] {
        StartUprightDocument(p);
        p.SetDocumentName(kResultsTitle);
        const int trials = std::clamp<int>(r.NumTrials, 0, kMaxTrials);
        // The count comes from the state and not from the record, so the rows printed match the
        // averages that were computed.
        const int conditions = std::clamp<int>(n.Conditions, 0, std::min(kMaxTrials, kMaxSamples));
        bool firstPage = true;
        // Only the second and later calls eject a page; without the flag the report would begin
        // with a blank sheet.
        const auto startPage = [&](const std::string& title) {
            if (!firstPage) p.NewPage();
            firstPage = false;
            PrintPageFrame(p, r.CurrentFileName, app.UserInitials);
            PrintReportTitle(p, title);
        };
        startPage(kResultsTitle);
        const double wS = p.TextWidth("Sample ##"), wT = p.TextWidth("Trial ##");
        for (const NoiseResultsTablePlace& place : NoiseResultsLayout(trials, conditions)) {
            // The first table carries a title too, but its page is already begun above, hence the
            // test on the page number.
            if (!place.PageTitle.empty() && place.Page > 1) startPage(place.PageTitle);
            ReportTable t;
            t.KeyColumn = false;
            t.ColumnRules = false;
            t.Top = place.Top;
            // Left aligned, with the indent that would centre "Trial ##", so that row labels with
            // one digit and with two start at the same place.
            t.Columns = {{"", 0.6, CellAlign::Left, (0.6 - wT) / 2}};
            for (int j = 0; j < place.Trials; ++j)
                t.Columns.push_back({"Trial " + std::to_string(place.FirstTrial + j), 0.75, CellAlign::Left,
                                     (0.75 - wS) / 2, "Sample ##"});
            std::vector<ReportRow> rows;
            // Conditions run down the page, so ResultData takes the condition first and the trial
            // second.
            for (int i = place.FirstCondition; i < place.FirstCondition + place.Conditions; ++i) {
                ReportRow row = {"Cond " + std::to_string(i)};
                for (int j = 0; j < place.Trials; ++j)
                    row.push_back(TrimVarSingle(r.ResultData(i, place.FirstTrial + j)));
                rows.push_back(std::move(row));
            }
            // The whole table is drawn in one go; the layout has already made sure of the room.
            PrintTableBody(p, FitReportTable(p, t, rows), rows, 0, rows.size());
        }

        // The averages of the noise conditions, on a page of their own, in twips.
        startPage(r.StandardAnalysis == -1 ? "Result Averagres for Noise factors"
                                           : "Result Averages for Noise factors");
        // Must come before the width below is measured, because that width is subtracted from
        // positions given in twips.
        p.SetScaleMode(vbTwips);
        const double c = p.TextWidth(" Averages");
        const bool cut = app.MathRounding != 0;
        // Prints one list between x and e, its values starting one heading width left of e. The
        // bounds count from 0 while the labels and the averages count from 1, hence k + 1 in both.
        // When to is below from, as with no conditions, only the heading and its rule appear.
        const auto list = [&](double x, double e, const std::string& leftHead, const std::string& rightHead,
                              int from, int to) {
            p.SetCurrentX(x);
            p.SetCurrentY(2880);
            p.PrintNoLineEnd(leftHead);
            const double xv = CInt(e - c);
            p.SetCurrentX(xv);
            p.Print(rightHead);
            p.Print();
            p.SetDrawWidth(2);
            p.Line(x, p.CurrentY(), xv + c, p.CurrentY());
            p.SetDrawWidth(1);
            p.SetCurrentX(x);
            p.Print();
            for (int k = from; k <= to; ++k) {
                p.SetCurrentX(x);
                p.PrintNoLineEnd(Str(k + 1));
                p.SetCurrentX(xv);
                p.Print(NoiseResultText(n.ConditionAverageExact(k + 1), cut));
            }
        };
        if (conditions < 32) {
            list(4320, 7920, "Sample #", "Average ", 0, conditions - 1);
        } else {
            // m ends the left list and starts the right one, so no condition is lost or printed
            // twice whichever way the half is rounded. 33 conditions give 17: 1 to 17 on the left,
            // 18 to 33 on the right.
            const int m = CInt((conditions + 1) / 2.0);
            list(2160, 5760, "Sample #", "Avg. Values ", 0, m - 1);
            list(6480, 10080, "Noise Cond.#", "Average ", m, conditions - 1);
        }
        p.EndDoc();
    });
}

}  // namespace kv
