// Start-up, the screen dispatcher and the navigation loop.
#include <gtest/gtest.h>

#include <QPushButton>
#include <filesystem>
#include <map>
#include <string>

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/C00MainScreen.h"
#include "core/screens/shared_state.h"
#include "core/shell_test_support.h"
#include "core/shell_utilities.h"
#include "platform/basic/vb_error.h"
#include "platform/ini/profile.h"

namespace kv {

namespace {

// A working screen that hands on to the code in `next` by its button, as the program's screens do.
class ScreenA : public Form {
  public:
    // Counts the loads, so a test can tell a screen that was only raised from one that was loaded
    // again.
    int loads = 0;
    ScreenCode next = ScreenCode::FactorGrid;
    QPushButton* cmdNext = nullptr;

  protected:
    void CreateControls() override {
        SetCaption("Screen A");
        cmdNext = new QPushButton("Next", this);
        connect(cmdNext, &QPushButton::clicked, this, [this] {
            // The next code is set before the unload, so that it is already in place when the loop
            // finds the screen gone and looks for the next one.
            Rec.WhichForm = next;
            Unload();
        });
    }
    void Form_Load() override { ++loads; }
};

// Needs no controls of its own, as the tests only ask whether it is up.
class ScreenB : public Form {};

class FailingScreen : public Form {
  protected:
    // The error is thrown from inside the load, so it reaches the dispatcher's own error handling
    // with the form only partly loaded.
    void Form_Load() override { throw VbError(13, "Type mismatch"); }
};

// A screen whose load finds nothing to show and unloads itself again, leaving the next-screen code as it was.
class GivingUpScreen : public Form {
  public:
    int loads = 0;

