#include "analysis/optimum.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "analysis/anova.h"
#include "analysis/quality_characteristic.h"
#include "platform/basic/conversions.h"

namespace kv {

OptimumState Opt;

OptimumState::OptimumState() {
    OptimumLevel.ReDim(1, kMaxColumns);
    Contribution.ReDim(1, kMaxColumns);
}

OptimumTable::OptimumTable() {
    OptimumLevel.ReDim(1, kMaxColumns);
    Contribution.ReDim(1, kMaxColumns);
    ColumnMaxLevel.ReDim(1, kMaxColumns);
}

namespace {

std::string UCase(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

// The plain number form: no leading blank and a zero before the point ("0.5", "-0.25").
std::string PlainNumber(double v) {
    std::string s = CStr(v);
    if (!s.empty() && s[0] == '.') return "0" + s;
    if (s.size() > 1 && s[0] == '-' && s[1] == '.') return "-0" + s.substr(1);
    return s;
}

// The per-trial values of average data are deviations from the target, and standard deviations are at best
// 0, so the nominal rule looks for the value closest to 0.
enum EffectiveQC { kNominal = 1, kSmaller = 2, kBigger = 3 };

int EffectiveQCType(const ExperimentRecord& r) {
    int qc = LoadedQCType(r);
    if (r.DataType == 2 || r.DataType == 3) qc = kBigger;
    if (r.DCDataType == 2) qc = kSmaller;
    return qc;
}

bool Better(int qc, double candidate, double best) {
    switch (qc) {
        case kNominal:
            return std::fabs(candidate) < std::fabs(best);
        case kSmaller:
            return candidate < best;
        case kBigger:
            return candidate > best;
        default:
            return false;
    }
}

// Picks each column's best level and its contribution.
void FindOptimumLevels(const ExperimentRecord& r, const AnalysisState& a, OptimumTable& t) {
    const int qc = EffectiveQCType(r);
    const double values = static_cast<double>(r.NumTrials) * a.ResultsPerTrial;
    // The ANOVA keeps N x r positive; should it not, the mean of the per-trial values is the grand average.
    t.OptCurrentSN = values > 0 ? a.AnovaGrandTotal / values : static_cast<double>(a.TrialValueMean);

    const int trials = std::clamp<int>(r.NumTrials, 0, kMaxTrials);
    const int columns = std::clamp<int>(r.NumColumns, 0, kMaxColumns);
    for (int c = std::max<int>(1, a.FirstColumn); c <= columns; ++c) {
        int levelTrials[kMaxLevels + 1] = {};
        int highest = 0;
        for (int tr = 1; tr <= trials; ++tr) {
            const int l = r.InnerArray(c, tr);
            highest = std::max(highest, l);
            if (l >= 1 && l <= kMaxLevels) ++levelTrials[l];
        }
        highest = std::min(highest, kMaxLevels);
        t.ColumnMaxLevel(c) = static_cast<int16_t>(highest);

        const std::string& desc1 = r.LevelDesc(c, 1);
        const std::string upper1 = UCase(desc1);
        if (upper1 == "M/U      ") continue;

        int best = 1;
        double bestValue = r.LevelAverage(c, 1);
        for (int l = 2; l <= highest; ++l) {
            // A level no trial runs has no average (it reads 0); it can never be the optimum.
            if (levelTrials[l] == 0) continue;
            if (Better(qc, r.LevelAverage(c, l), bestValue)) {
                best = l;
                bestValue = r.LevelAverage(c, l);
            }
        }
        if (upper1.rfind("M/U", 0) == 0 || desc1 == "*UNUSED*") continue;
        t.Contribution(c) = r.LevelAverage(c, best) - t.OptCurrentSN;
        t.OptimumLevel(c) = static_cast<int16_t>(best);
    }
}

std::string ContributionCell(double contribution) { return TrimStr(Str(Round3(contribution))) + " "; }

void ListFactors(const ExperimentRecord& r, OptimumTable& t) {
    t.TotalContribution = 0;
    const int columns = std::clamp<int>(r.NumColumns, 0, kMaxColumns);
    for (int c = 1; c <= columns; ++c) {
        if (!ColumnCarriesFactor(r, c)) continue;
        const bool pooled = IsPooled(r, c);
        if (pooled && t.Kind == OptimumScreenKind::Optimum) continue;
        OptimumRow row;
        row.Column = static_cast<int16_t>(c);
        row.Level = t.OptimumLevel(c);
        row.Pooled = pooled;
        row.FactorText = std::to_string(c) + " " + r.FactorName(c);
        row.LevelDescText = " " + r.LevelDesc(c, row.Level);
        row.LevelText = "   " + std::to_string(row.Level);
        row.ContributionText = ContributionCell(t.Contribution(c));
        // The optimum adds what it shows (cut); the estimate adds the contributions as they are.
        t.TotalContribution +=
            t.Kind == OptimumScreenKind::Optimum ? Round3(t.Contribution(c)) : t.Contribution(c);
        t.Rows.push_back(std::move(row));
    }
}

// The warning when the expected result lies on the wrong side of the grand average.
std::string ExpectedResultWarning(const ExperimentRecord& r, uint8_t qc, double expected,
                                  float grandAverage) {
    const float e = static_cast<float>(expected);
    const bool below = e<grandAverage, above = e> grandAverage;
    // Nominal data are deviations from the target (or standard deviations): the optimum moves towards 0.
    const bool fartherFromTarget = std::fabs(e) > std::fabs(grandAverage);
    std::string text;
    switch (r.DataType) {
        case 1:
            if (qc == 3 ? below : qc == 1 ? fartherFromTarget : above)
                text = " Check QC Selection Standard-Avg. or rerun analysis.";
            break;
        case 12:
            if (qc == 3 && below) text = " Check QC Selection StDev. or rerun analysis.";
            if (qc != 3 && (qc == 1 ? fartherFromTarget : above))
                text = " Check QC Selection StDEv. or rerun analysis.";
            break;
        case 2:
            if (below) text = " Check QC Selection for S/N  or rerun analysis.";
            break;
        case 3:
            if (r.DCDataType != 2 && below)
                text = " Check QC Selection for DC-S/N or Beta or rerun analysis.";
            if (r.DCDataType == 2 && above) text = " Check QC Selection for DC-Sigma or rerun analysis.";
            break;
        default:
            break;
    }
    return text.empty() ? text : text + PlainNumber(expected);
}

}  // namespace

uint8_t LoadedQCType(const ExperimentRecord& r) {
    if (r.DataType == 3 && r.DCDataType == 1) return 3;
    if (r.DataType == 3 && r.DCDataType == 2) return 2;
    return r.QCType;
}

OptimumTable ComputeOptimumTable(const ExperimentRecord& r, const AnalysisState& a, OptimumScreenKind kind) {
    OptimumTable t;
    t.Kind = kind;
    const uint8_t qc = LoadedQCType(r);
    t.FileLabel = UCase(r.CurrentFileName);
    t.DataLabel = AnalysisDataLabel(r.DataType, r.DCDataType);
    t.QCLabel = AnalysisQCLabel(qc, a.NominalSNTypeShown);
    if (kind == OptimumScreenKind::Optimum) {
        // The back-transformation undoes only the standard S/N = -10 log(MSD).
        t.TransformEnabled = r.DataType == 2 && a.NominalSNTypeShown <= 1 && a.NominalSNType <= 1;
        t.VariationEnabled = r.DataType == 2;
    } else {
        t.TransformEnabled = r.DataType == 2;
    }

    FindOptimumLevels(r, a, t);
    ListFactors(r, t);

    t.ExpectedResult = static_cast<double>(a.TrialValueMean) + t.TotalContribution;
    t.TotContrLabel = CStr(Round3(t.TotalContribution));
    t.GrndAvgLabel = CStrSingle(Round3(a.TrialValueMean));
    t.ExpResLabel = CStr(Round3(t.ExpectedResult));
    if (kind == OptimumScreenKind::Optimum)
        t.Warning = ExpectedResultWarning(r, qc, t.ExpectedResult, a.TrialValueMean);
    return t;
}

OptimumTable LoadOptimum(ExperimentRecord& r, const AnalysisState& a, OptimumState& o) {
    r.QCType = LoadedQCType(r);
    if (a.NominalSNTypeShown > 1) r.TargetValue = a.ResultGrandMean;
    OptimumTable t = ComputeOptimumTable(r, a, OptimumScreenKind::Optimum);
    o.OptimumLevel = t.OptimumLevel;
    o.Contribution = t.Contribution;
    o.OptCurrentSN = t.OptCurrentSN;
    o.TotalContribution = t.TotalContribution;
    o.OptRowCount = t.OptRowCount();
    r.ExpectedResult = t.ExpectedResult;
    return t;
}

OptimumTable LoadEstimate(ExperimentRecord& r, const AnalysisState& a) {
    r.QCType = LoadedQCType(r);
    return ComputeOptimumTable(r, a, OptimumScreenKind::Estimate);
}

bool EstimateKeyAccepted(const OptimumTable& t, int row, char key) {
    if (row < 0 || row >= static_cast<int>(t.Rows.size())) return false;
    const int highest = t.ColumnMaxLevel(t.Rows[static_cast<size_t>(row)].Column);
    return key >= '0' && key <= '0' + highest;
}

bool EstimateSetLevel(const ExperimentRecord& r, OptimumTable& t, int row, int level) {
    if (row < 0 || row >= static_cast<int>(t.Rows.size())) return false;
    OptimumRow& cells = t.Rows[static_cast<size_t>(row)];
    const int c = cells.Column;
    if (level < 0 || level > t.ColumnMaxLevel(c)) return false;

    cells.Level = static_cast<int16_t>(level);
    cells.LevelText = "   " + std::to_string(level);
    if (level == 0) {
        cells.LevelDescText = " ********";
        cells.ContributionText = "*****";
    } else {
        cells.LevelDescText = " " + r.LevelDesc(c, level);
        cells.ContributionText = Str(Round3(r.LevelAverage(c, level) - t.OptCurrentSN)) + " ";
    }

    // The labels add up what the cells show.
    double sum = 0;
    for (const OptimumRow& each : t.Rows) sum += Val(each.ContributionText);
    t.TotalContribution = sum;
    t.ExpectedResult = sum + Val(t.GrndAvgLabel);
    t.TotContrLabel = Str(sum);
    t.ExpResLabel = Str(t.ExpectedResult);
    return true;
}

void StoreOptimumForPrinting(ExperimentRecord& r, OptimumState& o, const OptimumTable& t) {
    r.OptimumDone = -1;
    r.OptPrintRows.ReDim(1, std::clamp<int>(r.NumColumns, 1, kMaxColumns));
    int16_t stored = 0;
    for (const OptimumRow& row : t.Rows) {
        if (row.Pooled) continue;
        r.OptPrintRows(row.Column) = {row.FactorText, row.LevelDescText, row.LevelText, row.ContributionText};
        ++stored;
    }
    if (stored == 0) r.OptPrintRows(1).FactorText = kNoOptimumText;
    o.OptRowCount = stored;
    r.OptPrintTotal = t.TotContrLabel;
    r.OptPrintGrandAvg = t.GrndAvgLabel;
    r.OptPrintExpected = t.ExpResLabel;
}

}  // namespace kv
