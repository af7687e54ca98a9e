#pragma once
// What every Help button and Help menu item does: remember the context number, find the help file in the data
// folder that the INI file names, and open the help viewer there.
#include <cstdint>

namespace kv {

// A screen's Help button: the topic `context` of the screens' help file.
void ShowScreenHelp(int32_t context);
// The main screen's Help menu: the main help file with a command (topic, contents or search).
void ShowMainHelp(int command, int32_t context);

}  // namespace kv
