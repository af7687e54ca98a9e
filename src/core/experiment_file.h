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
#include "core/kept_digits.h"

namespace kv {

class TextFileReader;
class TextFileWriter;

inline constexpr const char* kCurrentFileVersion = "4.71";
inline constexpr const char* kSampleExperimentName = "Piston.kvw";

// What a reader did: read the file, or refused it for a reason told in plain words ("It is empty, so it is
// not an experiment file."). Readers ask and tell nothing themselves; whoever called them tells the user.
struct ReadOutcome {
    bool ok = true;
    std::string path;    // the file the reader was given
    std::string reason;  // when refused: a sentence saying why
    // What an experiment file holds that the record keeps other than as written, as the nearest figures a
    // single holds: results with more digits than a result keeps, and the other values kept as singles (the
    // reference signal value, the criteria's values). The file is not changed; the caller tells.
    DigitsNotKept digits{};
    ValuesNotKept values{};
    explicit operator bool() const { return ok; }
    static ReadOutcome Refused(std::string path, std::string reason) {
        return {false, std::move(path), std::move(reason)};
    }
};

// What opening an experiment did besides reading, for the main screen to show: the opener touches the record
// only, never the screen.
struct OpenOutcome : ReadOutcome {
    enum class Experiment {
        Kept,      // refused: the experiment, its file name and the recent-file list are as they were
        Replaced,  // the file's experiment is in the record: reset the display and fill it again
        Emptied,   // refused at start-up: the record holds an empty experiment without a file name
    };
    Experiment experiment = Experiment::Kept;
    bool headsRecentList = false;  // the file now heads the record's recent-file list: the File menu follows
    bool lastUsedNotice = false;   // with a changed experiment: whether the "last used file" notice shows
};

// What a writer did: wrote the file, or failed with the run-time's error number and description and left
// what stood at the path as it was. Writers tell nothing; the caller shows NotWrittenMessage.
struct WriteOutcome {
    // What stood at the path before the write, which a failed write leaves as it was.
    enum class Before { NoFile, File, NotAFile };
    bool ok = true;
    std::string what;  // what was to be written: "The experiment", "The results", "The conditions"
    std::string path;
    int errorNumber = 0;
    std::string description;
    Before before = Before::NoFile;
    explicit operator bool() const { return ok; }
};

// The one message that tells of a file that could not be written: what, where, the error, and what is on
// disk now (the old file unchanged, or still no file of that name).
std::string NotWrittenMessage(const WriteOutcome& outcome);

// Writes the whole record to `path` (replacing the file there through a temporary file beside it). Control
// factor names and level-1 texts take their padded forms in the record. A failure leaves the file on disk as
// it was.
WriteOutcome WriteExperimentFile(ExperimentRecord& r, const std::string& path);
// The bytes that WriteExperimentFile writes (with the same changes to the record); raises VbError for a
// record the layout cannot hold.
std::string ExperimentFileBytes(ExperimentRecord& r);

// Reads a file of the current version from just after its version line. Every count is checked against the
// record's bounds before it is stored. A refusal leaves a partial read in `r`, which the caller drops.
ReadOutcome KVWRead(ExperimentRecord& r, TextFileReader& in);

// Reads the experiment file at `path` into `r`, which the resets have emptied, with the reader its version
// asks for. Nothing is shown; the caller places the record and tells a refusal.
ReadOutcome ReadExperimentFile(ExperimentRecord& r, const std::string& path);

// The notice of an experiment read with values kept other than as written (the outcome's digits and
// values), for the screen to show once when the file is opened: the results first, then the other values,
// and that the file is left as it is while a save writes the values as they are kept. Empty when every value
// is kept as written.
std::string NotKeptOnOpenText(const ReadOutcome& outcome);

// Opens an experiment: chooses the file (the last used one at start-up, else OpenedPath or CurrentDir and
// CurrentFileName) and reads it into `scratch`, a record of the caller's that is overwritten (the record is
// large: a caller that opens often keeps one rather than building it each time). Only a complete read
// replaces the experiment in `r`, and `scratch` then holds the experiment that was replaced; the file heads
// the recent-file list (except at start-up, where the caller has read the list and keeps it). A refusal
// leaves `r` and the list as they were (at start-up: an empty experiment without a file name) and is the
// caller's to tell. The outcome says what the main screen must show.
OpenOutcome Readkv4(ExperimentRecord& r, ExperimentRecord& scratch);

// Whether `r` holds changes that its file does not: what a save would write now, compared with the file at
// CurrentFilePath as it is (the experiment was saved there) and with what reading that file gives (it was
// opened from there). The per-trial values an analysis leaves in sample 0 count as no change. An experiment
// without a file has changes when it holds anything a file carries. `r` is not touched; `scratch` is
// overwritten.
bool HasUnsavedChanges(const ExperimentRecord& r, ExperimentRecord& scratch);

// The resets that precede every read: the current path is forgotten and every part a file fills emptied.
void ResetForRead(ExperimentRecord& r);

// Runs a reader's body on `in`; a failure becomes the refusal that says why, with the line where it came.
ReadOutcome ReadGuarded(TextFileReader& in, const std::function<void()>& body);
inline constexpr const char* kExperimentKind = "an experiment file";

// The one message that tells of a file that could not be opened. `keptOpen`: an experiment stays open.
std::string NotOpenedMessage(const ReadOutcome& outcome, bool keptOpen);
// The reason in plain words for a reader's failure at `line` (0 before the first line was read).
std::string ReasonForReadError(int errorNumber, int line, const std::string& kindOfFile);

// Small helpers shared with the other files of the experiment.
// The first `width` characters, blank-padded; tabs that end them become blanks, as a file keeps them.
std::string PadOrCut(const std::string& text, size_t width);
std::string FileItemText(const std::string& text);  // a text as it is written to a file
std::string FileNameOf(const std::string& path);    // the part after the last '/'
std::string UpperCase(const std::string& text);     // ASCII letters only
// Writes the lines that `fill` gives into `path` through a temporary file. A failure (of `fill` or of the
// write) leaves the old file untouched and comes back with `what` and the path, for the caller to tell.
WriteOutcome WriteTextFile(const std::string& what, const std::string& path,
                           const std::function<void(TextFileWriter&)>& fill);

// Items read from an experiment file, with the conversions of the customary run-time: a 16-bit value rounds
// half to even and overflows (error 6) outside -32768..32767; a count outside lo..hi raises error 9 before
// anything is stored.
int16_t ReadInt16(TextFileReader& in);
int16_t ReadCount(TextFileReader& in, int lo, int hi);
uint8_t ReadByte(TextFileReader& in);
float ReadSingle(TextFileReader& in);
// A measured result of trial `trial`, sample `sample`: a single as ReadSingle reads it, and a value other
// than 0 below the smallest normal single refuses the file with its line rather than being kept as 0 or a
// figure without its digits. One kept other than as written is counted in `digits`.
float ReadResult(TextFileReader& in, DigitsNotKept& digits, int trial, int sample);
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
void ReadStandardResults(ExperimentRecord& r, TextFileReader& in, DigitsNotKept& digits);
void ReadControlFactorsToInnerArray(ExperimentRecord& r, TextFileReader& in);
void ReadNoiseFactorsAndOuterArray(ExperimentRecord& r, TextFileReader& in);

}  // namespace kv
