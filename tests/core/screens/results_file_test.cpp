// Results > Import as the menu command runs it (core/screens/file_commands.h): the questions and notices by
// the counts of the file and of the experiment, each refusal told in one message, and the results stored or
// kept as they were.
#include "core/results_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/file_test_support.h"
#include "core/sample_experiments.h"
#include "core/screens/file_commands.h"
#include "platform/basic/text_file.h"
#include "support/box_script.h"

namespace kv {
namespace {

using test::BoxScript;
using test::FreshRecord;
using test::TempDir;
using test::WriteBytes;

const char* const kInvalidCount =
    " The first line of data is invalid for the experiment size. This number must be between 4 and 81. "
    "Import "
    "activity will be cancelled.";
const char* const kMoreRows =
    "The # of rows/Trials in the import file is different from that in the experiment.";
const char* const kMoreColumns =
    "The # of columns/Samples in the import file is greater than that in the experiment.";
const char* const kFewerRows =
    "The # of rows/Trials read in from the import file is less than that in your experiment.";
const char* const kFewerColumns =
    "The # of columns/Samples in the import file is less than that in your experiment.";

// Results > Import of a file the program exported: no question, the results as they were, the analysis to run
// again. (The layout of the file and its failures are the engine's: tests/core/results_file_test.cpp.)
TEST(ResultsFile, ExportedFileImportsBackWithoutQuestions) {
    TempDir dir;
    auto r = FreshRecord();
    BuildPistonExperiment(*r);
    r->ResultData(1, 2) = -0.5f;
    r->ResultData(2, 2) = 1e-5f;
    r->CurrentFilePath = dir / "Piston.kvw";
    BoxScript boxes;
    ASSERT_TRUE(ExportResults(*r, dir / "PISTON.RES"));

    auto into = FreshRecord();
    BuildPistonExperiment(*into);
    for (int t = 1; t <= 8; ++t)
        for (int s = 1; s <= 3; ++s) into->ResultData(s, t) = 0;
    into->MainEffectsDone = -1;
    into->CurrentFilePath = dir / "Piston.kvw";
    into->CurrentFileName = "PISTON.RES";  // as the Open dialog leaves it
    ASSERT_TRUE(ImportResults(*into, dir / "PISTON.RES"));
    boxes.Verify();
    EXPECT_TRUE(boxes.Shown().empty());
    for (int t = 1; t <= 8; ++t)
        for (int s = 1; s <= 3; ++s) EXPECT_FLOAT_EQ(into->ResultData(s, t), r->ResultData(s, t));
    EXPECT_EQ(into->NumResultsPerTrial, 3);
    EXPECT_EQ(into->MainEffectsDone, 0);  // the analysis must run again
    EXPECT_EQ(into->CurrentFileName, "Piston.kvw");
}

std::string Rows(int rows, int cols, double first = 1) {
    std::string s;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) s += (j ? "," : "") + std::to_string(first + i * 10 + j).substr(0, 4);
        s += "\r\n";
    }
    return s;
}

// The same lines as a spreadsheet saves them when its widest row has `width` cells: every line is filled up
// with empty cells.
std::string AsSheet(const std::string& lines, int width) {
    std::string out, line;
    for (char ch : lines) {
        if (ch == '\r') continue;
        if (ch != '\n') {
            line += ch;
            continue;
        }
        int cells = 1;
        for (char c : line) cells += c == ',';
        out += line + std::string(static_cast<size_t>(std::max(0, width - cells)), ',') + "\r\n";
        line.clear();
    }
    return out;
}

struct ImportCase {
    const char* name;
    int trials, samples;  // the experiment
    std::string file;
    std::vector<std::pair<const char*, int>> boxes;  // expected texts (or parts) and answers
    bool stored;
    int samplesAfter;
};

void PrintTo(const ImportCase& c, std::ostream* os) { *os << c.name; }

class ImportResultsCases : public ::testing::TestWithParam<ImportCase> {};

TEST_P(ImportResultsCases, AsksTellsAndStores) {
    const ImportCase& c = GetParam();
    TempDir dir;
    WriteBytes(dir / "data.res", c.file);
    auto r = FreshRecord();
    r->NumTrials = int16_t(c.trials);
    r->NumColumns = 7;
    r->NumResultsPerTrial = int16_t(c.samples);
    for (int t = 1; t <= 81; ++t)
        for (int s = 0; s <= 120; ++s) r->ResultData(s, t) = 0.25f;
    r->AnovaDone = -1;
    BoxScript boxes;
    for (const auto& [text, answer] : c.boxes) boxes.Expect(text, "", answer);
    EXPECT_EQ(ImportResults(*r, dir / "data.res"), c.stored);
    boxes.Verify();
    EXPECT_EQ(r->NumResultsPerTrial, c.samplesAfter);
    if (c.stored) {
        // Trial t's result s is 10 (t - 1) + s in every file, however its lines run; all hold 4 by 2.
        for (int t = 1; t <= 4; ++t)
            for (int s = 1; s <= 2; ++s)
                EXPECT_FLOAT_EQ(r->ResultData(s, t), static_cast<float>(10 * (t - 1) + s)) << t << "," << s;
        EXPECT_FLOAT_EQ(r->ResultData(0, 1), 0);  // cleared with the results
        EXPECT_EQ(r->AnovaDone, 0);
    } else {
        EXPECT_FLOAT_EQ(r->ResultData(1, 1), 0.25f);
        EXPECT_FLOAT_EQ(r->ResultData(0, 1), 0.25f);
        EXPECT_EQ(r->AnovaDone, -1);
    }
}

