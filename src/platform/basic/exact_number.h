#pragma once
// Exact numbers: whole numbers of any size, and fractions of them. The analysis takes its figures from the
// decimals a user typed (and from the doubles it computed, each an exact binary fraction) without rounding on
// the way: a mean, a sum of squares, a quotient of them is an exact fraction, rounded or cut only when it is
// shown. One arithmetic and one long division serve every such figure.
#include <compare>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace kv {

// The limbs of a whole number's magnitude, lowest first: a few in place, more on the heap, so that numbers of
// ordinary size (the sums and products of an analysis, squares of figures held to some 120 bits) never
// allocate.
class Limbs {
  public:
    Limbs() = default;
    Limbs(size_t n, uint32_t v) { assign(n, v); }
    Limbs(const Limbs& o) { CopyFrom(o); }
    Limbs(Limbs&& o) noexcept { MoveFrom(o); }
    Limbs& operator=(const Limbs& o) {
        if (this != &o) {
            size_ = 0;
            CopyFrom(o);
        }
        return *this;
    }
    Limbs& operator=(Limbs&& o) noexcept {
        if (this != &o) {
            Release();
            MoveFrom(o);
        }
        return *this;
    }
    ~Limbs() {
        if (heap_ != nullptr) Release();
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    uint32_t* data() { return heap_ != nullptr ? heap_ : inline_; }
    const uint32_t* data() const { return heap_ != nullptr ? heap_ : inline_; }
    uint32_t& operator[](size_t i) { return data()[i]; }
    uint32_t operator[](size_t i) const { return data()[i]; }
    uint32_t back() const { return data()[size_ - 1]; }
    const uint32_t* begin() const { return data(); }
    const uint32_t* end() const { return data() + size_; }
    void clear() { size_ = 0; }
    void pop_back() { --size_; }
    void push_back(uint32_t v) {
        Reserve(size_ + 1);
        data()[size_++] = v;
    }
    void resize(size_t n, uint32_t v = 0) {
        Reserve(n);
        for (size_t i = size_; i < n; ++i) data()[i] = v;
        size_ = n;
    }
    void assign(size_t n, uint32_t v) {
        size_ = 0;
        resize(n, v);
    }
    friend bool operator==(const Limbs& a, const Limbs& b);

  private:
    static constexpr size_t kInPlace = 10;
    void Reserve(size_t n);
    void CopyFrom(const Limbs& o);
    void MoveFrom(Limbs& o);
    void Release();

    size_t size_ = 0, capacity_ = kInPlace;
    uint32_t* heap_ = nullptr;
    uint32_t inline_[kInPlace] = {};
};

// A whole number of any size (sign and magnitude).
class BigInt {
  public:
    __extension__ typedef __int128 Int128;
    __extension__ typedef unsigned __int128 UInt128;

    BigInt() = default;
    BigInt(int64_t v);  // NOLINT(google-explicit-constructor): a widening, never a loss
    static BigInt FromInt128(Int128 v);
    static BigInt PowerOfTen(int k);  // k >= 0
    static BigInt PowerOfTwo(int k);  // k >= 0

    bool IsZero() const { return limbs_.empty(); }
    bool Negative() const { return negative_; }
    int Sign() const { return IsZero() ? 0 : negative_ ? -1 : 1; }
    int BitLength() const;  // of the magnitude; 0 for 0
    // Whether the value fits 64 bits (two's complement), and that value.
    bool FitsInt64() const;
    int64_t ToInt64() const;

    BigInt operator-() const;
    BigInt Abs() const;
    friend BigInt operator+(const BigInt& a, const BigInt& b);
    friend BigInt operator-(const BigInt& a, const BigInt& b);
    friend BigInt operator*(const BigInt& a, const BigInt& b);
    BigInt& operator+=(const BigInt& b) { return *this = *this + b; }
    BigInt& operator-=(const BigInt& b) { return *this = *this - b; }
    BigInt& operator*=(const BigInt& b) { return *this = *this * b; }
    BigInt Shifted(int bits) const;       // times 2^bits (bits >= 0)
    BigInt ShiftedRight(int bits) const;  // the magnitude over 2^bits, cut, with the sign (bits >= 0)
    int TrailingZeroBits() const;         // of the magnitude; 0 for 0
    // The quotient towards zero and the remainder with the dividend's sign (divisor not 0).
    static BigInt Divide(const BigInt& n, const BigInt& d, BigInt& rest);
    // The largest whole number not above n / d (d not 0).
    static BigInt FloorDivide(const BigInt& n, const BigInt& d);
    static BigInt Gcd(BigInt a, BigInt b);
    // The largest whole number whose square is not above v (0 for a negative v).
    static BigInt FloorSquareRoot(const BigInt& v);

