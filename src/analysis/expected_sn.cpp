/*
 * Turns a caption into an exact number, falling back to zero when parsing fails.
 */
#include "analysis/expected_sn.h"

#include "platform/basic/typed_numbers.h"

namespace kv {

ExactNumber ExpectedResultShown(const std::string& caption) {
    const std::optional<ExactNumber> shown = WholeDecimal(caption);
    return shown ? *shown : ExactNumber();
}

}  // namespace kv
