/*
 * Carries results between the experiment record and the texts of a results grid, and words what
 * the screens say about them. LayOutResultGrid sizes the grid, the key filters limit what can be
 * typed, and AcceptResultGrid reads the cells back, storing nothing until every cell has passed.
 * What it counts on the way feeds StoredResultsText, which tells where a stored result differs
 * from its cell. GridResultsText converts through the same TypedResult, so the figures shown
 * before storing match those of the stored results. Rows and columns of cells count from 0, trials
 * and samples from 1.
 */
#include "results/results_grid.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/level_averages.h"
#include "analysis/quality_characteristic.h"
#include "analysis/shown_values.h"
#include "core/results_file.h"
#include "platform/basic/conversions.h"
#include "platform/basic/key_text.h"
#include "results/results_transfer.h"

namespace kv {

// An outer array decides the columns before signal levels do, and the standard grid is what
// remains. The record changes only in the dynamic case, where the results per trial follow from
// the characteristic and not from what was typed.
ResultGridLayout LayOutResultGrid(ExperimentRecord& r) {
    ResultGridLayout g;
    if (r.NumOuterTrials >= 1) {
        g.cols = g.fill = r.NumOuterTrials;
    } else if (r.NumSignalLevels >= 1) {
        const int n = DynamicSampleCount(r);
        // The grid has room for 120 samples, as the record has.
        g.cols = g.fill = static_cast<int16_t>(std::clamp(n, 0, kMaxSamples));
        r.NumResultsPerTrial = g.cols;
        g.dynamicHeaders = true;
    } else {
        g.cols = kStandardGridCols;
        // The standard grid keeps its full width; only the columns that already have results are
        // filled, and a count outside the grid is brought into it.
        g.fill = std::clamp<int16_t>(r.NumResultsPerTrial, 0, kStandardGridCols);
    }
    return g;
}

// Takes the column index j apart, counted from 0: replicates run fastest, then noise levels, then
// signal levels. With 2 replicates and 3 noise levels, j = 9 is replicate 2 of cell 4, which is
// noise 2 of signal 2.
DynamicColumn DynamicColumnOf(const ExperimentRecord& r, int j) {
    // A count of 0 is taken as 1 here and for the noises, as both are divisors below.
    const int perCell = std::max<int>(1, r.NumResultsPerCell);
    const int noises = std::max<int>(1, r.NumNoiseLevels);
    DynamicColumn d;
    d.replicate = j % perCell + 1;
    d.noise = (j / perCell) % noises + 1;
    d.signal = j / perCell / noises + 1;
    return d;
}

std::string GridForm(float v) { return FigureOnAGrid(CStrSingle(v)); }

// The cut touches only the text: v is a copy, and the stored result keeps its digits.
std::string ResultCellText(float v, bool cut) { return GridForm(cut ? Round3KeepingDigits(v) : v); }

// Answers one row of texts per trial, each with `samples` entries. A cell comes from the analysis
// copy where that copy matches the record, otherwise from the record itself.
std::vector<std::vector<std::string>> ViewedResultTexts(const ExperimentRecord& r, const AnalysisState& a,
                                                        int samples, bool cut) {
    const int trials = std::clamp<int>(r.NumTrials, 0, kMaxTrials);
    samples = std::clamp(samples, 0, kMaxSamples);
    // The copy counts only while its trials and samples equal the record's; after a change of
    // either, its cells would no longer line up with the grid.
    const bool analysisCopy =
        r.DataType != 3 && a.AnalysisTrials == r.NumTrials && a.AnalysisSamples == r.NumResultsPerTrial;
    const bool shifted = analysisCopy && DecimalOfSingle(a.AnalysisTarget) != 0;
    // With a target other than 0 the exact values are read instead of the singles of the copy. The
    // pointer stays null otherwise, and the loop chooses by it.
    const ExactUnits* units = shifted ? &AnalysedResults(a) : nullptr;
    std::vector<std::vector<std::string>> texts(static_cast<size_t>(trials));
    for (int t = 1; t <= trials; ++t)
        for (int s = 1; s <= samples; ++s) {
            // Columns past the copy's samples fall back on the record. The exact values lie trial
            // after trial: with 4 samples, trial 2, sample 3 is at index 1 x 4 + 2 = 6.
            const bool copied = analysisCopy && s <= a.AnalysisSamples;
            std::string text;
            if (copied && units != nullptr)
                text = AnalysisFigureText(
                    BoundedNumber{units->Value(static_cast<size_t>((t - 1) * a.AnalysisSamples + s - 1)), 0},
                    cut);
            else
                text = ResultCellText(copied ? a.AnalysisResults(s, t) : r.ResultData(s, t), cut);
            texts[static_cast<size_t>(t - 1)].push_back(std::move(text));
        }
    return texts;
}

std::string ResultsGridCaption() {
    return "Experimental Results" + std::string(104, ' ') + "Kestrava-4 (RE01Resgrid)";
}

std::string AdviceText() {
    static const char* const lines[] = {"OPTIONS AND ACTIVITIES",
                                        "",
                                        "1. Review results for accuracy.",
                                        "",
                                        "2. Examine Right columns for ",
                                        "average, standard Deviation, ",
                                        "or S/N values of trial results as appropriate.\t",
                                        "",
                                        "3. Click on GAPH RESULTS ",
                                        "and study variabilities of results ",
                                        "within and between trial ",
                                        "conditions. Higher variabilities ",
                                        "within trial results may represent ",
                                        "higher degree of influence of ",
                                        "the noise factors. This will be ",
                                        "indicated in ANOVA with higher ",
                                        "percentage of influence of the ",
                                        "erropr term.",
                                        "",
                                        "4. Regardless of the type of ",
                                        "analysis slected, the average ",
                                        "and the standard deviation of ",
                                        "the original results are ",
                                        "shownbelow the table."};
    // Every line ends with a line break, the last one too.
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\n";
    return text;
}

namespace {
// A figure of the label, cut from its exact value (at the top of its interval) as every figure of the
// analysis is: to three decimals, or with its digits in small units; never rounded to a single's seven
// digits, nor onto a boundary its value does not reach. The blank of the sign place before one not negative.
std::string LabelFigure(const BoundedNumber& v) {
    // The sign is looked for in the cut text, not in the value, so the blank fits what is actually
    // shown.
    const std::string cut = CutBoundedKeepingDigits(v).text;
    return (cut.starts_with('-') ? "" : " ") + FigureOnAGrid(cut);
}
}  // namespace

std::string AllResultsText(const ResultsFigures& all) {
    return "(All results: Avg.= " + LabelFigure(all.mean) + ",  StDev.= " + LabelFigure(all.deviation) + ")";
}

// A target of 0 stands for no target, so a nominal value of exactly 0 is shown as arbitrary too.
std::string NominalText(float target) {
    return target != 0 ? "Nominal = " + FigureOnAGrid(StrSingle(target)) : std::string("Nominal Arbitrary ");
}

// A standard analysis (-1) settles the heading before DataType is looked at; only the other
// analyses are told apart by their data type.
std::string TrialValueHeading(const ExperimentRecord& r) {
    if (r.StandardAnalysis == -1) return r.StdDevAnalysis == 1 ? " Std.Dev." : " Averages";
    if (r.DataType == 2) return "S/N Ratio";
    return AnalysisDataLabel(3, r.DCDataType);
}

std::string SampleHeading(int sample) { return "Sample# " + std::to_string(sample); }
std::string TrialHeading(int trial) { return "Trial# " + std::to_string(trial); }

// Filters single keys, not whole numbers: a second point is refused, but a minus is let through at
// any place. "1-37" can therefore be typed, and the cell still has to be read as a whole
// afterwards.
bool EntryKeyAllowed(const TextAroundKey& text, int key) {
    // 8 is Backspace and 127 Delete; they must pass, or a typed text could not be corrected.
    const bool erase = key == 8 || key == 127;
    const bool digit = key >= '0' && key <= '9';
    if (!(digit || key == '-' || key == '.' || key == ' ' || erase)) return false;
    return !(key == '.' && text.Holds('.'));
}

bool CountKeyAllowed(const TextAroundKey&, int key) {
    return key == 8 || key == 127 || (key >= '0' && key <= '9');
}

bool ResultKeyAllowed(const TextAroundKey& text, int key) {
    if (key != 'e' && key != 'E') return EntryKeyAllowed(text, key);
    // An exponent needs a digit before it and may occur once: "3" takes an "e", while "." and
    // "3e5" do not. The digits and the minus after it pass through EntryKeyAllowed.
    return text.HoldsAnyOf("0123456789") && !text.HoldsAnyOf("eE");
}

// The reasons mirror ResultKeyAllowed: a point is refused there only when the text already has
// one, and an "e" only without digits or as a second one. A change of that filter needs a change
// of these texts.
std::string RefusedKeyText(int key, int row, int col) {
    const std::string name = KeyNameText(key);
    std::string why;
    if (key == '.')
        why = "a result has one decimal point.";
    else if (key == 'e' || key == 'E')
        why = "the exponent \"e\" follows the digits of a number, once.";
    else
        why = "a result is typed with digits, \"-\", \".\" and an exponent \"e\".";
    return name + " typed in trial " + std::to_string(row + 1) + ", sample " + std::to_string(col + 1) +
           " was refused: " + why;
}

namespace {
// Math Rounding's cut of a cell's number; a cut that would leave a figure no result can be (1.1754944E-38
// cut to 1.175E-38, below the smallest a result holds) leaves the number as it is, since the same figure
// typed would be refused.
double CutResult(double v) {
    // Both the decimal and the single it becomes are tested, since the conversion to a single can
    // itself leave the range a result has.
    const double cut = Round3KeepingDigits(v);
    return FitOfResult(cut) == ResultFit::Fits && FitOfResult(SaturatedSingle(cut)) == ResultFit::Fits ? cut
                                                                                                       : v;
}
}  // namespace

float TypedResult(const std::string& text, bool cut) {
    // Read as OK reads a cell; a text that is no number (which OK refuses first) has no figure: 0.
    double v = ResultCellNumber(text).value_or(0);
    // The cut works on the number as typed, before it becomes a single. Cutting the single instead
    // could drop a last digit that its binary value falls just short of.
    if (cut) v = CutResult(v);
    return SaturatedSingle(v);
}

// Works in passes: find the columns in use, look for gaps, check that every cell reads as a
// result, and only then store. A refusal returns before the first write, so the record keeps its
// old results, and row and col name the cell to correct.
ResultsAcceptance AcceptResultGrid(ExperimentRecord& r, const AppState& app, const CellText& cell, int rows,
                                   int cols) {
    ResultsAcceptance a;
    // Ends as the last column with any text, even when columns before it are empty. Text in
    // columns 1 and 3 alone gives 3, and the gap check then reports column 2.
    int lastStarted = 0;  // columns counted from 1; 0 = nothing typed anywhere
    for (int c = 0; c < cols; ++c)
        for (int row = 0; row < rows; ++row)
            if (!cell(row, c).empty()) {
                lastStarted = c + 1;
                break;
            }
    if (lastStarted == 0) return a;

    // An outer array or a dynamic characteristic fixes the count whatever was typed, so columns
    // left empty at the end are reported as missing instead of being dropped.
    int count = lastStarted;
    if (r.NumOuterTrials >= 1)
        count = r.NumOuterTrials;
    else if (r.NumSignalLevels >= 1)
        count = DynamicSampleCount(r);
    count = std::clamp(count, 0, std::min(cols, kMaxSamples));
    a.resultsPerTrial = static_cast<int16_t>(count);

    // The search goes down each column before the next, so the cell reported is the first in that
    // order and not the first by trial.
    for (int c = 0; c < count; ++c)
        for (int row = 0; row < rows; ++row)
            if (cell(row, c).empty()) {
                a.outcome = AcceptOutcome::Missing;
                a.row = row;
                a.col = c;
                return a;
            }

    // Each cell is read as a pasted one is: a number as a whole (blanks aside) that a result can hold.
    const bool cut = app.MathRounding != 0;
    for (int c = 0; c < count; ++c)
        for (int row = 0; row < rows; ++row) {
            const PastedCellKind kind = ReadPastedCell(cell(row, c)).kind;
            if (kind == PastedCellKind::Value) continue;
            // A cell can hold text and still read as Empty; it is then reported as missing, like
            // one that was never filled.
            a.outcome = kind == PastedCellKind::Empty        ? AcceptOutcome::Missing
                        : kind == PastedCellKind::NotANumber ? AcceptOutcome::NotANumber
                        : kind == PastedCellKind::TooSmall   ? AcceptOutcome::TooSmall
                                                             : AcceptOutcome::BeyondRange;
            a.row = row;
            a.col = c;
            return a;
        }
    const int trials = std::min(rows, kMaxTrials);
    // Storing goes trial by trial, unlike the checks above, so the "first" cells remembered below
    // are the first in trial order.
    for (int t = 1; t <= trials; ++t)
        for (int s = 1; s <= count; ++s) {
            const std::string text = cell(t - 1, s - 1);
            r.ResultData(s, t) = TypedResult(text, cut);
            ++a.storedCount;
            // The decimal the cell gives (as Math Rounding cuts it), against the seven digits kept of it.
            const double read = ResultCellNumber(text).value_or(0);
            const double cutRead = cut ? CutResult(read) : read;
            // Check adds to this count when a cell's digits cannot all be kept. Comparing the
            // count before and after tells whether this very cell was one.
            const int notKept = a.digits.count;
            a.digits.Check(cutRead, r.ResultData(s, t), text, t, s, cutRead == read);
            const bool cutChanged = cutRead != read;
            // Remembers the first cell stored other than it reads, whether the cut or the seven
            // digits changed it. The cut cells have their own first one below, which may be a
            // later cell.
            if ((cutChanged || a.digits.count > notKept) && a.firstRow < 0) {
                a.firstRow = t - 1;
                a.firstCol = s - 1;
                a.firstCut = cutRead;
            }
            if (!cutChanged) continue;
            if (a.cutCount++ == 0) {
                a.cutRow = t - 1;
                a.cutCol = s - 1;
            }
        }
    // The new count goes into the record only once all results are in place, together with the
    // outcome that says so.
    r.NumResultsPerTrial = a.resultsPerTrial;
    a.outcome = AcceptOutcome::Stored;
    return a;
}

// Needs a cutCount above 0. `typed` and `stored` must belong to the cell at cutRow and cutCol,
// because the sentence names that cell.
std::string MathRoundingCutText(const ResultsAcceptance& a, const std::string& typed, float stored) {
    const std::string many = a.cutCount == 1 ? "1 of the " + std::to_string(a.storedCount) + " results was"
                                             : std::to_string(a.cutCount) + " of the " +
                                                   std::to_string(a.storedCount) + " results were";
    return "Math Rounding is on: " + many +
           " stored cut to three decimals (to four significant digits where three decimals would leave "
           "fewer). "
           "The first, in trial " +
           std::to_string(a.cutRow + 1) + ", sample " + std::to_string(a.cutCol + 1) + ", reads " +
           QuotedTyped(typed) + " and is stored as " + GridForm(stored) +
           ". Options > Math Rounding turns the cut off for results stored after it.";
}

// Answers nothing when every result was stored as its cell reads. `typed` and `stored` are those
// of the cell at firstRow and firstCol, which serves each branch: when only cuts occurred, that is
// also the first cut cell.
std::optional<StoredResultsMessage> StoredResultsText(const ResultsAcceptance& a, const std::string& typed,
                                                      float stored) {
    if (a.cutCount == 0 && a.digits.count == 0) return std::nullopt;
    if (a.digits.count == 0)
        return StoredResultsMessage{MathRoundingCutText(a, typed, stored), kMathRoundingCaption};
    if (a.cutCount == 0)
        return StoredResultsMessage{DigitsNotKeptText(a.digits, a.storedCount), kDigitsNotKeptCaption};
    // Both: each count is said of its own results, and the first is followed through the cut to what it
    // keeps.
    const auto of = [&a](int n, const char* one, const char* many) {
        return std::to_string(n) + " of the " + std::to_string(a.storedCount) + " results " +
               (n == 1 ? one : many);
    };
    const double read = ResultCellNumber(typed).value_or(0);
    std::string first = "The first stored other than its cell reads, in trial " +
                        std::to_string(a.firstRow + 1) + ", sample " + std::to_string(a.firstCol + 1) +
                        ", reads " + QuotedTyped(typed);
    // Three cases for the first cell: the cut left it alone and only digits were lost; the cut
    // alone changed it; or it was cut and the result of the cut could not be kept either, so all
    // three figures are told.
    if (a.firstCut == read)
        first += " and is kept as " + GridForm(stored);
    else if (DecimalOfSingle(stored) == a.firstCut)
        first += " and is stored as " + GridForm(stored);
    else
        first += ", is cut to " + FigureOnAGrid(CStr(a.firstCut)) + " and is kept as " + GridForm(stored);
    return StoredResultsMessage{
        "Math Rounding is on: " + of(a.cutCount, "was", "were") +
            " cut to three decimals (to four significant digits where three decimals would leave fewer), "
            "and " +
            std::to_string(a.digits.count) + " cannot be kept as the cut leaves " +
            (a.digits.count == 1 ? "it: " : "them: ") + DigitsNotKeptReason() + " " + first +
            ". Options > Math Rounding turns the cut off for results stored after it. " +
            DigitsNotKeptAdvice(),
        kMathRoundingCaption};
}

std::string ResultCellName(int row, int col) {
    return "The result of trial " + std::to_string(row + 1) + ", sample " + std::to_string(col + 1);
}

std::string BeyondRangeText(int row, int col, const std::string& text) {
    return ResultCellName(row, col) + " (" + TextInMessage(text) +
           ") lies beyond the range a result can be kept in (about 3.4E+38 either side of 0). Please "
           "correct it.";
}

std::string TooSmallResultText(int row, int col, const std::string& text) {
    return ResultCellName(row, col) + " is " + TextInMessage(text) + ", " + kTooSmallResultText;
}

std::string NotANumberResultText(int row, int col, const std::string& text) {
    return ResultCellName(row, col) + " (" + TextInMessage(text) + ") is not a number. Please correct it.";
}

// Blank cells are left out, so the line follows a grid that is still being filled. The text is
// empty while no cell has a value or while one of them cannot be read as a result.
std::string GridResultsText(const CellText& cell, int rows, int cols, bool cut) {
    std::vector<double> values;
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r) {
            const std::string text = cell(r, c);
            const PastedCellKind kind = ReadPastedCell(text).kind;
            if (kind == PastedCellKind::Empty) continue;
            // A text OK would refuse has no figure it would store: none is shown until it is corrected.
            if (kind != PastedCellKind::Value) return {};
            // Each value passes through the single it would be stored as and back to that single's
            // decimal, so digits lost in storing are missing from this average too.
            values.push_back(DecimalOfSingle(TypedResult(text, cut)));
        }
    if (values.empty()) return {};
    // Taken as the analysis takes the stored results (BeginTrialValues), so that the line shows what the
    // results screen shows once they are stored.
    return AllResultsText(ResultsFiguresOf(values));
}

