#pragma once
// A whole number of 256 bits (two's complement), for the ANOVA's exact sums: squares of deviations of values
// of up to 53-bit units, summed over every value and times the level counts' common multiple, an error DOF
// and 100, pass 128 bits but stay well within 256. Only what those sums and their decimal cut need.
#include <array>
#include <compare>
#include <cstdint>

namespace kv {

class WideInteger {
  public:
    __extension__ typedef __int128 Narrow;
    __extension__ typedef unsigned __int128 NarrowUnsigned;

    constexpr WideInteger() = default;
    constexpr WideInteger(Narrow v) {  // NOLINT(google-explicit-constructor): a widening, never a loss
        const NarrowUnsigned u = static_cast<NarrowUnsigned>(v);
        limb_[0] = static_cast<uint64_t>(u);
        limb_[1] = static_cast<uint64_t>(u >> 64);
        limb_[2] = limb_[3] = v < 0 ? ~uint64_t{0} : 0;
    }

    bool Negative() const { return (limb_[3] >> 63) != 0; }
    bool IsZero() const { return (limb_[0] | limb_[1] | limb_[2] | limb_[3]) == 0; }
    // The value where it fits 128 bits unsigned (a non-negative value below 2^128).
    bool FitsNarrowUnsigned() const { return limb_[2] == 0 && limb_[3] == 0; }
    NarrowUnsigned LowBits() const { return static_cast<NarrowUnsigned>(limb_[1]) << 64 | limb_[0]; }

    friend WideInteger operator+(const WideInteger& a, const WideInteger& b) {
        WideInteger s;
        uint64_t carry = 0;
        for (int i = 0; i < 4; ++i) {
            const NarrowUnsigned t = static_cast<NarrowUnsigned>(a.limb_[i]) + b.limb_[i] + carry;
            s.limb_[i] = static_cast<uint64_t>(t);
            carry = static_cast<uint64_t>(t >> 64);
        }
        return s;
    }
    WideInteger operator-() const {
        WideInteger n;
        for (int i = 0; i < 4; ++i) n.limb_[i] = ~limb_[i];
        return n + WideInteger(1);
    }
    friend WideInteger operator-(const WideInteger& a, const WideInteger& b) { return a + -b; }
    WideInteger& operator+=(const WideInteger& b) { return *this = *this + b; }
    // The product modulo 2^256 (the sums' bounds keep it exact).
    friend WideInteger operator*(const WideInteger& a, const WideInteger& b) {
        WideInteger p;
        for (int i = 0; i < 4; ++i) {
            uint64_t carry = 0;
            for (int j = 0; i + j < 4; ++j) {
                const NarrowUnsigned t =
                    static_cast<NarrowUnsigned>(a.limb_[i]) * b.limb_[j] + p.limb_[i + j] + carry;
                p.limb_[i + j] = static_cast<uint64_t>(t);
                carry = static_cast<uint64_t>(t >> 64);
            }
        }
        return p;
    }
    friend bool operator==(const WideInteger& a, const WideInteger& b) = default;
    friend std::strong_ordering operator<=>(const WideInteger& a, const WideInteger& b) {
        if (a.Negative() != b.Negative())
            return a.Negative() ? std::strong_ordering::less : std::strong_ordering::greater;
        for (int i = 3; i >= 0; --i)
            if (a.limb_[i] != b.limb_[i]) return a.limb_[i] <=> b.limb_[i];
        return std::strong_ordering::equal;
    }

    double ToDouble() const {
        if (Negative()) return -(-*this).ToDouble();
        double v = 0;
        for (int i = 3; i >= 0; --i) v = v * 0x1p64 + static_cast<double>(limb_[i]);
        return v;
    }

    // The quotient of a non-negative number by a positive one, and the remainder (shift and subtract).
    static WideInteger Divide(const WideInteger& n, const WideInteger& d, WideInteger& rest) {
        WideInteger q;
        rest = WideInteger();
        if (n.FitsNarrowUnsigned() && d.FitsNarrowUnsigned()) {
            q = FromUnsigned(n.LowBits() / d.LowBits());
            rest = FromUnsigned(n.LowBits() % d.LowBits());
            return q;
        }
        for (int bit = n.BitLength() - 1; bit >= 0; --bit) {
            rest = rest.Doubled();
            rest.limb_[0] |= (n.limb_[bit / 64] >> (bit % 64)) & 1;
            if (rest >= d) {
                rest = rest - d;
                q.limb_[bit / 64] |= uint64_t{1} << (bit % 64);
            }
        }
        return q;
    }

  private:
    static WideInteger FromUnsigned(NarrowUnsigned u) {
        WideInteger w;
        w.limb_[0] = static_cast<uint64_t>(u);
        w.limb_[1] = static_cast<uint64_t>(u >> 64);
        return w;
    }
    WideInteger Doubled() const {
        WideInteger w;
        for (int i = 3; i >= 0; --i) w.limb_[i] = limb_[i] << 1 | (i > 0 ? limb_[i - 1] >> 63 : 0);
        return w;
    }
    int BitLength() const {
        for (int i = 3; i >= 0; --i)
            if (limb_[i] != 0) return 64 * i + 64 - __builtin_clzll(limb_[i]);
        return 0;
    }

    std::array<uint64_t, 4> limb_{};
};

}  // namespace kv
