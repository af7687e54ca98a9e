#include "core/results_file.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <optional>
#include <vector>

#include "core/experiment_file.h"
#include "platform/basic/conversions.h"
#include "platform/basic/text_file.h"
#include "platform/basic/vb_error.h"

namespace kv {

namespace {

const std::string kResetAdvice =
    "[Before trying again, you may want to RESET the results in your experiment file. To do so, select Enter "
    "Results from RESULT menu. Do not key in any result, but update file and return. Now, proceed to import "
    "data file.]";

// A number as the customary numeric test sees it: sign, digits with at most one point, an optional exponent.
bool IsNumericText(const std::string& s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(s[i])))
            digits = true;
        else if (s[i] == '.' && !point)
            point = true;
        else
            break;
    }
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (i >= s.size()) return false;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    }
    return i == s.size();
}

// The trial count's line as the count is read from it: its first three characters, up to a comma (a sheet
// saved as values separated by commas ends the line with its empty cells), without the blanks around them.
std::string CountText(const std::string& line) {
    std::string head = line.substr(0, 3);
    if (const size_t comma = head.find(','); comma != std::string::npos) head.resize(comma);
    return TrimStr(head);
}

const char* const kFillInAdvice =
    " Empty cells can only follow the last result of a trial. Please complete the results and try again.";

// The cells of the results lines, line by line. A cell holds a value (several values separated by blanks
// read as several cells, as they always did) or nothing: a sheet saved with its empty cells writes them as
// commas with nothing between, and such a cell is no value at all rather than a 0, so that no result moves
// into another trial's place.
class ResultCells {
  public:
    explicit ResultCells(TextFileReader& in) : in_(in) {}

    int Line() const { return line_; }

    // The first cell of the next line that holds anything: the count of results per trial. The rest of its
    // line stays to be read as results. Nothing when that cell is empty.
    std::optional<float> First() {
        do Next();
        while (blank_);
        if (cells_.empty() || !cells_.front()) return std::nullopt;
        return *cells_[next_++];
    }

    // Adds the values of the rest of the current line (the next line once it is used up) to `values`, up to
    // `wanted` of them in all. Answers why the line cannot be read as its sheet shows it: a value after an
    // empty cell, or empty cells that end a line in the middle of a trial's results. Empty otherwise.
    std::string TakeLine(std::vector<float>& values, size_t wanted, int perTrial) {
        if (next_ >= cells_.size()) Next();
        bool emptySeen = false;
        for (; next_ < cells_.size() && values.size() < wanted; ++next_) {
            if (!cells_[next_]) {
                emptySeen = true;
            } else if (emptySeen) {
                return " has an empty cell before a result.";
            } else {
                values.push_back(*cells_[next_]);
            }
        }
        const size_t held = values.size() % static_cast<size_t>(perTrial);
        if (emptySeen && held != 0)
            return " holds " + std::to_string(held) + " of the " + std::to_string(perTrial) +
                   " results of trial " + std::to_string(values.size() / static_cast<size_t>(perTrial) + 1) +
                   " and then empty cells.";
        next_ = cells_.size();
        return {};
    }

  private:
    // Reads and splits the next line; a value that is not a number raises the type mismatch.
    void Next() {
        const std::string line = in_.LineInput();
        line_ = in_.LineNumber();
        cells_.clear();
        next_ = 0;
        blank_ = TrimBlanksAndTabs(line).empty();
        if (blank_) return;
        size_t start = 0;
        for (;;) {
            const size_t comma = line.find(',', start);
            AddCell(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }

    void AddCell(const std::string& cell) {
        std::string text = TrimBlanksAndTabs(cell);
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
            text = TrimBlanksAndTabs(text.substr(1, text.size() - 2));
        if (text.empty()) {
            cells_.push_back(std::nullopt);
            return;
        }
        size_t pos = 0;
        while (pos < text.size()) {
            const size_t end = text.find_first_of(" \t", pos);
            const std::string word =
                text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
            if (!IsNumericText(word)) RaiseError(kErrTypeMismatch);
            const double v = Val(word);
            if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) RaiseError(kErrOverflow);
            cells_.push_back(static_cast<float>(v));
            if (end == std::string::npos) break;
            pos = text.find_first_not_of(" \t", end);
            if (pos == std::string::npos) break;
        }
    }

    TextFileReader& in_;
    std::vector<std::optional<float>> cells_;
    size_t next_ = 0;
    bool blank_ = false;
    int line_ = 0;
};

void RestoreExperimentName(ExperimentRecord& r) { r.CurrentFileName = FileNameOf(r.CurrentFilePath); }

std::string BadFormatText(const std::string& path) {
    return "Bad Import Data File Format:  The # of columns of results in the import file  " +
           UpperCase(FileNameOf(path)) + " does not match that in the experiment. " + kResetAdvice;
}

}  // namespace

