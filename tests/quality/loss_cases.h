#pragma once
// Loss records of the worked cases, for the loss estimate, diagram and report tests.
#include "quality/loss.h"

namespace kv::testing {

inline LossRecord NominalInputs(double target, double tolerance, double cost, double units, double currentSN,
                                double newSN) {
    LossRecord r;
    r.LossTarget = target;
    r.LossTolerance = tolerance;
    r.LossRejectionCost = cost;
    r.LossUnitsPerMonth = units;
    r.LossCurrentSN = currentSN;
    r.LossNewSN = newSN;
    return r;
}

// The nominal input screen's defaults, estimated.
inline LossRecord NominalDefaultsEstimated() {
    LossRecord r = NominalInputs(70, 20, 45, 20000, -20.7, -18.58);
    EstimateNominalLoss(r);
    return r;
}

// The general input screen's defaults (not estimated).
inline LossRecord GeneralDefaults() {
    LossRecord r;
    r.LossCurrentPerUnitGiven = 5;
    r.LossUnitsPerMonth = 20000;
    r.LossCurrentSN = -20.7;
    r.LossNewSN = -18.58;
    return r;
}

}  // namespace kv::testing
