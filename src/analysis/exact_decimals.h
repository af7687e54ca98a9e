#pragma once
// Sums and means of decimals taken exactly: each value as a whole number of units of the finest decimal place
// among them, so that a mean is one rounding of its exact value and equal values deviate by exactly 0.
#include <cstdint>
#include <span>
#include <vector>

namespace kv {

__extension__ typedef __int128 Int128;

// Every value as a whole number of units of the finest decimal place among them (a value's place is the
// fewest decimals that read back as it), so that deviations and their sums are exact. False where a value
// has no such decimal or the units do not fit 53 bits.
bool WholeUnits(std::span<const double> values, std::vector<int64_t>& units, int& places);

// numerator / (denominator x 10^places) as the double nearest to it: one rounding of the exact quotient.
// The denominator is positive and below 2^63.
double QuotientOfUnits(Int128 numerator, Int128 denominator, int places);

// The mean of decimals and their sum of squared deviations about it, each one rounding of its exact value
// where the decimals fit whole units (WholeUnits); beyond, the mean is MeanOfDecimals's (exact too) and the
// deviations are taken about it in binary.
struct DecimalMoments {
    double mean = 0;
    double squaredDeviations = 0;  // exactly 0 for equal values
    double Variance() const;       // squaredDeviations / (n - 1); 0 for fewer than two values
    size_t count = 0;
};
// Without `deviations` the mean alone is taken (squaredDeviations stays 0).
DecimalMoments MomentsOfDecimals(std::span<const double> values, bool deviations = true);

// The mean of the squared deviations of decimals from a centre (a decimal too), one rounding of its exact
// value where they fit whole units: 0 exactly where every value is the centre.
double MeanSquareAbout(std::span<const double> values, double centre);

// Values in blocks of equal size (a trial's results, a noise condition's results, or one value a block), and
// the means of groups of blocks: each the mean of every value of the group's blocks, one rounding of its
// exact value where the decimals fit whole units, else the binary sum over the count.
class DecimalBlocks {
  public:
    DecimalBlocks() = default;
    DecimalBlocks(std::span<const double> values, int perBlock);  // block by block; a short last one is left
    int Blocks() const { return static_cast<int>(binarySum_.size()); }
    // group[b] names the group of block b + 1 (1..groups; any other number: none). Element g of the result,
    // g = 1..groups, is the group's mean; 0 where no block is in it.
    std::vector<double> GroupMeans(std::span<const int> group, int groups) const;
    double Mean() const;  // of every value

  private:
    int perBlock_ = 1;
    int places_ = 0;
    bool whole_ = false;
    std::vector<Int128> unitSum_;    // each block's sum in units, where whole_
    std::vector<double> binarySum_;  // each block's binary sum
};

}  // namespace kv