  protected:
    void Form_Load() override {
        ++loads;
        // The form is gone again before the call that loaded it has returned, so the dispatcher
        // cannot take a finished load as proof that a screen is up.
        Unload();
    }
};

using test::MainStandIn;

// Find gives null when there is no such form, so it is tested before Visible is called.
bool MainVisible() { return Forms::Find<C00MainScreen>() && Forms::Find<C00MainScreen>()->Visible(); }
template <class F>
bool IsUp() {
    // As a plain function for one form class, this can be handed directly to RunLoopUntil as its
    // condition.
    return Forms::Find<F>() && Forms::Find<F>()->Visible();
}

using Dispatch = test::ShellTest;

class FallBack : public test::ShellTest, public ::testing::WithParamInterface<ScreenCode> {};

// The code itself must be replaced as well as the screen shown. If it stayed, Rec.WhichForm would
// go on naming a code without a screen while the main screen is up.
TEST_P(FallBack, CodeWithoutScreenShowsMainScreenAndBecomesZero) {
    Rec.WhichForm = GetParam();
    CaseForms();
    EXPECT_TRUE(MainVisible());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
}

// 35 names no screen either: it must not leave the loop waiting on nothing. (A number outside the names is
// no code at all: the type refuses it.)
INSTANTIATE_TEST_SUITE_P(Codes, FallBack,
                         ::testing::Values(ScreenCode::ViewInter, ScreenCode::NoScreen35,
                                           ScreenCode::Intertab, ScreenCode::Colinter));

TEST_F(Dispatch, RegisteredCodeShowsItsScreenAndOnlyRaisesItWhenUp) {
    UseScreen<ScreenA>(ScreenCode::DM01InnArray);
    Rec.WhichForm = ScreenCode::DM01InnArray;
    CaseForms();
    EXPECT_TRUE(IsUp<ScreenA>());
    EXPECT_FALSE(MainVisible());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::DM01InnArray);
    // The second call finds the same code and the screen already up. The load count must stay at
    // 1, since a second load would set the screen up afresh and could lose what the user had
    // entered.
    CaseForms();
    EXPECT_EQ(Forms::Get<ScreenA>().loads, 1);
}

// Every screen the program registers stands under the code the dispatcher's table gives it; codes of screens
// not in the program yet have no entry (and fall back to the main screen, above).
TEST_F(Dispatch, RegisteredScreensStandUnderTheirCodes) {
    // The keys are plain numbers, so this table also fixes the numeric value of each code, which a
    // table keyed by the names would not notice. The check runs one way only: a row may stand here
    // without a registered screen, but a registered screen must have a row.
    const std::map<int, std::string> table = {
        {0, "C00MainScreen"},     {1, "F01Openfile"},        {3, "F02SaveAs"},
        {4, "DM01InnArray"},      {5, "FactorGrid"},         {6, "InnerTable"},
        {7, "Comment"},           {9, "Intertab"},           {10, "Colinter"},
        {15, "DA01autodesign"},   {16, "DA02autodesign"},    {17, "DA03autodesign"},
        {18, "DA04autodesign"},   {19, "DA05Autodesign"},    {20, "nosfactdsn1"},
        {22, "CA00QualChar"},     {23, "DA03New2Lev"},       {24, "DA03NewInteraction"},
        {25, "DA05NewPlacement"}, {26, "RE01Resgrid"},       {27, "ME00MainEffectScreen"},
        {28, "CA01AnovaScreen"},  {29, "OP00Optimum"},       {30, "CC01TrialCondition"},
        {31, "DCSelection"},      {32, "DCEntLevels"},       {33, "DCEquation"},
        {34, "DCDescriptions"},   {36, "DCConditions"},      {37, "DC01PDiagram"},
        {38, "DCResponsePlot"},   {39, "DCAnova"},           {41, "R02EvalCrit"},
        {42, "L02CompLossGen"},   {43, "L02EstLossGen"},     {44, "L01CompLossNom"},
        {45, "L01EstLossNom"},    {46, "DM01SuggDesGuid"},   {47, "V01VariationInput"},
        {48, "V01VarDiagram"},    {49, "L03LossCapability"}, {50, "L04NDGRF"},
        {51, "L04PopStat"},       {52, "L01LFDiagramNom"},   {53, "CA06NoiseResult"},
        {54, "CA07NoiseEffect"},  {55, "DF05EasySteps"},     {56, "L02LFDiagramGen"},
    };
    for (const ScreenCode code : RegisteredScreenCodes()) {
        ScreenFactory f = FindScreen(code);
        const auto it = table.find(static_cast<int>(code));
        // An ASSERT is needed because the next line reads the row that was found.
        ASSERT_NE(it, table.end()) << "a screen registered under code " << code;
        EXPECT_EQ(std::string(f().metaObject()->className()), "kv::" + it->second) << code;
    }
    ScreenFactory main = FindScreen(ScreenCode::C00MainScreen);
    // The main screen must be registered in any case, since the dispatcher falls back to it when
    // another code leads nowhere.
    ASSERT_TRUE(main);
    EXPECT_NE(dynamic_cast<C00MainScreen*>(&main()), nullptr);
}

TEST_F(Dispatch, ScreenThatFailsToLoadIsReportedAndMainScreenComesUp) {
    // The failing screen takes the place of the one registered under this code for the test.
    UseScreen<FailingScreen>(ScreenCode::InnerTable);
    Boxes().Expect("Unexpected Error in Routine :\"CaseForms\".\n\rError Code : 13, Type mismatch",
                   "Kestrava-4-StartUpModule", vbOK);
    Rec.WhichForm = ScreenCode::InnerTable;
    CaseForms();
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    // The style holds the buttons and the icon together. The mask 0x70 keeps only the icon bits,
    // so vbCritical, which is 16 or 0x10, is compared without regard to the buttons.
    EXPECT_EQ(Boxes().Shown()[0].style & 0x70, vbCritical);
    EXPECT_TRUE(MainVisible());
    // The failed form must not stay half loaded behind the main screen.
    EXPECT_FALSE(Forms::Get<FailingScreen>().IsLoaded());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
}

TEST_F(Dispatch, ScreenThatGivesUpWhileLoadingLeadsToTheMainScreen) {
    UseScreen<GivingUpScreen>(ScreenCode::Intertab);
    Rec.WhichForm = ScreenCode::Intertab;
    CaseForms();
    // One load shows that the dispatcher did not try the same code again, although the screen had
    // left it in Rec.WhichForm. Giving up is not an error, so no box appears either.
    EXPECT_EQ(Forms::Get<GivingUpScreen>().loads, 1);
    EXPECT_TRUE(MainVisible());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    EXPECT_TRUE(Boxes().Shown().empty());
}

class Loop : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The loop's tests start with the backdrop up, as it is when the program reaches the loop.
        // It is shown after the base class has set up the test.
        Forms::Get<B01BackDrop>().Show();
    }
};

