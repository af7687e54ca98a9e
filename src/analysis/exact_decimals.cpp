#include "analysis/exact_decimals.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kv {

// Bounds are never negative. A bound of 0 is exact (a decimal's, or a sum of them) and stays 0: a figure
// exact by construction gets no allowance. Any other result is rounded up, so that it still bounds.
double BoundSum(double a, double b) {
    const double sum = a + b;
    return a == 0 && b == 0 ? sum : std::nextafter(sum, std::numeric_limits<double>::infinity());
}
double BoundProduct(double a, double b) {
    const double product = a * b;
    return a == 0 || b == 0 ? 0.0 : std::nextafter(product, std::numeric_limits<double>::infinity());
}

double DecimalMoments::Variance() const {
    return count > 1 ? squaredDeviations / static_cast<double>(count - 1) : 0;
}

namespace {

// Deviations in units up to this size keep the sum of their squares over every result of an experiment
// (at most 9720, below 2^14) within 127 bits.
constexpr Int128 kLargestDeviation = static_cast<Int128>(1) << 56;

}  // namespace

DecimalMoments MomentsOfDecimals(std::span<const double> values, bool deviations) {
    const ExactUnits units(std::vector<double>(values.begin(), values.end()));
    return MomentsOfUnits(units, 0, units.Size(), deviations);
}

DecimalMoments MomentsOfUnits(const ExactUnits& units, size_t first, size_t count, bool deviations) {
    DecimalMoments m;
    m.count = count;
    if (count == 0) return m;
    const int64_t n = static_cast<int64_t>(count);
    const size_t end = first + count;
    // z = n x (value - mean) in units is whole: the squares of z over n^2 are the squared deviations.
    if (units.Narrow()) {
        Int128 sum = 0;
        for (size_t i = first; i < end; ++i) sum += units.NarrowUnit(i);
        m.mean = ExactNumber(BigInt::FromInt128(sum), BigInt(n) * units.Denominator()).ToDouble();
        if (!deviations) return m;
        Int128 squares = 0;
        bool fits = true;
        for (size_t i = first; i < end && fits; ++i) {
            const Int128 z = n * static_cast<Int128>(units.NarrowUnit(i)) - sum;
            fits = z <= kLargestDeviation && z >= -kLargestDeviation;
            squares += z * z;
        }
        if (fits) {
            m.squaredDeviations = ExactNumber(BigInt::FromInt128(squares),
                                              BigInt(n * n) * units.Denominator() * units.Denominator())
                                      .ToDouble();
            return m;
        }
    }
    BigInt sum;
    for (size_t i = first; i < end; ++i) sum += units.Unit(i);
    m.mean = ExactNumber(sum, BigInt(n) * units.Denominator()).ToDouble();
    if (!deviations) return m;
    BigInt squares;
    for (size_t i = first; i < end; ++i) {
        const BigInt z = BigInt(n) * units.Unit(i) - sum;
        squares += z * z;
    }
    m.squaredDeviations =
        ExactNumber(squares, BigInt(n) * BigInt(n) * units.Denominator() * units.Denominator()).ToDouble();
    return m;
}

double MeanSquareAbout(std::span<const double> values, double centre) {
    if (values.empty()) return 0;
    std::vector<double> all(values.begin(), values.end());
    all.push_back(centre);
    const ExactUnits units(all);
    return MeanSquareOfUnits(units, 0, values.size(), units.Unit(values.size()));
}

double MeanSquareOfUnits(const ExactUnits& units, size_t first, size_t count, const BigInt& centre) {
    if (count == 0) return 0;
    const size_t end = first + count;
    const BigInt scale = BigInt(static_cast<int64_t>(count)) * units.Denominator() * units.Denominator();
    if (units.Narrow() && centre.FitsInt64()) {
        // Deviations within 2^56 keep the sum of their squares within 127 bits.
        const int64_t c = centre.ToInt64();
        Int128 squares = 0;
        bool fits = true;
        for (size_t i = first; i < end && fits; ++i) {
            const Int128 z = static_cast<Int128>(units.NarrowUnit(i)) - c;
            fits = z <= kLargestDeviation && z >= -kLargestDeviation;
            squares += z * z;
        }
        if (fits) return ExactNumber(BigInt::FromInt128(squares), scale).ToDouble();
    }
    BigInt squares;
    for (size_t i = first; i < end; ++i) {
        const BigInt z = units.Unit(i) - centre;
        squares += z * z;
    }
    return ExactNumber(squares, scale).ToDouble();
}

