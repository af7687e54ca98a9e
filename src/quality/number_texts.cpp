/*
 * Turns numbers into display text in two steps that callers combine: a cut that shortens the
 * value, and a writer that gives it its form. The cuts choose between a fixed number of decimals
 * and four significant digits, depending on the size of the value and on what the decimals would
 * leave of it. The plain writers share one helper that puts a zero before a bare point.
 */
#include "quality/number_texts.h"

#include <cmath>
#include <cstdlib>

#include "platform/basic/bounded_number.h"
#include "platform/basic/conversions.h"
#include "platform/basic/key_text.h"
#include "platform/basic/vb_error.h"
#include "quality/all_calculations.h"

namespace kv {
namespace {

constexpr double kExponentFormFrom = 1e15;
constexpr int kKeptFigures = 4;  // what a figure that its decimals would lose keeps

// ".5" becomes "0.5" and "-.25" becomes "-0.25", the sign being taken off and put back before the
// zero. Text that starts otherwise, such as "1E-07" or an empty string, passes unchanged.
std::string WithZeroBeforePoint(std::string s) {
    if (!s.empty() && s[0] == '.') return "0" + s;
    if (s.size() > 1 && s[0] == '-' && s[1] == '.') return "-0" + s.substr(1);
    return s;
}

}  // namespace

std::string PlainText(double v) { return WithZeroBeforePoint(CStr(v)); }
std::string PlainTextSingle(float v) { return WithZeroBeforePoint(CStrSingle(v)); }
std::string TrimmedStrSingle(float v) { return CStrSingle(v); }

double CutKeepingFigures(double v, int decimals) {
    // From 10^15 the plain text is in exponent form and the cut keeps every binary digit: four significant
    // digits, as for the smallest figures.
    if (std::isfinite(v) && std::fabs(v) >= kExponentFormFrom) return CutToSignificant(v, kKeptFigures);
    // Zero has no significant digits to keep, so it takes the decimal cut, as do infinities and
    // NaN. The finite test above is needed because an infinity would pass the size comparison too.
    if (v == 0 || !std::isfinite(v) || ShowsEnoughDigits(v, decimals)) return CutToDecimals(v, decimals);
    return CutToSignificant(v, kKeptFigures);
}

double CutKeepingADigit(double v, int decimals, double dataSize) {
    if (std::isfinite(v) && std::fabs(v) >= kExponentFormFrom)
        return CutToSignificant(v, kKeptFigures, dataSize);
    // One surviving digit is enough here, where CutKeepingFigures wants three: at two decimals
    // .01029 becomes .01 here but stays .01029 there.
    return KeepsSignificantDigits(v, decimals, 1) ? CutToDecimals(v, decimals, dataSize)
                                                  : CutToSignificant(v, kKeptFigures, dataSize);
}

double CutIndex(double v, int decimals) { return CutKeepingFigures(v, decimals); }

std::string PlainCut3(double v) { return WithZeroBeforePoint(CutKeepingDigits(v)); }
std::string PlainCut3(const ExactNumber& v) { return WithZeroBeforePoint(CutExactKeepingDigits(v).text); }
std::string PlainCut3(const BoundedNumber& v) { return WithZeroBeforePoint(CutBoundedKeepingDigits(v).text); }

// Typed text comes back untouched, blanks included. The fallback has no zero before the point, so
// .5 reads ".5" and not "0.5" as PlainText would write it.
std::string TypedTextOf(double v, const std::string& typed) { return typed.empty() ? CStr(v) : typed; }

}  // namespace kv
