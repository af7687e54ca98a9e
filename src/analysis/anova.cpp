#include "analysis/anova.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "analysis/exact_decimals.h"
#include "analysis/level_averages.h"
#include "platform/basic/conversions.h"

namespace kv {

namespace {

// A figure cut to three decimals, written with every digit of the cut: fifteen would round a cut of more (an
// F in the trillions).
std::string Cell(double v, double noise = 0) {
    return TrimStr(StrRoundTrip(CutToDecimalsWithin(v, 3, noise))) + " ";
}
// The decimal digits of a non-negative whole number.
std::string DigitsOf(AnovaWhole v) {
    if (v.FitsNarrowUnsigned()) {
        AnovaWhole::NarrowUnsigned u = v.LowBits();
        std::string digits;
        do {
            digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(u % 10)));
            u /= 10;
        } while (u != 0);
        return digits;
    }
    AnovaWhole digit;
    const AnovaWhole rest = AnovaWhole::Divide(v, 10, digit);
    return DigitsOf(rest) + static_cast<char>('0' + static_cast<int>(digit.LowBits()));
}

// A figure cut from its exact value: the text with every digit of the cut (a double does not hold the three
// decimals of a figure in the trillions) and the double nearest it.
struct ExactFigure {
    std::string text;
    double value = 0;
};

// The figure num / den x 10^-shift (den > 0) cut as the table cuts it, from its exact digits: towards minus
// infinity at three decimals, or (keepDigits) at four significant digits where three decimals keep fewer
// than three, as CutKeepingDigits does.
ExactFigure ExactCut(const AnovaWhole& num, const AnovaWhole& den, int shift, bool keepDigits) {
    if (num == 0 || den <= 0) return {"0", 0};
    const bool negative = num < 0;
    AnovaWhole rest;
    // The figure is 0.digits x 10^point, digits beginning with its first significant one.
    std::string digits = DigitsOf(AnovaWhole::Divide(negative ? -num : num, den, rest));
    // rest < den: the next digit is below 10; in 128 bits where ten times the denominator fits them.
    using Narrow = AnovaWhole::NarrowUnsigned;
    const bool narrow = den < AnovaWhole(AnovaWhole::Narrow{1} << 124);
    const Narrow narrowDen = den.LowBits();
    Narrow narrowRest = rest.LowBits();
    const auto nextDigit = [&] {
        int digit = 0;
        if (narrow) {
            narrowRest *= 10;
            digit = static_cast<int>(narrowRest / narrowDen);
            narrowRest %= narrowDen;
        } else {
            for (rest = rest * 10; rest >= den; ++digit) rest = rest - den;
        }
        return static_cast<char>('0' + digit);
    };
    int point = static_cast<int>(digits.size()) - shift;
    if (digits == "0") {
        digits.clear();
        point = -shift;
        for (char digit = nextDigit();; digit = nextDigit()) {
            if (digit != '0') {
                digits += digit;
                break;
            }
            --point;
        }
    }
    // Places after the point kept: three, or as many as keep four significant digits below .1.
    const int places = keepDigits && point < 0 ? 4 - point : 3;
    const int keep = point + places;  // digits kept
    bool dropped = false;             // a digit beyond the last kept is not 0
    if (keep <= 0) {
        dropped = true;
        digits.clear();
    } else {
        while (static_cast<int>(digits.size()) < keep) digits += nextDigit();
        dropped = (narrow ? narrowRest != 0 : rest != 0) ||
                  digits.find_first_not_of('0', static_cast<size_t>(keep)) != std::string::npos;
        digits.resize(static_cast<size_t>(keep));
    }
    if (negative && dropped) {
        // One unit more at the last place kept, towards minus infinity.
        if (digits.empty()) {
            digits = "1";
            point = 1 - places;
        } else {
            size_t k = digits.size();
            while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
            if (k > 0) {
                ++digits[k - 1];
            } else {
                digits.insert(digits.begin(), '1');
                ++point;
            }
        }
    }
    if (digits.find_first_not_of('0') == std::string::npos) return {"0", 0};
    const std::string scientific = (negative ? "-0." : "0.") + digits + "e" + std::to_string(point);
    ExactFigure out{DecimalText(negative, digits, point), 0};
    std::from_chars(scientific.data(), scientific.data() + scientific.size(), out.value);
    return out;
}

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
    double noise = 0;                     // binary: what each sum can carry from its computation
};

