#pragma once
// The program's mark: the icon every window carries and the background picture of the start-up screens.
// Drawn here, where every screen and shared screen piece can reach them.
#include <QIcon>
#include <QPixmap>

namespace kv {

// A bell curve over a base line, at 16, 32, 48 and 64 pixels.
QIcon ProgramIcon();
// The start-up screens' background: a gradient of teal to dark blue, 640 by 480.
QPixmap ProgramBackground();

}  // namespace kv
