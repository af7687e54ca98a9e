// The factor grid's interaction dialogs, column status commands and test fill, driven from their buttons as
// a user drives them.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/app_state.h"
#include "core/screens/shared_state.h"
#include "core/shell_utilities.h"
#include "design/design_fixture.h"
#include "design/interactions.h"
#include "design/screens/Colinter.h"
#include "design/screens/Intertab.h"
#include "design/screens/ThreeLevelInter.h"
#include "platform/qt/controls.h"

namespace kv {
namespace {

const char* const kM6Tail = " must be completely empty before you can reserve it for an interaction.";

class InteractionScreens : public test::DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        ASSERT_TRUE(LoadInteractionTable64(App, Rec));
    }
    FactorGrid& Open(const char* array, const char* mode = "DESIGN") {
        Rec.EditArray = "INNER";
        Rec.EditMode = mode;
        Rec.CurrentArrayName = array;
        Rec.WhichForm = ScreenCode::FactorGrid;
        return Next<FactorGrid>(ScreenCode::FactorGrid);
    }
    // Typing into a box of a dialog: the box is entered, typed into, and left by the next control.
    static void Enter(QLineEdit* box, const QString& text) {
        Activate(box);
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(box, text);
    }
    // Focus moves only within the active window.
    static void Activate(QWidget* w) {
        if (QApplication::activeWindow() == w->window()) return;
        QApplication::setActiveWindow(w->window());
        Pump();
    }
    static QStringList Row(FactorGrid& g, int row) {
        QStringList cells;
        for (int c = kNameCol; c <= kLevel4Col; ++c) cells << Cell(g, row, c);
        return cells;
    }
    static QStringList InterRow(const QString& name) {
        return {name, "*INTER*", kNoLevelText, kNoLevelText, kNoLevelText};
    }
};

TEST_F(InteractionScreens, InterTableReservesTheInteractionColumnOfAnL8) {
    FactorGrid& g = Open("L8");
    EXPECT_TRUE(g.CmdIntTab->isEnabled());
    TypeRow(g, "Speed", {"Low", "High"});
    bool shown = false;
    OnModal<Intertab>([&](Intertab& d) {
        shown = true;
        EXPECT_EQ(d.Caption(), "Interaction Table" + std::string(84, ' ') + "(Intertab)");
        EXPECT_FALSE(d.Check1->isChecked());
        Enter(d.Text1, "1");
        Enter(d.Text2, "2");
        d.Check1->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(d.Label2->text(), "3");
        Click(d.Check1);
        Click(d.CmdOK);
    });
    Click(g.CmdIntTab);
    EXPECT_TRUE(shown);
    EXPECT_EQ(Row(g, 3), InterRow("INTER COLS 1 x 2"));
    EXPECT_EQ(Cell(g, 1, kNameCol), "Speed") << "the box's text went back before the dialog";
    // The edit box stands on the reserved column's name, and the grid's OK takes the mark as a status.
    EXPECT_EQ(g.FactGrid->Row(), 3);
    EXPECT_EQ(g.FactGrid->Col(), kNameCol);
    EXPECT_EQ(g.Text1->text(), "INTER COLS 1 x 2");
    EXPECT_EQ(App.FactorGridBusy, 0);
    Forms::DestroyAll();
}

