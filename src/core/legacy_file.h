#pragma once
// The reader of experiment files of version 4.7 and older. The program never writes this layout: an
// experiment read from it is saved in the current version.
#include "core/experiment_file.h"

namespace kv {

class TextFileReader;

// Reads the older layout from `in`, positioned after the version value of a 4.7 file or at the beginning of a
// file without a version line. Every count is checked before it is stored. A refusal leaves a partial read,
// which the caller drops (Readkv4 reads into a fresh record).
ReadOutcome initread(ExperimentRecord& r, TextFileReader& in);

}  // namespace kv
