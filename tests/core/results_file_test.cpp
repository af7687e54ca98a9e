// The results text file: its layout as written, the reader's tables and refusals, and how a table read is
// stored. The questions and notices of Results > Import are the menu command's (tests/core/screens/).
#include "core/results_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/file_test_support.h"
#include "core/sample_experiments.h"
#include "platform/basic/text_file.h"
#include "support/box_script.h"

namespace kv {
namespace {

using test::BoxScript;
using test::FreshRecord;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// The lines an export writes before its counts, for a file named PISTON.RES.
const std::string kExportHead =
    "REM - This file represents the result EXPORT/IMPORT format (PISTON.RES)\r\n"
    "REM - [THE *.RES FILE YOU CREATE MUST CONTAIN ABOVE LINE]\r\n"
    "REM - The number of results on each line is determined by NR\r\n"
    "REM - but; the amount that can fit on a line in a text file\r\n"
    "REM - is dependent on the text editor you're using (usually 1022 characters)\r\n"
    "REM - All files of this type must be in this format.  There can be as many\r\n"
    "REM - of these REM lines as desired with no blank lines in between. Then, \r\n"
    "REM - there must be one blank line after the REM lines.  The next line must\r\n"
    "REM - be the NE value.  The NR value follows in the line after. Then each\r\n"
    "REM - subsequent line must contain the rows of trial results. The results \r\n"
    "REM - must be separated only by a comma as shown below.\r\n"
    "REM - *** (The file must have at least one such REM line of text) ***\r\n"
    "\r\n";

TEST(ResultsFile, ExportWritesTheLayoutAndReadsBackAsWritten) {
    TempDir dir;
    auto r = FreshRecord();
    BuildPistonExperiment(*r);
    r->ResultData(1, 2) = -0.5f;
    r->ResultData(2, 2) = 1e-5f;
    r->CurrentFilePath = dir / "Piston.kvw";
    r->CurrentFileName = "PISTON.RES";  // as the Save As dialog leaves it
    BoxScript boxes;
    ASSERT_TRUE(ExportResults(*r, dir / "PISTON.RES"));
    EXPECT_EQ(r->CurrentFileName, "Piston.kvw");

    const std::string expected = kExportHead +
                                 " 8 \r\n"
                                 " 3 \r\n"
                                 "24.6,25.9,23.8\r\n"
                                 "-.5,1E-05,20.7\r\n";
    EXPECT_EQ(ReadBytes(dir / "PISTON.RES").substr(0, expected.size()), expected);

    // Read back and stored over zeros: the same results, and the analysis must run again.
    ResultsFileTable table;
    ASSERT_TRUE(ReadResultsFile(dir / "PISTON.RES", table));
    EXPECT_EQ(table.rows, 8);
    EXPECT_EQ(table.cols, 3);
    ASSERT_EQ(table.values.size(), 24u);
    auto into = FreshRecord();
    BuildPistonExperiment(*into);
    for (int t = 1; t <= 8; ++t)
        for (int s = 1; s <= 3; ++s) into->ResultData(s, t) = 0;
    into->MainEffectsDone = -1;
    StoreImportedResults(*into, table);
    for (int t = 1; t <= 8; ++t)
        for (int s = 1; s <= 3; ++s) EXPECT_FLOAT_EQ(into->ResultData(s, t), r->ResultData(s, t));
    EXPECT_EQ(into->NumResultsPerTrial, 3);
    EXPECT_EQ(into->MainEffectsDone, 0);
    EXPECT_TRUE(boxes.Shown().empty());  // writing and reading ask and tell nothing
}

TEST(ResultsFile, FailedExportSaysSo) {
    TempDir dir;
    auto r = FreshRecord();
    BuildPistonExperiment(*r);
    BoxScript boxes;
    const WriteOutcome written = ExportResults(*r, dir / "no/such/folder/X.RES");
    EXPECT_FALSE(written);
    EXPECT_EQ(NotWrittenMessage(written).rfind(
                  "The results could not be written to\n" + dir / "no/such/folder/X.RES", 0),
              0u);
    EXPECT_TRUE(boxes.Shown().empty());  // the menu command tells
}

// `rows` lines of `cols` values; line i (from 0) holds first + 10 i, first + 10 i + 1, ...
std::string Rows(int rows, int cols, int first = 1) {
    std::string s;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) s += (j ? "," : "") + std::to_string(first + i * 10 + j);
        s += "\r\n";
    }
    return s;
}