    friend bool operator==(const BigInt& a, const BigInt& b) = default;
    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b);

    // The magnitude where it fits 128 bits.
    bool MagnitudeFits128(UInt128& magnitude) const;

    // The magnitude's leading 64 bits (all of them up to 64): |value| = (leading + f) x 2^below, 0 <= f < 1,
    // f above 0 exactly where `sticky`.
    uint64_t LeadingBits(int& below, bool& sticky) const;

    std::string DigitsOfMagnitude() const;  // "0" for 0
    double ToDouble() const;                // the nearest double (a tie to even); beyond them infinity

  private:
    static int CompareMagnitude(const BigInt& a, const BigInt& b);
    static void AddMagnitude(Limbs& a, const Limbs& b);
    static void SubtractMagnitude(Limbs& a, const Limbs& b);  // |a| >= |b|
    static Limbs DivideMagnitude(const Limbs& n, const Limbs& d, Limbs& rest);
    // Magnitudes of at most two limbs are worked in 128 bits.
    bool Short() const { return limbs_.size() <= 2; }
    uint64_t ShortMagnitude() const;
    static BigInt OfMagnitude(bool negative, UInt128 m);
    void Trim();

    bool negative_ = false;
    Limbs limbs_;  // the magnitude, lowest limb first, no leading zero limbs
};

// The decimal digits of an exact number, as far as asked: value = 0.digits x 10^point; `rest` says whether
// digits beyond the last one taken are not all 0.
struct ExactDigits {
    bool negative = false;
    std::string digits;  // no leading zero; empty for 0
    int point = 0;
    bool rest = false;
};

// An exact fraction num / den (den > 0), not necessarily in lowest terms.
class ExactNumber {
  public:
    ExactNumber() = default;
    ExactNumber(int64_t v) : num_(v) {}  // NOLINT(google-explicit-constructor): every whole number is one
    ExactNumber(BigInt num, BigInt den);
    // The decimal a double reads as: the fewest digits that read back as it (the digits a value was typed
    // as). A value that is not finite gives 0.
    static ExactNumber OfDecimal(double v);
    // A double's own binary value, exactly. A value that is not finite gives 0.
    static ExactNumber OfBinary(double v);
    // units x 10^-places
    static ExactNumber OfUnits(const BigInt& units, int places);

    const BigInt& Numerator() const { return num_; }
    const BigInt& Denominator() const { return den_; }
    int Sign() const { return num_.Sign(); }
    bool IsZero() const { return num_.IsZero(); }
    ExactNumber Abs() const { return {num_.Abs(), den_}; }
    ExactNumber Reduced() const;

    ExactNumber operator-() const { return {-num_, den_}; }
    friend ExactNumber operator+(const ExactNumber& a, const ExactNumber& b);
    friend ExactNumber operator-(const ExactNumber& a, const ExactNumber& b);
    friend ExactNumber operator*(const ExactNumber& a, const ExactNumber& b);
    friend ExactNumber operator/(const ExactNumber& a, const ExactNumber& b);  // b not 0
    ExactNumber& operator+=(const ExactNumber& b) { return *this = *this + b; }
    ExactNumber& operator-=(const ExactNumber& b) { return *this = *this - b; }
    friend bool operator==(const ExactNumber& a, const ExactNumber& b) { return (a <=> b) == 0; }
    friend std::strong_ordering operator<=>(const ExactNumber& a, const ExactNumber& b);

