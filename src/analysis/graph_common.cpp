/*
 * Pages through bars, changing position and style only once a move passes its bounds check, and
 * builds titles and axis ranges without shared state.
 */
#include "analysis/graph_common.h"

#include <algorithm>
#include <cmath>

#include "analysis/quality_characteristic.h"
#include "platform/basic/conversions.h"

namespace kv {

bool BarPaging::MoveBy(int step, int items) {
    bool allowed = false;
    switch (step) {
        case 1:
            allowed = First < items - 5;
            break;
        case -1:
            allowed = First > 0;
            break;
        case 5:
            // With 12 items, a step from 2 reaches 7, the last full page; from 3 it is refused.
            allowed = First + 5 <= items - 5;
            break;
        case -5:
            allowed = First - 5 >= 0;
            break;
        default:
            break;
    }
    if (!allowed) return false;
    First += step;
    // Adding 11 keeps a backward step's remainder from going negative: style 1 moved by -1 becomes
    // 11.
    Style = ((Style - 1 + step) % 11 + 11) % 11 + 1;
    return true;
}

std::string GraphDateFileTitle(const std::string& date, const std::string& fileName) {
    return " (Date:" + date + "-File:" + fileName + ")";
}

std::pair<double, double> PaddedAxis(double lo, double hi, double divisor) {
    double pad = (hi - lo) / divisor;
    // The negated test also catches NaN, as from 0 / 0; equal values of 50 open to 45 and 55.
    if (!(pad > 0)) pad = std::max(std::fabs(hi) * 0.1, 1.0);
    return {lo - pad, hi + pad};
}

std::string AnalysedValueTitle(const ExperimentRecord& r) {
    std::string t = TrimStr(AnalysisDataLabel(r.DataType, r.DCDataType));
    if (r.DataType == 2 || (r.DataType == 3 && r.DCDataType != 1 && r.DCDataType != 2)) t += " (dB)";
    return t.empty() ? "Analysed Value" : t;
}

}  // namespace kv
