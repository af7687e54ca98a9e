#pragma once
// Sequential text files as the program reads and writes them: Windows-1252 text with CR LF line ends
// (LF alone is taken too). In memory every text is UTF-8; the conversion happens here and only here.
// Failures raise VbError with the customary numbers (53 file not found, 62 input past end of file,
// 13 type mismatch, 70 permission denied, 76 path not found, 61 disk full), and kErrFileSizeLimit for a write
// beyond the file-size limit.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kv {

std::string Cp1252ToUtf8(const std::string& bytes);
// Appends the UTF-8 form of a code point (up to U+10FFFF).
void AppendUtf8(std::string& out, char32_t cp);
// Characters with no Windows-1252 form become '?'.
std::string Utf8ToCp1252(const std::string& text);
// Whether a character (a code point; a lone surrogate half has none) can be written to our files.
bool HasCp1252Form(char32_t cp);
// Lengths and cuts of UTF-8 texts in characters, as the single-byte files count them.
size_t Utf8Length(const std::string& text);
std::string Utf8Left(const std::string& text, size_t characters);

// The text without the blanks and tabs around it, which no unquoted item of a file keeps.
std::string TrimBlanksAndTabs(const std::string& text);

bool FileExists(const std::string& path);  // a regular file
bool FolderExists(const std::string& path);
bool PathExists(const std::string& path);  // anything: a file, a folder, a device
void MakeFolder(const std::string& path);  // one level, as MkDir; raises 75/76 on failure

// Writes `bytes` as they stand to a temporary file beside `path`, flushes it to disk and renames it over
// `path`. A failure raises VbError (70, 76, 61, 75 ...) and leaves any old file untouched; what stands at
// `path` and is not a file (a folder, a device) is refused (75) and never replaced. Temporary files
// that a killed write left in the folder, older than kStaleSeconds, are removed first.
inline constexpr long kStaleSeconds = 60;
void WriteFileAtomically(const std::string& path, const std::string& bytes);

// A write beyond the file-size limit (ulimit -f) would end the program by SIGXFSZ. With the signal ignored
// the write fails with EFBIG instead, and the writer refuses it naming the limit (kErrFileSizeLimit). Called
// at program start.
void IgnoreFileSizeSignal();

// How much of a file a reader takes. Every file the program reads is far smaller than these defaults (the
// fullest experiment file is about 110,000 lines of a few megabytes); a file beyond them is refused before it
// can take the memory and the time that reading it would.
struct TextFileLimits {
    std::uintmax_t maxBytes = 16u << 20;
    size_t maxLines = 250000;
};
// Raised for a file beyond its reader's limits ("Out of memory" is what reading it would have ended in).
inline constexpr int kErrFileTooLarge = 7;
// Raised for a write beyond the file-size limit set for the program (ulimit -f): no customary number, one
// of our own beside "Disk full" (61), so that the message names the limit and not a disk that has room.
inline constexpr int kErrFileSizeLimit = 60;

// Reads a file at open, line by line within its limits; then hands out lines and comma-separated values.
class TextFileReader {
  public:
    // Raises 53 when missing, 70 when unreadable, kErrFileTooLarge beyond the limits.
    explicit TextFileReader(const std::string& path, TextFileLimits limits = {});

    bool Eof() const;
    // The next whole line (without its line end); raises 62 at the end of the file.
    std::string LineInput();
    // The next comma-separated field of the customary "Input #" rules: leading blanks and tabs skipped; a
    // field that starts with a double quote runs to the closing quote (commas inside kept) and the separator
    // after it is skipped; otherwise it runs to the next comma or line end, trailing blanks dropped. Line
    // ends separate fields like commas. Raises 62 when no field is left.
    std::string InputField();
    // A field read as a number; a field that is not a number raises 13. An empty field reads as 0.
    // For a number, blanks and line ends before it are skipped and a blank ends it like a comma, so values
    // separated by commas, blanks or line breaks read alike ("1 2,3" gives 1, 2 and 3).
    double InputNumber();
    // The text of the number InputNumber read last, as the file holds it (without quotes or blanks), for a
    // message that quotes it.
    const std::string& LastNumberText() const { return number_; }
    // Line number (1-based) of the field or line read last, for messages.
    int LineNumber() const { return line_; }

  private:
    void NextLine();
    void AfterField(size_t pos, bool blankEnds);

    std::vector<std::string> lines_;
    size_t row_ = 0;  // next line to read
    size_t col_ = 0;  // position within lines_[row_] for fields
    bool midLine_ = false;
    int line_ = 0;
    std::string number_;
};

// Collects lines in memory and writes them in one piece: to a temporary file beside the target, flushed,
// then renamed over it. A failure raises VbError and leaves any old file untouched.
class TextFileWriter {
  public:
    explicit TextFileWriter(std::string path) : path_(std::move(path)) {}
    void Line(const std::string& utf8Text);                  // appends the text and CR LF
    void Text(const std::string& utf8Text);                  // appends without a line end
    void Commit();                                           // writes the file; call once
    const std::string& Contents() const { return buffer_; }  // the Windows-1252 bytes so far

  private:
    std::string path_;
    std::string buffer_;
};

}  // namespace kv