TEST_F(InteractionScreens, InterTableKeysLimitsAndRefusals) {
    FactorGrid& g = Open("L8");
    ClickCell(g.FactGrid, 2, kNameCol);
    TypeRow(g, "Tool", {"A", "B"}, false);
    g.FactGrid->SetTextMatrix(2, kLevel3Col, "C");  // a three-level factor in column 2, as an older file's
    ClickCell(g.FactGrid, 5, kNameCol);
    Type(g, "Feed");  // column 5 holds a name only
    OnModal<Intertab>([&](Intertab& d) {
        // Two digits at most, digits only, each refusal with a beep.
        const int beeps = ScreenBeepCount();
        Enter(d.Text1, "0a3x");
        EXPECT_EQ(d.Text1->text(), "03");
        EXPECT_EQ(ScreenBeepCount(), beeps + 2);
        // Leaving a box checks it against 1 and the array's column count.
        Boxes().Expect("The number entered is above the limit of 7", "Kestrava-4", vbOK);
        Enter(d.Text2, "9");
        d.Check1->setFocus(Qt::MouseFocusReason);
        Boxes().Verify();
        EXPECT_TRUE(d.Text2->hasFocus());
        EXPECT_EQ(d.Text2->text(), "") << "the box emptied as it got the focus back";
        Boxes().Expect("The number entered is below the limit of 1", "", vbOK);
        QTest::keyClicks(d.Text2, "00");
        d.Check1->setFocus(Qt::MouseFocusReason);
        Boxes().Verify();

        // 3 x 6 falls in column 5, whose name is filled.
        Enter(d.Text2, "6");
        d.Check1->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(d.Label2->text(), "5");
        Click(d.Check1);
        Boxes().Expect("Column 5" + std::string(kM6Tail), "", vbOK);
        Click(d.CmdOK);
        Boxes().Verify();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Cell(g, 5, kNameCol), "Feed");

        // 2 x 4 falls in column 6, which is empty, but column 2 has three levels.
        Enter(d.Text1, "2");
        Enter(d.Text2, "4");
        d.Check1->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(d.Label2->text(), "6");
        Boxes().Expect(
            "Column 2 and column 4 must be either 2-Levels or already an interaction.  Anything else is "
            "invalid.",
            "", vbOK);
        Click(d.CmdOK);
        Boxes().Verify();
        EXPECT_EQ(Row(g, 6)[0], kNoFactorName);

        // A column with itself has no interaction column: column 0 is refused, the header row untouched.
        Enter(d.Text1, "4");
        d.Check1->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(d.Label2->text(), "0");
        Boxes().Expect("Column 0" + std::string(kM6Tail), "", vbOK);
        Click(d.CmdOK);
        Boxes().Verify();
        EXPECT_EQ(Cell(g, 0, kNameCol), "Factors");

        // Unchecked, OK closes without placing anything.
        Click(d.Check1);
        Click(d.CmdOK);
    });
    Click(g.CmdIntTab);
    EXPECT_TRUE(ModalActionsDone());
    EXPECT_FALSE(Forms::IsLoaded<Intertab>());
    EXPECT_EQ(Row(g, 6)[0], kNoFactorName);
    Forms::DestroyAll();
}

TEST_F(InteractionScreens, InterTableOnANewL64TakesColumnsUpTo63AndOtherArraysAreRefused) {
    FactorGrid& g = Open("L64");
    OnModal<Intertab>([&](Intertab& d) {
        Enter(d.Text1, "40");
        Enter(d.Text2, "33");
        d.Check1->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(d.Label2->text(), QString::number(App.InteractionTable64(40, 33)));
        Click(d.Check1);
        Click(d.CmdOK);
    });
    Click(g.CmdIntTab);
    const int n = App.InteractionTable64(40, 33);
    EXPECT_EQ(Cell(g, n, kNameCol), "INTER COLS 40x33");
    EXPECT_EQ(g.FactGrid->Row(), n);
    Forms::DestroyAll();

    // An L-81 leaves Inter Table enabled; checked, OK says which arrays it serves.
    FactorGrid& l81 = Open("L81");
    EXPECT_TRUE(l81.CmdIntTab->isEnabled());
    OnModal<Intertab>([&](Intertab& d) {
        Enter(d.Text1, "1");
        Enter(d.Text2, "2");
        Click(d.Check1);
        Boxes().Expect(
            "The specified interaction is valid only in\r\ncase of L-4, L-8, L-16, L-32 and L-64 arrays.", "",
            vbOK);
        Click(d.CmdOK);
        Boxes().Verify();
        Click(d.CmdCancel);
    });
    Click(l81.CmdIntTab);
    EXPECT_EQ(Cell(l81, 3, kNameCol), kNoFactorName);
}