    // The double nearest the value (a tie to even): one rounding of the exact fraction; beyond the doubles'
    // range the largest double of its sign.
    double ToDouble() const;
    // The largest multiple of 10^-places not above the value (a cut towards minus infinity).
    ExactNumber FloorToPlaces(int places) const;
    // The decimal exponent of the leading digit: 10^e <= |v| < 10^(e + 1). 0 for 0.
    int LeadingExponent() const;
    // The digits of |v| down to the place 10^-places (cut towards zero), and whether any digit follows.
    ExactDigits DigitsTo(int places) const;

  private:
    BigInt num_;
    BigInt den_ = 1;
};

// A whole number times a power of ten or of two: m x 10^exponent (a decimal) or m x 2^exponent (a double's
// binary value, m odd). 0 is {0, 0}.
struct ScaledWhole {
    int64_t mantissa = 0;
    int exponent = 0;
};
// The decimal a double reads as, its fewest digits that read back as it, without trailing zeros ({0, 0} for
// 0 or a value that is not finite).
ScaledWhole DecimalDigitsOf(double v);

// Values as whole numbers of units of one fraction, 10^-places x 2^-bits: each value either the decimal a
// double reads as (the digits it was typed as) or a double's own binary value (a figure the program computed,
// whose double is exactly what it holds). Sums and squares of units are then exact. Where every unit fits 53
// bits (decimals of one size, or computed values of one size: the usual cases) they are kept as 64-bit
// numbers as well, for quick sums.
class ExactUnits {
  public:
    ExactUnits() = default;
    // Of the decimals doubles read as; a value that is not finite counts as 0.
    explicit ExactUnits(const std::vector<double>& values);
    // Of decimals already read as their digits (DecimalDigitsOf, or a single's ReadSingle).
    explicit ExactUnits(std::span<const ScaledWhole> decimals);
    // Of each such decimal less one decimal `less` (results less a target), exactly: the difference can hold
    // more digits than either (1.234567E-20 less 3E+09), and is never rounded to a double's or a single's.
    ExactUnits(std::span<const ScaledWhole> decimals, const ScaledWhole& less);
    // Of exact values: decimals and dyadic fractions (figures the program derived to many places), whose
    // denominators are a power of two times a power of five; any other denominator brings the units to a
    // common multiple of them all.
    explicit ExactUnits(std::span<const ExactNumber> values);
    size_t Size() const { return size_; }
    bool Narrow() const { return narrow_; }
    int64_t NarrowUnit(size_t i) const { return store_->narrowUnits[i]; }  // where Narrow()
    // Where the units are not narrow but every one lies within 2^kMediumBits (figures the program derived,
    // held to some hundred bits), they are kept in 128 bits as well.
    static constexpr int kMediumBits = 100;
    bool Medium() const { return !store_->mediumUnits.empty(); }
    BigInt::Int128 MediumUnit(size_t i) const { return store_->mediumUnits[i]; }  // where Medium()
    BigInt Unit(size_t i) const { return narrow_ ? BigInt(store_->narrowUnits[i]) : store_->units[i]; }
    const BigInt& Denominator() const { return denominator_; }
    ExactNumber Value(size_t i) const { return {Unit(i), denominator_}; }

  private:
    // The units themselves, never changed once taken: copies of the values (an analysis hands them from
    // step to step) share them.
    struct Store {
        std::vector<int64_t> narrowUnits;
        std::vector<BigInt> units;
        std::vector<BigInt::Int128> mediumUnits;
    };
    size_t size_ = 0;
    bool narrow_ = true;
    static std::shared_ptr<const Store> NoUnits();
    void Take(std::span<const ScaledWhole> scaled, const ScaledWhole& less);
    static void KeepMedium(Store& store);
    std::shared_ptr<const Store> store_ = NoUnits();
    BigInt denominator_ = 1;
};

// The exact sum of values with whole weights, each value the decimal it reads as: w1 x1 + w2 x2 + ...
// False where a value is not finite.
struct WeightedDecimal {
    double value = 0;
    int64_t weight = 1;  // |weight| below 10^15
};
bool ExactSumOfDecimals(std::span<const WeightedDecimal> terms, ExactNumber& sum);

}  // namespace kv
