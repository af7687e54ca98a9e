#pragma once
// Text metrics of the report fonts without a font library. The tables hold the advance widths and vertical
// metrics of the Liberation faces, which share their metrics with the fonts the reports name (Times New
// Roman, Arial, Courier New), so a layout measured here matches the one the printer backend measures.
#include <cstdint>
#include <string>

namespace kv {

// A printer font as the report routines set it.
struct PrintFont {
    std::string Name = "Arial";
    double Size = 10;  // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
};

// Width of a UTF-8 text in points, the sum of its characters' advances (no kerning, as the printer measures).
double FontTextWidthPoints(const PrintFont& font, const std::string& text);
// Height of a line of text in points: ascent plus descent of the face.
double FontTextHeightPoints(const PrintFont& font);
// Distance from the top of a line to its baseline, in points.
double FontAscentPoints(const PrintFont& font);

namespace detail {

struct FaceMetrics {
    int16_t unitsPerEm;
    int16_t ascent;
    int16_t descent;
    int16_t lineGap;
    // Advances of the Windows-1252 characters 0x20..0xFF; an undefined byte has the width of '?'.
    uint16_t widths[224];
};
// Serif Regular, Bold, Italic, BoldItalic, then Sans in the same order.
extern const FaceMetrics kFaceMetrics[8];

}  // namespace detail
}  // namespace kv