using Whole = Int128;

// The common multiple of the level counts stays below this (balanced arrays have one or two counts), so that
// the exact sums, times it, an error DOF and 100, stay within 256 bits.
constexpr int64_t kLargestCommonCount = int64_t{1} << 40;

Whole Gcd(Whole p, Whole q) {
    while (q != 0) {
        const Whole t = p % q;
        p = q;
        q = t;
    }
    return p;
}

// The sums of squares in whole numbers: with D values, z = D x (value - mean) in units is whole, D^2 ST is
// the sum of z^2 and D^2 S of a column the sum over its levels of (sum of z)^2 / (values at the level). Times
// the common multiple of the level counts every sum is a whole number (`exact`), an error that is 0 exactly
// 0; the doubles are taken from them.
bool WholeSums(const ExperimentRecord& r, const AnalysisState& a, const AnalysedValues& x, SumsOfSquares& out,
               AnovaExactSums& exact) {
    std::vector<int64_t> units;
    int places = 0;
    if (!WholeUnits(x.value, units, places)) return false;
    const Whole count = static_cast<Whole>(units.size());
    Whole sum = 0;
    for (int64_t u : units) sum += u - units[0];
    // Units below 2^53 over at most 9720 values: z within 2^69, its square within 256 bits. Mostly z stays
    // within 2^53 and the sum of squares within 128 bits, taken so.
    std::vector<Whole> z(units.size());
    const Whole kNarrowZ = static_cast<Whole>(1) << 53;
    bool narrow = true;
    for (size_t i = 0; i < units.size(); ++i) {
        z[i] = count * (units[i] - units[0]) - sum;
        narrow = narrow && z[i] <= kNarrowZ && z[i] >= -kNarrowZ;
    }
    AnovaWhole sumSq = 0;
    if (narrow) {
        Whole narrowSum = 0;
        for (Whole zi : z) narrowSum += zi * zi;
        sumSq = narrowSum;
    } else {
        for (Whole zi : z) sumSq += AnovaWhole(zi) * zi;
    }
    // Each trial's sum of z, once: a column's level sums add these, not every value again.
    std::vector<Whole> trialZ(static_cast<size_t>(x.trials) + 1);
    for (int t = 1; t <= x.trials; ++t)
        for (int j = 1; j <= x.perTrial; ++j)
            trialZ[static_cast<size_t>(t)] += z[static_cast<size_t>((t - 1) * x.perTrial + j - 1)];

    const int nc = std::clamp<int>(r.NumColumns, 0, kMaxColumns);
    struct Levels {
        Whole sum[kMaxLevels + 1] = {};
        int64_t count[kMaxLevels + 1] = {};
    };
    std::vector<Levels> levels(static_cast<size_t>(nc) + 1);
    int64_t common = 1;
    for (int c = 1; c <= nc; ++c) {
        if (!a.ColumnAnalysed(c)) continue;
        Levels& lv = levels[static_cast<size_t>(c)];
        for (int t = 1; t <= x.trials; ++t) {
            const int l = r.InnerArray(c, t);
            if (l < 1 || l > kMaxLevels) continue;
            lv.sum[l] += trialZ[static_cast<size_t>(t)];
            lv.count[l] += x.perTrial;
        }
        for (int l = 1; l <= kMaxLevels; ++l)
            if (lv.count[l] > 0) {
                common = common / static_cast<int64_t>(Gcd(common, lv.count[l])) * lv.count[l];
                if (common >= kLargestCommonCount) return false;
            }
    }
    const double unit = std::pow(10.0, places);
    const double d = static_cast<double>(count);
    auto scaled = [&](const AnovaWhole& v) {
        return v.ToDouble() / static_cast<double>(common) / (d * d) / unit / unit;
    };
    AnovaWhole explained = 0;
    for (int c = 1; c <= nc; ++c) {
        if (!a.ColumnAnalysed(c)) continue;
        const Levels& lv = levels[static_cast<size_t>(c)];
        AnovaWhole part = 0;
        for (int l = 1; l <= kMaxLevels; ++l)
            if (lv.count[l] > 0) part += AnovaWhole(lv.sum[l]) * lv.sum[l] * (common / lv.count[l]);
        out.column[c] = scaled(part);
        exact.Column[c] = part;
        explained += part;
    }
    exact.Valid = true;
    exact.Shift = 2 * places;
    exact.Scale = AnovaWhole(common) * count * count;
    // Columns that overlap explain more than the total: it is raised to their sum.
    exact.Total = std::max(sumSq * common, explained);
    out.total = scaled(exact.Total);
    out.errorNil = explained >= exact.Total;
    out.error = out.errorNil ? 0 : scaled(exact.Total - explained);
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
    out.noise = squareNoise;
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
        r.ColumnInAnova(c) = 0;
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
    a.AnovaExact = AnovaExactSums{};
    if (!WholeSums(r, a, x, sums, a.AnovaExact)) BinarySums(r, a, x, sums);
    a.AnovaSumNoise = sums.noise;

    double explained = 0;
    int factorDof = 0;
    AnovaWhole explainedExact = 0;
    for (int c = 1; c <= nc; ++c) {
        const int levels = PresentLevels(a, c);
        a.ColumnDOF(c) = static_cast<int16_t>(levels > 0 ? levels - 1 : 0);
        r.ColumnSumSq(c) = sums.column[c];
        // A factor whose effects are nil keeps its row and its DOF: S 0 is a finding, not an absence.
        r.ColumnInAnova(c) = a.ColumnAnalysed(c) && a.ColumnDOF(c) > 0 ? 1 : 0;
        if (ColumnCarriesFactor(r, c)) {
            explained += sums.column[c];
            factorDof += a.ColumnDOF(c);
            explainedExact += a.AnovaExact.Column[c];
        }
    }

    // Where the columns explain the data exactly (or, overlapping, more than it) the error is 0 and the total
    // is the columns' sum: no floor enters S' or F.
    double st = sums.total;
    double se = sums.error;
    if (sums.errorNil || se < 0) {
        se = 0;
        st = std::max(st, explained);
    }
    const int total = n * rr - 1;
    const int fe = total - factorDof;
    r.ErrorDOF = static_cast<int16_t>(fe);
    if (fe == 0) se = 0;
    a.ErrorVariance = fe > 0 ? se / fe : 0;
    a.ErrSumValue = se;
    a.TotSumValue = st;
    a.TotFreeValue = total;
    AnovaExactSums& exact = a.AnovaExact;
    exact.Error = fe == 0 || se == 0 ? 0 : std::max<AnovaWhole>(0, exact.Total - explainedExact);
    for (int c = 1; c <= nc; ++c)
        if (a.ColumnDOF(c) != 0) a.VarValue(c) = r.ColumnSumSq(c) / a.ColumnDOF(c);

    RecomputeAfterPooling(r, a);
    a.AnovaComputed = -1;
}