TEST_F(InteractionScreens, InteractionButtonsByArray) {
    const struct {
        const char* array;
        bool colInter, interTable;
    } cases[] = {{"L4", true, true},    {"L8", true, true},    {"L12", false, false}, {"M16", false, false},
                 {"L18", false, false}, {"M32", false, false}, {"L9", true, false},   {"L27", true, false},
                 {"L54", true, false},  {"L64", true, true},   {"L81", true, true}};
    for (const auto& c : cases) {
        FactorGrid& g = Open(c.array);
        EXPECT_EQ(g.CmdColInt->isEnabled(), c.colInter) << c.array;
        EXPECT_EQ(g.CmdIntTab->isEnabled(), c.interTable) << c.array;
        for (QPushButton* b : {g.CmdUnused, g.CmdUpgrade, g.CmdResetCol, g.CmdTest})
            EXPECT_TRUE(b->isEnabled());
        Forms::DestroyAll();
    }
}

TEST_F(InteractionScreens, ColInterListsThePairsOfColumn7OfAnL16AndPlacesTheChosenOne) {
    FactorGrid& g = Open("L16");
    ClickCell(g.FactGrid, 7, kNameCol);
    OnModal<Colinter>([&](Colinter& d) {
        EXPECT_EQ(d.InterGrid->TextMatrix(0, 0), "Interactions");
        QStringList rows;
        for (int r = 1; r < d.InterGrid->Rows(); ++r) rows << d.InterGrid->TextMatrix(r, 0);
        EXPECT_EQ(rows, (QStringList{"1 x 6 => 7", "2 x 5 => 7", "3 x 4 => 7", "8 x 15 => 7", "9 x 14 => 7",
                                     "10 x 13 => 7", "11 x 12 => 7"}));
        EXPECT_FALSE(d.VScroll1->isVisible()) << "seven pairs show whole";
        EXPECT_EQ(d.MoveText->text(), "1 x 6 => 7");
        ClickCell(d.InterGrid, 4, 0);
        EXPECT_EQ(d.MoveText->text(), "8 x 15 => 7");
        Click(d.CmdOk);
    });
    Click(g.CmdColInt);
    EXPECT_TRUE(ModalActionsDone());
    EXPECT_EQ(Row(g, 7), InterRow("INTER COLS 8 x 15"));
    EXPECT_EQ(g.FactGrid->Row(), 7);
    EXPECT_EQ(g.Text1->text(), "INTER COLS 8 x 15");
    EXPECT_EQ(g.Text1->palette().color(QPalette::Base), QColor(0, 128, 128));
}

TEST_F(InteractionScreens, ColInterRefusals) {
    // A long list scrolls, and the highlight stays within the rows in view.
    FactorGrid& l64 = Open("L64");
    OnModal<Colinter>([&](Colinter& d) {
        EXPECT_EQ(d.PairCount, 31);
        EXPECT_TRUE(d.VScroll1->isVisible());
        EXPECT_EQ(d.VScroll1->maximum(), 31 - 13);
        d.VScroll1->setValue(5);
        EXPECT_EQ(d.InterGrid->Row(), 6);
        EXPECT_EQ(d.MoveText->text(), d.InterGrid->TextMatrix(6, 0));
        Click(d.CmdCancel);
    });
    Click(l64.CmdColInt);
    Forms::DestroyAll();

    FactorGrid& g = Open("L8");
    TypeRow(g, "Speed", {"Low", "High"}, false);
    g.FactGrid->SetTextMatrix(1, kLevel3Col, "Top");  // column 1 with three levels, as an older file's
    ClickCell(g.FactGrid, 3, kNameCol);
    Type(g, "Feed");
    OnModal<Colinter>([&](Colinter& d) {
        Boxes().Expect("Before you can place interaction, column  3 must be RESET or empty.", "", vbOK);
        Click(d.CmdOk);
        Boxes().Verify();
        Click(d.CmdCancel);
    });
    Click(g.CmdColInt);
    EXPECT_EQ(Cell(g, 3, kNameCol), "Feed");

    // An empty row, but the first pair holds a three-level factor: the dialog closes and nothing is placed.
    ClickCell(g.FactGrid, 3, kNameCol);
    Click(g.CmdResetCol);
    OnModal<Colinter>([&](Colinter& d) {
        Boxes().Expect("Column 1 and column 2 must have 2-level factors only.", "", vbOK);
        Click(d.CmdOk);
        Boxes().Verify();
    });
    Click(g.CmdColInt);
    EXPECT_FALSE(Forms::IsLoaded<Colinter>());
    EXPECT_EQ(Cell(g, 3, kNameCol), kNoFactorName);
    Forms::DestroyAll();

    // On an L-54 the two-level table is not searched: an empty list, and OK says so.
    Rec.NumTrials = 54;
    Rec.NumColumns = 26;
    FactorGrid& l54 = Open("L54", "EDIT");
    ClickCell(l54.FactGrid, 3, kNameCol);
    Click(l54.CmdResetCol);
    OnModal<Colinter>([&](Colinter& d) {
        EXPECT_EQ(d.PairCount, 0);
        Boxes().Expect(NoInteractingPairMessage(3), "", vbOK);
        Click(d.CmdOk);
        Boxes().Verify();
        Click(d.CmdCancel);
    });
    Click(l54.CmdColInt);
    EXPECT_EQ(Row(l54, 3)[1], kNoLevelText);
}

