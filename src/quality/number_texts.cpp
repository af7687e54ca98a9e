#include "quality/number_texts.h"

#include <cmath>
#include <cstdlib>

#include "platform/basic/conversions.h"
#include "platform/basic/key_text.h"
#include "platform/basic/vb_error.h"
#include "quality/all_calculations.h"

namespace kv {
namespace {

constexpr double kExponentFormFrom = 1e15;
constexpr int kIndexFigures = 4;  // what an index that two decimals would lose keeps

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
    if (std::isfinite(v) && std::fabs(v) >= kExponentFormFrom) return RoundToSignificant(v, 4);
    if (v == 0 || !std::isfinite(v) || ShowsEnoughDigits(v, decimals)) return CutToDecimals(v, decimals);
    return RoundToSignificant(v, 4);
}

double CutKeepingADigit(double v, int decimals) {
    if (std::isfinite(v) && std::fabs(v) >= kExponentFormFrom) return RoundToSignificant(v, 4);
    return KeepsSignificantDigits(v, decimals, 1) ? CutToDecimals(v, decimals) : RoundToSignificant(v, 4);
}

double CutIndex(double v, int decimals) {
    if (v == 0 || !std::isfinite(v) || std::fabs(v) >= kExponentFormFrom || ShowsEnoughDigits(v, decimals))
        return CutKeepingFigures(v, decimals);
    return CutToDecimals(v, kIndexFigures - 1 - static_cast<int>(std::floor(std::log10(std::fabs(v)))));
}

std::string PlainCut3(double v, double scale) {
    const double thousandths = std::round(v * 1000);
    if (std::fabs(v * 1000 - thousandths) <= std::fabs(scale) * 1e-9) v = thousandths / 1000;
    return WithZeroBeforePoint(CutKeepingDigits(v));
}

std::string TypedTextOf(double v, const std::string& typed) { return typed.empty() ? CStr(v) : typed; }

}  // namespace kv
