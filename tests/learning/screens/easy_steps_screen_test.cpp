// The five easy steps calculator through the navigation loop: reached by code from the Design menu, the
// example calculated both ways, the labels' states, a bad cell named, the description screen and Return.
#include <QLabel>

#include "learning/screens/DF05EasySteps.h"
#include "learning_screen_fixture.h"
#include "platform/basic/msgbox.h"

namespace kv {
namespace {

// Drives the screen by clicks and cell entries and reads back its labels, grid and message boxes.
// A test starts with Open(), which goes through the main screen's menu, so the form under test is
// the one the navigation loop loaded from Rec.WhichForm. An expected box or a modal handler is
// registered before the click that raises it. Rec and LossInputKeep are shared with the program,
// so they show where a Return leads and what it resets.
class EasyStepsScreen : public test::LearningTest {
  protected:
    DF05EasySteps& Open() {
        ShowMain();
        Choose("MnuEasy5Steps");
        EXPECT_FALSE(Forms::IsLoaded<C00MainScreen>());
        EXPECT_EQ(Rec.WhichForm, ScreenCode::DF05EasySteps);
        CaseForms();
        DF05EasySteps& f = Forms::Get<DF05EasySteps>();
        EXPECT_TRUE(f.isVisible());
        return f;
    }
    static std::string Text(const QLabel* l) { return l->text().toStdString(); }
    // Tests are numbered from 1 but the grid's cells from 0, so Test 5 is written at index 4.
    static void SetCell(DF05EasySteps& f, int test, const char* text) {
        f.xgdUserResult->SetTargetCell(0, test - 1);
        f.xgdUserResult->SetValue(text);
    }
};

TEST_F(EasyStepsScreen, ExampleCalculatedBothWaysAndReturnToTheMainScreen) {
    DF05EasySteps& f = Open();
    EXPECT_TRUE(f.Text1->toPlainText().startsWith("Test 1:    [ a1 b1 c1 d1 e1 f1 ]  result R1\n"));
    EXPECT_EQ(Text(f.Label3), ">>");
    EXPECT_EQ(Text(f.lblOptCond), "  Click Calculate for most desirable condition");
    EXPECT_TRUE(f.optBigger->isChecked());
    EXPECT_FALSE(f.cmdPrint->isEnabled());

    // Both pairs add up to the same total, 41 + 51 = 48 + 44 = 92. Bigger therefore picks a2 and
    // b1 below, and smaller picks the opposite level of every factor.
    Boxes().Expect("Calculated Total Factor Effects:      A1= 41,  A2= 51     B1= 48,  B2= 44", "Kestrava-4",
                   vbOK);
    Click(f.cmdReCalculate);
    EXPECT_EQ(Text(f.lblOptCond), "    a2 b1 c2 d2 e1 f2   for BIGGER result");
    EXPECT_EQ(Text(f.Label3), "Most Desirable Condition: ");

    Click(f.optSmaller);
    EXPECT_EQ(Text(f.lblOptCond), "  Click Calculate for desirable condition  ");
    EXPECT_EQ(Text(f.Label3), "Most Desirable Condition: ");
    Boxes().Expect("Factor Effects Used to Determine Desirable Condition", "", vbOK);
    Click(f.cmdReCalculate);
    EXPECT_EQ(Text(f.lblOptCond), "    a1 b2 c1 d1 e2 f1   for SMALLER result");

    // Reset empties the grid and the labels, keeps the direction; Example Results refills only the grid.
    Click(f.cmdRest);
    f.xgdUserResult->SetTargetCell(0, 7);
    EXPECT_EQ(f.xgdUserResult->Value(), "");
    EXPECT_EQ(Text(f.Label3), ">>");
    EXPECT_TRUE(f.optSmaller->isChecked());
    Click(f.Command1);
    f.xgdUserResult->SetTargetCell(0, 7);
    EXPECT_EQ(f.xgdUserResult->Value(), "14");
    EXPECT_EQ(Text(f.Label3), ">>");

    OnModal<DF05Steps>([&](DF05Steps& d) {
        EXPECT_EQ(d.Label1->text(),
                  "Step 1:  Describe factors (A, B, C, etc) and their levels (a1,a2,b1, etc)");
        // A value other than 0, so that the 0 checked after the click must have come from Return.
        LossInputKeep = -1;
        Click(d.cmdReturn);
        EXPECT_EQ(LossInputKeep, 0);  // the loss screens open on their defaults afterwards
    });
    Click(f.cmd5Steps);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);

    // Set again, because the first Return already left 0 here.
    LossInputKeep = -1;
    Click(f.cmdReturn);
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    EXPECT_EQ(LossInputKeep, 0);
}

TEST_F(EasyStepsScreen, RefusalsKeepTheLabels) {
    DF05EasySteps& f = Open();
    SetCell(f, 1, "0");
    Boxes().Expect("Please eneter data > 0 before calculating", "Cannot Calculate", vbOK);
    Click(f.cmdReCalculate);
    // Test 1 is made valid again so that the next refusal comes from Test 5.
    SetCell(f, 1, "8");
    SetCell(f, 5, "l5");
    Boxes().Expect("The result of Test 5 is not a number: \"l5\".", "Cannot Calculate", vbOK);
    Click(f.cmdReCalculate);
    EXPECT_EQ(Text(f.Label3), ">>");
    EXPECT_EQ(Text(f.lblOptCond), "  Click Calculate for most desirable condition");
    // A negative later result counts as it is.
    SetCell(f, 5, "-15");
    // The example has 15 in Test 5, one of the a2 tests, so -15 lowers A2 from 51 to 51 - 30 = 21.
    Boxes().Expect("A2= 21", "", vbOK);
    Click(f.cmdReCalculate);
    EXPECT_EQ(Text(f.Label3), "Most Desirable Condition: ");
}

TEST_F(EasyStepsScreen, TheCloseBoxLeavesForTheMainScreen) {
    DF05EasySteps& f = Open();
    f.close();
    Pump();
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
}

TEST_F(EasyStepsScreen, AnArrayFileThatCannotBeReadIsSaid) {
    // Must precede Open(), because the screen already reports the unread file in Text1 when it
    // appears.
    UseDataFolder(OwnDataFolder());
    DF05EasySteps& f = Open();
    EXPECT_NE(f.Text1->toPlainText().indexOf("could not be read"), -1);
    Boxes().Expect("could not be read", "Cannot Calculate", vbOK);
    Click(f.cmdReCalculate);
    EXPECT_EQ(Text(f.Label3), ">>");
}

}  // namespace
}  // namespace kv
