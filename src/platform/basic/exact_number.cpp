#include "platform/basic/exact_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace kv {

// ---- Limbs ----

void Limbs::Reserve(size_t n) {
    if (n <= capacity_) return;
    const size_t capacity = std::max(n, 2 * capacity_);
    auto* grown = new uint32_t[capacity];
    std::memcpy(grown, data(), size_ * sizeof(uint32_t));
    delete[] heap_;
    heap_ = grown;
    capacity_ = capacity;
}

void Limbs::CopyFrom(const Limbs& o) {
    Reserve(o.size_);
    std::memcpy(data(), o.data(), o.size_ * sizeof(uint32_t));
    size_ = o.size_;
}

void Limbs::MoveFrom(Limbs& o) {
    if (o.heap_ != nullptr) {
        heap_ = o.heap_;
        capacity_ = o.capacity_;
        size_ = o.size_;
        o.heap_ = nullptr;
        o.capacity_ = kInPlace;
        o.size_ = 0;
        return;
    }
    std::memcpy(inline_, o.inline_, o.size_ * sizeof(uint32_t));
    size_ = o.size_;
}

void Limbs::Release() {
    delete[] heap_;
    heap_ = nullptr;
    capacity_ = kInPlace;
    size_ = 0;
}

bool operator==(const Limbs& a, const Limbs& b) {
    return a.size_ == b.size_ && std::memcmp(a.data(), b.data(), a.size_ * sizeof(uint32_t)) == 0;
}

// ---- BigInt ----

uint64_t BigInt::ShortMagnitude() const {
    return limbs_.empty() ? 0 : (limbs_.size() > 1 ? uint64_t{limbs_[1]} << 32 : 0) | limbs_[0];
}

BigInt BigInt::OfMagnitude(bool negative, UInt128 m) {
    BigInt b;
    if (m == 0) return b;
    const auto high = static_cast<uint64_t>(m >> 64), low = static_cast<uint64_t>(m);
    const size_t n = high != 0 ? (high >> 32 != 0 ? 4 : 3) : (low >> 32 != 0 ? 2 : 1);
    b.limbs_.resize(n);  // in place: at most four limbs
    for (size_t i = 0; i < n; ++i, m >>= 32) b.limbs_[i] = static_cast<uint32_t>(m);
    b.negative_ = negative;
    return b;
}

BigInt::BigInt(int64_t v) {
    negative_ = v < 0;
    uint64_t m = negative_ ? ~static_cast<uint64_t>(v) + 1 : static_cast<uint64_t>(v);
    while (m != 0) {
        limbs_.push_back(static_cast<uint32_t>(m));
        m >>= 32;
    }
}

BigInt BigInt::FromInt128(Int128 v) {
    return OfMagnitude(v < 0, v < 0 ? ~static_cast<UInt128>(v) + 1 : static_cast<UInt128>(v));
}

BigInt BigInt::PowerOfTen(int k) {
    static std::vector<BigInt> powers{BigInt(1)};
    if (k < 0) k = 0;
    // Kept as they are made: the cuts and the decimals ask for the same few again and again.
    constexpr int kKept = 700;
    if (k < kKept) {
        while (static_cast<int>(powers.size()) <= k) powers.push_back(powers.back() * BigInt(10));
        return powers[static_cast<size_t>(k)];
    }
    // Beyond, a kept one times a power of 10^kKept made by squarings, not a product for every ten.
    BigInt power = PowerOfTen(k % kKept), square = PowerOfTen(kKept - 1) * BigInt(10);
    for (int n = k / kKept; n != 0; n >>= 1) {
        if ((n & 1) != 0) power *= square;
        if (n > 1) square *= square;
    }
    return power;
}

BigInt BigInt::PowerOfTwo(int k) { return BigInt(1).Shifted(std::max(k, 0)); }

void BigInt::Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    if (limbs_.empty()) negative_ = false;
}

int BigInt::BitLength() const {
    if (limbs_.empty()) return 0;
    return static_cast<int>(32 * (limbs_.size() - 1)) + 32 - __builtin_clz(limbs_.back());
}

bool BigInt::FitsInt64() const {
    if (!Short()) return false;
    const uint64_t m = ShortMagnitude();
    return negative_ ? m <= uint64_t{1} << 63 : m < uint64_t{1} << 63;
}

bool BigInt::MagnitudeFits128(UInt128& magnitude) const {
    if (limbs_.size() > 4) return false;
    magnitude = 0;
    for (size_t i = limbs_.size(); i-- > 0;) magnitude = (magnitude << 32) | limbs_[i];
    return true;
}

int64_t BigInt::ToInt64() const {
    const uint64_t m = ShortMagnitude();
    return negative_ ? static_cast<int64_t>(~m + 1) : static_cast<int64_t>(m);
}

