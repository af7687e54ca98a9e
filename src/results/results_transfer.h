#pragma once
// Results pasted from a spreadsheet or a word processor: the size of the paste sheet, the texts it is filled
// with, the answers to the column question, and the storing of the pasted cells as the experiment's results.
// Row r of the sheet (from 0) is trial r + 1, column c (from 0) sample c + 1.
#include <cstdint>
#include <string>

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

// What a pasted cell stores: the number the text begins with, blanks anywhere skipped; 0 when it begins
// with none, an empty or blank cell too, so that no result of before survives among the pasted ones. A
// number beyond the single range cannot be stored.
enum class PastedCellKind { Value, TooLarge };
struct PastedCell {
    PastedCellKind kind = PastedCellKind::Value;
    float value = 0;
};
PastedCell ReadPastedCell(const std::string& text);

// Stores the sheet's trials 1..NumTrials, samples 1..nr as the experiment's results and makes nr the count
// of results per trial. Refuses, storing nothing, when a cell holds a number too large for a result; the
// row and column (from 0) of that cell are then given back.
struct TransferStore {
    bool ok = false;
    int row = -1, col = -1;
};
TransferStore StoreTransferredResults(ExperimentRecord& r, const CellText& cell, int16_t nr);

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

}  // namespace kv
