// The array selection with its guidelines, the project description, and the Help buttons of the design
// screens.
#include <gtest/gtest.h>

#include <QComboBox>

#include "core/app_state.h"
#include "core/screens/shared_state.h"
#include "design/design_fixture.h"
#include "design/screens/Comment.h"
#include "design/screens/DM01InnArray.h"
#include "design/screens/DM01SuggDesGuid.h"
#include "platform/qt/controls.h"
#include "platform/qt/help_viewer.h"

namespace kv {
namespace {

// The tests drive the design screens by clicks and keys and check what they leave in the shared
// record. A screen is opened by setting its code in Rec.WhichForm and asking for the next form. On
// leaving, it puts its successor's code in the same field, which is how the tests see where
// control went. Values a screen reads while loading must therefore be in the record before it is
// opened.
class DesignDialogs : public test::DesignTest {
  protected:
    DM01InnArray& OpenSelection(const char* editArray = "INNER") {
        Rec.EditArray = editArray;
        Rec.EditMode = "DESIGN";
        Rec.WhichForm = ScreenCode::DM01InnArray;
        return Next<DM01InnArray>(ScreenCode::DM01InnArray);
    }
    Comment& OpenComment() {
        Rec.WhichForm = ScreenCode::Comment;
        return Next<Comment>(ScreenCode::Comment);
    }
};

TEST_F(DesignDialogs, SelectionHandsTheChosenArrayOn) {
    struct Case {
        // Member pointers let the table name buttons of a screen that does not exist yet; they are
        // applied to each newly opened selection in the loop.
        std::vector<QRadioButton * DM01InnArray::*> clicks;
        ScreenCode next;
        const char* array;  // "" = left empty
    };
    // With no click, OK hands on L4. The review option and the arrays exclude each other as to the
    // next screen, so the last click decides: L8 then review goes to the guidelines, yet L8 stays
    // recorded. Review alone records no array, and the user-defined option leaves the earlier L16
    // standing.
    const Case cases[] = {
        {{}, ScreenCode::FactorGrid, "L4"},
        {{&DM01InnArray::OptM32}, ScreenCode::FactorGrid, "M32"},
        {{&DM01InnArray::OptL16, &DM01InnArray::OptUserDef}, ScreenCode::FactorGrid, "L16"},
        {{&DM01InnArray::OptRevCommon}, ScreenCode::DM01SuggDesGuid, ""},
        {{&DM01InnArray::OptRevCommon, &DM01InnArray::OptL8}, ScreenCode::FactorGrid, "L8"},
        {{&DM01InnArray::OptL8, &DM01InnArray::OptRevCommon}, ScreenCode::DM01SuggDesGuid, "L8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.array);
        // A leftover name is planted so that the check after opening proves the showing itself
        // clears it.
        Rec.CurrentArrayName = "stale";
        DM01InnArray& s = OpenSelection();
        EXPECT_EQ(Rec.CurrentArrayName, "") << "every showing starts with no array chosen";
        for (auto option : c.clicks) Click(s.*option);
        Click(s.cmdOk);
        EXPECT_EQ(Rec.WhichForm, c.next);
        EXPECT_EQ(Rec.CurrentArrayName, c.array);
        EXPECT_FALSE(s.IsLoaded());
    }
}

TEST_F(DesignDialogs, SelectionCaptionAndCancel) {
    DM01InnArray& s = OpenSelection("OUTER");
    EXPECT_EQ(s.Caption(), "Outer Array Selection" + std::string(40, ' ') + "Kestrava-4 (DM01InnArray)");
    // Qt reads a single ampersand in a button's text as a shortcut mark, so the doubled one is
    // what displays as "2^1 & 3^7".
    EXPECT_EQ(s.OptL18->text(), "Array L-18 (2^1 && 3^7)");
    Click(s.cmdCancel);
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    DM01InnArray& t = OpenSelection();
    EXPECT_EQ(t.Caption(), "Inner Array Selection" + std::string(40, ' ') + "Kestrava-4 (DM01InnArray)");
    Click(t.OptL9);
    t.close();  // the close button runs Cancel
    Pump();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    EXPECT_FALSE(t.IsLoaded());
}

TEST_F(DesignDialogs, GuidelinesAsAScreenAndOverTheSelection) {
    DM01InnArray& s = OpenSelection();
    Click(s.OptRevCommon);
    Click(s.cmdOk);
    DM01SuggDesGuid& g = Next<DM01SuggDesGuid>(ScreenCode::DM01SuggDesGuid);
    EXPECT_EQ(g.Caption(),
              "Suggested Design Guidelines" + std::string(41, ' ') + "Kestrava-4 (DM01SuggDesGuid)");
    Click(g.cmdOk);
    EXPECT_EQ(Rec.WhichForm, ScreenCode::DM01InnArray);
    // Back on a fresh selection the review option is off: OK now goes to the factor grid.
    DM01InnArray& again = Next<DM01InnArray>(ScreenCode::DM01InnArray);
    // Nothing is clicked first, so arriving at the factor grid with L4 shows that the earlier
    // review choice was not carried over.
    Click(again.cmdOk);
    EXPECT_EQ(Rec.WhichForm, ScreenCode::FactorGrid);
    EXPECT_EQ(Rec.CurrentArrayName, "L4");

    // Closing the guidelines' window returns to the main screen.
    Rec.WhichForm = ScreenCode::DM01SuggDesGuid;
    DM01SuggDesGuid& g2 = Next<DM01SuggDesGuid>(ScreenCode::DM01SuggDesGuid);
    g2.close();
    Pump();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);

    // The tips button shows them over the selection, which keeps its choice.
    DM01InnArray& s2 = OpenSelection();
    Click(s2.OptL27);
    // The action is registered before the click because a modal dialog holds up the caller until
    // it is closed.
    OnModal<DM01SuggDesGuid>([](DM01SuggDesGuid& tips) { tips.cmdCancel_Click(); });
    Click(s2.cmdSuggestion);
    // Without this check the test would also pass if the tips had never appeared.
    EXPECT_TRUE(ModalActionsDone());
    EXPECT_TRUE(s2.isVisible());
    Click(s2.cmdOk);
    EXPECT_EQ(Rec.WhichForm, ScreenCode::FactorGrid);
    EXPECT_EQ(Rec.CurrentArrayName, "L27");
}

TEST_F(DesignDialogs, ProjectDescriptionTextsAndType) {
    Rec.ProjectInfo(1) = "Title";
    Rec.ProjectInfo(3) = "Surface roughness";
    Comment& c = OpenComment();
    EXPECT_EQ(c.Text1->text(), "Title");
    EXPECT_EQ(c.Text3->text(), "Surface roughness");
    EXPECT_EQ(c.Combo1->count(), 4);
    // No type is chosen at first, so the three Down keys below step from -1 through 0 and 1 to 2.
    EXPECT_EQ(c.Combo1->currentIndex(), -1);
    // Choosing the type keeps the description typed; an empty box, or one holding an earlier choice, takes
    // the type's name.
    for (int i = 0; i < 3; ++i) QTest::keyClick(c.Combo1, Qt::Key_Down);
    EXPECT_EQ(c.Combo1->currentIndex(), 2);
    EXPECT_EQ(c.Text3->text(), "Surface roughness");
    // The stored type counts from 1 and the list from 0: index 2 is type 3.
    EXPECT_EQ(App.ProjectQCType, 3);
    // Emptying the box lets the next choice write its name there; the Down after that replaces the
    // name because it came from a choice and was not typed.
    c.Text3->clear();
    QTest::keyClick(c.Combo1, Qt::Key_Up);
    EXPECT_EQ(c.Text3->text(), "THE SMALLER THE BETTER (as selected for analysis)");
    EXPECT_EQ(App.ProjectQCType, 2);
    QTest::keyClick(c.Combo1, Qt::Key_Down);
    EXPECT_EQ(c.Text3->text(), "THE NOMINAL IS BEST (as selected for analysis)");
    EXPECT_EQ(App.ProjectQCType, 3);

    // Two refusals are counted from here: the comma in "a,b", and the "y" typed into a box already
    // holding 71 characters. Backspace at that limit must still work and adds no beep.
    const int beeps = ScreenBeepCount();
    QTest::keyClicks(c.Text2, "a,b");
    EXPECT_EQ(c.Text2->text(), "ab");
    // The text is set directly, so filling the box passes no key through the filter and cannot
    // disturb the beep count.
    c.Text4->setText(QString(71, 'x'));
    QTest::keyClicks(c.Text4, "y");
    EXPECT_EQ(c.Text4->text().size(), 71);
    QTest::keyClick(c.Text4, Qt::Key_Backspace);
    EXPECT_EQ(c.Text4->text().size(), 70);
    EXPECT_EQ(ScreenBeepCount(), beeps + 2);

    // Cancel keeps the stored texts (the chosen type stays) and goes back to the factor grid, asking nothing.
    Click(c.CmdCancel);
    Boxes().Verify();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::FactorGrid);
    // The box last showed the name of the nominal type, so the old text here proves that Cancel
    // did not copy the boxes to the record.
    EXPECT_EQ(Rec.ProjectInfo(3), "Surface roughness");
    EXPECT_EQ(App.ProjectQCType, 3);

