#pragma once
// The results grid's rules, apart from its widgets: the size of the grid for an experiment, the texts it
// shows in entry and view modes, the keys its edit box takes, and the acceptance that checks the typed
// results and stores them. The screen (RE01Resgrid) reads its cells through a CellText accessor, so that
// every rule here runs in a test without a window.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "analysis/analysis_state.h"
#include "analysis/shown_values.h"
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/results_file.h"
#include "platform/basic/text_around_key.h"

namespace kv {

// The grid-state variables that the results screen shares with the commands working on its cells
// (transformations, dummy data, the transfer screen).
struct ResultsGridState {
    int16_t ResGridCols = 0;  // result columns of the grid
    int16_t ResGridRows = 0;  // rows, = NumTrials
    int16_t ResGridRow = 0;   // the cell under the edit box, where its text is written back
    int16_t ResGridCol = 0;
    int16_t ResGridTextRow = 0;  // the cell just selected while the box's text goes back to its old cell
    int16_t ResGridTextCol = 0;

    // What the dummy-data dialog hands over; DummySamples 0 = cancelled.
    double DummyMin = 0;  // the bounds as typed: a single would move a bound of eight digits
    double DummyMax = 0;
    int16_t DummySamples = 0;

    // Columns of the transfer screen's last Dummy Data in this run of the program (0 until then).
    int16_t DummyColumns = 0;

