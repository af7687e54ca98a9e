/*
 * Opens experiment files of older layouts and compares the record with the values two fixtures are
 * known to hold, one fixture with a version line and one that starts straight at its header. The
 * second is also saved and read back, so the path from old layout to current file and back to a
 * record is covered as a whole. Cut or malformed files are then read into a record that already
 * holds an experiment, which must come through unchanged. A box recorder set up before each
 * reading shows that neither success nor refusal puts up a message box.
 */
#include "core/legacy_file.h"

#include <gtest/gtest.h>

#include "core/experiment_file.h"
#include "core/sample_experiments.h"
#include "file_test_support.h"

namespace kv {
namespace {

using test::BoxRecorder;
using test::FreshRecord;
using test::OpenPath;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

TEST(OlderExperimentFile, Version47ReadsAfterItsVersionLine) {
    auto r = FreshRecord();
    BoxRecorder boxes;
    ASSERT_TRUE(OpenPath(*r, test::Fixture("v47.kv4")));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(r->NumTrials, 4);
    EXPECT_EQ(r->NumColumns, 3);
    EXPECT_EQ(r->NumResultsPerTrial, 2);
    EXPECT_EQ(r->OldHeaderField7, 5);
    EXPECT_EQ(r->OldHeaderField8, 6);
    EXPECT_EQ(r->HeaderReserved1, 1);
    EXPECT_EQ(r->HeaderReserved3, 3);
    // Three values per trial: sample 0 first.
    EXPECT_FLOAT_EQ(r->ResultData(0, 2), 0);
    EXPECT_FLOAT_EQ(r->ResultData(1, 2), 14);
    EXPECT_FLOAT_EQ(r->ResultData(2, 4), 19);
    EXPECT_EQ(r->LevelDesc(1, 1), "*INTER*");
    EXPECT_EQ(r->LevelDesc(2, 1), "*UNUSED*");
    EXPECT_EQ(r->LevelDesc(3, 2), "HSS");
    EXPECT_EQ(r->ColumnStatus(1), 1);
    EXPECT_EQ(r->ProjectInfo(1), "Old drilling trial");
    EXPECT_EQ(r->InnerArray(3, 4), 1);
    // Older files carry neither criteria nor dynamic characteristics, whatever their sixth and seventh
    // values.
    EXPECT_EQ(r->OECActive, 0);
    EXPECT_EQ(r->NumCriteria, 0);
    EXPECT_EQ(r->NumSignalLevels, 0);
}

TEST(OlderExperimentFile, FileWithoutVersionReadsFromItsFirstLine) {
    auto r = FreshRecord();
    BoxRecorder boxes;
    ASSERT_TRUE(OpenPath(*r, test::Fixture("noversion.kv4")));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(r->NumResultsPerTrial, 0);
    EXPECT_EQ(r->LevelDesc(3, 1), "*UNUSED*");
    EXPECT_EQ(r->ColumnStatus(3), -1);  // marker of an unused column holding only zeros
    EXPECT_EQ(r->ColumnStatus(2), 2);
    EXPECT_EQ(r->NoiseFactorName(2), "Operator         ");
    EXPECT_EQ(r->NoiseLevelDesc(2, 1), "M/U      ");  // noise texts keep the old marker
    EXPECT_EQ(r->OuterColumnStatus(2), 0);
    // Above 100 outer rows the file holds 9 of them.
    EXPECT_EQ(r->NumOuterTrials, 101);
    // The run count stays 101 although only 9 rows are held, so code that walks OuterArray must
    // not take one field for the other.
    EXPECT_EQ(r->NumOuterRowsStored, 9);
    EXPECT_EQ(r->OuterArray(1, 9), 1);
    EXPECT_EQ(r->OuterArray(1, 8), 2);

    // Saved, it is written in the current version and reads back the same.
    TempDir dir;
    ASSERT_TRUE(WriteExperimentFile(*r, dir / "NEW.KVW"));
    // Six characters cover the four of the version and its CR LF line end.
    EXPECT_EQ(ReadBytes(dir / "NEW.KVW").substr(0, 6), "4.71\r\n");
    auto again = FreshRecord();
    // A fresh record is used so that a value lost in writing cannot be hidden by one already in
    // memory.
    ASSERT_TRUE(OpenPath(*again, dir / "NEW.KVW"));
    test::ExpectSameExperiment(*r, *again);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(OlderExperimentFile, BadFilesAreRefusedAndLeaveTheOpenExperiment) {
    TempDir dir;
    std::vector<std::string> cases;
    // Cut short after every line of both fixtures.
    for (const char* name : {"v47.kv4", "noversion.kv4"}) {
        const std::string bytes = ReadBytes(test::Fixture(name));
        // The second condition leaves out the complete file, which would read correctly. For
        // "a\r\nb\r\n", 6 bytes long, the cut after byte 3 is kept and the search stops at the
        // line end that reaches byte 6.
        for (size_t p = bytes.find("\r\n"); p != std::string::npos && p + 2 < bytes.size();
             p = bytes.find("\r\n", p + 2))
            cases.push_back(bytes.substr(0, p + 2));
    }
    // One malformed header follows a version line and the others stand on the first line, so both
    // ways into the reader meet a bad header.
    cases.push_back("4.7\r\n 82 1 0 0 0 0 0 0 0 0\r\n");
    cases.push_back(" 4 64 0 0 0 0 0 0 0 0\r\n");
    cases.push_back(" 4 1 121 0 0 0 0 0 0 0\r\n");
    cases.push_back(" 4 1 0 95 1 0 0 0 0 0\r\n");
    cases.push_back(" 4 1 0 0 64 0 0 0 0 0\r\n");
    cases.push_back(" 4 1 0 0 0 0 0 0 0 x\r\n");
    auto r = FreshRecord();
    BuildPistonExperiment(*r);
    r->CurrentFilePath = dir / "PISTON.KVW";
    const auto before = std::make_unique<ExperimentRecord>(*r);
    BoxRecorder boxes;
    for (const std::string& bytes : cases) {
        WriteBytes(dir / "bad.kv4", bytes);
        const ReadOutcome read = OpenPath(*r, dir / "bad.kv4");
        EXPECT_FALSE(read) << bytes;
        // A search from the right limited to position 0 can match only at the start, so this tests
        // the beginning of the reason and leaves its remaining detail free.
        EXPECT_EQ(read.reason.rfind("It is not an experiment file", 0), 0u) << read.reason;
        EXPECT_EQ(r->CurrentFilePath, before->CurrentFilePath);
    }
    EXPECT_TRUE(boxes.shown.empty());
    test::ExpectSameExperiment(*r, *before);  // after all of them
}

}  // namespace
}  // namespace kv
