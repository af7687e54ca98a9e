// The ranked-interaction design driven as a user drives it: the factor grid, the pairs picked by double
// clicks, the review, and the ways forward and back through the navigation loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <algorithm>
#include <tuple>

#include "core/app_state.h"
#include "core/screens/shared_state.h"
#include "core/screens/startup.h"
#include "core/shell_utilities.h"
#include "design/auto/auto_design_state.h"
#include "design/auto/ranked_design.h"
#include "design/auto/screens/DA03New2Lev.h"
#include "design/auto/screens/DA03NewInteraction.h"
#include "design/auto/screens/DA05NewPlacement.h"
#include "design/design_fixture.h"
#include "design/screens/Comment.h"
#include "platform/basic/conversions.h"
#include "platform/basic/key_text.h"
#include "platform/qt/refused_key.h"

namespace kv {
namespace {

// Plays the user of the ranked design on live widgets: a test opens the entry screen, types
// factors or asks for dummy ones, picks pairs, looks at the review and goes on to the factor grid,
// the noise entry or back. Screens hand over through Rec.WhichForm, and RunLoopUntil runs the
// event loop until the wanted form shows. Boxes are scripted, so the answer must be queued before
// the click that raises the box. The screens share the globals Rec, Auto and RankedDesign, which
// outlive a single test. A form left by OK is hidden and stays loaded, so a reference to it can be
// used again after a Cancel.
class RankedScreens : public test::DesignTest {
  protected:
    // The base set-up runs first and the interaction table comes last. A failed load is fatal
    // here, and googletest then skips the test body, so no test runs on a missing table.
    void SetUp() override {
        DesignTest::SetUp();
        ResetNavigation();
        RankedDesign = RankedDesignState();
        Auto = AutoDesignState();  // a count of noise factors left by an earlier test would divert the path
        ASSERT_TRUE(LoadInteractionTable64(App, Rec));
    }

    // Loaded alone is not enough, since a screen that was left forward stays loaded but hidden. It
    // takes no arguments, so that Up<F> can be handed to RunLoopUntil as the condition itself.
    template <class F>
    static bool Up() {
        F* f = Forms::Find<F>();
        return f && f->IsLoaded() && f->isVisible();
    }

    // The automatic-design start screen's hand-on into this path.
    DA03New2Lev& StartPath() {
        Rec.WhichForm = ScreenCode::DA03New2Lev;
        // EXPECT and not ASSERT, because a fatal assertion needs a function returning void and
        // this one returns the screen.
        EXPECT_TRUE(RunLoopUntil(Up<DA03New2Lev>));
        return Forms::Get<DA03New2Lev>();
    }

    // Fills a row from column 0 on and leaves cells beyond the list as they were: {"Feed", "Low"}
    // does not touch the second level. SetTargetCell takes the column first, the reverse of Cell
    // below.
    static void Type(DA03New2Lev& s, int row, const QStringList& cells) {
        for (int c = 0; c < cells.size(); ++c) {
            s.FactorGrid->SetTargetCell(c, row);
            s.FactorGrid->SetValue(cells[c]);
        }
    }

    using DesignTest::Cell;
    // An overload declared here would hide the base class's Cell, which the factor grid checks
    // need, hence the using line above. Rows and columns count from 0, and a cell without an item
    // reads as empty.
    static QString Cell(const PasteGrid& g, int row, int col) {
        const QTableWidgetItem* it = g.item(row, col);
        return it ? it->text() : QString();
    }

    static QStringList Items(const QListWidget& l) {
        QStringList out;
        for (int i = 0; i < l.count(); ++i) out << l.item(i)->text();
        return out;
    }

    // Emits the list's signal directly, so no mouse position or timing is involved. The text must
    // match exactly one item. The ASSERT leaves only this helper, and the calling test runs on
    // after a failure.
    static void DoubleClick(QListWidget& l, const QString& text) {
        const auto found = l.findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        emit l.itemDoubleClicked(found[0]);
    }

    // Picks pairs on the selection screen.
    static void Pick(DA03NewInteraction& s, const std::vector<std::pair<QString, QString>>& pairs) {
        // The first double click takes its factor out of the list until the second completes the
        // pair. The factor must be back before the next pair, which may name it again.
        for (const auto& [a, b] : pairs) {
            DoubleClick(*s.FactorList, a);
            DoubleClick(*s.FactorList, b);
        }
    }

