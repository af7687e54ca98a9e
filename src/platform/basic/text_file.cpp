#include "platform/basic/text_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "platform/basic/conversions.h"
#include "platform/basic/vb_error.h"

namespace kv {

namespace {

// Windows-1252 bytes 0x80..0x9F. The five bytes with no character keep their C1 code point so that they
// survive a round trip unchanged.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Decodes one UTF-8 character at `i`; a malformed sequence yields U+FFFD and takes one byte.
char32_t DecodeUtf8(const std::string& s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    auto cont = [&](size_t k) { return k < s.size() && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80; };
    auto bits = [&](size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[k]) & 0x3F); };
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    if (b0 >= 0xC2 && b0 <= 0xDF && cont(i + 1)) {
        char32_t cp = (static_cast<char32_t>(b0 & 0x1F) << 6) | bits(i + 1);
        i += 2;
        return cp;
    }
    if (b0 >= 0xE0 && b0 <= 0xEF && cont(i + 1) && cont(i + 2)) {
        char32_t cp = (static_cast<char32_t>(b0 & 0x0F) << 12) | (bits(i + 1) << 6) | bits(i + 2);
        if (cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)) {
            i += 3;
            return cp;
        }
    }
    if (b0 >= 0xF0 && b0 <= 0xF4 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
        char32_t cp =
            (static_cast<char32_t>(b0 & 0x07) << 18) | (bits(i + 1) << 12) | (bits(i + 2) << 6) | bits(i + 3);
        if (cp >= 0x10000 && cp <= 0x10FFFF) {
            i += 4;
            return cp;
        }
    }
    ++i;
    return 0xFFFD;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string ParentFolder(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The customary error number for a failed file operation.
int ErrorForErrno(int err, int notFound) {
    switch (err) {
        case ENOENT:
            return notFound;
        case ENOTDIR:
            return kErrPathNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY:
            return kErrPermissionDenied;
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return kErrDiskFull;
        case EFBIG:
            return kErrFileSizeLimit;
        case ENAMETOOLONG:
            return kErrBadFileName;
        default:
            return kErrPathFileAccess;
    }
}

// Temporary files of a write are named ".NAME.kv-part-XXXXXX" beside their target.
constexpr const char* kTemporaryMark = ".kv-part-";

// A write that was killed leaves its temporary file behind; the next write into the folder removes such
// files once they are old enough that no write in progress can own them.
void RemoveStaleTemporaries(const std::string& folder) {
    DIR* d = ::opendir(folder.c_str());
    if (!d) return;
    const time_t now = ::time(nullptr);
    const std::string mark = kTemporaryMark;
    while (const dirent* e = ::readdir(d)) {
        const std::string n = e->d_name;
        const size_t at = n.rfind(mark);
        if (n.size() < 2 || n[0] != '.' || at == std::string::npos || n.size() != at + mark.size() + 6)
            continue;
        const std::string path = folder + "/" + n;
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && now - st.st_mtime > kStaleSeconds)
            ::unlink(path.c_str());
    }
    ::closedir(d);
}

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Cp1252ToUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out += ch;
        else if (b < 0xA0)
            AppendUtf8(out, kHighControls[b - 0x80]);
        else
            AppendUtf8(out, b);
    }
    return out;
}

namespace {

// The Windows-1252 byte of a character, or -1 when it has none.
int Cp1252Byte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int k = 0; k < 32; ++k)
        if (kHighControls[k] == cp) return 0x80 + k;
    return -1;
}

}  // namespace

