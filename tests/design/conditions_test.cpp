// Trial and noise conditions without the screens: which columns are listed, the table of every condition,
// the run order, the item lines, and the condition files against hand-made fixtures.
#include "design/conditions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "design/conditions_fixture.h"
#include "platform/basic/datetime.h"
#include "platform/basic/random.h"
#include "platform/basic/vb_error.h"
#include "platform/temp_folder.h"

namespace kv {
namespace {

using test::Order;
using test::PistonRecord;

TEST(Conditions, ListsTheColumnsWhoseFirstLevelIsNotMarked) {
    struct Case {
        std::string level1;
        bool listed;
    } cases[] = {{"*UNUSED*", false}, {"  *INTER*", false}, {"*UPGRADE*", false}, {"*hot", false},
                 {"Low", true},       {"", true},           {"Low *", true}};
    for (const Case& c : cases) EXPECT_EQ(IsListedColumn(c.level1), c.listed) << '"' << c.level1 << '"';
}

TEST(Conditions, TableHoldsEveryConditionOfTheListedColumns) {
    ExperimentRecord r = PistonRecord();
    r.FactorName(2) = "*Pressure";  // a name beginning with "*" does not hide the column
    ASSERT_EQ(BuildConditionTable(r, SourceOf(r, ConditionKind::Trial)), 2);
    EXPECT_EQ(r.ConditionTable.Hi1(), 2);
    EXPECT_EQ(r.ConditionTable.Hi2(), 4);
    const ConditionRec& third = r.ConditionTable(2, 3);
    EXPECT_EQ(third.FactorName, "*Pressure");
    EXPECT_EQ(third.LevelDesc, "100 psi   ");  // as stored
    EXPECT_EQ(third.LevelNumber, "1");
    EXPECT_EQ(r.ConditionTable(1, 4).LevelDesc, "High");

    // The noise kind skips the interaction column; a zero level reads level 0's (empty) description.
    r.OuterArray(3, 2) = 0;
    ASSERT_EQ(BuildConditionTable(r, SourceOf(r, ConditionKind::Noise)), 2);
    EXPECT_EQ(r.ConditionTable(2, 2).FactorName, "Experienced Operator Shift");
    EXPECT_EQ(r.ConditionTable(2, 2).LevelNumber, "0");
    EXPECT_EQ(r.ConditionTable(2, 2).LevelDesc, "");

    // A design of marked columns only lists nothing, and the old table is gone.
    r.LevelDesc(1, 1) = "*UNUSED*";
    r.LevelDesc(2, 1) = "*UPGRADE*";
    EXPECT_EQ(BuildConditionTable(r, SourceOf(r, ConditionKind::Trial)), 0);
    EXPECT_FALSE(r.ConditionTable.InBounds(1, 1));
}

TEST(Conditions, RunOrderIsAPermutationEveryTime) {
    for (uint32_t seed : {1u, 7u, 12345u}) {
        Randomize(seed);
        for (int n : {1, 2, 3, 8, 27, 64, 81}) {
            Table<int16_t> order;
            int16_t count = -1;
            DrawRunOrder(order, count, n);
            EXPECT_EQ(count, n);
            std::vector<int> runs;
            for (int k = 1; k <= n; ++k) runs.push_back(order(k));
            std::sort(runs.begin(), runs.end());
            for (int k = 1; k <= n; ++k) ASSERT_EQ(runs[static_cast<size_t>(k - 1)], k) << "n " << n;
        }
    }
}

TEST(Conditions, RunOrderThrowsAwayZeroAndTakenNumbers) {
    // With 3 conditions a draw r gives Int(4 r): .5 -> 2, .1 -> 0, .5 -> 2 again, .9 -> 3, .3 -> 1.
    const float draws[] = {0.5f, 0.1f, 0.5f, 0.9f, 0.3f};
    size_t next = 0;
    Table<int16_t> order;
    int16_t count = 0;
    DrawRunOrder(order, count, 3, [&] { return draws[next++]; });
    EXPECT_EQ(next, 5u);
    EXPECT_EQ(order(1), 2);
    EXPECT_EQ(order(2), 3);
    EXPECT_EQ(order(3), 1);
}

TEST(Conditions, EveryOrderOfFourCanComeOut) {
    Randomize(99);
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 2000; ++i) {
        Table<int16_t> order;
        int16_t count = 0;
        DrawRunOrder(order, count, 4);
        seen.insert({order(1), order(2), order(3), order(4)});
    }
    EXPECT_EQ(seen.size(), 24u);
}

TEST(Conditions, ItemLinePadsNameAndDescription) {
    struct Case {
        ConditionRec item;
        std::string line;
    } cases[] = {
        {{"Temperature", "High", "2"},
         "Temperature       "
         " --  "
         "High           "
         " --  2"},
        {{"Temp   ", "Low  ", "1 "},
         "Temp              "
         " --  "
         "Low            "
         " --  1"},
        {{"A name of 18 chars", "fifteen chars..", "3"}, "A name of 18 chars --  fifteen chars.. --  3"},
        {{"", "", "0"}, std::string(18, ' ') + " --  " + std::string(15, ' ') + " --  0"},
    };
    for (const Case& c : cases) EXPECT_EQ(ConditionItemLine(c.item), c.line);
}

using ConditionFiles = test::ConditionFilesTest;

TEST_F(ConditionFiles, AFileIsWrittenAsItsFixtureOverAnOldOneWithoutAsking) {
    const std::string path = Put("PISTON.TRL", "old conditions");
    ExperimentRecord r = PistonRecord();
    const WriteOutcome w = WriteConditionFile(
        r, ConditionKind::Trial, path, Order({3, 1, 4, 2}),
        "Name of Analyst/Experimenter: JQS\r\nPhone & E-mail: \r\n\r\nAdditional Instructions:\r\n");
    EXPECT_TRUE(w);
    test::ExpectSameLines(test::SplitCrLf(Bytes(path)),
                          test::SplitCrLf(test::ConditionFixture("PISTON.TRL")));
}

TEST_F(ConditionFiles, APathThatCannotBeWrittenAnswersWhyAndLeavesNothing) {
    ExperimentRecord r = PistonRecord();
    const std::string path = Path("no such folder/PISTON.OUT");
    const WriteOutcome w = WriteConditionFile(r, ConditionKind::Noise, path, Order({1, 2, 3, 4}), "note");
    EXPECT_FALSE(w);
    EXPECT_EQ(w.errorNumber, kErrPathNotFound);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 0) << "no temporary file left";
}

TEST_F(ConditionFiles, ADesignWithoutListedColumnsWritesHeadingsAndRulesOnly) {
    ExperimentRecord r = PistonRecord();
    r.LevelDesc(1, 1) = "*UNUSED*";
    r.LevelDesc(2, 1) = " *INTER*";
    const std::vector<std::string> lines =
        ConditionFileLines(r, ConditionKind::Trial, Order({1, 2, 3, 4}), "", "12-10-2026", "RUNS.TRL");
    EXPECT_EQ(lines[5], "Trial # 1 (Random order to conduct test is 1)");
    EXPECT_EQ(lines[6], std::string(45, '='));
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8], "");
    EXPECT_EQ(lines[9], "Trial # 2 (Random order to conduct test is 2)");
}

}  // namespace
}  // namespace kv
