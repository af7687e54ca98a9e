#include "results/dummy_data.h"

#include <algorithm>
#include <cmath>

#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"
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

int DummyDecimals(float min, float max) {
    // Two decimals where they keep four significant digits of the range; where they would lose them (a range
    // below 10, readings in thousandths), the decimals that keep four.
    const double range = DecimalOfSingle(max) - DecimalOfSingle(min);
    int decimals = 2;
    while (!KeepsSignificantDigits(range, decimals, 4)) ++decimals;
    return decimals;
}

float DummyReading(float min, float max, float u) {
    // The bounds as the decimals the user typed (1.1, not the single nearest to it), so that a reading drawn
    // at u = 0 is the lower bound itself and no reading reaches the upper one.
    const double lo = DecimalOfSingle(min), hi = DecimalOfSingle(max);
    const double unit = std::pow(10.0, DummyDecimals(min, max));
    const double scaled = (lo + (hi - lo) * static_cast<double>(u)) * unit;
    double whole = std::floor(scaled);
    if (scaled - whole > 1.0 - 1e-9) whole += 1.0;  // a hair below a whole number counts as on it
    // A lower bound with more decimals than the readings have: the first reading from it up.
    const double first = std::ceil(lo * unit - 1e-9 * std::max(1.0, std::fabs(lo * unit)));
    return static_cast<float>(std::max(whole, first) / unit);
}

std::string DummyCountText(int16_t limit) {
    return "The number of samples must be between 1 and " + std::to_string(limit) +
           ".  Please recheck and try again.";
}

DummyEntryCheck CheckDummyEntries(const std::string& countText, const std::string& minText,
                                  const std::string& maxText, int16_t limit) {
    DummyEntryCheck c;
    // The boxes filter typed keys, but a text pasted past the filter may hold any number.
    auto number = [](const std::string& s) { return ValSaturated(s); };
    if (minText.empty() && maxText.empty()) {
        c.message = kNoDummyValuesText;
        c.caption = "Invalid";
        c.style = vbCritical;
        return c;
    }
    const double count = Fix(number(countText));
    if (count < 1 || count > limit) {
        c.message = DummyCountText(limit);
        c.caption = "Invaild";
        c.style = vbCritical;
        c.count = count < 1 ? int16_t{1} : limit;
        c.countCorrected = true;
        return c;
    }
    c.count = static_cast<int16_t>(count);
    c.max = SaturatedSingle(number(maxText));
    c.min = SaturatedSingle(number(minText));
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
    c.ok = true;
    return c;
}

}  // namespace kv
