// The condition files as the conditions screen writes them: against hand-made fixtures, with the questions
// and messages around writing them.
#include "design/conditions.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "design/conditions_fixture.h"
#include "design/screens/condition_files.h"
#include "platform/basic/datetime.h"
#include "platform/temp_folder.h"
#include "support/box_script.h"

namespace kv {
namespace {

using test::Order;
using test::PistonRecord;

// Each test writes real files through the condition writers into a folder of its own and reads the
// bytes back, while a scripted set of message boxes stands in for the user. An expected box has to
// be registered before the write that raises it, and its answer decides whether the write goes
// ahead.
class ConditionFiles : public test::ConditionFilesTest {
  protected:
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
        // The kind picks the writer. A failed write ends the test here, so the comparison below
        // doesn't run on a file that was not written.
        ASSERT_TRUE(c.kind == ConditionKind::Trial ? WriteTrialConditions(r, path, order, c.note)
                                                   : WriteNoiseConditions(r, path, order, c.note));
        test::ExpectSameLines(test::SplitCrLf(Bytes(path)),
                              test::SplitCrLf(test::ConditionFixture(c.fixture)));
    }
    // Both files are new to the folder, so neither write had a reason to ask about overwriting.
    EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(ConditionFiles, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
    const std::string path = Put("OLD.TRL", "keep me");
    ExperimentRecord r = PistonRecord();
    boxes_.Expect("This file already exists. Overwrite?", "Kestrava-4", vbNo);
    // Answering No makes the writer return false, and the old bytes must survive untouched.
    EXPECT_FALSE(WriteTrialConditions(r, path, Order({1, 2, 3, 4}), ""));
    EXPECT_EQ(Bytes(path), "keep me");

    boxes_.Expect("This file already exists. Overwrite?", "Kestrava-4", vbYes);
    EXPECT_TRUE(WriteTrialConditions(r, path, Order({1, 2, 3, 4}), ""));
    // Searching backwards from position 0 can match only at the start, so this is a "begins with"
    // test: the old text is gone, not merely added to.
    EXPECT_EQ(Bytes(path).rfind("   \r\nDescription of Experimental Trial Conditions", 0), 0u);
    boxes_.Verify();
    EXPECT_EQ(boxes_.Shown()[0].style, vbYesNo | vbExclamation);
}

TEST_F(ConditionFiles, APathThatCannotBeWrittenGivesAMessage) {
    ExperimentRecord r = PistonRecord();
    const std::string path = Path("no such folder/PISTON.OUT");
    boxes_.Expect(
        "The conditions could not be written to\n" + path +
            "\n\nError Code : 76, Path not found\nNo file was written: there was no file of that name, "
            "and there is none now.",
        "Save Conditions", vbOK);
    EXPECT_FALSE(WriteNoiseConditions(r, path, Order({1, 2, 3, 4}), "note"));
    boxes_.Verify();
    EXPECT_FALSE(std::filesystem::exists(path));
    // The folder must be completely empty: the missing subfolder was not created either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 0) << "no temporary file left";
}

}  // namespace
}  // namespace kv
