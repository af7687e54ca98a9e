// Start-up, the screen dispatcher and the navigation loop.
#include <gtest/gtest.h>

#include <QPushButton>

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/C00MainScreen.h"
#include "core/shell_utilities.h"
#include "platform/basic/vb_error.h"
#include "platform/ini/profile.h"
#include "shell_test_support.h"

namespace kv {

namespace {

// A working screen that hands on to the code in `next` by its button, as the program's screens do.
class ScreenA : public Form {
public:
    // Counts the runs of Form_Load, so a test can tell a screen that was just raised (still 1)
    // from one loaded afresh (2).
    int loads = 0;
    int next = 5;
    QPushButton* cmdNext = nullptr;

protected:
    void CreateControls() override {
        SetCaption("Screen A");
        cmdNext = new QPushButton("Next", this);
        connect(cmdNext, &QPushButton::clicked, this, [this] {
            // The code is stored before Unload because the next screen is picked from
            // Rec.WhichForm once this one is down; an unchanged 4 would bring ScreenA back.
            Rec.WhichForm = static_cast<int16_t>(next);
            Unload();
        });
    }
    void Form_Load() override { ++loads; }
};

class ScreenB : public Form {};

// Throws while the form is loading, so the error comes up inside the dispatcher's own call; the
// number and text turn up again in the expected message box.
class FailingScreen : public Form {
protected:
    void Form_Load() override { throw VbError(13, "Type mismatch"); }
};

using test::MainStandIn;

// Find may give null, so the pointer is tested before Visible is asked, and a form that is not
// there counts as not visible.
bool MainVisible() { return Forms::Find<C00MainScreen>() && Forms::Find<C00MainScreen>()->Visible(); }
// Takes no arguments, so that IsUp<F> can be handed to RunLoopUntil as its condition.
template <class F>
bool IsUp() {
    return Forms::Find<F>() && Forms::Find<F>()->Visible();
}

using Dispatch = test::ShellTest;

class FallBack : public test::ShellTest, public ::testing::WithParamInterface<int> {};

TEST_P(FallBack, CodeWithoutScreenShowsMainScreenAndBecomesZero) {
    // The codes reach both ends of interest: 32767 is the largest int16_t, and -2 lies next to -1,
    // the code that ends the program.
    Rec.WhichForm = static_cast<int16_t>(GetParam());
    CaseForms();
    EXPECT_TRUE(MainVisible());
    EXPECT_EQ(Rec.WhichForm, 0);
}

// 35 and 38 name no screen either: they must not leave the loop waiting on nothing.
INSTANTIATE_TEST_SUITE_P(Codes, FallBack, ::testing::Values(2, 8, 11, 12, 13, 14, 21, 40, 57, 32767, -2, 35, 38));

TEST_F(Dispatch, RegisteredCodeShowsItsScreenAndOnlyRaisesItWhenUp) {
    UseScreen<ScreenA>(4);
    Rec.WhichForm = 4;
    CaseForms();
    EXPECT_TRUE(IsUp<ScreenA>());
    EXPECT_FALSE(MainVisible());
    EXPECT_EQ(Rec.WhichForm, 4);
    // The second call finds the screen up with the same code; loads staying at 1 shows that it was
    // not loaded again.
    CaseForms();
    EXPECT_EQ(Forms::Get<ScreenA>().loads, 1);
}

TEST_F(Dispatch, MainScreenIsCodeZero) {
    ScreenFactory f = FindScreen(0);
    ASSERT_TRUE(f);
    // Casting the address gives null for a wrong type, which the check can report, where casting
    // the reference would throw.
    EXPECT_NE(dynamic_cast<C00MainScreen*>(&f()), nullptr);
}

TEST_F(Dispatch, ScreenThatFailsToLoadIsReportedAndMainScreenComesUp) {
    UseScreen<FailingScreen>(6);
    // The box is announced before CaseForms because it is raised and answered during that call.
    Boxes().Expect("Unexpected Error in Routine :\"CaseForms\".\n\rError Code : 13, Type mismatch",
                   "Kestrava-4-StartUpModule", vbOK);
    Rec.WhichForm = 6;
    CaseForms();
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    // 0x70 keeps the icon bits of the style, so the button bits do not disturb the comparison with
    // vbCritical.
    EXPECT_EQ(Boxes().Shown()[0].style & 0x70, vbCritical);
    EXPECT_TRUE(MainVisible());
    EXPECT_FALSE(Forms::Get<FailingScreen>().IsLoaded());
    EXPECT_EQ(Rec.WhichForm, 0);
}

class Loop : public test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Forms::Get<B01BackDrop>().Show();
    }
};

TEST_F(Loop, ScreensHandOnThroughWhichForm) {
    UseScreen<ScreenA>(4);
    UseScreen<ScreenB>(5);
    Rec.WhichForm = 4;
    ASSERT_TRUE(RunLoopUntil(IsUp<ScreenA>));
    // The click runs the slot at once: Rec.WhichForm becomes 5 and ScreenA unloads before the loop
    // runs again and shows ScreenB.
    Forms::Get<ScreenA>().cmdNext->click();
    ASSERT_TRUE(RunLoopUntil(IsUp<ScreenB>));
    EXPECT_FALSE(Forms::Get<ScreenA>().IsLoaded());
    // A code left behind that names no screen leads to the main screen.
    Rec.WhichForm = 11;
    Forms::Get<ScreenB>().Unload();
    ASSERT_TRUE(RunLoopUntil(MainVisible));
    EXPECT_EQ(Rec.WhichForm, 0);
    EXPECT_TRUE(Boxes().Shown().empty());
}

