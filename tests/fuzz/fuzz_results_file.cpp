// The results import on arbitrary bytes, into a fresh experiment of 8 trials and 3 results each. The file is
// read whole before anything is stored; a refusal leaves the results as they were.
#include <cstdint>
#include <cstdlib>

#include "core/results_file.h"
#include "fuzz_input.h"

namespace {
kv::fuzz::Kept<kv::ExperimentRecord> record;  // one for the run: the record is large
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kv;
    fuzz::QuietMessages();
    const fuzz::MemoryFile input(data, size);
    ExperimentRecord* r = &record.Fresh();
    r->NumTrials = 8;
    r->NumResultsPerTrial = 3;
    r->ResultData(1, 1) = 42;
    ResultsFileTable table;
    if (const ReadOutcome read = ReadResultsFile(input.Path(), table); !read) {
        if (!table.values.empty()) std::abort();
        // A refusal quotes a few dozen characters of what the file holds, never a whole line of it.
        if (read.reason.size() > 1000) std::abort();
        return 0;
    }
    if (table.rows < 4 || table.rows > kMaxTrials || table.cols < 1 || table.cols > kMaxSamples ||
        table.values.size() != static_cast<size_t>(table.rows) * static_cast<size_t>(table.cols))
        std::abort();
    // Every value read is one a result can keep: none beyond the single range, none that a single holds as 0.
    for (const float v : table.values)
        if (FitOfResult(v) != ResultFit::Fits) std::abort();
    StoreImportedResults(*r, table);
    if (r->NumResultsPerTrial != 3) std::abort();
    return 0;
}