BigInt BigInt::operator-() const {
    BigInt b = *this;
    if (!b.limbs_.empty()) b.negative_ = !b.negative_;
    return b;
}

BigInt BigInt::Abs() const {
    BigInt b = *this;
    b.negative_ = false;
    return b;
}

int BigInt::CompareMagnitude(const BigInt& a, const BigInt& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (size_t i = a.limbs_.size(); i-- > 0;)
        if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    return 0;
}

void BigInt::AddMagnitude(Limbs& a, const Limbs& b) {
    if (a.size() < b.size()) a.resize(b.size(), 0);
    uint64_t carry = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const uint64_t s = uint64_t{a[i]} + (i < b.size() ? b[i] : 0) + carry;
        a[i] = static_cast<uint32_t>(s);
        carry = s >> 32;
        if (carry == 0 && i >= b.size()) break;
    }
    if (carry != 0) a.push_back(static_cast<uint32_t>(carry));
}

void BigInt::SubtractMagnitude(Limbs& a, const Limbs& b) {
    int64_t borrow = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int64_t s = static_cast<int64_t>(a[i]) - (i < b.size() ? b[i] : 0) - borrow;
        borrow = s < 0 ? 1 : 0;
        if (s < 0) s += int64_t{1} << 32;
        a[i] = static_cast<uint32_t>(s);
        if (borrow == 0 && i >= b.size()) break;
    }
}

BigInt operator+(const BigInt& a, const BigInt& b) {
    if (a.Short() && b.Short()) {
        const uint64_t x = a.ShortMagnitude(), y = b.ShortMagnitude();
        if (a.negative_ == b.negative_) return BigInt::OfMagnitude(a.negative_, BigInt::UInt128{x} + y);
        return x >= y ? BigInt::OfMagnitude(a.negative_, x - y) : BigInt::OfMagnitude(b.negative_, y - x);
    }
    if (a.negative_ == b.negative_) {
        BigInt s = a;
        BigInt::AddMagnitude(s.limbs_, b.limbs_);
        s.Trim();
        return s;
    }
    // Signs differ: the larger magnitude less the smaller, with the larger's sign.
    if (BigInt::CompareMagnitude(a, b) >= 0) {
        BigInt s = a;
        BigInt::SubtractMagnitude(s.limbs_, b.limbs_);
        s.Trim();
        return s;
    }
    BigInt s = b;
    BigInt::SubtractMagnitude(s.limbs_, a.limbs_);
    s.Trim();
    return s;
}

BigInt operator-(const BigInt& a, const BigInt& b) { return a + -b; }

BigInt operator*(const BigInt& a, const BigInt& b) {
    BigInt p;
    if (a.limbs_.empty() || b.limbs_.empty()) return p;
    if (a.Short() && b.Short())
        return BigInt::OfMagnitude(a.negative_ != b.negative_,
                                   BigInt::UInt128{a.ShortMagnitude()} * b.ShortMagnitude());
    p.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
    for (size_t i = 0; i < a.limbs_.size(); ++i) {
        uint64_t carry = 0;
        const uint64_t x = a.limbs_[i];
        for (size_t j = 0; j < b.limbs_.size(); ++j) {
            const uint64_t t = x * b.limbs_[j] + p.limbs_[i + j] + carry;
            p.limbs_[i + j] = static_cast<uint32_t>(t);
            carry = t >> 32;
        }
        p.limbs_[i + b.limbs_.size()] = static_cast<uint32_t>(carry);
    }
    p.negative_ = a.negative_ != b.negative_;
    p.Trim();
    return p;
}

BigInt BigInt::Shifted(int bits) const {
    if (limbs_.empty() || bits <= 0) return *this;
    BigInt s;
    s.negative_ = negative_;
    const size_t whole = static_cast<size_t>(bits / 32);
    const int part = bits % 32;
    s.limbs_.assign(whole, 0);
    uint32_t carry = 0;
    for (uint32_t limb : limbs_) {
        s.limbs_.push_back(part == 0 ? limb : (limb << part) | carry);
        carry = part == 0 ? 0 : limb >> (32 - part);
    }
    if (carry != 0) s.limbs_.push_back(carry);
    s.Trim();
    return s;
}

BigInt BigInt::ShiftedRight(int bits) const {
    if (limbs_.empty() || bits <= 0) return *this;
    const size_t whole = static_cast<size_t>(bits / 32);
    if (whole >= limbs_.size()) return BigInt();
    const int part = bits % 32;
    BigInt s;
    s.negative_ = negative_;
    s.limbs_.resize(limbs_.size() - whole);
    for (size_t i = whole; i < limbs_.size(); ++i) {
        const uint32_t high = part != 0 && i + 1 < limbs_.size() ? limbs_[i + 1] << (32 - part) : 0;
        s.limbs_[i - whole] = (limbs_[i] >> part) | high;
    }
    s.Trim();
    return s;
}