    // Enters dummy factors through the entry screen and accepts them, arriving at the selection screen.
    DA03NewInteraction& EnterDummyFactors(int n) {
        DA03New2Lev& entry = StartPath();
        // The number goes in as the scripted answer of the input box, so both this box and the
        // question after it are queued ahead of their clicks.
        Boxes().ExpectInput("Enter the number of factors", "", std::to_string(n));
        entry.Command1->click();
        Boxes().Expect("You have entered " + std::to_string(n) + " factors. Is this correct?",
                       "Factor Verification", vbYes);
        entry.cmdOk->click();
        EXPECT_TRUE(RunLoopUntil(Up<DA03NewInteraction>));
        return Forms::Get<DA03NewInteraction>();
    }
};

TEST_F(RankedScreens, TheRoadFromTheStartThroughTheThreeScreensToTheFactorGrid) {
    DA03New2Lev& entry = StartPath();
    EXPECT_EQ(entry.FactorGrid->Rows(), 63);
    EXPECT_EQ(entry.FactorGrid->horizontalHeaderItem(0)->text(), "Factor");
    Type(entry, 0, {"Speed", "Slow", "Fast"});
    Type(entry, 2, {"Feed", "Low", "High"});
    // Levels without a name do not make a factor, and blank rows between factors are skipped. Rows
    // 0, 2, 5 and 6 give the 4 factors of the question.
    Type(entry, 3, {"", "orphan", "levels"});
    Type(entry, 5, {"Coolant", "Dry", "Wet"});
    Type(entry, 6, {"Tool", "HSS", "Carbide"});
    Boxes().Expect("You have entered 4 factors. Is this correct?", "Factor Verification", vbYes);
    entry.cmdOk->click();
    ASSERT_TRUE(RunLoopUntil(Up<DA03NewInteraction>));
    EXPECT_TRUE(entry.IsLoaded()) << "hidden, so that a Cancel brings it back";

    DA03NewInteraction& pick = Forms::Get<DA03NewInteraction>();
    // The list is sorted by name, not in the order of the grid, which was Speed, Feed, Coolant,
    // Tool.
    EXPECT_EQ(Items(*pick.FactorList), (QStringList{"Coolant", "Feed", "Speed", "Tool"}));
    Pick(pick, {{"Speed", "Feed"}, {"Coolant", "Tool"}, {"Speed", "Coolant"}});
    // Pairs stand in the order they were picked, with the first pick first, and are not sorted as
    // the factors are.
    EXPECT_EQ(Items(*pick.InterList),
              (QStringList{"Speed  x  Feed", "Coolant  x  Tool", "Speed  x  Coolant"}));
    EXPECT_EQ(pick.FactorList->count(), 4);
    pick.cmdOk->click();
    ASSERT_TRUE(RunLoopUntil(Up<DA05NewPlacement>));

    DA05NewPlacement& review = Forms::Get<DA05NewPlacement>();
    // Four factors and three pairs want 7 columns, as many as an L8 has, yet no L8 can carry them.
    // With Speed in 1, Feed in 2 and Coolant in 4, the pairs take 3 and 5. Tool in 6 or 7 would
    // then put Coolant x Tool on 2 or 3, both taken. Tool goes to 8 and its pair to 12.
    EXPECT_EQ(review.lblArraySize->text(), " L -  16");
    ASSERT_EQ(review.FactorGrid->Rows(), 15);
    const std::pair<int, const char*> shown[] = {
        {1, "Speed"},         {3, "Speed x Feed"}, {5, "Speed x Coolant"},
        {6, "COLUMN UNUSED"}, {8, "Tool"},         {12, "Coolant x Tool"}};
    // Array columns count from 1 and grid rows from 0, so column 12 is looked up in row 11.
    for (const auto& [col, text] : shown) {
        EXPECT_EQ(Cell(*review.FactorGrid, col - 1, 0), QString::number(col));
        EXPECT_EQ(Cell(*review.FactorGrid, col - 1, 1), text) << col;
    }
    EXPECT_FALSE(review.lstNotPlaced->isVisible());
    review.cmdOk->click();

    ASSERT_TRUE(RunLoopUntil(Up<FactorGrid>));
    EXPECT_EQ(Rec.EditMode, "AUTO");
    EXPECT_EQ(Rec.EditArray, "INNER");
    EXPECT_EQ(Rec.CurrentArrayName, "L16");
    EXPECT_EQ(Rec.NumTrials, 16);
    EXPECT_EQ(Rec.NumColumns, 15);
    EXPECT_EQ(Rec.FactorName(12), "Coolant x Tool");
    // The record is indexed by array column, not by the row typed: Tool was entered in row 6 and
    // placed in column 8, so its second level is at (8, 2).
    EXPECT_EQ(Rec.LevelDesc(8, 2), "Carbide");
    EXPECT_EQ(Rec.ColumnStatus(3), 1);
    EXPECT_EQ(Rec.AutoColumnCode(6), 0);
    // The path's screens are gone, so the next automatic design starts clean.
    EXPECT_FALSE(Forms::IsLoaded<DA03New2Lev>());
    EXPECT_FALSE(Forms::IsLoaded<DA03NewInteraction>());
    EXPECT_FALSE(Forms::IsLoaded<DA05NewPlacement>());
    EXPECT_TRUE(Boxes().Done());
}

TEST_F(RankedScreens, CancelsStepBackWithContentsAndTheNextOkPlacesAfresh) {
    DA03NewInteraction& pick = EnterDummyFactors(3);
    Pick(pick, {{"A: Factor A", "B: Factor B"}});
    pick.cmdOk->click();
    ASSERT_TRUE(RunLoopUntil(Up<DA05NewPlacement>));
    // Three factors and one interaction need 4 columns, one more than an L4 has.
    EXPECT_EQ(Forms::Get<DA05NewPlacement>().lblArraySize->text(), " L -  8");
    EXPECT_EQ(Forms::Get<DA05NewPlacement>().FactorGrid->height(), DisplayGrid::TwipsToPx(2064));

    Forms::Get<DA05NewPlacement>().cmdCancel->click();
    ASSERT_TRUE(RunLoopUntil(Up<DA03NewInteraction>));
    // The reference taken before the review still holds, because OK only hid the selection screen.
    EXPECT_EQ(Items(*pick.InterList), QStringList{"A: Factor A  x  B: Factor B"});
    EXPECT_EQ(Rec.NumTrials, 0) << "nothing of the review reached the record";
    // Emptying the list by hand makes the second OK differ from the first. Three factors alone
    // fill the 3 columns of an L4, so a placement kept from the first OK would show up as an L8.
    pick.InterList->clear();
    pick.cmdOk->click();
    ASSERT_TRUE(RunLoopUntil(Up<DA05NewPlacement>));
    EXPECT_EQ(Forms::Get<DA05NewPlacement>().lblArraySize->text(), " L -  4");
    EXPECT_EQ(Forms::Get<DA05NewPlacement>().FactorGrid->Rows(), 3);

    // Back twice: the close box of each screen is its Cancel.
    Forms::Get<DA05NewPlacement>().close();
    ASSERT_TRUE(RunLoopUntil(Up<DA03NewInteraction>));
    pick.close();
    ASSERT_TRUE(RunLoopUntil(Up<DA03New2Lev>));
    DA03New2Lev& entry = Forms::Get<DA03New2Lev>();
    EXPECT_EQ(Cell(*entry.FactorGrid, 2, 0), "C: Factor C") << "the grid kept its contents";
    Boxes().Expect(kDropChangesText, kDropChangesCaption, vbYes);
    entry.close();
    Boxes().Verify();
    // Checked straight after the close without running the loop: the entry screen itself sets the
    // code of the screen before it.
    EXPECT_EQ(Rec.WhichForm, ScreenCode::DA01autodesign);
    EXPECT_FALSE(entry.IsLoaded());
}

TEST_F(RankedScreens, EntryMistakesKeepTheUserOnTheGrid) {
    DA03New2Lev& entry = StartPath();
    // One more than the grid's 63 rows. The refusal must come before anything is written, so the
    // first cell stays empty.
    Boxes().ExpectInput("Enter the number of factors", "", "64");
    Boxes().Expect("at most 63 factors", "Invalid", vbOK);
    entry.Command1->click();
    EXPECT_EQ(Cell(*entry.FactorGrid, 0, 0), "");

    Boxes().Expect("You have not entered any factors.", "No Factors Entered", vbOK);
    entry.cmdOk->click();
    Type(entry, 0, {"Speed", "Slow", "Fast"});
    Boxes().Expect("You have only entered 1 factor.", "Only One Factor", vbOK);
    entry.cmdOk->click();
    // With three named factors the checks on the count pass, and the empty second level of Feed is
    // what stops OK.
    Type(entry, 4, {"Feed", "Low", ""});
    Type(entry, 5, {"Tool", "HSS", "Carbide"});
    Boxes().Expect("The factor labeled \"Feed\" is not complete.", "Factor Not Complete", vbOK);
    entry.cmdOk->click();
    // A pasted Level 1 text longer than the experiment file keeps.
    Type(entry, 4, {"Feed", "Low at 0.1 mm", "High"});
    Boxes().Expect(
        "The factor labeled \"Feed\" has a name of more than 17 characters or a Level 1 text of more "
        "than 9, which the experiment file cannot keep whole.",
        "Text Too Long", vbOK);
    entry.cmdOk->click();
    Type(entry, 4, {"Feed", "Low", "High"});
    // Answering No after all checks have passed must leave the design as it was, which the lines
    // below read from the screen code and from RankedDesign.
    Boxes().Expect("You have entered 3 factors. Is this correct?", "Factor Verification", vbNo);
    entry.cmdOk->click();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::DA03New2Lev);
    EXPECT_TRUE(entry.isVisible());
    EXPECT_EQ(RankedDesign.AutoInterAvailable(1), 0) << "nothing stored";
    EXPECT_TRUE(Boxes().Done());
}

// A text still in the grid's cell editor when OK or Dummy Factors is pressed counts as typed.
TEST_F(RankedScreens, OkAndDummyFactorsTakeWhatTheOpenCellEditorHolds) {
    DA03New2Lev& entry = StartPath();
    Type(entry, 0, {"Speed", "Slow", "Fast"});
    // The second level is left out on purpose: the row is complete only if OK takes over the text
    // typed in the open editor.
    Type(entry, 1, {"Feed", "Low"});
    // Opens the cell's editor and types without Enter or a change of focus, so the text is in the
    // editor and not yet in the grid. The ASSERT returns from the lambda only.
    const auto typeInCell = [&](int row, int col, const char* text) {
        entry.FactorGrid->setFocus();
        entry.FactorGrid->setCurrentCell(row, col);
        entry.FactorGrid->edit(entry.FactorGrid->model()->index(row, col));
        QWidget* editor = entry.FactorGrid->indexWidget(entry.FactorGrid->model()->index(row, col));
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, text);
    };
    typeInCell(1, 2, "High");
    Boxes().Expect("You have entered 2 factors. Is this correct?", "Factor Verification", vbNo);
    entry.cmdOk->click();
    EXPECT_EQ(Cell(*entry.FactorGrid, 1, 2), "High");