TEST_F(InteractionScreens, AnL27InteractionTakesBothOfItsColumnsFromData2TB) {
    FactorGrid& g = Open("L27");
    ClickCell(g.FactGrid, 4, kNameCol);
    TypeRow(g, "", {"Kept"}, false);  // column 4's Level 1 only: a filled cell
    ClickCell(g.FactGrid, 3, kNameCol);
    OnModal<SpecialInt>([&](SpecialInt& d) {
        EXPECT_EQ(d.Caption(), "Interaction Between 3-Level Factors");
        EXPECT_EQ(d.IntGrid->TextMatrix(1, 0), "2 x 1 => 3 & 4");
        EXPECT_EQ(d.IntGrid->TextMatrix(12, 0).isEmpty(), false) << "twelve pairs";
        EXPECT_TRUE(d.VScroll1->isVisible());
        EXPECT_EQ(d.VScroll1->maximum(), 12 - 7);
        Boxes().Expect("In order to place this interaction, column 3 and column 4 must be completely empty.",
                       "", vbOK);
        Click(d.CmdOk);
        Boxes().Verify();
        // The second pair, 3 x 1 puts its interaction in columns 2 and 4 ... pick one whose other column is
        // empty.
        int row = 1;
        while (d.PairList[static_cast<size_t>(row - 1)].other == 4) ++row;
        ClickCell(d.IntGrid, row, 0);
        EXPECT_EQ(d.Text1->text(), d.IntGrid->TextMatrix(row, 0));
        Click(d.CmdOk);
    });
    Click(g.CmdColInt);
    EXPECT_TRUE(ModalActionsDone());
    EXPECT_FALSE(Forms::IsLoaded<SpecialInt>());
    // Both columns carry the pair's name and "*INTER*"; only the chosen one gets its levels cleared.
    const QStringList chosen = Row(g, 3);
    EXPECT_TRUE(chosen[0].startsWith("INTER COLS ")) << chosen[0].toStdString();
    EXPECT_LE(chosen[0].size(), 17);
    EXPECT_EQ(chosen, InterRow(chosen[0]));
    int other = 0;
    for (int r = 1; r <= 13; ++r)
        if (r != 3 && Cell(g, r, kLevel1Col) == "*INTER*") other = r;
    ASSERT_NE(other, 0);
    EXPECT_EQ(Cell(g, other, kNameCol), chosen[0]);
    EXPECT_EQ(g.FactGrid->Row(), 3);
    EXPECT_EQ(g.Text1->text(), chosen[0]);
}

