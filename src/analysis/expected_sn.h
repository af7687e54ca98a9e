#pragma once
// The expected result another screen takes from the optimum or estimate screen: as that screen's label shows
// it, so that one figure shows on every screen and page that shows it.
#include <string>

#include "platform/basic/exact_number.h"

namespace kv {

// The expected result as a label shows it: the caption read whole as the decimal it writes, exactly (a
// caption "12.091" is 12.091, whatever the table's exact 12.0916...). The confidence interval is centred on
// it and the back-transformation turns it into units. 0 where the caption holds no number, as a label
// without a value reads.
ExactNumber ExpectedResultShown(const std::string& caption);

}  // namespace kv
