#pragma once
// Small services of the application shell that every screen leans on: one key of the INI file, the data
// folder it names, the interaction table of the two-level arrays, the graph item order, and a few helpers
// for numbers and texts.
#include <cstdint>
#include <string>

#include "core/app_state.h"
#include "core/experiment_record.h"

namespace kv {

// One key of a profile file through a 256-character buffer: a missing file, section or key gives
// `defaultValue`; a longer value comes back cut to 255 characters.
std::string ReadIniString(const std::string& section, const std::string& key, const std::string& defaultValue,
                          const std::string& file);
// Writes one key; the result is dropped (a failed write leaves the old file as it was).
void WriteIniString(const std::string& section, const std::string& key, const std::string& value,
                    const std::string& file);

// The data folder named in the INI file ("Paths", "DataPath"), as it stands: file names are appended to it
// directly, so it ends in '/' when set up right. Empty when missing.
void ReadDataPath(ExperimentRecord& r);
// The full name of a help file of the data folder, read afresh from the INI file ("KVWSCREN.hlp" -> ".../").
std::string HelpFilePath(const std::string& helpFile);

// Loads the interaction table of the two-level arrays from "DATA-T64" in the data folder that the INI file
// names: 63 x 63 whole numbers 0..255, row by row, separated by commas, blanks or line ends. On success
// QCType is set to 0 and true returned. A missing file, a value that is not a number or lies outside 0..255,
// or too few values stop the loading there: the entries read so far stay, the rest keep what they held,
// nothing is reported and false is returned (start-up goes on either way).
bool LoadInteractionTable64(AppState& app, ExperimentRecord& r);
// The same from a given file.
bool LoadInteractionTable64From(const std::string& path, AppState& app, ExperimentRecord& r);

// Sets the graph item order 17..21, 25..30 (the items the bar graphs hand to the chart control in turn).
void InitDisplayConstants(AppState& app);

// second + (first - second) * Rnd() in single precision; with flag 0 the largest whole number not above it.
float RandomBetween(float first, float second, int16_t flag);

// a when a <= b, else b.
template <typename T>
T MinOf(T a, T b) {
    return a <= b ? a : b;
}

}  // namespace kv
