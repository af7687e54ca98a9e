#pragma once
// The set-up of a dynamic characteristic: the ranges of its three counts, the rules of the texts typed for
// it, the check and store of its signal and noise levels, the reference signal value of the
// reference-point equation, and the fitting of the results to the samples a trial then holds.
//
// Nothing here asks the user: each check answers what it found and the screen tells it.
#include <optional>
#include <string>
#include <vector>

#include "platform/basic/text_around_key.h"

namespace kv {

struct ExperimentRecord;

// A signal level without a value.
inline constexpr double kSignalUnset = -999999.0;

inline constexpr int kMinSignalLevels = 2;
inline constexpr int kMaxSignalLevels = 12;
inline constexpr int kMinNoiseLevels = 1;
inline constexpr int kMaxNoiseLevels = 10;

// The most results a signal and noise cell may hold: 120 \ (signalLevels x noiseLevels), at least 1.
int ResultsPerCellLimit(int signalLevels, int noiseLevels);

struct DynamicCounts {
    int Signals = kMinSignalLevels;
    int Noises = kMinNoiseLevels;
    int PerCell = 1;
};
// Stored counts as the counts screen can show them: each brought into its range (a file edited by hand may
// hold anything), the results per cell last, within the limit of the other two.
DynamicCounts CountsWithinRanges(int signalLevels, int noiseLevels, int perCell);

// Key rules of the set-up boxes, judged on the text around the key (key: the character code; 8 backspace).
// A signal value: digits and one decimal point, however many (a key dropped for the length would leave
// another level, "1234500000" as 123450000; OK and the equation's OK read the whole text).
bool SignalValueKeyAccepted(const TextAroundKey& text, int key);
// A factor description (30 characters) or a noise level name (15): the experiment file's key rule
// (FileTextKeyAccepted) for the printable codes 32..126 but "*"; the file keeps a comma.
bool DescriptionKeyAccepted(const TextAroundKey& text, int key);
bool NoiseLevelKeyAccepted(const TextAroundKey& text, int key);
// The five texts of the system description: the experiment file's key rule without a length limit.
bool SystemTextKeyAccepted(const TextAroundKey& text, int key);
// Why those rules refuse a key, for the note that shows the refusal.
std::string SignalValueKeyRefusal(const TextAroundKey& text, int key);
std::string DescriptionKeyRefusal(const TextAroundKey& text, int key);
std::string NoiseLevelKeyRefusal(const TextAroundKey& text, int key);
std::string SystemTextKeyRefusal(const TextAroundKey& text, int key);

// The levels screen's cells when it opens: the stored levels when the previous ones are kept (up to the
// smaller of the previous and the new count; a signal level without a value shows empty), else empty.
std::vector<std::string> SignalCellsToShow(const ExperimentRecord& r, bool keepPrevious, int previousCount);
std::vector<std::string> NoiseCellsToShow(const ExperimentRecord& r, bool keepPrevious, int previousCount);

enum class LevelsCheck { Ok, EmptyCell, NotANumber, Descending };
struct LevelsOutcome {
    LevelsCheck Check = LevelsCheck::Ok;
    std::vector<double> Values;  // the signal values read from their cells (EmptyCell, NotANumber: none)
    std::string Refusal;         // NotANumber: the message, naming the cell ("Signal level 2")
};
// The levels as typed: an empty cell anywhere refuses them; a signal value is its cell's whole text read as a
// number (TypedNumber: "." or "1.5.2" is NotANumber, never its leading number); a strictly falling pair is
// Descending (equal neighbours pass).
// A signal level as refusals name it: "Signal level 2" (from 1).
std::string SignalLevelName(int level);
LevelsOutcome CheckLevels(const std::vector<std::string>& signalCells,
                          const std::vector<std::string>& noiseCells);
// Ascending, as the levels screen arranges them on the user's word.
void SortSignalValues(std::vector<double>& values);
// Stores the checked levels and the two descriptions; the level tables take the sizes of what is stored.
void StoreLevels(ExperimentRecord& r, const std::vector<double>& values,
                 const std::vector<std::string>& noiseNames, const std::string& signalName,
                 const std::string& noiseName);

// The reference box of the equation screen, as a refusal names it.
inline constexpr const char* kReferenceValueCaption = "Reference point";
// The signal level a reference value stands for: the level equal to it, allowing for the single precision
// the reference is kept in (a relative 1e-6); the nearest when several are. None when no level is.
std::optional<int> ReferenceLevelOf(const ExperimentRecord& r, double reference);

// Every signal level has a value and every noise level a name.
bool AllLevelsDefined(const ExperimentRecord& r);

// Samples per trial that lie beyond the dynamic characteristic's count: 0 when there are none or when no
// count is set (an experiment whose counts are still 0 keeps its results).
int SamplesBeyondDynamicCount(const ExperimentRecord& r);
// Clears those samples of every trial and brings the result count down to the dynamic count.
void TrimResultsToDynamicCount(ExperimentRecord& r);

// A number in the general form: up to 15 significant digits, a 0 before the point of a fraction (0.5,
// -0.25, 12, 1.5E+20).
std::string GeneralNumberText(double v);

}  // namespace kv