int BigInt::TrailingZeroBits() const {
    for (size_t i = 0; i < limbs_.size(); ++i)
        if (limbs_[i] != 0) return static_cast<int>(32 * i) + __builtin_ctz(limbs_[i]);
    return 0;
}

// Long division of magnitudes (the schoolbook method, each quotient digit estimated from the top two limbs
// and corrected at most twice).
Limbs BigInt::DivideMagnitude(const Limbs& n, const Limbs& d, Limbs& rest) {
    Limbs q;
    if (n.size() < d.size()) {
        rest = n;
        return q;
    }
    if (d.size() == 1) {
        q.assign(n.size(), 0);
        uint64_t r = 0;
        for (size_t i = n.size(); i-- > 0;) {
            const uint64_t cur = (r << 32) | n[i];
            q[i] = static_cast<uint32_t>(cur / d[0]);
            r = cur % d[0];
        }
        rest.clear();
        if (r != 0) rest.push_back(static_cast<uint32_t>(r));
        return q;
    }
    // Normalised so that the divisor's top limb has its top bit set.
    const int shift = __builtin_clz(d.back());
    Limbs u(n.size() + 1, 0), v(d.size(), 0);
    for (size_t i = 0; i < d.size(); ++i)
        v[i] = (d[i] << shift) | (shift != 0 && i > 0 ? d[i - 1] >> (32 - shift) : 0);
    for (size_t i = 0; i < n.size(); ++i)
        u[i] = (n[i] << shift) | (shift != 0 && i > 0 ? n[i - 1] >> (32 - shift) : 0);
    u[n.size()] = shift != 0 ? n.back() >> (32 - shift) : 0;
    const size_t m = n.size() - d.size(), k = d.size();
    q.assign(m + 1, 0);
    const uint64_t base = uint64_t{1} << 32;
    for (size_t j = m + 1; j-- > 0;) {
        const uint64_t top = (uint64_t{u[j + k]} << 32) | u[j + k - 1];
        uint64_t qhat = top / v[k - 1], rhat = top % v[k - 1];
        while (qhat >= base || qhat * v[k - 2] > ((rhat << 32) | u[j + k - 2])) {
            --qhat;
            rhat += v[k - 1];
            if (rhat >= base) break;
        }
        // u[j..j+k] -= qhat * v
        int64_t borrow = 0;
        uint64_t carry = 0;
        for (size_t i = 0; i < k; ++i) {
            const uint64_t p = qhat * v[i] + carry;
            carry = p >> 32;
            const int64_t t = static_cast<int64_t>(u[i + j]) - borrow - static_cast<int64_t>(p & 0xffffffffu);
            u[i + j] = static_cast<uint32_t>(t);
            borrow = t < 0 ? 1 : 0;
        }
        const int64_t t = static_cast<int64_t>(u[j + k]) - borrow - static_cast<int64_t>(carry);
        u[j + k] = static_cast<uint32_t>(t);
        if (t < 0) {
            // One too many: add the divisor back.
            --qhat;
            uint64_t c = 0;
            for (size_t i = 0; i < k; ++i) {
                const uint64_t s = uint64_t{u[i + j]} + v[i] + c;
                u[i + j] = static_cast<uint32_t>(s);
                c = s >> 32;
            }
            u[j + k] = static_cast<uint32_t>(uint64_t{u[j + k]} + c);
        }
        q[j] = static_cast<uint32_t>(qhat);
    }
    rest.assign(k, 0);
    for (size_t i = 0; i < k; ++i) rest[i] = (u[i] >> shift) | (shift != 0 ? u[i + 1] << (32 - shift) : 0);
    return q;
}

BigInt BigInt::Divide(const BigInt& n, const BigInt& d, BigInt& rest) {
    BigInt q;
    rest = BigInt();
    if (d.IsZero()) return q;
    if (n.Short() && d.Short()) {
        const uint64_t x = n.ShortMagnitude(), y = d.ShortMagnitude();
        rest = OfMagnitude(n.negative_, x % y);
        return OfMagnitude(n.negative_ != d.negative_, x / y);
    }
    q.limbs_ = DivideMagnitude(n.limbs_, d.limbs_, rest.limbs_);
    q.negative_ = n.negative_ != d.negative_;
    rest.negative_ = n.negative_;
    q.Trim();
    rest.Trim();
    return q;
}

BigInt BigInt::FloorDivide(const BigInt& n, const BigInt& d) {
    BigInt rest;
    BigInt q = Divide(n, d, rest);
    if (!rest.IsZero() && (rest.Negative() != d.Negative())) q -= BigInt(1);
    return q;
}

