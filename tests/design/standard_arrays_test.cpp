// The installed arrays and interaction tables: the committed files in data/ are read as the program reads
// them and checked for the properties the design screens rely on; the generator must reproduce them byte
// for byte; and a single wrong level must be caught by the same checks.
#include "datagen/standard_arrays.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/basic/text_file.h"

namespace kv {
namespace {

using Problems = std::vector<std::string>;

// The source tree's data folder: KV_SOURCE_DIR when the runner sets it, else found from this file's place.
std::string DataPath(const std::string& name) {
    const char* root = std::getenv("KV_SOURCE_DIR");
    if (root && *root) return std::string(root) + "/data/" + name;
    const std::string here = __FILE__;
    return here.substr(0, here.rfind("/tests/")) + "/data/" + name;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The lines of a file, each of which must end in CR LF; and the number of comma-separated values on each.
std::vector<int> ValuesPerLine(const std::string& bytes, std::string& problem) {
    std::vector<int> counts;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            problem = "a line without CR LF at the end of the file";
            break;
        }
        const std::string line = bytes.substr(start, end - start);
        if (line.find('\n') != std::string::npos || line.find('\r') != std::string::npos)
            problem = "a bare line end";
        int n = 1;
        for (char ch : line) n += ch == ',';
        counts.push_back(n);
        start = end + 2;
    }
    return counts;
}

// Reads n whole numbers with the program's sequential value reader.
std::vector<int> ReadNumbers(const std::string& path, int n) {
    TextFileReader in(path);
    std::vector<int> values;
    for (int i = 0; i < n; ++i) values.push_back(static_cast<int>(in.InputNumber()));
    return values;
}

OrthogonalArray ReadArrayFile(const std::string& name) {
    const std::string path = DataPath("DATA-" + name);
    TextFileReader in(path);
    OrthogonalArray a;
    a.name = name;
    a.rows = static_cast<int>(in.InputNumber());
    a.columns = static_cast<int>(in.InputNumber());
    for (int i = 0; i < a.rows * a.columns; ++i) a.cells.push_back(static_cast<uint8_t>(in.InputNumber()));
    return a;
}

struct ArrayCase {
    const char* name;
    int rows;
    int columns;
    int firstColumnLevels;  // L18, L54 and M32 start with one two-level column
    int otherLevels;
};

void PrintTo(const ArrayCase& c, std::ostream* os) { *os << c.name; }

const ArrayCase kArrays[] = {
    {"L4", 4, 3, 2, 2},    {"L8", 8, 7, 2, 2},    {"L9", 9, 4, 3, 3},    {"L12", 12, 11, 2, 2},
    {"L16", 16, 15, 2, 2}, {"M16", 16, 5, 4, 4},  {"L18", 18, 8, 2, 3},  {"L27", 27, 13, 3, 3},
    {"L32", 32, 31, 2, 2}, {"M32", 32, 10, 2, 4}, {"L54", 54, 26, 2, 3}, {"L64", 64, 63, 2, 2},
    {"L81", 81, 40, 3, 3},
};

// Trial 1 all level 1; every column uses exactly the levels 1 to s; every pair of columns shows each
// combination of levels equally often; columns with the same number of levels have the same total.
Problems ArrayProblems(const OrthogonalArray& a, const std::vector<int>& levels) {
    Problems p;
    for (int c = 1; c <= a.columns; ++c)
        if (a.Level(1, c) != 1) p.push_back("trial 1 column " + std::to_string(c) + " is not level 1");
    std::map<int, std::set<int>> totals;  // levels -> column totals
    for (int c = 1; c <= a.columns; ++c) {
        const int s = levels[static_cast<size_t>(c - 1)];
        int total = 0;
        for (int t = 1; t <= a.rows; ++t) {
            const int v = a.Level(t, c);
            if (v < 1 || v > s)
                p.push_back("column " + std::to_string(c) + " has level " + std::to_string(v));
            total += v;
        }
        totals[s].insert(total);
    }
    for (const auto& [s, set] : totals)
        if (set.size() != 1) p.push_back("columns of " + std::to_string(s) + " levels have unequal totals");
    for (int i = 1; i <= a.columns; ++i) {
        for (int j = i + 1; j <= a.columns; ++j) {
            const int si = levels[static_cast<size_t>(i - 1)], sj = levels[static_cast<size_t>(j - 1)];
            std::map<std::pair<int, int>, int> count;
            for (int t = 1; t <= a.rows; ++t) ++count[{a.Level(t, i), a.Level(t, j)}];
            const int expected = a.rows / (si * sj);
            bool balanced = static_cast<int>(count.size()) == si * sj;
            for (const auto& [pair, n] : count) balanced = balanced && n == expected;
            if (!balanced)
                p.push_back("columns " + std::to_string(i) + " and " + std::to_string(j) + " unbalanced");
        }
    }
    return p;
}

std::vector<int> LevelsOf(const ArrayCase& c) {
    std::vector<int> levels(static_cast<size_t>(c.columns), c.otherLevels);
    levels[0] = c.firstColumnLevels;
    return levels;
}

class StandardArrayFile : public ::testing::TestWithParam<ArrayCase> {};

TEST_P(StandardArrayFile, HasItsCountsOneTrialPerLineAndIsOrthogonal) {
    const ArrayCase& c = GetParam();
    std::string layoutProblem;
    const auto perLine = ValuesPerLine(ReadBytes(DataPath(std::string("DATA-") + c.name)), layoutProblem);
    EXPECT_EQ(layoutProblem, "");
    std::vector<int> expectedLayout(static_cast<size_t>(c.rows) + 1, c.columns);
    expectedLayout[0] = 2;
    EXPECT_EQ(perLine, expectedLayout);

    const OrthogonalArray a = ReadArrayFile(c.name);
    ASSERT_EQ(a.rows, c.rows);
    ASSERT_EQ(a.columns, c.columns);
    for (int col = 1; col <= a.columns; ++col)
        EXPECT_EQ(a.LevelCount(col), LevelsOf(c)[static_cast<size_t>(col - 1)]) << col;
    EXPECT_EQ(ArrayProblems(a, LevelsOf(c)), Problems{});
}

TEST_P(StandardArrayFile, OneChangedLevelIsCaught) {
    const ArrayCase& c = GetParam();
    const OrthogonalArray good = ReadArrayFile(c.name);
    const std::pair<int, int> cells[] = {{1, 1}, {c.rows, c.columns}, {c.rows / 2, c.columns / 2 + 1}};
    for (const auto& [t, col] : cells) {
        OrthogonalArray bad = good;
        const int s = LevelsOf(c)[static_cast<size_t>(col - 1)];
        bad.SetLevel(t, col, bad.Level(t, col) % s + 1);
        EXPECT_NE(ArrayProblems(bad, LevelsOf(c)), Problems{}) << "trial " << t << " column " << col;
    }
}

INSTANTIATE_TEST_SUITE_P(Data, StandardArrayFile, ::testing::ValuesIn(kArrays),
                         [](const auto& tp) { return std::string(tp.param.name); });

// The interaction table T(a, b) of the two-level arrays, as DATA-T64 gives it.
using Table64 = std::vector<std::vector<int>>;  // [a][b], 1 to 63

Table64 ReadTable64() {
    const auto v = ReadNumbers(DataPath("DATA-T64"), 63 * 63);
    Table64 t(64, std::vector<int>(64, 0));
    for (int a = 1; a <= 63; ++a)
        for (int b = 1; b <= 63; ++b)
            t[static_cast<size_t>(a)][static_cast<size_t>(b)] = v[static_cast<size_t>((a - 1) * 63 + b - 1)];
    return t;
}

// A column paired with itself has no interaction column; for two different columns of a two-level array
// the table names a third column of the same array whose level is 1 exactly where the two agree.
Problems Table64Problems(const Table64& t, const std::vector<OrthogonalArray>& arrays) {
    Problems p;
    for (int a = 1; a <= 63; ++a)
        if (t[static_cast<size_t>(a)][static_cast<size_t>(a)] != 0)
            p.push_back("diagonal " + std::to_string(a));
    for (const auto& arr : arrays) {
        for (int a = 1; a <= arr.columns; ++a) {
            for (int b = 1; b <= arr.columns; ++b) {
                if (a == b) continue;
                const int k = t[static_cast<size_t>(a)][static_cast<size_t>(b)];
                bool carries = k >= 1 && k <= arr.columns && k != a && k != b;
                for (int r = 1; carries && r <= arr.rows; ++r)
                    carries = arr.Level(r, k) == (arr.Level(r, a) == arr.Level(r, b) ? 1 : 2);
                if (!carries)
                    p.push_back(arr.name + ": T(" + std::to_string(a) + "," + std::to_string(b) +
                                ") = " + std::to_string(k));
            }
        }
    }
    return p;
}

std::vector<OrthogonalArray> TwoLevelArrays() {
    std::vector<OrthogonalArray> arrays;
    for (const char* n : {"L4", "L8", "L16", "L32", "L64"}) arrays.push_back(ReadArrayFile(n));
    return arrays;
}

TEST(InteractionTable64, NamesTheInteractionColumnOfEveryPairInEveryTwoLevelArray) {
    std::string layoutProblem;
    EXPECT_EQ(ValuesPerLine(ReadBytes(DataPath("DATA-T64")), layoutProblem), std::vector<int>(63, 63));
    EXPECT_EQ(layoutProblem, "");
    EXPECT_EQ(Table64Problems(ReadTable64(), TwoLevelArrays()), Problems{});
}

TEST(InteractionTable64, OneChangedEntryIsCaught) {
    const auto arrays = TwoLevelArrays();
    const Table64 good = ReadTable64();
    const std::pair<int, int> entries[] = {{1, 2}, {2, 1}, {5, 5}, {40, 63}, {62, 61}};
    for (const auto& [a, b] : entries) {
        Table64 bad = good;
        int& v = bad[static_cast<size_t>(a)][static_cast<size_t>(b)];
        v = v % 63 + 1;
        EXPECT_NE(Table64Problems(bad, arrays), Problems{}) << a << "," << b;
    }
}

// The column numbers the automatic design builds on: the triples that form four-level columns (the first
// two merged by the array editor, the third given up) and the interactions it offers.
TEST(InteractionTable64, HoldsTheTriplesAndInteractionsTheAutomaticDesignPlacesByNumber) {
    const Table64 t = ReadTable64();
    const int triples[][3] = {
        {1, 2, 3},    {4, 8, 12},   {6, 11, 13}, {7, 9, 14},  {13, 16, 29},  // four-level upgrades
        {1, 4, 5},    {2, 4, 6},    {1, 8, 9},   {2, 8, 10},  {7, 8, 15},    // offered interactions
        {1, 16, 17},  {2, 16, 18},  {4, 16, 20}, {7, 16, 23}, {8, 16, 24},
        {11, 16, 27}, {14, 16, 30}, {4, 5, 1},   {6, 7, 1},   {5, 6, 3},  // columns 4 to 7 pair into 1, 2, 3
    };
    for (const auto& tr : triples)
        EXPECT_EQ(t[static_cast<size_t>(tr[0])][static_cast<size_t>(tr[1])], tr[2]) << tr[0] << "x" << tr[1];
}

// Merging two two-level columns as the array editor does: (1,1) 1, (1,2) 2, (2,1) 3, (2,2) 4.
std::vector<int> Merged(const OrthogonalArray& a, int c, int partner) {
    std::vector<int> v;
    for (int t = 1; t <= a.rows; ++t) v.push_back(2 * (a.Level(t, c) - 1) + a.Level(t, partner));
    return v;
}

OrthogonalArray Assemble(const std::string& name, const std::vector<std::vector<int>>& columns) {
    OrthogonalArray a;
    a.name = name;
    a.rows = static_cast<int>(columns[0].size());
    a.columns = static_cast<int>(columns.size());
    a.cells.resize(static_cast<size_t>(a.rows * a.columns));
    for (int c = 1; c <= a.columns; ++c)
        for (int t = 1; t <= a.rows; ++t)
            a.SetLevel(t, c, columns[static_cast<size_t>(c - 1)][static_cast<size_t>(t - 1)]);
    return a;
}

// The upgraded L16 and L32 layouts stay orthogonal: four-level columns merged from the editor's pairs, the
// third column of each triple given up, the rest kept as two-level columns.
TEST(UpgradedTwoLevelArrays, StayOrthogonalWithTheirFourLevelColumns) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> pairs;
        std::vector<int> givenUp;
    };
    const Case cases[] = {
        {"L16", {{1, 2}, {4, 8}, {6, 11}, {7, 9}}, {3, 12, 13, 14}},
        {"L32", {{1, 2}, {4, 8}, {7, 9}, {13, 16}}, {3, 12, 14, 29}},
    };
    for (const auto& c : cases) {
        const OrthogonalArray a = ReadArrayFile(c.name);
        std::vector<std::vector<int>> columns;
        std::vector<int> levels;
        std::set<int> used(c.givenUp.begin(), c.givenUp.end());
        for (const auto& [col, partner] : c.pairs) {
            columns.push_back(Merged(a, col, partner));
            levels.push_back(4);
            used.insert(col);
            used.insert(partner);
        }
        for (int col = 1; col <= a.columns; ++col) {
            if (used.count(col)) continue;
            std::vector<int> v;
            for (int t = 1; t <= a.rows; ++t) v.push_back(a.Level(t, col));
            columns.push_back(v);
            levels.push_back(2);
        }
        EXPECT_EQ(ArrayProblems(Assemble(c.name, columns), levels), Problems{}) << c.name;
    }
}

