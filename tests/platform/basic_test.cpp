#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/basic/bounded_number.h"
#include "platform/basic/conversions.h"
#include "platform/basic/datetime.h"
#include "platform/basic/random.h"
#include "platform/basic/vb_error.h"
#include "platform/temp_folder.h"

namespace kv {
namespace {

using test::ErrorOf;

TEST(Conversions, ValReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},         {"abc", 0},  {"  12.5kg", 12.5}, {"1e3", 1000},  {".5", 0.5},
        {"-.25", -0.25}, {"+7", 7},   {"1 2 3", 123},     {"1,000", 1},   {"1d2", 100},
        {"2e", 2},       {"2e+x", 2}, {"&HFF", 255},      {"&HFFFF", -1}, {"&O17", 15},
        {"-", 0},        {".", 0},    {"0e-400", 0},      {"\t-3\n", -3}, {"12.5.3", 12.5},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
    EXPECT_EQ(ErrorOf([] { Val("1e400"); }), kErrOverflow);
    // Below the double range a text that is not 0 keeps its sign at the smallest double: read as 0, a
    // result of 1e-400 would be kept as 0 where 1e-50 is refused.
    const double tiniest = std::numeric_limits<double>::denorm_min();
    EXPECT_EQ(Val("1e-400"), tiniest);
    EXPECT_EQ(Val("-1e-999"), -tiniest);
    EXPECT_EQ(Val("-.0000001e-999999"), -tiniest);
    EXPECT_EQ(Val("-0.000e-999"), 0);
}

TEST(Conversions, GeneralNumberText) {
    struct Case {
        double value;
        const char* str;
    } doubles[] = {
        {0, " 0"},
        {0.5, " .5"},
        {-0.25, "-.25"},
        {3, " 3"},
        {1.0 / 3, " .333333333333333"},
        {2.0 / 3, " .666666666666667"},
        {0.1 / 3, " 3.33333333333333E-02"},
        {0.0001, " .0001"},
        {0.00001, " 1E-05"},
        {1.5e20, " 1.5E+20"},
        {1e15, " 1E+15"},
        {999999999999999.0, " 999999999999999"},
        {123.456, " 123.456"},
        {-1e-100, "-1E-100"},
        {0.1 + 0.2, " .3"},
    };
    for (const auto& c : doubles) EXPECT_EQ(Str(c.value), c.str) << c.value;
    EXPECT_EQ(CStr(-0.5), "-.5");
    EXPECT_EQ(CStr(42), "42");
    // Every digit the double has, for two values fifteen digits show alike.
    EXPECT_EQ(Str(0.1 + 0.2), StrRoundTrip(0.3));
    EXPECT_EQ(StrRoundTrip(0.1 + 0.2), " .30000000000000004");
    EXPECT_EQ(StrRoundTrip(99999 - 5e-11), " 99998.99999999996");
    EXPECT_EQ(StrRoundTrip(-1e-100), "-1E-100");

    struct SingleCase {
        float value;
        const char* str;
    } singles[] = {
        {0.1f, " .1"},
        {1.0f / 3, " .3333333"},
        {2.0f / 3, " .6666667"},
        {1234567.0f, " 1234567"},
        {12345678.0f, " 1.234568E+07"},
        {-2.5f, "-2.5"},
        {1.0f / 30, " 3.333334E-02"},
        {100.0f, " 100"},
    };
    for (const auto& c : singles) EXPECT_EQ(StrSingle(c.value), c.str) << c.value;
    EXPECT_EQ(CStrSingle(0.7f), ".7");
}

TEST(Conversions, TrimHelpers) {
    EXPECT_EQ(TrimVar(3), "3");
    EXPECT_EQ(TrimVar(2.5), "2.5");
    EXPECT_EQ(TrimVar(-1), "-1");
    EXPECT_EQ(TrimVar(0), "0");
    EXPECT_EQ(TrimVarSingle(0.1f), ".1");
    EXPECT_EQ(TrimStr("  a b  "), "a b");
    EXPECT_EQ(TrimStr("   "), "");
}

TEST(Conversions, IntFixAndCInt) {
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(Int(2.9), 2);
    struct Case {
        double value;
        int16_t rounded;
    } cases[] = {{2.5, 2}, {3.5, 4},    {-2.5, -2},       {-3.5, -4},        {0.5, 0},
                 {1.5, 2}, {2.4999, 2}, {32767.4, 32767}, {-32768.4, -32768}};
    for (const auto& c : cases) EXPECT_EQ(CInt(c.value), c.rounded) << c.value;
    EXPECT_EQ(ErrorOf([] { CInt(32767.5); }), kErrOverflow);
    EXPECT_EQ(ErrorOf([] { CInt(-40000); }), kErrOverflow);
    EXPECT_EQ(ErrorOf([] { CInt(std::numeric_limits<double>::quiet_NaN()); }), kErrOverflow);
    EXPECT_EQ(CLng(100000.5), 100000);
    EXPECT_EQ(ErrorOf([] { CLng(3e9); }), kErrOverflow);
}

TEST(Conversions, Round3CutsToThousandthsDownwards) {
    struct Case {
        double value;
        double cut;
    } cases[] = {
        {0.7, 0.7},   {1.0 / 3, 0.333},  {2.0 / 3, 0.666}, {-1.0 / 3, -0.334},
        {0.25, 0.25}, {-0.25, -0.25},    {0.125, 0.125},   {1.0 / 8, 0.125},
        {0.0009, 0},  {-0.0001, -0.001}, {4.35, 4.35},     {1234.5678, 1234.567},
    };
    for (const auto& c : cases) EXPECT_EQ(Round3(c.value), c.cut) << c.value;
    // A long sum a hair below a thousandth shows that thousandth; a real shortfall still cuts.
    EXPECT_EQ(Round3(237 * (1 - 1e-13)), 237);
    EXPECT_EQ(Round3(-2.5 * (1 + 1e-13)), -2.5);
    EXPECT_EQ(Round3(236.9999999), 236.999);
    EXPECT_EQ(Round3(1234.5679999), 1234.567);
    // Single precision stays single: the cut value equals the single nearest the thousandths.
    EXPECT_EQ(Round3(0.7f), 0.7f);
    EXPECT_EQ(Round3(2.0f / 3), 0.666f);
    EXPECT_EQ(Round3(-1.0f / 3), -0.334f);
    EXPECT_EQ(Round3(4.35f), 4.35f);
    EXPECT_EQ(StrSingle(Round3(0.7f)), " .7");
}

// The cut is taken on the decimal a value prints as: binary noise below it never costs the last place.
TEST(Conversions, CutToDecimalsCutsThePrintedDecimalDownwards) {
    const struct {
        double value;
        int places;
        double cut;
    } cases[] = {
        {0.29 * 100, 4, 29},      // 28.999999999999996 in binary
        {1.005 * 1000, 4, 1005},  // 1004.9999999999999
        {-1.1 * 3, 4, -3.3},      // -3.3000000000000003 would cut to -3.3001
        {0.57, 4, 0.57},          // 5699.999999999999 ten-thousandths
        {-1.23456, 4, -1.2346},   // a real shortfall cuts down, negatives away from 0
        {-0.99999, 4, -1},        // the carry reaches the units
        {0.00001, 4, 0},          // all digits dropped
        {-0.00001, 4, -0.0001},  {-123.45, 0, -124},
        {123.45, 0, 123},        {1e300, 4, 1e300},  // no decimals to cut
    };
    for (const auto& c : cases) EXPECT_EQ(CutToDecimals(c.value, c.places), c.cut) << c.value;
    EXPECT_EQ(CutToDecimals(0, 4), 0);
    EXPECT_TRUE(std::isinf(CutToDecimals(-HUGE_VAL, 4)));
}

// A figure is cut, never rounded, at its last decimal, in any size: the noise of a computed value only lifts
// it onto a boundary it sits a hair below.
TEST(Conversions, CutToDecimalsCutsNeverRoundsInAnySize) {
    const struct {
        double v;
        int decimals;
        double cut;
    } cases[] = {
        {0.9, 3, 0.9},
        {15000 * ((5.01 - 5.0) * (5.01 - 5.0)), 3, 1.5},  // 1.4999999999999363 in binary
        {-1.0 / 3, 3, -0.334},
        {std::pow(10.0, 8.5), 3, 316227766.016},  // 316227766.0168, not .017
        {1387032519.3937, 3, 1387032519.393},
        {2.77e11 + 0.9999, 2, 2.77e11 + 0.99},
        {1e300, 3, 1e300},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(CutToDecimals(c.v, c.decimals), c.cut) << c.v;
}

// A decimal of 13 to 15 significant digits is the figure itself at its own places, of either sign, however
// its binary value lies beside it; cut to fewer places it loses only the digits beyond them.
TEST(Conversions, CutToDecimalsKeepsAnExactDecimalOfFifteenDigits) {
    const struct {
        double v;
        int places;
        double cut;
    } cases[] = {
        {2717292878.9721, 4, 2717292878.9721},     {-2717292878.9721, 4, -2717292878.9721},
        {1387032519.3937, 4, 1387032519.3937},     {99999999999.9999, 4, 99999999999.9999},
        {50977500179.4267, 4, 50977500179.4267},   {-89595454427.9907, 4, -89595454427.9907},
        {8860700033884.29, 2, 8860700033884.29},   {-639225177346.06, 2, -639225177346.06},
        {-9808196736.17744, 5, -9808196736.17744}, {-633985329.70105, 5, -633985329.70105},
        {2717292878.9721, 3, 2717292878.972},      {-2717292878.9721, 3, -2717292878.973},
        {99999999999.9999, 2, 99999999999.99},     {-99999999999.9999, 0, -100000000000},
    };
    for (const auto& c : cases) EXPECT_EQ(CutToDecimals(c.v, c.places), c.cut) << Str(c.v) << " " << c.places;
}

// A difference of two typed decimals is the decimal difference, correctly rounded, of either sign, where the
// binary one keeps both values' representation errors (100.0003 - 99.9997 = .0005999999999914962).
TEST(Conversions, DifferenceOfDecimalsIsExactOnTheTypedDigits) {
    const struct {
        double a, b, difference;
    } cases[] = {
        {100.0003, 99.9997, 0.0006},
        {99.9997, 100.0003, -0.0006},
        {2500.000798, 2499.999202, 0.001596},
        {65.00003, -64.99997, 130},
        {-1e-320, 2e-320, -3e-320},  // subnormals keep their digits
        {1e30, 1e-30, 1e30},         // digits far apart: the larger stands
        {0.1, 0, 0.1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DifferenceOfDecimals(c.a, c.b), c.difference) << c.a << " - " << c.b;
    EXPECT_NE(100.0003 - 99.9997, 0.0006);
    EXPECT_TRUE(std::isinf(DifferenceOfDecimals(1.7e308, -1.7e308)));
    EXPECT_TRUE(std::isnan(DifferenceOfDecimals(HUGE_VAL, HUGE_VAL)));
}

// A weighted sum of typed decimals is the decimal sum, rounded once; its sign is exact, so that a value typed
// on a boundary two decimals make is on it, whatever their binary values.
TEST(Conversions, SumOfDecimalsIsExactOnTheTypedDigits) {
    const struct {
        std::vector<WeightedDecimal> terms;
        double sum;
        int sign;
    } cases[] = {
        {{{5.5555, 1}, {6.5, 3}}, 25.0555, 1},
        {{{5.5555, 1}, {6.5, -3}}, -13.9445, -1},
        {{{0.111, 6}}, 0.666, 1},
        {{{-0.053, 1}, {-0.0505, 1}, {-0.0365, 1}}, -0.14, -1},
        // Level averages near 100000 less three times their grand average: the total of three contributions.
        {{{99999.947, 1}, {99999.9495, 1}, {99999.9635, 1}, {100000, -3}}, -0.14, -1},
        // Best 10008.4 plus its distance to the worst 10003.2 less the reading 10013.6: on the boundary.
        {{{10008.4, 2}, {10003.2, -1}, {10013.6, -1}}, 0, 0},
        {{{1700000000.001, 1}, {-1700000000.001, 1}}, 0, 0},
        {{{1e30, 1}, {1e-30, -1}}, 1e30, 1},
        {{{-1e-320, 1}, {2e-320, -1}}, -3e-320, -1},
        {{}, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SumOfDecimals(c.terms), c.sum) << c.sum;
        EXPECT_EQ(SignOfDecimalSum(c.terms), c.sign) << c.sum;
    }
    EXPECT_NE(10008.4 + (10008.4 - 10003.2), 10013.6);
    EXPECT_NE(5.5555 + 3 * 6.5, 25.0555);
    // Beyond the doubles, and values that are no number, take the binary sum and its sign.
    EXPECT_TRUE(std::isinf(SumOfDecimals({{1.7e308, 1}, {1.7e308, 1}})));
    EXPECT_EQ(SignOfDecimalSum({{1.7e308, 1}, {1.7e308, 1}}), 1);
    EXPECT_EQ(SignOfDecimalSum({{-HUGE_VAL, 1}, {1, 1}}), -1);
    EXPECT_EQ(SignOfDecimalSum({{std::nan(""), 1}}), 0);
    EXPECT_EQ(MeanOfDecimals({1000000000001.001, 1000000000001.002, 1000000000001.003}), 1000000000001.002);
    EXPECT_EQ(MeanOfDecimals({-1700000000.001, 0, 1700000000.001}), 0);
    EXPECT_EQ(MeanOfDecimals({1, 2}), 1.5);
}

// The decimal of a single is the decimal its text shows, read back: the same double, to the last bit, as
// Val(CStrSingle(v)), for every kind of single. Random bit patterns; every single within a few hundred
// places of each power of ten (where the leading digit moves); singles whose eighth digit is an exact half,
// which go to the even seventh as the text does; the ends of the range, subnormals, zeros, infinities.
TEST(Conversions, DecimalOfSingleIsTheDecimalItsTextShows) {
    const auto bitsOf = [](float f) {
        uint32_t u = 0;
        std::memcpy(&u, &f, sizeof u);
        return u;
    };
    const auto singleOf = [](uint32_t u) {
        float f = 0;
        std::memcpy(&f, &u, sizeof f);
        return f;
    };
    std::vector<float> singles;
    std::mt19937 random(63);
    for (int k = 0; k < 20000; ++k) singles.push_back(singleOf(static_cast<uint32_t>(random())));
    for (int e = -45; e <= 38; ++e) {
        const uint32_t at = bitsOf(static_cast<float>(std::pow(10.0, e)));
        for (uint32_t u = at > 200 ? at - 200 : 0; u <= at + 200 && u < 0x7f800000u; ++u)
            singles.push_back(singleOf(u));
    }
    for (int n = 10000005; n < (1 << 24); n += 490)
        singles.push_back(static_cast<float>(n));  // 1.0000005E+07
    for (int odd = 129; odd < 1280; odd += 2)
        singles.push_back(static_cast<float>(odd / 128.0));  // 1.0078125
    const float most = std::numeric_limits<float>::max(), least = std::numeric_limits<float>::denorm_min();
    singles.insert(singles.end(), {most, std::nextafter(most, 0.0f), least, 3 * least, 0.0f, -0.0f,
                                   std::numeric_limits<float>::infinity(),
                                   std::numeric_limits<float>::quiet_NaN(), 5.505f, 10000.1f, 1.1f, 0.7f});
    int differ = 0;
    for (float f : singles)
        for (float v : {f, -f}) {
            const double fast = DecimalOfSingle(v), text = Val(CStrSingle(v));
            if (std::memcmp(&fast, &text, sizeof fast) != 0 && ++differ <= 10)
                ADD_FAILURE() << CStrSingle(v) << ": " << StrRoundTrip(fast) << " against "
                              << StrRoundTrip(text);
            // Read with its digits, the same decimal: the digits (their trailing zeros off) are those the
            // double reads as.
            const SingleDecimal read = ReadSingle(v);
            const ScaledWhole digits = DecimalDigitsOf(text);
            ScaledWhole own = read.digits;
            for (; own.mantissa != 0 && own.mantissa % 10 == 0; ++own.exponent) own.mantissa /= 10;
            if ((std::memcmp(&read.value, &text, sizeof text) != 0 || own.mantissa != digits.mantissa ||
                 own.exponent != digits.exponent) &&
                ++differ <= 10)
                ADD_FAILURE() << CStrSingle(v) << ": digits " << read.digits.mantissa << "E"
                              << read.digits.exponent << " against " << digits.mantissa << "E"
                              << digits.exponent;
        }
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(DecimalOfSingle(5.505f), 5.505);
    EXPECT_EQ(DecimalOfSingle(-10000.1f), -10000.1);
    const std::vector<float> run = {5.505f, -0.0f, 1e-30f};
    EXPECT_EQ(DecimalsOfSingles(run), (std::vector<double>{5.505, 0, 1e-30}));
}

// The decimals an analysis keeps of its copy are those of the singles it is asked for, never of an earlier
// run: a changed value, a run of another length, and -0 beside 0 (other bits, the same decimal) are read
// anew.
TEST(Conversions, DecimalsKeptOfARunAreThoseOfTheSinglesAskedFor) {
    SinglesAsDecimals kept;
    std::vector<float> run = {5.505f, 10000.1f};
    EXPECT_EQ(kept.Of(run), (std::vector<double>{5.505, 10000.1}));
    EXPECT_EQ(kept.Units().Value(1), ExactNumber::OfDecimal(10000.1));
    run[1] = 10000.2f;
    EXPECT_EQ(kept.Of(run), (std::vector<double>{5.505, 10000.2}));
    EXPECT_EQ(kept.Units().Value(1), ExactNumber::OfDecimal(10000.2));  // the units follow the run
    run.push_back(-0.0f);
    EXPECT_EQ(kept.Of(run), (std::vector<double>{5.505, 10000.2, 0}));
    run.pop_back();
    EXPECT_EQ(kept.Of(run), (std::vector<double>{5.505, 10000.2}));
    EXPECT_TRUE(kept.Of({}).empty());
}

TEST(Conversions, SmallFiguresKeepTheirDigits) {
    // The display's own text wherever it shows 3 or more significant digits; 4 digits where it would not.
    struct Case {
        double value;
        const char* cut;        // CutKeepingDigits
        const char* thousands;  // FormatKeepingDigits with "##,##0.000"
        const char* interval;   // FormatKeepingDigits with "####.###"
    } cases[] = {
        {1234.5678, "1234.567", "1,234.568", "1234.568"},
        {0.25, ".25", "0.250", ".25"},
        {0.125, ".125", "0.125", ".125"},
        {0.7, ".7", "0.700", ".7"},
        {0, "0", "0.000", "."},
        {0.0125678, ".01256", "0.01256", ".01256"},
        {0.012, ".012", "0.01200", ".012"},
        {0.00042, ".00042", "0.0004200", ".00042"},
        {0.000042, "4.2E-05", "4.200E-05", "4.200E-05"},
        {0.0000099996, "9.999E-06", "9.999E-06", "9.999E-06"},
        {-0.00025000001, "-.0002501", "-0.0002501", "-.0002501"},
        {-0.0000042, "-4.2E-06", "-4.200E-06", "-4.200E-06"},
        {-0.0123456, "-.01235", "-0.01235", "-.01235"},
        {0.01253, ".01253", "0.01253", ".01253"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CutKeepingDigits(c.value), c.cut) << c.value;
        EXPECT_EQ(FormatKeepingDigits(c.value, "##,##0.000"), c.thousands) << c.value;
        EXPECT_EQ(FormatKeepingDigits(c.value, "####.###"), c.interval) << c.value;
    }
    // Rounding noise of a zero beside quantities of size 10 keeps the display's text.
    EXPECT_EQ(CutKeepingDigits(3e-15, 10), "0");
    EXPECT_EQ(FormatKeepingDigits(-3e-15, "#####0.0##", 10), "0.0");
    // A pattern with more places needs fewer extra: 0.00042 shows 2 digits in "#####0.0####".
    EXPECT_EQ(FormatKeepingDigits(0.000421234, "#####0.0####"), "0.0004212");
    EXPECT_EQ(FormatKeepingDigits(0.00421234, "#####0.0####"), "0.00421");
}

// An exact figure keeps its digits as a double's does, each decided on the exact value: the same texts where
// the double holds the decimal, and where it does not, no hair taken for a boundary (a tenth less 1E-30 is
// .09999), the rounding half away from zero of a figure beyond the double's digits and of a tie a double
// cannot hold.
TEST(Conversions, ExactFiguresKeepTheirDigits) {
    for (double v : {1234.5678, 0.25, 0.0125678, 0.012, 0.00042, 0.000042, 0.0000099996, -0.00025000001,
                     -0.0000042, -0.0123456, 0.0, 1e-30, -1.2345e-7})
        for (const char* pattern : {"##,##0.000", "####.###", "#####0.0####", "####.#####"})
            EXPECT_EQ(FormatKeepingDigits(ExactNumber::OfDecimal(v), pattern),
                      FormatKeepingDigits(v, pattern))
                << v << " in " << pattern;
    const ExactNumber tenth = ExactNumber(1) / ExactNumber(10);
    const ExactNumber hair = ExactNumber(1) / ExactNumber(BigInt::PowerOfTen(30), 1);
    const ExactNumber big =
        ExactNumber(BigInt::PowerOfTen(19), 1) * ExactNumber(12) + ExactNumber(3) / ExactNumber(4);
    const struct {
        ExactNumber value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {tenth - hair, "####.###", ".09999"},
        {-(tenth - hair), "####.###", "-.1"},  // cut toward minus infinity onto -.1000
        {tenth, "####.###", ".1"},
        {hair * ExactNumber(12345678), "####.###", "1.234E-23"},
        {big, "####.#####", "120000000000000000000.75"},
        {big + hair, "0.0", "120000000000000000000.8"},
        {ExactNumber(10005) / ExactNumber(10000), "0.000", "1.001"},
        {-ExactNumber(10005) / ExactNumber(10000), "0.000", "-1.001"},
        {ExactNumber(10005) / ExactNumber(10000) - hair, "0.000", "1.000"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatKeepingDigits(c.value, c.pattern), c.text) << c.text;
}

// The noise of a figure computed from data of a size is a few units in the last place of that size, in every
// routine that keeps digits: what it leaves of a zero is 0, a figure it leaves a hair below a boundary is on
// it, and a real figure beyond it keeps its digits, however large the data.
TEST(Conversions, TheDataNoiseIsAFewUnitsInTheLastPlaceOfTheDataSize) {
    EXPECT_EQ(DataNoise(1e6), kDataNoiseUlps * std::ldexp(1.0, 19 - 52));  // 1E+6 = 1.9 x 2^19
    EXPECT_EQ(DataNoise(-1e6), DataNoise(1e6));
    EXPECT_EQ(DataNoise(1.7e9), kDataNoiseUlps * std::ldexp(1.0, 30 - 52));
    EXPECT_EQ(DataNoise(0), 0);
    EXPECT_EQ(DataNoise(HUGE_VAL), 0);
    EXPECT_EQ(DataNoise(1e-320), kDataNoiseUlps * std::numeric_limits<double>::denorm_min());
    EXPECT_LT(DataNoise(1e12), 0.001);  // a thousandth beside 10^12 is a real spread
    const struct {
        double value, dataSize;
        const char* cut;       // CutKeepingDigits
        const char* interval;  // FormatKeepingDigits with "####.###"
    } cases[] = {
        {-1e-12, 1e6, "0", "."},  // noise of a zero, not -.001
        {3e-10, 1e6, "0", "."},
        {2e-5, 1e6, "2E-05", "2.000E-05"},  // a real figure beside 10^6
        {0.001, 1.7e9, ".001", ".001"},
        {0.001, 1e12, ".001", ".001"},
        // .00399999998 in binary beside 10^8 is .004; the noise reaches the cut of four digits
        {100000000.006 - 100000000.002, 100000000.006, ".004", ".004"},
        {-(100000000.006 - 100000000.002), 100000000.006, "-.004", "-.004"},
        {0.0039999, 100000000.006, ".003999", ".003999"},  // a real shortfall beyond the noise
        {0.0019999999999999, 0, ".002", ".002"},           // the figure's own hair, with no data size
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CutKeepingDigits(c.value, c.dataSize), c.cut) << c.value << " beside " << c.dataSize;
        EXPECT_EQ(FormatKeepingDigits(c.value, "####.###", c.dataSize), c.interval) << c.value;
        EXPECT_EQ(FormatSingleKeepingDigits(static_cast<float>(c.value), "####.###", c.dataSize), c.interval)
            << c.value;
    }
    // The cut to decimals: the noise counts as on a boundary only up to a tenth of the last place kept, so
    // that beside 10^12 (noise .00049) 1000000000000.0016 is cut to .001, not rounded to .002.
    EXPECT_EQ(CutToDecimals(1000000000000.0016, 3, 1e12), 1000000000000.001);
    // Two units of the last place below .002 beside 10^10 (.0038 of a thousandth) are on it.
    const double below = std::nextafter(std::nextafter(10000000000.002, 0.0), 0.0);
    EXPECT_EQ(CutToDecimals(below, 3, 1e10), 10000000000.002);
    EXPECT_EQ(CutToDecimals(below, 3), 10000000000.001);
    EXPECT_EQ(CutToDecimals(-1e-12, 3, 1e6), 0);
    EXPECT_EQ(CutToSignificant(std::nextafter(0.002, 0.0) - 1e-12, 4, 1e8), 0.002);
}

// Every finite double keeps four digits, from the smallest subnormal to the largest double, in both signs.
TEST(Conversions, KeptDigitsAtTheEndsOfTheRange) {
    constexpr double kMax = std::numeric_limits<double>::max();
    constexpr double kTiny = std::numeric_limits<double>::denorm_min();
    struct Case {
        double value;
        double cut;        // CutToSignificant to 4 digits
        const char* text;  // CutKeepingDigits
    } cases[] = {
        {1e-320, 1e-320, "1E-320"},
        {-1.23456e-315, -1.235e-315, "-1.235E-315"},
        {kTiny, kTiny, "4.941E-324"},
        {std::numeric_limits<double>::min(), 2.225e-308, "2.225E-308"},
        {1.2345678e-306, 1.234e-306, "1.234E-306"},
        // Large values show the general form whole (three decimals keep their digits), fifteen digits of
        // the decimal they read as, cut as every figure is: towards minus infinity, never rounded up.
        {kMax, 1.797e308, "1.79769313486231E+308"},
        {-kMax, -1.797e308, "-1.79769313486232E+308"},
        {std::nextafter(4.08e76, 0.0), 4.08e76, "4.07999999999999E+76"},  // four digits take its hair
        {1.5e15, 1.5e15, "1.5E+15"},
        {1e308, 1e308, "1E+308"},
        {-9.9996e307, -1e308, "-9.9996E+307"},
    };
    for (const auto& c : cases) {
        const double r = CutToSignificant(c.value, 4);
        EXPECT_TRUE(std::isfinite(r)) << c.value;
        EXPECT_NEAR(r / c.cut, 1, 1e-15) << c.value;
        EXPECT_EQ(CutKeepingDigits(c.value), c.text) << c.value;
        EXPECT_EQ(FormatKeepingDigits(c.value, "0.000").find_first_of("NnIi"), std::string::npos) << c.value;
    }
    // Round3KeepingDigits: three decimals where they keep three digits, four digits where they would not.
    for (auto [typed, kept] : {std::pair{.00095, .00095},
                               {.00156, .00156},
                               {-.0001234, -.0001234},
                               {2.71828, 2.718},
                               {-1.2345, -1.235},
                               {-.0015, -.0015},
                               {.1239, .123}}) {
        EXPECT_DOUBLE_EQ(Round3KeepingDigits(typed), kept) << typed;
        EXPECT_EQ(Round3KeepingDigits(static_cast<float>(typed)), static_cast<float>(kept)) << typed;
    }
    EXPECT_EQ(Round3KeepingDigits(0.7f), 0.7f);  // a single a hair below .7 is still .7
}

TEST(Conversions, FormatPatterns) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {1234.5, "##,##0.000", "1,234.500"},
        {0.25, "##,##0.000", "0.250"},
        {0, "##,##0.000", "0.000"},
        {1234567.891, "##,##0.000", "1,234,567.891"},
        {-1234.5, "##,##0.000", "-1,234.500"},
        {2.675, "0.00", "2.68"},
        {0.125, "0.00", "0.13"},
        {-0.125, "0.00", "-0.13"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {90, "##.#", "90."},
        {0.5, "#.##", ".5"},
        {0, "#.##", "."},
        {0, "#", ""},
        {7, "##", "7"},
        {123456, "####", "123456"},
        {3.14159, "###.##", "3.14"},
        {-12.3456, "###.##", "-12.35"},
        {1.5, "###0.0###", "1.5"},
        {2, "###0.0###", "2.0"},
        {1.234567, "###0.0###", "1.2346"},
        {0.05, "#0.0#####", "0.05"},
        {12.3456789, "#####0.0##", "12.346"},
        {-0.5, "#####0.0##", "-0.5"},
        {5, "00", "05"},
        {0.256, "0%", "26%"},
        {42.424, "######0.00", "42.42"},
        {14, "#0", "14"},
        {-0.001, "0.00", "0.00"},
        {1234, "0", "1234"},
        {3, "", "3"},
        {-1, "0.0;(0.0)", "(1.0)"},
        {5, "\"x=\"0", "x=5"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
    // A single's digits are its own seven, not its binary expansion.
    EXPECT_EQ(FormatSingle(2.675f, "0.00"), "2.68");
    EXPECT_EQ(Format(2.675f, "0.00"), "2.67");
}

// Exact fractions: one rounding to a double, the cut towards minus infinity from the exact value with no
// allowance, the digits of a pattern, and fifteen digits cut in the exponent form.
TEST(ExactNumbers, RoundOnceAndCutExactly) {
    const ExactNumber third = ExactNumber(1) / ExactNumber(3);
    EXPECT_EQ(third.ToDouble(), 1.0 / 3);
    EXPECT_EQ((ExactNumber(2) / ExactNumber(3)).ToDouble(), 2.0 / 3);
    EXPECT_EQ(CutExact(-third, 3).text, "-.334");
    EXPECT_EQ(CutExactKeepingDigits(ExactNumber(1) / ExactNumber(81)).text, ".01234");
    // A mean a millionth under its boundary stays under it: 98240.83899907...
    const ExactNumber mean = (ExactNumber(1061) * ExactNumber::OfDecimal(100000.1) +
                              ExactNumber(19) * ExactNumber::OfDecimal(.001)) /
                             ExactNumber(1080);
    EXPECT_EQ(CutExact(mean, 3).text, "98240.838");
    EXPECT_EQ(CutExact(ExactNumber(17778992000000) / ExactNumber(3), 3).text, "5926330666666.666");
    EXPECT_EQ(Format(ExactNumber(17778992000000) / ExactNumber(3), "0.00"), "5926330666666.67");
    // The exponent form from 10^15: fifteen digits, cut.
    const ExactNumber big = ExactNumber(BigInt(408) * BigInt::PowerOfTen(74) - BigInt(1), BigInt(1));
    EXPECT_EQ(CutExact(big, 3).text, "4.07999999999999E+76");
    EXPECT_EQ(CutExact(-big, 3).text, "-4.08E+76");
    // A bounded figure: 0 where its interval holds 0, else the cut of its top.
    EXPECT_EQ(CutBounded({ExactNumber::OfBinary(0.1) / ExactNumber(1000000), 1e-6}, 3).text, "0");
    EXPECT_EQ(CutBounded({ExactNumber::OfBinary(11.999999999999998), 4e-15}, 3).text, "12");
    EXPECT_EQ(CutBounded({ExactNumber::OfBinary(11.9999999), 4e-15}, 3).text, "11.999");
    // Decimals as whole units: quick where they fit 53 bits, of any size beyond.
    const ExactUnits narrow({1.25, -.5, 3});
    ASSERT_TRUE(narrow.Narrow());
    EXPECT_EQ(narrow.NarrowUnit(0), 125);
    EXPECT_EQ(narrow.Denominator(), BigInt(100));
    const ExactUnits wide({1e20, 1e-6});
    EXPECT_FALSE(wide.Narrow());
    EXPECT_EQ(wide.Value(0) + wide.Value(1), ExactNumber::OfDecimal(1e20) + ExactNumber::OfDecimal(1e-6));
}

// Whole numbers across the sizes their storage and arithmetic change at (32, 64 and 128 bits, the limbs kept
// in place and those beyond), against sums, products and divisions taken independently.
TEST(ExactNumbers, WholeNumbersAcrossTheirSizes) {
    const auto whole = [](const std::string& text) {
        BigInt v;
        for (char ch : text)
            if (ch != '-') v = v * BigInt(10) + BigInt(ch - '0');
        return text[0] == '-' ? -v : v;
    };
    const auto text = [](const BigInt& v) { return (v.Negative() ? "-" : "") + v.DigitsOfMagnitude(); };
    struct Case {
        const char *a, *b, *sum, *difference, *product, *quotient, *rest;
    };
    const Case cases[] = {
        {"18446744073709551615", "1", "18446744073709551616", "18446744073709551614", "18446744073709551615",
         "18446744073709551615", "0"},
        {"9223372036854775808", "-9223372036854775808", "0", "18446744073709551616",
         "-85070591730234615865843651857942052864", "-1", "0"},
        {"-18446744073709551621", "4294967296", "-18446744069414584325", "-18446744078004518917",
         "-79228162514264337615018786816", "-4294967296", "-5"},
        {"4294967295", "4294967297", "8589934592", "-2", "18446744073709551615", "0", "4294967295"},
        {"170141183460469231731687303715884105731", "-18446744073709551615",
         "170141183460469231713240559642174554116", "170141183460469231750134047789593657346",
         "-3138550867693340381747753528143363976374830650737261805565", "-9223372036854775808",
         "9223372036854775811"},
        {"8727963568087712425891397479476727340041449", "-6366805760909027985741435139224001",
         "8727963561720906664982369493735292200817448", "8727963574454518186800425465218162479265450",
         "-55569248726304962800312325019796549888026215600470704110379263405973035617449", "-1370854380",
         "4136338630095173571385595768067069"},
        {"3234476509624757991344647769100216810857203198904625400933895331391691459636928060001",
         "8727963568087712425891397479476727340041449",
         "3234476509624757991344647769100216810857211926868193488646321222789170936364268101450",
         "3234476509624757991344647769100216810857194470941057313221469439994211982909588018552",
         "282303931378403928804208726320643284249911203886425005390669692858834701530987462384296612073435097"
         "35"
         "658536436605128158498981449",
         "370587764762339443290819248344273719029517", "974450613986787378369674577637362093609868"},
        {"-9223372036854775808", "-9223372036854775808", "-18446744073709551616", "0",
         "85070591730234615865843651857942052864", "1", "0"},
        {"18446744073709551615", "18446744073709551615", "36893488147419103230", "0",
         "340282366920938463426481119284349108225", "1", "0"},
        {"-1000000000000000000000000000000", "7", "-999999999999999999999999999993",
         "-1000000000000000000000000000007", "-7000000000000000000000000000000",
         "-142857142857142857142857142857", "-1"},
    };
    for (const Case& c : cases) {
        const BigInt a = whole(c.a), b = whole(c.b);
        BigInt rest;
        EXPECT_EQ(text(a), c.a);
        EXPECT_EQ(text(a + b), c.sum) << c.a << " " << c.b;
        EXPECT_EQ(text(a - b), c.difference) << c.a << " " << c.b;
        EXPECT_EQ(text(a * b), c.product) << c.a << " " << c.b;
        EXPECT_EQ(text(BigInt::Divide(a, b, rest)), c.quotient) << c.a << " " << c.b;
        EXPECT_EQ(text(rest), c.rest) << c.a << " " << c.b;
        EXPECT_EQ(a + b <=> a, b <=> BigInt(0));
    }
    // One rounding of a quotient of parts beyond 53 bits, ties to even, a bit far below the half decisive.
    struct Quotient {
        const char *num, *den;
        double value;
    };
    const Quotient quotients[] = {
        {"10633823966279328163822077199654060033", "1180591620717411303424", 9007199254740994.0},
        {"10633823966279328163822077199654060032", "1180591620717411303424", 9007199254740992.0},
        {"10633823966279330525005318634476666879", "1180591620717411303424", 9007199254740994.0},
        {"10000000000000000000000000000000000000001", "300000000000000000000", 3.333333333333333e+19},
        {"1", "717897987691852588770249", 1.3929555690985384e-24},
        {"-508021860739623365322188197652216501772434524836001", "18446744073709551617",
         -2.75399202542014e+31},
    };
    for (const Quotient& q : quotients)
        EXPECT_EQ(ExactNumber(whole(q.num), whole(q.den)).ToDouble(), q.value) << q.num << " / " << q.den;
    // Units take each value as the decimal it reads as, whatever its count of digits and its size.
    const std::vector<double> values{
        .1,       2.675,           -99999.99, 1e-7, 1.5e-8, .30000000000000004, 999999999999999.9,
        1e15 - 1, 123456789012345, 5e22};
    const ExactUnits units(values);
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(units.Value(i), ExactNumber::OfDecimal(values[i])) << values[i];
    // Computed values held exactly as binary fractions, beside decimals or alone: on the 64-bit road where
    // every unit fits 53 bits, exact on either road.
    struct Mixed {
        std::vector<double> values;
        std::vector<uint8_t> binary;
        bool narrow;
    };
    const std::vector<Mixed> mixed{
        {{-34.123456789, -33.5, -35.25}, {1, 1, 1}, true},
        {{0x1.fffffffffffffp52, -1.0}, {1, 1}, true},
        {{0x1p53, 1.0}, {1, 1}, false},
        {{-34.123456789, 1e-300}, {1, 1}, false},
        {{.1, 2.5, 0}, {1, 0, 0}, false},
        {{.5, 2.5, 7}, {1, 0, 0}, true},
        {{.1, std::nan(""), 1e300}, {1, 1, 1}, false},
    };
    // Decimals given as digits, trailing zeros and all: the same units as their fewest digits give.
    const std::vector<std::vector<ScaledWhole>> digits{
        {{1573000, -5}, {12, -1}, {-1000000, -6}},
        {{1573000, -5}, {5, -30}},
        {{9999999, 20}, {1000000, -6}, {0, 0}},
    };
    for (const std::vector<ScaledWhole>& d : digits) {
        const ExactUnits u(d);
        std::vector<ScaledWhole> fewest = d;
        for (ScaledWhole& f : fewest)
            for (; f.mantissa != 0 && f.mantissa % 10 == 0; ++f.exponent) f.mantissa /= 10;
        const ExactUnits v(fewest);
        EXPECT_EQ(u.Narrow(), v.Narrow());
        EXPECT_EQ(u.Denominator(), v.Denominator());
        for (size_t i = 0; i < d.size(); ++i) {
            EXPECT_EQ(u.Unit(i), v.Unit(i)) << d[i].mantissa << "E" << d[i].exponent;
            const ExactNumber exact =
                d[i].exponent >= 0 ? ExactNumber(BigInt(d[i].mantissa) * BigInt::PowerOfTen(d[i].exponent), 1)
                                   : ExactNumber(BigInt(d[i].mantissa), BigInt::PowerOfTen(-d[i].exponent));
            EXPECT_EQ(u.Value(i), exact) << d[i].mantissa << "E" << d[i].exponent;
        }
    }
    for (const Mixed& m : mixed) {
        std::vector<ExactNumber> held;
        for (size_t i = 0; i < m.values.size(); ++i)
            held.push_back(m.binary[i] != 0 ? ExactNumber::OfBinary(m.values[i])
                                            : ExactNumber::OfDecimal(m.values[i]));
        const ExactUnits u{std::span<const ExactNumber>(held)};
        EXPECT_EQ(u.Narrow(), m.narrow) << m.values[0] << ", " << m.values[1];
        for (size_t i = 0; i < m.values.size(); ++i) {
            const double v = std::isfinite(m.values[i]) ? m.values[i] : 0;
            EXPECT_EQ(u.Value(i), m.binary[i] != 0 ? ExactNumber::OfBinary(v) : ExactNumber::OfDecimal(v))
                << m.values[i];
        }
    }
}

TEST(RandomSource, RepeatsFromASeedAndStaysBelowOne) {
    Randomize(42);
    std::vector<float> first;
    for (int i = 0; i < 1000; ++i) first.push_back(Rnd());
    Randomize(42);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(Rnd(), first[static_cast<size_t>(i)]);
    float lo = 1, hi = 0;
    for (int i = 0; i < 100000; ++i) {
        const float r = Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        lo = std::min(lo, r);
        hi = std::max(hi, r);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}

TEST(Dates, TextForms) {
    EXPECT_EQ(DateText({2026, 12, 10}), "12-10-2026");
    EXPECT_EQ(DateText({2027, 1, 5}), "01-05-2027");
    EXPECT_EQ(ShortDateText({2027, 1, 5}), "1/5/2027");
    SetTodayForTests(CivilDate{2026, 3, 4});
    EXPECT_EQ(DateText(), "03-04-2026");
    SetTodayForTests(std::nullopt);
    EXPECT_EQ(DateText().size(), 10u);
    const double t = Timer();
    EXPECT_GE(t, 0.0);
    EXPECT_LT(t, 86400.0);
}

}  // namespace
}  // namespace kv
