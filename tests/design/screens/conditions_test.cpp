// Trial and noise conditions: which columns are listed, the run order, the item lines, and the condition
// files against hand-made fixtures, with the questions and messages around writing them.
#include "design/conditions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "design/screens/condition_files.h"
#include "platform/basic/datetime.h"
#include "platform/basic/random.h"
#include "platform/temp_folder.h"
#include "support/box_script.h"

namespace kv {
namespace {

// An L4 with two factors and an unused third column, and an outer array of four rows whose second column
// holds an interaction; the same experiment the fixtures were written from.
ExperimentRecord PistonRecord() {
    ExperimentRecord r;
    r.CurrentFileName = "PISTON.KVW";
    r.NumTrials = 4;
    r.NumColumns = 3;
    r.NumResultsPerTrial = 3;
    r.FactorName(1) = "Temperature";
    r.LevelDesc(1, 1) = "Low";
    r.LevelDesc(1, 2) = "High";
    r.FactorName(2) = "Pressure   ";
    r.LevelDesc(2, 1) = "100 psi   ";
    r.LevelDesc(2, 2) = "150 psi";
    r.FactorName(3) = "COLUMN UNUSED";
    r.LevelDesc(3, 1) = "*UNUSED*";
    const int inner[3][4] = {{1, 1, 2, 2}, {1, 2, 1, 2}, {1, 2, 2, 1}};
    for (int c = 1; c <= 3; ++c)
        for (int t = 1; t <= 4; ++t) r.InnerArray(c, t) = static_cast<uint8_t>(inner[c - 1][t - 1]);

    r.NumOuterTrials = 4;
    r.NumOuterColumns = 3;
    r.NoiseFactorName(1) = "Humidity";
    r.NoiseLevelDesc(1, 1) = "Dry";
    r.NoiseLevelDesc(1, 2) = "Wet";
    r.NoiseFactorName(2) = "INTER COLS 1 x 3";
    r.NoiseLevelDesc(2, 1) = "*INTER*";
    r.NoiseFactorName(3) = "Experienced Operator Shift";
    r.NoiseLevelDesc(3, 1) = "A";
    r.NoiseLevelDesc(3, 2) = "Description longer than 15";
    const int outer[3][4] = {{1, 1, 2, 2}, {1, 2, 2, 1}, {1, 2, 1, 2}};
    for (int c = 1; c <= 3; ++c)
        for (int t = 1; t <= 4; ++t) r.OuterArray(c, t) = static_cast<uint8_t>(outer[c - 1][t - 1]);
    return r;
}

Table<int16_t> Order(std::initializer_list<int16_t> runs) {
    Table<int16_t> order(1, static_cast<int>(runs.size()));
    int k = 1;
    for (int16_t v : runs) order(k++) = v;
    return order;
}

std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(std::getenv("KV_FIXTURES")) + "/conditions/" + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> SplitCrLf(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(bytes.substr(start, at - start));
    EXPECT_EQ(start, bytes.size()) << "every line ends in CR LF";
    return lines;
}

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

class ConditionFiles : public test::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        SetTodayForTests(CivilDate{2026, 12, 10});
    }
    void TearDown() override {
        SetTodayForTests(std::nullopt);
        TempFolderTest::TearDown();
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    test::BoxScript boxes_;
};

TEST_F(ConditionFiles, TrialAndNoiseFilesMatchTheirFixturesLineByLine) {
    struct Case {
        ConditionKind kind;
        const char* fixture;
        std::initializer_list<int16_t> order;
        std::string note;
    } cases[] = {
        {ConditionKind::Trial,
         "PISTON.TRL",
         {3, 1, 4, 2},
         "Name of Analyst/Experimenter: JQS\r\nPhone & E-mail: \r\n\r\nAdditional Instructions:\r\n"},
        {ConditionKind::Noise, "PISTON.OUT", {2, 4, 1, 3}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        ExperimentRecord r = PistonRecord();
        const std::string path = Path(c.fixture);
        const Table<int16_t> order = Order(c.order);
        ASSERT_TRUE(c.kind == ConditionKind::Trial ? WriteTrialConditions(r, path, order, c.note)
                                                   : WriteNoiseConditions(r, path, order, c.note));
        const std::vector<std::string> want = SplitCrLf(Fixture(c.fixture));
        const std::vector<std::string> got = SplitCrLf(Bytes(path));
        ASSERT_FALSE(want.empty());
        for (size_t i = 0; i < std::max(want.size(), got.size()); ++i)
            EXPECT_EQ(i < got.size() ? got[i] : "<missing>", i < want.size() ? want[i] : "<extra>")
                << "line " << i + 1;
    }
    EXPECT_TRUE(boxes_.Shown().empty());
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

TEST_F(ConditionFiles, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
    const std::string path = Put("OLD.TRL", "keep me");
    ExperimentRecord r = PistonRecord();
    boxes_.Expect("This file already exists. Overwrite?", "Kestrava-4", vbNo);
    EXPECT_FALSE(WriteTrialConditions(r, path, Order({1, 2, 3, 4}), ""));
    EXPECT_EQ(Bytes(path), "keep me");

    boxes_.Expect("This file already exists. Overwrite?", "Kestrava-4", vbYes);
    EXPECT_TRUE(WriteTrialConditions(r, path, Order({1, 2, 3, 4}), ""));
    EXPECT_EQ(Bytes(path).rfind("   \r\nDescription of Experimental Trial Conditions", 0), 0u);
    boxes_.Verify();
    EXPECT_EQ(boxes_.Shown()[0].style, vbYesNo | vbExclamation);
}

TEST_F(ConditionFiles, APathThatCannotBeWrittenGivesAMessage) {
    ExperimentRecord r = PistonRecord();
    const std::string path = Path("no such folder/PISTON.OUT");
    boxes_.Expect("The conditions could not be saved in " + path, "Save Conditions", vbOK);
    EXPECT_FALSE(WriteNoiseConditions(r, path, Order({1, 2, 3, 4}), "note"));
    boxes_.Verify();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 0) << "no temporary file left";
}

}  // namespace
}  // namespace kv
