/*
 * Works out which signal and noise level each block of samples runs under and lists it twice, as
 * text for the screen and as a printed report. Both listings walk the cells with the signal level
 * outside and the noise level inside, numbering them from 1, so cell k with n results holds
 * samples (k - 1) * n + 1 to k * n. The level tables are read through bounds-checked helpers, so a
 * count larger than its table still gives a line. The report collects its rows first, then passes
 * them to the paged-table printer with the parameters block as a callback.
 */
#include "dynamic/dynamic_conditions.h"

#include <algorithm>

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/report_frame.h"
#include "core/report_table.h"
#include "dynamic/dynamic_setup.h"
#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"
#include "platform/print/surface.h"

namespace kv {

namespace {

const char* const kModule = "DynamicConditions";
const char* const kReportTitle = "Signal and Noise Conditions";
constexpr int kMostGridLevels = 12;  // the parameters block has room for 3 rows of 4

// A negative width gives an empty string, so a text wider than its column loses its padding and
// nothing fails.
std::string Space(int n) { return std::string(static_cast<size_t>(std::max(0, n)), ' '); }
std::string T(int v) { return std::to_string(v); }
int Len(const std::string& s) { return static_cast<int>(s.size()); }

// An index outside the table reads as the unset marker, the same value an unfilled level holds.
double SignalAt(const ExperimentRecord& r, int i) {
    return r.SignalValue.InBounds(i) ? r.SignalValue(i) : kSignalUnset;
}
std::string NoiseAt(const ExperimentRecord& r, int j) {
    return r.NoiseLevelName.InBounds(j) ? r.NoiseLevelName(j) : std::string();
}

// The first number is right-aligned and the last left-aligned in three places, so the dash stays
// in one column: samples 4 to 6 and 10 to 12 line up. A cell of one result shows the last number
// only.
std::string ScreenSampleLabel(int first, int last, int perCell) {
    if (perCell <= 1) return " Sample " + Space(3 - Len(T(last))) + T(last);
    return " Sample " + Space(3 - Len(T(first))) + T(first) + " - " + T(last) + Space(3 - Len(T(last)));
}

// k is the running cell number, not a level: with 3 results per cell, k = 2 covers samples 4 to 6.
std::string ConditionLine(const ExperimentRecord& r, int i, int j, int k) {
    const int n = r.NumResultsPerCell;
    const std::string label = ScreenSampleLabel((k - 1) * n + 1, k * n, n);
    const double value = SignalAt(r, i);
    std::string signal = r.SignalName + " at " + GeneralNumberText(value);
    // Long texts keep the line's columns: the signal part ends by column 51, the noise part starts at 60.
    if (Len(signal) > 30)
        signal = r.SignalName.substr(0, 16) + " at " + Format(value, "##############").substr(0, 10);
    // The label takes 21 columns and the signal part at most 30 (16 + 4 + 10 when shortened),
    // which makes the 51; the joining text adds 8, so the noise part starts at column 60.
    const std::string s = label + Space(21 - Len(label)) + signal;
    std::string noise = r.NoiseName + " at " + NoiseAt(r, j);
    if (Len(noise) > 40) noise = r.NoiseName.substr(0, 20) + " at " + NoiseAt(r, j).substr(0, 20);
    return s + Space(51 - Len(s)) + "  and   " + noise;
}

std::string Counts(const ExperimentRecord& r, const std::string& joint) {
    return T(r.NumSignalLevels) + joint + T(r.NumNoiseLevels) + joint + T(r.NumResultsPerCell);
}

// The system parameters with its top-left corner at (x, y); answers where the next block may start.
double PrintDCParameters(Surface& p, const ExperimentRecord& r, double x, double y) {
    p.SetFontSize(12);
    const std::string head = "System Parameters";
    PrintTextAt(p, x, y, head);
    p.Line(x, y + p.TextHeight(head), x + p.TextWidth(head), y + p.TextHeight(head));
    p.SetFontSize(10);

    // Lays the levels out four to a row, 1.25 apart across and 0.2 down: level 6 goes to the
    // second row, second column. Levels past the twelfth are left off the block.
    auto grid = [&](double top, int count, auto textOf) {
        for (int k = 1; k <= std::min(count, kMostGridLevels); ++k) {
            const int row = (k - 1) / 4, col = (k - 1) % 4;
            PrintTextAt(p, x + 0.5 + 1.25 * col, top + 0.2 * row,
                        (k >= 10 ? " " : "") + T(k) + ":  " + textOf(k));
        }
    };
    PrintTextAt(p, x + 0.2, y + 0.3, "Signal Factor : " + r.SignalName);
    grid(y + 0.5, r.NumSignalLevels, [&](int k) { return TrimVar(SignalAt(r, k)); });
    PrintTextAt(p, x + 0.2, y + 1.2, "Noise Factor : " + r.NoiseName);
    grid(y + 1.4, r.NumNoiseLevels, [&](int k) { return TrimStr(NoiseAt(r, k)); });

    const int perTrial = DynamicSampleCount(r);
    PrintTextAt(p, x + 0.2, y + 2.1,
                "Number of samples per trial (Nls x Nln x Nrc) : " + Counts(r, " x ") + " = " + T(perTrial));
    PrintTextAt(p, x + 0.2, y + 2.3,
                "Total number of samples in all trials (Nls x Nln x Nrc x Ne) : " + Counts(r, " x ") + " x " +
                    T(r.NumTrials) + " = " + T(perTrial * r.NumTrials));
    PrintTextAt(
        p, x + 0.2, y + 2.6,
        "The signal and noise conditions indicated below apply to all trial conditions of the experiment.");
    return y + 2.8;
}

ReportTable ConditionsTable() {
    ReportTable t;
    t.Columns = {{"Sample(s)", 1.4}, {"Signal Level", 2.4}, {"Noise Level", 2.7}};
    t.Left = 1.1;
    t.Top = 1.25;
    // The parameters block starts at 1.25 and ends 2.8 lower, which is this 4.05. The report does
    // not use the position the block returns, so a change in its height has to be made here as
    // well.
    t.FirstPageTop = 4.05;
    t.HeadHeight = 0.3;
    t.RowHeight = 0.15;
    t.KeyColumn = false;
    // With rows of 0.15 under a 0.3 head, 35 rows take 5.55 from 4.05 down and 53 take 8.25 from
    // 1.25 down, so both kinds of page fill to nearly the same depth.
    t.RowsFirstPage = 35;
    t.RowsLaterPages = 53;
    return t;
}

}  // namespace

std::string DynamicConditionsText(const ExperimentRecord& r) {
    const int perTrial = DynamicSampleCount(r);
    std::string text =
        " Number of samples tested in each trial condition:  (" + Counts(r, " * ") + ")   = " + T(perTrial);
    text += "\r\n Total number of samples tested in all trials:  (" + Counts(r, " * ") + " * " +
            T(r.NumTrials) + ")       = " + T(perTrial * r.NumTrials);
    text += "\r\n";
    text += "\r\n" + Space(20) + "Description of Signal and Noise Levels for Each Trial Condition";
    text += "\r\n Sample #" + Space(17) + "Signal Level" + Space(36) + "Noise Level";
    text += "\r\n " + std::string(62, '=');
    // Counts cells across both loops without restarting: with 3 noise levels, signal level 2 with
    // noise level 1 is cell 4.
    int k = 1;
    for (int i = 1; i <= r.NumSignalLevels; ++i)
        for (int j = 1; j <= r.NumNoiseLevels; ++j) text += "\r\n" + ConditionLine(r, i, j, k++);
    return text;
}

std::string ReportSampleLabel(int first, int last, int perCell) {
    auto num = [](int v) { return " " + T(v); };
    const int lastDigits = Len(T(last)), firstDigits = Len(T(first));
    if (perCell <= 1) {
        if (lastDigits == 1) return "   Sample    " + num(last) + "   ";
        if (lastDigits == 2) return "   Sample   " + num(last) + "  ";
        return "   Sample  " + num(last) + " ";
    }
    // Each number carries its own leading blank, so samples 4 to 6 read " 4 - 6".
    const std::string range = num(first) + " -" + num(last);
    if (lastDigits == 1) return "   Sample    " + range + "   ";
    // A cell can straddle the step to two digits, as samples 9 to 12 do; the extra blank makes up
    // for the shorter first number.
    if (lastDigits == 2) return (firstDigits == 1 ? "   Sample   " : "   Sample  ") + range + " ";
    if (firstDigits == 2) return "   Sample  " + range;
    return "   Sample " + range;
}

void PrintSignalNoiseConditions(Surface& p, const ExperimentRecord& r, const AppState& app) {
    Trapped("PrintSignalNoiseConditions", kModule, [&] {
        StartUprightDocument(p);
        std::vector<ReportRow> rows;
        const int n = r.NumResultsPerCell;
        int cell = 1;
        for (int i = 1; i <= r.NumSignalLevels; ++i)
            for (int j = 1; j <= r.NumNoiseLevels; ++j, ++cell)
                rows.push_back(
                    {ReportSampleLabel((cell - 1) * n + 1, cell * n, n),
                     r.SignalName.substr(0, 16) + " at " + GeneralNumberText(SignalAt(r, i)).substr(0, 10),
                     r.NoiseName + " at " + NoiseAt(r, j)});
        // The callback draws the parameters block; the table itself knows only the finished rows,
        // so every row must be built before this call.
        PrintPagedTable(p, ConditionsTable(), rows, {r.CurrentFileName, app.UserInitials, kReportTitle, {}},
                        [&](Surface& s) { PrintDCParameters(s, r, 1.0, 1.25); });
        p.EndDoc();
    });
}

}  // namespace kv
