#pragma once
// The results text file (.RES): the measured results of an experiment, trials by samples, as plain text that
// can be prepared or kept outside the program. The per-trial analysis values (sample 0) do not travel.
#include <string>

#include "core/experiment_record.h"

namespace kv {

// Writes the results of `r` to `path` (through a temporary file beside it). The first line names the file
// written. A failure is reported in a message and leaves any old file as it was; the result is then false.
// CurrentFileName is set back to the experiment's own file name (the dialog left the results file's name
// there), so that the main screen and the page footers keep naming the experiment.
bool ExportResults(ExperimentRecord& r, const std::string& path);

// Reads a results file into ResultData and, for an experiment without results, sets NumResultsPerTrial.
// Every outcome is told in a message box. The whole file is read and checked, and both questions answered,
// before the experiment's results are cleared: a file that fails or a No leaves them as they were. The
// result is true when results were stored. CurrentFileName is set back as by ExportResults.
bool ImportResults(ExperimentRecord& r, const std::string& path);

}  // namespace kv
