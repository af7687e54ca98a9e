#pragma once
// The results text file (.RES): the measured results of an experiment, trials by samples, as plain text that
// can be prepared or kept outside the program. The per-trial analysis values (sample 0) do not travel.
#include <string>
#include <vector>

#include "core/experiment_file.h"
#include "core/experiment_record.h"
#include "core/kept_digits.h"

namespace kv {

// Writes the results of `r` to `path` (through a temporary file beside it). The first line names the file
// written. A failure leaves any old file as it was and is the caller's to tell.
// CurrentFileName is set back to the experiment's own file name (the dialog left the results file's name
// there), so that the main screen and the page footers keep naming the experiment.
WriteOutcome ExportResults(ExperimentRecord& r, const std::string& path);

// Whether a value can be kept as a result, which is a single: 0, or a magnitude from the smallest normal
// single (about 1.2E-38) to the largest (about 3.4E+38). Below that a single holds 0 or a figure that has
// lost its digits, so such a value is refused as one beyond the range is, never kept as 0 without a word.
enum class ResultFit { Fits, TooLarge, TooSmall };
ResultFit FitOfResult(double v);
// How every refusal of a value too small to keep ends, after the value is named.
inline constexpr const char* kTooSmallResultText =
    "which is too small to be kept as a result (a result other than 0 is at least about 1.2E-38 in size). "
    "Please correct it and try again.";
inline constexpr const char* kTooLargeResultText =
    "which is too large to be kept as a result (a result lies within about 3.4E+38 either side of 0). "
    "Please correct it and try again.";

// A results file as read: `rows` trials of `cols` values, row by row, and the values it holds with more
// digits than a result keeps.
struct ResultsFileTable {
    int rows = 0;
    int cols = 0;
    std::vector<float> values;
    DigitsNotKept digits{};
};

// Reads a results file whole, without asking or telling anything: the trial count (4 to 81), the count of
// values per trial (1 to 120, alone on the next line or beside the trial count with nothing after them, as a
// sheet saves both in one row; text beside the trial count is a note) and the values, separated by commas (a
// file separated by tabs or semicolons is refused saying so). The values are read one by one in row order,
// all results of trial 1, then of trial 2, and so on, whatever the lines: any number of values to a line, a
// trial over several lines, several trials on one line, lines that run from one trial into the next. Empty
// cells (a sheet's padding) may only end a line whose values end exactly at the end of a trial; anywhere else
// they may be missing results. A file that the counts do not describe is refused naming the line where it
// shows: a count of results per trial with values after it on its line (the count is missing and the first
// result would be taken for it), values beyond those the counts ask for; a value that is not a number, or
// that no result can be, and a count out of its range are refused naming their line. Text after the results
// is a note. A refusal's reason is the whole text to show the user; it quotes a line or a value by its first
// characters.
ReadOutcome ReadResultsFile(const std::string& path, ResultsFileTable& table);

// Stores a table read from a results file: clears the results (and with them the analysis), keeps the
// experiment's own number of results per trial or, when it had none, takes the file's.
void StoreImportedResults(ExperimentRecord& r, const ResultsFileTable& table);

// The questions and notices of an import, by the counts of the file and of the experiment.
std::string ImportMoreRowsQuestion();
std::string ImportMoreColumnsQuestion();
std::string ImportFewerRowsNotice();
std::string ImportFewerColumnsNotice();

}  // namespace kv