TEST_F(Loop, ScreenClosedWithoutNewCodeComesBack) {
    UseScreen<ScreenA>(4);
    Rec.WhichForm = 4;
    ASSERT_TRUE(RunLoopUntil(IsUp<ScreenA>));
    // Closing by the window leaves Rec.WhichForm at 4, so the next pass loads the same screen
    // again and loads reaches 2.
    Forms::Get<ScreenA>().close();
    EXPECT_FALSE(Forms::Get<ScreenA>().IsLoaded());
    ASSERT_TRUE(RunLoopUntil(IsUp<ScreenA>));
    EXPECT_EQ(Forms::Get<ScreenA>().loads, 2);
}

TEST_F(Loop, ClosedBackdropDeclinedComesBackBehindTheScreen) {
    UseScreen<ScreenA>(4);
    Rec.WhichForm = 4;
    ASSERT_TRUE(RunLoopUntil(IsUp<ScreenA>));
    // The question is asked inside close(), so its answer has to be lined up first. After vbNo the
    // backdrop is still unloaded, but ShowBackdropAgain is -1; the loop then shows it again and
    // puts the flag back to 0, leaving ScreenA loaded as it was.
    Boxes().Expect("Are you sure you wish to quit? You will lose any unsaved data.", "Quit?", vbNo);
    Forms::Get<B01BackDrop>().close();
    EXPECT_FALSE(Forms::Get<B01BackDrop>().IsLoaded());
    EXPECT_EQ(App.ShowBackdropAgain, -1);
    ASSERT_TRUE(RunLoopUntil(IsUp<B01BackDrop>));
    EXPECT_EQ(App.ShowBackdropAgain, 0);
    EXPECT_TRUE(IsUp<ScreenA>());
    EXPECT_EQ(Forms::Get<ScreenA>().loads, 1);
    EXPECT_EQ(Forms::Get<B01BackDrop>().WindowState(), vbMaximized);
}

TEST_F(Loop, EndCodeUnloadsEverythingAndEnds) {
    Rec.WhichForm = -1;
    // A false result means no further pass is due. The count of 0 takes in the backdrop that SetUp
    // had shown.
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

// Steps through start-up as Main does, the title left by its OK button.
void RunStartUpThroughTitle() {
    // The order matters: the title is shown, StartUpTitleDone stays false until OK is clicked, and
    // then the set-up runs. A failed ASSERT here leaves just this helper, and the calling test
    // goes on.
    StartUpShowTitle();
    ASSERT_TRUE(IsUp<A01Title>());
    ASSERT_TRUE(IsUp<B01BackDrop>());
    EXPECT_FALSE(StartUpTitleDone());
    EXPECT_EQ(Forms::Get<A01Title>().Label3->text(), "Brellon, Inc.");
    Forms::Get<A01Title>().CmdOk->click();
    ASSERT_TRUE(StartUpTitleDone());
    StartUpSetUp();
}

TEST_F(StartUp, WithoutIniOrDataFileReachesMainScreenSilently) {
    // A leftover value shows that start-up clears the path when no ini file supplies one.
    Rec.SavePath = "stale";
    RunStartUpThroughTitle();
    EXPECT_EQ(Rec.WhichForm, 0);
    EXPECT_EQ(Rec.SavePath, "");
    EXPECT_EQ(Rec.DataPath, "");
    // With no ini file these flags come up as -1, Basic's True.
    EXPECT_EQ(App.AskInitials, -1);
    EXPECT_EQ(App.MathRounding, -1);
    EXPECT_EQ(Rec.OpenLastUsedFile, -1);
    EXPECT_EQ(Rec.AnovaRow.Lo(), 0);
    EXPECT_EQ(Rec.AnovaRow.Hi(), 62);
    // The hourglass outlasts the set-up and is taken back once the loop has brought up the main
    // screen.
    EXPECT_EQ(ScreenMousePointer(), vbHourglass);
    ASSERT_TRUE(RunLoopUntil(IsUp<MainStandIn>));
    EXPECT_EQ(ScreenMousePointer(), vbDefault);
    EXPECT_TRUE(Boxes().Shown().empty());
    EXPECT_FALSE(Forms::Get<A01Title>().IsLoaded());
}

TEST_F(StartUp, ReadsBothFoldersAndTheInteractionTable) {
    const std::string data = std::string(qgetenv("KV_SOURCE_DIR").constData()) + "/data/";
    // The two entries stand under headings written in different case, and both must be found.
    WriteIni("[Paths]\nDataPath=" + data + "\n[PATHS]\nSAVEPATH=/home/someone/Kestrava-4/\n");
    RunStartUpThroughTitle();
    EXPECT_EQ(Rec.DataPath, data);
    EXPECT_EQ(Rec.SavePath, "/home/someone/Kestrava-4/");
    // Columns 1 and 2 of the 64-run array interact in column 3.
    EXPECT_EQ(App.InteractionTable64(1, 2), 3);
    ASSERT_TRUE(RunLoopUntil(IsUp<MainStandIn>));
    EXPECT_TRUE(Boxes().Shown().empty());
}

}  // namespace
}  // namespace kv
