/*
 * Turns the experiment record into what the main screen shows and decides when its scroll bars
 * work. Cell functions add the scroll value to a window position and read the record there,
 * falling back to an empty mark; the scroll limits are chosen so that these sums can reach the
 * last stored item. The lists and strips are built from the counts in the record. Only
 * ClearEmptyParts and SetExperimentKind change the record.
 */
#include "core/main_display.h"

#include <algorithm>

#include "platform/basic/conversions.h"

namespace kv {
namespace {

// The maximum is the excess over the window, so the last item lands in the last cell: 12 trials in
// 8 rows give 4, and 4 + 8 = 12. A count that fits gives a disabled bar with maximum 0. The cap
// keeps the value within int16_t.
ScrollLimit Limit(int count, int window) {
    if (count > window) return {true, static_cast<int16_t>(std::min(count - window, 32767))};
    return {};
}

bool OneToFour(int n) { return n >= 1 && n <= 4; }

std::string SignalValueText(const ExperimentRecord& r, int i) {
    return r.SignalValue.InBounds(i) ? CStr(r.SignalValue(i)) : std::string();
}

std::string NoiseLevelText(const ExperimentRecord& r, int j) {
    return r.NoiseLevelName.InBounds(j) ? r.NoiseLevelName(j) : std::string();
}

}  // namespace

MainScrollLimits MainScreenScrollLimits(const ExperimentRecord& r) {
    MainScrollLimits s;
    s.VScroll2 = Limit(r.NumTrials, kInnerRows);
    s.HScroll1 = Limit(r.NumColumns, kInnerCols);
    s.VScroll1 = Limit(r.NumOuterColumns, kOuterRows);

    const int d = DynamicSampleCount(r), o = r.NumOuterTrials, n = r.NumResultsPerTrial;
    // One count from 1 to 4 is enough to disable the shared bar, even when another is larger: 3
    // outer runs with 9 results leave it off.
    if (OneToFour(d) || OneToFour(o) || OneToFour(n) || (d == 0 && o == 0 && n == 0)) return s;
    int max;
    // The outer array is looked at before the signal levels. With 8 outer runs and 6 results the
    // maximum is 2; with 8 dynamic samples and 6 results it is 4.
    if (o != 0)
        max = (o < n || n == 0) ? o - 4 : n - 4;  // with results present, the smaller of the two
    else if (r.NumSignalLevels != 0)
        max = (d > n || n == 0) ? d - 4 : n - 4;  // with results present, the larger of the two
    else
        max = n - 4;
    s.HScroll2 = {true, static_cast<int16_t>(std::clamp(max, 0, 32767))};
    return s;
}

std::string InnerCellText(const ExperimentRecord& r, int row, int col, int v2, int h1) {
    if (row > r.NumTrials || col > r.NumColumns) return kEmptyInnerCell;
    // The array index is column first, then trial row. The count test above uses the window
    // position alone, so this test is what stops a scrolled index from leaving the array.
    if (!r.InnerArray.InBounds(h1 + col, v2 + row)) return kEmptyInnerCell;
    return TrimVar(r.InnerArray(h1 + col, v2 + row));
}

std::string ResultCellText(const ExperimentRecord& r, int row, int col, int v2, int h2) {
    if (row > r.NumTrials || col > r.NumResultsPerTrial) return kEmptyResultCell;
    // A dynamic experiment may scroll past the stored samples; nothing is stored there to show.
    if (h2 + col < 1 || !r.ResultData.InBounds(h2 + col, v2 + row)) return kEmptyResultCell;
    return CStrSingle(r.ResultData(h2 + col, v2 + row));
}

std::string OuterCellText(const ExperimentRecord& r, int row, int col, int v1, int h2) {
    if (col > r.NumOuterTrials || row > r.NumOuterColumns) return kEmptyOuterCell;
    // Rows of this window are noise factors, the first index; columns are outer runs, the second.
    // The h2 offset is the one the results window uses, which keeps both windows on the same run.
    if (!r.OuterArray.InBounds(v1 + row, h2 + col)) return kEmptyOuterCell;
    return TrimVar(r.OuterArray(v1 + row, h2 + col));
}

std::vector<std::string> ControlFactorList(const ExperimentRecord& r) {
    std::vector<std::string> out;
    for (int n = 1; n <= r.NumColumns && r.FactorName.InBounds(n); ++n)
        out.push_back("Col #" + std::to_string(n) + ". " + r.FactorName(n));
    return out;
}

std::vector<std::string> NoiseFactorList(const ExperimentRecord& r) {
    std::vector<std::string> out;
    for (int n = 1; n <= r.NumOuterColumns && r.NoiseFactorName.InBounds(n); ++n)
        out.push_back("Col #" + std::to_string(n) + ". " + r.NoiseFactorName(n));
    return out;
}

std::vector<std::string> DynamicFactorList(const ExperimentRecord& r) {
    std::vector<std::string> out;
    if (r.NumSignalLevels <= 0) return out;
    out.push_back("Signal : " + r.SignalName);
    // A level without a stored value still gets its numbered line, with empty text after the
    // colon, so the numbering matches the levels.
    for (int i = 1; i <= r.NumSignalLevels; ++i)
        out.push_back("    " + std::to_string(i) + " : " + SignalValueText(r, i));
    out.push_back("Noise :" + r.NoiseName);
    for (int j = 1; j <= r.NumNoiseLevels; ++j)
        out.push_back("    " + std::to_string(j) + " : " + NoiseLevelText(r, j));
    return out;
}

std::vector<StripColumn> DynamicStripColumns(const ExperimentRecord& r) {
    std::vector<StripColumn> out;
    // Replicates run fastest, then noise levels, then signal levels. With 3 noise levels and 2
    // replicates, signal 2, noise 1, replicate 1 is column (1 * 3 + 0) * 2 + 1 = 7.
    for (int i = 1; i <= r.NumSignalLevels; ++i)
        for (int j = 1; j <= r.NumNoiseLevels; ++j)
            for (int k = 1; k <= r.NumResultsPerCell; ++k)
                out.push_back({"Signal " + std::to_string(i), SignalValueText(r, i),
                               "Noise " + std::to_string(j), NoiseLevelText(r, j),
                               "Replicate " + std::to_string(k)});
    return out;
}

void ClearEmptyParts(ExperimentRecord& r) {
    if (r.NumResultsPerTrial <= 0) reset_results(r);
    if (r.NumTrials <= 0) reset_inner(r);
    // Both counts must be empty before the outer array is cleared, so stored rows without runs, or
    // runs without stored rows, are kept.
    if (r.NumOuterRowsStored <= 0 && r.NumOuterTrials <= 0) reset_outer(r);
}

void SetExperimentKind(ExperimentRecord& r) {
    r.ExperimentKind = r.NumOuterTrials < 1 ? 1 : 2;
    if (r.NumSignalLevels > 0) r.ExperimentKind = 3;
}

std::vector<SizeWarning> MainScreenSizeWarnings(const ExperimentRecord& r) {
    std::vector<SizeWarning> out;
    const int d = DynamicSampleCount(r), n = r.NumResultsPerTrial, o = r.NumOuterTrials;
    // Tests the signal levels rather than d, so a dynamic experiment with a sample count of 0 is
    // still reported once results exist. Equal sizes give no warning, and the outer-array check
    // below can add a second one.
    if (r.NumSignalLevels != 0 && n != 0) {
        if (d < n)
            out.push_back(
                {"DC values are less than the total number of results.  Excess results will be erased.",
                 "Unequal values"});
        if (d > n)
            out.push_back(
                {"DC values are greater than the total number of results.  Please correct this by editing "
                 "the results and adding the missing values.  All the DC values may not be visible and "
                 "continuation will not be possible until this has been completed.",
                 "Unequal values"});
    }
    if (o != 0 && n != 0) {
        if (o < n)
            out.push_back(
                {"Outer array width is less than the number of results.  Excess results will be erased.",
                 "Unequal Values"});
        if (o > n)
            out.push_back(
                {"Outer array width is greater than the number of results.  Please correct this by editing "
                 "the results and adding the missing values.  All of the outer array may not be visible "
                 "and continuation will not be possible until this has been completed.",
                 "Unequal Values"});
    }
    return out;
}

}  // namespace kv
