#include "analysis/exact_decimals.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/basic/conversions.h"

namespace kv {

namespace {

// v rounded to a whole number, the tie to even, for |v| below 2^52 (beyond, v is whole already): adding 2^52
// and taking it off again rounds, where a call of nearbyint is not inlined.
double RoundedToWhole(double v) {
    constexpr double kRoundingShift = 0x1p52;
    if (!(std::fabs(v) < kRoundingShift)) return v;
    return v < 0 ? (v - kRoundingShift) + kRoundingShift : (v + kRoundingShift) - kRoundingShift;
}

// Deviations in units up to this size keep the sum of their squares over every result of an experiment
// (at most 9720, below 2^14) within 127 bits.
constexpr Int128 kLargestDeviation = static_cast<Int128>(1) << 56;

bool Within(Int128 z) { return z <= kLargestDeviation && z >= -kLargestDeviation; }

}  // namespace

bool WholeUnits(std::span<const double> values, std::vector<int64_t>& units, int& places) {
    constexpr int kMostPlaces = 22;  // 10^22 is the largest power of ten a double holds exactly
    constexpr double kLargestUnits = 0x1p53;
    // A value that reads back from its units at some place does so at every finer place too (its units are
    // then the same whole number times a power of ten), so the finest place any value needs is found in one
    // pass that moves on to a finer place only where a value asks for it.
    places = 0;
    double p = 1;
    for (double v : values) {
        for (;;) {
            const double own = RoundedToWhole(v * p);
            if (!(std::fabs(own) < kLargestUnits)) return false;
            if (own / p == v) break;
            if (++places > kMostPlaces) return false;
            p *= 10;
        }
    }
    units.resize(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        const double own = RoundedToWhole(values[i] * p);
        if (!(std::fabs(own) < kLargestUnits)) return false;
        units[i] = static_cast<int64_t>(own);
    }
    return true;
}

double QuotientOfUnits(Int128 numerator, Int128 denominator, int places) {
    if (numerator == 0 || denominator <= 0) return 0;
    // Both sides whole numbers a double holds exactly: the division rounds once, as the quotient asks.
    constexpr Int128 kExact = static_cast<Int128>(1) << 53;
    if (numerator < kExact && numerator > -kExact && places >= 0 && places <= 22) {
        Int128 divisor = denominator;
        for (int k = 0; k < places && divisor < kExact; ++k) divisor *= 10;
        if (divisor < kExact) return static_cast<double>(numerator) / static_cast<double>(divisor);
    }
    const bool negative = numerator < 0;
    __extension__ typedef unsigned __int128 Unsigned;
    Unsigned n = negative ? static_cast<Unsigned>(-(numerator + 1)) + 1 : static_cast<Unsigned>(numerator);
    const Unsigned d = static_cast<Unsigned>(denominator);
    // The quotient in decimal: its whole part, then digits of the fraction until there are more than a
    // double's correct rounding needs; what is left over stands as one more digit, so that reading the
    // digits back rounds as the exact quotient does.
    Unsigned whole = n / d, rest = n % d;
    std::string digits;
    while (whole > 0) {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(whole % 10)));
        whole /= 10;
    }
    constexpr size_t kDigits = 25;
    int exponent = -places;
    while (rest != 0 && digits.size() < kDigits) {
        rest *= 10;
        const int digit = static_cast<int>(rest / d);
        rest %= d;
        if (!digits.empty() || digit != 0) digits += static_cast<char>('0' + digit);
        --exponent;
    }
    if (rest != 0) {
        digits += '1';
        --exponent;
    }
    const std::string text = (negative ? "-" : "") + digits + "e" + std::to_string(exponent);
    double out = 0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

double DecimalMoments::Variance() const {
    return count > 1 ? squaredDeviations / static_cast<double>(count - 1) : 0;
}

