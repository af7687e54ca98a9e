#pragma once

namespace kv {
// The program's start: backdrop and title, the shared tables and defaults, then the navigation loop.
int Main(int argc, char** argv);
}  // namespace kv
