#pragma once
// Overall evaluation criteria: up to nine criteria judge every sample of every trial, and the readings of one
// sample combine into one evaluation value from 0 to 100 that becomes the sample's result.
//
// The criteria screen keeps its criteria table as texts (what the user typed); the routines here read those
// texts, check them, and compute on the screen's working copies. Nothing here shows a message: a check
// answers what it found and the text to show, and the screen shows it.
#include <array>
#include <cstdint>
#include <string>

#include "core/experiment_record.h"
#include "platform/basic/table.h"
#include "platform/basic/text_around_key.h"

namespace kv {

// Columns of the criteria table.
enum CriteriaColumn : int {
    kUsedCol = 0,
    kDescCol = 1,
    kWorstCol = 2,
    kBestCol = 3,
    kQcCol = 4,
    kWeightCol = 5
};
inline constexpr int kCriteriaCols = 6;

// Quality characteristic of one criterion, as stored and as shown in its QC cell.
enum CriterionQC : uint8_t { kQcNone = 0, kQcBigger = 1, kQcSmaller = 2, kQcNominal = 3 };
inline constexpr const char* kUsedMark = "X";
inline constexpr const char* kQcBiggerText = "B»";
inline constexpr const char* kQcSmallerText = "«S";
inline constexpr const char* kQcNominalText = "«N»";
const char* QcText(int qc);                       // "" for none or an unknown number
uint8_t QcOfText(const std::string& text);        // 0 for any other text
std::string NextQcText(const std::string& text);  // "" -> B» -> «S -> «N» -> ""; other texts stay

// The criteria table as typed: cell(k, c) for criterion k (1..9), column c (0..5). Row 0 is unused.
struct CriteriaTable {
    std::array<std::array<std::string, kCriteriaCols>, kMaxCriteria + 1> cells{};
    std::string& cell(int k, int c) { return cells.at(static_cast<size_t>(k)).at(static_cast<size_t>(c)); }
    const std::string& cell(int k, int c) const {
        return cells.at(static_cast<size_t>(k)).at(static_cast<size_t>(c));
    }
    bool Used(int k) const { return cell(k, kUsedCol) == kUsedMark; }
    // Worst, Best, QC and Rel Wt all entered (a blank counts as entered; the description does not count).
    bool Complete(int k) const;
};

// The table of a stored criterion, as the screen shows it: worst and best only when they differ, the weight
// only when it is not 0.
void ShowCriterion(const OECCriterionRec& c, CriteriaTable& table, int k);
OECCriterionRec CriterionOfRow(const CriteriaTable& table, int k);
void SaveCriteriaIntoArray(const CriteriaTable& table, Table<OECCriterionRec>& criteria);
// Clears the used mark of every incomplete row.
void ClearIncompleteCriteria(CriteriaTable& table);

// The sum of the used weights, cut (not rounded) to two decimals: weights of 33.333 each total 99.99, not
// 100. The weights are summed on their decimals (SumOfDecimals), so 32.1 + 64.2 + 3.7 is 100. The screen
// shows PercentText of it and lets the user on only at exactly 100.
double PercentTotal(const CriteriaTable& table);
std::string PercentText(double total);
bool WeightsAddUpTo100(double total);

// 1 (bigger is better) unless the weights of the used bigger-is-better rows add up to -1 or less, which only
// negative weights could do.
uint8_t OverallQC(const CriteriaTable& table);
const char* OverallQCCaption(uint8_t overallQC);  // " Bigger is better" / " Smaller is better***"

// One reading against its criterion: whether it lies in the criterion's range, and its share of the
// evaluation (0 at its worst, the weight at its best when the overall criterion is bigger-is-better). Both
// are taken on the decimals of the reading and the criterion's values, so that a nominal reading typed on
// best +/- |best - worst| is in range, with a share of 0.
// A criterion whose best and worst are equal has no range: nothing is in it and it adds nothing.
bool ReadingInRange(int qc, double y, double best, double worst);
double EvaluationTerm(int qc, int overallQC, double y, double best, double worst, double weight);
// The evaluation of a sample: the terms of its criteria summed in double, and the sum as stored, cut (not
// rounded) to two decimals. Criteria values that are singles enter as their decimals (DecimalOfSingle).
struct EvaluationSum {
    double sum = 0;
    double dataSize = 0;  // what the terms were computed from, scaled as they are (CutToDecimals)
    void Add(int qc, int overallQC, double y, double best, double worst, double weight);
    std::string Text() const;
};

// The evaluation of one sample from the criteria table on screen and the sample's reading texts
// (readings[k] for criterion k). A used criterion with no reading, or whose reading or criteria values are no
// number as a whole (".", "1 2": still being typed), leaves the value empty; a reading outside its
// criterion's range leaves it empty too and names the criterion and the reading.
struct SampleEvaluation {
    std::string value;     // empty when no value results
    int badCriterion = 0;  // the criterion whose reading is out of range, 0 for none
    double badReading = 0;
};
SampleEvaluation EvaluateSample(const CriteriaTable& table,
                                const std::array<std::string, kMaxCriteria + 1>& readings);
inline constexpr const char* kOutOfRangeText =
    "All values must be within the ranges (Range allowed by  Best & Worst values) specified.  Please check "
    "ranges and re-enter results.  OEC WILL NOT BE CALCULATED.";
std::string OutOfRangeText(
    double reading);  // kOutOfRangeText, 62 blanks, "Problem Result = " and the reading

// Checks of the criteria table. `row` is the criterion at fault (0 when all pass); `message` what to show.
struct CriteriaCheck {
    bool ok = true;
    int row = 0;
    std::string message;
};
// The Worst Value, Best Value and Rel Wt of every used row that hold a text: each one number as a whole
// (TypedNumber), never read as the number it begins with; the refusal names the row and the column
// ("Criteria #2 Worst Value: \".\" is not a number. Enter a number."). Dummy Data asks for it first.
CriteriaCheck CheckCriteriaNumbers(const CriteriaTable& table);
// A number cell of the criteria table as refusals name it ("Criteria #2 Worst Value"); empty for a column of
// text (the description, the QC).
std::string CriteriaValueName(int criterion, int col);
// Those numbers first, then worst and best of every used row: not equal (as stored), in the order its QC
// asks for, and a QC chosen.
CriteriaCheck CheckBestWorst(const CriteriaTable& table);

// The screen's working copies of the evaluation data.
struct OecWork {
    OecWork();
    Table<OECCriterionRec> CriteriaArray;  // 1..9
    Table3<std::string> ValuesArray;       // (criterion 1..9, sample 1..120, trial 1..81)
    Table2<std::string> OECValues;         // (sample 1..120, trial 1..81)
    int16_t SampleColumns = kMaxSamples;
    int16_t NumTrials = 0;
    // Samples per trial as the screen counts them: the record's count when the screen opened, or the end of a
    // range chosen for dummy data or reset. Only Return writes a count into the record.
    int16_t ResultsCount = 0;
};

// Sample columns of the readings grid: signal x noise x replicates with a dynamic characteristic, else the
// replicates, else the outer array's runs, else 120; never more than 120.
int16_t SampleColumnsOf(const ExperimentRecord& r);
// Fills the working copies from the record (criteria table included) when it holds evaluation data, else
// blanks them. Answers whether the record held evaluation data.
bool LoadWork(const ExperimentRecord& r, OecWork& w, CriteriaTable& table);

// The checks and the whole computation that Return and Print run on the working copies, in this order:
// weights, criteria, a reading for every used criterion in every sample up to the count that will be
// written (the last sample holding a reading, or the outer array's runs when more), readings in range.
// On success every evaluation value is recomputed into w.OECValues.
struct Evaluation {
    bool ok = false;
    int focusRow = 0;  // the criteria row to put the user on after a refusal of the criteria (0: none)
    std::string message, caption;
    int style = 0;
    int16_t lastSample = 0;   // samples that will be written per trial
    uint8_t numCriteria = 0;  // the highest used criterion
};
Evaluation EvaluateAll(const CriteriaTable& table, OecWork& w, int16_t numOuterTrials);

// Writes a successful evaluation into the record, all of it: the results, the readings and the criteria.
void WriteEvaluation(const OecWork& w, const Evaluation& e, ExperimentRecord& r);

// Dummy readings and erasure of the samples start..end (1-based) of every trial, for the used criteria.
// Dummy readings are whole numbers drawn between worst and best from the shared random sequence and always
// lie inside the criterion's range (when no whole number does, the nearer bound itself is taken).
void FillSelectedReadings(const CriteriaTable& table, OecWork& w, int start, int end, bool fill);
float DummyReadingFor(double worst, double best, float u);

// The sample-range dialog's check of its two boxes against the readings grid's N sample columns.
enum class RangeVerdict { Ok, Missing, NotAcceptable, EndBeforeStart };
struct RangeCheck {
    RangeVerdict verdict = RangeVerdict::Missing;
    bool outerNotice = false;  // the end lies beyond the outer array's runs
    int16_t start = 0, end = 0;
};
RangeCheck CheckSampleRange(const std::string& startText, const std::string& endText, int n,
                            int16_t numOuterTrials);

// The keys the floating edit box takes: over column 1, 2, 3 or 5 of the criteria table, or over a readings
// cell (column -1). `text` is the box's text around the place the key goes.
// A description takes letters, digits and blanks, the other cells digits, blanks and one decimal point; all
// keep to the experiment file's key rule (no blank at the start). A description keeps to a width of 19, the
// blanks around it aside; a value (worst, best, weight, a reading) takes every key typed, for Return to judge
// the whole text. Backspace (8) and 127 always pass. EditKeyRefusal says why a key is refused (empty when it
// is taken).
bool EditKeyAccepted(int column, const TextAroundKey& text, int key);
std::string EditKeyRefusal(int column, const TextAroundKey& text, int key);

// Texts of the criteria checks and of Return and the buttons.
std::string EqualValuesText(int k);
std::string BiggerOrderText(int k);
std::string SmallerOrderText(int k);
inline constexpr const char* kNoQcText =
    "One of B, S, or N QC type must be selected before proceeding. Click on the blank space under QC to "
    "select type.";
std::string MissingReadingText(int sample, int trial);
std::string ReadingOutOfRangeText(int criterion, int sample, int trial, const std::string& reading);
// A reading that is no number as a whole, named by its criterion, sample and trial (TypedNumber's message).
std::string ReadingNotANumberText(int criterion, int sample, int trial, const std::string& reading);
// A reading as refusals name it: "The reading of Criteria #1, sample 2, trial 3".
std::string ReadingName(int criterion, int sample, int trial);
inline constexpr const char* kWeightsMustAddText =
    "The relative weighting MUST add up to 100.  This needs to be corrected before results can be entered.";

}  // namespace kv