// M16 is the customary modified L16: each of its columns merges a pair of L16 columns.
TEST(UpgradedTwoLevelArrays, M16IsL16MergedInPairs) {
    const OrthogonalArray l16 = ReadArrayFile("L16");
    const OrthogonalArray m16 = ReadArrayFile("M16");
    const std::pair<int, int> pairs[] = {{1, 2}, {4, 8}, {5, 10}, {7, 9}, {6, 11}};
    for (int c = 1; c <= 5; ++c) {
        std::vector<int> column;
        for (int t = 1; t <= 16; ++t) column.push_back(m16.Level(t, c));
        EXPECT_EQ(column, Merged(l16, pairs[c - 1].first, pairs[c - 1].second)) << c;
    }
}

// In L18 and L54 the two-level column and the first three-level column together form a six-level factor
// that is balanced against every other column, so their interaction can be studied without confounding.
TEST(UpgradedTwoLevelArrays, FirstTwoColumnsOfL18AndL54AreFreeOfTheOthers) {
    for (const char* name : {"L18", "L54"}) {
        const OrthogonalArray a = ReadArrayFile(name);
        for (int c = 3; c <= a.columns; ++c) {
            std::map<std::vector<int>, int> count;
            for (int t = 1; t <= a.rows; ++t) ++count[{a.Level(t, 1), a.Level(t, 2), a.Level(t, c)}];
            bool balanced = count.size() == 18u;
            for (const auto& [levels, n] : count) balanced = balanced && n == a.rows / 18;
            EXPECT_TRUE(balanced) << name << " column " << c;
        }
    }
}

