#include "core/shell_utilities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "platform/basic/random.h"
#include "platform/ini/profile.h"
#include "platform/temp_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// A temporary folder that also serves as the configuration home, so the INI file is the test's own.
class ShellUtilitiesTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        config_.emplace("XDG_CONFIG_HOME", dir_.c_str());
        app_ = std::make_unique<AppState>();
        rec_ = std::make_unique<ExperimentRecord>();
    }
    void TearDown() override {
        config_.reset();
        TempFolderTest::TearDown();
    }
    // n values of the table in reading order, the value of entry (i, j) being (i xor j) as in the 64-run
    // array's column numbering, laid out over lines of varying length with commas and blanks.
    static std::string Values(int n) {
        std::string out;
        for (int k = 0; k < n; ++k) {
            const int i = k / 63 + 1, j = k % 63 + 1;
            out += std::to_string(i <= 63 ? (i ^ j) : 1);
            out += (k % 17 == 16) ? "\r\n" : (k % 2 ? " " : ", ");
        }
        return out;
    }
    void FillTable(uint8_t v) { app_->InteractionTable64.Fill(v); }

    std::optional<test::ScopedEnv> config_;
    std::unique_ptr<AppState> app_;
    std::unique_ptr<ExperimentRecord> rec_;
};

TEST_F(ShellUtilitiesTest, IniKeysAndTheDataFolder) {
    Put("kestrava-4/KV4-Windows.INI",
        "[paths]\r\ndatapath=/srv/kv/data/\r\n[PATHS]\r\nSAVEPATH=/home/u/\r\n");
    EXPECT_EQ(ReadIniString("PATHS", "SavePath", "", kIniFileName), "/home/u/");
    EXPECT_EQ(ReadIniString("DATA", "CurrentFile0", "", kIniFileName), "");
    ReadDataPath(*rec_);
    EXPECT_EQ(rec_->DataPath, "/srv/kv/data/");
    EXPECT_EQ(HelpFilePath("KVWSCREN.hlp"), "/srv/kv/data/KVWSCREN.hlp");

    WriteIniString("DATA", "CURRENTFILE0", std::string(300, 'A'), kIniFileName);
    EXPECT_EQ(ReadIniString("Data", "CurrentFile0", "", kIniFileName), std::string(255, 'A'));
    WriteIniString("DATA", "CURRENTFILE0", "[none]", kIniFileName);
    EXPECT_EQ(ReadIniString("Data", "CurrentFile0", "", kIniFileName), "[none]");
    ReadDataPath(*rec_);  // the other sections survived the writes
    EXPECT_EQ(rec_->DataPath, "/srv/kv/data/");
}

TEST_F(ShellUtilitiesTest, InteractionTableLoadsFromTheDataFolder) {
    Put("kestrava-4/KV4-Windows.INI", "[Paths]\nDataPath=" + (dir_ / "data").string() + "/\n");
    Put("data/DATA-T64", Values(63 * 63 + 10));  // values past the table are ignored
    rec_->QCType = 3;
    EXPECT_TRUE(LoadInteractionTable64(*app_, *rec_));
    EXPECT_EQ(rec_->QCType, 0);
    EXPECT_EQ(app_->InteractionTable64(1, 2), 3);
    EXPECT_EQ(app_->InteractionTable64(5, 9), 12);
    EXPECT_EQ(app_->InteractionTable64(63, 62), 1);
    EXPECT_EQ(app_->InteractionTable64(63, 63), 0);
    // Row and column 0 are not in the file: a column number not yet given finds no interaction column.
    EXPECT_EQ(app_->InteractionTable64(0, 5), 0);
    EXPECT_EQ(app_->InteractionTable64(7, 0), 0);
    EXPECT_EQ(app_->InteractionTable64(0, 0), 0);
}

TEST_F(ShellUtilitiesTest, InstalledInteractionTableLoadsWhole) {
    const char* source = std::getenv("KV_SOURCE_DIR");
    if (!source) GTEST_SKIP() << "KV_SOURCE_DIR not set";
    FillTable(77);
    ASSERT_TRUE(LoadInteractionTable64From(std::string(source) + "/data/DATA-T64", *app_, *rec_));
    // Two-level columns interact in the column numbered by the exclusive or of their numbers.
    for (int i = 1; i <= 63; ++i)
        for (int j = 1; j <= 63; ++j) ASSERT_EQ(app_->InteractionTable64(i, j), i ^ j) << i << "," << j;
}

