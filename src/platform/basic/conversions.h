#pragma once
// Number <-> text conversions with the customary rules of the program's run-time, independent of the
// machine's locale (the decimal point is always '.').
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "platform/basic/exact_number.h"

namespace kv {

// Leading number of a text: blanks are skipped, reading stops at the first character that cannot continue
// the number; "" and "abc" give 0. ("  12.5kg" -> 12.5, "1e3" -> 1000, ".5" -> 0.5) A magnitude below the
// double range ("1e-400") reads as the smallest double of its sign, never as 0.
double Val(const std::string& s);
// The same, but a magnitude beyond the double range ("1e999", a long run of digits) reads as the largest
// double with the text's sign instead of raising error 6: for a typed text that is then judged against a
// range.
double ValSaturated(const std::string& s);

// General number text of a double (15 significant digits) and of a single (7 significant digits):
// no leading zero before the point (".5", "-.25"), no trailing zeros, exponent form "1.5E+20" / "1E-05"
// for very large or small magnitudes. Str puts a blank before a number that is not negative; CStr does not.
std::string Str(double v);
std::string CStr(double v);
// Str with the fewest digits that read back as the double (up to 17), for two values that Str's fifteen
// digits would show alike: 99998.99999999995 and 99999.00000000005, where Str shows 99999 for both.
std::string StrRoundTrip(double v);
std::string StrSingle(float v);
std::string CStrSingle(float v);
// The general text (as CStr writes it) of the exact decimal 0.digits x 10^point, with every digit it has:
// for a figure cut from an exact value whose digits a double does not hold (31254261670852.937).
std::string DecimalText(bool negative, const std::string& digits, int point);
// A single as the decimal number it shows (and was typed as): 1.1f gives 1.1, not 1.10000002384. The one
// road by which a single the experiment keeps (a result, a per-trial value, a target) enters a computation:
// exactly Val(CStrSingle(v)) for every single (0 for -0, an infinity or NaN), without the text, so that an
// analysis can read all its singles at once. DecimalsOfSingles reads a run of them.
double DecimalOfSingle(float v);
std::vector<double> DecimalsOfSingles(std::span<const float> values);
// The same read once as both the double nearest the decimal and the decimal's own digits (its ExactUnits
// are taken from them, not from the double again).
struct SingleDecimal {
    double value = 0;
    ScaledWhole digits;  // its seven digits (trailing zeros kept); {0, 0} for 0, an infinity or NaN
};
SingleDecimal ReadSingle(float v);
// A run of singles read so, value by value into `values` and `digits`.
void ReadSingles(std::span<const float> singles, std::span<double> values, std::span<ScaledWhole> digits);
// The decimals of a run of singles kept beside the singles they were read from, so that the steps of an
// analysis that read the same run (the per-trial values, the ANOVA, the optimum) read it once: asked again
// for the same singles, bit for bit, it gives the decimals it read before; asked for others, it reads them.
// Their units (ExactUnits) are taken once too, when first asked for. With `less` (a target), each is the
// single's decimal less the decimal `less` shows, exactly in its units (which can need more digits than a
// double holds), and the double nearest that difference in the run.
class SinglesAsDecimals {
  public:
    const std::vector<double>& Of(std::span<const float> singles, float less = 0);
    const ExactUnits& Units();  // of the decimals last read
    // Counts the runs read: the same count, the same decimals and units.
    uint64_t Reads() const { return reads_; }

