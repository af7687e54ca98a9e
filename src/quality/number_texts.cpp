#include "quality/number_texts.h"

#include <cmath>

#include "platform/basic/conversions.h"
#include "quality/all_calculations.h"

namespace kv {
namespace {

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
    if (v == 0 || !std::isfinite(v) || ShowsEnoughDigits(v, decimals)) return CutDecimals(v, decimals);
    return RoundToSignificant(v, 4);
}

std::string PlainCut3(double v, double scale) {
    const double thousandths = std::round(v * 1000);
    if (std::fabs(v * 1000 - thousandths) <= std::fabs(scale) * 1e-9) v = thousandths / 1000;
    return WithZeroBeforePoint(CutKeepingDigits(v));
}

}  // namespace kv
