#pragma once
// The dash pattern of a line, for the charts' lines and the drawings on forms alike.

namespace kv {

// Numbered as the drawing style: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot.
enum class PenStyle : int { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4 };

}  // namespace kv
