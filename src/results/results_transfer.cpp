/*
 * Turns the text of the paste sheet's cells into stored results. ResultCellNumber reads a text as
 * a number, ReadPastedCell sorts that number by whether a result can hold it, and
 * CheckTransferredResults runs this over the sheet without changing the record.
 * StoreTransferredResults starts with that same check and writes nothing once a cell is refused.
 * Separately, the results as they stood can be set aside in ResultsGridState, to be put back or
 * forgotten later. The remaining functions size the sheet, read the column question's answer and
 * word the messages.
 */
#include "results/results_transfer.h"

#include <algorithm>
#include <cfloat>
#include <vector>

#include "core/results_file.h"
#include "platform/basic/conversions.h"
#include "platform/basic/key_text.h"

namespace kv {

int16_t TransferSheetColumns(const ExperimentRecord& r) {
    return r.NumOuterTrials > 0 ? r.NumOuterTrials : static_cast<int16_t>(kTransferMaxColumns);
}

// Without an outer array, a record with 8 results per trial starts at 8 and one with 0 starts at
// 120.
int16_t TransferStartCount(const ExperimentRecord& r) {
    const int16_t nr = r.NumOuterTrials > 0 ? r.NumOuterTrials : r.NumResultsPerTrial;
    return nr == 0 ? static_cast<int16_t>(kTransferMaxColumns) : nr;
}

// 13 trials give 13 * 258 + 525 = 3879 twips; 14 give 0.
int TransferSheetHeight(int trials) { return trials <= 13 ? trials * 258 + 525 : 0; }

std::string TransferDummyText(int row, int col) { return Str(row + 1) + "." + Str(col + 1); }

std::string TransferResultText(float v) { return StrSingle(v); }

ColumnsAnswer ReadColumnsAnswer(const std::string& answer) {
    ColumnsAnswer a;
    // The kind is still Cancelled here. An answer of nothing but blanks is not empty yet: it gets
    // past this test, is trimmed to nothing below and counts as NotANumber.
    if (answer.empty() || answer == "Cancel") return a;
    const std::string t = TrimStr(answer);
    // The whole answer first: a number beyond any range that letters follow is no number.
    double v = 0;
    bool beyondRange = false;
    if (t.empty() || ScanNumber(t, v, beyondRange) != t.size()) {
        a.kind = ColumnsAnswerKind::NotANumber;
        return a;
    }
    // The range is tested before the fraction is dropped, so 120.5 is refused although its whole
    // part is 120, and 0.9 is refused too; 1.9 passes and gives 1 column. It also keeps the cast
    // to int16_t below within range.
    if (beyondRange || v < 1 || v > kTransferMaxColumns) {
        a.kind = ColumnsAnswerKind::OutOfRange;
        return a;
    }
    a.kind = ColumnsAnswerKind::Columns;
    a.columns = static_cast<int16_t>(Int(v));
    return a;
}

std::optional<double> ResultCellNumber(const std::string& text) {
    // A tab or a line end parts values (a spreadsheet's cells, or a block pasted into one cell): such a text
    // is never read as one number made of their digits.
    if (text.find_first_of("\t\r\n") != std::string::npos) return std::nullopt;
    std::string compact;
    for (char ch : text)
        if (ch != ' ') compact += ch;
    if (compact.empty()) return std::nullopt;
    // The whole text first ("1e400x" is no number), then its size.
    double v = 0;
    bool beyondRange = false;
    if (ScanNumber(compact, v, beyondRange) != compact.size()) return std::nullopt;
    // The sign is read from the text because v is not used for a number beyond the doubles. With
    // the blanks already gone, "- 1e400" starts with '-' and gives -DBL_MAX.
    if (beyondRange) return compact[0] == '-' ? -DBL_MAX : DBL_MAX;
    return v;
}

PastedCell ReadPastedCell(const std::string& text) {
    PastedCell c;
    // This test has to come first: ResultCellNumber answers nothing both for a blank cell and for
    // a text that is no number, so blank cells would otherwise be refused. A cell holding just a
    // tab is not blank here and ends as NotANumber.
    if (text.find_first_not_of(' ') == std::string::npos) {
        c.kind = PastedCellKind::Empty;
        return c;
    }
    const std::optional<double> read = ResultCellNumber(text);
    if (!read) {
        c.kind = PastedCellKind::NotANumber;
        return c;
    }
    const double v = *read;
    // The fit is judged on the double, before the cast to float, which could no longer tell 1e-50
    // from 0.
    switch (FitOfResult(v)) {
        case ResultFit::TooLarge:
            c.kind = PastedCellKind::TooLarge;
            return c;
        case ResultFit::TooSmall:
            c.kind = PastedCellKind::TooSmall;
            return c;
        case ResultFit::Fits:
            break;
    }
    c.value = static_cast<float>(v);
    return c;
}

bool PresentResults::Keeps(const ExperimentRecord& r, const std::string& text, int row, int col) const {
    // Exactly one blank counts; two blanks make an empty cell, which stores 0. Callers ask this
    // before ReadPastedCell, which would report the single blank as Empty.
    if (text != " ") return false;
    // When the grid's texts are given they alone decide, so a value typed there but not yet stored
    // can be kept, and a cell cleared there has nothing to keep even if the record still holds a
    // result.
    if (shown) return !TrimStr(shown(row, col)).empty();
    return col >= 0 && col < r.NumResultsPerTrial;
}

std::string PresentResults::Text(const ExperimentRecord& r, int row, int col) const {
    if (shown) return TrimStr(shown(row, col));
    // ResultData takes the sample first, then the trial, both from 1: row 0, column 2 is
    // ResultData(3, 1).
    return TransferResultText(r.ResultData(static_cast<int16_t>(col + 1), static_cast<int16_t>(row + 1)));
}

TransferCheck CheckTransferredResults(const ExperimentRecord& r, const CellText& cell, int16_t nr,
                                      const PresentResults& present) {
    TransferCheck out;
    const int trials = std::clamp<int>(r.NumTrials, 0, kMaxTrials);
    const int samples = std::clamp<int>(nr, 0, kMaxSamples);
    for (int t = 1; t <= trials; ++t)
        for (int s = 1; s <= samples; ++s) {
            const std::string text = cell(t - 1, s - 1);
            if (present.Keeps(r, text, t - 1, s - 1)) {
                ++out.keptCells;
                // Trials are walked in rising order, so the last assignment is the highest trial
                // reached. A kept cell counts as covered, as does a refused one below; an empty
                // cell does not.
                out.coveredTrials = t;
                continue;
            }
            const PastedCell c = ReadPastedCell(text);
            if (c.kind == PastedCellKind::Empty) {
                ++out.emptyCells;
                continue;
            }
            out.coveredTrials = t;
            // The first refused cell, by trial and then by sample, is the one reported. The walk
            // still goes on, so the counts cover the whole sheet.
            if (c.kind != PastedCellKind::Value && !out.Refused()) {
                out.refused = c.kind;
                out.row = t - 1;
                out.col = s - 1;
                out.text = text;
            }
        }
    return out;
}

TransferStore StoreTransferredResults(ExperimentRecord& r, const CellText& cell, int16_t nr,
                                      const PresentResults& present) {
    TransferStore out;
    // The whole sheet is checked before the first write, so a refusal in the last cell leaves the
    // earlier results untouched. The cells are read again below, so `cell` must give the same text
    // both times.
    const TransferCheck check = CheckTransferredResults(r, cell, nr, present);
    if (check.Refused()) {
        out.row = check.row;
        out.col = check.col;
        return out;
    }
    const int trials = std::clamp<int>(r.NumTrials, 0, kMaxTrials);
    const int samples = std::clamp<int>(nr, 0, kMaxSamples);
    for (int t = 1; t <= trials; ++t)
        for (int s = 1; s <= samples; ++s) {
            const std::string text = cell(t - 1, s - 1);
            if (!present.Keeps(r, text, t - 1, s - 1)) {
                // After the check the cell is either a number or empty, and an empty one has the
                // default value 0. Empty cells therefore add to `stored` as well.
                r.ResultData(s, t) = ReadPastedCell(text).value;
                ++out.stored;
                out.digits.Check(ResultCellNumber(text).value_or(0), r.ResultData(s, t), TrimStr(text), t, s);
                continue;
            }
            out.kept.emplace_back(t - 1, s - 1);
            // A grid's text that is no result yet stays on the grid, whose OK names it.
            if (present.shown) {
                // Without the grid's texts the result to keep is already in the record. With them,
                // the grid's number is written over it, since it may differ from the stored one.
                const PastedCell shown = ReadPastedCell(present.shown(t - 1, s - 1));
                if (shown.kind == PastedCellKind::Value) r.ResultData(s, t) = shown.value;
            }
        }
    // Set after the loop because Keeps compares against the old count when no grid texts are
    // given. Going from 4 to 8 samples, a single blank in sample 6 must store 0, not keep whatever
    // lies beyond the old count.
    r.NumResultsPerTrial = static_cast<int16_t>(samples);
    out.ok = true;
    return out;
}

void KeepResultsBeforeTransfer(const ExperimentRecord& r, ResultsGridState& g) {
    // The first copy wins: after a second transfer, the present results are already those of the
    // first one.
    if (g.BeforeTransfer) return;
    g.BeforeTransfer = ResultsGridState::SavedResults{r.ResultData, r.NumResultsPerTrial, r.EditMode};
}

bool RestoreResultsBeforeTransfer(ExperimentRecord& r, ResultsGridState& g) {
    if (!g.BeforeTransfer) return false;
    r.ResultData = g.BeforeTransfer->data;
    r.NumResultsPerTrial = g.BeforeTransfer->resultsPerTrial;
    r.EditMode = g.BeforeTransfer->editMode;
    // Clearing the copy makes a second call harmless: the results screen's Cancel restores, and
    // its unloading then calls this again and gets false.
    g.BeforeTransfer.reset();
    return true;
}

void ForgetResultsBeforeTransfer(ResultsGridState& g) { g.BeforeTransfer.reset(); }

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

std::string NotANumberCellText(int row, int col, const std::string& text) {
    const std::string shown = TextInMessage(text);
    return "Row " + std::to_string(row + 1) + ", column " + SheetColumnHeading(col) + " (trial " +
           std::to_string(row + 1) + ", sample " + std::to_string(col + 1) + ") holds \"" + shown +
           "\", which is not a number. Correct it or delete it, then try again.";
}

// coveredTrials picks the opening sentence. With 8 trials, 0 says the sheet is empty, 5 says
// trials 1 to 5 are covered, and 8 means the gaps lie inside the block. The counts of empty and
// kept cells follow in each case.
std::string ShortBlockText(int trials, int nr, const TransferCheck& c) {
    const std::string n = std::to_string(trials);
    std::string text;
    if (c.coveredTrials == 0)
        text = "The sheet holds no results for the " + n + " trials of the experiment.";
    else if (c.coveredTrials < trials)
        text = "The pasted results cover trials 1 to " + std::to_string(c.coveredTrials) + " only; the " +
               "experiment has " + n + " trials.";
    else
        text = "The pasted results leave cells of the " + n + " trials by " + std::to_string(nr) +
               " samples empty.";
    text += " " + std::to_string(c.emptyCells) + (c.emptyCells == 1 ? " result" : " results") +
            " without a pasted value will be 0 in place of the present one.";
    if (c.keptCells > 0)
        text += " " + std::to_string(c.keptCells) + (c.keptCells == 1 ? " cell holding" : " cells holding") +
                " one blank keep" + (c.keptCells == 1 ? "s its" : " their") + " present result.";
    return text + " Transfer anyway?";
}

std::string TooSmallCellText(int row, int col, const std::string& text) {
    return "Row " + std::to_string(row + 1) + ", column " + SheetColumnHeading(col) + " (trial " +
           std::to_string(row + 1) + ", sample " + std::to_string(col + 1) + ") holds \"" +
           TextInMessage(text) + "\", " + kTooSmallResultText;
}

// Row and column count from 0, so row 2, column 4 reads as trial 3, sample 5.
std::string TooLargeCellText(int row, int col) {
    return "The value of trial " + std::to_string(row + 1) + ", sample " + std::to_string(col + 1) +
           " is too large to be stored as a result. Please correct it and try again.";
}

}  // namespace kv
