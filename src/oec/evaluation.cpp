#include "oec/evaluation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/file_text_keys.h"
#include "platform/basic/conversions.h"
#include "platform/basic/random.h"
#include "platform/basic/typed_numbers.h"

namespace kv {

namespace {

// A cell's whole text as a number (WholeNumber): for texts the checks took first (CheckCriteriaNumbers, the
// readings' check) or the screen wrote; one that is no number counts 0, never the number it begins with.
double Number(const std::string& text) { return WholeNumber(text).value_or(0); }
float SingleOf(const std::string& text) { return SaturatedSingle(Number(text)); }

}  // namespace

const char* QcText(int qc) {
    switch (qc) {
        case kQcBigger:
            return kQcBiggerText;
        case kQcSmaller:
            return kQcSmallerText;
        case kQcNominal:
            return kQcNominalText;
        default:
            return "";
    }
}

uint8_t QcOfText(const std::string& text) {
    if (text == kQcBiggerText) return kQcBigger;
    if (text == kQcSmallerText) return kQcSmaller;
    if (text == kQcNominalText) return kQcNominal;
    return kQcNone;
}

std::string NextQcText(const std::string& text) {
    if (text.empty()) return kQcBiggerText;
    if (text == kQcBiggerText) return kQcSmallerText;
    if (text == kQcSmallerText) return kQcNominalText;
    if (text == kQcNominalText) return "";
    return text;
}

bool CriteriaTable::Complete(int k) const {
    for (int c = kWorstCol; c <= kWeightCol; ++c)
        if (cell(k, c).empty()) return false;
    return true;
}

void ShowCriterion(const OECCriterionRec& c, CriteriaTable& table, int k) {
    table.cell(k, kUsedCol) = c.Used == 1 ? kUsedMark : "";
    table.cell(k, kDescCol) = c.Description;
    const bool range = c.Best != c.Worst;
    table.cell(k, kWorstCol) = range ? CStrSingle(c.Worst) : "";
    table.cell(k, kBestCol) = range ? CStrSingle(c.Best) : "";
    table.cell(k, kQcCol) = QcText(c.QC);
    table.cell(k, kWeightCol) = c.Weight != 0 ? CStrSingle(c.Weight) : "";
}

OECCriterionRec CriterionOfRow(const CriteriaTable& table, int k) {
    OECCriterionRec c;
    c.Used = table.Used(k) ? 1 : 0;
    c.Description = table.cell(k, kDescCol);
    c.Worst = SingleOf(table.cell(k, kWorstCol));
    c.Best = SingleOf(table.cell(k, kBestCol));
    c.QC = QcOfText(table.cell(k, kQcCol));
    c.Weight = SingleOf(table.cell(k, kWeightCol));
    return c;
}

void SaveCriteriaIntoArray(const CriteriaTable& table, Table<OECCriterionRec>& criteria) {
    for (int k = 1; k <= kMaxCriteria; ++k) criteria(k) = CriterionOfRow(table, k);
}

void ClearIncompleteCriteria(CriteriaTable& table) {
    for (int k = 1; k <= kMaxCriteria; ++k)
        if (table.Used(k) && !table.Complete(k)) table.cell(k, kUsedCol).clear();
}

double PercentTotal(const CriteriaTable& table) {
    std::vector<WeightedDecimal> weights;
    for (int k = 1; k <= kMaxCriteria; ++k)
        if (table.Used(k)) weights.push_back({Number(table.cell(k, kWeightCol)), 1});
    // The typed weights summed on their decimals, then cut to two decimals, as the total is kept: weights of
    // 33.333 each are 99.99, not 100.
    return CutToDecimals(SumOfDecimals(weights), 2);
}

std::string PercentText(double total) { return CStr(total); }

bool WeightsAddUpTo100(double total) { return total == 100.0; }

uint8_t OverallQC(const CriteriaTable& table) {
    double bigger = 0;
    for (int k = 1; k <= kMaxCriteria; ++k)
        if (table.Used(k) && table.cell(k, kQcCol) == kQcBiggerText)
            bigger += Number(table.cell(k, kWeightCol));
    return bigger > -1 ? 1 : 0;
}

const char* OverallQCCaption(uint8_t overallQC) {
    return overallQC == 1 ? " Bigger is better" : " Smaller is better***";
}

namespace {
// The distance of two of a criterion's figures, on their decimals: a reading as far from the best as the
// worst is lies exactly that far, however far both are from 0.
double Distance(double a, double b) { return std::fabs(DifferenceOfDecimals(a, b)); }
}  // namespace

bool ReadingInRange(int qc, double y, double best, double worst) {
    switch (qc) {
        case kQcBigger:
            return worst <= y && y <= best;
        case kQcSmaller:
            return best <= y && y <= worst;
        case kQcNominal: {
            // |y - best| <= |best - worst| on the decimals typed: with s the sign of best - worst, both
            // y - best - s (best - worst) and best - y - s (best - worst) are 0 or below. A reading on
            // best +/- |best - worst| (10013.6 beside 10008.4 and 10003.2) is on the boundary, in range.
            const int64_t s = SignOfDecimalSum({{best, 1}, {worst, -1}}) < 0 ? -1 : 1;
            return SignOfDecimalSum({{y, 1}, {best, -1 - s}, {worst, s}}) <= 0 &&
                   SignOfDecimalSum({{best, 1 - s}, {y, -1}, {worst, s}}) <= 0;
        }
        default:
            return true;
    }
}

double EvaluationTerm(int qc, int overallQC, double y, double best, double worst, double weight) {
    const double range = Distance(best, worst);
    if (range == 0) return 0;  // a criterion without a range cannot grade a reading
    double share = 0;          // 0 at the worst value, 1 at the best
    switch (qc) {
        case kQcBigger:
            share = Distance(y, worst) / range;
            break;
        case kQcSmaller:
        case kQcNominal:
            share = 1 - Distance(y, best) / range;
            break;
        default:
            return 0;
    }
    return overallQC == 1 ? weight * share : weight * (1 - share);
}

void EvaluationSum::Add(int qc, int overallQC, double y, double best, double worst, double weight) {
    const double range = Distance(best, worst);
    if (range == 0) return;  // no term
    sum += EvaluationTerm(qc, overallQC, y, best, worst, weight);
    // A term is a difference of the reading and a limit over the range: it carries the rounding of the
    // larger of them, scaled as the term is.
    dataSize += std::fabs(weight) * std::max({std::fabs(y), std::fabs(best), std::fabs(worst)}) / range;
}

std::string EvaluationSum::Text() const {
    // Cut to two decimals on the decimal sum: 87.349 is 87.34, and a sum of exactly 87.35 stays 87.35 (as
    // does 7.2 + .9, which a single-precision sum would hold as 8.099999).
    return CStrSingle(SaturatedSingle(CutToDecimals(sum, 2, dataSize)));
}

SampleEvaluation EvaluateSample(const CriteriaTable& table,
                                const std::array<std::string, kMaxCriteria + 1>& readings) {
    SampleEvaluation e;
    if (!CheckCriteriaNumbers(table).ok) return e;
    const int overall = OverallQC(table);
    EvaluationSum sum;
    for (int k = 1; k <= kMaxCriteria; ++k) {
        if (!table.Used(k)) continue;
        const std::string& text = readings.at(static_cast<size_t>(k));
        const std::optional<double> read = WholeNumber(text);
        if (!read) return e;
        const double y = *read;
        const int qc = QcOfText(table.cell(k, kQcCol));
        // The criteria as they will be stored, so that the value shown here is the value Return writes.
        const double best = DecimalOfSingle(SingleOf(table.cell(k, kBestCol)));
        const double worst = DecimalOfSingle(SingleOf(table.cell(k, kWorstCol)));
        if (!ReadingInRange(qc, y, best, worst)) {
            e.badCriterion = k;
            e.badReading = y;
            return e;
        }
        sum.Add(qc, overall, y, best, worst, DecimalOfSingle(SingleOf(table.cell(k, kWeightCol))));
    }
    e.value = sum.Text();
    return e;
}

std::string OutOfRangeText(double reading) {
    return kOutOfRangeText + std::string(62, ' ') + "Problem Result = " + CStr(reading);
}

std::string EqualValuesText(int k) {
    return "The Best Value and Worst Value of Criteria #" + std::to_string(k) +
           " cannot be equal. Please correct this before proceeding.";
}
std::string BiggerOrderText(int k) {
    return "The QC of Criteria #" + std::to_string(k) +
           " is set for Bigger.  However, the BEST value is smaller than the WORST value. Please correct "
           "this "
           "before proceeding.";
}
std::string SmallerOrderText(int k) {
    return "The QC of Criteria #" + std::to_string(k) +
           " is set for Smaller.  However, the BEST value is larger than the WORST value. Please correct "
           "this "
           "before proceeding.";
}

std::string MissingReadingText(int sample, int trial) {
    return "Sample " + std::to_string(sample) + ", trial " + std::to_string(trial) +
           " has not been entered.  Please correct this before proceeding by entering all results/data for "
           "the sample, or use Reset Data option to delete all results &  blank spaces under this sample. "
           "[You may also click CANCEL, and SAVE file immediately after returning to the Experiment "
           "Configuration screen.]";
}

std::string ReadingOutOfRangeText(int criterion, int sample, int trial, const std::string& reading) {
    return "The reading " + TrimStr(reading) + " of Criteria #" + std::to_string(criterion) + ", sample " +
           std::to_string(sample) + ", trial " + std::to_string(trial) +
           " lies outside the range allowed by its Best and Worst values. Please correct this before "
           "proceeding.";
}

std::string ReadingName(int criterion, int sample, int trial) {
    return "The reading of Criteria #" + std::to_string(criterion) + ", sample " + std::to_string(sample) +
           ", trial " + std::to_string(trial);
}

std::string ReadingNotANumberText(int criterion, int sample, int trial, const std::string& reading) {
    return TypedNumber(ReadingName(criterion, sample, trial), reading).message;
}

std::string CriteriaValueName(int criterion, int col) {
    const char* name = col == kWorstCol    ? "Worst Value"
                       : col == kBestCol   ? "Best Value"
                       : col == kWeightCol ? "Rel Wt"
                                           : nullptr;
    return name ? "Criteria #" + std::to_string(criterion) + " " + name : std::string();
}

CriteriaCheck CheckCriteriaNumbers(const CriteriaTable& table) {
    for (int k = 1; k <= kMaxCriteria; ++k) {
        if (!table.Used(k)) continue;
        for (const int col : {kWorstCol, kBestCol, kWeightCol}) {
            const std::string& text = table.cell(k, col);
            if (text.empty()) continue;
            const Figure f = TypedNumber(CriteriaValueName(k, col), text);
            if (f.refused) return {false, k, f.message};
        }
    }
    return {};
}

CriteriaCheck CheckBestWorst(const CriteriaTable& table) {
    if (const CriteriaCheck numbers = CheckCriteriaNumbers(table); !numbers.ok) return numbers;
    for (int k = 1; k <= kMaxCriteria; ++k) {
        if (!table.Used(k)) continue;
        // Compared as stored: values equal in single precision would leave the criterion without a range.
        const float worst = SingleOf(table.cell(k, kWorstCol));
        const float best = SingleOf(table.cell(k, kBestCol));
        const std::string& qc = table.cell(k, kQcCol);
        if (worst == best) return {false, k, EqualValuesText(k)};
        if (qc == kQcBiggerText && best < worst) return {false, k, BiggerOrderText(k)};
        if (qc == kQcSmallerText && best > worst) return {false, k, SmallerOrderText(k)};
        if (qc.empty()) return {false, k, kNoQcText};
    }
    return {};
}

OecWork::OecWork() {
    CriteriaArray.ReDim(1, kMaxCriteria);
    ValuesArray.ReDim(1, kMaxCriteria, 1, kMaxSamples, 1, kMaxTrials);
    OECValues.ReDim(1, kMaxSamples, 1, kMaxTrials);
}

int16_t SampleColumnsOf(const ExperimentRecord& r) {
    int n = kMaxSamples;
    if (r.NumSignalLevels > 0)
        n = DynamicSampleCount(r);
    else if (r.NumResultsPerCell != 0)
        n = r.NumResultsPerCell;
    else if (r.NumOuterTrials != 0)
        n = r.NumOuterTrials;
    return static_cast<int16_t>(std::clamp(n, 1, kMaxSamples));
}

bool LoadWork(const ExperimentRecord& r, OecWork& w, CriteriaTable& table) {
    w = OecWork();
    table = CriteriaTable();
    w.SampleColumns = SampleColumnsOf(r);
    w.NumTrials = static_cast<int16_t>(std::clamp<int>(r.NumTrials, 0, kMaxTrials));
    w.ResultsCount = static_cast<int16_t>(std::clamp<int>(r.NumResultsPerTrial, 0, kMaxSamples));
    if (r.OECActive != -1 || r.NumResultsPerTrial <= 0) return false;
    for (int t = 1; t <= w.NumTrials; ++t)
        for (int s = 1; s <= w.ResultsCount; ++s) w.OECValues(s, t) = CStrSingle(r.ResultData(s, t));
    for (int k = 1; k <= kMaxCriteria; ++k) ShowCriterion(r.OECCriterion(k), table, k);
    for (int t = 1; t <= w.NumTrials; ++t)
        for (int s = 1; s <= w.SampleColumns; ++s)
            for (int k = 1; k <= kMaxCriteria; ++k) w.ValuesArray(k, s, t) = r.OECReadings(k, s, t);
    return true;
}

namespace {

// A stored criterion's figures, read once as the decimals the criteria table shows.
struct CriterionFigures {
    bool used = false;
    int qc = kQcNone;
    double best = 0, worst = 0, weight = 0;
};
using CriteriaFigures = std::array<CriterionFigures, kMaxCriteria + 1>;

CriteriaFigures FiguresOf(const Table<OECCriterionRec>& criteria) {
    CriteriaFigures f;
    for (int k = 1; k <= kMaxCriteria; ++k) {
        const OECCriterionRec& c = criteria(k);
        f.at(static_cast<size_t>(k)) = {c.Used == 1, c.QC, DecimalOfSingle(c.Best), DecimalOfSingle(c.Worst),
                                        DecimalOfSingle(c.Weight)};
    }
    return f;
}

// Every evaluation value from the working arrays. A sample with a used criterion left without a reading gets
// no value.
void DoCalculating(OecWork& w, const CriteriaFigures& criteria) {
    double bigger = 0;
    for (const CriterionFigures& c : criteria)
        if (c.used && c.qc == kQcBigger) bigger += c.weight;
    const int overall = bigger > -1 ? 1 : 0;
    for (int t = 1; t <= w.NumTrials; ++t)
        for (int s = 1; s <= w.SampleColumns; ++s) {
            EvaluationSum sum;
            bool complete = true;
            for (int k = 1; k <= kMaxCriteria && complete; ++k) {
                const CriterionFigures& c = criteria.at(static_cast<size_t>(k));
                if (!c.used) continue;
                const std::string& text = w.ValuesArray(k, s, t);
                if (text.empty()) {
                    complete = false;
                    break;
                }
                sum.Add(c.qc, overall, Number(text), c.best, c.worst, c.weight);
            }
            w.OECValues(s, t) = complete ? sum.Text() : "";
        }
}

}  // namespace

Evaluation EvaluateAll(const CriteriaTable& table, OecWork& w, int16_t numOuterTrials) {
    Evaluation e;
    const CriteriaCheck criteria = CheckBestWorst(table);
    if (!criteria.ok) {
        e.focusRow = criteria.row;
        e.message = criteria.message;
        return e;
    }
    SaveCriteriaIntoArray(table, w.CriteriaArray);
    const CriteriaFigures figures = FiguresOf(w.CriteriaArray);
    int last = 1;
    for (int t = 1; t <= w.NumTrials; ++t)
        for (int s = last + 1; s <= w.SampleColumns; ++s)
            for (int k = 1; k <= kMaxCriteria; ++k)
                if (table.Used(k) && !w.ValuesArray(k, s, t).empty()) last = s;
    // Every sample that becomes a result needs its readings: with an outer array that is each of its runs.
    const int required = std::min<int>(std::max<int>(last, numOuterTrials), w.SampleColumns);
    for (int t = 1; t <= w.NumTrials; ++t)
        for (int s = 1; s <= required; ++s)
            for (int k = 1; k <= kMaxCriteria; ++k)
                if (table.Used(k) && w.ValuesArray(k, s, t).empty()) {
                    e.message = MissingReadingText(s, t);
                    return e;
                }
    for (int t = 1; t <= w.NumTrials; ++t)
        for (int s = 1; s <= required; ++s)
            for (int k = 1; k <= kMaxCriteria; ++k) {
                const CriterionFigures& c = figures.at(static_cast<size_t>(k));
                if (!c.used) continue;
                const std::string& text = w.ValuesArray(k, s, t);
                const std::optional<double> y = WholeNumber(text);
                if (!y) {
                    e.message = ReadingNotANumberText(k, s, t, text);
                    return e;
                }
                if (!ReadingInRange(c.qc, *y, c.best, c.worst)) {
                    e.message = ReadingOutOfRangeText(k, s, t, text);
                    return e;
                }
            }
    DoCalculating(w, figures);
    for (int k = 1; k <= kMaxCriteria; ++k)
        if (w.CriteriaArray(k).Used == 1) e.numCriteria = static_cast<uint8_t>(k);
    e.lastSample = static_cast<int16_t>(required);
    e.ok = true;
    return e;
}

void WriteEvaluation(const OecWork& w, const Evaluation& e, ExperimentRecord& r) {
    // Built aside and put in place at the end, so that the record never holds half an evaluation.
    std::vector<float> results;
    results.reserve(static_cast<size_t>(std::max(0, w.NumTrials * e.lastSample)));
    Table3<std::string> readings = r.OECReadings;
    Table<OECCriterionRec> criteria = r.OECCriterion;
    for (int t = 1; t <= w.NumTrials; ++t) {
        for (int s = 1; s <= e.lastSample; ++s) results.push_back(SaturatedSingle(Number(w.OECValues(s, t))));
        // Every sample the screen held, so that readings erased there (the last samples reset) are gone from
        // the record too and do not come back on the next visit.
        for (int s = 1; s <= w.SampleColumns; ++s)
            for (int k = 1; k <= kMaxCriteria; ++k) readings(k, s, t) = w.ValuesArray(k, s, t);
    }
    for (int k = 1; k <= e.numCriteria; ++k) criteria(k) = w.CriteriaArray(k);
    // A criterion beyond the last one used (one unmarked since the last Return) is no longer kept as used.
    for (int k = e.numCriteria + 1; k <= kMaxCriteria; ++k) criteria(k).Used = 0;
    auto value = results.cbegin();
    for (int t = 1; t <= w.NumTrials; ++t)
        for (int s = 1; s <= e.lastSample; ++s) r.ResultData(s, t) = *value++;
    r.OECReadings = std::move(readings);
    r.OECCriterion = std::move(criteria);
    r.NumCriteria = e.numCriteria;
    r.NumResultsPerTrial = e.lastSample;
    r.OECActive = -1;
}

float DummyReadingFor(double worst, double best, float u) {
    const float lower = static_cast<float>(std::min(worst, best));
    const float upper = static_cast<float>(std::max(worst, best));
    float v = static_cast<float>(Int(lower + (static_cast<double>(upper) - lower) * u));
    if (v < lower) {
        // The range starts between two whole numbers: its first whole number, or its own lower bound when
        // the range holds none.
        const float first = std::ceil(lower);
        v = first <= upper ? first : lower;
    }
    return v;
}

void FillSelectedReadings(const CriteriaTable& table, OecWork& w, int start, int end, bool fill) {
    for (int s = std::max(start, 1); s <= std::min(end, static_cast<int>(kMaxSamples)); ++s)
        for (int t = 1; t <= w.NumTrials; ++t)
            for (int k = 1; k <= kMaxCriteria; ++k) {
                if (!table.Used(k)) continue;
                if (!fill) {
                    w.ValuesArray(k, s, t).clear();
                    continue;
                }
                const double worst = SingleOf(table.cell(k, kWorstCol));
                const double best = SingleOf(table.cell(k, kBestCol));
                w.ValuesArray(k, s, t) = CStrSingle(DummyReadingFor(worst, best, Rnd()));
            }
}

std::string EditKeyRefusal(int column, const TextAroundKey& text, int key) {
    const bool erase = key == 8 || key == 127;
    const bool digit = key >= '0' && key <= '9';
    FileTextKeys keys;
    keys.asciiOnly = true;
    switch (column) {
        case kDescCol:
            if (!erase && !digit && key != ' ' && !(key >= 'A' && key <= 'Z') && !(key >= 'a' && key <= 'z'))
                return "a description is typed with letters, digits and blanks";
            keys.width = 19;
            break;
        // A value takes as many characters as are typed: a key dropped for the length would leave another
        // number ("1234500000" as 123450000, a weight of 12345.6 as 12345), so Return judges the whole text.
        case kWorstCol:
        case kBestCol:
        case kWeightCol:
        case -1:
            break;
        default:
            return {};
    }
    if (column != kDescCol && !erase && !digit && key != ' ' && key != '.')
        return "a value is typed with digits and one decimal point";
    if (key == '.' && text.Holds('.')) return "a value has one decimal point";
    return FileTextKeyRefusal(text, key, keys);
}

bool EditKeyAccepted(int column, const TextAroundKey& text, int key) {
    return EditKeyRefusal(column, text, key).empty();
}

RangeCheck CheckSampleRange(const std::string& startText, const std::string& endText, int n,
                            int16_t numOuterTrials) {
    RangeCheck c;
    auto acceptable = [n](const std::string& text) {
        const std::optional<double> v = WholeNumber(text);
        return v && *v > 0 && *v <= n;
    };
    auto refuse = [&](RangeVerdict v) {
        c.verdict = v;
        c.outerNotice =
            v == RangeVerdict::NotAcceptable && numOuterTrials > 0 && Number(endText) > numOuterTrials;
        return c;
    };
    if (startText.empty()) return refuse(RangeVerdict::Missing);
    if (!acceptable(startText)) return refuse(RangeVerdict::NotAcceptable);
    if (endText.empty()) return refuse(RangeVerdict::Missing);
    if (!acceptable(endText)) return refuse(RangeVerdict::NotAcceptable);
    if (Number(endText) < Number(startText)) return refuse(RangeVerdict::EndBeforeStart);
    c.verdict = RangeVerdict::Ok;
    c.start = CInt(Number(startText));
    c.end = CInt(Number(endText));
    return c;
}

}  // namespace kv
