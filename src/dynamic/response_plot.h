#pragma once
// The response plot of one trial of a dynamic experiment: the response against the signal value, one line
// per noise level through the averages of its repetitions, and the fitted response line.
#include <optional>

#include "dynamic/dynamic_analysis.h"
#include "platform/chart/chart_model.h"

namespace kv {

// The average response of trial t at signal level h and noise level j (over the cell's repetitions).
double CellAverage(const ExperimentRecord& r, int trial, int signal, int noise);

// The x-y chart of trial t: sets 1 to NumNoiseLevels the noise levels, then the line the analysis fitted to
// the trial when given.
ChartModel ResponsePlotModel(const ExperimentRecord& r, int trial, const std::optional<DCTrialResult>& fit);

}  // namespace kv