// The installer that `make run` calls: it writes the INI file the program reads and copies the samples,
// and running it again changes nothing the user has.
TEST_F(ShellUtilitiesTest, UserFilesInstallerSetsUpOnceAndKeepsUserFiles) {
    const char* source = std::getenv("KV_SOURCE_DIR");
    if (!source) GTEST_SKIP() << "KV_SOURCE_DIR not set";
    const std::string home = (dir_ / "home").string();
    fs::create_directories(home);
    const std::string run = "HOME='" + home + "' XDG_CONFIG_HOME='" + dir_.string() + "' '" + source +
                            "/scripts/install-user-files' >/dev/null";
    ASSERT_EQ(std::system(run.c_str()), 0);
    EXPECT_EQ(ReadIniString("PATHS", "DATAPATH", "", kIniFileName), std::string(source) + "/data/");
    const std::string save = ReadIniString("Paths", "SavePath", "", kIniFileName);
    EXPECT_EQ(save, home + "/Kestrava-4/");
    for (const auto& sample : fs::directory_iterator(std::string(source) + "/data/samples"))
        EXPECT_TRUE(fs::exists(save + sample.path().filename().string())) << sample.path();

    WriteIniString("DATA", "CurrentFile0", "/x.kvw", kIniFileName);
    const std::string mine = Put("home/Kestrava-4/Piston.kvw", "my own");
    ASSERT_EQ(std::system(run.c_str()), 0);
    EXPECT_EQ(ReadIniString("DATA", "CurrentFile0", "", kIniFileName), "/x.kvw");
    std::ifstream in(mine);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "my own");
}

TEST_F(ShellUtilitiesTest, BadInteractionFilesStopTheLoadQuietly) {
    struct Case {
        const char* name;
        std::string content;  // empty: no file at all
        int loaded;           // entries read before the failure
    } cases[] = {
        {"missing", "", 0},
        {"short", Values(100), 100},
        {"out of range", "1,2,3,4,256,6\r\n", 4},
        {"negative", "1 -1 3\r\n", 1},
        {"not a number", "1,2,x,4\r\n", 2},
        {"binary", std::string("\x01\xff\x00\x7f,,\r\r\n\x80", 10), 0},
    };
    for (const auto& c : cases) {
        FillTable(77);
        rec_->QCType = 3;
        const std::string path = (dir_ / "T64").string();
        fs::remove(path);
        if (!c.content.empty()) Put("T64", c.content);
        EXPECT_FALSE(LoadInteractionTable64From(path, *app_, *rec_)) << c.name;
        EXPECT_EQ(rec_->QCType, 3) << c.name;
        for (int k = 0; k < 63 * 63; ++k) {
            const int i = k / 63 + 1, j = k % 63 + 1;
            if (k >= c.loaded) {
                ASSERT_EQ(app_->InteractionTable64(i, j), 77) << c.name << " entry " << i << "," << j;
            } else {
                ASSERT_NE(app_->InteractionTable64(i, j), 77) << c.name << " entry " << i << "," << j;
            }
        }
    }
    // No data folder in the INI file: the name stands alone and is not found here.
    FillTable(0);
    EXPECT_FALSE(LoadInteractionTable64(*app_, *rec_));
}

TEST_F(ShellUtilitiesTest, GraphOrderRandomAndMin) {
    InitDisplayConstants(*app_);
    const int16_t order[] = {17, 18, 19, 20, 21, 25, 26, 27, 28, 29, 30};
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(app_->GraphItemOrder(i), order[i - 1]);

    Randomize(1);
    std::set<float> whole;
    for (int k = 0; k < 2000; ++k) {
        const float w = RandomBetween(10, 2, 0);
        ASSERT_EQ(w, std::floor(w));
        ASSERT_GE(w, 2);
        ASSERT_LE(w, 9);
        whole.insert(w);
        const float x = RandomBetween(10, 2, 1);
        ASSERT_GE(x, 2);
        ASSERT_LT(x, 10);
    }
    EXPECT_EQ(whole.size(), 8u);

    EXPECT_EQ(MinOf(5, 2), 2);
    EXPECT_EQ(MinOf(2.5, 7.0), 2.5);
    EXPECT_EQ(MinOf(3, 3), 3);
}

}  // namespace
}  // namespace kv
