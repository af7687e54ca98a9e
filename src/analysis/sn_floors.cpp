/*
 * Finds the extremes of the trials' own S/N ratios, sets the floors from them and words the notice
 * that explains a floor. FloorTakenText picks its wording from the trial numbers and the
 * noRatioMeasured flag that FloorsOf leaves in SNFloors, so the two must change together.
 */
#include "analysis/sn_floors.h"

namespace kv {

SNFloors FloorsOf(const std::vector<std::optional<BoundedNumber>>& own) {
    SNFloors f;
    const BoundedNumber* highest = nullptr;
    const BoundedNumber* lowest = nullptr;
    for (size_t i = 0; i < own.size(); ++i) {
        if (!own[i]) continue;
        const BoundedNumber& v = *own[i];
        // The comparison is strict and on held values alone, so of equal ratios the earliest trial
        // is the one named.
        if (highest == nullptr || v.held > highest->held) {
            highest = &v;
            f.topFrom = static_cast<int16_t>(i + 1);
        }
        if (lowest == nullptr || v.held < lowest->held) {
            lowest = &v;
            f.bottomFrom = static_cast<int16_t>(i + 1);
        }
    }
    const BoundedNumber margin{ExactNumber(kSNFloorMargin), 0};
    if (highest != nullptr) {
        f.top = *highest + margin;
        f.topFromSN = *highest;
    }
    if (lowest != nullptr) {
        f.bottom = *lowest - margin;
        f.bottomFromSN = *lowest;
        // -70 dB ranks a trial without a ratio below every other trial only where all of them lie above it,
        // beyond their bounds.
        f.noRatioMeasured = !DecidablyAbove(*lowest, f.noRatio);
        // With a lowest ratio of -65 dB the floor stays at -70; with -75 it becomes -145, and with
        // exactly -70 it becomes -140.
        if (f.noRatioMeasured) f.noRatio = f.bottom;
    }
    return f;
}

std::string TrialList(const std::vector<int16_t>& trials) {
    std::string list = trials.size() > 1 ? "trials " : "trial ";
    for (size_t i = 0; i < trials.size(); ++i) {
        if (i) list += ", ";
        list += std::to_string(trials[i]);
    }
    return list;
}

std::string FloorTakenText(const SNFloors& f, FloorTaken which, bool many, bool best) {
    // The figures as the results screen shows each trial's value.
    const auto dB = [](const BoundedNumber& v) { return CutBoundedKeepingDigits(v).text + " dB"; };
    const bool top = which == FloorTaken::Top;
    const BoundedNumber& value = top ? f.top : which == FloorTaken::Bottom ? f.bottom : f.noRatio;
    const int16_t from = top ? f.topFrom : f.bottomFrom;
    std::string text =
        std::string(" For this analysis ") + (many ? "they are" : "it is") + " taken as " + dB(value);
    // Trial numbers start at 1, so 0 means FloorsOf found no ratio and its defaults stand.
    if (from == 0) return text + ", as no trial has an S/N ratio of its own to measure from.";
    // A floor left at -70 dB lies at no set distance from the lowest trial, so the text says only
    // "below".
    const bool fixed = which == FloorTaken::NoRatio && !f.noRatioMeasured;
    text += std::string(fixed ? ", below"
                        : top ? ", 70 dB above"
                              : ", 70 dB below") +
            (top ? " the highest" : " the lowest") + " S/N ratio of the other trials (" +
            dB(top ? f.topFromSN : f.bottomFromSN) + ", trial " + std::to_string(from) + "), so that " +
            (many ? "they rank " : "it ranks ");
    if (top) return text + "above every other trial.";
    if (!best) return text + "below every other trial.";
    return text + "first: the smaller this S/N ratio, the better.";
}

}  // namespace kv