BigInt BigInt::Gcd(BigInt a, BigInt b) {
    a = a.Abs();
    b = b.Abs();
    while (!b.IsZero()) {
        BigInt rest;
        Divide(a, b, rest);
        a = std::move(b);
        b = std::move(rest);
    }
    return a;
}

BigInt BigInt::FloorSquareRoot(const BigInt& v) {
    if (v.Sign() <= 0) return BigInt();
    // A start at or above the root, from the leading hundred bits or so in a double, raised a little beyond
    // that double's error; Newton's steps then come down to the root and stop there.
    const int shift = std::max(0, (v.BitLength() - 100) & ~1);
    const double guess = std::sqrt(v.ShiftedRight(shift).ToDouble()) * (1 + 0x1p-40) + 2;
    BigInt x = BigInt(static_cast<int64_t>(guess)).Shifted(shift / 2), rest;
    for (;;) {
        const BigInt y = Divide(x + Divide(v, x, rest), BigInt(2), rest);
        if (y >= x) return x;
        x = y;
    }
}

std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
    if (a.Sign() != b.Sign()) return a.Sign() <=> b.Sign();
    const int m = BigInt::CompareMagnitude(a, b);
    return (a.negative_ ? -m : m) <=> 0;
}

std::string BigInt::DigitsOfMagnitude() const {
    if (limbs_.empty()) return "0";
    Limbs m = limbs_, rest;
    const Limbs chunk(1, 1000000000);
    std::string out;
    while (!m.empty()) {
        m = DivideMagnitude(m, chunk, rest);
        while (!m.empty() && m.back() == 0) m.pop_back();
        uint32_t r = rest.empty() ? 0 : rest[0];
        for (int i = 0; i < 9; ++i) {
            out += static_cast<char>('0' + r % 10);
            r /= 10;
        }
    }
    while (out.size() > 1 && out.back() == '0') out.pop_back();
    std::reverse(out.begin(), out.end());
    return out;
}

namespace {

// The double nearest (q, and a little more where `sticky`) x 2^exponent, a tie to even: one rounding, at the
// last place a double keeps there (the 53rd bit, or 2^-1074 for a subnormal, so that a subnormal is not
// rounded twice); infinity where it reaches 2^1024. Where `sticky` is set, q reaches below that place.
double RoundedDouble(uint64_t q, bool sticky, int exponent) {
    if (q == 0) return 0;
    const int top = 63 - __builtin_clzll(q) + exponent;  // 2^top <= the value < 2^(top + 1)
    if (top > 1023) return std::numeric_limits<double>::infinity();
    const int place = std::max(top - 52, -1074);
    const int drop = place - exponent;  // the bits of q below that place
    if (drop <= 0) return std::ldexp(static_cast<double>(q), exponent);
    if (drop > 64) return 0;  // below half the smallest subnormal
    using UInt128 = BigInt::UInt128;
    const UInt128 rest = UInt128{q} & ((UInt128{1} << drop) - 1), half = UInt128{1} << (drop - 1);
    uint64_t m = drop == 64 ? 0 : q >> drop;
    if (rest > half || (rest == half && (sticky || (m & 1) != 0))) ++m;
    // m x 2^place is a double exactly (2^53 at most), or beyond the largest.
    return std::ldexp(static_cast<double>(m), place);
}

}  // namespace

uint64_t BigInt::LeadingBits(int& below, bool& sticky) const {
    if (Short()) {
        below = 0;
        sticky = false;
        return ShortMagnitude();
    }
    // The leading 64 bits lie within the top three limbs they start in.
    below = BitLength() - 64;
    const auto whole = static_cast<size_t>(below / 32);
    const int part = below % 32;
    UInt128 window = 0;
    for (size_t i = std::min(limbs_.size(), whole + 3); i-- > whole;) window = (window << 32) | limbs_[i];
    sticky = (window & ((UInt128{1} << part) - 1)) != 0;
    for (size_t i = 0; i < whole && !sticky; ++i) sticky = limbs_[i] != 0;
    return static_cast<uint64_t>(window >> part);
}

double BigInt::ToDouble() const {
    // Up to 64 bits the conversion itself rounds once.
    if (Short())
        return negative_ ? -static_cast<double>(ShortMagnitude()) : static_cast<double>(ShortMagnitude());
    int below = 0;
    bool sticky = false;
    const uint64_t leading = LeadingBits(below, sticky);
    const double v = RoundedDouble(leading, sticky, below);
    return negative_ ? -v : v;
}

// ---- ExactNumber ----

ExactNumber::ExactNumber(BigInt num, BigInt den) : num_(std::move(num)), den_(std::move(den)) {
    if (den_.Negative()) {
        num_ = -num_;
        den_ = -den_;
    }
    if (den_.IsZero()) {
        num_ = BigInt();
        den_ = BigInt(1);
    }
}

