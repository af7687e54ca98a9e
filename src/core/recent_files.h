#pragma once
// The list of the four most recently used experiment files (LastUsedFiles, element 0 the most recent), kept
// in the INI file's section "DATA" under the keys "CurrentFile0" .. "CurrentFile3": read when the program
// starts, written when it ends. A free slot is an empty text or "[none]".
//
// Paths keep their letter case: the file system here tells "a.kvw" from "A.KVW". Two entries name the same
// file when their texts are equal or the file system finds the same file under both.
#include <cstdint>
#include <string>

#include "core/experiment_record.h"

namespace kv {

inline constexpr int kRecentFileCount = 4;
inline constexpr const char* kRecentSection = "DATA";
inline constexpr const char* kNoRecentFile = "[none]";

// True for an empty text and for "[none]" in any mix of capitals.
bool IsFreeRecentSlot(const std::string& entry);
// True when both texts name the same file.
bool SameFile(const std::string& a, const std::string& b);

// Reads the four INI values into LastUsedFiles; a missing key or file gives an empty element.
void GetNamesFromFile(ExperimentRecord& r);
// Moves the used entries to the front in their order and empties the rest; returns how many are used.
int CompactLastUsedFiles(ExperimentRecord& r);
// Puts CurrentFilePath at the top: an entry for the same file moves up from its place, a new file pushes the
// oldest entry out. An unsaved experiment (no path) leaves the list as it is.
void UpdateLastUsedFiles(ExperimentRecord& r);
// Writes all four keys: each used entry as it stands, "[none]" for a free one. A failed write is not
// reported.
void SaveNamesToFile(const ExperimentRecord& r);

// The File menu caption of entry i (0..3): "&", i + 1, a blank and the path; and the path back from it.
std::string RecentFileCaption(int i, const std::string& path);
std::string PathFromRecentCaption(const std::string& caption);

}  // namespace kv