// The values of `rows` trials of `cols` results each, numbered as Rows numbers them, in row order and
// `perLine[i]` to line i, the sizes taken in turn again when they run out; each line ends with `end`.
std::string Laid(int rows, int cols, const std::vector<int>& perLine, const std::string& end = "\r\n") {
    std::string s;
    const int all = rows * cols;
    for (int k = 0, line = 0; k < all; ++line) {
        const int last = std::min(all, k + perLine[static_cast<size_t>(line) % perLine.size()]);
        for (const int first = k; k < last; ++k)
            s += (k > first ? "," : "") + std::to_string(1 + k / cols * 10 + k % cols);
        s += end;
    }
    return s;
}

// The same lines, each ended with the empty cells a sheet saves after its last filled column.
std::string TrailingCommas(std::string rows) {
    for (size_t at = rows.find("\r\n"); at != std::string::npos; at = rows.find("\r\n", at + 5))
        rows.insert(at, ",,");
    return rows;
}

struct ReadCase {
    const char* name;
    std::string file;
    int rows, cols;      // of the table read; 0 when refused
    const char* reason;  // a part of the refusal's reason, or nullptr
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ResultsFileReadCases : public ::testing::TestWithParam<ReadCase> {};

// The values come row by row; a table read in full holds every value in its trial and sample whatever the
// lines were like (trial t's result s is 10 (t - 1) + s). A refusal leaves no table behind.
TEST_P(ResultsFileReadCases, TableOrTheReasonWhyNot) {
    const ReadCase& c = GetParam();
    TempDir dir;
    WriteBytes(dir / "data.res", c.file);
    ResultsFileTable table;
    table.rows = 99;
    table.values = {1, 2};
    BoxScript boxes;
    const ReadOutcome read = ReadResultsFile(dir / "data.res", table);
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(read.path, dir / "data.res");
    EXPECT_EQ(table.rows, c.rows);
    EXPECT_EQ(table.cols, c.cols);
    if (c.reason) {
        EXPECT_FALSE(read);
        EXPECT_NE(read.reason.find(c.reason), std::string::npos) << read.reason;
        EXPECT_TRUE(table.values.empty());
        return;
    }
    ASSERT_TRUE(read) << read.reason;
    ASSERT_EQ(table.values.size(), static_cast<size_t>(c.rows * c.cols));
    for (int k = 0; k < c.rows * c.cols; ++k)
        ASSERT_EQ(table.values[static_cast<size_t>(k)], static_cast<float>(1 + k / c.cols * 10 + k % c.cols))
            << "result " << k % c.cols + 1 << " of trial " << k / c.cols + 1;
}

const std::string kRem = "REM - any comment\r\nREM - 1 more\r\n\r\n";
const char* const kCountRefused = "This number must be between 4 and 81.";

INSTANTIATE_TEST_SUITE_P(
    Files, ResultsFileReadCases,
    ::testing::Values(
        ReadCase{"comment_lines_then_counts", kRem + " 8 \r\n 3 \r\n" + Rows(8, 3), 8, 3, nullptr},
        ReadCase{"count_followed_by_text", "12 trials\r\n3\r\n" + Rows(12, 3), 12, 3, nullptr},
        // Text in the cells after the trial count is a note: the rest of the count's line is not read.
        ReadCase{"count_and_a_note_after_a_comma", "8, trials\r\n3\r\n" + Rows(8, 3), 8, 3, nullptr},
        ReadCase{"comment_starting_with_digits", "Results of May\r\n\r\n12a text\r\n 8\r\n3\r\n" + Rows(8, 3),
                 8, 3, nullptr},
        // The reader takes what the file holds; cutting it to the experiment is the import's question.
        ReadCase{"larger_than_any_experiment_of_8", "81\r\n120\r\n" + Rows(81, 120), 81, 120, nullptr},
        ReadCase{"values_spread_over_lines", "8\r\n3\r\n1,2\r\n3\r\n11,12,13,21,22,23\r\n" + Rows(5, 3, 31),
                 8, 3, nullptr},
        // Quotes around a cell, and values separated by blanks within one cell.
        ReadCase{"quoted_and_blank_separated", "8\r\n3\r\n\"1\",2 3\r\n11 12 13\r\n" + Rows(6, 3, 21), 8, 3,
                 nullptr},
        ReadCase{"empty_cells_ending_the_lines", "8,,,\r\n3,,,\r\n1,2,3,,\r\n" + Rows(7, 3, 11), 8, 3,
                 nullptr},
        ReadCase{
            "empty_cells_in_the_middle_of_a_trial", "8\r\n3\r\n1,2,3\r\n11,12,,\r\n" + Rows(6, 3, 21), 0, 0,
            "Line 4 of the results file DATA.RES, \"11,12,,\", ends in empty cells after result 2 of the 3 "
            "results of trial 2. Empty cells may stand only after the last result of a trial"},
        // A sheet laid 4 to a row, saved with its padding: the empty cells of a line that ends inside a
        // trial may be missing results, where a line that ends a trial is padded (the last one here). No
        // result is missing: the refusal says where empty cells may stand, and either mend.
        ReadCase{"sheet_4_to_a_row_padded", "8\r\n3\r\n" + Laid(8, 3, {4}, ",,\r\n"), 0, 0,
                 "Line 3 of the results file DATA.RES, \"1,2,3,11,,\", ends in empty cells after result 1 of "
                 "the 3 results of trial 2. Empty cells may stand only after the last result of a trial: at "
                 "the end of a line whose values end a trial, or on lines of their own between trials or "
                 "after the results. Anywhere else an empty cell may stand for a missing result, and every "
                 "later value would be read into another place. Please fill in the missing results, or "
                 "delete the empty cells where no result is missing, and try again."},
        ReadCase{"empty_cell_before_a_result", "8\r\n3\r\n1,,2,3\r\n" + Rows(7, 3), 0, 0,
                 "Line 3 of the results file DATA.RES, \"1,,2,3\", has an empty cell before a result. Empty "
                 "cells may stand only after the last result of a trial"},
        // Sheets saved as values separated by commas: both counts in one row, alone or with empty cells after
        // them and after the results, quoted cells, and blank cells around the values.
        ReadCase{"counts_in_one_row", "REM x\r\n8,3\r\n" + Rows(8, 3), 8, 3, nullptr},
        ReadCase{"counts_in_one_row_then_empty_cells", kRem + "8,3,,,\r\n" + TrailingCommas(Rows(8, 3)), 8, 3,
                 nullptr},
        ReadCase{"quoted_counts_and_cells", "\"8\",\"3\"\r\n\"1\",\"2\",\"3\"\r\n" + Rows(7, 3, 11), 8, 3,
                 nullptr},
        ReadCase{"blank_cells_around_the_values", " 8 , 3 \r\n 1 , 2 ,3, \t,  \r\n" + Rows(7, 3, 11), 8, 3,
                 nullptr},
        ReadCase{
            "counts_row_with_a_third_value", "8,3,5\r\n" + Rows(8, 3), 0, 0,
            "Line 1 of the results file DATA.RES, \"8,3,5\", holds the number of trials and the number of "
            "results per "
            "trial side by side, but not as the only values of the line."},
        ReadCase{"counts_row_with_an_empty_cell_between", "REM\r\n8,,3\r\n" + Rows(8, 3), 0, 0,
                 "Line 2 of the results file DATA.RES, \"8,,3\", holds the number of trials and the number"},
        ReadCase{
            "value_too_small_to_keep", "8\r\n3\r\n1,2,3\r\n11,-1e-50,13\r\n" + Rows(6, 3, 21), 0, 0,
            "Line 4 of the results file DATA.RES holds -1e-50, which is too small to be kept as a result"},
        ReadCase{"value_too_small_beyond_the_table", "8\r\n3\r\n" + Rows(7, 3) + "71,72,73,1e-39\r\n", 0, 0,
                 "Line 10 of the results file DATA.RES holds 1e-39, which is too small"},
        ReadCase{"count_of_3", "3\r\n3\r\n" + Rows(3, 3), 0, 0, kCountRefused},
        ReadCase{"count_of_82", "82\r\n3\r\n", 0, 0, kCountRefused},
        // A value that is not a number, in the results or for a count, is named with its line.
        ReadCase{"not_a_number", "8\r\n3\r\n1,2,x\r\n", 0, 0,
                 "Line 3 of the results file DATA.RES holds \"x\" where a number belongs."},
        ReadCase{"nan", "8\r\n3\r\n1,nan,3\r\n" + Rows(7, 3, 11), 0, 0,
                 "Line 3 of the results file DATA.RES holds \"nan\" where a number belongs."},
        ReadCase{"inf", "8\r\n3\r\n" + Rows(2, 3) + "21,-inf,23\r\n" + Rows(5, 3, 31), 0, 0,
                 "Line 5 of the results file DATA.RES holds \"-inf\" where a number belongs."},
        ReadCase{"inf_for_the_count", "8\r\ninf\r\n" + Rows(8, 3), 0, 0,
                 "Line 2 of the results file DATA.RES holds \"inf\" where a number belongs."},
        // A count beyond the range of a result is the count out of its own range, not a result.
        ReadCase{
            "count_too_large_for_a_result", "8\r\n1e308\r\n" + Rows(8, 3), 0, 0,
            "Line 2 of the results file DATA.RES, \"1e308\", gives \"1e308\" as the number of results per "
            "trial. The number of results per trial, from 1 to 120, stands alone on the line after"},
        ReadCase{
            "count_too_small_for_a_result", "REM\r\n8\r\n1e-50\r\n" + Rows(8, 3), 0, 0,
            "Line 3 of the results file DATA.RES, \"1e-50\", gives \"1e-50\" as the number of results per "
            "trial. The number of results per trial, from 1 to 120,"},
        ReadCase{
            "counts_in_one_row_with_a_count_too_large_for_a_result", "8,-1e39\r\n" + Rows(8, 3), 0, 0,
            "Line 1 of the results file DATA.RES, \"8,-1e39\", gives \"-1e39\" as the number of results"},
        ReadCase{"beyond_single_precision", "8\r\n3\r\n1,2,1e39\r\n" + Rows(7, 3), 0, 0,
                 "Line 3 of the results file DATA.RES holds 1e39, which is too large to be kept as a result"},
        ReadCase{"below_the_double_range", "8\r\n3\r\n1,2,3\r\n11,-1e-999,13\r\n" + Rows(6, 3, 21), 0, 0,
                 "Line 4 of the results file DATA.RES holds -1e-999, which is too small to be kept"},
        // Values separated as a sheet's other text forms save them: an empty cell between tabs would vanish.
        ReadCase{"values_separated_by_tabs", "8\r\n3\r\n1\t2\t3\r\n" + Rows(7, 3, 11), 0, 0,
                 "Line 3 of the results file DATA.RES, \"1[tab]2[tab]3\", separates its values by tabs. The "
                 "values of a results "
                 "file are separated by commas"},
        ReadCase{"counts_separated_by_a_tab", "REM x\r\n8\t3\r\n1\t2\t3\r\n", 0, 0,
                 "Line 2 of the results file DATA.RES, \"8[tab]3\", separates its values by tabs."},
        ReadCase{"values_separated_by_semicolons", "8\r\n3\r\n1;2;3\r\n" + Rows(7, 3, 11), 0, 0,
                 "Line 3 of the results file DATA.RES, \"1;2;3\", separates its values by semicolons."},
        ReadCase{"counts_separated_by_a_semicolon", "8;3\r\n1;2;3\r\n", 0, 0,
                 "Line 1 of the results file DATA.RES, \"8;3\", separates its values by semicolons."},
        // A count of results per trial that the file cannot have: named with its line, quoted as read.
        ReadCase{"count_hidden_and_0_taken_for_it", "REM\r\n8,3x\r\n0,1,2\r\n" + Rows(8, 3, 11), 0, 0,
                 "Line 3 of the results file DATA.RES, \"0,1,2\", gives \"0\" as the number of results per "
                 "trial. The number of results per trial, from 1 to 120, stands alone on the line after"},
        ReadCase{
            "no_columns", "8\r\n0\r\n", 0, 0,
            "Line 2 of the results file DATA.RES, \"0\", gives \"0\" as the number of results per trial."},
        ReadCase{"121_columns", "81\r\n121\r\n", 0, 0,
                 "Line 2 of the results file DATA.RES, \"121\", gives \"121\" as the number of results"},
        ReadCase{"negative_columns", "8\r\n-3\r\n" + Rows(8, 3), 0, 0, "\"-3\", gives \"-3\" as the number"},
        ReadCase{"columns_beyond_a_whole_number", "8\r\n1e9\r\n" + Rows(8, 3), 0, 0,
                 "\"1e9\", gives \"1e9\" as the number"},
        ReadCase{"columns_read_as_0", "8\r\n0.4\r\n" + Rows(8, 3), 0, 0, "\"0.4\", gives \"0.4\" as the"},
        ReadCase{"counts_in_one_row_with_0_columns", "8,0\r\n" + Rows(8, 3), 0, 0,
                 "Line 1 of the results file DATA.RES, \"8,0\", gives \"0\" as the number of results"},
        ReadCase{"empty_cell_for_the_count", "8\r\n,3\r\n" + Rows(8, 3), 0, 0,
                 "Line 2 of the results file DATA.RES, \",3\", starts with an empty cell where the number of "
                 "results per trial belongs."},
        // A count of results per trial hidden by a note: the first result would be taken for it and every
        // other result read into another place, however many values follow, even when they fill the counts
        // exactly (8 trials of 1 result, 6 trials of 1, 5 trials of 1).
        ReadCase{"count_missing_after_a_note", "8, trials\r\n" + Rows(8, 3), 0, 0,
                 "Line 2 of the results file DATA.RES, \"1,2,3\", holds values after \"1\", which is read as "
                 "the number of results per trial: the number of results per trial may be missing."},
        ReadCase{"count_with_letters_after_it", "REM\r\n8,3x\r\n" + Rows(8, 3), 0, 0,
                 "Line 3 of the results file DATA.RES, \"1,2,3\", holds values after \"1\""},
        ReadCase{"count_missing_and_too_few_values", "8, trials\r\n" + Rows(8, 3, 5), 0, 0,
                 "Line 2 of the results file DATA.RES, \"5,6,7\", holds values after \"5\""},
        ReadCase{"count_missing_and_the_rows_fill_8_trials",
                 "REM x\r\n8, trials\r\n1,2,3\r\n4,5,6\r\n7,8,9\r\n", 0, 0,
                 "Line 3 of the results file DATA.RES, \"1,2,3\", holds values after \"1\", which is read"},
        ReadCase{"count_missing_and_the_rows_fill_6_trials", "6, trials\r\n1,2,3\r\n4,5,6,7\r\n", 0, 0,
                 "Line 2 of the results file DATA.RES, \"1,2,3\", holds values after \"1\", which is read"},
        ReadCase{"count_missing_and_the_rows_fill_5_trials", "5,2x\r\n1,2\r\n3,4\r\n\r\n5,6\r\n", 0, 0,
                 "Line 2 of the results file DATA.RES, \"1,2\", holds values after \"1\", which is read"},
        // The values are read in row order whatever the lines are like: the program's export, any number of
        // values to a line, ragged lines, a trial over several lines, several trials on one line, lines that
        // run from the middle of one trial into the next.
        ReadCase{"the_programs_export", kExportHead + " 8 \r\n 3 \r\n" + Rows(8, 3), 8, 3, nullptr},
        ReadCase{"one_value_per_line", "8\r\n3\r\n" + Laid(8, 3, {1}), 8, 3, nullptr},
        ReadCase{"all_on_one_line", "8\r\n3\r\n" + Laid(8, 3, {24}), 8, 3, nullptr},
        ReadCase{"2_per_line", "8\r\n3\r\n" + Laid(8, 3, {2}), 8, 3, nullptr},
        ReadCase{"4_per_line", "8\r\n3\r\n" + Laid(8, 3, {4}), 8, 3, nullptr},
        ReadCase{"5_per_line", "REM x\r\n\r\n8\r\n3\r\n" + Laid(8, 3, {5}), 8, 3, nullptr},
        ReadCase{"10_per_line", "8\r\n3\r\n" + Laid(8, 3, {10}), 8, 3, nullptr},
        ReadCase{"3_per_line_in_trials_of_2", "8\r\n2\r\n" + Laid(8, 2, {3}), 8, 2, nullptr},
        ReadCase{"ragged_lines", "8\r\n3\r\n" + Laid(8, 3, {1, 4, 2, 7, 3, 5}), 8, 3, nullptr},
        ReadCase{"ragged_lines_with_blank_lines_between", "8\r\n3\r\n" + Laid(8, 3, {2, 5, 1}, "\r\n\r\n"), 8,
                 3, nullptr},
        ReadCase{"one_row_over_three_lines", "8\r\n3\r\n1\r\n2\r\n3\r\n" + Rows(7, 3, 11), 8, 3, nullptr},
        ReadCase{"several_rows_on_one_line", "8\r\n3\r\n1,2,3,11,12,13,21,22,23\r\n" + Rows(5, 3, 31), 8, 3,
                 nullptr},
        ReadCase{"a_trial_starting_in_the_middle_of_a_line",
                 "8\r\n3\r\n1,2,3,11\r\n12,13\r\n" + Rows(6, 3, 21), 8, 3, nullptr},
        ReadCase{"a_line_from_the_middle_of_a_trial_into_the_next",
                 "8\r\n3\r\n1,2\r\n3,11,12,13\r\n" + Rows(6, 3, 21), 8, 3, nullptr},
        // A sheet re-laid 6 to a row and saved with its padding: each line ends at a trial's end. A sheet
        // laid 5 to a row pads its last line only, which ends the last trial.
        ReadCase{"sheet_6_to_a_row_padded", "8,3,,,,,,\r\n" + Laid(8, 3, {6}, ",,\r\n"), 8, 3, nullptr},
        ReadCase{
            "sheet_5_to_a_row_last_line_padded",
            "8,3,,,\r\n1,2,3,11,12\r\n13,21,22,23,31\r\n32,33,41,42,43\r\n51,52,53,61,62\r\n63,71,72,73,\r\n",
            8, 3, nullptr},
        // Rows longer than the count of results per trial say: read in row order they leave values over.
        ReadCase{
            "rows_longer_than_the_count", "8\r\n2\r\n" + Rows(8, 3), 0, 0,
            "Line 8 of the results file DATA.RES, \"51,52,53\", holds values beyond those the counts of the "
            "file ask for: 8 trials (line 1) of 2 results each (line 2), 16 values in all."},
        // Values beyond those the counts ask for: a row beyond the trials. Text after the results is a note.
        ReadCase{
            "a_row_beyond_the_trials", "8\r\n3\r\n" + Rows(9, 3), 0, 0,
            "Line 11 of the results file DATA.RES, \"81,82,83\", holds values beyond those the counts of "
            "the file ask for: 8 trials (line 1) of 3 results each (line 2), 24 values in all."},
        ReadCase{"a_row_beyond_and_counts_read_from_other_texts", "8.4\r\n+3\r\n" + Rows(9, 3), 0, 0,
                 "holds values beyond those the counts of the file ask for: 8 trials (line 1 holds \"8.4\") "
                 "of 3 results each (line 2 holds \"+3\"), 24 values in all."},
        ReadCase{"text_after_the_results", "8\r\n3\r\n" + Rows(8, 3) + "\r\nEnd of results, May\r\n,,\r\n", 8,
                 3, nullptr},
        // A file that ends early is named at the line of its last result, with what it holds against what
        // its counts ask for.
        ReadCase{"file_ends_early", "8\r\n3\r\n" + Rows(7, 3), 0, 0,
                 "Line 9 of the results file DATA.RES, \"61,62,63\", holds the last of the file's 21 values, "
                 "where its counts ask for 8 trials (line 1) of 3 results each (line 2), 24 values in all. "
                 "Please check that the number of trials and the number of results per trial stand before"},
        ReadCase{"file_ends_early_within_a_trial_then_blank_lines",
                 "8\r\n3\r\n" + Rows(7, 3) + "71,72\r\n\r\n  \r\n", 0, 0,
                 "Line 10 of the results file DATA.RES, \"71,72\", holds the last of the file's 23 values, "
                 "where its counts ask for 8 trials (line 1) of 3 results each (line 2), 24 values in all."},
        ReadCase{
            "file_ends_early_after_a_count_of_1_5", "REM\r\nREM\r\n\r\n8\r\n1.5\r\n" + Rows(7, 2), 0, 0,
            "Line 12 of the results file DATA.RES, \"61,62\", holds the last of the file's 14 values, where "
            "its counts ask for 8 trials (line 4) of 2 results each (line 5 holds \"1.5\"), 16 values in "
            "all."},
        ReadCase{"file_ends_after_the_count_of_results", "8\r\n3\r\n\r\n", 0, 0,
                 "Line 2 of the results file DATA.RES, \"3\", holds the number of results per trial, and no "
                 "result follows it, where its counts ask for 8 trials (line 1) of 3 results each (line 2), "
                 "24 values in all."},
        ReadCase{
            "file_ends_after_the_trial_count", "REM\r\n8, trials\r\n\r\n", 0, 0,
            "Line 2 of the results file DATA.RES, \"8, trials\", gives the number of trials, and no value "
            "follows it: the number of results per trial and the results are missing. Please check"},
        ReadCase{"no_count_line", "REM only\r\nREM\r\n", 0, 0,
                 "The results file DATA.RES has no line that starts with the number of trials: every line of "
                 "it, to line 2, its last, is read as a note. The number of trials, from 4 to 81, starts its "
                 "line"},
        ReadCase{
            "empty_file", "", 0, 0,
            "The results file DATA.RES has no line that starts with the number of trials: it is empty."}),
    [](const auto& tp) { return std::string(tp.param.name); });

// A sheet that put both counts in its first row: every value stays in its own trial and sample.
TEST(ResultsFile, CountsInOneRowKeepEveryValueInItsPlace) {
    TempDir dir;
    std::string file = "REM x\r\n8,3\r\n";
    for (int i = 0; i < 8; ++i)
        file += std::to_string(i + 2) + "," + std::to_string(i + 10) + "," + std::to_string(i + 20) + "\r\n";
    WriteBytes(dir / "sheet.res", file);
    ResultsFileTable table;
    ASSERT_TRUE(ReadResultsFile(dir / "sheet.res", table));
    ASSERT_EQ(table.rows, 8);
    ASSERT_EQ(table.cols, 3);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(table.values[static_cast<size_t>(3 * i)], static_cast<float>(i + 2)) << i;
        EXPECT_EQ(table.values[static_cast<size_t>(3 * i + 2)], static_cast<float>(i + 20)) << i;
    }
}

