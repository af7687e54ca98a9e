#pragma once
// A number typed into a box or a grid cell of the learning aids.
#include <string>

namespace kv {

// True when the text, blanks around it aside, is one number within the single-precision range; `out` is
// then its value. An empty text, one with anything after the number ("12kg", "2,0") or a magnitude beyond
// the single range is refused.
bool ReadTypedSingle(const std::string& text, double& out);

}  // namespace kv