    typeInCell(0, 0, "Spindle");
    Boxes().ExpectInput("Enter the number of factors", "", "2");
    entry.Command1->click();
    // Lets pending events run first, so that an editor closing late and writing Spindle over the
    // dummy name would be seen.
    Pump();
    EXPECT_NE(Cell(*entry.FactorGrid, 0, 0), "Spindle") << "the dummy factors stand";
    EXPECT_EQ(Cell(*entry.FactorGrid, 0, 0), QString::fromStdString(DummyFactorRow(1).Name));
    EXPECT_TRUE(Boxes().Done());
}

TEST_F(RankedScreens, PairsAreRefusedTwiceAndReorderedWithTheirMessages) {
    DA03NewInteraction& pick = EnterDummyFactors(3);
    const QString a = "A: Factor A", b = "B: Factor B", c = "C: Factor C";
    DoubleClick(*pick.FactorList, a);
    EXPECT_TRUE(pick.FactorList->findItems(a, Qt::MatchExactly).isEmpty())
        << "out of reach for the second pick";
    DoubleClick(*pick.FactorList, b);
    Boxes().Expect("This interaction is already present.", "Duplicate Interaction", vbOK);
    // Only the first pair raises the message, as A x B is already listed. B x A counts as a
    // different entry here and is accepted; its clash with A x B shows only when the columns are
    // placed.
    Pick(pick, {{a, b}, {b, a}, {a, c}});
    EXPECT_EQ(Items(*pick.InterList), (QStringList{a + "  x  " + b, b + "  x  " + a, a + "  x  " + c}));

    Boxes().Expect("An interaction must be selected (highlighted) first.", "Nothing Selected", vbOK);
    pick.cmdMoveUp->click();
    // Moving row 2 up turns A x B, B x A, A x C into A x B, A x C, B x A. The selection goes with
    // the moved pair, so a repeated click would move the same one again.
    pick.InterList->setCurrentRow(2);
    pick.cmdMoveUp->click();
    EXPECT_EQ(pick.InterList->item(1)->text(), a + "  x  " + c);
    EXPECT_TRUE(pick.InterList->item(1)->isSelected());
    Boxes().Expect("This interaction is already last in the list.", "Can't Move Down", vbOK);
    pick.InterList->setCurrentRow(2);
    pick.cmdMoveDown->click();

    // "B x A" finds both factors placed and their column taken by "A x B".
    Boxes().Expect("<B: Factor B x A: Factor A>", "Cannot place interaction", vbNo);
    Boxes().Expect("If this interaction is needed, then reselect", "Notice", vbOK);
    pick.cmdOk->click();
    EXPECT_TRUE(pick.isVisible());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::DA03NewInteraction);

    // The same OK again, now answered Yes: the pair is left out, the rest is placed, and the
    // review lists what is missing under a heading line.
    Boxes().Expect("<B: Factor B x A: Factor A>", "Cannot place interaction", vbYes);
    pick.cmdOk->click();
    ASSERT_TRUE(RunLoopUntil(Up<DA05NewPlacement>));
    DA05NewPlacement& review = Forms::Get<DA05NewPlacement>();
    EXPECT_TRUE(review.lstNotPlaced->isVisible());
    EXPECT_EQ(Items(*review.lstNotPlaced),
              (QStringList{"Interactions not placed", "  B: Factor B x A: Factor A"}));
    EXPECT_TRUE(Boxes().Done());
}