ExactNumber ExactNumber::OfUnits(const BigInt& units, int places) {
    if (places >= 0) return {units, BigInt::PowerOfTen(places)};
    return {units * BigInt::PowerOfTen(-places), BigInt(1)};
}

ExactNumber ExactNumber::OfDecimal(double v) {
    if (!std::isfinite(v) || v == 0) return {};
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    const std::string s(buf, res.ptr);
    const size_t e = s.find('e');
    std::string digits;
    for (size_t i = 0; i < e; ++i)
        if (s[i] >= '0' && s[i] <= '9') digits += s[i];
    // d.ddd e x: the digits times 10^(x - (count - 1))
    int written = 0;
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), written);
    const int exponent = written - static_cast<int>(digits.size() - 1);
    BigInt units;
    for (char ch : digits) units = units * BigInt(10) + BigInt(ch - '0');
    if (v < 0) units = -units;
    return OfUnits(units, -exponent);
}

ExactNumber ExactNumber::OfBinary(double v) {
    if (!std::isfinite(v) || v == 0) return {};
    int e = 0;
    const double m = std::frexp(v, &e);
    const auto whole = static_cast<int64_t>(std::ldexp(m, 53));
    const int shift = e - 53;
    if (shift >= 0) return {BigInt(whole).Shifted(shift), BigInt(1)};
    return {BigInt(whole), BigInt::PowerOfTwo(-shift)};
}

ExactNumber ExactNumber::Reduced() const {
    const BigInt g = BigInt::Gcd(num_, den_);
    if (g.IsZero() || g == BigInt(1)) return *this;
    BigInt rest;
    return {BigInt::Divide(num_, g, rest), BigInt::Divide(den_, g, rest)};
}

ExactNumber operator+(const ExactNumber& a, const ExactNumber& b) {
    if (a.den_ == b.den_) return {a.num_ + b.num_, a.den_};
    return {a.num_ * b.den_ + b.num_ * a.den_, a.den_ * b.den_};
}
ExactNumber operator-(const ExactNumber& a, const ExactNumber& b) { return a + -b; }
ExactNumber operator*(const ExactNumber& a, const ExactNumber& b) {
    return {a.num_ * b.num_, a.den_ * b.den_};
}
ExactNumber operator/(const ExactNumber& a, const ExactNumber& b) {
    return {a.num_ * b.den_, a.den_ * b.num_};
}

std::strong_ordering operator<=>(const ExactNumber& a, const ExactNumber& b) {
    if (a.Sign() != b.Sign()) return a.Sign() <=> b.Sign();
    if (a.den_ == b.den_) return a.num_ <=> b.num_;
    return a.num_ * b.den_ <=> b.num_ * a.den_;
}

int ExactNumber::LeadingExponent() const {
    if (IsZero()) return 0;
    const BigInt n = num_.Abs();
    // log10 from the bit lengths, give or take one; then checked against the powers of ten.
    int e = static_cast<int>(std::floor((n.BitLength() - den_.BitLength()) * 0.30102999566398120));
    const auto atLeast = [&](int k) {  // |v| >= 10^k
        return k >= 0 ? n >= den_ * BigInt::PowerOfTen(k) : n * BigInt::PowerOfTen(-k) >= den_;
    };
    while (!atLeast(e)) --e;
    while (atLeast(e + 1)) ++e;
    return e;
}