TEST_F(Loop, ScreensHandOnThroughWhichForm) {
    UseScreen<ScreenA>(ScreenCode::DM01InnArray);
    UseScreen<ScreenB>(ScreenCode::FactorGrid);
    Rec.WhichForm = ScreenCode::DM01InnArray;
    ASSERT_TRUE(RunLoopUntil(IsUp<ScreenA>));
    // The button sets Rec.WhichForm to FactorGrid and unloads the screen. The loop then finds no
    // working screen up and shows the one registered for that code, which is ScreenB here.
    Forms::Get<ScreenA>().cmdNext->click();
    ASSERT_TRUE(RunLoopUntil(IsUp<ScreenB>));
    EXPECT_FALSE(Forms::Get<ScreenA>().IsLoaded());
    // A code left behind that names no screen leads to the main screen.
    Rec.WhichForm = ScreenCode::ViewInter;
    // ScreenB sets no code of its own, so the loop finds the one placed just above it.
    Forms::Get<ScreenB>().Unload();
    ASSERT_TRUE(RunLoopUntil(MainVisible));
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    EXPECT_TRUE(Boxes().Shown().empty());
}

TEST_F(Loop, ScreenClosedWithoutNewCodeComesBack) {
    UseScreen<ScreenA>(ScreenCode::DM01InnArray);
    Rec.WhichForm = ScreenCode::DM01InnArray;
    ASSERT_TRUE(RunLoopUntil(IsUp<ScreenA>));
    // Closing the window goes past the button, so Rec.WhichForm still names this screen and the
    // loop shows it again. It has been unloaded in between, which makes this its second load.
    Forms::Get<ScreenA>().close();
    EXPECT_FALSE(Forms::Get<ScreenA>().IsLoaded());
    ASSERT_TRUE(RunLoopUntil(IsUp<ScreenA>));
    EXPECT_EQ(Forms::Get<ScreenA>().loads, 2);
}

TEST_F(Loop, ClosedBackdropDeclinedComesBackBehindTheScreen) {
    UseScreen<ScreenA>(ScreenCode::DM01InnArray);
    Rec.WhichForm = ScreenCode::DM01InnArray;
    ASSERT_TRUE(RunLoopUntil(IsUp<ScreenA>));
    // The box must be expected before the close, because the question is asked during it.
    Boxes().Expect("Are you sure you wish to quit? You will lose any unsaved data.", "Quit?", vbNo);
    Forms::Get<B01BackDrop>().close();
    EXPECT_FALSE(Forms::Get<B01BackDrop>().IsLoaded());
    // The backdrop goes away even when quitting is declined. The flag, -1 for true, asks the loop
    // to show it again, and the loop sets it back to 0 once that is done.
    EXPECT_EQ(App.ShowBackdropAgain, -1);
    ASSERT_TRUE(RunLoopUntil(IsUp<B01BackDrop>));
    EXPECT_EQ(App.ShowBackdropAgain, 0);
    EXPECT_TRUE(IsUp<ScreenA>());
    // The working screen is not disturbed by the backdrop's return: it is still up from its first
    // load.
    EXPECT_EQ(Forms::Get<ScreenA>().loads, 1);
    EXPECT_EQ(Forms::Get<B01BackDrop>().WindowState(), vbMaximized);
}

TEST_F(Loop, EndCodeUnloadsEverythingAndEnds) {
    Rec.WhichForm = ScreenCode::EndProgram;
    // A false result tells the caller that the loop is over. By then the forms are down and the
    // program is marked as ended.
    EXPECT_FALSE(NavigationPass(false));
    EXPECT_TRUE(ProgramEnded());
    EXPECT_EQ(Forms::VisibleCount(), 0);
}

class StartUp : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        StandInForMainScreen();
    }
};

using StartUpToMainScreen = test::ShellTest;