WriteOutcome ExportResults(ExperimentRecord& r, const std::string& path) {
    RestoreExperimentName(r);
    return WriteTextFile("The results", path, [&](TextFileWriter& out) {
        out.Line("REM - This file represents the result EXPORT/IMPORT format (" + FileNameOf(path) + ")");
        out.Line("REM - [THE *.RES FILE YOU CREATE MUST CONTAIN ABOVE LINE]");
        out.Line("REM - The number of results on each line is determined by NR");
        out.Line("REM - but; the amount that can fit on a line in a text file");
        out.Line("REM - is dependent on the text editor you're using (usually 1022 characters)");
        out.Line("REM - All files of this type must be in this format.  There can be as many");
        out.Line("REM - of these REM lines as desired with no blank lines in between. Then, ");
        out.Line("REM - there must be one blank line after the REM lines.  The next line must");
        out.Line("REM - be the NE value.  The NR value follows in the line after. Then each");
        out.Line("REM - subsequent line must contain the rows of trial results. The results ");
        out.Line("REM - must be separated only by a comma as shown below.");
        out.Line("REM - *** (The file must have at least one such REM line of text) ***");
        out.Line("");
        out.Line(Str(r.NumTrials) + " ");
        out.Line(Str(r.NumResultsPerTrial) + " ");
        for (int t = 1; t <= r.NumTrials; ++t) {
            std::string line;
            for (int s = 1; s <= r.NumResultsPerTrial; ++s) {
                if (s > 1) line += ",";
                line += CStrSingle(r.ResultData(s, t));
            }
            out.Line(line);
        }
    });
}

ReadOutcome ReadResultsFile(const std::string& path, ResultsFileTable& table) {
    table = ResultsFileTable{};
    std::optional<TextFileReader> in;
    try {
        in.emplace(path);
    } catch (const VbError& e) {
        return ReadOutcome::Refused(path, "The results file " + path + " could not be read. " +
                                              ReasonForReadError(e.Number(), 0, "a results file"));
    }
    try {
        // Comment lines are skipped up to the first line that starts with a number.
        std::string head;
        do head = CountText(in->LineInput());
        while (!IsNumericText(head));
        const int rows = CInt(Val(head));
        if (rows < 4 || rows > kMaxTrials)
            return ReadOutcome::Refused(path,
                                        " The first line of data is invalid for the experiment size. This "
                                        "number must be between 4 and "
                                        "81. Import activity will be cancelled.");
        ResultCells cells(*in);
        const std::optional<float> count = cells.First();
        const int cols = count ? CInt(*count) : 0;
        if (cols < 1 || cols > kMaxSamples) return ReadOutcome::Refused(path, BadFormatText(path));
        const size_t wanted = static_cast<size_t>(rows) * static_cast<size_t>(cols);
        table.values.reserve(wanted);
        while (table.values.size() < wanted) {
            if (const std::string why = cells.TakeLine(table.values, wanted, cols); !why.empty()) {
                table = ResultsFileTable{};
                return ReadOutcome::Refused(path, "Line " + std::to_string(cells.Line()) +
                                                      " of the results file " + UpperCase(FileNameOf(path)) +
                                                      why + kFillInAdvice);
            }
        }
        table.rows = rows;
        table.cols = cols;
    } catch (const std::exception&) {
        table = ResultsFileTable{};
        return ReadOutcome::Refused(path, BadFormatText(path));
    }
    ReadOutcome done;
    done.path = path;
    return done;
}

void StoreImportedResults(ExperimentRecord& r, const ResultsFileTable& table) {
    const int16_t kept = r.NumResultsPerTrial;
    reset_results(r);
    if (kept != 0) r.NumResultsPerTrial = kept;
    for (int i = 1; i <= table.rows; ++i)
        for (int j = 1; j <= table.cols; ++j)
            r.ResultData(j, i) = table.values[static_cast<size_t>((i - 1) * table.cols + (j - 1))];
    if (r.NumResultsPerTrial == 0) r.NumResultsPerTrial = static_cast<int16_t>(table.cols);
}

std::string ImportMoreRowsQuestion() {
    return "The # of rows/Trials in the import file is different from that in the experiment.  Do you wish "
           "to "
           "truncate the extra results to match the # of Trials in the experiment?  (Note: if you select NO, "
           "the import procedure will abort.)" +
           kResetAdvice;
}

std::string ImportMoreColumnsQuestion() {
    return "The # of columns/Samples in the import file is greater than that in the experiment.  Do you wish "
           "to truncate the extra results to match the # of columns of results in your experiment?  (Note: "
           "if "
           "you select NO, the import procedure will abort). " +
           kResetAdvice;
}

std::string ImportFewerRowsNotice() {
    return "The # of rows/Trials read in from the import file is less than that in your experiment.  This "
           "means "
           "you are missing some rows of results.  Please remember to complete the missing results before "
           "proceeding." +
           kResetAdvice;
}

std::string ImportFewerColumnsNotice() {
    return "The # of columns/Samples in the import file is less than that in your experiment.  This means "
           "you "
           "are missing some columns of results.  Please remember to complete the missing results before "
           "proceeding." +
           kResetAdvice;
}

}  // namespace kv