  private:
    std::vector<float> singles_;
    float less_ = 0;
    std::vector<double> decimals_;
    std::vector<ScaledWhole> digits_;
    ExactUnits units_;
    bool unitsRead_ = false;
    uint64_t reads_ = 0;
};

// Format with a numeric pattern: "0.00", "##,##0.000", "0.000", "#.##", "0", "0%", ... (digit placeholders,
// thousands separator, decimal point, literal text); rounds half away from zero as the run-time does.
std::string Format(double v, const std::string& pattern);
// The same for a single-precision value: its digits are taken to 7 significant places first, as a single
// holds them (2.675f formats as "2.68" in "0.00", not from its binary 2.67499995).
std::string FormatSingle(float v, const std::string& pattern);
// The same for an exact number: rounded from its exact digits, however many a double would not hold.
std::string Format(const ExactNumber& v, const std::string& pattern);
// The decimal places a pattern shows ("####.###": 3).
int PatternPlaces(const std::string& pattern);

// Reads a number at the start of `s` with no blanks inside: sign, digits, decimal point, exponent with E or
// D, or a &H / &O prefix. Returns how many characters it took (0: no number there) and sets `out`. A
// magnitude beyond the double range raises error 6; one below it gives the smallest double of its sign.
size_t ScanNumber(const std::string& s, double& out);
// The same, telling a magnitude beyond the double range in `beyondRange` (`out` then 0) instead of raising,
// with the characters of the whole number taken: a reader can judge the whole text before its size ("1e400x"
// is no number; "1e400" is one too large).
size_t ScanNumber(const std::string& s, double& out, bool& beyondRange);

// A double as a single; beyond the single range (an infinity included) it keeps its sign at the largest
// single rather than becoming infinite.
float SaturatedSingle(double v);

double Int(double v);    // largest whole number not above v
double Fix(double v);    // whole part, towards zero
int16_t CInt(double v);  // round half to even; outside -32768..32767 raises error 6 "Overflow"
int32_t CLng(double v);  // the same in 32 bits

// The one cut of a figure to a number of decimals, for display: the largest multiple of 10^-places not above
// the figure (towards minus infinity: -1.23456 cuts to -1.2346 at four places, -1/3 to -.334 at three). It
// is taken in decimal on the fewest digits that read back as the double, which are the digits a typed value
// was typed as, never on the binary product v * 10^places: 0.29 * 100 (28.999999999999996 in binary) cuts
// to 29, and 2717292878.9721 stays 2717292878.9721 at four places. A computed figure a hair below a
// boundary counts as on it, the hair being 1e-11 of the figure and at most a thousandth of the last place
// kept (15000 x .01^2, 1.4999999999999363 in binary, is 1.5 at three places), so that a real shortfall still
// cuts (236.9999999 is 236.999) and a figure in the billions is cut, not rounded up (10^8.5 =
// 316227766.0168 is 316227766.016). A figure with no digits beyond that place comes back unchanged. The
// result is the double nearest the cut decimal, so it prints as that decimal. A figure computed from data of
// a size beside which it is small carries that data's rounding noise (DataNoise): given `dataSize`, a figure
// within that noise below a boundary counts as on it, up to a tenth of the last place kept (the twentieth of
// a range .001 wide at 1000000 is .00005, not .00004999; -2E-10 beside 1000000 is 0, not -.001).
double CutToDecimals(double v, int places, double dataSize = 0);
// The size of the data a figure was computed from (`dataSize` wherever a routine takes one): the largest
// magnitude among the quantities whose last binary places its computation cancels down to it (the values a
// difference or a deviation about their mean is taken of, the total sum of squares a part of it is taken
// from). The noise such a figure can carry is kDataNoiseUlps units in the last place of that size, never a
// share that could swallow a real spread: ulp(1E+6) is 1.2E-10, so a difference of two averages near a
// million that comes out 2.3E-10 is 0, while .001 beside 1700000000 (ulp 2.4E-07) stays .001. 0 for a size
// of 0 (no noise).
inline constexpr int kDataNoiseUlps = 4;
double DataNoise(double dataSize);
// CutToDecimals at three places; the single form cuts the seven digits a single prints as (0.7f stays .7).
double Round3(double v);
float Round3(float v);
// The one cut of a figure to a number of significant digits, where the cut to decimals would lose it: the
// same cut as CutToDecimals (towards minus infinity, on the decimal the value reads as, with its hair), at
// the place of the last digit kept. So a figure never shows above its value nor on a boundary it does not
// reach: .012345600000000001 is .01234 at four digits, .0999997 is .09999, -1.23456 is -1.235, and a
// computed .09999999999999999 is .1. A cut beyond the largest double keeps the digits below (-1.797E+308).
// `dataSize` as for CutToDecimals.
double CutToSignificant(double v, int figures, double dataSize = 0);

// The mean of values taken in decimal on the fewest digits that read back as each (the digits they were
// typed as), then read back correctly rounded: 1000000000001.001, .002 and .003 average 1000000000001.002 to
// the last bit, and values whose decimals cancel (-1700000000.001, 0, 1700000000.001) average exactly 0,
// where a binary sum leaves the noise of their size. 0 for no values; non-finite values take the binary mean.
double MeanOfDecimals(const std::vector<double>& values);

// a - b taken in decimal on the fewest digits that read back as each (the digits they were typed as), then
// read back correctly rounded: 100.0003 - 99.9997 is .0006 to the last bit, where the binary difference
// keeps the representation errors of both, about 1E-11 of the result. The limits of a tolerance lie close
// together beside their size, and a capability index of 1 must not come out .99999999998. SumOfDecimals of
// a and -b.
double DifferenceOfDecimals(double a, double b);

// A sum of values with whole-number weights, w1 x1 + w2 x2 + ..., taken exactly in decimal on the fewest
// digits that read back as each value (the digits it was typed as), then read back correctly rounded once:
// 5.5555 + 3 x 6.5 is 25.0555 and 6 x .111 is .666 to the last bit, and the differences -.053, -.0505 and
// -.0365 of level averages near 100000 total -.14, where a binary sum keeps every term's representation
// error, a unit of the last place shown once the figure is cut. A sum beyond the doubles' range, or of a
// value that is not finite, takes the binary sum.
double SumOfDecimals(std::span<const WeightedDecimal> terms);
double SumOfDecimals(std::initializer_list<WeightedDecimal> terms);
// The sign of that sum, exactly (-1, 0 or 1): a comparison of decimals as typed, x <= y when the sign of
// {x, 1}, {y, -1} is not 1, which no rounding of either to a double can turn. A value that is not finite
// takes the sign of the binary sum (0 for one that is no number).
int SignOfDecimalSum(std::span<const WeightedDecimal> terms);
int SignOfDecimalSum(std::initializer_list<WeightedDecimal> terms);

// Figures of small units. A measured quantity shown to a fixed number of decimals can lose itself on data in
// thousandths (a sum of squares of 0.000042 reads "0" or "0.000"). Where a display would show a nonzero value
// with fewer than 3 significant digits, it shows it with 4 instead (exponent form below 0.0001); elsewhere
// the display's own text stands. A value within the noise of `dataSize` (DataNoise) is the noise of a zero
// and shows as 0 in the display's own text too.
bool ShowsEnoughDigits(double v, int decimals, double dataSize = 0);
// Whether v to `decimals` decimals keeps at least `digits` significant digits (0 and non-finite values do).
// What writes results (a fill, a transformation) keeps four: .1234 to four decimals does, .0123 does not.
bool KeepsSignificantDigits(double v, int decimals, int digits);
// v rounded to the seven significant digits a single shows (half away from zero), for a figure kept as a
// single whose size may lie beyond a single's range; finite for every finite v (the largest doubles keep the
// digits below rather than round beyond the range).
double SingleDigits(double v);
// Round3(v) where three decimals keep 3 significant digits, else v cut to 4 significant digits
// (CutToSignificant): 2.71828 -> 2.718, .00156 -> .00156, -.0015 -> -.0015, .0125678 -> .01256. A figure
// within the noise of `dataSize` is 0, and both cuts take `dataSize` as CutToDecimals does. The single form
// works on the single's 7 digits.
double Round3KeepingDigits(double v, double dataSize = 0);
float Round3KeepingDigits(float v);
// CStr(Round3KeepingDigits(v, dataSize)): .01253, 4.2E-05; a cut of more than fifteen digits below 10^15
// keeps every one of them, which CStr would round (1000000000000.002).
std::string CutKeepingDigits(double v, double dataSize = 0);
// The cuts of a figure whose own computation's noise is known (`noise`, in the figure's units): a figure
// within it is 0, one within it below a boundary is on it (up to a tenth of the last place kept).
double CutToDecimalsWithin(double v, int places, double noise);
std::string CutKeepingDigitsWithin(double v, double noise);
// Where the pattern's decimals keep 3 significant digits of v, Format(v, pattern), which rounds half away
// from zero at the pattern's last place ("##,##0.000" gives 1,234.568 for 1234.5678); below that, v cut
// (never rounded) to 4 significant digits by CutToSignificant and laid out in the pattern's style: 0.0004123
// and 4.123E-05. A figure within the noise of `dataSize` shows as the pattern's 0; the cut takes `dataSize`
// as CutToDecimals does.
std::string FormatKeepingDigits(double v, const std::string& pattern, double dataSize = 0);
// The same for an exact figure, every digit decided on its exact value: Format where the pattern's decimals
// keep three significant digits, else cut to four.
std::string FormatKeepingDigits(const ExactNumber& v, const std::string& pattern);
// The same for a single: FormatSingle where that keeps the figure.
std::string FormatSingleKeepingDigits(float v, const std::string& pattern, double dataSize = 0);

// A value or a text as trimmed text (no leading or trailing blanks).
std::string TrimVar(double v);
std::string TrimStr(const std::string& s);
std::string TrimVarSingle(float v);  // a single with its 7 digits: 0.1f -> ".1"
// The heading of a spreadsheet's column counted from 0: A..Z, AA, AB ...
std::string SheetColumnHeading(int col);

}  // namespace kv
