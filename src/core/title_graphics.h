#pragma once
// The title screen's animation as data: four bell curves, each narrower than the one before, drawn as line
// segments in a 640 x 480 scale (y downwards), with the maker's name typed out as the passes go.
#include <cstdint>
#include <string>
#include <vector>

namespace kv {

inline constexpr const char* kMakerName = "Brellon, Inc.";

// The title curves were laid out with pi taken as 3.14 (2 pi as 6.28).
inline constexpr double kTitlePi = 3.14;

// The height of a title curve: the shared normal density with the title's pi, its arguments in the same
// order.
double TitleCurveDensity(float x, double mean, double sd);

struct TitleLine {
    float x1, y1, x2, y2;
};

struct TitlePass {
    uint8_t red, green, blue;
    std::vector<TitleLine> lines;  // in drawing order
    std::string caption;           // the maker's name as typed once the pass is drawn
};

// The caption shown before the first pass.
std::string TitleFirstCaption();
// The four passes, in order.
std::vector<TitlePass> TitleAnimation();

}  // namespace kv
