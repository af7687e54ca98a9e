/*
 * Prints a screen code as its plain number in streamed text.
 */
#include "core/screen_codes.h"

#include <ostream>

namespace kv {

std::ostream& operator<<(std::ostream& out, ScreenCode code) { return out << static_cast<int>(code); }

}  // namespace kv