    Comment& d = OpenComment();
    // An emptied box must be stored as empty by OK, replacing the "Title" that was there.
    d.Text1->clear();
    QTest::keyClicks(d.Text2, "JR");
    Click(d.CmdOK);
    EXPECT_EQ(Rec.WhichForm, ScreenCode::InnerTable);
    EXPECT_EQ(Rec.ProjectInfo(1), "");
    // The "ab" typed before the Cancel must not turn up in front of these initials.
    EXPECT_EQ(Rec.ProjectInfo(2), "JR");
    EXPECT_FALSE(d.IsLoaded());

    // Closing the window runs Cancel.
    Comment& e = OpenComment();
    QTest::keyClicks(e.Text1, "changed");
    // Typing has changed a text, so closing asks first. Yes drops the change, and the title stays
    // empty as the last OK stored it.
    Boxes().Expect(kDropChangesText, kDropChangesCaption, vbYes);
    e.close();
    Pump();
    Boxes().Verify();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::FactorGrid);
    EXPECT_EQ(Rec.ProjectInfo(1), "");
}

TEST_F(DesignDialogs, HelpButtonsOpenTheirScreensTopics) {
    // Clicks a Help button, then checks both the context number left in the record and the title
    // in the help window. The window is closed each time so that the next search cannot match an
    // earlier topic.
    auto check = [&](Form& f, QAbstractButton* help, int32_t context, const char* title) {
        Click(help);
        EXPECT_EQ(Rec.HelpContext, context);
        EXPECT_NE(HelpWindowText().find(title), std::string::npos) << HelpWindowText();
        CloseHelpWindow();
        (void)f;
    };
    DM01InnArray& s = OpenSelection();
    check(s, s.CmdHelp, 4, "Choosing the array");
    // The name is set only now because showing the selection clears it, and the factor grid needs
    // an array to lay itself out.
    Rec.CurrentArrayName = "L4";
    Rec.WhichForm = ScreenCode::FactorGrid;
    FactorGrid& g = Next<FactorGrid>(ScreenCode::FactorGrid);
    check(g, g.CmdHelp, 5, "Factors and levels");
    Comment& c = OpenComment();
    check(c, c.CmdHelp, 6, "Project description");
    Rec.LoadStandardArray = -1;
    Rec.WhichForm = ScreenCode::InnerTable;
    InnerTable& e = Next<InnerTable>(ScreenCode::InnerTable);
    check(e, e.CmdHelp, 7, "Editing the array");
    // F1 released on the factor grid opens its topic too.
    QTest::keyRelease(g.Text1, Qt::Key_F1);
    // The grid opened earlier is still loaded behind the later screens. Only a key release is
    // sent, so the topic must open on the release and not on the press.
    EXPECT_NE(HelpWindowText().find("Factors and levels"), std::string::npos);
    CloseHelpWindow();
}

}  // namespace
}  // namespace kv
