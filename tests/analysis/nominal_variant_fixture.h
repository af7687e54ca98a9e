#pragma once
// A nominal S/N analysis worked by hand from its results, for the back-transformation of variant II.
//
// L8, factors A (column 1) and B (column 2), columns 3 to 7 unused (the error). Every trial's results are
// 10 - d, 10 and 10 + d, so Ve' = d^2, variant II's S/N is -20 log10(d), and the grand average of all results
// is 10. The two trials of each cell have d whose product is a power of ten, so each cell averages a whole
// S/N: A1B1 d 2 and .5 (0 dB), A1B2 .2 and .05 (20 dB), A2B1 .4 and .025 (20 dB), A2B2 .02 and .005 (40 dB).
// A averages 10 / 30 dB, B 10 / 30 dB, the grand average is 20 dB: the optimum A2 B2 expects 20 + 10 + 10 =
// 40 dB, MSD = 10^-4 = Ve', Yexp = .01, and the pair about the grand average is (9.99, 10.01).
#include <memory>
#include <vector>

#include "analysis/level_averages.h"
#include "analysis/trial_values.h"
#include "analysis_fixture.h"

namespace kv::testing {

inline const std::vector<double> kNominalL8Deviations = {2, .5, .2, .05, .4, .025, .02, .005};

// The analysis of that L8 by the nominal S/N `variant`, through its main effects and ANOVA; null when the
// per-trial values could not be computed.
inline std::unique_ptr<Experiment> NominalVariantL8(int16_t variant) {
    auto e = std::make_unique<Experiment>(kL8);
    for (int c = 3; c <= 7; ++c) e->MarkUnused(c);
    std::vector<std::vector<float>> rows;
    for (double d : kNominalL8Deviations)
        rows.push_back({static_cast<float>(10 - d), 10.0f, static_cast<float>(10 + d)});
    e->Results(rows);
    e->r.StandardAnalysis = 0;
    e->r.DataType = 2;
    e->a.NominalSNType = e->a.NominalSNTypeShown = variant;
    BeginTrialValues(e->r, e->a);
    if (!ComputeTrialValues(e->r, e->a, kQCNominal).ok) return nullptr;
    ApplyEffectiveQC(e->r, e->a);
    RunAnova(*e);
    return e;
}

}  // namespace kv::testing
