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
const std::map<ScreenCode, std::string> kDispatcherTable = {
    {ScreenCode::C00MainScreen, "C00MainScreen"},
    {ScreenCode::F01Openfile, "F01Openfile"},
    {ScreenCode::F02SaveAs, "F02SaveAs"},
    {ScreenCode::DM01InnArray, "DM01InnArray"},
    {ScreenCode::FactorGrid, "FactorGrid"},
    {ScreenCode::InnerTable, "InnerTable"},
    {ScreenCode::Comment, "Comment"},
    {ScreenCode::DA01autodesign, "DA01autodesign"},
    {ScreenCode::DA02autodesign, "DA02autodesign"},
    {ScreenCode::DA03autodesign, "DA03autodesign"},
    {ScreenCode::DA04autodesign, "DA04autodesign"},
    {ScreenCode::DA05Autodesign, "DA05Autodesign"},
    {ScreenCode::nosfactdsn1, "nosfactdsn1"},
    {ScreenCode::CA00QualChar, "CA00QualChar"},
    {ScreenCode::DA03New2Lev, "DA03New2Lev"},
    {ScreenCode::DA03NewInteraction, "DA03NewInteraction"},
    {ScreenCode::DA05NewPlacement, "DA05NewPlacement"},
    {ScreenCode::RE01Resgrid, "RE01Resgrid"},
    {ScreenCode::ME00MainEffectScreen, "ME00MainEffectScreen"},
    {ScreenCode::CA01AnovaScreen, "CA01AnovaScreen"},
    {ScreenCode::OP00Optimum, "OP00Optimum"},
    {ScreenCode::CC01TrialCondition, "CC01TrialCondition"},
    {ScreenCode::DCSelection, "DCSelection"},
    {ScreenCode::DCEntLevels, "DCEntLevels"},
    {ScreenCode::DCEquation, "DCEquation"},
    {ScreenCode::DCDescriptions, "DCDescriptions"},
    {ScreenCode::DCResponsePlot, "DCResponsePlot"},
    {ScreenCode::DCConditions, "DCConditions"},
    {ScreenCode::DC01PDiagram, "DC01PDiagram"},
    {ScreenCode::DCAnova, "DCAnova"},
    {ScreenCode::R02EvalCrit, "R02EvalCrit"},
    {ScreenCode::L02CompLossGen, "L02CompLossGen"},
    {ScreenCode::L02EstLossGen, "L02EstLossGen"},
    {ScreenCode::L01CompLossNom, "L01CompLossNom"},
    {ScreenCode::L01EstLossNom, "L01EstLossNom"},
    {ScreenCode::DM01SuggDesGuid, "DM01SuggDesGuid"},
    {ScreenCode::V01VariationInput, "V01VariationInput"},
    {ScreenCode::V01VarDiagram, "V01VarDiagram"},
    {ScreenCode::L03LossCapability, "L03LossCapability"},
    {ScreenCode::L04NDGRF, "L04NDGRF"},
    {ScreenCode::L04PopStat, "L04PopStat"},
    {ScreenCode::L01LFDiagramNom, "L01LFDiagramNom"},
    {ScreenCode::CA06NoiseResult, "CA06NoiseResult"},
    {ScreenCode::CA07NoiseEffect, "CA07NoiseEffect"},
    {ScreenCode::DF05EasySteps, "DF05EasySteps"},
    {ScreenCode::L02LFDiagramGen, "L02LFDiagramGen"},
};

// The class name of a form without its namespace.
std::string ClassName(const Form& f) {
    // Qt's meta-object gives the qualified name of the object's own class, even through a Form
    // reference. For "kv::F01Openfile" the last colon is at index 3, so the name is cut from index
    // 4 and "F01Openfile" is left to compare with the table.
    const std::string name = f.metaObject()->className();
    const auto colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

class ScreenRegistryTest : public test::ScreenTest {};

// Two passes check the table and the registry against each other. The first finds rows without a
// screen or with the wrong class, the second finds registered codes without a row. A new screen
// therefore needs both its registration and its row in the table.
TEST_F(ScreenRegistryTest, EveryRowOfTheDispatchersTableHasItsScreenAndNoOtherCodeHasOne) {
    for (const auto& [code, screenName] : kDispatcherTable) {
        const ScreenFactory screen = FindScreen(code);
        // This has to be an ASSERT, because the next line calls the factory and an empty one
        // cannot be called.
        ASSERT_TRUE(screen) << "code " << code << " (" << screenName << ") has no registered screen";
        EXPECT_EQ(ClassName(screen()), screenName) << "code " << code;
    }
    for (const ScreenCode code : RegisteredScreenCodes())
        EXPECT_TRUE(kDispatcherTable.count(code)) << "code " << code << " names no screen";
}

TEST_F(ScreenRegistryTest, CodeOneShowsTheOpenDialogAndItsCloseLeadsBackToTheMainScreen) {
    ResetNavigation();
    // CaseForms takes the screen to show from Rec.WhichForm, so the code is set before the call.
    Rec.WhichForm = ScreenCode::F01Openfile;
    CaseForms();
    F01Openfile& open = Forms::Get<F01Openfile>();
    ASSERT_TRUE(open.isVisible());
    open.CmdCancel->click();
    Pump();
    EXPECT_FALSE(open.IsLoaded());
    // The dialog must replace its own code when it closes. With code 1 left standing, the
    // dispatcher would be sent back to the same dialog.
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
}

TEST_F(ScreenRegistryTest, ACrossScreenCommandRunsByNameAndAStandInGivesTheRegisteredOneBack) {
    const std::string name = "TestOnlyCommand";
    // The three commands add 1, 10 and 100, so the total tells which of them ran and how often.
    int runs = 0;
    EXPECT_FALSE(HasScreenCommand(name));
    EXPECT_FALSE(RunScreenCommand(name)) << "nothing registered, nothing run";
    // The command holds a reference to the local counter, so it must be out of the registry before
    // this test returns. The self-removing command further down replaces it and then clears the
    // name.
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
        // Registering an empty function is how a name is taken out of the registry. The line after
        // it still uses the captured counter, so RunScreenCommand has to keep the running function
        // alive until it returns, whatever happens to its entry.
        RegisterScreenCommand(name, {});
        runs += 100;
    });
    // The result says that a command was found and run, here 12 + 100 = 112, not that the name is
    // still registered afterwards.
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
    // Nothing is registered by the test itself, so these names must already be there from the
    // program's own code. EXPECT lets the loop go on and report each missing name.
    for (const char* name : {kAnovaBarGraphCommand, kAnovaPieGraphCommand, kStackedGraphCommand,
                             kTransformChoiceCommand, kResultGraphCommand, kPrintResultsCommand})
        EXPECT_TRUE(HasScreenCommand(name)) << name;
}

}  // namespace
}  // namespace kv