// Steps through start-up as Main does, the title left by its OK button.
void RunStartUpThroughTitle() {
    // The order matters: the title and backdrop come first, and set-up runs only after the title
    // has been left. A failed ASSERT returns from this helper only, so the calling test still goes
    // on to its own checks.
    StartUpShowTitle();
    ASSERT_TRUE(IsUp<A01Title>());
    ASSERT_TRUE(IsUp<B01BackDrop>());
    // The title is still up, so start-up must wait. The same call gives true after the click on
    // OK.
    EXPECT_FALSE(StartUpTitleDone());
    EXPECT_EQ(Forms::Get<A01Title>().Label3->text(), "Brellon, Inc.");
    Forms::Get<A01Title>().CmdOk->click();
    ASSERT_TRUE(StartUpTitleDone());
    StartUpSetUp();
}

TEST_F(StartUp, WithoutIniOrDataFileReachesMainScreenSilently) {
    // An old value is put in first, so the empty path below shows that start-up really resets it.
    Rec.SavePath = "stale";
    RunStartUpThroughTitle();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    EXPECT_EQ(Rec.SavePath, "");
    EXPECT_EQ(Rec.DataPath, "");
    // With no ini file to read, the settings take their defaults. The switches use -1 for true.
    EXPECT_EQ(App.AskInitials, -1);
    EXPECT_EQ(App.MathRounding, -1);
    EXPECT_EQ(Rec.OpenLastUsedFile, -1);
    EXPECT_EQ(Rec.AnovaRow.Lo(), 0);
    // The bounds are inclusive, so 0 to 62 gives 63 rows.
    EXPECT_EQ(Rec.AnovaRow.Hi(), 62);
    // The pointer stays an hourglass after set-up and goes back to normal only when the main
    // screen is up.
    EXPECT_EQ(ScreenMousePointer(), vbHourglass);
    ASSERT_TRUE(RunLoopUntil(IsUp<MainStandIn>));
    EXPECT_EQ(ScreenMousePointer(), vbDefault);
    EXPECT_TRUE(Boxes().Shown().empty());
    EXPECT_FALSE(Forms::Get<A01Title>().IsLoaded());
}

TEST_F(StartUp, ReadsBothFoldersAndTheInteractionTable) {
    const std::string data = std::string(qgetenv("KV_SOURCE_DIR").constData()) + "/data/";
    // The two sections and their keys are written in different case, and both folders must still
    // be read.
    WriteIni("[Paths]\nDataPath=" + data + "\n[PATHS]\nSAVEPATH=/home/someone/Kestrava-4/\n");
    RunStartUpThroughTitle();
    EXPECT_EQ(Rec.DataPath, data);
    EXPECT_EQ(Rec.SavePath, "/home/someone/Kestrava-4/");
    // Columns 1 and 2 of the 64-run array interact in column 3.
    EXPECT_EQ(App.InteractionTable64(1, 2), 3);
    ASSERT_TRUE(RunLoopUntil(IsUp<MainStandIn>));
    EXPECT_TRUE(Boxes().Shown().empty());
}

// The installed program without its interaction table: the main screen itself comes up with the sample
// experiment, and nothing is said about the missing file.
TEST_F(StartUpToMainScreen, WithoutTheInteractionTableReachesTheRealMainScreenSilently) {
    const std::string source = qgetenv("KV_SOURCE_DIR").toStdString();
    // This folder is created but left empty, so DataPath is valid and only the table in it is
    // missing.
    const std::filesystem::path data = std::filesystem::path(HomeDir()) / "data";
    const std::filesystem::path save = std::filesystem::path(HomeDir()) / "Kestrava-4";
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(save);
    // The sample goes into the save folder, which is where the main screen finds it when it comes
    // up.
    std::filesystem::copy_file(source + "/data/samples/Piston.kvw", save / "Piston.kvw");
    WriteIni("[Paths]\nDataPath=" + data.string() + "/\nSAVEPATH=" + save.string() + "/\n");
    // An earlier test in the same process may have filled the table. Clearing it first makes the 0
    // checked below show that nothing was read this time.
    App.InteractionTable64.Fill(0);
    RunStartUpThroughTitle();
    ASSERT_TRUE(RunLoopUntil(MainVisible));
    EXPECT_EQ(Rec.CurrentFileName, "Piston.kvw");
    // The trial count comes from the sample, so the experiment was read in full and not just
    // named.
    EXPECT_EQ(Rec.NumTrials, 8);
    EXPECT_EQ(App.InteractionTable64(1, 2), 0);
    EXPECT_TRUE(Boxes().Shown().empty());
}

}  // namespace
}  // namespace kv
