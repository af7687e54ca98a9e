#include "results/dummy_data.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"
#include "platform/basic/typed_numbers.h"
#include "results/results_grid.h"

namespace kv {

int16_t DummySampleLimit(const ExperimentRecord& r) {
    if (r.NumOuterTrials > 0) return r.NumOuterTrials;
    if (r.NumSignalLevels <= 0) return kStandardGridCols;
    const int n = DynamicSampleCount(r);
    return static_cast<int16_t>(std::clamp(n, 1, kMaxSamples));
}

int16_t DummyStartCount(const ExperimentRecord& r) {
    return (r.NumOuterTrials > 0 || r.NumSignalLevels > 0) ? DummySampleLimit(r) : 1;
}

namespace {
constexpr int kSingleDigits = 7;  // the significant digits a result is shown and written with

// The readings lie on whole multiples of a unit, 10^-decimals. A bound a hair from a multiple (1000.001
// taken in thousandths is 1000000.9999999999 in binary) counts as on it.
double Tolerance(double units) { return 1e-9 * std::max(1.0, std::fabs(units)); }
double Unit(int decimals) { return std::pow(10.0, -decimals); }
double InUnits(double x, int decimals) {
    return decimals >= 0 ? x * std::pow(10.0, decimals) : x / std::pow(10.0, -decimals);
}
double FromUnits(double whole, int decimals) {
    return decimals >= 0 ? whole / std::pow(10.0, decimals) : whole * std::pow(10.0, -decimals);
}
// The first multiple from min up, and the last one below max.
double FirstMultiple(double min, int decimals) {
    const double u = InUnits(min, decimals);
    return std::ceil(u - Tolerance(u));
}
double LastMultiple(double max, int decimals) {
    const double u = InUnits(max, decimals);
    return std::ceil(u - Tolerance(u)) - 1;
}
}  // namespace

int DummyDecimals(double min, double max) {
    // Two decimals where they keep four significant digits of the range; where they would lose them (a range
    // below 10, readings in thousandths), the decimals that keep four.
    int decimals = 2;
    while (!KeepsSignificantDigits(max - min, decimals, 4)) ++decimals;
    // But no more than a result holds at the size of the bounds: seven significant digits (one fewer where a
    // single's spacing there is coarser than the seventh). A reading with more would be kept as a neighbour:
    // the upper bound itself, or one below the lower.
    const double size = std::max(std::fabs(min), std::fabs(max));
    if (size > 0) {
        int most = kSingleDigits - 1 - static_cast<int>(std::floor(std::log10(size)));
        const float f = SaturatedSingle(size);
        if (static_cast<double>(std::nextafter(f, FLT_MAX) - f) > Unit(most)) --most;
        decimals = std::min(decimals, most);
    }
    return decimals;
}

bool HasDummyReadings(double min, double max) {
    const int decimals = DummyDecimals(min, max);
    return min < max && FirstMultiple(min, decimals) <= LastMultiple(max, decimals);
}

bool HasTooSmallDummyReadings(double min, double max) {
    const int decimals = DummyDecimals(min, max);
    const double first = FirstMultiple(min, decimals), last = LastMultiple(max, decimals);
    // The multiples k (in units) with 0 < |k| <= most are readings below the smallest result; FLT_MIN is no
    // decimal of so few digits, so no reading lies on it.
    const double most = std::ceil(InUnits(FLT_MIN, decimals)) - 1;
    if (most < 1) return false;
    return (first <= most && last >= 1) || (first <= -1 && last >= -most);
}

float DummyReading(double min, double max, float u) {
    const int decimals = DummyDecimals(min, max);
    const double first = FirstMultiple(min, decimals), last = LastMultiple(max, decimals);
    if (last < first) return SaturatedSingle(min);  // no reading lies between: the dialog refuses such bounds
    const double scaled = InUnits(min + (max - min) * static_cast<double>(u), decimals);
    // A lower bound with more decimals than the readings have: the first reading from it up. Never the upper
    // bound.
    const double whole = std::clamp(std::floor(scaled + Tolerance(scaled)), first, last);
    return static_cast<float>(FromUnits(whole, decimals));
}

std::string DummyCountText(int16_t limit) {
    return "The number of samples must be between 1 and " + std::to_string(limit) +
           ".  Please recheck and try again.";
}

DummyEntryCheck CheckDummyEntries(const std::string& countText, const std::string& minText,
                                  const std::string& maxText, int16_t limit) {
    DummyEntryCheck c;
    // The boxes filter typed keys, but a text pasted past the filter may hold anything: each box is read
    // whole, and a text that is no number ("1-37", the E of 1E-37 dropped) is refused naming its box, never
    // read as its leading number.
    const auto refuse = [&c](const std::string& message) {
        c.message = message;
        c.caption = "Invalid";
        c.style = vbCritical;
        return c;
    };
    if (TrimStr(minText).empty() && TrimStr(maxText).empty()) return refuse(kNoDummyValuesText);
    // An empty count is no count: the range message, as for 0.
    const Figure typedCount =
        TrimStr(countText).empty() ? Figure{} : TypedNumber(kDummyCountCaption, countText);
    if (typedCount.refused) return refuse(typedCount.message);
    const double count = Fix(typedCount.value);
    if (count < 1 || count > limit) {
        c.message = DummyCountText(limit);
        c.caption = "Invaild";
        c.style = vbCritical;
        c.count = count < 1 ? int16_t{1} : limit;
        c.countCorrected = true;
        return c;
    }
    c.count = static_cast<int16_t>(count);
    // The bounds as typed (a single would move one of eight digits), within the range of a result. An empty
    // value box is 0 (the other one holds a value).
    Figure bounds[2];
    const std::pair<const char*, const std::string*> boxes[] = {{kDummyMinCaption, &minText},
                                                                {kDummyMaxCaption, &maxText}};
    for (int i = 0; i < 2; ++i) {
        if (TrimStr(*boxes[i].second).empty()) continue;
        bounds[i] = TypedNumber(boxes[i].first, *boxes[i].second);
        if (bounds[i].refused) return refuse(bounds[i].message);
    }
    c.min = std::clamp<double>(bounds[0].value, -FLT_MAX, FLT_MAX);
    c.max = std::clamp<double>(bounds[1].value, -FLT_MAX, FLT_MAX);
    c.boundsRead = true;
    if (c.max < c.min) {
        c.message = kLowerAboveUpperText;
        c.style = vbCritical;
        return c;
    }
    if (c.max == c.min) {
        c.message = kLowerEqualsUpperText;
        c.style = vbCritical;
        return c;
    }
    if (!HasDummyReadings(c.min, c.max)) {
        c.message = kNoDummyReadingsText;
        c.style = vbCritical;
        return c;
    }
    if (HasTooSmallDummyReadings(c.min, c.max)) {
        c.message = kTooSmallDummyReadingsText;
        c.style = vbCritical;
        return c;
    }
    c.ok = true;
    return c;
}

}  // namespace kv