TEST_F(RankedScreens, WithNoiseFactorsTheReviewHandsOnToTheNoiseEntryAndKeepsThePath) {
    // Set after SetUp has cleared it and before the path starts. A count above zero sends the
    // review's OK to the noise entry instead of the factor grid.
    Auto.AutoCountNoise(0) = 3;
    DA03NewInteraction& pick = EnterDummyFactors(2);
    pick.cmdOk->click();
    ASSERT_TRUE(RunLoopUntil(Up<DA05NewPlacement>));
    Forms::Get<DA05NewPlacement>().cmdOk->click();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::nosfactdsn1);
    // The placement is already in the record, two factors on an L4, but EditMode stays empty
    // because the factor grid is not the next screen.
    EXPECT_EQ(Rec.NumTrials, 4);
    EXPECT_EQ(Rec.EditMode, "");
    EXPECT_TRUE(Forms::IsLoaded<DA03New2Lev>());
    EXPECT_TRUE(Forms::IsLoaded<DA03NewInteraction>());
    EXPECT_TRUE(Forms::IsLoaded<DA05NewPlacement>());

    // The noise-factor entry closes them once it is done; that is no Cancel of theirs.
    UnloadRankedScreens();
    EXPECT_FALSE(Forms::IsLoaded<DA03New2Lev>());
    EXPECT_FALSE(Forms::IsLoaded<DA03NewInteraction>());
    EXPECT_FALSE(Forms::IsLoaded<DA05NewPlacement>());
    // Closing one of these screens by its close box counts as Cancel and would step back;
    // unloading them must leave the target screen's code alone.
    EXPECT_EQ(Rec.WhichForm, ScreenCode::nosfactdsn1);
}

