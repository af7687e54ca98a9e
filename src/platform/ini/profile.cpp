#include "platform/ini/profile.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/basic/text_file.h"
#include "platform/basic/vb_error.h"

namespace kv {

namespace {

std::string Trim(const std::string& s) {
    const char* blanks = " \t";
    size_t b = s.find_first_not_of(blanks);
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(blanks);
    return s.substr(b, e - b + 1);
}

bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

// The file as lines without their ends; `crlf` tells which line end it uses.
struct ProfileText {
    std::vector<std::string> lines;
    bool crlf = false;
};

// The program's own profile holds a handful of keys; a file far beyond these limits is no profile it can use
// and is treated as unreadable (its values read as the defaults, and no write replaces it).
constexpr std::uintmax_t kMaxProfileBytes = 1u << 20;
constexpr size_t kMaxProfileLines = 20000;

bool Load(const std::string& path, ProfileText& text) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > kMaxProfileBytes) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::uintmax_t room = ec ? kMaxProfileBytes : std::min(size, kMaxProfileBytes);
    std::string bytes(static_cast<size_t>(room) + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    if (bytes.size() > room) return false;  // beyond the limit, or grew while it was read
    size_t start = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n' && bytes[i] != '\r') continue;
        if (text.lines.size() >= kMaxProfileLines) {
            text = ProfileText{};
            return false;
        }
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            if (text.lines.empty()) text.crlf = true;
            text.lines.push_back(bytes.substr(start, i - start));
            ++i;
        } else {
            text.lines.push_back(bytes.substr(start, i - start));
        }
        start = i + 1;
    }
    if (start < bytes.size()) text.lines.push_back(bytes.substr(start));
    return true;
}

// "[name]" gives true and the trimmed name.
bool SectionHeader(const std::string& line, std::string& name) {
    const std::string t = Trim(line);
    if (t.size() < 2 || t.front() != '[') return false;
    size_t close = t.find(']');
    if (close == std::string::npos) return false;
    name = Trim(t.substr(1, close - 1));
    return true;
}

// "key=value" gives true with the trimmed key and value. Comment lines start with ';'.
bool KeyLine(const std::string& line, std::string& key, std::string& value) {
    const std::string t = Trim(line);
    if (t.empty() || t[0] == ';' || t[0] == '[') return false;
    size_t eq = t.find('=');
    if (eq == std::string::npos) return false;
    key = Trim(t.substr(0, eq));
    value = Trim(t.substr(eq + 1));
    return true;
}

// Finds the section's first header line; returns the index or -1.
long FindSection(const ProfileText& text, const std::string& section) {
    std::string name;
    for (size_t i = 0; i < text.lines.size(); ++i)
        if (SectionHeader(text.lines[i], name) && SameName(name, section)) return static_cast<long>(i);
    return -1;
}

// Finds the key's line; a section written more than once (as "Paths" and "PATHS") counts as one.
long FindKey(const ProfileText& text, const std::string& section, const std::string& key) {
    std::string name, k, v;
    bool inside = false;
    for (size_t i = 0; i < text.lines.size(); ++i) {
        if (SectionHeader(text.lines[i], name))
            inside = SameName(name, section);
        else if (inside && KeyLine(text.lines[i], k, v) && SameName(k, key))
            return static_cast<long>(i);
    }
    return -1;
}

// A name or value written into the file must stay on its own line.
std::string OneLine(std::string s) {
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    return s;
}

// Cuts to at most `max` bytes without splitting a UTF-8 character.
std::string CutTo(const std::string& s, size_t max) {
    if (s.size() <= max) return s;
    size_t n = max;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return s.substr(0, n);
}

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

// Creates the folder and any missing parents.
void MakeFolders(const std::string& folder) {
    std::string path;
    size_t pos = 0;
    while (pos <= folder.size()) {
        size_t slash = folder.find('/', pos);
        if (slash == std::string::npos) slash = folder.size();
        path = folder.substr(0, slash);
        if (!path.empty() && !FolderExists(path)) MakeFolder(path);
        pos = slash + 1;
    }
}

}  // namespace

std::string IniFolder() {
    std::string base;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/')
        base = xdg;  // only an absolute path counts
    else
        base = HomeFolder() + "/.config";
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base + "/kestrava-4/";
}

std::string ProfilePath(const std::string& file) {
    if (file.find('/') != std::string::npos) return file;
    return IniFolder() + file;
}

int GetPrivateProfileString(const std::string& section, const std::string& key,
                            const std::string& defaultValue, std::string& returned, int size,
                            const std::string& file) {
    std::string value = Trim(defaultValue);
    ProfileText text;
    if (Load(ProfilePath(file), text)) {
        if (long at = FindKey(text, section, key); at >= 0) {
            std::string k, v;
            KeyLine(text.lines[static_cast<size_t>(at)], k, v);
            if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
            value = v;
        }
    }
    returned = size > 0 ? CutTo(value, static_cast<size_t>(size - 1)) : std::string();
    return static_cast<int>(returned.size());
}

bool WritePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::string& file) {
    const std::string path = ProfilePath(file);
    const std::string line = OneLine(key) + "=" + OneLine(value);
    ProfileText text;
    // A file that is there but cannot be read is left alone: rewriting it from nothing would lose its
    // other sections (the folders the installer wrote).
    if (!Load(path, text) && ::access(path.c_str(), F_OK) == 0) return false;

    if (long keyAt = FindKey(text, section, key); keyAt >= 0) {
        // The key keeps the spelling it already has in the file.
        std::string k, v;
        KeyLine(text.lines[static_cast<size_t>(keyAt)], k, v);
        text.lines[static_cast<size_t>(keyAt)] = k + "=" + OneLine(value);
    } else if (long at = FindSection(text, section); at >= 0) {
        // A new key goes after the section's last line that is not blank.
        std::string name;
        size_t end = static_cast<size_t>(at) + 1;
        for (size_t i = end; i < text.lines.size() && !SectionHeader(text.lines[i], name); ++i)
            if (!Trim(text.lines[i]).empty()) end = i + 1;
        text.lines.insert(text.lines.begin() + static_cast<long>(end), line);
    } else {
        if (!text.lines.empty() && !Trim(text.lines.back()).empty()) text.lines.emplace_back();
        text.lines.push_back("[" + OneLine(section) + "]");
        text.lines.push_back(line);
    }

    const std::string eol = text.crlf ? "\r\n" : "\n";
    std::string bytes;
    for (const std::string& l : text.lines) bytes += l + eol;
    try {
        const size_t slash = path.find_last_of('/');
        if (slash != std::string::npos && slash > 0) MakeFolders(path.substr(0, slash));
        WriteFileAtomically(path, bytes);
    } catch (const VbError&) {
        return false;
    }
    return true;
}

}  // namespace kv