TEST_F(InteractionScreens, L9PairsFromTheFirstTwelveValuesAndBadFilesShowNoDialog) {
    const std::string dir = OwnDataFolder();
    UseDataFolder(dir);
    WriteDataFile(dir, "DATA-2TB", "3,4\n2,4, 1,4\n2,3, 1,3, 1,2\n");
    FactorGrid& g = Open("L9");
    ClickCell(g.FactGrid, 4, kNameCol);
    OnModal<SpecialInt>([&](SpecialInt& d) {
        EXPECT_EQ(d.IntGrid->TextMatrix(1, 0), "2 x 1 => 4 & 3");
        EXPECT_EQ(d.IntGrid->TextMatrix(3, 0), "3 x 2 => 4 & 1");
        EXPECT_EQ(d.IntGrid->TextMatrix(4, 0), "");
        EXPECT_FALSE(d.VScroll1->isVisible());
        // A row without a pair places nothing.
        ClickCell(d.IntGrid, 5, 0);
        Boxes().Expect(kNoPairOnRowMessage, "", vbOK);
        Click(d.CmdOk);
        Boxes().Verify();
        ClickCell(d.IntGrid, 3, 0);
        Click(d.CmdOk);
    });
    Click(g.CmdColInt);
    EXPECT_EQ(Row(g, 4), InterRow("INTER COLS 3 x 2"));
    EXPECT_EQ(Cell(g, 1, kLevel1Col), "*INTER*");
    EXPECT_EQ(Cell(g, 0, kNameCol), "Factors");
    Forms::DestroyAll();

    // The same file is too short for an L-27; a missing file is said too. Neither shows the dialog.
    FactorGrid& l27 = Open("L27");
    Boxes().Expect("DATA-2TB could not be read: the file ends before", "", vbOK);
    Click(l27.CmdColInt);
    Boxes().Verify();
    std::remove((dir + "DATA-2TB").c_str());
    Boxes().Expect("DATA-2TB could not be read: the file is missing", "", vbOK);
    Click(l27.CmdColInt);
    Boxes().Verify();
    EXPECT_FALSE(Forms::IsLoaded<SpecialInt>());
    EXPECT_EQ(l27.FactGrid->Rows(), 14);
    EXPECT_EQ(Cell(l27, 1, kNameCol), kNoFactorName);
}

TEST_F(InteractionScreens, UnusedUpgradeAndResetColOnARow) {
    // An edited L8 whose columns 2 and 5 hold three levels (an older file's), described by two.
    StoreL8({2, 5});
    FactorGrid& g = Open("L8", "EDIT");
    ClickCell(g.FactGrid, 2, kNameCol);
    TypeRow(g, "Tool", {"A", "B", "C"}, false);
    Click(g.CmdUnused);
    EXPECT_EQ(Row(g, 2),
              (QStringList{"COLUMN UNUSED", "*UNUSED*", kNoLevelText, kNoLevelText, kNoLevelText}));
    EXPECT_EQ(g.FactGrid->Col(), kNameCol);
    EXPECT_EQ(g.Text1->text(), "COLUMN UNUSED");
    // A marked row's levels cannot be entered.
    Boxes().Expect("In order to edit this box, the\r\n column must first be reset.", "", vbOK);
    ClickCell(g.FactGrid, 2, kLevel2Col);
    Boxes().Verify();

    Click(g.CmdUpgrade);
    EXPECT_EQ(Row(g, 2),
              (QStringList{"USED FOR UPGRADE", "*UPGRADE*", kNoLevelText, kNoLevelText, kNoLevelText}));
    Click(g.CmdResetCol);
    EXPECT_EQ(Row(g, 2),
              (QStringList{kNoFactorName, kNoLevelText, kNoLevelText, kNoLevelText, kNoLevelText}));
    EXPECT_EQ(g.Text1->text(), kNoFactorName);
    // Level 1 can be entered again; the L-8 count lets column 5 take a third level now.
    ClickCell(g.FactGrid, 2, kLevel1Col);
    EXPECT_EQ(g.FactGrid->Col(), kLevel1Col);
    ClickCell(g.FactGrid, 5, kNameCol);
    TypeRow(g, "Feed", {"1", "2", "3"}, false);
    EXPECT_EQ(g.FactGrid->Col(), kLevel3Col);

    // Marked rows and complete ones pass OK; a reset row left empty does not.
    for (int r : {1, 3, 4, 6, 7}) {
        ClickCell(g.FactGrid, r, kNameCol);
        Click(g.CmdUnused);
    }
    Boxes().Expect(kIncompleteDesignMessage, kCheckCaption, vbOK);
    Click(g.cmdOk);
    Boxes().Verify();
    ClickCell(g.FactGrid, 2, kNameCol);
    Click(g.CmdUpgrade);
    Click(g.cmdOk);
    EXPECT_EQ(Rec.WhichForm, ScreenCode::Comment);
    EXPECT_EQ(Rec.ColumnStatus(2), -2);
    EXPECT_EQ(Rec.ColumnStatus(5), 3);
    EXPECT_EQ(Rec.FactorName(1), "COLUMN UNUSED");
}

