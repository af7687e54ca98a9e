#include "core/experiment_file.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/file_widths.h"
#include "core/legacy_file.h"
#include "core/recent_files.h"
#include "core/results_file.h"
#include "platform/basic/conversions.h"
#include "platform/basic/text_file.h"
#include "platform/basic/vb_error.h"

namespace kv {

namespace {

constexpr int kZoneWidth = 14;  // print zones of the header line

// ---------------------------------------------------------------- writing

// A number as a print statement writes it: sign position, digits, one blank.
std::string NumberItem(double v) { return Str(v) + " "; }
std::string SingleItem(float v) { return StrSingle(v) + " "; }

std::string FactorLine(const std::string& name, const Table2<std::string>& levels, int c) {
    std::string line = FileItemText(name);
    for (int l = 1; l <= kMaxLevels; ++l) line += "," + FileItemText(levels(c, l));
    return line;
}

// The header values in print zones of 14 columns.
std::string HeaderLine(const int (&values)[14]) {
    std::string line;
    for (int k = 0; k < 14; ++k) {
        line += NumberItem(values[k]);
        if (k < 13) line.resize((line.size() / kZoneWidth + 1) * kZoneWidth, ' ');
    }
    return line;
}

// Column markers as a level-1 text read back from a file shows them, the older ones included.
bool IsMarker(const std::string& t) {
    return t == "N/A" || t == "M/U" || t == "*INTER*" || t == "*UNUSED*" || t == "*UPGRADE*";
}

// A level-1 text cut to its width in the file. A description that the cut would leave as a column marker
// ("N/A       low grade" cut to "N/A") would read back as a marked column, no longer a factor: the blanks
// before it are dropped and its runs of blanks closed up first, so that enough of it is kept.
std::string Level1ForFile(std::string text) {
    for (char& ch : text)
        if (ch == '\r' || ch == '\n') ch = ' ';  // as the file takes them
    const std::string cut = PadOrCut(text, file_width::LevelDesc1);
    const std::string kept = TrimBlanksAndTabs(cut);
    if (!IsMarker(kept) || kept == TrimBlanksAndTabs(text)) return cut;
    std::string closed;
    for (char ch : TrimBlanksAndTabs(text)) {
        const bool blank = ch == ' ' || ch == '\t';
        if (blank && !closed.empty() && closed.back() == ' ') continue;
        closed += blank ? ' ' : ch;
    }
    // A marker followed by a blank ("*UNUSED* x") still cuts to the marker: the blanks go altogether.
    if (IsMarker(TrimBlanksAndTabs(PadOrCut(closed, file_width::LevelDesc1))))
        closed.erase(std::remove(closed.begin(), closed.end(), ' '), closed.end());
    return PadOrCut(closed, file_width::LevelDesc1);
}

void WriteBody(ExperimentRecord& r, TextFileWriter& out, int16_t resultsPerCellWritten, int16_t setAside) {
    const int oecFlag = r.OECActive == -1 ? 1 : 0;
    const int header[14] = {r.NumTrials,           r.NumColumns,      r.NumResultsPerTrial, r.NumOuterTrials,
                            r.NumOuterColumns,     oecFlag,           r.NumCriteria,        r.HeaderReserved1,
                            r.HeaderReserved2,     r.HeaderReserved3, r.NumSignalLevels,    r.NumNoiseLevels,
                            resultsPerCellWritten, setAside};
    out.Line(kCurrentFileVersion);
    out.Line(HeaderLine(header));

    if (r.NumSignalLevels != 0) {
        for (int i = 1; i <= r.NumSignalLevels; ++i) out.Line(NumberItem(r.SignalValue(i)));
        out.Line(FileItemText(r.SignalName));
        for (int j = 1; j <= r.NumNoiseLevels; ++j) out.Line(FileItemText(r.NoiseLevelName(j)));
        for (const std::string* s :
             {&r.NoiseName, &r.DCSymptom, &r.DCResponse, &r.DCIntent, &r.DCPerceived, &r.DCSystem})
            out.Line(FileItemText(*s));
        out.Line(NumberItem(r.DCEquationType));
        if (r.DCEquationType == 2) out.Line(SingleItem(r.DCReference));
    }

    if (resultsPerCellWritten != 0) {
        const int samples = r.NumSignalLevels * r.NumNoiseLevels * resultsPerCellWritten;
        for (int t = 1; t <= r.NumTrials; ++t)
            for (int s = 1; s <= samples; ++s) out.Line(SingleItem(r.ResultData(s, t)));
    } else if (r.NumResultsPerTrial != 0) {
        for (int t = 1; t <= r.NumTrials; ++t)
            for (int s = 0; s <= r.NumResultsPerTrial; ++s) out.Line(SingleItem(r.ResultData(s, t)));
    }

    for (int c = 1; c <= r.NumColumns; ++c) {
        r.FactorName(c) = PadOrCut(r.FactorName(c), file_width::FactorName);
        r.LevelDesc(c, 1) = Level1ForFile(r.LevelDesc(c, 1));
        out.Line(FactorLine(r.FactorName(c), r.LevelDesc, c));
    }
    for (int i = 1; i <= 4; ++i) out.Line(FileItemText(r.ProjectInfo(i)));
    for (int t = 1; t <= r.NumTrials; ++t)
        for (int c = 1; c <= r.NumColumns; ++c) out.Line(NumberItem(r.InnerArray(c, t)));

    for (int c = 1; c <= r.NumOuterColumns; ++c)
        out.Line(FactorLine(r.NoiseFactorName(c), r.NoiseLevelDesc, c));
    // Above 100 the count stands for something other than rows; the reader takes 9 rows, so 9 are written.
    const int outerRows = OuterRowsInFile(r.NumOuterTrials);
    for (int row = 1; row <= outerRows; ++row)
        for (int c = 1; c <= r.NumOuterColumns; ++c) out.Line(NumberItem(r.OuterArray(c, row)));

    if (r.OECActive == -1) {
        for (int t = 1; t <= r.NumTrials; ++t)
            for (int s = 1; s <= r.NumResultsPerTrial; ++s)
                for (int k = 1; k <= r.NumCriteria; ++k) out.Line(FileItemText(r.OECReadings(k, s, t)));
        // Best comes before Worst in the file.
        for (int k = 1; k <= r.NumCriteria; ++k) {
            const OECCriterionRec& cr = r.OECCriterion(k);
            out.Line(NumberItem(cr.Used) + "," + FileItemText(cr.Description) + "," + SingleItem(cr.Best) +
                     "," + SingleItem(cr.Worst) + "," + NumberItem(cr.QC) + "," + SingleItem(cr.Weight));
        }
    }
}

// ---------------------------------------------------------------- choosing the file

bool IsUnusedEntry(const std::string& entry) { return entry.empty() || entry == "[none]"; }

// Recent-file entries are kept in capitals; on a file system that tells letter cases apart, the file is found
// again by matching each part of the path without regard to case.
std::string ExistingPathIgnoringCase(const std::string& path) {
    namespace fs = std::filesystem;
    if (path.empty() || FileExists(path)) return path;
    std::error_code ec;
    fs::path p(path);
    fs::path built = p.root_path();
    for (const fs::path& part : p.relative_path()) {
        fs::path exact = built / part;
        if (fs::exists(exact, ec)) {
            built = exact;
            continue;
        }
        bool found = false;
        const std::string wanted = UpperCase(part.string());
        for (fs::directory_iterator it(built.empty() ? fs::path(".") : built, ec), end; !ec && it != end;
             it.increment(ec)) {
            if (UpperCase(it->path().filename().string()) == wanted) {
                built = built / it->path().filename();
                found = true;
                break;
            }
        }
        if (!found) return path;
    }
    return built.string();
}

// The parts of the record that a file fills, emptied as before every read (the screen is not touched).
void ResetExperimentParts(ExperimentRecord& r) {
    reset_inner(r);
    reset_outer(r);
    Reset_DC(r);
    reset_results(r);
    reset_OEC(r);
    // Values the resets leave alone but every file sets.
    r.HeaderReserved1 = r.HeaderReserved2 = r.HeaderReserved3 = 0;
    r.OldHeaderField7 = r.OldHeaderField8 = 0;
    r.FileVersion = 0;
}

void ClearFileValues(ExperimentRecord& r) {
    ResetExperimentParts(r);
    r.CurrentFilePath.clear();
    r.CurrentFileName.clear();
}

}  // namespace

// Runs a reader's body; a failure becomes the refusal that says why, with the line where it came.
namespace {
// A result other than 0 below the smallest normal single: a single would hold 0 or a figure without its
// digits, so the file is refused, with its line, as one holding a result beyond the range is.
struct TooSmallResult : std::runtime_error {
    TooSmallResult() : std::runtime_error("a result too small to keep") {}
};
}  // namespace

ReadOutcome ReadGuarded(TextFileReader& in, const std::function<void()>& body) {
    try {
        body();
        return {};
    } catch (const TooSmallResult&) {
        return ReadOutcome::Refused({}, "Line " + std::to_string(in.LineNumber()) +
                                            " holds a result other than 0, " + kTooSmallResultText);
    } catch (const VbError& e) {
        return ReadOutcome::Refused({}, ReasonForReadError(e.Number(), in.LineNumber(), kExperimentKind));
    } catch (const std::exception&) {
        return ReadOutcome::Refused({}, "It is not " + std::string(kExperimentKind) + ".");
    }
}

// ---------------------------------------------------------------- helpers

// Widths count characters, as the file's single bytes do: a cut never splits an accented letter.
std::string PadOrCut(const std::string& text, size_t width) {
    std::string s = Utf8Left(text, width);
    // Tabs at the end of the cut would be dropped on reading, as blanks are, and come back as blanks: they
    // are blanks from the start, so that a second save writes what the first did.
    const size_t kept = s.find_last_not_of(" \t");
    for (size_t i = kept == std::string::npos ? 0 : kept + 1; i < s.size(); ++i) s[i] = ' ';
    s.append(width - Utf8Length(s), ' ');
    return s;
}

std::string FileItemText(const std::string& text) {
    std::string s = text;
    for (char& ch : s)
        if (ch == '\r' || ch == '\n') ch = ' ';
    const size_t first = s.find_first_not_of(" \t");
    const bool leadingQuote = first != std::string::npos && s[first] == '"';
    if (s.find(',') == std::string::npos && !leadingQuote) return s;
    for (char& ch : s)
        if (ch == '"') ch = '\'';
    return "\"" + s + "\"";
}

std::string FileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string UpperCase(const std::string& text) {
    std::string s = text;
    for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

WriteOutcome WriteTextFile(const std::string& what, const std::string& path,
                           const std::function<void(TextFileWriter&)>& fill) {
    const WriteOutcome::Before before = FileExists(path)   ? WriteOutcome::Before::File
                                        : PathExists(path) ? WriteOutcome::Before::NotAFile
                                                           : WriteOutcome::Before::NoFile;
    auto failed = [&](int number, std::string description) {
        return WriteOutcome{false, what, path, number, std::move(description), before};
    };
    try {
        TextFileWriter out(path);
        fill(out);
        out.Commit();
        return {true, what, path, 0, {}, before};
    } catch (const VbError& e) {
        return failed(e.Number(), e.Description());
    } catch (const std::exception& e) {
        return failed(kErrIllegalCall, e.what());
    }
}

std::string NotWrittenMessage(const WriteOutcome& outcome) {
    const char* onDisk = "";
    switch (outcome.before) {
        case WriteOutcome::Before::File:
            onDisk = "The file on disk has not been changed.";
            break;
        case WriteOutcome::Before::NoFile:
            onDisk = "No file was written: there was no file of that name, and there is none now.";
            break;
        case WriteOutcome::Before::NotAFile:
            onDisk = "No file was written: what has that name is not a file, and it has not been changed.";
            break;
    }
    return outcome.what + " could not be written to\n" + outcome.path +
           "\n\nError Code : " + std::to_string(outcome.errorNumber) + ", " + outcome.description + "\n" +
           onDisk;
}

void CheckCount(int value, int lo, int hi) {
    if (value < lo || value > hi) RaiseError(kErrSubscript);
}

int16_t ReadInt16(TextFileReader& in) {
    const double v = in.InputNumber();
    if (!std::isfinite(v)) RaiseError(kErrOverflow);
    return CInt(v);
}

int16_t ReadCount(TextFileReader& in, int lo, int hi) {
    const int16_t v = ReadInt16(in);
    CheckCount(v, lo, hi);
    return v;
}

uint8_t ReadByte(TextFileReader& in) {
    const int16_t v = ReadInt16(in);
    if (v < 0 || v > 255) RaiseError(kErrOverflow);
    return static_cast<uint8_t>(v);
}

float ReadSingle(TextFileReader& in) {
    const double v = in.InputNumber();
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) RaiseError(kErrOverflow);
    return static_cast<float>(v);
}

float ReadResult(TextFileReader& in, DigitsNotKept& digits, int trial, int sample) {
    const double v = in.InputNumber();
    if (FitOfResult(v) == ResultFit::TooSmall) throw TooSmallResult();
    if (FitOfResult(v) == ResultFit::TooLarge) RaiseError(kErrOverflow);
    const auto kept = static_cast<float>(v);
    digits.Check(v, kept, in.LastNumberText(), trial, sample);
    return kept;
}

double ReadDouble(TextFileReader& in) {
    const double v = in.InputNumber();
    if (!std::isfinite(v)) RaiseError(kErrOverflow);
    return v;
}

// Surrounding blanks and tabs never survive a file (an unquoted item loses them), so a quoted item loses them
// too: a text read back is written and read again unchanged.
std::string ReadText(TextFileReader& in) { return TrimBlanksAndTabs(in.InputField()); }

int16_t OuterRowsInFile(int outerTrials) {
    if (outerTrials > 100) return 9;
    CheckCount(outerTrials, 0, kMaxTrials);
    return static_cast<int16_t>(outerTrials);
}

// ---------------------------------------------------------------- shared reading

void CheckArraySizes(const int16_t* header) {
    CheckCount(header[0], 0, kMaxTrials);
    CheckCount(header[1], 0, kMaxColumns);
    CheckCount(header[2], 0, kMaxSamples);
    OuterRowsInFile(header[3]);
    CheckCount(header[4], 0, kMaxColumns);
}

void StoreArraySizes(ExperimentRecord& r, const int16_t* header) {
    r.NumTrials = header[0];
    r.NumColumns = header[1];
    r.NumResultsPerTrial = header[2];
    r.NumOuterTrials = header[3];
    r.NumOuterColumns = header[4];
    r.HeaderReserved1 = header[7];
    r.HeaderReserved2 = header[8];
    r.HeaderReserved3 = header[9];
}

void ReadStandardResults(ExperimentRecord& r, TextFileReader& in, DigitsNotKept& digits) {
    for (int t = 1; t <= r.NumTrials; ++t)
        for (int s = 0; s <= r.NumResultsPerTrial; ++s)  // sample 0 is no result: every analysis computes it
            r.ResultData(s, t) = s == 0 ? ReadSingle(in) : ReadResult(in, digits, t, s);
}

void ReadControlFactorsToInnerArray(ExperimentRecord& r, TextFileReader& in) {
    for (int c = 1; c <= r.NumColumns; ++c) {
        r.FactorName(c) = ReadText(in);
        for (int l = 1; l <= kMaxLevels; ++l) r.LevelDesc(c, l) = ReadText(in);
        // Markers of older versions become the current ones (the text has lost its surrounding blanks).
        if (r.LevelDesc(c, 1) == "N/A")
            r.LevelDesc(c, 1) = "*INTER*";
        else if (r.LevelDesc(c, 1) == "M/U")
            r.LevelDesc(c, 1) = "*UNUSED*";
    }
    for (int i = 1; i <= 4; ++i) r.ProjectInfo(i) = ReadText(in);
    for (int t = 1; t <= r.NumTrials; ++t)
        for (int c = 1; c <= r.NumColumns; ++c) {
            const uint8_t level = ReadByte(in);
            CheckCount(level, 0, kMaxLevels);  // a level beyond 4 has no description to index
            r.InnerArray(c, t) = level;
        }
    SetColumnStatusForDefault(r);
}

void ReadNoiseFactorsAndOuterArray(ExperimentRecord& r, TextFileReader& in) {
    for (int c = 1; c <= r.NumOuterColumns; ++c) {
        r.NoiseFactorName(c) = ReadText(in);
        for (int l = 1; l <= kMaxLevels; ++l) r.NoiseLevelDesc(c, l) = ReadText(in);
    }
    for (int c = 1; c <= r.NumOuterColumns; ++c) {
        r.NoiseFactorName(c) = PadOrCut(r.NoiseFactorName(c), file_width::NoiseFactorName);
        for (int l = 1; l <= kMaxLevels; ++l)
            r.NoiseLevelDesc(c, l) = PadOrCut(r.NoiseLevelDesc(c, l), file_width::NoiseLevelDesc);
    }
    r.NumOuterRowsStored = OuterRowsInFile(r.NumOuterTrials);
    for (int row = 1; row <= r.NumOuterRowsStored; ++row)
        for (int c = 1; c <= r.NumOuterColumns; ++c) {
            const uint8_t level = ReadByte(in);
            CheckCount(level, 0, kMaxLevels);
            r.OuterArray(c, row) = level;
        }
    SetColumnStatusForDefault(r);
}

// ---------------------------------------------------------------- the writer

namespace {

// Writes the file's lines. Dynamic results are stored per cell only once a results screen has been loaded;
// otherwise they go in the standard form and the per-cell count travels in the last header value. The record
// itself keeps its count throughout, so nothing needs restoring whatever happens.
void WriteExperiment(ExperimentRecord& r, TextFileWriter& out) {
    const bool perCell = r.DCResultsFlag != 0 || r.NumResultsPerCell == 0;
    WriteBody(r, out, perCell ? r.NumResultsPerCell : int16_t{0}, perCell ? int16_t{0} : r.NumResultsPerCell);
}

}  // namespace

WriteOutcome WriteExperimentFile(ExperimentRecord& r, const std::string& path) {
    return WriteTextFile("The experiment", path, [&](TextFileWriter& out) { WriteExperiment(r, out); });
}

std::string ExperimentFileBytes(ExperimentRecord& r) {
    TextFileWriter out("");
    WriteExperiment(r, out);
    return out.Contents();
}

// ---------------------------------------------------------------- the reader of the current version

ReadOutcome KVWRead(ExperimentRecord& r, TextFileReader& in) {
    DigitsNotKept digits;
    ValuesNotKept values;
    // A value other than a result, named as a message names it, read as a single.
    const auto single = [&](const std::string& name) {
        const float kept = ReadSingle(in);
        values.Check(name, Val(in.LastNumberText()), kept, in.LastNumberText());
        return kept;
    };
    ReadOutcome outcome = ReadGuarded(in, [&] {
        int16_t h[14];
        for (int16_t& v : h) v = ReadInt16(in);
        // Every size is checked before any of them is stored.
        CheckArraySizes(h);
        CheckCount(h[6], 0, kMaxCriteria);
        const int signals = h[10], noises = h[11];
        CheckCount(signals, 0, kMaxSamples);
        CheckCount(noises, signals != 0 ? 1 : 0, kMaxSamples);
        CheckCount(h[12], 0, kMaxSamples);
        CheckCount(h[13], 0, kMaxSamples);
        if (signals != 0) {
            CheckCount(signals * noises, 1, kMaxSamples);
            CheckCount(signals * noises * h[12], 0, kMaxSamples);
            CheckCount(signals * noises * h[13], 0, kMaxSamples);
        }

        StoreArraySizes(r, h);
        const int16_t oecFlag = h[5];
        r.NumCriteria = static_cast<uint8_t>(h[6]);
        r.NumSignalLevels = h[10];
        r.NumNoiseLevels = h[11];
        r.NumResultsPerCell = h[12];
        const int16_t setAside = h[13];

        if (r.NumSignalLevels != 0) {
            r.SignalValue.ReDim(1, r.NumSignalLevels);
            r.NoiseLevelName.ReDim(1, r.NumNoiseLevels);
            for (int i = 1; i <= r.NumSignalLevels; ++i) r.SignalValue(i) = ReadDouble(in);
            r.SignalName = ReadText(in);
            for (int j = 1; j <= r.NumNoiseLevels; ++j) r.NoiseLevelName(j) = ReadText(in);
            for (std::string* s :
                 {&r.NoiseName, &r.DCSymptom, &r.DCResponse, &r.DCIntent, &r.DCPerceived, &r.DCSystem})
                *s = ReadText(in);
            r.DCEquationType = ReadByte(in);
            if (r.DCEquationType == 2) r.DCReference = single("the reference signal value");
        }

        if (r.NumResultsPerCell != 0) {
            const int samples = DynamicSampleCount(r);
            for (int t = 1; t <= r.NumTrials; ++t)
                for (int s = 1; s <= samples; ++s) r.ResultData(s, t) = ReadResult(in, digits, t, s);
        } else if (r.NumResultsPerTrial != 0) {
            ReadStandardResults(r, in, digits);
        }
        if (r.NumResultsPerCell == 0 && setAside != 0) r.NumResultsPerCell = setAside;

        ReadControlFactorsToInnerArray(r, in);
        ReadNoiseFactorsAndOuterArray(r, in);

        if (oecFlag == 1) {
            r.OECActive = -1;
            for (int t = 1; t <= r.NumTrials; ++t)
                for (int s = 1; s <= r.NumResultsPerTrial; ++s)
                    for (int k = 1; k <= r.NumCriteria; ++k) r.OECReadings(k, s, t) = ReadText(in);
            for (int k = 1; k <= r.NumCriteria; ++k) {
                OECCriterionRec cr;
                cr.Used = ReadByte(in);
                cr.Description = ReadText(in);
                const std::string criterion = "Criteria #" + std::to_string(k);
                cr.Best = single(criterion + " Best Value");
                cr.Worst = single(criterion + " Worst Value");
                cr.QC = ReadByte(in);
                cr.Weight = single(criterion + " Rel Wt");
                r.OECCriterion(k) = cr;
            }
        } else {
            r.OECActive = 0;
        }
    });
    outcome.digits = digits;
    outcome.values = values;
    return outcome;
}

// ---------------------------------------------------------------- the opener

void ResetForRead(ExperimentRecord& r) {
    r.CurrentFilePath.clear();
    ResetExperimentParts(r);
}

ReadOutcome ReadExperimentFile(ExperimentRecord& r, const std::string& path) {
    if (path.empty()) return ReadOutcome::Refused(path, "No file was named.");
    std::optional<TextFileReader> in;
    try {
        in.emplace(path);
    } catch (const VbError& e) {
        return ReadOutcome::Refused(path, ReasonForReadError(e.Number(), 0, kExperimentKind));
    }
    ReadOutcome outcome = ReadGuarded(*in, [&] { r.FileVersion = ReadSingle(*in); });
    if (!outcome) return ReadOutcome::Refused(path, outcome.reason);
    const std::string version = CStrSingle(r.FileVersion);
    if (version == "4.7") {
        outcome = initread(r, *in);
    } else if (version == kCurrentFileVersion) {
        outcome = KVWRead(r, *in);
    } else {
        // No version line: the file begins with the number of trials.
        try {
            TextFileReader again(path);
            outcome = initread(r, again);
        } catch (const VbError& e) {
            outcome = ReadOutcome::Refused(path, ReasonForReadError(e.Number(), 0, kExperimentKind));
        }
    }
    outcome.path = path;
    return outcome;
}

std::string NotKeptOnOpenText(const ReadOutcome& outcome) {
    if (outcome.digits.count == 0 && outcome.values.count == 0) return {};
    std::string text;
    if (outcome.digits.count > 0)
        text = DigitsNotKeptText(outcome.digits, outcome.digits.checked, "written") + "\n\n";
    if (outcome.values.count > 0)
        text += ValuesNotKeptText(outcome.values, "other values", "written") + "\n\n";
    return text + "The file " + FileNameOf(outcome.path) +
           " is left as it is: saving the experiment writes these values as they are kept.";
}

OpenOutcome Readkv4(ExperimentRecord& r, ExperimentRecord& scratch) {
    const bool atStart = r.OpenLastUsedFile == -1;
    std::string path;
    if (atStart) {
        if (!IsUnusedEntry(r.LastUsedFiles(0))) {
            path = ExistingPathIgnoringCase(r.LastUsedFiles(0));
        } else {
            std::string folder = r.SavePath;
            if (!folder.empty() && folder.back() != '/') folder += '/';
            path = folder + kSampleExperimentName;
        }
        r.OpenLastUsedFile = 0;
    } else if (r.UseOpenedPath != 0) {
        path = ExistingPathIgnoringCase(r.OpenedPath);
    } else {
        std::string folder = r.CurrentDir;
        if (folder.empty() || folder.back() != '/') folder += '/';
        path = folder + r.CurrentFileName;
    }
    r.UseOpenedPath = 0;

    // The file is read into the scratch record: the experiment in memory stays whole until the file has
    // been read to its end. What a file does not carry (folders, options, the recent-file list) comes along.
    scratch = r;
    ResetExperimentParts(scratch);
    OpenOutcome outcome;
    static_cast<ReadOutcome&>(outcome) = ReadExperimentFile(scratch, path);
    outcome.lastUsedNotice = atStart;
    if (!outcome) {
        if (atStart) {
            // Nothing was open yet: the screen shows the empty experiment, without a file name.
            ClearFileValues(r);
            outcome.experiment = OpenOutcome::Experiment::Emptied;
        }
        return outcome;
    }
    std::swap(r, scratch);
    r.CurrentFilePath = path;
    r.CurrentFileName = FileNameOf(path);
    r.CurrentDir = path.substr(0, path.size() - r.CurrentFileName.size());
    outcome.experiment = OpenOutcome::Experiment::Replaced;
    if (!atStart) {
        UpdateLastUsedFiles(r);
        CompactLastUsedFiles(r);
        outcome.headsRecentList = true;
    }
    return outcome;
}

namespace {

// What a save of `copy` would write (the writer pads its texts, so it works on a copy); nothing for a record
// the layout cannot hold.
std::optional<std::string> SavedForm(ExperimentRecord& copy) {
    try {
        return ExperimentFileBytes(copy);
    } catch (const VbError&) {
        return std::nullopt;
    }
}

// Dynamic results are written per cell or in the standard form depending on whether a results screen was
// loaded since the last read; the choice of form is no change of the experiment, so both sides of a
// comparison take the per-cell form.
std::optional<std::string> SavedFormPerCell(ExperimentRecord& copy) {
    copy.DCResultsFlag = -1;
    return SavedForm(copy);
}

bool FileHolds(const std::string& path, const std::string& bytes) {
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) != bytes.size() || ec) return false;
    std::ifstream in(path, std::ios::binary);
    const std::string held{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return held == bytes;
}

}  // namespace

