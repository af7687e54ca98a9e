#pragma once
// The eight trials of the standard L-8 array as the learning aids use them, read from the installed array
// data rather than written out again here.
#include <cstdint>
#include <string>

namespace kv {

struct L8Layout {
    // Level (1 or 2) of column 1..7 in trial 1..8; index 0 unused.
    uint8_t Level[9][8] = {};
};

// Reads the L-8 from an array data file. Answers "" when it holds 8 trials of 7 two-level columns, else the
// message to show (the layout is then left as it was).
std::string ReadL8Layout(const std::string& path, L8Layout& out);
// The same from DATA-L8 in the data folder the INI file names.
std::string ReadInstalledL8Layout(L8Layout& out);

}  // namespace kv