ValueBlocks::ValueBlocks(const std::vector<double>& values, int perBlock, const std::vector<uint8_t>& binary,
                         const std::vector<double>& errors)
    : perBlock_(std::max(1, perBlock)) {
    const size_t per = static_cast<size_t>(perBlock_);
    const size_t blocks = values.size() / per;
    const std::vector<double> used(values.begin(),
                                   values.begin() + static_cast<std::ptrdiff_t>(blocks * per));
    units_ = ExactUnits(used, binary);
    errors_.assign(used.size(), 0);
    for (size_t k = 0; k < used.size() && k < errors.size(); ++k) errors_[k] = std::fabs(errors[k]);
    SumBlocks(blocks);
}

ValueBlocks::ValueBlocks(const ExactUnits& units, int perBlock)
    : perBlock_(std::max(1, perBlock)), units_(units) {
    errors_.assign(units_.Size(), 0);
    SumBlocks(units_.Size() / static_cast<size_t>(perBlock_));
}

void ValueBlocks::SumBlocks(size_t blocks) {
    const size_t per = static_cast<size_t>(perBlock_);
    blockUnits_.assign(blocks, BigInt());
    blockError_.assign(blocks, 0);
    for (size_t b = 0; b < blocks; ++b) {
        if (units_.Narrow()) {
            Int128 s = 0;
            for (size_t k = b * per; k < (b + 1) * per; ++k) s += units_.NarrowUnit(k);
            blockUnits_[b] = BigInt::FromInt128(s);
        } else {
            for (size_t k = b * per; k < (b + 1) * per; ++k) blockUnits_[b] += units_.Unit(k);
        }
        for (size_t k = b * per; k < (b + 1) * per; ++k)
            blockError_[b] = BoundSum(blockError_[b], errors_[k]);
    }
}

std::vector<BoundedNumber> ValueBlocks::GroupMeansExact(std::span<const int> group, int groups) const {
    const size_t size = static_cast<size_t>(std::max(groups, 0)) + 1;
    std::vector<BoundedNumber> mean(size);
    std::vector<BigInt> units(size);
    std::vector<double> error(size, 0);
    std::vector<int64_t> count(size, 0);
    const size_t n = std::min(group.size(), blockUnits_.size());
    for (size_t b = 0; b < n; ++b) {
        const int g = group[b];
        if (g < 1 || g > groups) continue;
        const size_t k = static_cast<size_t>(g);
        ++count[k];
        units[k] += blockUnits_[b];
        error[k] = BoundSum(error[k], blockError_[b]);
    }
    for (size_t g = 1; g < size; ++g) {
        if (count[g] == 0) continue;
        const int64_t values = count[g] * perBlock_;
        mean[g].held = ExactNumber(units[g], BigInt(values) * units_.Denominator());
        // The mean of the values' errors bounds the mean's: taken up by a hair for the division's rounding.
        mean[g].error = error[g] > 0 ? BoundProduct(error[g] / static_cast<double>(values), 1 + 0x1p-50) : 0;
    }
    return mean;
}

std::vector<double> ValueBlocks::GroupMeans(std::span<const int> group, int groups) const {
    const std::vector<BoundedNumber> exact = GroupMeansExact(group, groups);
    std::vector<double> out(exact.size(), 0);
    for (size_t g = 1; g < exact.size(); ++g) out[g] = exact[g].held.ToDouble();
    return out;
}

BoundedNumber ValueBlocks::MeanExact() const {
    const std::vector<int> all(blockUnits_.size(), 1);
    return GroupMeansExact(all, 1)[1];
}

double ValueBlocks::Mean() const { return MeanExact().held.ToDouble(); }

}  // namespace kv
