#include "analysis/anova.h"

#include <algorithm>

#include "platform/basic/conversions.h"

namespace kv {

namespace {

// A column sum of squares below this share of the total is rounding noise of effects that are nil.
constexpr double kNegligibleShare = 1e-10;
// Where the columns explain the data exactly, the error sum of squares is this share of the total rather
// than 0 (or rounding noise), so that F stays finite; the share keeps F the same on data of any scale.
constexpr double kErrorSumShare = 1e-6;

std::string Cell(double v) { return CStr(Round3(v)) + " "; }
// A sum of squares or variance: its digits kept on data in small units.
std::string Figure(double v, const AnalysisState& a) { return CutKeepingDigits(v, a.TotSumValue); }

int PresentLevels(const AnalysisState& a, int c) {
    int n = 0;
    for (int l = 1; l <= kMaxLevels; ++l) n += a.LevelCount(c, l) > 0;
    return n;
}

}  // namespace

int AnovaResultsPerTrial(const ExperimentRecord& r, const AnalysisState& a) {
    if (r.StandardAnalysis == 0 || r.StdDevAnalysis == 1) return 1;
    // The copy must cover the trials analysed; otherwise only the per-trial values are known.
    if (a.AnalysisTrials < r.NumTrials || a.AnalysisSamples < 1) return 1;
    return a.AnalysisSamples;
}

void AnovaTrialMeans(const ExperimentRecord& r, const AnalysisState& a, double (&mean)[kMaxTrials + 1]) {
    const int n = std::clamp<int>(r.NumTrials, 1, kMaxTrials);
    const int rr = std::max(1, AnovaResultsPerTrial(r, a));
    for (int t = 1; t <= n; ++t) {
        if (rr == 1) {
            mean[t] = r.ResultData(0, t);
        } else {
            double s = 0;
            for (int j = 1; j <= rr; ++j) s += a.AnalysisData(j, t);
            mean[t] = s / rr;
        }
    }
}

void ComputeAnova(ExperimentRecord& r, AnalysisState& a) {
    const int nc = std::clamp<int>(r.NumColumns, 0, kMaxColumns);
    const int n = std::clamp<int>(r.NumTrials, 1, kMaxTrials);
    const int rr = std::max(1, AnovaResultsPerTrial(r, a));

    a.AnovaGrandTotal = a.TotSumValue = a.ErrSumValue = a.TotFreeValue = a.ErrorVariance = 0;
    a.NumPooled = 0;
    r.ErrorDOF = 0;
    for (int c = 1; c <= kMaxColumns; ++c) {
        r.ColumnPooled(c) = 0;
        r.ColumnSumSq(c) = 0;
        r.ColumnPercent(c) = 0;
        a.ColumnDOF(c) = 0;
        a.VarValue(c) = a.FRatioValue(c) = a.PureValue(c) = 0;
        a.PoolConfidence(c) = 0;
    }
    a.ResultsPerTrial = static_cast<int16_t>(rr);

    double trialMean[kMaxTrials + 1] = {};
    AnovaTrialMeans(r, a, trialMean);
    double sumY = 0;
    for (int t = 1; t <= n; ++t) sumY += trialMean[t];
    a.AnovaGrandTotal = rr * sumY;

    // Sums of squares about the mean, in double, so that large data with small effects keep them. The
    // deviations are taken from one result first: results are singles, which a double holds exactly with
    // their trial sums and differences, so that the deviations carry noise of the spread, not of the data's
    // size (results near 10^6 in eighths keep a sum of squares of 54, not 53.999).
    const double reference = rr == 1 ? trialMean[1] : a.AnalysisData(1, 1);
    double trialDev[kMaxTrials + 1] = {};
    double sumDev = 0;
    for (int t = 1; t <= n; ++t) {
        if (rr == 1) {
            trialDev[t] = trialMean[t] - reference;
        } else {
            double sum = 0;
            for (int j = 1; j <= rr; ++j) sum += a.AnalysisData(j, t);
            trialDev[t] = (sum - rr * reference) / rr;
        }
        sumDev += trialDev[t];
    }
    const double meanDev = sumDev / n;
    double st = 0;
    for (int t = 1; t <= n; ++t) {
        if (rr == 1) {
            double d = trialDev[t] - meanDev;
            st += d * d;
        } else {
            for (int j = 1; j <= rr; ++j) {
                double d = (a.AnalysisData(j, t) - reference) - meanDev;
                st += d * d;
            }
        }
    }

    double explained = 0;
    int factorDof = 0;
    for (int c = 1; c <= nc; ++c) {
        int levels = PresentLevels(a, c);
        a.ColumnDOF(c) = static_cast<int16_t>(levels > 0 ? levels - 1 : 0);
        if (!a.ColumnAnalysed(c)) continue;
        // Per-level sums of deviations from the mean: a constant added to every result cancels exactly.
        double levelDev[kMaxLevels + 1] = {};
        int levelCount[kMaxLevels + 1] = {};
        for (int t = 1; t <= n; ++t) {
            int l = r.InnerArray(c, t);
            if (l < 1 || l > kMaxLevels) continue;
            levelDev[l] += trialDev[t] - meanDev;
            ++levelCount[l];
        }
        double s = 0;
        for (int l = 1; l <= kMaxLevels; ++l) {
            if (levelCount[l] == 0) continue;
            s += levelDev[l] * levelDev[l] / levelCount[l];
        }
        s *= rr;
        if (s <= kNegligibleShare * st) s = 0;
        r.ColumnSumSq(c) = s;
        if (ColumnCarriesFactor(r, c)) {
            explained += s;
            factorDof += a.ColumnDOF(c);
        }
    }

    double se = st - explained;
    const double floor = kErrorSumShare * st;
    if (se < floor) {
        se = floor;
        st = explained + floor;
    }
    const int total = n * rr - 1;
    const int fe = total - factorDof;
    r.ErrorDOF = static_cast<int16_t>(fe);
    if (fe == 0) se = 0;
    a.ErrorVariance = fe > 0 ? se / fe : 0;
    a.ErrSumValue = se;
    a.TotSumValue = st;
    a.TotFreeValue = total;
    for (int c = 1; c <= nc; ++c)
        if (a.ColumnDOF(c) != 0) a.VarValue(c) = r.ColumnSumSq(c) / a.ColumnDOF(c);

    RecomputeAfterPooling(r, a);
    a.AnovaComputed = -1;
}

void RecomputeAfterPooling(ExperimentRecord& r, AnalysisState& a) {
    const int nc = std::clamp<int>(r.NumColumns, 0, kMaxColumns);
    // No error variance while the error DOF is not positive: F is then never shown.
    const double ve = r.ErrorDOF > 0 ? a.ErrorVariance : 0;
    const double veDivisor = ve > 0 ? ve : 0.001;
    const bool noTotal = !(a.TotSumValue > 0);
    a.NumPooled = 0;
    for (int c = 1; c <= nc; ++c) {
        int f = a.ColumnDOF(c);
        if (f == 0) continue;
        a.FRatioValue(c) = a.VarValue(c) / veDivisor;
        double pure = r.ColumnSumSq(c) - f * ve;
        a.PureValue(c) = pure < 0 ? 0 : pure;
        double p = noTotal ? 0 : 100 * a.PureValue(c) / a.TotSumValue;
        r.ColumnPercent(c) = p < 0 ? 0 : p;
        if (ColumnCarriesFactor(r, c) && IsPooled(r, c)) ++a.NumPooled;
    }
    a.FirstColumn = 1;
}

std::string PooledConfidenceText(float confidence) {
    if (confidence < 2) return " (CL= *NC*)";
    return " (CL=" + CStrSingle(confidence) + "%)";
}

void FillAnovaTable(const ExperimentRecord& r, AnalysisState& a) {
    const int nc = std::clamp<int>(r.NumColumns, 0, kMaxColumns);
    const int fe = r.ErrorDOF;
    const bool noTotal = !(a.TotSumValue > 0);
    double shownPercents = 0;
    int k = 0;
    for (int c = 1; c <= nc; ++c) {
        if (!ColumnCarriesFactor(r, c)) continue;
        AnovaTableRow& row = a.AnovaTable(++k);
        row = AnovaTableRow{};
        row.Column = static_cast<int16_t>(c);
        row.Text[kCellSource] = " " + std::to_string(c) + " " + r.FactorName(c);
        const std::string dof = std::to_string(a.ColumnDOF(c));
        const std::string sum = Figure(r.ColumnSumSq(c), a);
        if (IsPooled(r, c)) {
            row.Pooled = true;
            row.Text[kCellDOF] = " (" + dof + ")";
            row.Text[kCellSumSq] = "(" + sum + ") ";
            row.Text[kCellFRatio] = kPooledFRatioText;
            row.Text[kCellPure] = PooledConfidenceText(a.PoolConfidence(c));
            continue;
        }
        row.Text[kCellDOF] = dof;
        row.Text[kCellSumSq] = sum + " ";
        row.Text[kCellVariance] = Figure(a.VarValue(c), a) + " ";
        row.Text[kCellFRatio] = fe < 1 ? "-----" : Cell(a.FRatioValue(c));
        row.Text[kCellPure] = Figure(a.PureValue(c), a) + " ";
        row.Text[kCellPercent] = Cell(r.ColumnPercent(c));
        shownPercents += Round3(r.ColumnPercent(c));
    }
    a.AnovaRowCount = static_cast<int16_t>(k);
    for (int i = k + 1; i <= kMaxColumns; ++i) a.AnovaTable(i) = AnovaTableRow{};

    for (auto& t : a.ErrorText) t.clear();
    a.ErrorText[kCellSource] = "Other/Error";
    a.ErrorText[kCellDOF] = std::to_string(fe) + " ";
    a.ErrorPercent = 0;
    if (fe > 0) {
        // The error share is what the listed rows leave of 100, so that the shown percents add up.
        a.ErrorPercent = noTotal ? 0.0f : static_cast<float>(100 - shownPercents);
        a.ErrorText[kCellSumSq] = Figure(a.ErrSumValue, a) + " ";
        a.ErrorText[kCellVariance] = Figure(a.ErrorVariance, a) + " ";
        a.ErrorText[kCellPercent] = CStrSingle(a.ErrorPercent) + " ";
    }
    a.TotFreeText = " " + CStr(a.TotFreeValue) + " ";
    a.TotSumText = " " + Figure(a.TotSumValue, a) + " ";
    a.TotPercText = " 100.00% ";
}

void ClearAnovaPrintRows(ExperimentRecord& r) {
    r.AnovaPrintRows.ReDim(1, std::clamp<int>(r.NumColumns, 1, kMaxColumns));
}

void StoreAnovaForPrinting(ExperimentRecord& r, AnalysisState& a) {
    ClearAnovaPrintRows(r);
    for (int k = 1; k <= a.AnovaRowCount; ++k) {
        const AnovaTableRow& row = a.AnovaTable(k);
        if (!r.AnovaPrintRows.InBounds(row.Column)) continue;
        for (int i = 0; i < 7; ++i) r.AnovaPrintRows(row.Column).Text[i] = row.Text[i];
    }
    a.AnovaErrorDOFText = a.ErrorText[kCellDOF];
    a.AnovaErrorSumSqText = a.ErrorText[kCellSumSq];
    a.AnovaErrorVarianceText = a.ErrorText[kCellVariance];
    a.AnovaErrorPercentText = a.ErrorText[kCellPercent];
    a.AnovaTotalDOFText = a.TotFreeText;
    a.AnovaTotalSumSqText = a.TotSumText;
    r.AnovaDone = -1;
}

}  // namespace kv
