/*
 * Measures text by adding up fixed advance widths, with no font library involved. A font name is
 * first reduced to one of three families; monospaced fonts are then computed from constants, the
 * others from a table of eight faces in font units. Text is decoded to Windows-1252 characters,
 * because the width table is indexed by them. Results are points and grow linearly with the font
 * size.
 */
#include "platform/print/font_metrics.h"

#include <algorithm>
#include <cctype>

namespace kv {
namespace {

enum class Family { Serif, Sans, Mono };

// Liberation Mono (Courier New): every character one advance.
constexpr double kMonoAdvance = 1229.0 / 2048.0;
constexpr double kMonoAscent = 1705.0 / 2048.0;
constexpr double kMonoDescent = 615.0 / 2048.0;

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// The order of the tests matters: "DejaVu Sans Mono" must meet "mono" before "sans", and "MS Sans
// Serif" must meet "sans" before "serif". A name that matches nothing is measured as Sans.
Family FamilyOf(const std::string& name) {
    const std::string n = Lower(name);
    auto has = [&](const char* w) { return n.find(w) != std::string::npos; };
    if (has("courier") || has("mono") || has("fixedsys") || has("consol")) return Family::Mono;
    if (has("sans") || has("arial") || has("helvetica") || has("verdana") || has("tahoma"))
        return Family::Sans;
    if (has("times") || has("roman") || has("serif") || has("georgia") || has("garamond"))
        return Family::Serif;
    return Family::Sans;
}

// Bold adds 1 and italic 2 to the family's first row, so Arial bold italic is row 4 + 3 = 7.
// Callers handle Mono beforehand, since the table has no rows for it.
const detail::FaceMetrics& Face(const PrintFont& f) {
    const int family = FamilyOf(f.Name) == Family::Serif ? 0 : 4;
    const int style = (f.Bold ? 1 : 0) + (f.Italic ? 2 : 0);
    return detail::kFaceMetrics[family + style];
}

// Unicode code point -> Windows-1252 byte, 0 when the character has no such byte.
unsigned char ToCp1252(char32_t c) {
    // Entry i is the character of byte 0x80 + i, so the euro sign U+20AC in entry 0 gives 0x80; a
    // zero marks a byte without a character.
    static constexpr char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                           0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c && c != 0) return static_cast<unsigned char>(0x80 + i);
    return 0;
}

// Decodes UTF-8; a byte that does not start a valid sequence counts as one Windows-1252 character, so a
// text that was never converted still measures sensibly.
template <typename F>
void ForEachChar(const std::string& s, F f) {
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        // A sequence cut off by the end of the text is refused here, before its missing bytes
        // could be read.
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        if (!ok) {
            f(b);
            ++i;
            continue;
        }
        // The bytes C3 A9 give 0x03, then (0x03 << 6) | 0x29 = 0xE9.
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        const unsigned char cp = ToCp1252(c);
        f(cp ? cp : static_cast<unsigned char>('?'));
        i += len;
    }
}

}  // namespace

double FontTextWidthPoints(const PrintFont& font, const std::string& text) {
    if (FamilyOf(font.Name) == Family::Mono) {
        // Control characters count as a full advance here, unlike in the table branch below. Ten
        // characters at 10 points measure about 60 points.
        double n = 0;
        ForEachChar(text, [&](unsigned char) { n += 1; });
        return n * kMonoAdvance * font.Size;
    }
    const detail::FaceMetrics& face = Face(font);
    long units = 0;
    ForEachChar(text, [&](unsigned char c) {
        if (c >= 0x20) units += face.widths[c - 0x20];  // control characters take no room
    });
    return double(units) / face.unitsPerEm * font.Size;
}

double FontTextHeightPoints(const PrintFont& font) {
    if (FamilyOf(font.Name) == Family::Mono) return (kMonoAscent + kMonoDescent) * font.Size;
    const detail::FaceMetrics& face = Face(font);
    // The line gap is left out, so lines stacked by this height touch.
    return double(face.ascent + face.descent) / face.unitsPerEm * font.Size;
}

double FontAscentPoints(const PrintFont& font) {
    if (FamilyOf(font.Name) == Family::Mono) return kMonoAscent * font.Size;
    const detail::FaceMetrics& face = Face(font);
    return double(face.ascent) / face.unitsPerEm * font.Size;
}

}  // namespace kv
