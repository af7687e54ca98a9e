#pragma once
// Profile (INI) files: named sections of key=value lines. Section and key names match without regard to
// case; a missing file, section or key gives the caller's default. A file name without a folder is looked
// up in the program's configuration folder (IniFolder), which plays the part of the system folder that
// holds such files.
#include <string>

namespace kv {

inline constexpr const char* kIniFileName = "KV4-Windows.INI";

// $XDG_CONFIG_HOME/kestrava-4/, else ~/.config/kestrava-4/; always ends in '/'.
std::string IniFolder();
// The full path of a profile file: a bare name is taken in IniFolder(), a path is kept as it stands.
std::string ProfilePath(const std::string& file);

// Copies the value of `key` in `section` (or `defaultValue` when there is none) into `returned`, cut to
// `size` - 1 characters as a buffer of `size` characters with its terminator would hold it; returns the
// number of characters copied. Surrounding blanks of a value are dropped, and a value wholly in double
// quotes loses the quotes.
int GetPrivateProfileString(const std::string& section, const std::string& key,
                            const std::string& defaultValue, std::string& returned, int size,
                            const std::string& file);

// Sets `key` in `section` to `value`, creating the section, the key, the file and its folder as needed;
// every other line (comments and blank lines included) stays as it was. The file is replaced in one step.
// Returns false when the file cannot be written (the old file is then untouched).
bool WritePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::string& file);

}  // namespace kv
