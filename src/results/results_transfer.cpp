#include "results/results_transfer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "platform/basic/conversions.h"

namespace kv {

int16_t TransferSheetColumns(const ExperimentRecord& r) {
    return r.NumOuterTrials > 0 ? r.NumOuterTrials : static_cast<int16_t>(kTransferMaxColumns);
}

int16_t TransferStartCount(const ExperimentRecord& r) {
    const int16_t nr = r.NumOuterTrials > 0 ? r.NumOuterTrials : r.NumResultsPerTrial;
    return nr == 0 ? static_cast<int16_t>(kTransferMaxColumns) : nr;
}

int TransferSheetHeight(int trials) { return trials <= 13 ? trials * 258 + 525 : 0; }

std::string TransferDummyText(int row, int col) { return Str(row + 1) + "." + Str(col + 1); }

std::string TransferResultText(float v) { return StrSingle(v); }

ColumnsAnswer ReadColumnsAnswer(const std::string& answer) {
    ColumnsAnswer a;
    if (answer.empty() || answer == "Cancel") return a;
    const std::string t = TrimStr(answer);
    double v = 0;
    try {
        if (t.empty() || ScanNumber(t, v) != t.size()) {
            a.kind = ColumnsAnswerKind::NotANumber;
            return a;
        }
    } catch (const VbError&) {  // a number beyond any range
        a.kind = ColumnsAnswerKind::OutOfRange;
        return a;
    }
    if (v < 1 || v > kTransferMaxColumns) {
        a.kind = ColumnsAnswerKind::OutOfRange;
        return a;
    }
    a.kind = ColumnsAnswerKind::Columns;
    a.columns = static_cast<int16_t>(Int(v));
    return a;
}

PastedCell ReadPastedCell(const std::string& text) {
    PastedCell c;
    double v = 0;
    try {
        v = Val(text);
    } catch (const VbError&) {
        c.kind = PastedCellKind::TooLarge;
        return c;
    }
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) {
        c.kind = PastedCellKind::TooLarge;
        return c;
    }
    c.kind = PastedCellKind::Value;
    c.value = static_cast<float>(v);
    return c;
}

TransferStore StoreTransferredResults(ExperimentRecord& r, const CellText& cell, int16_t nr) {
    TransferStore out;
    const int trials = std::clamp<int>(r.NumTrials, 0, kMaxTrials);
    const int samples = std::clamp<int>(nr, 0, kMaxSamples);
    // Every cell is read before anything is stored, so that a refusal leaves the results as they were.
    std::vector<PastedCell> cells;
    cells.reserve(static_cast<size_t>(trials) * samples);
    for (int t = 1; t <= trials; ++t)
        for (int s = 1; s <= samples; ++s) {
            cells.push_back(ReadPastedCell(cell(t - 1, s - 1)));
            if (cells.back().kind == PastedCellKind::TooLarge) {
                out.row = t - 1;
                out.col = s - 1;
                return out;
            }
        }
    size_t i = 0;
    for (int t = 1; t <= trials; ++t)
        for (int s = 1; s <= samples; ++s, ++i) r.ResultData(s, t) = cells[i].value;
    r.NumResultsPerTrial = static_cast<int16_t>(samples);
    out.ok = true;
    return out;
}

std::string InvalidColumnsText(const std::string& answer) {
    return "INVALID VALUE ENTERED!  '" + answer + "' You entered is not a valid number";
}

std::string ColumnsLimitedText(int sheetColumns) {
    return "COLUMN VALUE EXCEED GRID SIZE! Number of Colums will be limited to " +
           std::to_string(sheetColumns) + ".";
}

std::string OuterArrayNoticeText(int outerTrials) {
    const std::string n = std::to_string(outerTrials);
    return "NOTICE:  Since the experiment utilizes an L-" + n + " OUTER ARRAY, only the first " + n +
           " columns of the data matrix will be tranferred.";
}

std::string ReplaceResultsText(int trials, int nr) {
    return "Current results, if any, will be replaced by the data being transferred. You will have the "
           "option "
           "to modify and save results as you proceed.  [Result matrix: " +
           std::to_string(trials) + ", " + std::to_string(nr) + "]";
}

std::string TooLargeCellText(int row, int col) {
    return "The value of trial " + std::to_string(row + 1) + ", sample " + std::to_string(col + 1) +
           " is too large to be stored as a result. Please correct it and try again.";
}

}  // namespace kv
