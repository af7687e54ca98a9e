#include "analysis/anova.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

#include "analysis/exact_decimals.h"
#include "analysis/level_averages.h"
#include "platform/basic/conversions.h"

namespace kv {

namespace {

int PresentLevels(const AnalysisState& a, int c) {
    int n = 0;
    for (int l = 1; l <= kMaxLevels; ++l) n += a.LevelCount(c, l) > 0;
    return n;
}

// What values within E of theirs can move a sum of squares S = |Pv|^2 (P a projection): 2 sqrt(S) E + E^2.
double SumOfSquaresBound(const ExactNumber& s, double e) {
    if (e == 0) return 0;
    const double root = s.Sign() > 0 ? BoundRoot(MagnitudeUp(s)) : 0;
    return BoundSum(BoundProduct(BoundProduct(2, root), e), BoundProduct(e, e));
}

// The bits set in a word, counted in the word itself (no instruction for it is assumed).
int BitCount(uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555u;
    x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fu;
    return static_cast<int>((x * 0x0101010101010101u) >> 56);
}

// Whether the effects of every two factor columns are orthogonal (the trials of each pair of levels are in
// proportion to the levels' counts), as in every orthogonal array: the error is then a projection too.
bool FactorsOrthogonal(const ExperimentRecord& r, const AnalysisState& a, int trials) {
    const int nc = std::clamp<int>(r.NumColumns, 0, kMaxColumns);
    // Each factor's levels as sets of trials (one bit a trial), with each level's count: the trials of a pair
    // of levels are then the count of the bits the two sets share.
    constexpr size_t kWords = (kMaxTrials + 63) / 64;
    using TrialSet = std::array<uint64_t, kWords>;
    struct Column {
        std::array<TrialSet, kMaxLevels + 1> at{};
        std::array<int, kMaxLevels + 1> count{};
    };
    std::vector<Column> columns;
    const int n = std::clamp(trials, 0, kMaxTrials);
    bool outside = false;  // a trial of a factor at no level: no pair of such a factor is in proportion
    for (int c = 1; c <= nc; ++c) {
        if (!a.ColumnAnalysed(c) || PresentLevels(a, c) <= 1) continue;
        Column column;
        for (int t = 1; t <= n; ++t) {
            const int l = r.InnerArray(c, t);
            if (l < 1 || l > kMaxLevels) {
                outside = true;
                break;
            }
            column.at[static_cast<size_t>(l)][static_cast<size_t>(t - 1) / 64] |= uint64_t{1}
                                                                                  << ((t - 1) % 64);
            ++column.count[static_cast<size_t>(l)];
        }
        columns.push_back(column);
    }
    if (columns.size() < 2) return true;
    if (outside) return false;
    const size_t words = static_cast<size_t>(n + 63) / 64;
    // Every trial is at a level of each column, so a pair's trials at the levels of one column add up to
    // the count of its level in the other: where every level but the last of each column is in
    // proportion, so are the last ones.
    std::vector<std::vector<size_t>> checked(columns.size());
    for (size_t i = 0; i < columns.size(); ++i) {
        for (size_t l = 1; l <= kMaxLevels; ++l)
            if (columns[i].count[l] > 0) checked[i].push_back(l);
        if (!checked[i].empty()) checked[i].pop_back();
    }
    for (size_t i = 0; i < columns.size(); ++i)
        for (size_t j = i + 1; j < columns.size(); ++j)
            for (const size_t l1 : checked[i]) {
                const TrialSet& first = columns[i].at[l1];
                for (const size_t l2 : checked[j]) {
                    const TrialSet& second = columns[j].at[l2];
                    int pairs = 0;
                    for (size_t w = 0; w < words; ++w) pairs += BitCount(first[w] & second[w]);
                    if (pairs * n != columns[i].count[l1] * columns[j].count[l2]) return false;
                }
            }
    return true;
}

// The sums of squares, exactly: with N values in units over D, z = N x (value - mean) in units is whole, N^2
// D^2 ST is the sum of z^2 and N^2 D^2 S of a column the sum over its levels of (sum of z)^2 / (values at
// the level). Each is exact whatever the level counts; where the values carry errors each gets its bound.
AnovaExactSums ExactSums(const ExperimentRecord& r, const AnalysisState& a, const AnalysedTrials& x) {
    AnovaExactSums out;
    out.Valid = true;
    const ValueBlocks& blocks = x.blocks;
    const ExactUnits& units = blocks.Units();
    const int trials = blocks.Blocks(), per = blocks.PerBlock();
    const size_t count = units.Size();
    if (count == 0) return out;
    const int64_t n = static_cast<int64_t>(count);
    std::vector<BigInt> trialZ;
    // On narrow units each trial's sum of z, and so each level's, is kept in 128 bits too.
    std::vector<Int128> narrowTrialZ;
    BigInt sumSq;
    // Medium units (below 2^100: figures the program derived) over at most 1024 values keep z within 2^112
    // and every sum of z within 2^123.
    const bool medium = !units.Narrow() && units.Medium() && count <= 1024;
    if (units.Narrow() || medium) {
        narrowTrialZ.resize(static_cast<size_t>(trials));
        const auto unit = [&](size_t i) -> Int128 {
            return units.Narrow() ? Int128{units.NarrowUnit(i)} : units.MediumUnit(i);
        };
        // Units below 2^53 over at most 9720 values: z within 2^68, each trial's sum of z within 2^75.
        Int128 sum = 0;
        const Int128 first = unit(0);
        for (size_t i = 0; i < count; ++i) sum += unit(i) - first;
        constexpr Int128 kNarrowZ = static_cast<Int128>(1) << 56;
        Int128 narrowSq = 0;
        for (int t = 0; t < trials; ++t) {
            Int128 tz = 0;
            for (int j = 0; j < per; ++j) {
                const size_t i = static_cast<size_t>(t * per + j);
                const Int128 z = static_cast<Int128>(n) * (unit(i) - first) - sum;
                tz += z;
                if (z <= kNarrowZ && z >= -kNarrowZ)
                    narrowSq += z * z;  // below 2^112 each, 2^126 in all
                else
                    sumSq += BigInt::FromInt128(z) * BigInt::FromInt128(z);
            }
            narrowTrialZ[static_cast<size_t>(t)] = tz;
        }
        sumSq += BigInt::FromInt128(narrowSq);
    } else {
        trialZ.resize(static_cast<size_t>(trials));
        BigInt sum;
        const BigInt first = units.Unit(0);
        for (size_t i = 0; i < count; ++i) sum += units.Unit(i) - first;
        for (int t = 0; t < trials; ++t)
            for (int j = 0; j < per; ++j) {
                const size_t i = static_cast<size_t>(t * per + j);
                const BigInt z = BigInt(n) * (units.Unit(i) - first) - sum;
                trialZ[static_cast<size_t>(t)] += z;
                sumSq += z * z;
            }
    }
    const BigInt scale = BigInt(n) * BigInt(n) * units.Denominator() * units.Denominator();

    // The values' errors: E, the root of the sum of their squares.
    double e2 = 0;
    for (double e : blocks.ValueErrors()) e2 = BoundSum(e2, BoundProduct(e, e));
    out.ValueError = BoundRoot(e2);
    const double e = out.ValueError;

    const int nc = std::clamp<int>(r.NumColumns, 0, kMaxColumns);
    // Each column's level sums of z and the common multiple of its level counts (at most four of at most 9720
    // values each), over which its sum of squares is whole.
    struct ColumnSums {
        BigInt sum[kMaxLevels + 1];
        int64_t values[kMaxLevels + 1] = {};
        int64_t common = 1;
    };
    std::vector<ColumnSums> columns(static_cast<size_t>(nc) + 1);
    // Every sum over one denominator where the columns' common multiples have one of ordinary size (every
    // orthogonal array's do): the error and the sum explained are then differences and sums of whole
    // numbers, not of fractions whose denominators multiply.
    int64_t shared = 1;
    for (int c = 1; c <= nc; ++c) {
        if (!a.ColumnAnalysed(c)) continue;
        ColumnSums& col = columns[static_cast<size_t>(c)];
        Int128 narrowSum[kMaxLevels + 1] = {};  // within 2^82 (narrow), 2^123 (medium)
        for (int t = 1; t <= trials; ++t) {
            const int l = r.InnerArray(c, t);
            if (l < 1 || l > kMaxLevels) continue;
            if (narrowTrialZ.empty())
                col.sum[l] += trialZ[static_cast<size_t>(t - 1)];
            else
                narrowSum[l] += narrowTrialZ[static_cast<size_t>(t - 1)];
            col.values[l] += per;
        }
        if (!narrowTrialZ.empty())
            for (int l = 1; l <= kMaxLevels; ++l) col.sum[l] = BigInt::FromInt128(narrowSum[l]);
        for (int l = 1; l <= kMaxLevels; ++l)
            if (col.values[l] > 0)
                col.common = col.common / std::gcd(col.common, col.values[l]) * col.values[l];
        if (shared != 0 && __builtin_mul_overflow(shared / std::gcd(shared, col.common), col.common, &shared))
            shared = 0;  // none of ordinary size: each column over its own
    }
    ExactNumber explained;
    for (int c = 1; c <= nc; ++c) {
        if (!a.ColumnAnalysed(c)) continue;
        const ColumnSums& col = columns[static_cast<size_t>(c)];
        const int64_t over = shared != 0 ? shared : col.common;
        BigInt part;
        for (int l = 1; l <= kMaxLevels; ++l)
            if (col.values[l] > 0) part += col.sum[l] * col.sum[l] * BigInt(over / col.values[l]);
        BoundedNumber& s = out.Column[c];
        s.held = ExactNumber(part, scale * BigInt(over));
        s.error = SumOfSquaresBound(s.held, e);
        if (ColumnCounted(r, c)) explained += s.held;
    }
    out.Total.held =
        shared != 0 ? ExactNumber(sumSq * BigInt(shared), scale * BigInt(shared)) : ExactNumber(sumSq, scale);
    // Columns that overlap explain more than the total: it is raised to their sum.
    if (explained > out.Total.held) out.Total.held = explained;
    out.Total.error = SumOfSquaresBound(out.Total.held, e);
    out.Orthogonal = e == 0 || FactorsOrthogonal(r, a, trials);
    return out;
}

// The error's sum of squares, the pooled columns' included: the total less the sums of the unpooled factor
// rows, with its bound. On orthogonal factors it is a projection's sum of squares; otherwise its bound is
// the bounds of the sums it is taken from.
// The sums as the table shows them: the exact ones, or where none were computed (a table set by hand) the
// doubles held, each taken as the decimal it reads as.
AnovaExactSums SumsShown(const ExperimentRecord& r, const AnalysisState& a) {
    if (a.AnovaExact.Valid) return a.AnovaExact;
    AnovaExactSums x;
    x.Total.held = ExactNumber::OfDecimal(a.TotSumValue);
    for (int c = 1; c <= std::clamp<int>(r.NumColumns, 0, kMaxColumns); ++c)
        x.Column[c].held = ExactNumber::OfDecimal(r.ColumnSumSq(c));
    return x;
}

BoundedNumber PooledErrorSum(const ExperimentRecord& r, const AnalysisState& a) {
    if (!a.AnovaExact.Valid) return {ExactNumber::OfDecimal(a.ErrSumValue), 0};
    const AnovaExactSums& x = a.AnovaExact;
    const int nc = std::clamp<int>(r.NumColumns, 0, kMaxColumns);
    BoundedNumber se = x.Total;
    double bound = x.Total.error;
    for (int c = 1; c <= nc; ++c)
        if (ColumnCounted(r, c) && !IsPooled(r, c)) {
            se.held -= x.Column[c].held;
            bound = BoundSum(bound, x.Column[c].error);
        }
    if (se.held.Sign() < 0) se.held = ExactNumber();
    se.error = x.Orthogonal ? SumOfSquaresBound(se.held, x.ValueError) : bound;
    return se;
}

}  // namespace

BoundedNumber ErrorVarianceExact(const ExperimentRecord& r, const AnalysisState& a) {
    if (r.ErrorDOF <= 0) return {};
    if (!a.AnovaExact.Valid) return {ExactNumber::OfDecimal(a.ErrorVariance), 0};
    const BoundedNumber se = PooledErrorSum(r, a);
    return se.HoldsZero() ? BoundedNumber{} : Over(se, r.ErrorDOF);
}

int AnovaResultsPerTrial(const ExperimentRecord& r, const AnalysisState& a) {
    if (r.StandardAnalysis == 0 || r.StdDevAnalysis == 1) return 1;
    // The copy must cover the trials analysed; otherwise only the per-trial values are known.
    if (a.AnalysisTrials < r.NumTrials || a.AnalysisSamples < 1) return 1;
    return a.AnalysisSamples;
}

void ComputeAnova(ExperimentRecord& r, AnalysisState& a) {
    const int nc = std::clamp<int>(r.NumColumns, 0, kMaxColumns);

    a.TotSumValue = a.ErrSumValue = a.TotFreeValue = a.ErrorVariance = 0;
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
    const int trials = std::clamp<int>(r.NumTrials, 1, kMaxTrials);
    const AnalysedTrials x = ReadAnalysedTrials(r, a, trials);
    const int rr = x.perTrial;
    a.ResultsPerTrial = static_cast<int16_t>(rr);

    int factorDof = 0;
    for (int c = 1; c <= nc; ++c) {
        const int levels = PresentLevels(a, c);
        a.ColumnDOF(c) = static_cast<int16_t>(levels > 0 ? levels - 1 : 0);
        // A factor whose effects are nil still takes its DOF out of the error: the other columns are tested
        // against the error of the model laid out, whatever one factor turned out to do.
        r.ColumnInAnova(c) = a.ColumnAnalysed(c) && a.ColumnDOF(c) > 0 ? kCountedWithRow : 0;
        if (ColumnCounted(r, c)) factorDof += a.ColumnDOF(c);
    }
    a.AnovaExact = ExactSums(r, a, x);
    for (int c = 1; c <= nc; ++c) {
        const BoundedNumber& s = a.AnovaExact.Column[c];
        // A sum of squares of 0 (exactly, or within a known bound, so that it shows 0) gives no row. An
        // unknown bound decides nothing: the column keeps its row.
        const bool nil = s.Known() && s.HoldsZero();
        if (ColumnCounted(r, c) && nil) r.ColumnInAnova(c) = kCountedWithoutRow;
        r.ColumnSumSq(c) = nil ? 0 : s.held.ToDouble();
        if (a.ColumnDOF(c) != 0) a.VarValue(c) = r.ColumnSumSq(c) / a.ColumnDOF(c);
    }
    const int total = trials * rr - 1;
    r.ErrorDOF = static_cast<int16_t>(total - factorDof);
    a.TotSumValue = a.AnovaExact.Total.held.ToDouble();
    a.TotFreeValue = total;

    RecomputeAfterPooling(r, a);
    a.AnovaComputed = -1;
}

void RecomputeAfterPooling(ExperimentRecord& r, AnalysisState& a) {
    const int nc = std::clamp<int>(r.NumColumns, 0, kMaxColumns);
    // The error with the pooled columns: 0 where it is 0 within its bound (the columns explain the data
    // exactly), and then no error variance: F is never shown.
    if (a.AnovaExact.Valid) {
        const BoundedNumber se = PooledErrorSum(r, a);
        a.ErrSumValue = r.ErrorDOF == 0 || se.HoldsZero() ? 0 : se.held.ToDouble();
    }
    a.ErrorVariance = r.ErrorDOF > 0 ? a.ErrSumValue / r.ErrorDOF : 0;
    const bool hasVe = HasErrorVariance(r, a);
    const double ve = hasVe ? a.ErrorVariance : 0;
    const bool noTotal = !(a.TotSumValue > 0);
    a.NumPooled = 0;
    for (int c = 1; c <= nc; ++c) {
        int f = a.ColumnDOF(c);
        if (f == 0) continue;
        a.FRatioValue(c) = hasVe ? a.VarValue(c) / ve : 0;
        const double pure = r.ColumnSumSq(c) - f * ve;
        a.PureValue(c) = pure < 0 ? 0 : pure;
        double p = noTotal ? 0 : 100 * a.PureValue(c) / a.TotSumValue;
        r.ColumnPercent(c) = p < 0 ? 0 : p;
        if (ColumnCounted(r, c) && IsPooled(r, c)) ++a.NumPooled;
    }
    a.FirstColumn = 1;
}

std::string PooledConfidenceText(float confidence) {
    if (confidence < 2) return " (CL= *NC*)";
    return " (CL=" + CStrSingle(confidence) + "%)";
}

namespace {

// The shown figures of the table, each cut from its exact value: a sum of squares or variance is an exact
// fraction, and F, S' and P are quotients of such fractions, so a figure on a boundary shows it and one below
// it does not reach it. Where the values carry errors, every figure is cut at the top of the interval its
// parts' bounds allow, and shows 0 where that interval holds 0.
class ShownFigures {
  public:
    ShownFigures(const ExperimentRecord& r, const AnalysisState& a)
        : a_(a),
          x_(SumsShown(r, a)),
          fe_(r.ErrorDOF),
          hasVe_(HasErrorVariance(r, a)),
          error_(PooledErrorSum(r, a)),
          variance_(ErrorVarianceExact(r, a)) {}