// Values with more significant digits than a result keeps are read as the singles nearest them, five to a
// line as well as one: the table counts them and names the first, and the text says how to keep their
// differences. Seven digits or fewer are kept whole and counted nowhere.
TEST(ResultsFile, ValuesBeyondSevenDigitsAreCountedAndTheFirstNamed) {
    TempDir dir;
    for (const bool fiveToALine : {false, true}) {
        std::string file = "REM x\r\n8\r\n2\r\n";
        for (int k = 0; k < 16; ++k) {
            file += (k == 5 ? "123456705.5" : k == 9 ? "123456709" : std::to_string(1234560 + k));
            file += fiveToALine && k % 5 != 4 && k != 15 ? "," : "\r\n";
        }
        WriteBytes(dir / "big.res", file);
        ResultsFileTable table;
        ASSERT_TRUE(ReadResultsFile(dir / "big.res", table)) << fiveToALine;
        EXPECT_EQ(table.values[0], 1234560.0f);
        EXPECT_EQ(table.digits.count, 2) << fiveToALine;
        EXPECT_EQ(table.digits.trial, 3);
        EXPECT_EQ(table.digits.sample, 2);
        EXPECT_EQ(table.digits.text, "123456705.5");
        EXPECT_EQ(
            DigitsNotKeptText(table.digits, 16, "written"),
            "2 of the 16 results cannot be kept as written: a result holds about seven significant digits, "
            "and is kept as the nearest figure it can hold. The first, in trial 3, sample 2, reads "
            "\"123456705.5\" and is kept as 1.234567E+08. Results that differ only beyond their seventh "
            "significant digit are kept, and analysed, as equal: to keep their differences, enter each in "
            "other units or less a value common to all.");
    }
}

