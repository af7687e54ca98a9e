#pragma once
// Writing the condition files from the conditions screen: the questions and messages around the engine's
// writer (design/conditions.h).
#include <string>

#include "core/experiment_record.h"

namespace kv {

// Write the trial (.TRL) or noise (.OUT) condition file at `path` with today's date. A file that exists
// already is replaced only when the user agrees to "This file already exists. Overwrite?"; a file that cannot
// be written is told in a message and any old file stays as it was. True when the file was written.
bool WriteTrialConditions(ExperimentRecord& r, const std::string& path, const Table<int16_t>& order,
                          const std::string& note);
bool WriteNoiseConditions(ExperimentRecord& r, const std::string& path, const Table<int16_t>& order,
                          const std::string& note);

}  // namespace kv
