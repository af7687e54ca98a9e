#include "analysis/sn_floors.h"

#include "platform/basic/conversions.h"

namespace kv {

SNFloors FloorsOf(const std::vector<std::optional<Bounded>>& own) {
    SNFloors f;
    const Bounded* highest = nullptr;
    const Bounded* lowest = nullptr;
    for (size_t i = 0; i < own.size(); ++i) {
        if (!own[i]) continue;
        const Bounded& v = *own[i];
        if (highest == nullptr || v.value > highest->value) {
            highest = &v;
            f.topFrom = static_cast<int16_t>(i + 1);
        }
        if (lowest == nullptr || v.value < lowest->value) {
            lowest = &v;
            f.bottomFrom = static_cast<int16_t>(i + 1);
        }
    }
    const Bounded margin = ExactValue(kSNFloorMargin);
    if (highest != nullptr) {
        f.top = *highest + margin;
        f.topFromSN = highest->value;
    }
    if (lowest != nullptr) {
        f.bottom = *lowest - margin;
        f.bottomFromSN = lowest->value;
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

std::string FloorTakenText(const SNFloors& f, bool top, bool many, bool best) {
    // The figures as the results screen shows each trial's value.
    const auto dB = [](double v) { return TrimStr(CutKeepingDigits(v)) + " dB"; };
    const Bounded& value = top ? f.top : f.bottom;
    const int16_t from = top ? f.topFrom : f.bottomFrom;
    std::string text =
        std::string(" For this analysis ") + (many ? "they are" : "it is") + " taken as " + dB(value.value);
    if (from == 0) return text + ", as no trial has an S/N ratio of its own to measure from.";
    text += ", 70 dB " + std::string(top ? "above the highest" : "below the lowest") +
            " S/N ratio of the other trials (" + dB(top ? f.topFromSN : f.bottomFromSN) + ", trial " +
            std::to_string(from) + "), so that " + (many ? "they rank " : "it ranks ");
    if (top) return text + "above every other trial.";
    if (!best) return text + "below every other trial.";
    return text + "first: the smaller this S/N ratio, the better.";
}

}  // namespace kv
