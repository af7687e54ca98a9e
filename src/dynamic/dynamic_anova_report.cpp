/*
 * Prints the results of a dynamic analysis as a paged table with one row per trial, followed by a
 * summary of the set-up, and supplies the texts for them. Nothing is computed here: the figures
 * come from the DynamicState that SetUpDCAnova fills, so that must have run first, while level
 * counts, names and equation type are read from the record. The small text functions turn one
 * figure or code into its wording, and PrintDynamicAnova puts them together. It lays the table out
 * first, because the summary starts from where the table ended.
 */
#include "dynamic/dynamic_anova_report.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/report_frame.h"
#include "core/report_table.h"
#include "dynamic/dynamic_analysis.h"
#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"
#include "platform/print/surface.h"

namespace kv {

namespace {

constexpr const char* kModule = "DynamicAnova";

std::string EquationNumber(double v, const char* pattern) { return FormatKeepingDigits(v, pattern); }

// The column order is a contract with the rows built in PrintDynamicAnova, which fill the cells by
// position. The widths add up to 6.2, so from a Left of 0.6 the unfitted table ends at 6.8.
ReportTable DynamicAnovaTable() {
    ReportTable t;
    t.Columns = {{"Trial", 0.5, CellAlign::Centre, 0}, {"Beta", 0.8, CellAlign::Right, 0.08},
                 {"St", 0.8, CellAlign::Right, 0.08},  {"Sb", 0.8, CellAlign::Right, 0.08},
                 {"Se", 0.8, CellAlign::Right, 0.08},  {"Ve\n(Sigma^2)", 0.8, CellAlign::Right, 0.08},
                 {"Eta", 0.8, CellAlign::Right, 0.08}, {"S/N or\nBeta", 0.9, CellAlign::Right, 0.08}};
    t.Left = 0.6;
    t.HeadHeight = 0.4;
    // The trial numbers head their column in print like every other column, not in a filled key cell.
    t.KeyColumn = false;
    t.RuleAtRightEdge = true;
    t.RowsFirstPage = 30;
    t.RowsLaterPages = 30;  // room for the summary under a full last page
    return t;
}

// Levels count from 1. One outside the array's bounds adds empty text but keeps its separator, so
// three levels with the second missing read "a, , c".
std::string Levels(const ExperimentRecord& r, bool signal) {
    std::string text;
    const int count = signal ? r.NumSignalLevels : r.NumNoiseLevels;
    for (int k = 1; k <= count; ++k) {
        if (k > 1) text += ", ";
        if (signal)
            text += r.SignalValue.InBounds(k) ? TrimVar(r.SignalValue(k)) : std::string();
        else
            text += r.NoiseLevelName.InBounds(k) ? r.NoiseLevelName(k) : std::string();
    }
    return text;
}

}  // namespace

std::string DCEquationTypeText(uint8_t equation) {
    switch (equation) {
        case 1:
            return "Zero Point Proportional";
        case 2:
            return "Reference Point Proprtional";
        case 3:
            return "Linear";
        default:
            return {};
    }
}

// Equation 1 passes through the origin and needs only Beta. Every other value takes the anchored
// form: with a response offset of 12, a Beta of 2 and a signal offset of 5 it reads Y = 12 + 2( M
// - 5 ), give or take the spacing.
std::string DCEquationText(uint8_t equation, const DynamicState& s) {
    if (equation == 1) return "    Y  =  " + EquationNumber(s.DCBetaTrial1, "###.##") + "M  +  Error";
    return "    Y  =  " + EquationNumber(s.DCResponseOffset, "#####.##") + "  +  " +
           EquationNumber(s.DCBetaTrial1, "###.##") + "( M  -  " +
           EquationNumber(s.DCSignalOffset, "####.##") + " )  +  Error";
}

// The star marks a value set by a floor and refers to the note printed under the table.
std::string DCTrialText(size_t trial, const DCTrialResult& t) {
    return std::to_string(trial) + (t.ValueFloored ? "*" : "");
}

// An undefined value is held as 0, so the flag has to decide; otherwise the 0 would pass for a
// result.
std::string DCCellText(double v, bool defined) { return defined ? CutKeepingDigits(v) : "n/a"; }

// Definition 6 falls to the default together with anything out of range, as ComputeDCTrial treats
// them. The 0.276 is typed into the caption and has to follow kDCExponentK by hand.
const char* DCOptionCaption(int definition) {
    switch (definition) {
        case kDCSNBetaPowerK:
            return "S/N = 10 LOG [ ( Beta^k ) / sigma ] , k = 0.276";
        case kDCSNSb:
            return "S/N = 10 LOG [ ( Sb, Variation due to linear effect ) ]";
        case kDCSNVe:
            return "S/N = 10 LOG [ ( Ve, Error variance ) ]";
        case kDCBeta:
            return "Select 'Beta' for analysis purposes instead of S/N";
        case kDCSigma:
            return "Select 'Sigma' for analysis purposes instead of S/N";
        default:
            return "S/N = 10 LOG [ ( Beta / Sigma ) ^ 2 ]       Std. definition for DC";
    }
}

std::string DCQuantityName(int definition) {
    if (definition == kDCBeta) return "Beta - DC ";
    if (definition == kDCSigma) return "Sigma - DC";
    return "S/N - DC";
}

void PrintDynamicAnova(Surface& p, const ExperimentRecord& r, const AppState& app, const DynamicState& s) {
    Trapped("PrintDynamicAnova", kModule, [&] {
        StartUprightDocument(p);
        std::vector<ReportRow> rows;
        for (size_t k = 0; k < s.DCAnovaTable.size(); ++k) {
            const DCTrialResult& t = s.DCAnovaTable[k];
            // Only Eta and the chosen value can be undefined; the other figures exist for every
            // trial, even one with an Se of 0.
            rows.push_back({DCTrialText(k + 1, t), DCCellText(t.Beta, true), DCCellText(t.St, true),
                            DCCellText(t.Sb, true), DCCellText(t.Se, true), DCCellText(t.Ve, true),
                            DCCellText(t.Eta, t.EtaDefined), DCCellText(t.Value, t.ValueDefined)});
        }
        const ReportTable table = FitReportTable(p, DynamicAnovaTable(), rows);
        const PagedTableEnd end =
            PrintPagedTable(p, table, rows,
                            {r.CurrentFileName, app.UserInitials, "ANOVA for Dynamic Systems",
                             "ANOVA for Dynamic Systems (cont.)"});
        double y = end.Bottom + 0.3;
        const double x = table.Left;
        const bool floored = std::any_of(s.DCAnovaTable.begin(), s.DCAnovaTable.end(),
                                         [](const DCTrialResult& t) { return t.ValueFloored; });
        // The note sits in the gap below the table, and the summary moves from 0.3 to 0.4 under it
        // to make room.
        if (floored) {
            PrintTextAt(p, x, end.Bottom + 0.05, kDCFlooredNote);
            y += 0.1;
        }
        // Captures y by reference, so each call moves the next line down by 0.22 and the order of
        // the calls is the order on paper.
        const auto line = [&](const std::string& label, const std::string& text) {
            PrintTextAt(p, x, y, label);
            PrintTextAt(p, x + 2.1, y, text);
            y += 0.22;
        };
        // Names the definition the table was computed with, not SNOption, which may have been
        // changed on the screen since.
        line("Analysed value:",
             DCQuantityName(s.ComputedDefinition) + "   " + TrimStr(DCOptionCaption(s.ComputedDefinition)));
        line("Response equation (trial 1):",
             DCEquationTypeText(r.DCEquationType) + "   " + TrimStr(DCEquationText(r.DCEquationType, s)));
        line("Number of trials:", std::to_string(s.DCAnovaTable.size()));
        line("Samples per trial:", std::to_string(DynamicSampleCount(r)) + "  (" +
                                       std::to_string(r.NumSignalLevels) + " signal x " +
                                       std::to_string(r.NumNoiseLevels) + " noise x " +
                                       std::to_string(r.NumResultsPerCell) + " repetitions)");
        line("Signal:", r.SignalName + "   levels " + Levels(r, true));
        line("Noise:", r.NoiseName + "   levels " + Levels(r, false));
        p.EndDoc();
    });
}

}  // namespace kv
