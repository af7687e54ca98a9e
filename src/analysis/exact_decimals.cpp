#include "analysis/exact_decimals.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kv {

double DecimalMoments::Variance() const {
    return count > 1 ? squaredDeviations / static_cast<double>(count - 1) : 0;
}
ExactNumber DecimalMoments::VarianceExact() const {
    return count > 1 ? squaredDeviationsExact / ExactNumber(static_cast<int64_t>(count - 1)) : ExactNumber();
}

namespace {

// Deviations in units up to this size keep the sum of their squares within 127 bits over up to
// kMostNarrowSquares values: every result of an experiment (at most 9720); the moments of a pasted column of
// a hundred thousand, whose deviations are n-fold, sum in BigInt.
constexpr Int128 kLargestDeviation = static_cast<Int128>(1) << 56;
constexpr size_t kMostNarrowSquares = (size_t{1} << 15) - 1;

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
        m.meanExact = ExactNumber(BigInt::FromInt128(sum), BigInt(n) * units.Denominator());
        m.mean = m.meanExact.ToDouble();
        if (!deviations) return m;
        Int128 squares = 0;
        bool fits = count <= kMostNarrowSquares;
        for (size_t i = first; i < end && fits; ++i) {
            const Int128 z = n * static_cast<Int128>(units.NarrowUnit(i)) - sum;
            fits = z <= kLargestDeviation && z >= -kLargestDeviation;
            squares += z * z;
        }
        if (fits) {
            m.squaredDeviationsExact = ExactNumber(BigInt::FromInt128(squares),
                                                   BigInt(n * n) * units.Denominator() * units.Denominator());
            m.squaredDeviations = m.squaredDeviationsExact.ToDouble();
            return m;
        }
    }
    BigInt sum;
    for (size_t i = first; i < end; ++i) sum += units.Unit(i);
    m.meanExact = ExactNumber(sum, BigInt(n) * units.Denominator());
    m.mean = m.meanExact.ToDouble();
    if (!deviations) return m;
    BigInt squares;
    for (size_t i = first; i < end; ++i) {
        const BigInt z = BigInt(n) * units.Unit(i) - sum;
        squares += z * z;
    }
    m.squaredDeviationsExact =
        ExactNumber(squares, BigInt(n) * BigInt(n) * units.Denominator() * units.Denominator());
    m.squaredDeviations = m.squaredDeviationsExact.ToDouble();
    return m;
}

ExactNumber MeanSquareAboutExact(std::span<const double> values, double centre) {
    if (values.empty()) return {};
    std::vector<double> all(values.begin(), values.end());
    all.push_back(centre);
    const ExactUnits units(all);
    return MeanSquareOfUnitsExact(units, 0, values.size(), units.Unit(values.size()));
}

double MeanSquareAbout(std::span<const double> values, double centre) {
    return MeanSquareAboutExact(values, centre).ToDouble();
}

ExactNumber MeanSquareOfUnitsExact(const ExactUnits& units, size_t first, size_t count,
                                   const BigInt& centre) {
    if (count == 0) return {};
    const size_t end = first + count;
    const BigInt scale = BigInt(static_cast<int64_t>(count)) * units.Denominator() * units.Denominator();
    if (units.Narrow() && centre.FitsInt64() && centre.Abs() < BigInt(int64_t{1} << 62)) {
        // Units below 2^53 about a centre below 2^62 deviate by less than 2^63; deviations within 2^56 keep
        // the sum of their squares within 127 bits.
        const int64_t c = centre.ToInt64();
        Int128 squares = 0;
        bool fits = true;
        for (size_t i = first; i < end && fits; ++i) {
            const int64_t z = units.NarrowUnit(i) - c;
            fits = z <= kLargestDeviation && z >= -kLargestDeviation;
            squares += static_cast<Int128>(z) * z;
        }
        if (fits) return ExactNumber(BigInt::FromInt128(squares), scale);
    }
    BigInt squares;
    for (size_t i = first; i < end; ++i) {
        const BigInt z = units.Unit(i) - centre;
        squares += z * z;
    }
    return ExactNumber(squares, scale);
}

double MeanSquareOfUnits(const ExactUnits& units, size_t first, size_t count, const BigInt& centre) {
    return MeanSquareOfUnitsExact(units, first, count, centre).ToDouble();
}

ValueBlocks::ValueBlocks(const std::vector<double>& values, int perBlock) : perBlock_(std::max(1, perBlock)) {
    const size_t per = static_cast<size_t>(perBlock_);
    const size_t blocks = values.size() / per;
    const std::vector<double> used(values.begin(),
                                   values.begin() + static_cast<std::ptrdiff_t>(blocks * per));
    auto store = std::make_shared<Store>();
    store->units = ExactUnits(used);
    store->errors.assign(used.size(), 0);
    store_ = Summed(std::move(store), blocks, perBlock_);
}