namespace {

// The noise the binary figures carry from their own computation: each sum of squares (the total's, a
// column's) its own, AnovaSumNoise; the error, the total less the sums of the rows, the total's and theirs;
// S' = S - f Ve, P = 100 S' / ST and F = V / Ve those of their parts. 0 on the exact road.
class BinaryNoise {
  public:
    BinaryNoise(const ExperimentRecord& r, const AnalysisState& a) : a_(a), sum_(a.AnovaSumNoise) {
        int rows = 0;
        const int nc = std::clamp<int>(r.NumColumns, 0, kMaxColumns);
        for (int c = 1; c <= nc; ++c) rows += ColumnCarriesFactor(r, c);
        errorSum_ = (rows + 1) * sum_;
        variance_ = HasErrorVariance(r, a) ? errorSum_ / r.ErrorDOF : 0;
    }
    double Sum() const { return sum_; }
    double ErrorSum() const { return errorSum_; }
    double ErrorVariance() const { return variance_; }
    double Pure(int c) const { return sum_ + a_.ColumnDOF(c) * variance_; }
    double Percent(int c) const {
        const double st = a_.TotSumValue;
        return st > 0 ? 100 * (Pure(c) + a_.PureValue(c) / st * sum_) / st : 0;
    }
    double FRatio(int c) const {
        const double s = std::fabs(a_.VarValue(c) * a_.ColumnDOF(c)), ve = a_.ErrorVariance;
        return s > 0 && ve > 0 ? a_.FRatioValue(c) * (sum_ / s + variance_ / ve) : 0;
    }

