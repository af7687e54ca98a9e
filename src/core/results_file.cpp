#include "core/results_file.h"

#include <cctype>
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
        do head = TrimStr(in->LineInput().substr(0, 3));
        while (!IsNumericText(head));
        const int rows = CInt(Val(head));
        if (rows < 4 || rows > kMaxTrials)
            return ReadOutcome::Refused(path,
                                        " The first line of data is invalid for the experiment size. This "
                                        "number must be between 4 and "
                                        "81. Import activity will be cancelled.");
        const int cols = ReadInt16(*in);
        if (cols < 1 || cols > kMaxSamples) return ReadOutcome::Refused(path, BadFormatText(path));
        table.values.reserve(static_cast<size_t>(rows) * static_cast<size_t>(cols));
        for (int i = 0; i < rows * cols; ++i) table.values.push_back(ReadSingle(*in));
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