// Lines of a quarter of a million empty cells: read as before, one cell at a time.
TEST(ResultsFile, LinesOfManyEmptyCellsReadAsTheirSheetShows) {
    TempDir dir;
    const std::string commas(1u << 18, ',');
    const struct {
        const char* name;
        std::string file;
        const char* reason;  // nullptr: the table is read
    } cases[] = {
        {"after_the_last_trial", "8\r\n3\r\n" + Rows(8, 3).substr(0, Rows(8, 3).size() - 2) + commas,
         nullptr},
        {"after_the_trial_count", "8" + commas + "\r\n3\r\n" + Rows(8, 3), nullptr},
        {"in_the_middle_of_a_trial", "8\r\n3\r\n1,2" + commas + "\r\n",
         "ends in empty cells after result 2 of the 3 results of trial 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(dir / "long.res", c.file);
        ResultsFileTable table;
        const ReadOutcome read = ReadResultsFile(dir / "long.res", table);
        if (c.reason) {
            EXPECT_NE(read.reason.find(c.reason), std::string::npos) << read.reason;
            continue;
        }
        ASSERT_TRUE(read) << read.reason;
        EXPECT_EQ(table.values.size(), 24u);
        EXPECT_EQ(table.values.back(), 73.0f);
    }
}

// A value of a million digits, or of four hundred zeros after the point, is quoted by its first characters
// and its length: the message stays a few lines long.
TEST(ResultsFile, ARefusalQuotesAHugeValueShort) {
    TempDir dir;
    const struct {
        std::string value;
        const char* reason;
    } cases[] = {
        {"1" + std::string(999999, '0'),
         "holds 10000000000000000000000000000000...[1000000 characters], which is too large"},
        {"0." + std::string(400, '0') + "1",
         "holds 0.000000000000000000000000000000...[403 characters], which is too small"},
    };
    for (const auto& c : cases) {
        WriteBytes(dir / "huge.res", "8\r\n3\r\n1,2," + c.value + "\r\n" + Rows(7, 3, 11));
        ResultsFileTable table;
        const ReadOutcome read = ReadResultsFile(dir / "huge.res", table);
        EXPECT_FALSE(read);
        EXPECT_NE(read.reason.find("Line 3 of the results file HUGE.RES " + std::string(c.reason)),
                  std::string::npos)
            << read.reason.substr(0, 200);
        EXPECT_LT(read.reason.size(), 300u);
    }
}

TEST(ResultsFile, MissingOrHugeFileIsRefusedWithItsReason) {
    TempDir dir;
    ResultsFileTable table;
    ReadOutcome read = ReadResultsFile(dir / "gone.res", table);
    EXPECT_FALSE(read);
    EXPECT_EQ(read.reason,
              "The results file " + (dir / "gone.res") + " could not be read. There is no such file.");
    // Good results with a huge tail are not read at all.
    std::string rows = " 8 \r\n 3 \r\n";
    for (int t = 1; t <= 8; ++t) rows += "1,2,3\r\n";
    WriteBytes(dir / "huge.res", rows);
    std::filesystem::resize_file(dir / "huge.res", TextFileLimits{}.maxBytes + 1);
    read = ReadResultsFile(dir / "huge.res", table);
    EXPECT_FALSE(read);
    EXPECT_NE(read.reason.find("It is too large to be a results file."), std::string::npos) << read.reason;
    EXPECT_EQ(table.rows, 0);
    EXPECT_TRUE(table.values.empty());
}

TEST(ResultsFile, StoredTableClearsTheResultsAndKeepsTheExperimentsCount) {
    struct Case {
        const char* name;
        int samples;  // the experiment's results per trial
        int rows, cols;
        int samplesAfter;
    };
    for (const Case& c : {Case{"smaller_table", 4, 4, 2, 4}, Case{"wider_table", 4, 8, 6, 4},
                          Case{"experiment_without_results", 0, 8, 6, 6}}) {
        SCOPED_TRACE(c.name);
        auto r = FreshRecord();
        r->NumTrials = 8;
        r->NumColumns = 7;
        r->NumResultsPerTrial = static_cast<int16_t>(c.samples);
        for (int t = 1; t <= 81; ++t)
            for (int s = 0; s <= 120; ++s) r->ResultData(s, t) = 0.25f;
        r->MainEffectsDone = r->AnovaDone = r->OptimumDone = -1;
        ResultsFileTable table;
        table.rows = c.rows;
        table.cols = c.cols;
        for (int i = 0; i < c.rows; ++i)
            for (int j = 0; j < c.cols; ++j)
                table.values.push_back(static_cast<float>(100 * (i + 1) + j + 1));
        StoreImportedResults(*r, table);
        EXPECT_EQ(r->NumResultsPerTrial, c.samplesAfter);
        EXPECT_EQ(r->NumTrials, 8);
        // Trial t's sample s is value 100 t + s; what the table does not reach is cleared, sample 0 too.
        for (int t = 1; t <= 8; ++t) {
            EXPECT_EQ(r->ResultData(0, t), 0.0f) << t;
            for (int s = 1; s <= c.samplesAfter; ++s)
                EXPECT_EQ(r->ResultData(s, t), t <= c.rows && s <= c.cols ? 100.0f * t + s : 0.0f)
                    << t << "," << s;
        }
        EXPECT_EQ(r->ResultData(1, 81), 0.0f);
        EXPECT_EQ(r->MainEffectsDone, 0);
        EXPECT_EQ(r->AnovaDone, 0);
        EXPECT_EQ(r->OptimumDone, 0);
    }
}

}  // namespace
}  // namespace kv
