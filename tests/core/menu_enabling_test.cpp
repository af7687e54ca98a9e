// Which menu items each state of the experiment allows.
#include "core/menu_enabling.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace kv {
namespace {

// Drives one parameterised test: each case's function shapes a default ExperimentRecord,
// SetInvalidMenuDim turns that record into a map of menu states, and the map is compared with the
// case's set of enabled items. An item missing from the set is expected greyed, so a case lists
// only what is allowed.
struct MenuCase {
    const char* name;
    std::function<void(ExperimentRecord&)> state;
    std::set<std::string> enabled;
};

// Needs trials and columns only: the L8 case with no results expects exactly this set.
const std::set<std::string> kInner = {"MnuDesign_Man_Outer", "MnuDesign_Man_Dynamic", "MnuEdit_Inner",
                                      "MnuEdit_Factor",      "MnuEdit_notes",         "MnuResult_Enter",
                                      "MnuResult_Multi",     "MnuResult_Import",      "MnuResult_Export",
                                      "MnuReview_Trial",     "MnuReport_Trial"};
// Outer columns alone are enough for these. MnuReview_Noise is left out because it needs outer
// rows as well, so the cases that have both add it themselves.
const std::set<std::string> kOuter = {"MnuEdit_Noise",   "MnuEdit_Outer",       "MnuEdit_RemoveOuter",
                                      "MnuReport_Noise", "MnuReport_NoiseCond", "MnuReport_Outer"};
const std::set<std::string> kDynamic = {"MnuEdit_Dynamic", "MnuEdit_RemoveDynamic", "MnuReview_Dynamic",
                                        "MnuAnl_Dynamic", "MnuReport_Dynamic"};

// Set union, so an item named in several parts counts once.
std::set<std::string> Join(std::initializer_list<std::set<std::string>> parts) {
    std::set<std::string> all;
    for (const auto& p : parts) all.insert(p.begin(), p.end());
    return all;
}

// Shares the signature of MenuCase::state, so it can serve as a case's whole state or as the first
// step of a longer one.
void L8(ExperimentRecord& r) {
    r.NumTrials = 8;
    r.NumColumns = 7;
}

class MenuEnablingTest : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuEnablingTest, EnablesExactlyTheItemsTheStateAllows) {
    ExperimentRecord r;
    GetParam().state(r);
    const auto states = SetInvalidMenuDim(r);
    // With equal sizes and at() throwing on a missing key, the map can hold no item beyond the
    // list.
    EXPECT_EQ(states.size(), StateDependentMenuItems().size());
    // Walks the full item list, not the expected set, so an item wrongly enabled fails as well as
    // one wrongly greyed.
    for (const std::string& item : StateDependentMenuItems())
        EXPECT_EQ(states.at(item), GetParam().enabled.count(item) == 1) << item;
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    States, MenuEnablingTest,
    ::testing::Values(
        MenuCase{"empty_experiment", [](ExperimentRecord&) {}, {}},
        MenuCase{"inner_array_without_results", L8, kInner},
        MenuCase{"one_result_per_trial_no_sn",
                 [](ExperimentRecord& r) {
                     L8(r);
                     // One result allows standard analysis but not MnuAnl_SN, which the cases with
                     // 2 and 3 results expect.
                     r.NumResultsPerTrial = 1;
                 },
                 Join({kInner, {"MnuEdit_Results", "mnuAnl_Stand"}})},
        MenuCase{"three_results_and_analyses_done",
                 [](ExperimentRecord& r) {
                     L8(r);
                     r.NumResultsPerTrial = 3;
                     // Flags count as set at -1. Each of the three adds its own report item to the
                     // expected set.
                     r.MainEffectsDone = r.AnovaDone = r.OptimumDone = -1;
                 },
                 Join({kInner,
                       {"MnuEdit_Results", "mnuAnl_Stand", "MnuAnl_SN", "MnuReport_MainEffects",
                        "MnuReport_ANOVA", "MnuReport_Optimum"}})},
        MenuCase{"oec_results",
                 [](ExperimentRecord& r) {
                     L8(r);
                     r.NumResultsPerTrial = 2;
                     // The flag adds its two items only alongside results; the next case sets it
                     // with none and expects kInner alone.
                     r.OECActive = -1;
                 },
                 Join({kInner,
                       {"MnuEdit_Results", "mnuAnl_Stand", "MnuAnl_SN", "MnuEdit_EvalCrit",
                        "MnuEdit_RemoveOec"}})},
        MenuCase{"oec_flag_without_results_stays_greyed",
                 [](ExperimentRecord& r) {
                     L8(r);
                     r.OECActive = -1;
                 },
                 kInner},
        MenuCase{"outer_array",
                 [](ExperimentRecord& r) {
                     L8(r);
                     r.NumOuterTrials = 4;
                     r.NumOuterColumns = 3;
                 },
                 Join({kInner, kOuter, {"MnuReview_Noise"}})},
        MenuCase{"outer_columns_without_rows_leave_noise_conditions_greyed",
                 [](ExperimentRecord& r) {
                     L8(r);
                     r.NumOuterColumns = 3;
                 },
                 Join({kInner, kOuter})},
        MenuCase{"one_signal_level_is_not_dynamic",
                 [](ExperimentRecord& r) {
                     L8(r);
                     // Pins the lower bound: 1 level adds nothing, while 2 and 3 in later cases
                     // bring in kDynamic.
                     r.NumSignalLevels = 1;
                 },
                 kInner},
        MenuCase{"dynamic_characteristics",
                 [](ExperimentRecord& r) {
                     L8(r);
                     r.NumSignalLevels = 3;
                 },
                 Join({kInner, kDynamic})},
        // The later dynamic test wins over the outer array's disabling of Edit > Dynamic Characteristics.
        MenuCase{"outer_array_and_dynamic",
                 [](ExperimentRecord& r) {
                     L8(r);
                     r.NumOuterTrials = 4;
                     r.NumOuterColumns = 3;
                     r.NumSignalLevels = 2;
                 },
                 Join({kInner, kOuter, kDynamic, {"MnuReview_Noise"}})},
        MenuCase{"results_without_inner_array",
                 [](ExperimentRecord& r) { r.NumResultsPerTrial = 2; },
                 {"MnuEdit_Results", "mnuAnl_Stand", "MnuAnl_SN"}}),
    [](const auto& tp) { return std::string(tp.param.name); });

}  // namespace
}  // namespace kv
