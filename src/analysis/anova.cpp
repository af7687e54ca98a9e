#include "analysis/anova.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "analysis/exact_decimals.h"
#include "analysis/level_averages.h"
#include "platform/basic/conversions.h"

namespace kv {

namespace {

// Where the columns explain the data exactly, the error sum of squares is this share of the explained sum of
// squares rather than 0, so that F stays finite; a share keeps F the same on data of any scale or shift.
constexpr double kErrorSumShare = 1e-6;

// A figure cut to three decimals, written with every digit of the cut: fifteen would round a cut of more (an
// F in the trillions).
std::string Cell(double v, double dataSize = 0) {
    return TrimStr(StrRoundTrip(CutToDecimals(v, 3, dataSize))) + " ";
}
// A sum of squares or variance: its digits kept on data in small units. `dataSize` is the size of what the
// figure was computed from where that computation cancels (a pure sum is a sum of squares less the error's
// share); the sums of squares themselves come to within a few units in their own last place.
std::string Figure(double v, double dataSize = 0) { return CutKeepingDigits(v, dataSize); }

int PresentLevels(const AnalysisState& a, int c) {
    int n = 0;
    for (int l = 1; l <= kMaxLevels; ++l) n += a.LevelCount(c, l) > 0;
    return n;
}

// The values the ANOVA analyses, each single read once as the decimal it shows: for averages every result of
// every trial, otherwise each trial's value.
struct AnalysedValues {
    int trials = 1;
    int perTrial = 1;
    std::vector<double> value;  // trial-major
    double At(int t, int j) const { return value[static_cast<size_t>((t - 1) * perTrial + (j - 1))]; }
};

AnalysedValues ReadAnalysedValues(const ExperimentRecord& r, const AnalysisState& a) {
    AnalysedValues x;
    x.trials = std::clamp<int>(r.NumTrials, 1, kMaxTrials);
    x.perTrial = std::max(1, AnovaResultsPerTrial(r, a));
    x.value.reserve(static_cast<size_t>(x.trials * x.perTrial));
    if (x.perTrial == 1) {
        x.value = TrialAnalysisValues(r, a, x.trials);
        return x;
    }
    // The copy of the results, as the per-trial values read it: its decimals are read once an analysis.
    std::vector<float> copy;
    copy.reserve(static_cast<size_t>(x.trials * x.perTrial));
    for (int t = 1; t <= x.trials; ++t)
        for (int j = 1; j <= x.perTrial; ++j) {
            const float y = a.AnalysisData(j, t);
            copy.push_back(y);
        }
    x.value = a.AnalysisDecimals.Of(copy);
    return x;
}

// The sums of squares before the error's floor.
struct SumsOfSquares {
    double total = 0;
    double column[kMaxColumns + 1] = {};  // 0 exactly where the column's effects are nil
    double error = 0;                     // the total less the columns' sums (of the columns with one)
    bool errorNil = false;                // the error is 0 within the computation's own noise
};

__extension__ typedef __int128 Whole;

// z^2 / m as a whole part and a fraction below 1, without z^2 overflowing: z = q m + b.
void AddSquareOver(Whole z, Whole m, Whole& whole, double& fraction) {
    const Whole q = z / m, b = z % m;
    whole += q * q * m + 2 * q * b + b * b / m;
    fraction += static_cast<double>(static_cast<int64_t>(b * b % m)) / static_cast<double>(m);
}

double ToDouble(Whole w) { return static_cast<double>(w); }

// The sums of squares in whole numbers: with D values, z = D x (value - mean) in units is whole, D^2 ST is
// the sum of z^2 and D^2 S of a column the sum over its levels of (sum of z)^2 / (values at the level), so
// that every sum comes to within its own last place and an error that is 0 comes out 0.
bool WholeSums(const ExperimentRecord& r, const AnalysisState& a, const AnalysedValues& x,
               SumsOfSquares& out) {
    std::vector<int64_t> units;
    int places = 0;
    if (!WholeUnits(x.value, units, places)) return false;
    const Whole count = static_cast<Whole>(units.size());
    Whole sum = 0;
    for (int64_t u : units) sum += u - units[0];
    // Bounds that keep every sum below within 128 bits: z^2 summed over 9720 values and 63 columns.
    const Whole kLargestZ = static_cast<Whole>(1) << 53;
    std::vector<int64_t> z(units.size());  // within 2^53: its square is one 64-bit product
    Whole sumSq = 0;
    for (size_t i = 0; i < units.size(); ++i) {
        const Whole zi = count * (units[i] - units[0]) - sum;
        if (zi > kLargestZ || zi < -kLargestZ) return false;
        z[i] = static_cast<int64_t>(zi);
        sumSq += static_cast<Whole>(z[i]) * z[i];
    }
    // Each trial's sum of z, once: a column's level sums add these, not every value again.
    std::vector<Whole> trialZ(static_cast<size_t>(x.trials) + 1);
    for (int t = 1; t <= x.trials; ++t)
        for (int j = 1; j <= x.perTrial; ++j)
            trialZ[static_cast<size_t>(t)] += z[static_cast<size_t>((t - 1) * x.perTrial + j - 1)];
    const double unit = std::pow(10.0, places);
    const double d = ToDouble(count);
    auto scaled = [&](double v) { return v / (d * d) / unit / unit; };
    out.total = scaled(ToDouble(sumSq));

    const int nc = std::clamp<int>(r.NumColumns, 0, kMaxColumns);
    Whole explained = 0;
    double explainedFraction = 0;
    for (int c = 1; c <= nc; ++c) {
        if (!a.ColumnAnalysed(c)) continue;
        Whole levelSum[kMaxLevels + 1] = {}, levelCount[kMaxLevels + 1] = {};
        for (int t = 1; t <= x.trials; ++t) {
            const int l = r.InnerArray(c, t);
            if (l < 1 || l > kMaxLevels) continue;
            levelSum[l] += trialZ[static_cast<size_t>(t)];
            levelCount[l] += x.perTrial;
        }
        Whole whole = 0;
        double fraction = 0;
        for (int l = 1; l <= kMaxLevels; ++l)
            if (levelCount[l] > 0) AddSquareOver(levelSum[l], levelCount[l], whole, fraction);
        out.column[c] = scaled(ToDouble(whole) + fraction);
        explained += whole;
        explainedFraction += fraction;
    }
    const Whole rest = sumSq - explained;
    const double error = ToDouble(rest) - explainedFraction;
    // The fractions are quotients by counts of at most 9720 values, so an error that is not 0 is at least
    // 1/9720 of a unit here; their sum's rounding is far below that.
    constexpr double kFractionNoise = 1e-9;
    out.errorNil = std::fabs(error) <= kFractionNoise;
    out.error = out.errorNil ? 0 : scaled(error);
    return true;
}

// The same sums in binary, for values whose decimals do not fit whole units: deviations from one value first,
// so that they carry the noise of the spread and of the data's size, not of their squares; a level sum or an
// error within that noise is 0.
void BinarySums(const ExperimentRecord& r, const AnalysisState& a, const AnalysedValues& x,
                SumsOfSquares& out) {
    const int n = x.trials, rr = x.perTrial;
    const double reference = x.value.front();
    double size = 0;
    for (double v : x.value) size = std::max(size, std::fabs(v));
    const double deviationNoise = DataNoise(size);
    double trialDev[kMaxTrials + 1] = {};
    double sumDev = 0;
    for (int t = 1; t <= n; ++t) {
        double s = 0;
        for (int j = 1; j <= rr; ++j) s += x.At(t, j) - reference;
        trialDev[t] = s / rr;
        sumDev += trialDev[t];
    }
    const double meanDev = sumDev / n;
    double st = 0;
    for (int t = 1; t <= n; ++t)
        for (int j = 1; j <= rr; ++j) {
            const double dev = (x.At(t, j) - reference) - meanDev;
            st += dev * dev;
        }
    out.total = st;

    const int nc = std::clamp<int>(r.NumColumns, 0, kMaxColumns);
    double explained = 0;
    int counted = 0;
    for (int c = 1; c <= nc; ++c) {
        if (!a.ColumnAnalysed(c)) continue;
        double levelDev[kMaxLevels + 1] = {};
        int levelCount[kMaxLevels + 1] = {};
        for (int t = 1; t <= n; ++t) {
            const int l = r.InnerArray(c, t);
            if (l < 1 || l > kMaxLevels) continue;
            levelDev[l] += trialDev[t] - meanDev;
            ++levelCount[l];
        }
        double s = 0;
        bool nil = true;
        for (int l = 1; l <= kMaxLevels; ++l) {
            if (levelCount[l] == 0) continue;
            nil = nil && std::fabs(levelDev[l]) <= levelCount[l] * deviationNoise;
            s += levelDev[l] * levelDev[l] / levelCount[l];
        }
        out.column[c] = nil ? 0 : s * rr;
        explained += out.column[c];
        counted += out.column[c] != 0;
    }
    // Each square carries its deviation's noise times twice its size; the total and every column's sum add
    // theirs to the error's.
    const double squareNoise =
        2 * std::sqrt(static_cast<double>(n * rr) * st) * deviationNoise + DataNoise(st);
    out.error = st - explained;
    out.errorNil = out.error <= (counted + 1) * squareNoise;
    if (out.errorNil) out.error = 0;
}

}  // namespace

int AnovaResultsPerTrial(const ExperimentRecord& r, const AnalysisState& a) {
    if (r.StandardAnalysis == 0 || r.StdDevAnalysis == 1) return 1;
    // The copy must cover the trials analysed; otherwise only the per-trial values are known.
    if (a.AnalysisTrials < r.NumTrials || a.AnalysisSamples < 1) return 1;
    return a.AnalysisSamples;
}

void ComputeAnova(ExperimentRecord& r, AnalysisState& a) {
    const int nc = std::clamp<int>(r.NumColumns, 0, kMaxColumns);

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
    const AnalysedValues x = ReadAnalysedValues(r, a);
    const int n = x.trials, rr = x.perTrial;
    a.ResultsPerTrial = static_cast<int16_t>(rr);
    double sum = 0;
    for (double v : x.value) sum += v;
    a.AnovaGrandTotal = sum;

    SumsOfSquares sums;
    if (!WholeSums(r, a, x, sums)) BinarySums(r, a, x, sums);

    double explained = 0;
    int factorDof = 0;
    for (int c = 1; c <= nc; ++c) {
        const int levels = PresentLevels(a, c);
        a.ColumnDOF(c) = static_cast<int16_t>(levels > 0 ? levels - 1 : 0);
        r.ColumnSumSq(c) = sums.column[c];
        if (ColumnCarriesFactor(r, c)) {
            explained += sums.column[c];
            factorDof += a.ColumnDOF(c);
        }
    }

    // The error is floored only where it is 0 (or, with columns that overlap, below it); the total is raised
    // with it so that it stays the columns' sums plus the error.
    double st = sums.total;
    double se = sums.error;
    if (sums.errorNil || se < 0) {
        se = kErrorSumShare * explained;
        st = explained + se;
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
        const std::string sum = Figure(r.ColumnSumSq(c));
        if (IsPooled(r, c)) {
            row.Pooled = true;
            row.Text[kCellDOF] = " (" + dof + ")";
            row.Text[kCellSumSq] = "(" + sum + ") ";
            row.Text[kCellFRatio] = kPooledFRatioText;
            const float confidence = a.PoolConfidence(c);  // a level shown as its own text
            row.Text[kCellPure] = PooledConfidenceText(confidence);
            continue;
        }
        row.Text[kCellDOF] = dof;
        row.Text[kCellSumSq] = sum + " ";
        row.Text[kCellVariance] = Figure(a.VarValue(c)) + " ";
        row.Text[kCellFRatio] = fe < 1 ? "-----" : Cell(a.FRatioValue(c));
        // The pure sum is the sum of squares less the error's share: it carries the noise of the sum it was
        // taken from, and its percent that noise's share of the total.
        row.Text[kCellPure] = Figure(a.PureValue(c), r.ColumnSumSq(c)) + " ";
        const double percentSize = noTotal ? 0 : 100 * r.ColumnSumSq(c) / a.TotSumValue;
        row.Text[kCellPercent] = Cell(r.ColumnPercent(c), percentSize);
        shownPercents += CutToDecimals(r.ColumnPercent(c), 3, percentSize);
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
        a.ErrorText[kCellSumSq] = Figure(a.ErrSumValue) + " ";
        a.ErrorText[kCellVariance] = Figure(a.ErrorVariance) + " ";
        a.ErrorText[kCellPercent] = CStrSingle(a.ErrorPercent) + " ";
    }
    a.TotFreeText = " " + CStr(a.TotFreeValue) + " ";
    a.TotSumText = " " + Figure(a.TotSumValue) + " ";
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
