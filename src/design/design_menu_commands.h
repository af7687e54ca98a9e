#pragma once
// What the main screen's Edit items for the parts of a design do to the experiment: the edit mode, the array
// they edit and its name, and the next-screen code they leave. The design's screens register them on the
// main screen's menu (design/screens/design_menu_commands.cpp).
#include "core/experiment_record.h"
#include "core/menu_commands.h"

namespace kv {

// Factor && Levels (code 5), Inner Array (6) and Notes (7) of the inner array: edit mode, the array's name
// from its size; Factor && Levels also asks the array editor to restore the array the factor screen saved.
MenuExit EditInnerPart(ExperimentRecord& r, ScreenCode code);
// Noise Factors (code 5) and Outer Array (6).
MenuExit EditOuterPart(ExperimentRecord& r, ScreenCode code);

}  // namespace kv