// Reports only the first result below 0, in trial order, and a result of 0 raises no notice.
// Without results per trial there is nothing to check, whatever the record's cells hold.
std::optional<std::string> NegativeResultNotice(const ExperimentRecord& r) {
    if (r.NumResultsPerTrial <= 0) return std::nullopt;
    const int nr = std::min<int>(r.NumResultsPerTrial, kMaxSamples);
    const int nt = std::clamp<int>(r.NumTrials, 0, kMaxTrials);
    for (int t = 1; t <= nt; ++t)
        for (int s = 1; s <= nr; ++s) {
            const float v = r.ResultData(s, t);
            if (v < 0)
                return " Graph not available for negetive result(s). Result (= " + GridForm(v) +
                       ") < 0 for row= " + std::to_string(t) + " Col.= " + std::to_string(s) +
                       ". To graph, either modify results or add a fixed quantity to all data and transform "
                       "them into positive values.";
        }
    return std::nullopt;
}

// The limit of 36 is written into the text itself, so a different limit has to be changed here as
// well.
std::string PrintLimitText() {
    return "Result printing is not available for sample results over 36 per trial condition. SAVE AS or COPY "
           "experiment file under a new name, reduce number of results per trial, and retry printing. "
           "Alternatively, you may use the EXPORT RESULT option from the RESULT menu in the Experiment "
           "Configuration Screen.";
}

std::string PrintLimitCaption(int resultsPerTrial) {
    return "Limits of Results Print    (Nr = " + std::to_string(resultsPerTrial) + ")";
}

std::string PrintQuestionCaption(int resultsPerTrial) {
    return "Print Confirmation      (Nr = " + std::to_string(resultsPerTrial) + ")";
}

}  // namespace kv
