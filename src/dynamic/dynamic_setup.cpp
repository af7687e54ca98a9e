/*
 * Holds the rules behind the set-up of a dynamic characteristic: count ranges, typed keys, the
 * check and storing of levels, and the trimming of results. For names and system texts a key is
 * accepted exactly when its refusal text is empty, so rule and message cannot drift apart; the
 * signal value has a separate test. Levels go from the record into cells, back through CheckLevels
 * as numbers, and by StoreLevels into the record. The record's tables count from 1 and the vectors
 * from 0, hence the shifts by one.
 */
#include "dynamic/dynamic_setup.h"

#include <algorithm>
#include <cmath>

#include "core/experiment_record.h"
#include "core/file_text_keys.h"
#include "core/file_widths.h"
#include "platform/basic/conversions.h"
#include "platform/basic/typed_numbers.h"

namespace kv {

namespace {

constexpr int kBackspace = 8;
constexpr int kDelete = 127;

// A name of the set-up: the file's key rule on the keyboard's standard characters, and no "*".
std::string NameKeyRefusal(const TextAroundKey& text, int key, size_t width) {
    // Tested before the file's rule so that the star gets this message whatever that rule thinks
    // of it.
    if (key == '*') return "a name is typed with printable characters other than \"*\" and the double quote";
    FileTextKeys keys;
    keys.width = width;
    keys.commaKept = true;
    keys.asciiOnly = true;
    return FileTextKeyRefusal(text, key, keys);
}

}  // namespace

// The division drops the remainder: 3 signal by 3 noise levels make 9 cells and 120 / 9 gives 13,
// so 117 samples are used at most. Raising the cell count to 1 keeps counts of 0 from dividing by
// zero.
int ResultsPerCellLimit(int signalLevels, int noiseLevels) {
    const int cells = std::max(1, signalLevels * noiseLevels);
    return std::max(1, kMaxSamples / cells);
}

// The limit is worked out from the two clamped counts, not the stored ones: 20, 0 and 50 become
// 12, 1 and then 120 / 12 = 10.
DynamicCounts CountsWithinRanges(int signalLevels, int noiseLevels, int perCell) {
    DynamicCounts c;
    c.Signals = std::clamp(signalLevels, kMinSignalLevels, kMaxSignalLevels);
    c.Noises = std::clamp(noiseLevels, kMinNoiseLevels, kMaxNoiseLevels);
    c.PerCell = std::clamp(perCell, 1, ResultsPerCellLimit(c.Signals, c.Noises));
    return c;
}

std::string SignalLevelName(int level) { return "Signal level " + std::to_string(level); }

// A minus sign and an exponent letter are refused, so only plain values without a sign can be
// typed key by key.
bool SignalValueKeyAccepted(const TextAroundKey& text, int key) {
    if (key == kBackspace) return true;
    if (key == kDelete || (key >= '0' && key <= '9')) return true;
    return key == '.' && !text.Holds('.');
}

// Gives a text for every key, so unlike its neighbours it cannot serve as the test itself. The
// point has its own message because SignalValueKeyAccepted turns it down only when the text
// already holds one.
std::string SignalValueKeyRefusal(const TextAroundKey&, int key) {
    if (key == '.') return "a signal level has one decimal point";
    return "a signal level is a number typed with digits and one decimal point";
}

std::string DescriptionKeyRefusal(const TextAroundKey& text, int key) {
    return NameKeyRefusal(text, key, file_width::SignalName);
}

std::string NoiseLevelKeyRefusal(const TextAroundKey& text, int key) {
    return NameKeyRefusal(text, key, file_width::NoiseLevelName);
}

// A negative key code is turned down before the rule is asked.
bool DescriptionKeyAccepted(const TextAroundKey& text, int key) {
    return key >= 0 && DescriptionKeyRefusal(text, key).empty();
}

bool NoiseLevelKeyAccepted(const TextAroundKey& text, int key) {
    return key >= 0 && NoiseLevelKeyRefusal(text, key).empty();
}

std::string SystemTextKeyRefusal(const TextAroundKey& text, int key) {
    FileTextKeys keys;
    keys.commaKept = true;
    return FileTextKeyRefusal(text, key, keys);
}

bool SystemTextKeyAccepted(const TextAroundKey& text, int key) {
    return key >= 0 && SystemTextKeyRefusal(text, key).empty();
}

// The result has one cell per level of the new count. Going from 3 levels to 5 with the old ones
// kept fills three cells and leaves two empty; going from 5 to 3 shows the first three.
std::vector<std::string> SignalCellsToShow(const ExperimentRecord& r, bool keepPrevious, int previousCount) {
    std::vector<std::string> cells(static_cast<size_t>(std::max<int>(0, r.NumSignalLevels)));
    if (!keepPrevious) return cells;
    const int kept = std::min<int>(previousCount, r.NumSignalLevels);
    for (int i = 1; i <= kept; ++i)
        if (r.SignalValue.InBounds(i) && r.SignalValue(i) != kSignalUnset)
            cells[static_cast<size_t>(i - 1)] = GeneralNumberText(r.SignalValue(i));
    return cells;
}

std::vector<std::string> NoiseCellsToShow(const ExperimentRecord& r, bool keepPrevious, int previousCount) {
    std::vector<std::string> cells(static_cast<size_t>(std::max<int>(0, r.NumNoiseLevels)));
    if (!keepPrevious) return cells;
    const int kept = std::min<int>(previousCount, r.NumNoiseLevels);
    for (int j = 1; j <= kept; ++j)
        if (r.NoiseLevelName.InBounds(j)) cells[static_cast<size_t>(j - 1)] = r.NoiseLevelName(j);
    return cells;
}

LevelsOutcome CheckLevels(const std::vector<std::string>& signalCells,
                          const std::vector<std::string>& noiseCells) {
    LevelsOutcome out;
    const auto empty = [](const std::string& s) { return s.empty(); };
    // Both lists are searched before any number is read, so an empty noise name is reported ahead
    // of a faulty signal value.
    if (std::any_of(signalCells.begin(), signalCells.end(), empty) ||
        std::any_of(noiseCells.begin(), noiseCells.end(), empty)) {
        out.Check = LevelsCheck::EmptyCell;
        return out;
    }
    for (size_t i = 0; i < signalCells.size(); ++i) {
        const Figure v = TypedNumber(SignalLevelName(static_cast<int>(i) + 1), signalCells[i]);
        if (v.refused) {
            out.Check = LevelsCheck::NotANumber;
            out.Refusal = v.message;
            // Drops the values read before the faulty cell, so a caller cannot store half a list.
            out.Values.clear();
            return out;
        }
        out.Values.push_back(v.value);
    }
    // One falling pair is enough: 1, 3, 2 is Descending because of 3 and 2. The values stay in the
    // outcome, so the caller can still sort and store them.
    for (size_t i = 0; i + 1 < out.Values.size(); ++i)
        if (out.Values[i] > out.Values[i + 1]) out.Check = LevelsCheck::Descending;
    return out;
}

void SortSignalValues(std::vector<double>& values) { std::stable_sort(values.begin(), values.end()); }

// Replaces both tables but leaves NumSignalLevels and NumNoiseLevels alone; the caller has to keep
// those counts in step with the lists. An empty list still gives a table of one entry.
void StoreLevels(ExperimentRecord& r, const std::vector<double>& values,
                 const std::vector<std::string>& noiseNames, const std::string& signalName,
                 const std::string& noiseName) {
    r.SignalValue.ReDim(1, std::max<int>(1, static_cast<int>(values.size())));
    r.SignalValue.Fill(kSignalUnset);
    for (size_t i = 0; i < values.size(); ++i) r.SignalValue(static_cast<int>(i) + 1) = values[i];
    r.NoiseLevelName.ReDim(1, std::max<int>(1, static_cast<int>(noiseNames.size())));
    for (size_t j = 0; j < noiseNames.size(); ++j) r.NoiseLevelName(static_cast<int>(j) + 1) = noiseNames[j];
    r.SignalName = signalName;
    r.NoiseName = noiseName;
}

// The tolerance follows the larger of the two sizes. A level of 0.1 and its single-precision copy
// differ by about 1.5e-9, well within the 1e-7 allowed, while a level of 0 matches only a
// reference of exactly 0.
std::optional<int> ReferenceLevelOf(const ExperimentRecord& r, double reference) {
    std::optional<int> best;
    double bestGap = 0;
    for (int i = 1; i <= r.NumSignalLevels && r.SignalValue.InBounds(i); ++i) {
        const double v = r.SignalValue(i);
        if (v == kSignalUnset) continue;
        const double gap = std::fabs(v - reference);
        // A single keeps about 7 digits: a level read back from one differs from it by less than this.
        if (gap > 1e-6 * std::max(std::fabs(v), std::fabs(reference))) continue;
        // The strict comparison lets the lower level number win when two gaps are equal.
        if (!best || gap < bestGap) {
            best = i;
            bestGap = gap;
        }
    }
    return best;
}

// Only the levels within the counts are looked at, so with both counts at 0 the answer is true.
bool AllLevelsDefined(const ExperimentRecord& r) {
    for (int i = 1; i <= r.NumSignalLevels; ++i)
        if (!r.SignalValue.InBounds(i) || r.SignalValue(i) == kSignalUnset) return false;
    for (int j = 1; j <= r.NumNoiseLevels; ++j)
        if (!r.NoiseLevelName.InBounds(j) || r.NoiseLevelName(j).empty()) return false;
    return true;
}

int SamplesBeyondDynamicCount(const ExperimentRecord& r) {
    const int n = DynamicSampleCount(r);
    if (n <= 0 || n >= r.NumResultsPerTrial) return 0;
    return r.NumResultsPerTrial - n;
}

// With 15 results stored and 12 taken, samples 13 to 15 become 0 in each trial and the count
// becomes 12. A second call then finds nothing beyond and changes nothing.
void TrimResultsToDynamicCount(ExperimentRecord& r) {
    if (SamplesBeyondDynamicCount(r) == 0) return;
    const int n = DynamicSampleCount(r);
    // These caps hold the loops to the program's limits whatever counts the record carries.
    const int trials = std::min<int>(r.NumTrials, kMaxTrials);
    const int last = std::min<int>(r.NumResultsPerTrial, kMaxSamples);
    for (int t = 1; t <= trials; ++t)
        for (int s = n + 1; s <= last; ++s) r.ResultData(s, t) = 0;
    // Lowered last, because the end of the clearing loop was taken from the old count.
    r.NumResultsPerTrial = static_cast<int16_t>(n);
}

// CStr may leave out the zero before the point: ".5" becomes "0.5" and "-.25" becomes "-0.25".
std::string GeneralNumberText(double v) {
    std::string s = CStr(v);
    if (s.rfind(".", 0) == 0) return "0" + s;
    if (s.rfind("-.", 0) == 0) return "-0" + s.substr(1);
    return s;
}

}  // namespace kv
