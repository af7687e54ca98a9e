/*
 * Keeps the recent list as a small array in the record, loaded from and stored to the INI file by
 * separate calls. An update changes only the record, so it lasts beyond the run only once the
 * names are saved. Updating shifts free slots along with used ones; compacting is what closes the
 * gaps. Matching goes by file identity, not just by text, so one file reached by two paths takes
 * one place.
 */
#include "core/recent_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "core/shell_utilities.h"
#include "platform/basic/msgbox.h"
#include "platform/ini/profile.h"

namespace kv {
namespace {

constexpr const char* kModule = "FileMenuSubroutines";
// Room for a full path: the INI buffer of the other keys would cut a deep path and leave an entry that names
// no file.
constexpr int kPathBuffer = 4096;

// Read as "CurrentFile<i>", written as "CURRENTFILE<i>": the same key, as names match without regard to case.
std::string ReadKey(int i) { return "CurrentFile" + std::to_string(i); }
std::string WriteKey(int i) { return "CURRENTFILE" + std::to_string(i); }

}  // namespace

bool IsFreeRecentSlot(const std::string& entry) {
    if (entry.empty()) return true;
    std::string lower = entry;
    // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
    // above 127 can be where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower == kNoRecentFile;
}

bool SameFile(const std::string& a, const std::string& b) {
    // Equal texts match without asking the file system, so an entry whose file has been deleted is
    // still recognised. Any file system error below counts as a different file.
    if (a == b) return true;
    if (a.empty() || b.empty()) return false;
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

void GetNamesFromFile(ExperimentRecord& r) {
    Trapped("GetNamesFromFile", kModule, [&] {
        for (int i = 0; i < kRecentFileCount; ++i) {
            std::string value;
            GetPrivateProfileString(kRecentSection, ReadKey(i), "", value, kPathBuffer, kIniFileName);
            r.LastUsedFiles(i) = value;
        }
    });
}

int CompactLastUsedFiles(ExperimentRecord& r) {
    // Declared outside the trapped block so that it can be returned after it.
    int count = 0;
    Trapped("CheckForValidNames", kModule, [&] {
        // Collected separately first; elements never filled stay empty and clear the tail. For
        // example "[none]", A, "", B becomes A, B, "", "" and the count is 2.
        std::string kept[kRecentFileCount];
        for (int i = 0; i < kRecentFileCount; ++i)
            if (!IsFreeRecentSlot(r.LastUsedFiles(i))) kept[count++] = r.LastUsedFiles(i);
        for (int i = 0; i < kRecentFileCount; ++i) r.LastUsedFiles(i) = kept[i];
    });
    return count;
}

void UpdateLastUsedFiles(ExperimentRecord& r) {
    Trapped("UpdateLastUsedFiles", kModule, [&] {
        const std::string path = r.CurrentFilePath;
        if (path.empty()) return;
        // A file not found in the list is treated as if it held the last place, which drops the
        // oldest entry. From A, B, C, D, opening C gives C, A, B, D, and opening E gives E, A, B,
        // C.
        int position = kRecentFileCount - 1;
        for (int i = 0; i < kRecentFileCount; ++i)
            if (SameFile(r.LastUsedFiles(i), path)) {
                position = i;
                break;
            }
        // Runs from the back so that each entry is copied before it is overwritten; entries below
        // the old position stay put.
        for (int j = position - 1; j >= 0; --j) r.LastUsedFiles(j + 1) = r.LastUsedFiles(j);
        r.LastUsedFiles(0) = path;
    });
}

void SaveNamesToFile(const ExperimentRecord& r) {
    for (int i = 0; i < kRecentFileCount; ++i) {
        const std::string& entry = r.LastUsedFiles(i);
        // Free slots are written too, so that a name from an earlier run does not survive under
        // its key.
        WriteIniString(kRecentSection, WriteKey(i), IsFreeRecentSlot(entry) ? kNoRecentFile : entry,
                       kIniFileName);
    }
}

std::string RecentFileCaption(int i, const std::string& path) {
    return "&" + std::to_string(i + 1) + " " + path;
}

std::string PathFromRecentCaption(const std::string& caption) {
    // Cuts at the first blank only, the one after the number, so blanks within the path are kept.
    const size_t blank = caption.find(' ');
    return blank == std::string::npos ? std::string() : caption.substr(blank + 1);
}

}  // namespace kv
