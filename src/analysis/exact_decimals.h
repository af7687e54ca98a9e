#pragma once
// Sums and means of the analysis's values taken exactly (ExactUnits): each value a decimal a user typed (or a
// single read as the decimal it shows) or a figure the program computed, held as its double's own binary
// value with a bound on that figure's own error. A mean is an exact fraction, rounded once where a double is
// asked for, and equal values deviate by exactly 0.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/basic/bounded_number.h"

namespace kv {

__extension__ typedef __int128 Int128;

// The mean of decimals and their sum of squared deviations about it, each one rounding of its exact value.
struct DecimalMoments {
    double mean = 0;
    double squaredDeviations = 0;  // exactly 0 for equal values
    double Variance() const;       // squaredDeviations / (n - 1); 0 for fewer than two values
    size_t count = 0;
    ExactNumber meanExact, squaredDeviationsExact;  // the same exactly
    ExactNumber VarianceExact() const;
};
// Without `deviations` the mean alone is taken (squaredDeviations stays 0).
DecimalMoments MomentsOfDecimals(std::span<const double> values, bool deviations = true);
// The same of `count` values from `first` of values already in units (a trial of an analysis's results,
// whose decimals were read once).
DecimalMoments MomentsOfUnits(const ExactUnits& units, size_t first, size_t count, bool deviations = true);

// The mean of the squared deviations of decimals from a centre (a decimal too), one rounding of its exact
// value: 0 exactly where every value is the centre.
double MeanSquareAbout(std::span<const double> values, double centre);
// The same of `count` values in units from `first`, about a centre in the same units; exactly, and its
// double.
ExactNumber MeanSquareOfUnitsExact(const ExactUnits& units, size_t first, size_t count, const BigInt& centre);
double MeanSquareOfUnits(const ExactUnits& units, size_t first, size_t count, const BigInt& centre);
// The mean square of decimals about a centre (a decimal too), exactly.
ExactNumber MeanSquareAboutExact(std::span<const double> values, double centre);

// Values in blocks of equal size (a trial's results, a noise condition's results, or one value a block), and
// the means of groups of blocks, each the exact mean of every value of the group's blocks with the mean of
// their errors as its bound.
class ValueBlocks {
  public:
    ValueBlocks() = default;
    // Decimals, block by block; a short last one is left.
    ValueBlocks(const std::vector<double>& values, int perBlock);
    // Figures held exactly (decimals, or dyadic fractions the program derived) with their bounds, one a
    // block.
    explicit ValueBlocks(std::span<const BoundedNumber> values);
    // Of values already in units, none with an error, their count a multiple of `perBlock`.
    ValueBlocks(const ExactUnits& units, int perBlock);
    int Blocks() const { return static_cast<int>(store_->blockError.size()); }
    int PerBlock() const { return perBlock_; }
    // group[b] names the group of block b + 1 (1..groups; any other number: none). Element g of the result,
    // g = 1..groups, is the group's mean; 0 where no block is in it.
    std::vector<BoundedNumber> GroupMeansExact(std::span<const int> group, int groups) const;
    std::vector<double> GroupMeans(std::span<const int> group, int groups) const;  // their doubles
    BoundedNumber MeanExact() const;                                               // of every value
    double Mean() const;
    // The values in units, each block's sum of units and the sum of its values' error bounds.
    const ExactUnits& Units() const { return store_->units; }
    BigInt BlockUnits(int b) const;  // b from 0
    double BlockError(int b) const { return store_->blockError[static_cast<size_t>(b)]; }
    const std::vector<double>& ValueErrors() const { return store_->errors; }

  private:
    // What the blocks hold, never changed once taken: copies (an analysis hands its values from step to
    // step) share it.
    struct Store {
        ExactUnits units;
        std::vector<Int128> narrowBlockUnits;  // where the units are narrow or medium (a sum within 2^107)
        std::vector<BigInt> blockUnits;        // where they are not
        std::vector<double> blockError;
        std::vector<double> errors;  // per value used
    };
    static std::shared_ptr<const Store> Summed(std::shared_ptr<Store> store, size_t blocks, int perBlock);
    static std::shared_ptr<const Store> NoBlocks();

    int perBlock_ = 1;
    std::shared_ptr<const Store> store_ = NoBlocks();
};

}  // namespace kv