DecimalMoments MomentsOfDecimals(std::span<const double> values, bool deviations) {
    DecimalMoments m;
    m.count = values.size();
    if (values.empty()) return m;
    const Int128 n = static_cast<Int128>(values.size());
    std::vector<int64_t> units;
    int places = 0;
    if (WholeUnits(values, units, places)) {
        // Deviations from the first value keep the sums small; z = n x (value - mean) is whole.
        Int128 sum = 0;
        for (int64_t u : units) sum += u - units[0];
        Int128 squares = 0;
        bool fits = true;
        if (!deviations) {
            m.mean = QuotientOfUnits(sum + n * units[0], n, places);
            return m;
        }
        for (int64_t u : units) {
            const Int128 z = n * (u - units[0]) - sum;
            if (!Within(z)) {
                fits = false;
                break;
            }
            squares += z * z;
        }
        if (fits) {
            m.mean = QuotientOfUnits(sum + n * units[0], n, places);
            m.squaredDeviations = QuotientOfUnits(squares, n * n, 2 * places);
            return m;
        }
    }
    // Beyond whole units the mean is still taken exactly, on the decimals in columns (as the quality screens
    // take theirs); the deviations about it in binary.
    m.mean = MeanOfDecimals(std::vector<double>(values.begin(), values.end()));
    if (deviations)
        for (double v : values) m.squaredDeviations += (v - m.mean) * (v - m.mean);
    return m;
}

double MeanSquareAbout(std::span<const double> values, double centre) {
    if (values.empty()) return 0;
    std::vector<double> all(values.begin(), values.end());
    all.push_back(centre);
    std::vector<int64_t> units;
    int places = 0;
    if (WholeUnits(all, units, places)) {
        const int64_t c = units.back();
        Int128 squares = 0;
        bool fits = true;
        for (size_t i = 0; i + 1 < units.size() && fits; ++i) {
            const Int128 z = static_cast<Int128>(units[i]) - c;
            fits = Within(z);
            squares += z * z;
        }
        if (fits) return QuotientOfUnits(squares, static_cast<Int128>(values.size()), 2 * places);
    }
    double q = 0;
    for (double v : values) q += (v - centre) * (v - centre);
    return q / static_cast<double>(values.size());
}

DecimalBlocks::DecimalBlocks(std::span<const double> values, int perBlock)
    : perBlock_(std::max(1, perBlock)) {
    const size_t blocks = values.size() / static_cast<size_t>(perBlock_);
    const std::span<const double> used = values.first(blocks * static_cast<size_t>(perBlock_));
    binarySum_.assign(blocks, 0);
    for (size_t k = 0; k < used.size(); ++k) binarySum_[k / static_cast<size_t>(perBlock_)] += used[k];
    std::vector<int64_t> units;
    whole_ = WholeUnits(used, units, places_);
    if (!whole_) return;
    unitSum_.assign(blocks, 0);
    for (size_t k = 0; k < units.size(); ++k) unitSum_[k / static_cast<size_t>(perBlock_)] += units[k];
}

std::vector<double> DecimalBlocks::GroupMeans(std::span<const int> group, int groups) const {
    std::vector<double> mean(static_cast<size_t>(std::max(groups, 0)) + 1, 0.0);
    std::vector<Int128> units(mean.size(), 0);
    std::vector<double> binary(mean.size(), 0.0);
    std::vector<int64_t> count(mean.size(), 0);
    const size_t n = std::min(group.size(), binarySum_.size());
    for (size_t b = 0; b < n; ++b) {
        const int g = group[b];
        if (g < 1 || g > groups) continue;
        ++count[static_cast<size_t>(g)];
        if (whole_)
            units[static_cast<size_t>(g)] += unitSum_[b];
        else
            binary[static_cast<size_t>(g)] += binarySum_[b];
    }
    for (size_t g = 1; g < mean.size(); ++g) {
        if (count[g] == 0) continue;
        const int64_t values = count[g] * perBlock_;
        mean[g] =
            whole_ ? QuotientOfUnits(units[g], values, places_) : binary[g] / static_cast<double>(values);
    }
    return mean;
}

double DecimalBlocks::Mean() const {
    const std::vector<int> all(binarySum_.size(), 1);
    return GroupMeans(all, 1)[1];
}

}  // namespace kv
