#include "core/results_file.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "core/experiment_file.h"
#include "platform/basic/conversions.h"
#include "platform/basic/key_text.h"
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

// The first cell of a line: up to its first comma. A sheet saved as values separated by commas puts the
// count of results per trial beside the trial count, or ends the line with its empty cells.
size_t FirstCellEnd(std::string_view line) { return line.find(','); }

std::string_view Trimmed(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool IsQuoted(std::string_view cell) { return cell.size() >= 2 && cell.front() == '"' && cell.back() == '"'; }

// A cell without the blanks around it and without the quotes a sheet may put around it.
std::string_view Unquoted(std::string_view cell) {
    cell = Trimmed(cell);
    return IsQuoted(cell) ? Trimmed(cell.substr(1, cell.size() - 2)) : cell;
}

// The trial count's line as the count is read from it: the first three characters of its first cell (of what
// stands between the quotes around it, when it has them), without the blanks around them.
std::string CountText(std::string_view line) {
    std::string_view head = line.substr(0, FirstCellEnd(line));
    if (IsQuoted(Trimmed(head))) head = Unquoted(head);
    return TrimStr(std::string(head.substr(0, 3)));
}

// Whether a cell of `cells` (separated by commas) starts with a number; with `firstOnly`, whether the first
// cell that is not empty does.
bool CellStartsWithNumber(std::string_view cells, bool firstOnly) {
    for (size_t at = 0; at != std::string_view::npos;) {
        const size_t comma = cells.find(',', at);
        const std::string_view cell =
            Unquoted(cells.substr(at, comma == std::string_view::npos ? comma : comma - at));
        if (!cell.empty()) {
            const bool number = IsNumericText(std::string(cell.substr(0, cell.find_first_of(" \t"))));
            if (number || firstOnly) return number;
        }
        at = comma == std::string_view::npos ? comma : comma + 1;
    }
    return false;
}

// Where a sheet's empty cells may stand; the refusal of one elsewhere cannot tell a missing result from
// padding, so it asks for either mend.
const char* const kEmptyCellsAdvice =
    " Empty cells may stand only after the last result of a trial: at the end of a line whose values end a "
    "trial, or on lines of their own between trials or after the results. Anywhere else an empty cell may "
    "stand for a missing result, and every later value would be read into another place. Please fill in the "
    "missing results, or delete the empty cells where no result is missing, and try again.";

// A value of a results line that no result can be: beyond the single range, or too small for a result to
// keep (a single would hold 0 or a figure without its digits). With its text, for the refusal.
struct UnkeptValue : std::runtime_error {
    UnkeptValue(const std::string& text, int lineNo, ResultFit why)
        : std::runtime_error(text), line(lineNo), fit(why) {}
    int line;
    ResultFit fit;
};

// A value of a results line that is not a number ("x", "nan", "inf"), with its text.
struct NotANumber : std::runtime_error {
    NotANumber(const std::string& text, int lineNo) : std::runtime_error(text), line(lineNo) {}
    int line;
};

// Values separated by tabs or semicolons, as a sheet saves them in its other text forms. Such a line is not
// read as blank-separated values: an empty cell between two tabs would vanish and move every later value
// into another sample's place.
struct ForeignSeparator : std::runtime_error {
    ForeignSeparator(const char* name, int lineNo, std::string lineText)
        : std::runtime_error(name), line(lineNo), text(std::move(lineText)) {}
    int line;
    std::string text;
};

const char* SeparatorName(char c) { return c == '\t' ? "tabs" : "semicolons"; }

// Whether the empty cells of a line of results can be a sheet's padding rather than missing results.
enum class LineFit { Fits, EmptyCellBeforeResult, EmptyCellsInsideATrial };

// The cells of the results lines, walked one at a time so that a line of any length costs no more than its
// text. A cell holds a value (several values separated by blanks read as several cells, as they always did)
// or nothing: a sheet saved with its empty cells writes them as commas with nothing between, and such a cell
// is no value at all rather than a 0, so that no result moves into another trial's place. The first value
// walked is the count of results per trial, which is no result: it is read as a number whatever its size, and
// its own range refuses it.
class ResultCells {
  public:
    explicit ResultCells(TextFileReader& in) : in_(in) {}

    int Line() const { return lineNo_; }

    // Starts on the cells that follow the trial count on its own line (line `lineNo`). Answers whether they
    // hold a value, which is then the count of results per trial; cells that are all empty end the line.
    bool Begin(std::string cells, int lineNo) {
        Start(std::move(cells), lineNo);
        if (!Check()) EndLine();
        return !LineDone();
    }

    // The count of results per trial: the first cell of the line begun, or else of the next line that holds
    // anything. The rest of its line stays to be read as results. Nothing when that cell is empty.
    std::optional<double> First() {
        while (LineDone()) Next();
        double v = 0;
        if (Step(v) != Item::Value) return std::nullopt;
        return v;
    }

    // Whether what is left of the current line is empty cells only.
    bool RestIsEmpty() {
        double v = 0;
        for (Item it = Step(v); it != Item::Done; it = Step(v))
            if (it == Item::Value) return false;
        return true;
    }

    // The text of the line being read, and of the value read last.
    const std::string& LineText() const { return line_; }
    const std::string& ValueText() const { return word_; }
    // The line the last result taken stands on, and its text; line 0 before any.
    int LastResultLine() const { return lastLineNo_; }
    const std::string& LastResultLineText() const { return lastLine_; }

    // Adds the values of the next line to `values`, up to `wanted` of them in all. The values are taken in
    // row order whatever the lines are like: any number of them to a line, a trial's results over several
    // lines, several trials on one line, a line that runs from the middle of one trial into the next. Empty
    // cells (a sheet's padding after its last filled cell) may only end a line whose values end exactly at
    // the end of a trial of `perTrial` results: anywhere else they may stand for missing results, and reading
    // on would put every later value into another place.
    LineFit TakeLine(std::vector<float>& values, size_t wanted, size_t perTrial, DigitsNotKept& digits) {
        if (LineDone()) Next();
        bool emptySeen = false;
        const size_t had = values.size();
        double v = 0;
        while (values.size() < wanted) {
            const Item it = Step(v);
            if (it == Item::Done) break;
            if (it == Item::Empty)
                emptySeen = true;
            else if (emptySeen)
                return LineFit::EmptyCellBeforeResult;
            else {
                values.push_back(static_cast<float>(v));
                const size_t k = values.size() - 1;
                digits.Check(v, values.back(), word_, static_cast<int>(k / perTrial) + 1,
                             static_cast<int>(k % perTrial) + 1);
            }
        }
        if (values.size() != had && lastLineNo_ != lineNo_) {
            lastLineNo_ = lineNo_;
            lastLine_ = line_;
        }
        // The rest of a line that filled the table stays, for ValueLeft to look at.
        if (values.size() < wanted) EndLine();
        return emptySeen && values.size() % perTrial != 0 ? LineFit::EmptyCellsInsideATrial : LineFit::Fits;
    }

    // Once the table is full: the line of the first value that follows it (on the rest of the current line
    // or on a later one), with its text, or line 0 when only empty cells, blank lines and text follow. Text
    // after the results is a note, as text before the counts is.
    std::pair<int, std::string> ValueLeft() {
        double v = 0;
        for (Item it = Step(v); it != Item::Done; it = Step(v))
            if (it == Item::Value) return {lineNo_, line_};
        while (!in_.Eof()) {
            std::string line = in_.LineInput();
            if (CellStartsWithNumber(line, false)) return {in_.LineNumber(), std::move(line)};
        }
        return {0, {}};
    }

  private:
    enum class Item { Done, Empty, Value };
    static constexpr size_t kNone = std::string::npos;

    bool LineDone() const { return cellAt_ == kNone && wordAt_ == kNone; }
    void EndLine() { cellAt_ = wordAt_ = kNone; }

    // Reads the next line and looks over all of its cells: a value that is not a number, or one that no
    // result can be, is named whatever part of the line is taken.
    void Next() {
        std::string line = in_.LineInput();
        Start(std::move(line), in_.LineNumber());
        if (line_.find_first_not_of(" \t") == std::string::npos) EndLine();  // a blank line
        Check();
    }

    void Start(std::string line, int lineNo) {
        line_ = std::move(line);
        lineNo_ = lineNo;
        cellAt_ = 0;
        wordAt_ = kNone;
    }

    // Walks the current line once without taking anything; answers whether it holds a value.
    bool Check() {
        const size_t cellAt = cellAt_, wordAt = wordAt_;
        const std::string_view cell = cell_;
        const bool countAhead = countAhead_;
        double v = 0;
        bool value = false;
        for (Item it = Step(v); it != Item::Done; it = Step(v)) value = value || it == Item::Value;
        cellAt_ = cellAt;
        wordAt_ = wordAt;
        cell_ = cell;
        countAhead_ = countAhead;
        return value;
    }

    // The next cell of the current line, or the next value of a cell that holds several.
    Item Step(double& v) {
        if (wordAt_ == kNone) {
            if (cellAt_ == kNone) return Item::Done;
            const size_t comma = line_.find(',', cellAt_);
            cell_ =
                Unquoted(std::string_view(line_).substr(cellAt_, comma == kNone ? kNone : comma - cellAt_));
            cellAt_ = comma == kNone ? kNone : comma + 1;
            if (cell_.empty()) return Item::Empty;
            wordAt_ = 0;
        }
        const size_t end = cell_.find_first_of(" \t", wordAt_);
        word_ = cell_.substr(wordAt_, end == kNone ? kNone : end - wordAt_);
        const std::string& word = word_;
        wordAt_ = end == kNone ? kNone : cell_.find_first_not_of(" \t", end);
        if (wordAt_ != kNone && cell_.substr(end, wordAt_ - end).find('\t') != std::string_view::npos)
            throw ForeignSeparator(SeparatorName('\t'), lineNo_, line_);
        v = NumberOf(word);
        if (std::exchange(countAhead_, false)) return Item::Value;
        if (const ResultFit fit = FitOfResult(v); fit != ResultFit::Fits)
            throw UnkeptValue(word, lineNo_, fit);
        return Item::Value;
    }

    double NumberOf(const std::string& word) const {
        if (word.find(';') != std::string::npos) throw ForeignSeparator(SeparatorName(';'), lineNo_, line_);
        if (!IsNumericText(word)) throw NotANumber(word, lineNo_);
        // A text below the double range reads as the smallest double of its sign: too small, not 0.
        return ValSaturated(word);
    }

    TextFileReader& in_;
    std::string line_;
    std::string lastLine_;  // the line of the last result taken
    int lastLineNo_ = 0;
    std::string word_;       // the value read last, as its text
    std::string_view cell_;  // the cell being read, within line_
    size_t cellAt_ = kNone;  // where the next cell of line_ starts; none when the line is used up
    size_t wordAt_ = kNone;  // where the next value of cell_ starts; none when cell_ is used up
    int lineNo_ = 0;
    bool countAhead_ = true;  // the next value is the count of results per trial
};

void RestoreExperimentName(ExperimentRecord& r) { r.CurrentFileName = FileNameOf(r.CurrentFilePath); }

// How a refusal names a line of the file and quotes it: 'Line 4 of the results file DATA.RES, "11,12,,",'.
std::string LineNamed(const std::string& path, int lineNo, const std::string& text) {
    return "Line " + std::to_string(lineNo) + " of the results file " + UpperCase(FileNameOf(path)) + ", \"" +
           TextInMessage(TrimBlanksAndTabs(text)) + "\",";
}

const char* const kCountsRowAdvice =
    " holds the number of trials and the number of results per trial side by side, but not as the only "
    "values of the line. Please write the number of results per trial beside the number of trials with "
    "nothing after it, or on the next line, and try again.";

// The separator of a line that would be the count line but for it: its first two items are numbers
// separated by a tab or a semicolon ("8<tab>3", "8;3"), as a sheet saves both counts in one row. Nothing for
// any other line, which is skipped as text.
const char* CountsSeparator(std::string_view line) {
    const size_t at = line.find_first_of("\t;");
    if (at == std::string_view::npos) return nullptr;
    const std::string_view rest = line.substr(at + 1);
    const size_t from = rest.find_first_not_of(" \t;");
    if (from == std::string_view::npos) return nullptr;
    const std::string second(rest.substr(from, rest.find_first_of(" \t;,", from) - from));
    if (!IsNumericText(std::string(Trimmed(line.substr(0, at)))) || !IsNumericText(second)) return nullptr;
    return SeparatorName(line[at]);
}

std::string SeparatorText(const std::string& path, int lineNo, const std::string& text,
                          const std::string& separator) {
    return LineNamed(path, lineNo, text) + " separates its values by " + separator +
           ". The values of a results file are separated by commas: please save the file with commas "
           "between the values and try again.";
}

// Whether the cells after the trial count's own cell hold the count of results per trial: their first cell
// that is not empty starts with a number. Text there ("8, trials") is a note beside the count, ignored as the
// rest of the count's line is.
bool HoldsCount(std::string_view cells) { return CellStartsWithNumber(cells, true); }

// The counts of a file, the lines they were read from and the texts they were read as.
struct FileCounts {
    int rows = 0, rowsLine = 0, cols = 0, colsLine = 0;
    std::string rowsText, colsText;
};

// "(line 2)", or '(line 2 holds "1.5")' when the count was read from a text other than its own figures.
std::string CountSource(int count, int line, const std::string& text) {
    return "(line " + std::to_string(line) +
           (text == std::to_string(count) ? ")" : " holds \"" + TextInMessage(text) + "\")");
}

// "8 trials (line 1) of 3 results each (line 2), 24 values in all"
std::string CountsText(const FileCounts& c) {
    return std::to_string(c.rows) + " trials " + CountSource(c.rows, c.rowsLine, c.rowsText) + " of " +
           std::to_string(c.cols) + (c.cols == 1 ? " result" : " results") + " each " +
           CountSource(c.cols, c.colsLine, c.colsText) + ", " + std::to_string(c.rows * c.cols) +
           " values in all";
}

const char* const kCheckTheCounts =
    " Please check that the number of trials and the number of results per trial stand before the results, "
    "and that each trial has that many results, and try again.";

// Values after the last one the counts ask for: the counts do not describe the file (a count of results per
// trial missing, so that the first result was taken for it, or rows longer than that count), and every value
// would stand in another trial's or sample's place.
std::string ValuesLeftOverText(const std::string& path, int line, const std::string& text,
                               const FileCounts& counts) {
    return LineNamed(path, line, text) +
           " holds values beyond those the counts of the file ask for: " + CountsText(counts) + "." +
           kCheckTheCounts;
}

// Why the empty cells of a line cannot be a sheet's padding; `read`: the values read up to its end.
std::string LineFitText(LineFit fit, size_t read, size_t perTrial) {
    switch (fit) {
        case LineFit::EmptyCellBeforeResult:
            return std::string(" has an empty cell before a result.") + kEmptyCellsAdvice;
        case LineFit::EmptyCellsInsideATrial:
            return " ends in empty cells after result " + std::to_string(read % perTrial) + " of the " +
                   std::to_string(perTrial) + " results of trial " + std::to_string(read / perTrial + 1) +
                   "." + kEmptyCellsAdvice;
        case LineFit::Fits:
            break;
    }
    return {};
}

// The file ends before the values its counts ask for: named at the line of its last result (`line`, its
// text `text`), or of the count of results per trial when no result follows it.
std::string EndsEarlyText(const std::string& path, int line, const std::string& text, size_t read,
                          const FileCounts& counts) {
    const std::string held = read == 0 ? " holds the number of results per trial, and no result follows it"
                                       : " holds the last of the file's " + std::to_string(read) +
                                             (read == 1 ? " value" : " values");
    return LineNamed(path, line, text) + held + ", where its counts ask for " + CountsText(counts) + "." +
           kCheckTheCounts;
}

std::string UnkeptValueText(const std::string& path, const UnkeptValue& e) {
    return "Line " + std::to_string(e.line) + " of the results file " + UpperCase(FileNameOf(path)) +
           " holds " + TextInMessage(e.what()) + ", " +
           (e.fit == ResultFit::TooSmall ? kTooSmallResultText : kTooLargeResultText);
}

std::string NotANumberText(const std::string& path, const NotANumber& e) {
    return "Line " + std::to_string(e.line) + " of the results file " + UpperCase(FileNameOf(path)) +
           " holds \"" + TextInMessage(e.what()) +
           "\" where a number belongs. The values of a results file are numbers separated by commas: please "
           "correct it and try again.";
}

// The count of results per trial as read from line `line` (its text `text`): `why` says what is wrong with
// it.
std::string CountOfResultsText(const std::string& path, int line, const std::string& text,
                               const std::string& why) {
    return LineNamed(path, line, text) + why +
           " The number of results per trial, from 1 to 120, stands alone on the line after the number of "
           "trials, or beside that number with nothing after them, and the results follow on the next lines. "
           "Please check the counts of the file and try again.";
}

// A failure that no refusal above names (a read that fails midway).
std::string BadFormatText(const std::string& path) {
    return "Bad Import Data File Format:  The # of columns of results in the import file  " +
           UpperCase(FileNameOf(path)) + " does not match that in the experiment. " + kResetAdvice;
}

// No line of the file starts with the number of trials; `lines`: how many it has, all read as notes.
std::string NoCountLineText(const std::string& path, int lines) {
    return "The results file " + UpperCase(FileNameOf(path)) +
           " has no line that starts with the number of trials" +
           (lines == 0
                ? std::string(": it is empty.")
                : ": every line of it, to line " + std::to_string(lines) + ", its last, is read as a note.") +
           " The number of trials, from 4 to 81, starts its line, and the number of results per trial and "
           "the results follow it. Please check the file and try again.";
}

}  // namespace