  private:
    const AnalysisState& a_;
    double sum_ = 0, errorSum_ = 0, variance_ = 0;
};

}  // namespace

void RecomputeAfterPooling(ExperimentRecord& r, AnalysisState& a) {
    const int nc = std::clamp<int>(r.NumColumns, 0, kMaxColumns);
    // No error variance while the error DOF is not positive or the error is 0: F is then never shown.
    const bool hasVe = HasErrorVariance(r, a);
    const double ve = hasVe ? a.ErrorVariance : 0;
    const bool noTotal = !(a.TotSumValue > 0);
    const BinaryNoise noise(r, a);
    a.NumPooled = 0;
    for (int c = 1; c <= nc; ++c) {
        int f = a.ColumnDOF(c);
        if (f == 0) continue;
        a.FRatioValue(c) = hasVe ? a.VarValue(c) / ve : 0;
        // A pure sum within the noise of S and of f Ve is 0.
        double pure = r.ColumnSumSq(c) - f * ve;
        a.PureValue(c) = pure <= noise.Pure(c) ? 0 : pure;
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

namespace {

// The shown figures of the table. Where the sums are exact fractions (AnovaExactSums) every figure is cut
// from its exact value: a sum of squares or variance is a whole number over Scale x 10^Shift, and F, S' and
// P are quotients of such whole numbers, so a figure on a boundary shows it and one below it does not reach
// it. Otherwise the binary figures are cut with the noise of their own computation (BinaryNoise).
class ShownFigures {
  public:
    ShownFigures(const ExperimentRecord& r, const AnalysisState& a)
        : r_(r), a_(a), x_(a.AnovaExact), fe_(r.ErrorDOF), hasVe_(HasErrorVariance(r, a)), noise_(r, a) {
        error_ = x_.Error;
        const int nc = std::clamp<int>(r.NumColumns, 0, kMaxColumns);
        for (int c = 1; c <= nc; ++c)
            if (ColumnCarriesFactor(r, c) && IsPooled(r, c)) error_ += x_.Column[c];
    }

    std::string Sum(int c) const {
        return x_.Valid ? ExactCut(x_.Column[c], x_.Scale, x_.Shift, true).text
                        : CutKeepingDigitsWithin(r_.ColumnSumSq(c), noise_.Sum());
    }
    std::string Variance(int c) const {
        return x_.Valid ? ExactCut(x_.Column[c], a_.ColumnDOF(c) * x_.Scale, x_.Shift, true).text
                        : CutKeepingDigitsWithin(a_.VarValue(c), noise_.Sum() / a_.ColumnDOF(c));
    }
    std::string FRatio(int c) const {
        if (!hasVe_) return "-----";
        return x_.Valid ? ExactCut(x_.Column[c] * fe_, a_.ColumnDOF(c) * error_, 0, false).text + " "
                        : Cell(a_.FRatioValue(c), noise_.FRatio(c));
    }
    // The pure sum is the sum of squares less the error's share: binary, it carries the noise of both.
    std::string Pure(int c) const {
        return x_.Valid ? ExactCut(PureTimesDOF(c), VeDOF() * x_.Scale, x_.Shift, true).text
                        : CutKeepingDigitsWithin(a_.PureValue(c), noise_.Pure(c));
    }
    double Percent(int c) const {
        if (x_.Valid) return ExactCut(100 * PureTimesDOF(c), VeDOF() * x_.Total, 0, false).value;
        return CutToDecimalsWithin(r_.ColumnPercent(c), 3, noise_.Percent(c));
    }
    std::string ErrorSum() const {
        return x_.Valid ? ExactCut(error_, x_.Scale, x_.Shift, true).text
                        : CutKeepingDigitsWithin(a_.ErrSumValue, noise_.ErrorSum());
    }
    std::string ErrorVariance() const {
        return x_.Valid ? ExactCut(error_, fe_ * x_.Scale, x_.Shift, true).text
                        : CutKeepingDigitsWithin(a_.ErrorVariance, noise_.ErrorVariance());
    }
    std::string Total() const {
        return x_.Valid ? ExactCut(x_.Total, x_.Scale, x_.Shift, true).text
                        : CutKeepingDigitsWithin(a_.TotSumValue, noise_.Sum());
    }
    bool ErrorNil() const { return x_.Valid ? error_ == 0 : a_.ErrSumValue == 0; }

  private:
    // fe x S' = fe S - f Se (at least 0), or S where there is no error variance; over VeDOF() x Scale.
    AnovaWhole PureTimesDOF(int c) const {
        if (!hasVe_) return x_.Column[c];
        const AnovaWhole pure = x_.Column[c] * fe_ - a_.ColumnDOF(c) * error_;
        return pure < 0 ? 0 : pure;
    }
    AnovaWhole VeDOF() const { return hasVe_ ? fe_ : 1; }

    const ExperimentRecord& r_;
    const AnalysisState& a_;
    const AnovaExactSums& x_;
    const int fe_;
    const bool hasVe_;
    const BinaryNoise noise_;
    AnovaWhole error_ = 0;  // the error's sum with the pooled columns
};

}  // namespace

void FillAnovaTable(const ExperimentRecord& r, AnalysisState& a) {
    const int nc = std::clamp<int>(r.NumColumns, 0, kMaxColumns);
    const int fe = r.ErrorDOF;
    const bool noTotal = !(a.TotSumValue > 0);
    const ShownFigures shown(r, a);
    double shownPercents = 0;
    int k = 0;
    for (int c = 1; c <= nc; ++c) {
        if (!ColumnCarriesFactor(r, c)) continue;
        AnovaTableRow& row = a.AnovaTable(++k);
        row = AnovaTableRow{};
        row.Column = static_cast<int16_t>(c);
        row.Text[kCellSource] = " " + std::to_string(c) + " " + r.FactorName(c);
        const std::string dof = std::to_string(a.ColumnDOF(c));
        const std::string sum = shown.Sum(c);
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
        row.Text[kCellVariance] = shown.Variance(c) + " ";
        row.Text[kCellFRatio] = shown.FRatio(c);
        row.Text[kCellPure] = shown.Pure(c) + " ";
        const double percent = noTotal ? 0 : shown.Percent(c);
        row.Text[kCellPercent] = Cell(percent);
        shownPercents += percent;
    }
    a.AnovaRowCount = static_cast<int16_t>(k);
    for (int i = k + 1; i <= kMaxColumns; ++i) a.AnovaTable(i) = AnovaTableRow{};

    for (auto& t : a.ErrorText) t.clear();
    a.ErrorText[kCellSource] = "Other/Error";
    a.ErrorText[kCellDOF] = std::to_string(fe) + " ";
    a.ErrorPercent = 0;
    a.AnovaNote.clear();
    if (fe > 0) {
        // The error share is what the listed rows leave of 100, so that the shown percents add up; an error
        // of 0 has no share, whatever the cuts of the rows leave.
        a.ErrorPercent = noTotal || shown.ErrorNil() ? 0.0f : static_cast<float>(100 - shownPercents);
        a.ErrorText[kCellSumSq] = shown.ErrorSum() + " ";
        a.ErrorText[kCellVariance] = shown.ErrorVariance() + " ";
        a.ErrorText[kCellPercent] = CStrSingle(a.ErrorPercent) + " ";
        if (!HasErrorVariance(r, a) && k > 0) a.AnovaNote = kExactFitNote;
    }
    a.TotFreeText = " " + CStr(a.TotFreeValue) + " ";
    a.TotSumText = " " + shown.Total() + " ";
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
