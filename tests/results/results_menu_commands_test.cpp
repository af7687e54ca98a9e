// What the results items of the main screen check before they act.
#include "results/results_menu_commands.h"

#include <gtest/gtest.h>

#include "platform/basic/msgbox.h"

namespace kv {
namespace {

TEST(ResultsMenuCommands, ResultsReportHoldsThirtySixSamples) {
    ExperimentRecord r;
    r.NumResultsPerTrial = 36;
    EXPECT_FALSE(ResultsReportRefusal(r));
    r.NumResultsPerTrial = 37;
    const auto refusal = ResultsReportRefusal(r);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text.rfind("Result printing is not available for sample results over 36", 0), 0u);
    EXPECT_EQ(refusal->caption, "Limits of Results Print    (Nr = 37)");
    EXPECT_EQ(refusal->style, vbCritical | vbOKOnly);
}

}  // namespace
}  // namespace kv