ValueBlocks::ValueBlocks(std::span<const BoundedNumber> values) {
    // Figures the program derived are held to far more places than their sums need: a binary fraction finer
    // than 2^-99 of the largest value is taken to that place (nearest, the rounding joining its bound), so
    // that the units stay within 2^100 and sum in 128 bits. Decimals and coarser fractions are taken as they
    // are.
    int top = std::numeric_limits<int>::min();  // every |value| lies below 2^top
    for (const BoundedNumber& v : values)
        if (!v.held.IsZero())
            top = std::max(top, v.held.Numerator().BitLength() - v.held.Denominator().BitLength() + 1);
    const bool any = top != std::numeric_limits<int>::min();
    const int place = any ? top - (ExactUnits::kMediumBits - 1) : 0;
    std::vector<ExactNumber> held;
    held.reserve(values.size());
    auto store = std::make_shared<Store>();
    for (const BoundedNumber& v : values) {
        const BigInt& den = v.held.Denominator();
        const int twos = den.BitLength() - 1;
        const int shift = twos + place;
        double error = v.Known() ? v.error : kUnknownBound;
        if (any && shift > 0 && den.TrailingZeroBits() == twos &&
            v.held.Numerator().TrailingZeroBits() < shift) {
            // num / 2^twos to the nearest multiple of 2^place: (|num| + 2^(shift - 1)) / 2^shift of them.
            const BigInt& num = v.held.Numerator();
            const BigInt q = (num.Abs() + BigInt::PowerOfTwo(shift - 1)).ShiftedRight(shift);
            const BigInt rounded = num.Negative() ? -q : q;
            const ExactNumber taken = place >= 0 ? ExactNumber(rounded.Shifted(place), BigInt(1))
                                                 : ExactNumber(rounded, BigInt::PowerOfTwo(-place));
            // The nearest multiple lies within half of 2^place.
            error = BoundSum(error,
                             std::max(std::ldexp(1.0, place - 1), std::numeric_limits<double>::denorm_min()));
            held.push_back(taken);
        } else {
            held.push_back(v.held);
        }
        store->errors.push_back(error);
    }
    store->units = ExactUnits(std::span<const ExactNumber>(held));
    store_ = Summed(std::move(store), values.size(), 1);
}

ValueBlocks::ValueBlocks(const ExactUnits& units, int perBlock) : perBlock_(std::max(1, perBlock)) {
    auto store = std::make_shared<Store>();
    store->units = units;
    store->errors.assign(units.Size(), 0);
    store_ = Summed(std::move(store), units.Size() / static_cast<size_t>(perBlock_), perBlock_);
}

std::shared_ptr<const ValueBlocks::Store> ValueBlocks::NoBlocks() {
    static const auto none = std::make_shared<const Store>();
    return none;
}

std::shared_ptr<const ValueBlocks::Store> ValueBlocks::Summed(std::shared_ptr<Store> store, size_t blocks,
                                                              int perBlock) {
    const size_t per = static_cast<size_t>(perBlock);
    const ExactUnits& units = store->units;
    store->blockError.assign(blocks, 0);
    // Narrow units (below 2^53) and medium ones (below 2^100) sum in 128 bits: a block of at most 120 stays
    // within 2^107, and the blocks of a group (at most 9720 values) within 2^114.
    const bool within128 = units.Narrow() || units.Medium();
    if (within128)
        store->narrowBlockUnits.assign(blocks, 0);
    else
        store->blockUnits.assign(blocks, BigInt());
    for (size_t b = 0; b < blocks; ++b) {
        if (units.Narrow()) {
            for (size_t k = b * per; k < (b + 1) * per; ++k)
                store->narrowBlockUnits[b] += units.NarrowUnit(k);
        } else if (units.Medium()) {
            for (size_t k = b * per; k < (b + 1) * per; ++k)
                store->narrowBlockUnits[b] += units.MediumUnit(k);
        } else {
            for (size_t k = b * per; k < (b + 1) * per; ++k) store->blockUnits[b] += units.Unit(k);
        }
        for (size_t k = b * per; k < (b + 1) * per; ++k)
            store->blockError[b] = BoundSum(store->blockError[b], store->errors[k]);
    }
    return store;
}

BigInt ValueBlocks::BlockUnits(int b) const {
    const auto k = static_cast<size_t>(b);
    return store_->blockUnits.empty() ? BigInt::FromInt128(store_->narrowBlockUnits[k])
                                      : store_->blockUnits[k];
}

std::vector<BoundedNumber> ValueBlocks::GroupMeansExact(std::span<const int> group, int groups) const {
    const size_t size = static_cast<size_t>(std::max(groups, 0)) + 1;
    std::vector<BoundedNumber> mean(size);
    const Store& x = *store_;
    const bool narrow = x.blockUnits.empty();
    // Each group's sum of units, count of blocks and sum of errors; on narrow or medium units a group's sum
    // stays within 2^100 x 9720.
    struct Group {
        Int128 narrowUnits = 0;
        BigInt units;
        double error = 0;
        int64_t count = 0;
    };
    std::vector<Group> sums(size);
    const size_t n = std::min(group.size(), x.blockError.size());
    for (size_t b = 0; b < n; ++b) {
        const int g = group[b];
        if (g < 1 || g > groups) continue;
        Group& s = sums[static_cast<size_t>(g)];
        ++s.count;
        if (narrow)
            s.narrowUnits += x.narrowBlockUnits[b];
        else
            s.units += x.blockUnits[b];
        s.error = BoundSum(s.error, x.blockError[b]);
    }
    for (size_t g = 1; g < size; ++g) {
        const Group& s = sums[g];
        if (s.count == 0) continue;
        const int64_t values = s.count * perBlock_;
        mean[g].held = ExactNumber(narrow ? BigInt::FromInt128(s.narrowUnits) : s.units,
                                   BigInt(values) * x.units.Denominator());
        // The mean of the values' errors bounds the mean's.
        mean[g].error = BoundQuotient(s.error, static_cast<double>(values));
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
    const std::vector<int> all(store_->blockError.size(), 1);
    return GroupMeansExact(all, 1)[1];
}

double ValueBlocks::Mean() const { return MeanExact().held.ToDouble(); }

}  // namespace kv