TEST_F(RankedScreens, TheDesignsGridKeepsEachFactorToTheTwoLevelsItsColumnHolds) {
    DA03NewInteraction& pick = EnterDummyFactors(3);
    Pick(pick, {{"A: Factor A", "B: Factor B"}});
    pick.cmdOk->click();
    ASSERT_TRUE(RunLoopUntil(Up<DA05NewPlacement>));
    Forms::Get<DA05NewPlacement>().cmdOk->click();
    ASSERT_TRUE(RunLoopUntil(Up<FactorGrid>));
    ASSERT_EQ(Rec.EditMode, "AUTO");
    FactorGrid& g = Forms::Get<FactorGrid>();
    ASSERT_EQ(g.ArrayLabel->text(), " L-8");
    int factors = 0, first = 0;
    for (int row = 1; row <= 7; ++row) {
        const QString level1 = Cell(g, row, kLevel1Col);
        // An L8 has 7 columns: three factors, one interaction and three unused. Only the factor
        // rows have levels to limit.
        if (level1 == "*INTER*" || level1 == "*UNUSED*") continue;
        ExpectRowHoldsLevels(g, row, 2, 2, "This column of the array holds only 2 levels.");
        if (++factors == 1) first = row;
    }
    // Keeps the loop from passing without having checked a row, and makes sure that first was set.
    EXPECT_EQ(factors, 3);

    // The array editor holds the first factor's column to its two levels.
    const std::string factor = Cell(g, first, kNameCol).trimmed().toStdString();
    Click(g.cmdOk);
    Click(Next<Comment>(ScreenCode::Comment).CmdOK);
    ASSERT_TRUE(
        ExpectColumnHeldToItsFactor(Next<InnerTable>(ScreenCode::InnerTable), first, factor, 2, true));
    EXPECT_EQ(Rec.WhichForm, ScreenCode::F02SaveAs);
}

