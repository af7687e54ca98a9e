/*
 * Checks the sample experiments from two sides: each builder's output is compared byte for byte
 * with the file in the source tree, and four of those files are opened to see that they read as
 * intended. The first test writes to a temporary folder, so the files in the tree are only read.
 * The second keeps one record for four opens, so its checks also depend on each open replacing
 * what the last one left.
 */
#include "core/sample_experiments.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "file_test_support.h"

namespace kv {
namespace {

std::string SampleFile(const std::string& name) {
    // Without KV_SOURCE_DIR the path is relative, so the working directory must then be the one
    // holding data/samples.
    const char* root = std::getenv("KV_SOURCE_DIR");
    return std::string(root ? root : ".") + "/data/samples/" + name;
}

TEST(SampleExperiments, InstalledFilesAreWhatTheBuildersWrite) {
    test::TempDir dir;
    for (const SampleExperiment& s : SampleExperiments()) {
        // A new record for each sample keeps one builder's values out of the next one's bytes.
        auto r = test::FreshRecord();
        s.build(*r);
        ASSERT_TRUE(WriteExperimentFile(*r, dir / s.fileName));
        EXPECT_EQ(test::ReadBytes(dir / s.fileName), test::ReadBytes(SampleFile(s.fileName)))
            << s.fileName << " is out of date: run tools/make_samples";
    }
}

TEST(SampleExperiments, EachReadsAsTheKindItShows) {
    test::BoxRecorder boxes;
    auto r = test::FreshRecord();

    ASSERT_TRUE(test::OpenPath(*r, SampleFile("Piston.kvw")));
    EXPECT_EQ(r->NumTrials, 8);
    EXPECT_EQ(r->NumResultsPerTrial, 3);
    EXPECT_EQ(r->ColumnStatus(3), 1);
    EXPECT_EQ(r->ColumnStatus(7), -1);

    ASSERT_TRUE(test::OpenPath(*r, SampleFile("Molding.kvw")));
    EXPECT_EQ(r->NumOuterTrials, 4);
    EXPECT_EQ(r->NumResultsPerTrial, r->NumOuterTrials);  // one result per noise condition
    EXPECT_EQ(r->OuterColumnStatus(3), 2);

    ASSERT_TRUE(test::OpenPath(*r, SampleFile("Sensor.kvw")));
    EXPECT_EQ(r->NumResultsPerTrial, r->NumSignalLevels * r->NumNoiseLevels * r->NumResultsPerCell);
    EXPECT_EQ(r->NumSignalLevels, 3);
    // Output rises with the signal in every trial.
    for (int t = 1; t <= r->NumTrials; ++t) EXPECT_LT(r->ResultData(1, t), r->ResultData(9, t)) << t;

    ASSERT_TRUE(test::OpenPath(*r, SampleFile("Coating.kvw")));
    EXPECT_EQ(r->OECActive, -1);
    EXPECT_EQ(r->NumCriteria, 3);
    for (int t = 1; t <= r->NumTrials; ++t)
        for (int s = 1; s <= r->NumResultsPerTrial; ++s) {
            EXPECT_GE(r->ResultData(s, t), 0);
            EXPECT_LE(r->ResultData(s, t), 100);
        }
    // The recorder was set up before the first open, so this covers all four files: none of them
    // may raise a message box.
    EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace kv