    std::string Sum(int c) const { return Kept(x_.Column[c]); }
    std::string Variance(int c) const { return Kept(Over(x_.Column[c], a_.ColumnDOF(c))); }
    std::string FRatio(int c) const {
        if (!hasVe_) return "-----";
        const BoundedNumber& s = x_.Column[c];
        if (s.HoldsZero()) return "0 ";
        return CutBounded(Over(s, a_.ColumnDOF(c)) / Over(error_, fe_), 3).text + " ";
    }
    std::string Pure(int c) const { return Kept(PureOf(c)); }
    CutNumber Percent(int c) const {
        const BoundedNumber pure = PureOf(c);
        if (pure.HoldsZero() || x_.Total.HoldsZero()) return {"0", 0, {}};
        return CutBounded(BoundedNumber{ExactNumber(100), 0} * pure / x_.Total, 3);
    }
    std::string ErrorSum() const { return Kept(error_); }
    std::string ErrorVariance() const { return Kept(a_.AnovaExact.Valid ? variance_ : Over(error_, fe_)); }
    std::string Total() const { return Kept(x_.Total); }
    bool ErrorNil() const { return error_.HoldsZero(); }

  private:
    static std::string Kept(const BoundedNumber& v) { return CutBoundedKeepingDigits(v).text; }
    // S' = S - f Ve, at least 0, or S where there is no error variance; its bound those of S and f Ve.
    BoundedNumber PureOf(int c) const {
        const BoundedNumber& s = x_.Column[c];
        if (!hasVe_) return s;
        const BoundedNumber pure = s - Over(BoundedNumber{ExactNumber(a_.ColumnDOF(c)), 0} * error_, fe_);
        // Below 0 even at the top of its interval: 0.
        if (pure.Top().Sign() <= 0) return {};
        return pure;
    }

    const AnalysisState& a_;
    const AnovaExactSums x_;
    const int fe_;
    const bool hasVe_;
    const BoundedNumber error_;     // the error's sum with the pooled columns
    const BoundedNumber variance_;  // Ve, as every screen takes it
};

}  // namespace

void FillAnovaTable(const ExperimentRecord& r, AnalysisState& a) {
    const int nc = std::clamp<int>(r.NumColumns, 0, kMaxColumns);
    const int fe = r.ErrorDOF;
    const bool noTotal = !(a.TotSumValue > 0);
    const ShownFigures shown(r, a);
    ExactNumber shownPercents;
    int k = 0;
    for (int c = 1; c <= nc; ++c) {
        if (!ColumnHasRow(r, c)) continue;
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
        const CutNumber percent = noTotal ? CutNumber{"0", 0, {}} : shown.Percent(c);
        row.Text[kCellPercent] = percent.text + " ";
        shownPercents += percent.exact;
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
        a.ErrorPercent = noTotal || shown.ErrorNil()
                             ? 0.0f
                             : static_cast<float>((ExactNumber(100) - shownPercents).ToDouble());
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
