#pragma once
// The experiment file (.KVW, version "4.71"): the writer, the reader of the current version and the opener
// that chooses the file and hands it to the right reader.
//
// Texts that the plain layout cannot carry are written so that the reader takes them back:
//  - a line break inside a text becomes a blank;
//  - a text holding a comma, or beginning (after blanks) with a double quote, is written between double
//    quotes; double quotes inside it become apostrophes, as a quoted item has no escape for them.
// Surrounding blanks never survive a file: every text is read back without them.
#include <cstdint>
#include <functional>
#include <string>

#include "core/experiment_record.h"

namespace kv {

class TextFileReader;
class TextFileWriter;

inline constexpr const char* kCurrentFileVersion = "4.71";
inline constexpr const char* kSampleExperimentName = "Piston.kvw";

// Routines of the main screen that opening a file calls. The main screen installs them; until then (and in
// engine tests) each does nothing.
struct ExperimentFileHooks {
    std::function<void(ExperimentRecord&)> reset_form;
    std::function<void(ExperimentRecord&)> Placement;
    std::function<void(ExperimentRecord&)> GetNamesFromFile;     // the recent-file list from the INI file
    std::function<void(ExperimentRecord&)> CheckForValidNames;   // tidies the list and the File menu
    std::function<void(ExperimentRecord&)> UpdateLastUsedFiles;  // CurrentFilePath to the top of the list
    std::function<void(bool visible)> ShowLastUsedNotice;        // the "last used file" label
    std::function<void(const std::string& caption)> ShowFileName;
    std::function<void(bool standard, bool signalToNoise)> SetAnalysisEntries;
};

// Installs the hooks (empty members do nothing) and returns the previous set.
ExperimentFileHooks SetExperimentFileHooks(ExperimentFileHooks hooks);
const ExperimentFileHooks& FileHooks();

// Writes the whole record to `path` (replacing the file there through a temporary file beside it). Control
// factor names and level-1 texts take their padded forms in the record. On failure a message says so, the
// file on disk is left as it was, and the result is false.
bool WriteExperimentFile(ExperimentRecord& r, const std::string& path);

// Reads a file of the current version from just after its version line. Every count is checked against the
// record's bounds before it is stored. A failure is reported with the standard message; the result is then
// false and the record holds a partial read that the caller must clear (Readkv4 does).
bool KVWRead(ExperimentRecord& r, TextFileReader& in);

// Empties the record, chooses the file (the last used one at start-up, else OpenedPath or CurrentDir and
// CurrentFileName), reads it with the reader its version asks for, and sets the analysis entries. A file that
// is missing, cannot be opened or fails to read leaves a cleanly reset record whose CurrentFilePath is empty.
// Returns true when an experiment was read.
bool Readkv4(ExperimentRecord& r);

// The six resets that precede every read, in their order (reset_form first).
void ResetForRead(ExperimentRecord& r);
// What a failed read leaves: the record reset, no file named, the empty experiment placed on the screen.
void ClearAfterFailedRead(ExperimentRecord& r);

// The largest file the readers take. The fullest experiment (81 trials of 120 samples with nine criteria
// each) needs a few megabytes; anything far beyond is no file of ours, and reading it whole would only
// exhaust memory.
inline constexpr std::uintmax_t kMaxReadableFileBytes = 64u << 20;
bool TooLargeToRead(const std::string& path);

// Small helpers shared with the other files of the experiment.
std::string PadOrCut(const std::string& text, size_t width);  // first `width` characters, blank-padded
std::string FileItemText(const std::string& text);            // a text as it is written to a file
std::string FileNameOf(const std::string& path);              // the part after the last '/'
std::string UpperCase(const std::string& text);               // ASCII letters only
// Writes the lines that `fill` gives into `path` through a temporary file. A failure (of `fill` or of the
// write) is told in a message naming `what` and the path; the old file is untouched and the result is false.
bool WriteTextFileOrReport(const std::string& what, const std::string& path,
                           const std::function<void(TextFileWriter&)>& fill);

// Items read from an experiment file, with the conversions of the customary run-time: a 16-bit value rounds
// half to even and overflows (error 6) outside -32768..32767; a count outside lo..hi raises error 9 before
// anything is stored.
int16_t ReadInt16(TextFileReader& in);
int16_t ReadCount(TextFileReader& in, int lo, int hi);
uint8_t ReadByte(TextFileReader& in);
float ReadSingle(TextFileReader& in);
double ReadDouble(TextFileReader& in);
std::string ReadText(TextFileReader& in);
void CheckCount(int value, int lo, int hi);  // raises error 9 outside lo..hi

// Rows of the outer array that a file holds for a given NumOuterTrials: the value itself, or 9 above 100.
// Values of 82 to 100 (and negative ones) name rows the record cannot hold and raise error 9.
int16_t OuterRowsInFile(int outerTrials);

// The header values both layouts share: the sizes of the arrays and results (values 1 to 5) and the three
// reserved values (8 to 10). CheckArraySizes raises error 9 for a size the record cannot hold.
void CheckArraySizes(const int16_t* header);
void StoreArraySizes(ExperimentRecord& r, const int16_t* header);

// The parts of the layout that both readers share, from the results to the outer array. The sizes in the
// record must already be checked.
void ReadStandardResults(ExperimentRecord& r, TextFileReader& in);
void ReadControlFactorsToInnerArray(ExperimentRecord& r, TextFileReader& in);
void ReadNoiseFactorsAndOuterArray(ExperimentRecord& r, TextFileReader& in);

}  // namespace kv