TEST_F(InteractionScreens, StatusCommandsBeforeAnyCellIsChosen) {
    FactorGrid& g = Open("L4");
    Click(g.CmdUnused);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(Cell(g, r, kNameCol), kNoFactorName) << r;
    EXPECT_EQ(g.FactGrid->Row(), 1);
    Forms::DestroyAll();
    // With a text typed, leaving the box puts it into row 1, which the command then marks.
    FactorGrid& h = Open("L4");
    Type(h, "Speed");
    Click(h.CmdUnused);
    EXPECT_EQ(Cell(h, 1, kNameCol), "COLUMN UNUSED");
}

TEST_F(InteractionScreens, DummyDataOnEachArrayGivesTheLevelsTheArrayAllows) {
    const struct {
        const char* array;
        int firstRowMax, otherMin, otherMax;
    } cases[] = {{"L4", 2, 2, 2},  {"L12", 2, 2, 2}, {"L8", 4, 2, 2},  {"L9", 3, 2, 3},  {"L27", 3, 2, 3},
                 {"L81", 3, 2, 3}, {"M32", 2, 2, 3}, {"L18", 2, 2, 3}, {"L54", 2, 2, 3}, {"L16", 4, 2, 4},
                 {"M16", 4, 4, 4}, {"L32", 4, 2, 4}, {"L64", 4, 2, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.array);
        FactorGrid& g = Open(c.array);
        ClickCell(g.FactGrid, 2, kNameCol);
        Type(g, "Typed");
        Click(g.CmdTest);
        int highRows = 0;
        for (int r = 1; r < g.FactGrid->Rows(); ++r) {
            int levels = 0;
            while (levels < 4 && Cell(g, r, kLevel1Col + levels) != kNoLevelText) ++levels;
            if (r == 2) {
                EXPECT_EQ(Cell(g, r, kNameCol), "Typed");
                EXPECT_EQ(levels, 0);
                continue;
            }
            EXPECT_EQ(Cell(g, r, kNameCol), "Factor " + QString::number(r));
            EXPECT_EQ(Cell(g, r, kLevel1Col), "F" + QString::number(r) + "-Lev 1");
            EXPECT_GE(levels, 2) << r;
            EXPECT_LE(levels, r == 1 ? c.firstRowMax : c.otherMax) << r;
            if (r > 1) {
                EXPECT_GE(levels, c.otherMin) << r;
            }
            if (levels > 2) ++highRows;
        }
        if (std::string(c.array) == "L16") {
            EXPECT_LE(highRows, 5);
        }
        EXPECT_EQ(g.FactGrid->Row(), 1);
        EXPECT_EQ(g.Text1->text(), "Factor 1");
        // The box writes back into row 1's name and nowhere else.
        g.Text1->setText("Renamed");
        g.Text1->setModified(true);
        ClickCell(g.FactGrid, 3, kNameCol);
        EXPECT_EQ(Cell(g, 1, kNameCol), "Renamed");
        EXPECT_EQ(Cell(g, 3, kNameCol), "Factor 3");
        Forms::DestroyAll();
    }
}

}  // namespace
}  // namespace kv