ExactDigits ExactNumber::DigitsTo(int places) const {
    ExactDigits d;
    if (IsZero()) return d;
    d.negative = num_.Negative();
    // floor(|v| x 10^places): the digits down to that place; the remainder says whether more follow.
    BigInt n = num_.Abs(), den = den_;
    if (places >= 0)
        n = n * BigInt::PowerOfTen(places);
    else
        den = den * BigInt::PowerOfTen(-places);
    BigInt rest;
    const BigInt whole = BigInt::Divide(n, den, rest);
    d.rest = !rest.IsZero();
    if (whole.IsZero()) {
        d.point = -places;
        return d;
    }
    d.digits = whole.DigitsOfMagnitude();
    d.point = static_cast<int>(d.digits.size()) - places;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

double ExactNumber::ToDouble() const {
    if (IsZero()) return 0;
    constexpr double kLargest = std::numeric_limits<double>::max();
    const bool negative = num_.Negative();
    // Both parts within 53 bits: each is a double exactly, and their quotient is rounded once.
    const int bn = num_.BitLength(), bd = den_.BitLength();
    if (bn <= 53 && bd <= 53) return num_.ToDouble() / den_.ToDouble();
    // 2^(bn - bd - 1) < |v| < 2^(bn - bd + 1): far beyond the doubles either way, it needs no division.
    if (bn - bd - 1 >= 1024) return negative ? -kLargest : kLargest;
    if (bn - bd + 1 <= -1075) return 0;
    // Over a power of two (a figure held as a binary fraction): the numerator's leading bits, rounded once.
    if (den_.TrailingZeroBits() == bd - 1) {
        int below = 0;
        bool sticky = false;
        const uint64_t leading = num_.LeadingBits(below, sticky);
        const double m = RoundedDouble(leading, sticky, below - (bd - 1));
        if (m == 0) return 0;  // not -0
        if (std::isinf(m)) return negative ? -kLargest : kLargest;
        return negative ? -m : m;
    }
    // Otherwise the quotient's leading 62 or 63 bits, floor(|v| x 2^scale), and whether a rest follows them,
    // rounded once where the double ends, whatever its range.
    const int scale = 62 - (bn - bd);
    uint64_t leading = 0;
    bool rest = false;
    // In 128 bits where the parts fit them: the numerator shifted keeps 62 + bd bits, the denominator shifted
    // bn - 62.
    BigInt::UInt128 n128 = 0, d128 = 0;
    if (bd <= 64 && num_.MagnitudeFits128(n128) && den_.MagnitudeFits128(d128)) {
        const BigInt::UInt128 n = scale >= 0 ? n128 << scale : n128;
        const BigInt::UInt128 d = scale >= 0 ? d128 : d128 << -scale;
        leading = static_cast<uint64_t>(n / d);
        rest = n % d != 0;
    } else {
        BigInt r;
        const BigInt n = num_.Abs();
        leading = static_cast<uint64_t>(scale >= 0 ? BigInt::Divide(n.Shifted(scale), den_, r).ToInt64()
                                                   : BigInt::Divide(n, den_.Shifted(-scale), r).ToInt64());
        rest = !r.IsZero();
    }
    const double m = RoundedDouble(leading, rest, -scale);
    if (m == 0) return 0;  // not -0
    if (std::isinf(m)) return negative ? -kLargest : kLargest;
    return negative ? -m : m;
}

ExactNumber ExactNumber::FloorToPlaces(int places) const {
    const BigInt scale = BigInt::PowerOfTen(std::abs(places));
    if (places >= 0) return {BigInt::FloorDivide(num_ * scale, den_), scale};
    return {BigInt::FloorDivide(num_, den_ * scale) * scale, BigInt(1)};
}

// ---- Units ----

namespace {

// The powers of ten a double holds exactly.
constexpr int kExactPowers = 22;
constexpr double kPowersOfTen[kExactPowers + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

ScaledWhole DecimalOf(double v) {
    // Most values are decimals of at most fifteen significant digits (every single's is). Such a value's
    // digits are the whole number m nearest |v| x 10^k (below 10^15, so within a quarter of it), where m /
    // 10^k (one rounding of two exact doubles) reads back as v; and no other decimal of fifteen digits or
    // fewer reads as v, so that those are its fewest digits.
    const double a = std::fabs(v);
    if (a >= 1e-7 && a < 1e15) {
        int e2 = 0;
        std::frexp(a, &e2);
        int k = 14 - static_cast<int>(std::floor((e2 - 1) * 0.30102999566398120));
        double scaled = k <= kExactPowers ? a * kPowersOfTen[k] : 0;
        if (scaled >= 1e15) scaled = a * kPowersOfTen[--k];
        const double m = std::nearbyint(scaled);
        if (k >= 0 && k <= kExactPowers && scaled < 1e15 && m / kPowersOfTen[k] == a) {
            auto whole = static_cast<int64_t>(m);
            int x = -k;
            // Its trailing zeros (at most fourteen) off, eight, four, two and one at a time.
            for (const auto& [power, zeros] :
                 {std::pair<int64_t, int>{100000000, 8}, {10000, 4}, {100, 2}, {10, 1}})
                if (whole % power == 0) {
                    whole /= power;
                    x += zeros;
                }
            return {v < 0 ? -whole : whole, x};
        }
    }
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    const char* e = std::find(buf, res.ptr, 'e');
    int64_t m = 0;
    int digits = 0;
    for (const char* p = buf; p < e; ++p)
        if (*p >= '0' && *p <= '9') {
            m = m * 10 + (*p - '0');
            ++digits;
        }
    int x = 0;
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), res.ptr, x);
    x -= digits - 1;
    while (m % 10 == 0) {
        m /= 10;
        ++x;
    }
    return {v < 0 ? -m : m, x};
}

}  // namespace

std::shared_ptr<const ExactUnits::Store> ExactUnits::NoUnits() {
    static const auto none = std::make_shared<const Store>();
    return none;
}

ScaledWhole DecimalDigitsOf(double v) {
    if (!std::isfinite(v) || v == 0) return {};
    return DecimalOf(v);
}

ExactUnits::ExactUnits(const std::vector<double>& values) {
    std::vector<ScaledWhole> scaled(values.size());
    for (size_t i = 0; i < values.size(); ++i) scaled[i] = DecimalDigitsOf(values[i]);
    Take(scaled, {});
}

