// The dispatcher's table against what the screens registered: every row's code is registered, under the
// screen of its row and no other. The cross-screen commands: run by name, stood in
// for by a test and given back.
#include "core/screens/screen_registry.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeinfo>

#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/F01Openfile.h"
#include "core/screens/screen_commands.h"
#include "core/screens/shared_state.h"
#include "core/screens/startup.h"
#include "support/screen_test.h"

namespace kv {
namespace {

// The dispatcher's table: code and the class of its screen. The interaction table and the selection of
// interacting columns (9, 10) are not in it: they write into the factor grid's cells, and the factor grid
// shows them modally itself; no screen hands on to their codes.
const std::map<int, std::string> kDispatcherTable = {
    {kMainScreenCode, "C00MainScreen"},
    {kOpenFileCode, "F01Openfile"},
    {kSaveAsCode, "F02SaveAs"},
    {kInnerArrayCode, "DM01InnArray"},
    {kFactorGridCode, "FactorGrid"},
    {kInnerTableCode, "InnerTable"},
    {kCommentCode, "Comment"},
    {kAutoDesignCode, "DA01autodesign"},
    {kAutoTwoLevelCode, "DA02autodesign"},
    {kAutoThreeLevelCode, "DA03autodesign"},
    {kAutoFourLevelCode, "DA04autodesign"},
    {kAutoInteractionCode, "DA05Autodesign"},
    {kAutoNoiseCode, "nosfactdsn1"},
    {kQualCharCode, "CA00QualChar"},
    {kAutoNewTwoLevelCode, "DA03New2Lev"},
    {kAutoNewInteractionCode, "DA03NewInteraction"},
    {kAutoNewPlacementCode, "DA05NewPlacement"},
    {kResultsGridCode, "RE01Resgrid"},
    {kMainEffectsCode, "ME00MainEffectScreen"},
    {kAnovaCode, "CA01AnovaScreen"},
    {kOptimumCode, "OP00Optimum"},
    {kTrialConditionCode, "CC01TrialCondition"},
    {kDCSelectionCode, "DCSelection"},
    {kDCLevelsCode, "DCEntLevels"},
    {kDCEquationCode, "DCEquation"},
    {kDCDescriptionsCode, "DCDescriptions"},
    {kResponsePlotCode, "DCResponsePlot"},
    {kDCConditionsCode, "DCConditions"},
    {kParameterDiagramCode, "DC01PDiagram"},
    {kDCAnovaCode, "DCAnova"},
    {kEvalCritCode, "R02EvalCrit"},
    {kLossGeneralCode, "L02CompLossGen"},
    {kLossGeneralEstimateCode, "L02EstLossGen"},
    {kLossNominalCode, "L01CompLossNom"},
    {kLossNominalEstimateCode, "L01EstLossNom"},
    {kDesignGuideCode, "DM01SuggDesGuid"},
    {kVariationInputCode, "V01VariationInput"},
    {kVariationDiagramCode, "V01VarDiagram"},
    {kLossCapabilityCode, "L03LossCapability"},
    {kNormalGraphCode, "L04NDGRF"},
    {kPopStatCode, "L04PopStat"},
    {kLossDiagramNominalCode, "L01LFDiagramNom"},
    {kNoiseResultCode, "CA06NoiseResult"},
    {kNoiseEffectCode, "CA07NoiseEffect"},
    {kEasyStepsCode, "DF05EasySteps"},
    {kLossDiagramGeneralCode, "L02LFDiagramGen"},
};

// The class name of a form without its namespace.
std::string ClassName(const Form& f) {
    const std::string name = f.metaObject()->className();
    const auto colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

class ScreenRegistryTest : public test::ScreenTest {};

TEST_F(ScreenRegistryTest, EveryRowOfTheDispatchersTableHasItsScreenAndNoOtherCodeHasOne) {
    for (int code = -1; code <= 60; ++code) {
        const ScreenFactory screen = FindScreen(code);
        const auto row = kDispatcherTable.find(code);
        if (row == kDispatcherTable.end()) {
            EXPECT_FALSE(screen) << "code " << code << " names no screen";
            continue;
        }
        ASSERT_TRUE(screen) << "code " << code << " (" << row->second << ") has no registered screen";
        EXPECT_EQ(ClassName(screen()), row->second) << "code " << code;
    }
}

TEST_F(ScreenRegistryTest, CodeOneShowsTheOpenDialogAndItsCloseLeadsBackToTheMainScreen) {
    ResetNavigation();
    Rec.WhichForm = kOpenFileCode;
    CaseForms();
    F01Openfile& open = Forms::Get<F01Openfile>();
    ASSERT_TRUE(open.isVisible());
    open.CmdCancel->click();
    Pump();
    EXPECT_FALSE(open.IsLoaded());
    EXPECT_EQ(Rec.WhichForm, kMainScreenCode);
}

TEST_F(ScreenRegistryTest, ACrossScreenCommandRunsByNameAndAStandInGivesTheRegisteredOneBack) {
    const std::string name = "TestOnlyCommand";
    int runs = 0;
    EXPECT_FALSE(HasScreenCommand(name));
    EXPECT_FALSE(RunScreenCommand(name)) << "nothing registered, nothing run";
    RegisterScreenCommand(name, [&] { runs += 1; });
    EXPECT_TRUE(HasScreenCommand(name));
    EXPECT_TRUE(RunScreenCommand(name));
    {
        const ScopedScreenCommand standIn(name, [&] { runs += 10; });
        EXPECT_TRUE(RunScreenCommand(name));
    }
    EXPECT_TRUE(RunScreenCommand(name));
    EXPECT_EQ(runs, 12) << "the registered command, the stand-in, the registered one again";

    // A command that takes itself away while it runs finishes its run.
    RegisterScreenCommand(name, [&] {
        RegisterScreenCommand(name, {});
        runs += 100;
    });
    EXPECT_TRUE(RunScreenCommand(name));
    EXPECT_EQ(runs, 112);
    EXPECT_FALSE(HasScreenCommand(name));
    {
        const ScopedScreenCommand standIn(name, [] {});
        EXPECT_TRUE(HasScreenCommand(name));
    }
    EXPECT_FALSE(HasScreenCommand(name)) << "a stand-in for nothing leaves nothing behind";
}

TEST_F(ScreenRegistryTest, TheCommandsTheProgramProvidesAreRegistered) {
    for (const char* name : {kAnovaBarGraphCommand, kAnovaPieGraphCommand, kStackedGraphCommand,
                             kTransformChoiceCommand, kResultGraphCommand, kPrintResultsCommand})
        EXPECT_TRUE(HasScreenCommand(name)) << name;
}

}  // namespace
}  // namespace kv
