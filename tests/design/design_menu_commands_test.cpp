// What the Edit items for the parts of a design do to the experiment.
#include "design/design_menu_commands.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(DesignMenuCommands, EditItemsNameTheArrayFromItsSize) {
    struct Case {
        int trials, columns;
        const char* before;
        const char* after;
    };
    for (const Case& c :
         {Case{8, 7, "", "L8"}, Case{16, 5, "L16", "M16"}, Case{32, 10, "", "M32"}, Case{54, 26, "", "L54"},
          Case{64, 63, "", "L64"}, Case{8, 6, "L9", "L9"}, Case{0, 0, "L4", "L4"}}) {
        ExperimentRecord r;
        r.NumTrials = static_cast<int16_t>(c.trials);
        r.NumColumns = static_cast<int16_t>(c.columns);
        r.CurrentArrayName = c.before;
        EXPECT_EQ(EditInnerPart(r, ScreenCode::InnerTable), MenuExit::HideAndLeave);
        EXPECT_EQ(r.CurrentArrayName, c.after) << c.trials << "x" << c.columns;
        EXPECT_EQ(r.RestoreInnerArray, 0);
    }
    ExperimentRecord r;
    r.NumOuterTrials = 16;
    r.NumOuterColumns = 5;
    EXPECT_EQ(EditOuterPart(r, ScreenCode::FactorGrid), MenuExit::HideAndLeave);
    EXPECT_EQ(r.CurrentArrayName, "L16") << "an outer array is named by its rows alone";
    EXPECT_EQ(EditOuterPart(r, ScreenCode::InnerTable), MenuExit::Leave);
    EXPECT_EQ(r.EditArray, "OUTER");
}

}  // namespace
}  // namespace kv