    // The results before an accepted transfer, until the results screen that follows keeps or drops it.
    struct SavedResults {
        Table2<float> data;
        int16_t resultsPerTrial = 0;
        std::string editMode;
    };
    std::optional<SavedResults> BeforeTransfer;
};

// Visible part of the grid, in cells, and the sizes of its cells in twips. A result column holds every digit
// of the longest text a result shows ("-1.234567E+09"), and the per-trial value column every digit of a value
// in the billions cut to three decimals, or with fifteen digits uncut ("-1234567500.33333"), in the grid's
// font or the smaller one it draws a wide figure in: no two different figures read alike.
inline constexpr int kGridVisibleCols = 6;
inline constexpr int kGridVisibleRows = 8;
inline constexpr int kResultColTwips = 1170;
inline constexpr int kTrialValueColTwips = 1500;
inline constexpr int kResultRowTwips = 300;
inline constexpr int kStandardGridCols = 120;
// Results per trial the results report can print.
inline constexpr int kMaxPrintedResults = 36;

// A cell's text by row and column, both from 0.
using CellText = std::function<std::string(int row, int col)>;

// How many columns the grid has, how many of them are filled from the stored results when the grid loads,
// and whether the signal, noise and replicate header rows of a dynamic characteristic are shown.
struct ResultGridLayout {
    int16_t cols = 0;
    int16_t fill = 0;
    bool dynamicHeaders = false;
};
// An outer array gives one column per run; a dynamic characteristic one per signal, noise and replicate
// cell (and NumResultsPerTrial takes that number); otherwise 120 columns, NumResultsPerTrial of them filled.
ResultGridLayout LayOutResultGrid(ExperimentRecord& r);

// The signal, noise and replicate (each from 1) of column j of a dynamic characteristic's grid.
struct DynamicColumn {
    int signal = 0, noise = 0, replicate = 0;
};
DynamicColumn DynamicColumnOf(const ExperimentRecord& r, int j);

// A single-precision value as a grid cell shows it: seven significant digits, no trailing zeros, a zero
// before the point of a value between -1 and 1 ("0.5", "-0.25", "12.5").
std::string GridForm(float v);
// A stored value in a cell: cut to three decimals first when `cut` is set, or to four significant digits
// where three decimals would lose them (Round3KeepingDigits).
std::string ResultCellText(float v, bool cut);
// (The per-trial values of the view mode's column and their grand average are the analysis's as shown:
// ShownTrialValueTexts and ShownGrandAverageText in analysis/shown_values.h, which the printed results read
// too.)

// What the view-mode cells show, texts[t - 1][s - 1] for trials 1..NumTrials and samples 1..samples: the
// results the analysis worked on when its copy covers the grid, else the stored results (ResultCellText).
// The deviations from the target of a standard nominal analysis are figures the analysis took exactly: each
// is written as the analysis writes its figures (AnalysisFigureText: cut when `cut`, else the digits it has
// up to fifteen), never as a single's rounding of it.
std::vector<std::vector<std::string>> ViewedResultTexts(const ExperimentRecord& r, const AnalysisState& a,
                                                        int samples, bool cut);

// Captions and labels.
std::string ResultsGridCaption();
std::string AdviceText();  // the view mode's notes beside the buttons
// "(All results: Avg.=  12.5,  StDev.=  0.5)": the figures of all results (ResultsFiguresOf) cut on their
// one road, the results screen's in both modes and the printed results' alike.
std::string AllResultsText(const ResultsFigures& all);
std::string NominalText(float target);  // "Nominal = 12.5" / "Nominal Arbitrary "
// (The data-type and QC labels are the analysis's: DataTypeText and QualityCharacteristicText in
// analysis/quality_characteristic.h.)
// The heading of the per-trial value column, which the results report prints too.
std::string TrialValueHeading(const ExperimentRecord& r);
// "Sample# 3", "Trial# 8", "Signal 2", "Noise 1", "Replicate 3" (numbers counted from 1).
std::string SampleHeading(int sample);
std::string TrialHeading(int trial);

// Keys. `key` is a character code (8 backspace, 127 delete). A results cell and the dummy-data value boxes
// take digits, "-", ".", blank, backspace and delete, and at most one ".". They take as many as are typed: a
// key dropped for the length would leave another number ("1234500000" read as 123450000), so the whole text
// is judged when it is read (OK, the dialog's OK), as a pasted one is.
bool EntryKeyAllowed(const TextAroundKey& text, int key);
// The dummy-data sample count: digits, backspace and delete, as many as are typed (its OK refuses a count
// out of range; a dropped digit would make 1000 a count of 100).
bool CountKeyAllowed(const TextAroundKey& text, int key);
// A results cell takes the keys of EntryKeyAllowed and, once, an exponent "e" or "E" after a digit, so that a
// number typed in exponent form ("1.5e-6") is taken whole rather than losing its "e" and joining its exponent
// to its digits ("1e99" is not 199).
bool ResultKeyAllowed(const TextAroundKey& text, int key);
// Why a results cell (row, col from 0) refuses a key, for the line beside the grid:
// 'The key "x" typed in trial 1, sample 1 was refused: ...'.
std::string RefusedKeyText(int key, int row, int col);

// A typed text read as a number as OK reads it (ResultCellNumber: the whole text, blanks anywhere skipped; a
// text that is no number, which OK refuses first, reads as 0), cut as a cell shows it when `cut` is set, in
// single precision.
float TypedResult(const std::string& text, bool cut);

// Accepting the grid.
inline constexpr const char* kMissingResultsText =
    "One or more results are missing. Any column started MUST be completed.";
inline constexpr const char* kMissingResultsCaption = "Warning!";
inline constexpr const char* kNoResultsText =
    "No results have been entered. Type the results of every trial in one or more columns, or press Cancel "
    "to leave without results.";

// A cell of the grid as messages name it: "The result of trial 2, sample 3" (row and col from 0).
std::string ResultCellName(int row, int col);
// A typed number beyond what a result can be kept in (single precision).
std::string BeyondRangeText(int row, int col, const std::string& text);
// A typed number other than 0 below the smallest single (1e-50), which a result would keep as 0.
std::string TooSmallResultText(int row, int col, const std::string& text);
// A typed text that is not a number as a whole ("1-.5"): no part of it is taken for the result.
std::string NotANumberResultText(int row, int col, const std::string& text);

enum class AcceptOutcome { Stored, Missing, NoResults, BeyondRange, NotANumber, TooSmall };
struct ResultsAcceptance {
    AcceptOutcome outcome = AcceptOutcome::NoResults;
    int16_t resultsPerTrial = 0;  // the count the grid gives (stored only when accepted)
    int row = -1, col = -1;       // the first empty cell of a started column, or the first refused
    // The results that Math Rounding stored other than as their cells read, and the first of them (trial by
    // trial, each trial's samples in turn), which the user is told of.
    int cutCount = 0, storedCount = 0;
    int cutRow = -1, cutCol = -1;
    // The results stored other than their cells (or Math Rounding's cut of them) read: a result keeps about
    // seven significant digits.
    DigitsNotKept digits{};
    // The first result stored other than its cell reads, for either reason, and the decimal the cut left of
    // it (its cell's own when the cut changed nothing).
    int firstRow = -1, firstCol = -1;
    double firstCut = 0;
};
// The count of results per trial is the outer array's runs, the dynamic characteristic's cells, or the last
// column of the grid that holds any text. Every cell of the columns up to it must hold text. When all is
// complete, NumResultsPerTrial takes the count and samples 1..count of every trial take the cells, read as
// typed numbers (cut when MathRounding is on; the cut ones counted, the first named, and so are those kept
// with fewer digits than they were typed with). A grid without any
// text, with a gap, with a text that is not a number as a whole, or with a number beyond the single-precision
// range or other than 0 below its smallest normal value changes nothing.
ResultsAcceptance AcceptResultGrid(ExperimentRecord& r, const AppState& app, const CellText& cell, int rows,
                                   int cols);

// What OK says when Math Rounding stored results other than their cells read: how many, the first as its cell
// reads (`typed`, quoted as typed) and as stored, and how the cut is turned off.
std::string MathRoundingCutText(const ResultsAcceptance& a, const std::string& typed, float stored);
inline constexpr const char* kMathRoundingCaption = "Math Rounding";
// The one message of OK on results stored other than their cells read, true of each: the cut's alone, the
// digits' alone (DigitsNotKeptText), or both with the first as read, as cut and as kept. `typed` is the text
// of the first (firstRow, firstCol) and `stored` what it keeps. Nothing when every result is kept as read.
struct StoredResultsMessage {
    std::string text;
    const char* caption = kMathRoundingCaption;
};
std::optional<StoredResultsMessage> StoredResultsText(const ResultsAcceptance& a, const std::string& typed,
                                                      float stored);

// The line under the grid in entry mode: average and standard deviation (divisor n - 1) of every cell that
// holds text, each read as OK would store it; empty when no cell holds text.
std::string GridResultsText(const CellText& cell, int rows, int cols, bool cut);

// The first negative stored result, as the graph refuses it, or nothing.
std::optional<std::string> NegativeResultNotice(const ExperimentRecord& r);
inline constexpr const char* kNegativeResultCaption = "Notice!";

// The print command's texts for a number of results per trial.
std::string PrintLimitText();
std::string PrintLimitCaption(int resultsPerTrial);
inline constexpr const char* kPrintQuestion = "Proceed with result print?";
std::string PrintQuestionCaption(int resultsPerTrial);

}  // namespace kv