ExactUnits::ExactUnits(std::span<const ScaledWhole> decimals) { Take(decimals, {}); }

ExactUnits::ExactUnits(std::span<const ScaledWhole> decimals, const ScaledWhole& less) {
    Take(decimals, less);
}

void ExactUnits::Take(std::span<const ScaledWhole> scaled, const ScaledWhole& less) {
    size_ = scaled.size();
    auto store = std::make_shared<Store>();
    // The finest decimal place among the values and the one they are taken less. A decimal's trailing zeros
    // ask for no place of theirs: they are looked at only where its last digit would be finer than the
    // finest so far.
    int places = 0;
    const auto finest = [&places](const ScaledWhole& x) {
        if (x.mantissa == 0) return;
        int place = -x.exponent;
        for (int64_t m = x.mantissa; place > places && m % 10 == 0; m /= 10) --place;
        places = std::max(places, place);
    };
    for (size_t i = 0; i < size_; ++i) finest(scaled[i]);
    finest(less);
    // Every unit below 2^53 at that place (decimals of one size, the usual case): the quick road, in whole
    // numbers of 64 bits.
    constexpr int64_t kNarrowLimit = int64_t{1} << 53;
    constexpr int kNarrowTens = 15;  // 10^16 and more times any whole number passes the limit
    // The largest whole number that times 10^k stays below the limit.
    static constexpr auto kLargest = [] {
        std::array<int64_t, kNarrowTens + 1> largest{};
        int64_t power = 1;
        for (auto& l : largest) {
            l = (kNarrowLimit - 1) / power;
            power *= 10;
        }
        return largest;
    }();
    constexpr int64_t kTens[kNarrowTens + 1] = {1,
                                                10,
                                                100,
                                                1000,
                                                10000,
                                                100000,
                                                1000000,
                                                10000000,
                                                100000000,
                                                1000000000,
                                                10000000000,
                                                100000000000,
                                                1000000000000,
                                                10000000000000,
                                                100000000000000,
                                                1000000000000000};
    // A value at that place: m x 10^tens, a decimal's trailing zeros beyond the place taken off.
    struct AtPlace {
        int64_t m = 0;
        int tens = 0;
    };
    const auto atPlace = [&](const ScaledWhole& x) {
        AtPlace p{x.mantissa, places + x.exponent};
        for (; p.tens < 0; ++p.tens) p.m /= 10;
        return p;
    };
    // A value's units where they lie below 2^53; false where they do not.
    const auto narrowUnits = [&](const ScaledWhole& x, int64_t& units) {
        units = 0;
        if (x.mantissa == 0) return true;
        const AtPlace p = atPlace(x);
        const int64_t m = p.m < 0 ? -p.m : p.m;  // below 2^53
        // m x 10^tens below 2^53, decided in whole numbers.
        if (p.tens > kNarrowTens || m > kLargest[static_cast<size_t>(p.tens)]) return false;
        units = p.m * kTens[p.tens];
        return true;
    };
    int64_t lessUnits = 0;
    narrow_ = narrowUnits(less, lessUnits);
    store->narrowUnits.assign(size_, 0);
    for (size_t i = 0; i < size_ && narrow_; ++i) {
        int64_t units = 0;
        narrow_ = narrowUnits(scaled[i], units);
        // Both below 2^53, so their difference is held in 64 bits; it stays on the quick road below 2^53.
        const int64_t difference = units - lessUnits;
        narrow_ = narrow_ && difference < kNarrowLimit && difference > -kNarrowLimit;
        if (narrow_) store->narrowUnits[i] = difference;
    }
    denominator_ = BigInt::PowerOfTen(places);
    if (!narrow_) {
        const auto wholeUnits = [&](const ScaledWhole& x) {
            if (x.mantissa == 0) return BigInt();
            const AtPlace p = atPlace(x);
            return BigInt(p.m) * BigInt::PowerOfTen(p.tens);
        };
        const BigInt lessWhole = wholeUnits(less);
        store->narrowUnits.clear();
        store->units.assign(size_, BigInt());
        for (size_t i = 0; i < size_; ++i) store->units[i] = wholeUnits(scaled[i]) - lessWhole;
        KeepMedium(*store);
    }
    store_ = std::move(store);
}

void ExactUnits::KeepMedium(Store& store) {
    BigInt::UInt128 magnitude = 0;
    for (const BigInt& u : store.units)
        if (u.BitLength() > kMediumBits) return;
    store.mediumUnits.resize(store.units.size());
    for (size_t i = 0; i < store.units.size(); ++i) {
        store.units[i].MagnitudeFits128(magnitude);
        const auto m = static_cast<BigInt::Int128>(magnitude);
        store.mediumUnits[i] = store.units[i].Negative() ? -m : m;
    }
}

