// The readers of the data files on arbitrary bytes: an array file (rows, columns, then the levels) and the
// interaction table of the two-level arrays. Either the file is taken, with every count and level within its
// bounds, or it is refused with a reason and nothing of it is kept.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/shell_utilities.h"
#include "design/array_editor.h"
#include "fuzz_input.h"

namespace {
// One of each for the run, put back before every input: the record is large.
kv::fuzz::Kept<kv::AppState> app;
kv::fuzz::Kept<kv::ExperimentRecord> record;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kv;
    const fuzz::MemoryFile input(data, size);

    Table2<uint8_t> levels(1, kMaxTrials, 1, kMaxColumns);
    int16_t rows = 0, columns = 0;
    std::string problem;
    if (ReadArrayDataFile(input.Path(), levels, rows, columns, problem)) {
        if (rows < 1 || rows > kMaxTrials || columns < 1 || columns > kMaxColumns || !problem.empty())
            std::abort();
        for (int t = 1; t <= rows; ++t)
            for (int c = 1; c <= columns; ++c)
                if (levels(t, c) > kMaxLevels) std::abort();
    } else if (problem.empty() || rows != 0 || columns != 0) {
        std::abort();
    }

    LoadInteractionTable64From(input.Path(), app.Fresh(), record.Fresh());
    return 0;
}
