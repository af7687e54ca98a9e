#include "design/array_names.h"

#include <cmath>

namespace kv {
namespace {

struct NamedSize {
    int trials, columns;
    const char* name;
};

constexpr NamedSize kNamedSizes[] = {
    {4, 3, "L4"},    {8, 7, "L8"},    {12, 11, "L12"}, {16, 15, "L16"}, {9, 4, "L9"},
    {32, 31, "L32"}, {18, 8, "L18"},  {27, 13, "L27"}, {16, 5, "M16"},  {32, 10, "M32"},
    {64, 63, "L64"}, {54, 26, "L54"}, {81, 40, "L81"},
};

// Columns that the automatic design combines with a partner into one four-level column (the third column of
// each triple, their interaction, is given up to it). Column 13 with 16 serves the L32 designs.
struct FourLevelPair {
    int column, partner;
};
constexpr FourLevelPair kFourLevelPairs[] = {{1, 2}, {4, 8}, {6, 11}, {7, 9}, {13, 16}};

int PartnerOf(int column) {
    for (const FourLevelPair& p : kFourLevelPairs)
        if (p.column == column) return p.partner;
    return 0;
}

uint8_t CombinedLevel(uint8_t a, uint8_t b) {
    if (a == 1 && b == 1) return 1;
    if (a == 1 && b == 2) return 2;
    if (a == 2 && b == 1) return 3;
    if (a == 2 && b == 2) return 4;
    return 0;
}

void Recode(Table2<uint8_t>& t, int rows, int c, uint8_t from, uint8_t to) {
    for (int r = 1; r <= rows; ++r)
        if (t(r, c) == from) t(r, c) = to;
}

void ClearColumn(Table2<uint8_t>& t, int rows, int c) {
    for (int r = 1; r <= rows; ++r) t(r, c) = 0;
}

}  // namespace

std::string ArrayNameForSizes(int trials, int columns) {
    for (const NamedSize& s : kNamedSizes)
        if (s.trials == trials && s.columns == columns) return s.name;
    return {};
}

void SetInnerArrayName(ExperimentRecord& r) {
    const std::string name = ArrayNameForSizes(r.NumTrials, r.NumColumns);
    if (!name.empty()) r.CurrentArrayName = name;
}

void SetOuterArrayName(ExperimentRecord& r) {
    const std::string name = ArrayNameForSizes(r.NumOuterTrials, r.NumOuterColumns);
    if (!name.empty()) r.OuterArrayName = name;
}

void MarkTableColumns(Table2<uint8_t>& table, const Table<int16_t>& status, int rows, int columns,
                      const std::string& mode, const Table<float>& autoColumnCode) {
    if (mode == "AUTO") {
        for (int c = 1; c <= columns; ++c) {
            const float k = autoColumnCode.InBounds(c) ? autoColumnCode(c) : 0.0f;
            const int n = static_cast<int>(std::floor(k));
            if (k == 0.0f || k == -2.0f) ClearColumn(table, rows, c);
            if (n == 2) Recode(table, rows, c, 3, 1);
            if (n == 3) Recode(table, rows, c, 4, 1);
            if (n == 4 || n == 23) {
                const int partner = PartnerOf(c);
                // A partner beyond the table would be read out of bounds: the column then stays as it is.
                if (partner != 0 && partner <= columns)
                    for (int r = 1; r <= rows; ++r)
                        table(r, c) = CombinedLevel(table(r, c), table(r, partner));
            }
            if (n == 23) Recode(table, rows, c, 4, 1);
        }
    }
    for (int c = 1; c <= columns; ++c) {
        const int16_t s = status.InBounds(c) ? status(c) : 0;
        if (s == -1 || s == -2) ClearColumn(table, rows, c);
    }
}

bool RowMayInteract(const InteractionRowTexts& row) {
    static const std::string kNoLevel = "------------";
    auto free = [](const std::string& s) { return s.empty() || s == kNoLevel; };
    return row.level1 != "*UNUSED*" && free(row.level3) && free(row.level4);
}

}  // namespace kv