namespace {

// k where d is 5^k, else -1 (d > 0).
int FivesIn(const BigInt& d) {
    if (d == BigInt(1)) return 0;
    // 5^k has floor(k log2 5) + 1 bits.
    const int estimate = static_cast<int>((d.BitLength() - 1) / 2.321928094887362);
    for (int k = std::max(estimate - 1, 1); k <= estimate + 1; ++k)
        if (BigInt::PowerOfTen(k).ShiftedRight(k) == d) return k;
    return -1;
}

}  // namespace

ExactUnits::ExactUnits(std::span<const ExactNumber> values) {
    size_ = values.size();
    auto store = std::make_shared<Store>();
    // Each value as num / (10^tens x 2^twos), twos of either sign; the units are at the finest of each.
    struct Scale {
        int tens = 0, twos = 0;
        int shared = 0;  // twos taken off the numerator and the denominator alike
    };
    std::vector<Scale> scale(size_);
    int places = 0, bits = 0;
    bool general = false;
    for (size_t i = 0; i < size_ && !general; ++i) {
        if (values[i].IsZero()) continue;
        // A binary fraction need not be in lowest terms (a double's value is m / 2^k with m even at times):
        // the twos its numerator shares are taken off its denominator's.
        const BigInt& den = values[i].Denominator();
        const int twos = den.TrailingZeroBits();
        const int shared = std::min(twos, values[i].Numerator().TrailingZeroBits());
        const int fives = FivesIn(den.ShiftedRight(twos));
        general = fives < 0;
        scale[i] = {fives, twos - shared - fives, shared};
        places = std::max(places, fives);
        bits = std::max(bits, scale[i].twos);
    }
    store->units.assign(size_, BigInt());
    if (general) {
        denominator_ = BigInt(1);
        for (const ExactNumber& v : values) {
            BigInt rest;
            const BigInt g = BigInt::Gcd(denominator_, v.Denominator());
            denominator_ = BigInt::Divide(denominator_, g, rest) * v.Denominator();
        }
        for (size_t i = 0; i < size_; ++i) {
            BigInt rest;
            store->units[i] =
                values[i].Numerator() * BigInt::Divide(denominator_, values[i].Denominator(), rest);
        }
    } else {
        denominator_ = BigInt::PowerOfTen(places).Shifted(bits);
        for (size_t i = 0; i < size_; ++i) {
            if (values[i].IsZero()) continue;
            BigInt u = values[i].Numerator().ShiftedRight(scale[i].shared);
            if (places != scale[i].tens) u *= BigInt::PowerOfTen(places - scale[i].tens);
            store->units[i] = u.Shifted(bits - scale[i].twos);
        }
    }
    // Every unit below 2^53: the quick road too.
    narrow_ = std::all_of(store->units.begin(), store->units.end(),
                          [](const BigInt& u) { return u.BitLength() <= 53; });
    if (narrow_) {
        store->narrowUnits.resize(size_);
        for (size_t i = 0; i < size_; ++i) store->narrowUnits[i] = store->units[i].ToInt64();
        store->units.clear();
    } else {
        KeepMedium(*store);
    }
    store_ = std::move(store);
}

bool ExactSumOfDecimals(std::span<const WeightedDecimal> terms, ExactNumber& sum) {
    // The terms summed by their decimal exponent (in 128 bits, moved into a whole number of any size before
    // they could overflow), then the sums brought to the finest place.
    __extension__ typedef __int128 Int128;
    struct Column {
        int exponent;
        Int128 narrow;
        BigInt wide;
    };
    std::vector<Column> columns;
    constexpr Int128 kFlush = static_cast<Int128>(1) << 120;
    for (const WeightedDecimal& t : terms) {
        if (!std::isfinite(t.value)) return false;
        if (t.value == 0 || t.weight == 0) continue;
        const ScaledWhole x = DecimalOf(t.value);
        auto it = std::find_if(columns.begin(), columns.end(),
                               [&](const Column& c) { return c.exponent == x.exponent; });
        if (it == columns.end()) {
            columns.push_back({x.exponent, 0, BigInt()});
            it = columns.end() - 1;
        }
        it->narrow += static_cast<Int128>(x.mantissa) * t.weight;
        if (it->narrow > kFlush || it->narrow < -kFlush) {
            it->wide += BigInt::FromInt128(it->narrow);
            it->narrow = 0;
        }
    }
    if (columns.empty()) {
        sum = ExactNumber();
        return true;
    }
    int finest = columns.front().exponent;
    for (const Column& c : columns) finest = std::min(finest, c.exponent);
    BigInt units;
    for (const Column& c : columns)
        units += (c.wide + BigInt::FromInt128(c.narrow)) * BigInt::PowerOfTen(c.exponent - finest);
    sum = ExactNumber::OfUnits(units, -finest);
    return true;
}

}  // namespace kv