bool HasUnsavedChanges(const ExperimentRecord& r, ExperimentRecord& scratch) {
    scratch = r;
    const std::optional<std::string> now = SavedForm(scratch);
    if (!now) return true;
    if (r.CurrentFilePath.empty()) {
        // No file: anything that a file would carry is new.
        ResetExperimentParts(scratch);
        for (int i = 1; i <= 4; ++i) scratch.ProjectInfo(i).clear();
        return SavedForm(scratch) != now;
    }
    // Saved since it was opened: the file holds exactly what a save writes now.
    if (FileHolds(r.CurrentFilePath, *now)) return false;
    // Opened and not changed: reading the file again gives what the record holds.
    const std::optional<std::string> nowPerCell = SavedFormPerCell(scratch);
    ResetExperimentParts(scratch);
    if (!ReadExperimentFile(scratch, r.CurrentFilePath)) return true;
    // The per-trial values of an analysis (sample 0) are computed again by every analysis: an analysis run
    // since is no change of the experiment.
    for (int t = 1; t <= kMaxTrials; ++t) scratch.ResultData(0, t) = r.ResultData(0, t);
    return !nowPerCell || SavedFormPerCell(scratch) != nowPerCell;
}

std::string ReasonForReadError(int errorNumber, int line, const std::string& kindOfFile) {
    const std::string at = " (line " + std::to_string(line) + ")";
    const std::string notKind = "It is not " + kindOfFile;
    switch (errorNumber) {
        case kErrFileNotFound:
            return "There is no such file.";
        case kErrPathNotFound:
            return "Its folder does not exist.";
        case kErrPermissionDenied:
            return "The file may not be read (permission denied).";
        case kErrPathFileAccess:
            return "It could not be read as a file.";
        case kErrBadFileName:
            return "The name is not a valid file name.";
        case kErrFileTooLarge:
            return "It is too large to be " + kindOfFile + ".";
        case kErrInputPastEnd:
            if (line == 0) return "It is empty, so it is not " + kindOfFile + ".";
            return notKind + ", or it is incomplete: it ends" + at + " before all that it announces.";
        case kErrTypeMismatch:
            return notKind + ": it holds text where a number belongs" + at + ".";
        case kErrOverflow:
        case kErrSubscript:
            return notKind + " the program can hold: a count or value" + at + " is beyond its limits.";
        default:
            return "It could not be read: " + ErrorDescription(errorNumber) + ".";
    }
}

std::string NotOpenedMessage(const ReadOutcome& outcome, bool keptOpen) {
    return "The file " + outcome.path + " could not be opened.\n\n" + outcome.reason +
           (keptOpen ? "\n\nThe experiment that was open stays as it was." : "");
}

}  // namespace kv
