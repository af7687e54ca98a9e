#pragma once
// Dynamic experiments for the tests: a record with a signal, noise levels, repetitions and a response
// equation, and results written trial by trial in the stored sample order.
#include <memory>
#include <vector>

#include "core/experiment_record.h"

namespace kv::testing {

inline std::unique_ptr<ExperimentRecord> DynamicRecord(const std::vector<double>& signal, int noiseLevels,
                                                       int perCell, uint8_t equation, float reference = 0) {
    auto r = std::make_unique<ExperimentRecord>();
    r->NumSignalLevels = static_cast<int16_t>(signal.size());
    r->NumNoiseLevels = static_cast<int16_t>(noiseLevels);
    r->NumResultsPerCell = static_cast<int16_t>(perCell);
    r->SignalValue.ReDim(1, r->NumSignalLevels);
    for (size_t h = 0; h < signal.size(); ++h) r->SignalValue(static_cast<int>(h) + 1) = signal[h];
    r->DCEquationType = equation;
    r->DCReference = reference;
    r->NumResultsPerTrial = static_cast<int16_t>(DynamicSampleCount(*r));
    r->NumTrials = 1;
    return r;
}

inline void SetTrials(ExperimentRecord& r, const std::vector<std::vector<double>>& rows) {
    r.NumTrials = static_cast<int16_t>(rows.size());
    for (size_t t = 0; t < rows.size(); ++t)
        for (size_t s = 0; s < rows[t].size(); ++s)
            r.ResultData(static_cast<int>(s) + 1, static_cast<int>(t) + 1) = static_cast<float>(rows[t][s]);
}

}  // namespace kv::testing
