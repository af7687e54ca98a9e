#pragma once
// Dummy results: random readings between two bounds, for trying the analysis before real results exist.
// The dialog collects the number of sample columns and the bounds; the results grid draws the readings.
#include <cstdint>
#include <string>

#include "core/experiment_record.h"

namespace kv {

// How many sample columns dummy data may fill: the outer array's runs, else 120 without a dynamic
// characteristic, else its signal x noise x replicate cells (at most 120).
int16_t DummySampleLimit(const ExperimentRecord& r);
// The count the dialog starts with: every column with an outer array or a dynamic characteristic, else 1.
int16_t DummyStartCount(const ExperimentRecord& r);

// The decimals of the readings between two bounds (as typed): two, or where two would lose the figure of the
// range (.001 to .003), as many as keep four significant digits of it; but never more than a result holds at
// the size of the bounds (1000.001 to 1000.003: three). Fewer than 0 counts in tens.
int DummyDecimals(double min, double max);
// Whether any reading with those decimals lies from min to just under max.
bool HasDummyReadings(double min, double max);
// Whether some of those readings would be too small to be kept as a result: not 0, but below the smallest
// single (about 1.2E-38), which the results grid refuses (0 to 1E-37 would draw 5E-39).
bool HasTooSmallDummyReadings(double min, double max);
// One reading for a uniform draw u in [0, 1): min + (max - min) u, cut down to those decimals, in single
// precision. As the decimal it shows it lies within the bounds as typed: never below min, never max.
float DummyReading(double min, double max, float u);

// The dialog's check of its three boxes on OK, in order: both value boxes empty; a count that is no number
// (TypedNumber, naming the box); a count outside 1..limit (corrected into the range; an empty count is 0);
// a value box that holds no number, read whole (naming the box); the bounds the wrong way round or equal;
// no reading between them; readings between them too small to be kept as results. `min` and `max` hold
// what the value boxes read once they are read (an empty box reads as 0).
struct DummyEntryCheck {
    bool ok = false;
    std::string message, caption;  // the refusal; an empty caption is the program's title
    int style = 0;
    int16_t count = 0;  // the sample count, corrected after a refusal of it
    bool countCorrected = false;
    bool boundsRead = false;
    double min = 0, max = 0;  // as typed
};
DummyEntryCheck CheckDummyEntries(const std::string& countText, const std::string& minText,
                                  const std::string& maxText, int16_t limit);

// The dialog's boxes as a refusal names them.
inline constexpr const char* kDummyCountCaption = "# of samples/trial";
inline constexpr const char* kDummyMinCaption = "Smallest value";
inline constexpr const char* kDummyMaxCaption = "Largest value";
inline constexpr const char* kNoDummyValuesText =
    "No values were entered.  If you wish to abort, please use the cancel.  Otherwise, please recheck and "
    "try "
    "again.";
inline constexpr const char* kLowerAboveUpperText =
    "The lower limit is larger than the upper limit. Please recheck and try again.";
inline constexpr const char* kLowerEqualsUpperText =
    "The lower limit is the same as the upper limit. Please recheck and try again.";
inline constexpr const char* kNoDummyReadingsText =
    "No result lies between the lower and the upper limit: a result keeps seven significant digits. Please "
    "widen the range and try again.";
inline constexpr const char* kTooSmallDummyReadingsText =
    "Some results between the lower and the upper limit would be too small to be kept as results (a result "
    "other than 0 is at least about 1.2E-38 in size). Please choose limits further from 0 and try again.";
std::string DummyCountText(int16_t limit);  // "The number of samples must be between 1 and 120.  Please ..."

}  // namespace kv
