#include "learning/typed_number.h"

#include <cfloat>
#include <cmath>

#include "platform/basic/conversions.h"
#include "platform/basic/vb_error.h"

namespace kv {

bool ReadTypedSingle(const std::string& text, double& out) {
    const std::string t = TrimStr(text);
    if (t.empty()) return false;
    double v = 0;
    size_t used = 0;
    try {
        used = ScanNumber(t, v);
    } catch (const VbError&) {
        return false;  // beyond the double range
    }
    if (used != t.size() || !std::isfinite(v) || std::fabs(v) > FLT_MAX) return false;
    out = v;
    return true;
}

}  // namespace kv
