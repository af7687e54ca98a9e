#pragma once
// The experiment the condition-file fixtures were written from, and the helpers that compare a written file
// with them; shared by the engine's condition tests and the tests of the screens that write the files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "core/experiment_record.h"
#include "platform/basic/datetime.h"
#include "platform/basic/table.h"
#include "platform/temp_folder.h"

namespace kv::test {

// An L4 with two factors and an unused third column, and an outer array of four rows whose second column
// holds an interaction; the same experiment the fixtures were written from.
inline ExperimentRecord PistonRecord() {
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

inline Table<int16_t> Order(std::initializer_list<int16_t> runs) {
    Table<int16_t> order(1, static_cast<int>(runs.size()));
    int k = 1;
    for (int16_t v : runs) order(k++) = v;
    return order;
}

// The bytes of a condition-file fixture.
inline std::string ConditionFixture(const std::string& name) {
    std::ifstream in(std::string(std::getenv("KV_FIXTURES")) + "/conditions/" + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline std::vector<std::string> SplitCrLf(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(bytes.substr(start, at - start));
    EXPECT_EQ(start, bytes.size()) << "every line ends in CR LF";
    return lines;
}

// Compares a written file's lines with a fixture's, line by line.
inline void ExpectSameLines(const std::vector<std::string>& got, const std::vector<std::string>& want) {
    ASSERT_FALSE(want.empty());
    for (size_t i = 0; i < std::max(want.size(), got.size()); ++i)
        EXPECT_EQ(i < got.size() ? got[i] : "<missing>", i < want.size() ? want[i] : "<extra>")
            << "line " << i + 1;
}

// A scratch folder for the written files, and a fixed date for their headings.
class ConditionFilesTest : public TempFolderTest {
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
};

}  // namespace kv::test
