#pragma once
// The widths of the experiment file's fixed-width texts, in characters: a text longer than its field is cut
// when the file is written or read. Every box whose text goes into one of these fields takes its length
// limit from here, so that what a user types comes back from the file as it was typed. Texts not listed
// here are written and read as held.
#include <cstddef>

namespace kv::file_width {

// The control-factor line: the name and the level-1 text are written cut or padded to these widths.
inline constexpr size_t FactorName = 17;  // FactorName(c)
inline constexpr size_t LevelDesc1 = 9;   // LevelDesc(c, 1); levels 2 to 4 are written as held

// The noise-factor line: written as held, but the reader cuts or pads every text to these widths.
inline constexpr size_t NoiseFactorName = 17;  // NoiseFactorName(c)
inline constexpr size_t NoiseLevelDesc = 9;    // NoiseLevelDesc(c, 1..4)

// The dynamic block: written whole, one text a line. The set-up screens hold what is typed to these widths.
inline constexpr size_t SignalName = 30;      // SignalName, the signal factor's description
inline constexpr size_t NoiseName = 30;       // NoiseName, the noise factor's description
inline constexpr size_t NoiseLevelName = 15;  // NoiseLevelName(j)

}  // namespace kv::file_width
