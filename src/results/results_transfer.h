#pragma once
// Results pasted from a spreadsheet or a word processor: the size of the paste sheet, the texts it is filled
// with, the answers to the column question, and the storing of the pasted cells as the experiment's results.
// Row r of the sheet (from 0) is trial r + 1, column c (from 0) sample c + 1.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/experiment_record.h"
#include "results/results_grid.h"

namespace kv {

inline constexpr int kTransferMaxColumns = 120;

// Columns of the sheet when it opens: the outer array's runs, else 120.
int16_t TransferSheetColumns(const ExperimentRecord& r);
// The results per trial the screen works with from the start: the outer array's runs, else the present
// count, 120 when there is none. The experiment itself keeps its count until a transfer is accepted.
int16_t TransferStartCount(const ExperimentRecord& r);
// Height of the sheet in twips for a number of trials; 0 = keep the designed height (more than 13 trials).
int TransferSheetHeight(int trials);

// The text a Dummy Data cell gets: " 2. 3" for row 1, column 2 (each number with a blank in front).
std::string TransferDummyText(int row, int col);
// A stored result as Current Results shows it (its Str form, " 12.5").
std::string TransferResultText(float v);

// The answer to "Input number of columns (1 - 120) ...".
enum class ColumnsAnswerKind { Cancelled, NotANumber, OutOfRange, Columns };
struct ColumnsAnswer {
    ColumnsAnswerKind kind = ColumnsAnswerKind::Cancelled;
    int16_t columns = 0;  // the whole part of an accepted answer
};
ColumnsAnswer ReadColumnsAnswer(const std::string& answer);

// What a pasted cell holds: a number (blanks anywhere in it skipped, "1 234" is 1234), nothing (an empty or
// blank cell), a text that is not a number ("abc", "12abc", "1,5", any text with a tab or a line end in it:
// several values pasted into one cell), or a number that no result can keep:
// beyond the single range, or not 0 but below the smallest single (1e-50).
// The number of a results cell's text as every road reads it (OK, a paste, a transformation): the whole text,
// blanks anywhere in it skipped; nothing for a text with nothing but blanks or that is no number ("1-37",
// "12abc", a tab or a line end in it). A magnitude beyond the doubles is the largest double of its sign, for
// the range checks to refuse.
std::optional<double> ResultCellNumber(const std::string& text);
enum class PastedCellKind { Value, Empty, NotANumber, TooLarge, TooSmall };
struct PastedCell {
    PastedCellKind kind = PastedCellKind::Value;
    float value = 0;
};
PastedCell ReadPastedCell(const std::string& text);

// The sheet's trials 1..NumTrials, samples 1..nr looked over before anything is stored: the first cell that
// cannot be stored (its row and column from 0, its text), and how far the pasted block reaches.
struct TransferCheck {
    PastedCellKind refused =
        PastedCellKind::Value;  // NotANumber, TooLarge or TooSmall when a cell is refused
    int row = -1, col = -1;
    std::string text;
    int coveredTrials = 0;  // the last trial with a pasted cell; 0 when nothing is pasted
    int emptyCells = 0;     // cells of trials 1..NumTrials, samples 1..nr left empty, which will store 0
    int keptCells = 0;      // cells holding one blank, which keep the present result
    bool Refused() const { return refused != PastedCellKind::Value; }
};

// A cell holding exactly one blank keeps the present result of its trial and sample: a way to paste a block
// with holes over results that are to stay. The present results are what the results grid shows when the
// sheet is opened from it (typed there, stored or not yet), given as the grid's cell texts (row = trial - 1,
// column = sample - 1); else the stored results of samples 1 to the experiment's results per trial. Where
// there is none (an empty grid cell, a sample beyond the results per trial) the cell is empty like any other.
struct PresentResults {
    CellText shown;  // the results grid's cells; none: the stored results
    bool Keeps(const ExperimentRecord& r, const std::string& text, int row, int col) const;
    // The present result of a cell (row and column from 0) as Current Results writes it onto the sheet: the
    // grid's text as it reads, typed and not yet stored included, or the stored result.
    std::string Text(const ExperimentRecord& r, int row, int col) const;
};

TransferCheck CheckTransferredResults(const ExperimentRecord& r, const CellText& cell, int16_t nr,
                                      const PresentResults& present = {});

// Stores the sheet's trials 1..NumTrials, samples 1..nr as the experiment's results (an empty cell stores 0,
// a cell of one blank keeps the present result: a grid's text as it reads, a stored result as it is) and
// makes nr the count of results per trial. Refuses, storing nothing, when a cell cannot be stored; the row
// and column (from 0) of that cell are then given back. `kept` lists the cells of one blank that kept theirs.
struct TransferStore {
    bool ok = false;
    int row = -1, col = -1;
    std::vector<std::pair<int, int>> kept;  // (row, column), from 0
    // The pasted results stored, and those kept other than they read (a result holds about seven digits).
    int stored = 0;
    DigitsNotKept digits{};
};
TransferStore StoreTransferredResults(ExperimentRecord& r, const CellText& cell, int16_t nr,
                                      const PresentResults& present = {});

// The results as they stood before a transfer was accepted. The results screen that follows puts them back
// unless its OK keeps what it shows; a second transfer there keeps the first one's.
void KeepResultsBeforeTransfer(const ExperimentRecord& r, ResultsGridState& g);
// Puts them back (results, count per trial and entry mode) and forgets them; false when none were kept.
bool RestoreResultsBeforeTransfer(ExperimentRecord& r, ResultsGridState& g);
void ForgetResultsBeforeTransfer(ResultsGridState& g);

// Messages.
inline constexpr const char* kColumnsPrompt =
    "Input number of columns (1 - 120) of data you wish to transfer:";
inline constexpr const char* kColumnsTitle = "Transfer Data Column Input";
inline constexpr const char* kNothingTypedText = "Either you typed nothing or pressed Cancel. ";
std::string InvalidColumnsText(const std::string& answer);
std::string ColumnsLimitedText(int sheetColumns);
std::string OuterArrayNoticeText(int outerTrials);
std::string ReplaceResultsText(int trials, int nr);
std::string TooLargeCellText(int row, int col);
// 'Row 1, column A (trial 1, sample 1) holds "1e-50", which is too small to be kept as a result ...'
std::string TooSmallCellText(int row, int col, const std::string& text);
// 'Row 1, column A (trial 1, sample 1) holds "abc", which is not a number. ...'
std::string NotANumberCellText(int row, int col, const std::string& text);
// The question when the block leaves cells of the experiment empty, which then store 0; cells of one blank,
// which keep their results, are counted apart.
std::string ShortBlockText(int trials, int nr, const TransferCheck& c);

}  // namespace kv