// DATA-2TB: for each pair i > j of L27 (and of L9 for the first six pairs), the two columns that carry the
// interaction, that is the other columns whose level is fixed by the levels of i and j.
Problems ThreeLevelTableProblems(const std::vector<int>& values, const OrthogonalArray& a) {
    Problems p;
    size_t next = 0;
    for (int i = 2; i <= a.columns; ++i) {
        for (int j = 1; j < i; ++j, next += 2) {
            std::set<int> carriers;
            for (int k = 1; k <= a.columns; ++k) {
                if (k == i || k == j) continue;
                std::map<std::pair<int, int>, int> seen;
                bool fixed = true;
                for (int t = 1; t <= a.rows && fixed; ++t) {
                    const auto [it, inserted] =
                        seen.emplace(std::make_pair(a.Level(t, i), a.Level(t, j)), a.Level(t, k));
                    fixed = inserted || it->second == a.Level(t, k);
                }
                if (fixed) carriers.insert(k);
            }
            const std::set<int> given = {values[next], values[next + 1]};
            if (given != carriers || values[next] == values[next + 1])
                p.push_back(a.name + ": pair " + std::to_string(i) + "," + std::to_string(j));
        }
    }
    return p;
}

TEST(ThreeLevelInteractions, GiveTheColumnsThatCarryEachInteractionInL9AndL27) {
    const auto values = ReadNumbers(DataPath("DATA-2TB"), 156);
    std::string layoutProblem;
    const auto perLine = ValuesPerLine(ReadBytes(DataPath("DATA-2TB")), layoutProblem);
    EXPECT_EQ(layoutProblem, "");
    int total = 0;
    for (int n : perLine) total += n;
    EXPECT_EQ(total, 156);
    EXPECT_EQ(ThreeLevelTableProblems(values, ReadArrayFile("L27")), Problems{});
    EXPECT_EQ(
        ThreeLevelTableProblems(std::vector<int>(values.begin(), values.begin() + 12), ReadArrayFile("L9")),
        Problems{});
}

TEST(ThreeLevelInteractions, OneChangedValueIsCaught) {
    const auto good = ReadNumbers(DataPath("DATA-2TB"), 156);
    const OrthogonalArray l27 = ReadArrayFile("L27");
    const OrthogonalArray l9 = ReadArrayFile("L9");
    for (size_t at : {size_t{0}, size_t{11}, size_t{77}, size_t{155}}) {
        auto bad = good;
        bad[at] = bad[at] % 13 + 1;
        EXPECT_NE(ThreeLevelTableProblems(bad, l27), Problems{}) << at;
        if (at < 12) {
            EXPECT_NE(ThreeLevelTableProblems(std::vector<int>(bad.begin(), bad.begin() + 12), l9),
                      Problems{});
        }
    }
}

TEST(Generator, ReproducesEveryCommittedDataFileExactly) {
    const auto files = InstalledDataFiles();
    ASSERT_EQ(files.size(), StandardArrayNames().size() + 2);
    for (const auto& f : files) EXPECT_EQ(ReadBytes(DataPath(f.name)), f.text) << f.name;
}

TEST(Generator, RefusesAnUnknownArrayName) { EXPECT_THROW(BuildStandardArray("L10"), std::invalid_argument); }

}  // namespace
}  // namespace kv