const std::string kRem = "REM - any comment\r\nREM - 1 more\r\n\r\n";
// The refusal when no line gives the number of trials.
const char* const kNoCount =
    "The results file DATA.RES has no line that starts with the number of trials: every line of it, to line "
    "1, its last, is read as a note. The number of trials, from 4 to 81, starts its line, and the number of "
    "results per trial and the results follow it. Please check the file and try again.";
// The file ends early: named at the line of its last result, with what it holds and what its counts ask for.
const char* const kEndsEarly =
    "Line 9 of the results file DATA.RES, \"61.0,62.0,63.0\", holds the last of the file's 21 values, where "
    "its "
    "counts ask for 8 trials (line 1) of 3 results each (line 2), 24 values in all. Please check that the "
    "number of trials and the number of results per trial stand before the results, and that each trial has "
    "that many results, and try again.";

INSTANTIATE_TEST_SUITE_P(
    Files, ImportResultsCases,
    ::testing::Values(
        ImportCase{"same_size", 8, 3, kRem + " 8 \r\n 3 \r\n" + Rows(8, 3), {}, true, 3},
        ImportCase{"no_comment_lines", 8, 3, "8\r\n3\r\n" + Rows(8, 3), {}, true, 3},
        ImportCase{"count_followed_by_text", 12, 3, "12 trials\r\n3\r\n" + Rows(12, 3), {}, true, 3},
        ImportCase{"comments_with_blank_lines_and_digit_words",
                   8,
                   3,
                   "Results of May\r\n\r\n12a text\r\n 8\r\n3\r\n" + Rows(8, 3),
                   {},
                   true,
                   3},
        ImportCase{"values_spread_over_lines",
                   8,
                   3,
                   "8\r\n3\r\n1,2\r\n3\r\n11,12,13,21,22,23\r\n" + Rows(5, 3, 31),
                   {},
                   true,
                   3},
        // Lines that run from one trial into the next: read in row order, every value in its trial.
        ImportCase{
            "values_5_to_a_line",
            8,
            3,
            "8\r\n3\r\n1,2,3,11,12\r\n13,21,22,23,31\r\n32,33,41,42,43\r\n51,52,53,61,62\r\n63,71,72,73\r\n",
            {},
            true,
            3},
        // A sheet of 5 columns saved with its empty cells: they hold nothing, and no result moves.
        ImportCase{
            "spreadsheet_with_empty_cells", 8, 3, AsSheet(kRem + "8\r\n3\r\n" + Rows(8, 3), 5), {}, true, 3},
        ImportCase{
            "spreadsheet_row_short_of_a_result",
            8,
            3,
            AsSheet("REM\r\n\r\n8\r\n3\r\n" + Rows(1, 3) + Rows(1, 2, 11) + Rows(7, 3, 21), 5),
            {{"Line 6 of the results file DATA.RES, \"11.0,12.0,,,\", ends in empty cells after result 2 "
              "of the 3 results of trial 2. Empty cells may stand only after the last result of a trial: at "
              "the end of a line whose values end a trial, or on lines of their own between trials or after "
              "the results.",
              vbOK}},
            false,
            3},
        ImportCase{
            "spreadsheet_empty_cell_within_a_row",
            8,
            3,
            "8,,,\r\n3,,,\r\n1,,2,3\r\n" + Rows(7, 3),
            {{"Line 3 of the results file DATA.RES, \"1,,2,3\", has an empty cell before a result.", vbOK}},
            false,
            3},
        // Both counts in the sheet's first row: read as the sheet shows them, no notice and no value moved;
        // with a third value beside them the row is refused, naming its line.
        ImportCase{
            "spreadsheet_counts_in_one_row", 8, 3, AsSheet("REM x\r\n8,3\r\n" + Rows(8, 3), 5), {}, true, 3},
        ImportCase{
            "spreadsheet_counts_row_with_a_third_value",
            8,
            3,
            "REM x\r\n8,3,5\r\n" + Rows(8, 3),
            {{"Line 2 of the results file DATA.RES, \"8,3,5\", holds the number of trials and the number of "
              "results per trial side by side, but not as the only values of the line.",
              vbOK}},
            false,
            3},
        ImportCase{
            "value_too_small_to_keep",
            8,
            3,
            "8\r\n3\r\n1,2,1e-40\r\n" + Rows(7, 3, 11),
            {{"Line 3 of the results file DATA.RES holds 1e-40, which is too small to be kept as a result",
              vbOK}},
            false,
            3},
        // A count of results per trial hidden by a note, whose results happen to fill the counts: refused
        // naming the line, the experiment's results kept (it was read as 8 trials of 1 result from the 2).
        ImportCase{
            "count_missing_and_the_rows_fill_the_trials",
            8,
            3,
            "REM x\r\n8, trials\r\n1,2,3\r\n4,5,6\r\n7,8,9\r\n",
            {{"Line 3 of the results file DATA.RES, \"1,2,3\", holds values after \"1\", which is read as "
              "the number of results per trial: the number of results per trial may be missing.",
              vbOK}},
            false,
            3},
        ImportCase{"count_of_3", 8, 3, "3\r\n3\r\n" + Rows(3, 3), {{kInvalidCount, vbOK}}, false, 3},
        ImportCase{"count_of_82", 8, 3, "82\r\n3\r\n", {{kInvalidCount, vbOK}}, false, 3},
        ImportCase{"more_rows_and_columns_accepted",
                   8,
                   4,
                   "12\r\n6\r\n" + Rows(12, 6),
                   {{kMoreRows, vbYes}, {kMoreColumns, vbYes}},
                   true,
                   4},
        ImportCase{"more_rows_refused", 8, 4, "12\r\n4\r\n" + Rows(12, 4), {{kMoreRows, vbNo}}, false, 4},
        ImportCase{"more_columns_refused", 8, 4, "8\r\n6\r\n" + Rows(8, 6), {{kMoreColumns, vbNo}}, false, 4},
        ImportCase{
            "experiment_without_results_takes_the_file_count", 8, 0, "8\r\n6\r\n" + Rows(8, 6), {}, true, 6},
        ImportCase{"fewer_rows_and_columns_are_told",
                   8,
                   4,
                   "4\r\n2\r\n" + Rows(4, 2),
                   {{kFewerRows, vbOK}, {kFewerColumns, vbOK}},
                   true,
                   4},
        ImportCase{"not_a_number",
                   8,
                   3,
                   "8\r\n3\r\n1,2,x\r\n",
                   {{"Line 3 of the results file DATA.RES holds \"x\" where a number belongs.", vbOK}},
                   false,
                   3},
        ImportCase{"file_ends_early", 8, 3, "8\r\n3\r\n" + Rows(7, 3), {{kEndsEarly, vbOK}}, false, 3},
        ImportCase{"no_count_line", 8, 3, "REM only\r\n", {{kNoCount, vbOK}}, false, 3},
        // Counts beyond a trial's samples fail before any question and before the results are cleared.
        ImportCase{"121_columns",
                   81,
                   0,
                   "81\r\n121\r\n",
                   {{"Line 2 of the results file DATA.RES, \"121\", gives \"121\" as the number", vbOK}},
                   false,
                   0},
        ImportCase{
            "count_of_results_beyond_a_results_range",
            8,
            3,
            "8\r\n1e308\r\n" + Rows(8, 3),
            {{"Line 2 of the results file DATA.RES, \"1e308\", gives \"1e308\" as the number of results "
              "per trial. The number of results per trial, from 1 to 120,",
              vbOK}},
            false,
            3},
        ImportCase{"no_columns",
                   8,
                   3,
                   "8\r\n0\r\n",
                   {{"Line 2 of the results file DATA.RES, \"0\", gives \"0\" as the number", vbOK}},
                   false,
                   3}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(ResultsFile, MissingOrHugeImportFileSaysWhyAndKeepsTheResults) {
    TempDir dir;
    auto r = FreshRecord();
    BuildPistonExperiment(*r);
    const auto before = std::make_unique<ExperimentRecord>(*r);
    {
        BoxScript boxes;
        boxes.Expect("results file " + (dir / "gone.res") + " could not be read. There is no such file.", "",
                     vbOK);
        EXPECT_FALSE(ImportResults(*r, dir / "gone.res"));
        boxes.Verify();
    }
    // Good results with a huge tail are not read at all.
    std::string rows = " 8 \r\n 3 \r\n";
    for (int t = 1; t <= 8; ++t) rows += "1,2,3\r\n";
    WriteBytes(dir / "huge.res", rows);
    std::filesystem::resize_file(dir / "huge.res", TextFileLimits{}.maxBytes + 1);
    {
        BoxScript boxes;
        boxes.Expect("It is too large to be a results file.", "", vbOK);
        EXPECT_FALSE(ImportResults(*r, dir / "huge.res"));
        boxes.Verify();
    }
    for (int t = 1; t <= 8; ++t)
        for (int s = 0; s <= 3; ++s) EXPECT_EQ(r->ResultData(s, t), before->ResultData(s, t));
}

}  // namespace
}  // namespace kv
