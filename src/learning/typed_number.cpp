#include "learning/typed_number.h"

#include <cfloat>
#include <cmath>

#include "platform/basic/typed_numbers.h"

namespace kv {

bool ReadTypedSingle(const std::string& text, double& out) {
    const std::optional<double> v = WholeNumber(text);
    if (!v || std::fabs(*v) > FLT_MAX) return false;
    out = *v;
    return true;
}

}  // namespace kv
