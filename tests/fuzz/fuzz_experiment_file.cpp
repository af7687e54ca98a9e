// The experiment-file opener (both readers) on arbitrary bytes. A file is either read or refused with a
// reason; a refusal leaves the record as it was. A file that is read is saved and opened again: the second
// save must give the same bytes as the first, so that no experiment changes from save to save.
//
// The record is large: one record and one scratch record serve the whole run, the record put back before
// each input, so that every input runs as it would alone.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/experiment_file.h"
#include "fuzz_input.h"

namespace {

using namespace kv;

fuzz::Kept<ExperimentRecord> record, scratch;

// Opens `path` as a recent-file entry does (the opener empties every part a file fills).
ReadOutcome Open(const std::string& path) {
    ExperimentRecord& r = record.Get();
    r.UseOpenedPath = -1;
    r.OpenedPath = path;
    return Readkv4(r, scratch.Get());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietMessages();
    const fuzz::MemoryFile input(data, size);
    record.Fresh();
    ReadOutcome read = Open(input.Path());
    if (!read) {
        // Refused: nothing of the file entered the record, and the reason is told.
        if (read.reason.empty() || record.Get().NumTrials != 0 || !record.Get().CurrentFilePath.empty())
            std::abort();
        return 0;
    }
    std::string saved;
    try {
        saved = ExperimentFileBytes(record.Get());
    } catch (...) {
        return 0;  // a record the layout cannot hold is refused by the writer, which says so
    }
    const fuzz::MemoryFile once(saved);
    read = Open(once.Path());
    if (!read) std::abort();  // what was saved must open again
    if (ExperimentFileBytes(record.Get()) != saved) std::abort();
    return 0;
}
