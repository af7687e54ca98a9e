#pragma once
// The example experiments installed with the program. They are built here rather than typed as files so that
// the tool that writes data/samples/ and the tests that read them back share one description.
#include <string>
#include <vector>

#include "core/experiment_record.h"

namespace kv {

// Each builder starts from a cleanly reset record.
void BuildPistonExperiment(ExperimentRecord& r);   // L8, six factors, three wear results per trial
void BuildMoldingExperiment(ExperimentRecord& r);  // L9 inner array, L4 outer array of noise factors
void BuildSensorExperiment(ExperimentRecord& r);   // L9 with a signal factor and two noise levels
void BuildCoatingExperiment(ExperimentRecord& r);  // L4 with three evaluation criteria

struct SampleExperiment {
    std::string fileName;
    void (*build)(ExperimentRecord&);
};
const std::vector<SampleExperiment>& SampleExperiments();

}  // namespace kv
