#pragma once
// The floors that rank a trial whose S/N ratio has no finite value, for the static S/N analysis and the
// dynamic one alike. A perfect trial (nothing to deviate: an MSD or an error variance of 0) would have an
// infinite S/N: it is taken 70 dB beyond the S/N of the trials that have one of their own, on the side its
// S/N would lie, so that it ranks first. Measured from the experiment's own trials, the floors move with the
// units of the results, as every other S/N does, and they follow the other trials continuously. Where no
// trial has an S/N of its own they are 70 and -70 dB. A nominal III trial without a ratio (NB2 of 0 or below)
// ranks last: its ratio is the same in any unit, so it is taken as -70 dB wherever that lies below every
// trial with an S/N of its own, and 70 dB below the lowest of them only where they reach down to -70 dB.
// A bigger-is-better trial holding a result of 0 (1/Y^2 infinite) is worse than every trial without one, and
// all such trials are equally bad: each is taken 70 dB below the lowest of the trials without a 0, a margin
// the same in every unit, so that the analysis gives the same F and choices on the results in any unit.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/basic/bounded_number.h"

namespace kv {

inline constexpr int64_t kSNFloorMargin = 70;  // dB

// How a trial's S/N came about.
enum class SNKind {
    Own,         // its own formula
    Perfect,     // an MSD or a variance of 0: the floor on the side of the best
    NoRatio,     // nominal III, NB2 of 0 or below: the floor on the side of the worst
    ZeroResult,  // bigger is better with a result of 0: the bottom floor, below every other trial
};

// The S/N the floors give, each with the trial it is measured from (0 where no trial has an S/N of its own)
// and that trial's S/N. Each floor's bound is that of the trial it is measured from.
struct SNFloors {
    BoundedNumber top{ExactNumber(kSNFloorMargin), 0};
    BoundedNumber bottom{ExactNumber(-kSNFloorMargin), 0};
    BoundedNumber noRatio{ExactNumber(-kSNFloorMargin), 0};
    int16_t topFrom = 0, bottomFrom = 0;
    BoundedNumber topFromSN, bottomFromSN;
    bool noRatioMeasured = false;  // the no-ratio floor lies 70 dB below the lowest trial, not at -70 dB
};

// The floors of a set of trials (trial t at t - 1): each trial's own S/N with its bound, none where the
// trial has no S/N of its own.
SNFloors FloorsOf(const std::vector<std::optional<BoundedNumber>>& own);

// "trial 3" or "trials 2, 4, 7".
std::string TrialList(const std::vector<int16_t>& trials);

// Which floor a trial took.
enum class FloorTaken { Top, Bottom, NoRatio };

// The notice's sentence of what a floor took and why, for one trial or several (`many`): " For this analysis
// it is taken as 74.771 dB, 70 dB above the highest S/N ratio of the other trials (4.771 dB, trial 7), so
// that it ranks above every other trial." `best` says the trials rank first: at the bottom floor that is an
// S/N whose smaller values are better.
std::string FloorTakenText(const SNFloors& floors, FloorTaken which, bool many, bool best);

}  // namespace kv
