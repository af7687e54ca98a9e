#pragma once
// Which menu items of the main screen the experiment's state allows. The main screen applies the answer to
// its menu bar; the rules live here so that they are plain to test.
#include <map>
#include <string>
#include <vector>

#include "core/experiment_record.h"

namespace kv {

// The items whose enabled state follows the experiment, by control name, in menu order.
const std::vector<std::string>& StateDependentMenuItems();

// Every state-dependent item with its enabled state: all start disabled, then the tests on results, the inner
// array, the analyses done, the outer array and the dynamic characteristics enable them in that order (a
// later test wins over an earlier one for the same item).
std::map<std::string, bool> SetInvalidMenuDim(const ExperimentRecord& r);

}  // namespace kv
