// The reader of the interaction columns of the three-level arrays (DATA-2TB) on arbitrary bytes, for the
// L27 and the L9. Either every pair gets two different interaction columns within the array, neither of
// them one of the pair, or the file is refused with a reason and the table stays as it was; the pair lists
// the dialog shows are then built from the table.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "design/interactions.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kv;
    const fuzz::MemoryFile input(data, size);
    for (const char* array : {"L27", "L9"}) {
        const int columns = ThreeLevelColumns(array);
        ThreeLevelTable table = EmptyThreeLevelTable();
        table(2, 1, 1) = 99;  // a mark that a refusal must leave in place
        std::string problem;
        if (!ReadThreeLevelInteractions(input.Path(), columns, table, problem)) {
            if (problem.empty() || table(2, 1, 1) != 99) std::abort();
            continue;
        }
        for (int i = 2; i <= columns; ++i)
            for (int j = 1; j < i; ++j) {
                const int a = table(i, j, 1), b = table(i, j, 2);
                if (a < 1 || a > columns || b < 1 || b > columns || a == b || a == i || a == j || b == i ||
                    b == j)
                    std::abort();
            }
        for (int c = 1; c <= columns; ++c)
            for (const ThreeLevelPair& p : PairsWithInteractionColumn(table, columns, c))
                if (p.first < 1 || p.first > columns || p.second < 1 || p.second >= p.first) std::abort();
    }
    return 0;
}