TEST_F(RankedScreens, APastedBlockKeepsToTheKeyRuleOfTypingAndComesBackFromTheFile) {
    UseSaveFolder();
    DA03New2Lev& entry = StartPath();
    entry.FactorGrid->setFocus();
    entry.FactorGrid->setCurrentCell(0, 0);
    // Characters the file cannot hold, a comma, a double quote and texts longer than the file keeps.
    QApplication::clipboard()->setText(
        QString::fromUtf8("Drift \u2713 \u6E29\u5EA6\tLo,w\t\"Hi\"\"gh\"\r\n"
                          "Cylinder temperature\tCold-start\tFull power\r\n"
                          " Feed\t  0.1 mm\t0.2 mm\r\n"));
    QTest::keyClick(entry.FactorGrid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Cell(*entry.FactorGrid, 0, 0), "Drift");
    EXPECT_EQ(Cell(*entry.FactorGrid, 0, 1), "Low");
    EXPECT_EQ(Cell(*entry.FactorGrid, 0, 2), "High");
    // Names are cut at 17 characters and first levels at 9: the 20 of "Cylinder temperature" lose
    // three and the 10 of "Cold-start" lose one. "Full power", also 10, is a second level and
    // stays whole.
    EXPECT_EQ(Cell(*entry.FactorGrid, 1, 0), "Cylinder temperat");
    EXPECT_EQ(Cell(*entry.FactorGrid, 1, 1), "Cold-star");
    EXPECT_EQ(Cell(*entry.FactorGrid, 2, 0), "Feed");
    ASSERT_NE(RefusedKeyNote(entry.FactorGrid), nullptr) << "the refusal is seen";
    // The note names the first refused character of the block, the check mark U+2713, although
    // others follow it.
    EXPECT_EQ(RefusedKeyNote(entry.FactorGrid)->text().toStdString(),
              KeyRefusedText(0x2713, "this text takes unaccented letters, digits and signs only"));

    // Through the design to the file and back: each text as the grid showed it.
    Boxes().Expect("You have entered 3 factors. Is this correct?", "Factor Verification", vbYes);
    entry.cmdOk->click();
    ASSERT_TRUE(RunLoopUntil(Up<DA03NewInteraction>));
    Forms::Get<DA03NewInteraction>().cmdOk->click();
    ASSERT_TRUE(RunLoopUntil(Up<DA05NewPlacement>));
    Forms::Get<DA05NewPlacement>().cmdOk->click();
    ASSERT_TRUE(RunLoopUntil(Up<FactorGrid>));
    Click(Forms::Get<FactorGrid>().cmdOk);
    Click(Next<Comment>(ScreenCode::Comment).CmdOK);
    Click(Next<InnerTable>(ScreenCode::InnerTable).CmdOk);
    SaveAs("PASTED");
    OpenOnMainScreen("PASTED");
    ASSERT_EQ(Rec.CurrentFileName, "PASTED.KVW");
    std::vector<std::string> names, firsts, seconds;
    for (int c = 1; c <= Rec.NumColumns; ++c) {
        // Names and first levels are trimmed because a field of the file can come back with blanks
        // at its end; second levels are compared as they stand.
        names.push_back(TrimStr(Rec.FactorName(c)));
        firsts.push_back(TrimStr(Rec.LevelDesc(c, 1)));
        seconds.push_back(Rec.LevelDesc(c, 2));
    }
    for (const auto& [name, first, second] : {std::tuple{"Drift", "Low", "High"},
                                              {"Cylinder temperat", "Cold-star", "Full power"},
                                              {"Feed", "0.1 mm", "0.2 mm"}}) {
        // The placement decides which column a factor gets, so it is found by name. The ASSERT has
        // to come before the index is used, since a missing name would point past the end.
        const auto at = std::find(names.begin(), names.end(), name);
        ASSERT_NE(at, names.end()) << name;
        const size_t i = static_cast<size_t>(at - names.begin());
        EXPECT_EQ(firsts[i], first);
        EXPECT_EQ(seconds[i], second);
    }
}

}  // namespace
}  // namespace kv