ResultFit FitOfResult(double v) {
    if (!(std::fabs(v) <= FLT_MAX)) return ResultFit::TooLarge;
    if (v != 0 && std::fabs(v) < FLT_MIN) return ResultFit::TooSmall;
    return ResultFit::Fits;
}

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
    // Whatever refuses the file leaves no table behind.
    auto refused = [&](const std::string& reason) {
        table = ResultsFileTable{};
        return ReadOutcome::Refused(path, reason);
    };
    try {
        // Comment lines are skipped up to the first line that starts with a number.
        std::string countLine, head;
        do {
            try {
                countLine = in->LineInput();
            } catch (const VbError& e) {
                if (e.Number() != kErrInputPastEnd) throw;
                return refused(NoCountLineText(path, in->LineNumber()));
            }
            head = CountText(countLine);
            if (const char* separator = IsNumericText(head) ? nullptr : CountsSeparator(countLine))
                return refused(SeparatorText(path, in->LineNumber(), countLine, separator));
        } while (!IsNumericText(head));
        const int rows = CInt(Val(head));
        const int rowsLine = in->LineNumber();
        if (rows < 4 || rows > kMaxTrials)
            return refused(
                " The first line of data is invalid for the experiment size. This number must be between 4 "
                "and "
                "81. Import activity will be cancelled.");
        ResultCells cells(*in);
        // Both counts in one row of a sheet: the count of results per trial is the cell beside the trial
        // count, and nothing else may follow them, so that no value is taken for the wrong count or trial.
        // Text beside the trial count is a note, and the count of results per trial is on the next line.
        bool countsInOneRow = false;
        const std::string wholeCountLine = countLine;
        if (const size_t comma = FirstCellEnd(countLine);
            comma != std::string::npos && HoldsCount(std::string_view(countLine).substr(comma + 1))) {
            countLine.erase(0, comma + 1);
            countsInOneRow = cells.Begin(std::move(countLine), in->LineNumber());
        }
        std::optional<double> count;
        try {
            count = cells.First();
        } catch (const VbError& e) {
            if (e.Number() != kErrInputPastEnd) throw;
            return refused(LineNamed(path, rowsLine, wholeCountLine) +
                           " gives the number of trials, and no value follows it: the number of results per "
                           "trial and the results are missing." +
                           kCheckTheCounts);
        }
        const int colsLine = cells.Line();
        const std::string colsLineText = countsInOneRow ? wholeCountLine : cells.LineText();
        const std::string colsText = count ? cells.ValueText() : std::string();
        if (countsInOneRow && (!count || !cells.RestIsEmpty()))
            return refused(LineNamed(path, colsLine, colsLineText) + kCountsRowAdvice);
        if (!count)
            return refused(CountOfResultsText(path, colsLine, colsLineText,
                                              " starts with an empty cell where the number of results per "
                                              "trial belongs."));
        // The count is read as a whole number, as the file has always been read: 1.5 is 2. A count beyond
        // the range of a result (1e308, 1e-50) is refused as the count it is.
        const int cols = std::fabs(*count) <= kMaxSamples + 1 ? CInt(*count) : 0;
        if (cols < 1 || cols > kMaxSamples)
            return refused(CountOfResultsText(
                path, colsLine, colsLineText,
                " gives " + QuotedTyped(colsText) + " as the number of results per trial."));
        // A count followed by results on its line is the first result of a file whose count of results per
        // trial is missing, more likely than a count: the results would each be read into another place.
        if (!countsInOneRow && !cells.RestIsEmpty())
            return refused(CountOfResultsText(
                path, colsLine, colsLineText,
                " holds values after " + QuotedTyped(colsText) +
                    ", which is read as the number of results per trial: the number of results per trial may "
                    "be missing."));
        const FileCounts counts{rows, rowsLine, cols, colsLine, head, colsText};
        const size_t wanted = static_cast<size_t>(rows) * static_cast<size_t>(cols);
        table.values.reserve(wanted);
        while (table.values.size() < wanted) {
            LineFit fit = LineFit::Fits;
            try {
                fit = cells.TakeLine(table.values, wanted, static_cast<size_t>(cols), table.digits);
            } catch (const VbError& e) {
                if (e.Number() != kErrInputPastEnd) throw;
                const size_t read = table.values.size();
                const bool none = read == 0;
                return refused(EndsEarlyText(path, none ? colsLine : cells.LastResultLine(),
                                             none ? colsLineText : cells.LastResultLineText(), read, counts));
            }
            if (fit != LineFit::Fits)
                return refused(LineNamed(path, cells.Line(), cells.LineText()) +
                               LineFitText(fit, table.values.size(), static_cast<size_t>(cols)));
        }
        if (const auto [line, text] = cells.ValueLeft(); line != 0)
            return refused(ValuesLeftOverText(path, line, text, counts));
        table.rows = rows;
        table.cols = cols;
    } catch (const UnkeptValue& e) {
        return refused(UnkeptValueText(path, e));
    } catch (const NotANumber& e) {
        return refused(NotANumberText(path, e));
    } catch (const ForeignSeparator& e) {
        return refused(SeparatorText(path, e.line, e.text, e.what()));
    } catch (const std::exception&) {
        return refused(BadFormatText(path));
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