std::string Utf8ToCp1252(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const int byte = Cp1252Byte(DecodeUtf8(text, i));
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

bool HasCp1252Form(char32_t cp) { return Cp1252Byte(cp) >= 0; }

size_t Utf8Length(const std::string& text) {
    size_t n = 0, i = 0;
    while (i < text.size()) {
        DecodeUtf8(text, i);
        ++n;
    }
    return n;
}

std::string Utf8Left(const std::string& text, size_t characters) {
    size_t i = 0;
    for (size_t n = 0; n < characters && i < text.size(); ++n) DecodeUtf8(text, i);
    return text.substr(0, i);
}

std::string TrimBlanksAndTabs(const std::string& text) {
    const size_t b = text.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    return text.substr(b, text.find_last_not_of(" \t") - b + 1);
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool PathExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

bool FolderExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void MakeFolder(const std::string& path) {
    if (path.empty()) RaiseError(kErrPathNotFound);
    if (::mkdir(path.c_str(), 0777) != 0) {
        const int err = errno;
        RaiseError(err == ENOENT || err == ENOTDIR ? kErrPathNotFound : kErrPathFileAccess);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Reading

TextFileReader::TextFileReader(const std::string& path, TextFileLimits limits) {
    if (path.empty()) RaiseError(kErrBadFileName);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        int notFound = FolderExists(ParentFolder(path)) ? kErrFileNotFound : kErrPathNotFound;
        RaiseError(ErrorForErrno(err, notFound));
    }
    auto fail = [fd](int number) {
        ::close(fd);
        RaiseError(number);
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) fail(kErrPathFileAccess);
    if (static_cast<std::uintmax_t>(st.st_size) > limits.maxBytes) fail(kErrFileTooLarge);

    // Lines end at CR LF, LF or a lone CR; a line end at the very end adds no empty line. The file is split
    // as it comes in, so that one beyond the line limit is given up at once.
    std::string line;
    std::uintmax_t total = 0;
    bool afterCr = false;
    auto endLine = [&] {
        if (lines_.size() >= limits.maxLines) fail(kErrFileTooLarge);
        lines_.push_back(Cp1252ToUtf8(line));
        line.clear();
    };
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(ErrorForErrno(errno, kErrFileNotFound));
        }
        if (n == 0) break;
        total += static_cast<std::uintmax_t>(n);
        if (total > limits.maxBytes) fail(kErrFileTooLarge);  // the file grew while it was read
        for (ssize_t i = 0; i < n; ++i) {
            const char c = buf[i];
            if (c == '\n' && afterCr) {
                afterCr = false;
                continue;
            }
            afterCr = c == '\r';
            if (c == '\r' || c == '\n')
                endLine();
            else
                line += c;
        }
    }
    ::close(fd);
    if (!line.empty()) {
        if (lines_.size() >= limits.maxLines) RaiseError(kErrFileTooLarge);
        lines_.push_back(Cp1252ToUtf8(line));
    }
}

bool TextFileReader::Eof() const { return row_ >= lines_.size(); }

void TextFileReader::NextLine() {
    ++row_;
    col_ = 0;
    midLine_ = false;
}

// After a field that ended at `pos` (the character after it): takes the comma that separates it from the
// next field, or the line end.
void TextFileReader::AfterField(size_t pos, bool blankEnds) {
    const std::string& l = lines_[row_];
    while (pos < l.size() && IsBlank(l[pos])) ++pos;
    if (pos >= l.size()) {
        NextLine();
        return;
    }
    if (l[pos] == ',') {
        ++pos;
    } else if (!blankEnds) {
        // A quoted field followed by stray text: the text up to the next comma is dropped.
        size_t comma = l.find(',', pos);
        if (comma == std::string::npos) {
            NextLine();
            return;
        }
        pos = comma + 1;
    }
    col_ = pos;
    midLine_ = true;
}

std::string TextFileReader::LineInput() {
    if (Eof()) RaiseError(kErrInputPastEnd);
    const std::string& l = lines_[row_];
    std::string out = col_ < l.size() ? l.substr(col_) : std::string();
    line_ = static_cast<int>(row_) + 1;
    NextLine();
    return out;
}

std::string TextFileReader::InputField() {
    if (Eof()) RaiseError(kErrInputPastEnd);
    const std::string& l = lines_[row_];
    line_ = static_cast<int>(row_) + 1;
    size_t i = col_;
    while (i < l.size() && IsBlank(l[i])) ++i;
    if (i >= l.size()) {  // an empty line, or an empty last field after a comma
        NextLine();
        return {};
    }
    if (l[i] == '"') {
        size_t close = l.find('"', i + 1);
        if (close == std::string::npos) close = l.size();
        std::string out = l.substr(i + 1, close - i - 1);
        AfterField(close + 1 <= l.size() ? close + 1 : l.size(), false);
        return out;
    }
    size_t end = l.find(',', i);
    if (end == std::string::npos) end = l.size();
    size_t last = end;
    while (last > i && IsBlank(l[last - 1])) --last;
    std::string out = l.substr(i, last - i);
    AfterField(end, false);
    return out;
}

double TextFileReader::InputNumber() {
    // A number starts at the first character that is not a blank or a line end; a blank, a comma or the
    // line end ends it.
    for (;;) {
        if (Eof()) RaiseError(kErrInputPastEnd);
        const std::string& l = lines_[row_];
        while (col_ < l.size() && IsBlank(l[col_])) ++col_;
        if (col_ < l.size()) break;
        NextLine();
    }
    const std::string& l = lines_[row_];
    line_ = static_cast<int>(row_) + 1;
    std::string field;
    if (l[col_] == '"') {
        size_t close = l.find('"', col_ + 1);
        if (close == std::string::npos) close = l.size();
        field = TrimStr(l.substr(col_ + 1, close - col_ - 1));
        AfterField(close + 1 <= l.size() ? close + 1 : l.size(), false);
    } else {
        size_t end = col_;
        while (end < l.size() && !IsBlank(l[end]) && l[end] != ',') ++end;
        field = l.substr(col_, end - col_);
        AfterField(end, true);
    }
    number_ = std::move(field);
    if (number_.empty()) return 0;
    // The whole field first: a number beyond the range that letters follow is no number, not one too large.
    double v = 0;
    bool beyondRange = false;
    if (ScanNumber(number_, v, beyondRange) != number_.size()) RaiseError(kErrTypeMismatch);
    if (beyondRange) RaiseError(kErrOverflow);
    return v;
}

// ---------------------------------------------------------------------------------------------------------
// Writing

void TextFileWriter::Line(const std::string& utf8Text) {
    buffer_ += Utf8ToCp1252(utf8Text);
    buffer_ += "\r\n";
}

void TextFileWriter::Text(const std::string& utf8Text) { buffer_ += Utf8ToCp1252(utf8Text); }

void TextFileWriter::Commit() { WriteFileAtomically(path_, buffer_); }

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

void WriteFileAtomically(const std::string& path, const std::string& bytes) {
    if (path.empty()) RaiseError(kErrBadFileName);
    // Write through a link to the file it names, so that the link stays.
    std::string target = path;
    struct stat lst {};
    if (::lstat(path.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
    }
    // A rename would replace a read-only file without a word: refuse as writing into it would. Write bits
    // are looked at too, since access() lets root through. What is not a file (a folder, a device) is never
    // replaced by one.
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode)) RaiseError(kErrPathFileAccess);
        if ((existing.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)
            RaiseError(kErrPermissionDenied);
    }
    const std::string folder = ParentFolder(target);
    const std::string name =
        target.substr(target.find_last_of('/') == std::string::npos ? 0 : target.find_last_of('/') + 1);
    RemoveStaleTemporaries(folder);
    std::string tmp = folder + "/." + name + kTemporaryMark + "XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) RaiseError(ErrorForErrno(errno, kErrPathNotFound));

    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(tmp.c_str());
        RaiseError(ErrorForErrno(err, kErrPathNotFound));
    };

    // The new file keeps the old file's permissions, or gets the usual ones for a new file.
    struct stat old {};
    mode_t mode;
    if (::stat(target.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) fail(errno);

    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) fail(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        RaiseError(ErrorForErrno(err, kErrPathNotFound));
    }
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        RaiseError(ErrorForErrno(err, kErrPathNotFound));
    }
    // Make the rename itself durable.
    const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

}  // namespace kv
