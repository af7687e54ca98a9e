// The set-up screens of a dynamic characteristic driven as a user drives them: the counts, the levels, the
// response equation and the descriptions. Each stores only by OK, and every Cancel leaves the record as it
// was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

#include "core/file_test_support.h"
#include "dynamic/dynamic_setup.h"
#include "dynamic/screens/DCDescriptions.h"
#include "dynamic/screens/DCEntLevels.h"
#include "dynamic/screens/DCEquation.h"
#include "dynamic/screens/DCSelection.h"
#include "dynamic/screens/dynamic_screen_fixture.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/refused_key.h"

namespace kv {
namespace {

// Walks the four set-up screens by keys and clicks, and checks what they leave in the shared
// record Rec. A test prepares the counts, levels and EditMode in Rec, names a screen in WhichForm
// and lets Next show it; OK then stores and moves WhichForm on, while Cancel leaves both the
// counts and the texts alone. Screens pass work to one another through Rec: the counts screen
// leaves DCKeepPrevious and the earlier counts for the levels screen to read. Expected message
// boxes are queued before the click that raises them. The last test carries the typed texts
// through a saved file and back.
class DynamicSetupScreens : public test::DynamicScreenTest {
  protected:
    // The mode has to be in the record before the screen loads, because loading decides whether
    // the previous counts are shown.
    static DCSelection& OpenCounts(const char* mode) {
        Rec.EditMode = mode;
        Rec.WhichForm = ScreenCode::DCSelection;
        return Next<DCSelection>(ScreenCode::DCSelection);
    }
    static DCEntLevels& OpenLevels() {
        Rec.WhichForm = ScreenCode::DCEntLevels;
        DCEntLevels& s = Next<DCEntLevels>(ScreenCode::DCEntLevels);
        // Focus goes to a widget only in the active window, and several checks here depend on
        // which box has it. Pump lets the pending events run before the test goes on.
        QApplication::setActiveWindow(&s);
        Pump();
        return s;
    }
    // Types a level into its grid cell as a user does: a click on the cell, then the keys.
    static void TypeLevel(DisplayGrid* grid, QLineEdit* editor, int column, const QString& text) {
        // Moving the column puts that cell's text in the editor; selecting it makes the keys
        // replace the old level instead of adding to it.
        grid->SetCol(column);
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }
    // A list may be shorter than its grid: an empty one leaves the grid untouched, and three names
    // for four levels leave the last cell open. The last level typed stays in the editor, with its
    // column current.
    static void TypeLevels(DCEntLevels& s, const std::vector<QString>& signal,
                           const std::vector<QString>& noise) {
        for (size_t i = 0; i < signal.size(); ++i)
            TypeLevel(s.SignalGrid, s.SignalText, static_cast<int>(i), signal[i]);
        for (size_t j = 0; j < noise.size(); ++j)
            TypeLevel(s.NoiseGrid, s.NoiseText, static_cast<int>(j), noise[j]);
    }
};

TEST_F(DynamicSetupScreens, CountsKeepTheirProductWithin120AndTheNoticeShowsAtTheLimit) {
    DCSelection& s = OpenCounts("DESIGN");
    EXPECT_EQ(s.SignalLabel->text(), "2");
    EXPECT_EQ(s.NoiseLabel->text(), "1");
    EXPECT_EQ(s.ResultLabel->text(), "1");
    // The screen opens with 2 signal levels and 1 noise level, so 120 / (2 * 1) = 60 results fit
    // in a cell.
    EXPECT_EQ(s.ResultScroll->maximum(), 60);
    EXPECT_TRUE(s.Picture2->isHidden()) << "no previous selection in design mode";
    EXPECT_TRUE(s.lblPrevNls->isHidden());

    struct Case {
        int signalLevels, noiseLevels, limit;
    };
    // The limit is 120 divided by the two counts, rounded down: 7 x 3 = 21 gives 5, 5 x 5 = 25
    // gives 4 and 12 x 10 = 120 gives 1.
    for (const Case c : {Case{7, 3, 5}, Case{5, 5, 4}, Case{12, 10, 1}}) {
        // Raised to 2 first, so that the fall back to 1 after the counts change can be seen.
        s.ResultScroll->setValue(2);
        s.SignalScroll->setValue(c.signalLevels);
        s.NoiseScroll->setValue(c.noiseLevels);
        EXPECT_EQ(s.ResultScroll->maximum(), c.limit);
        EXPECT_EQ(s.ResultLabel->text(), "1") << "a new count sets the results back to 1";
        // The notice belongs to the limit itself. With the results back at 1, it shows only where
        // 1 is also the maximum, as for 12 x 10.
        EXPECT_EQ(s.Picture1->isHidden(), c.limit != 1) << c.signalLevels << " x " << c.noiseLevels;
    }
    // Here 12 x 5 = 60 allows 2 results, so the notice comes with 2 and goes again with 1.
    s.NoiseScroll->setValue(5);  // 12 x 5: 2 at most
    s.ResultScroll->setValue(2);
    EXPECT_FALSE(s.Picture1->isHidden());
    s.ResultScroll->setValue(1);
    EXPECT_TRUE(s.Picture1->isHidden());

    // The up arrow raises a count, the down arrow lowers it.
    const QPoint top(s.NoiseScroll->width() / 2, 3),
        bottom(s.NoiseScroll->width() / 2, s.NoiseScroll->height() - 3);
    QTest::mouseClick(s.NoiseScroll, Qt::LeftButton, {}, top);
    EXPECT_EQ(s.NoiseLabel->text(), "6");
    QTest::mouseClick(s.NoiseScroll, Qt::LeftButton, {}, bottom);
    QTest::mouseClick(s.NoiseScroll, Qt::LeftButton, {}, bottom);
    EXPECT_EQ(s.NoiseLabel->text(), "4");
    // Back to 5 noise levels, the count that OK is expected to store below.
    QTest::mouseClick(s.NoiseScroll, Qt::LeftButton, {}, top);
    EXPECT_EQ(s.NoiseLabel->text(), "5");

    s.CmdOK->click();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::DCEntLevels);
    EXPECT_EQ(Rec.NumSignalLevels, 12);
    EXPECT_EQ(Rec.NumNoiseLevels, 5);
    EXPECT_EQ(Rec.NumResultsPerCell, 1);
    EXPECT_EQ(Rec.DCKeepPrevious, 0);
    // The screen was opened in design mode; its OK switches the record to edit mode.
    EXPECT_EQ(Rec.EditMode, "EDIT");
}

TEST_F(DynamicSetupScreens, EditModeShowsThePreviousCountsAndOffersToKeepTheLevels) {
    for (const bool reset : {false, true}) {
        // Filled again on each pass, because OK writes new counts into the record.
        SetDynamic({1, 2, 3, 4}, {"Cold", "Hot"}, 3);
        DCSelection& s = OpenCounts("EDIT");
        EXPECT_EQ(s.SignalLabel->text(), "4");
        EXPECT_EQ(s.NoiseLabel->text(), "2");
        EXPECT_EQ(s.ResultLabel->text(), "3");
        EXPECT_EQ(s.lblPrevNrc->text(), "3");
        EXPECT_FALSE(s.Picture2->isHidden());
        EXPECT_FALSE(s.PrevValuesCheck->isChecked());
        // Changing a count sets the results back to 1, which is why 1 is stored below although the
        // record held 3.
        s.SignalScroll->setValue(3);
        if (reset) s.PrevValuesCheck->click();
        s.CmdOK->click();
        // Ticking the box gives up the earlier levels: ticked stores 0, and unticked, as the
        // screen opens, stores -1. The earlier counts are checked only in the second case, where
        // the levels screen needs them.
        EXPECT_EQ(Rec.DCKeepPrevious, reset ? 0 : -1);
        if (!reset) {
            EXPECT_EQ(Rec.PrevNumSignalLevels, 4);
            EXPECT_EQ(Rec.PrevNumNoiseLevels, 2);
        }
        EXPECT_EQ(Rec.NumSignalLevels, 3);
        EXPECT_EQ(Rec.NumResultsPerCell, 1);
    }

    // Cancel, and the close box, store nothing.
    for (const bool closeBox : {false, true}) {
        SetDynamic({1, 2, 3, 4}, {"Cold", "Hot"}, 3);
        DCSelection& s = OpenCounts("EDIT");
        s.SignalScroll->setValue(9);
        // Both arms of the conditional must have the same type; close() returns a bool and click()
        // nothing, hence the cast.
        closeBox ? static_cast<void>(s.close()) : s.CmdCancel->click();
        EXPECT_FALSE(s.IsLoaded());
        EXPECT_EQ(Rec.WhichForm, ScreenCode::DC01PDiagram);
        EXPECT_EQ(Rec.NumSignalLevels, 4);
        // On the screen the results fell to 1 when the signal count moved to 9, yet the record
        // still holds 3.
        EXPECT_EQ(Rec.NumResultsPerCell, 3);
    }
}

TEST_F(DynamicSetupScreens, LevelsAreTypedThroughTheCellEditorsAndStoredByOk) {
    Rec.EditMode = "EDIT";
    Rec.NumSignalLevels = 3;
    Rec.NumNoiseLevels = 2;
    Rec.NumResultsPerCell = 2;
    DCEntLevels& s = OpenLevels();
    EXPECT_TRUE(s.SignalScroll->isHidden());
    // Row 0 of the grid carries the headings and row 1 the levels; columns count from 0, so column
    // 2 is level 3.
    EXPECT_EQ(s.SignalGrid->TextMatrix(0, 2), "Level 3");
    QTest::keyClicks(s.SignalDescText, "Field*\"strength");
    EXPECT_EQ(s.SignalDescText->text(), "Fieldstrength") << "no asterisk, no double quote";
    QTest::keyClicks(s.NoiseDescText, "Temperature");
    // The x is refused and the rest kept, giving 10, 20.5 and .5. The third value is below the
    // second, which brings up the question about the order.
    TypeLevels(s, {"10", "2x0.5", ".5"}, {"Cold", "Hot"});
    EXPECT_EQ(s.SignalGrid->TextMatrix(1, 1), "20.5") << "only digits and one point";

    // Falling values: No keeps the user here and the record as it was.
    Boxes().Expect(
        "The signal levels must be in ascending order. Do you wish to automatically arrange them now?",
        kProgramTitle, vbNo);
    s.CmdOk->click();
    EXPECT_TRUE(s.isVisible());
    EXPECT_TRUE(Rec.SignalValue.Empty()) << "nothing stored";
    EXPECT_EQ(Rec.SignalName, "");
    // Yes arranges them and goes on to the equation.
    Boxes().Expect("The signal levels must be in ascending order.", kProgramTitle, vbYes);
    // The same typed values go through again, this time sorted to 0.5, 10 and 20.5 before they are
    // stored.
    s.CmdOk->click();
    Boxes().Verify();
    EXPECT_FALSE(s.IsLoaded());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::DCEquation);
    // Asserted because the elements read below exist only if the array was sized to three levels.
    ASSERT_EQ(Rec.SignalValue.Hi(), 3);
    EXPECT_EQ(Rec.SignalValue(1), 0.5);
    EXPECT_EQ(Rec.SignalValue(2), 10);
    EXPECT_EQ(Rec.SignalValue(3), 20.5);
    EXPECT_EQ(Rec.NoiseLevelName(2), "Hot");
    EXPECT_EQ(Rec.SignalName, "Fieldstrength");
    EXPECT_EQ(Rec.NoiseName, "Temperature");
}

// A refused key is seen as well as heard: the box flashes and a note below it names the key and why.
TEST_F(DynamicSetupScreens, ARefusedKeyInALevelBoxIsShownBelowTheBox) {
    Rec.EditMode = "EDIT";
    Rec.NumSignalLevels = 3;
    Rec.NumNoiseLevels = 2;
    Rec.NumResultsPerCell = 2;
    DCEntLevels& s = OpenLevels();
    // The beep count runs on through the program, so the test compares it with its value before
    // typing.
    const int beeps = ScreenBeepCount();
    TypeLevel(s.SignalGrid, s.SignalText, 0, "1x0");
    EXPECT_EQ(s.SignalText->text(), "10");
    EXPECT_EQ(ScreenBeepCount(), beeps + 1);
    EXPECT_TRUE(RefusedKeyFlashing(s.SignalText));
    QLabel* note = RefusedKeyNote(s.SignalText);
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(
        note->text(),
        "The key \"x\" was refused: a signal level is a number typed with digits and one decimal point.");
    EXPECT_GE(note->y(), s.SignalText->geometry().bottom()) << "just below the box, clear of it";
    EXPECT_LE(note->geometry().bottom(), s.height());

    // The same for a name, and the note goes when the box loses the focus.
    s.NoiseDescText->setFocus();
    QTest::keyClicks(s.NoiseDescText, "a*");
    // The label looked up for the signal box now speaks for the noise name: the two boxes share
    // one note, whose text changes with the box.
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().startsWith("The key \"*\" was refused: a name is typed with"));
    s.SignalDescText->setFocus();
    // Asserted first, since the hidden note proves something only if the focus has really moved.
    ASSERT_EQ(QApplication::focusWidget(), s.SignalDescText);
    EXPECT_FALSE(note->isVisible());
}

TEST_F(DynamicSetupScreens, AnEmptyLevelIsRefusedAndCancelLeavesTheStoredLevels) {
    SetDynamic({1, 2, 3}, {"Cold", "Hot"}, 1);
    // The counts grew from 3 x 2 to 5 x 2, keeping the previous levels.
    Rec.EditMode = "EDIT";
    // The state the counts screen leaves when the levels are kept: the flag at -1, the earlier
    // counts, and the new count. The stored array still has three signal values while the count
    // says five, so the screen may read only the first three.
    Rec.DCKeepPrevious = -1;
    Rec.PrevNumSignalLevels = 3;
    Rec.PrevNumNoiseLevels = 2;
    Rec.NumSignalLevels = 5;
    DCEntLevels& s = OpenLevels();
    EXPECT_EQ(s.SignalDescText->text(), "Field strength");
    EXPECT_EQ(s.SignalGrid->TextMatrix(1, 2), "3");
    // Levels 4 and 5 have no earlier value and open blank; these are what OK refuses below.
    EXPECT_EQ(s.SignalGrid->TextMatrix(1, 3), "");
    Boxes().Expect("Every level must be set to something.  Please recheck, then try again.", "Notice", vbOK);
    s.CmdOk->click();
    Boxes().Verify();
    EXPECT_TRUE(s.isVisible());

    s.CmdCancel->click();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::DC01PDiagram);
    // The array still ends at 3 although NumSignalLevels is 5, since only OK may resize it.
    EXPECT_EQ(Rec.SignalValue.Hi(), 3) << "the stored levels are not resized by opening the screen";
    EXPECT_EQ(Rec.SignalValue(3), 3);
}

TEST_F(DynamicSetupScreens, InsertOpensACellAndTheResetButtonsActOnTheBoxBeingEdited) {
    Rec.EditMode = "EDIT";
    Rec.NumSignalLevels = 7;
    Rec.NumNoiseLevels = 4;
    Rec.NumResultsPerCell = 1;
    DCEntLevels& s = OpenLevels();
    EXPECT_FALSE(s.SignalScroll->isHidden()) << "seven levels: six shown and a bar";
    // The bar moves by whole levels: seven less the six shown leaves one step.
    EXPECT_EQ(s.SignalScroll->maximum(), 1);
    EXPECT_TRUE(s.NoiseScroll->isHidden());

    // The screen opens with the signal description in hand.
    Boxes().Expect("This feature is only valid for the levels.", "Notice", vbOK);
    s.CmdInsert->click();
    // The fourth noise level is left blank on purpose, as inserting needs an open cell at the end
    // to shift into.
    TypeLevels(s, {}, {"A", "B", "C"});
    s.NoiseGrid->SetCol(1);
    // Inserting at column 1 moves B and C one place right and uses up the open cell, so the next
    // insert is refused.
    s.CmdInsert->click();
    EXPECT_EQ(s.NoiseGrid->TextMatrix(1, 1), "");
    EXPECT_EQ(s.NoiseGrid->TextMatrix(1, 2), "B");
    EXPECT_EQ(s.NoiseGrid->TextMatrix(1, 3), "C");
    Boxes().Expect("There are no open cells at the end of this grid.", "Notice", vbOK);
    s.CmdInsert->click();
    s.NoiseGrid->SetCol(3);
    // The grid is still full here, but on the last cell the notice about the position comes
    // instead of the one about open cells.
    Boxes().Expect("Your already at the last cell. Impossible to insert here.", "Notice", vbOK);
    s.CmdInsert->click();

    // Reset Cell empties the editor only; the cell takes the empty text when the editor moves on.
    s.CmdResCell->click();
    EXPECT_EQ(s.NoiseGrid->TextMatrix(1, 3), "C");
    s.NoiseGrid->SetCol(0);
    // Moving to column 0 is what writes the emptied editor back to the cell it came from.
    EXPECT_EQ(s.NoiseGrid->TextMatrix(1, 3), "");
    s.CmdResAll->click();
    for (int c = 0; c < 4; ++c) EXPECT_EQ(s.NoiseGrid->TextMatrix(1, c), "");

    // With the focus in the noise description, no level is being edited, so Reset All has no grid
    // to act on.
    s.NoiseDescText->setFocus();
    Pump();
    Boxes().Expect("This feature is valid only for the level descriptions.", "Notice", vbOK);
    s.CmdResAll->click();
    Boxes().Verify();
}

TEST_F(DynamicSetupScreens, TheReferenceMustBeASignalLevelAndAStoredOneIsTakenBack) {
    SetDynamic({0, 1.23456789, 5, 10}, {"Cold"}, 2, 1);
    Rec.EditMode = "EDIT";
    Rec.WhichForm = ScreenCode::DCEquation;
    DCEquation& s = Next<DCEquation>(ScreenCode::DCEquation);
    EXPECT_TRUE(s.OptZero->isChecked());
    EXPECT_TRUE(s.Combo1->isHidden());
    s.OptRef->click();
    EXPECT_FALSE(s.Combo1->isHidden()) << "offered whatever the first level";
    EXPECT_EQ(s.Combo1->count(), 4);

    s.Combo1->setEditText("");
    Boxes().Expect("To proceed, a reference value must be selected.", kProgramTitle, vbOK);
    s.CmdOk->click();
    // The levels are 0, 1.23456789, 5 and 10, so 7 is a number but not one of them.
    s.Combo1->setEditText("7");
    Boxes().Expect("The value you have entered for the reference point is not a signal level value.",
                   kProgramTitle, vbOK);
    s.CmdOk->click();
    Boxes().Verify();
    EXPECT_EQ(Rec.DCEquationType, 1) << "a refused OK stores nothing";
    // The text is compared as a number, so "5.0" matches the level 5.
    s.Combo1->setEditText("5.0");
    s.CmdOk->click();
    EXPECT_EQ(Rec.DCEquationType, 2);
    EXPECT_EQ(Rec.DCReference, 5.f);
    EXPECT_EQ(Rec.WhichForm, ScreenCode::DC01PDiagram) << "edit mode returns to the diagram";

    // A level of eight digits is kept in single precision; opened again it is still that level.
    Rec.WhichForm = ScreenCode::DCEquation;
    Rec.EditMode = "DESIGN";
    DCEquation& again = Next<DCEquation>(ScreenCode::DCEquation);
    again.Combo1->setCurrentIndex(1);
    again.CmdOk->click();
    ASSERT_EQ(Rec.WhichForm, ScreenCode::DCDescriptions) << "design mode goes on to the descriptions";
    EXPECT_EQ(Rec.DCReference, static_cast<float>(1.23456789));
    Rec.WhichForm = ScreenCode::DCEquation;
    DCEquation& third = Next<DCEquation>(ScreenCode::DCEquation);
    // The single in the record differs from the level in its later digits; the screen shows the
    // full level, so an OK without changes is accepted.
    EXPECT_EQ(third.Combo1->currentText(), "1.23456789");
    third.CmdOk->click();
    EXPECT_FALSE(third.IsLoaded());

    // A stored reference that is no level (an older file) shows as the decimal it was stored as, not as the
    // binary value of its single (2.29999995231628).
    Rec.DCReference = 2.3f;
    Rec.WhichForm = ScreenCode::DCEquation;
    DCEquation& stale = Next<DCEquation>(ScreenCode::DCEquation);
    EXPECT_EQ(stale.Combo1->currentText().trimmed(), "2.3");
    stale.CmdCancel->click();

    // Cancel keeps what was stored.
    Rec.WhichForm = ScreenCode::DCEquation;
    DCEquation& cancelled = Next<DCEquation>(ScreenCode::DCEquation);
    // Another equation is chosen and then dropped, so type 2 in the record shows that Cancel
    // stored nothing.
    cancelled.OptLinear->click();
    cancelled.CmdCancel->click();
    Boxes().Verify();
    EXPECT_EQ(Rec.DCEquationType, 2);
    EXPECT_EQ(Rec.WhichForm, ScreenCode::DC01PDiagram);
}

TEST_F(DynamicSetupScreens, DescriptionsShowInEveryModeAndOnlyOkStoresThem) {
    SetDynamic({1, 2}, {"Cold"}, 1);
    const std::string longText(45, 'd');
    for (const char* mode : {"DESIGN", "EDIT"}) {
        Rec.EditMode = mode;
        Rec.WhichForm = ScreenCode::DCDescriptions;
        DCDescriptions& s = Next<DCDescriptions>(ScreenCode::DCDescriptions);
        EXPECT_EQ(s.SymptomText->text(), "Drift in output") << mode;
        EXPECT_EQ(s.SystemText->text(), "Hall sensor") << mode;
        s.IntentText->setText("changed");
        s.CmdCancel->click();
        Boxes().Verify();
        EXPECT_EQ(Rec.DCIntent, "Read the field") << mode;
        EXPECT_EQ(Rec.WhichForm, ScreenCode::DC01PDiagram);
    }
    Rec.WhichForm = ScreenCode::DCDescriptions;
    DCDescriptions& s = Next<DCDescriptions>(ScreenCode::DCDescriptions);
    // The text is 45 characters long, and a length limit on the box below that would cut it before
    // OK stores it.
    s.PerceivedText->setText(QString::fromStdString(longText));
    s.CmdOk->click();
    EXPECT_EQ(Rec.DCPerceived, longText) << "stored whole";
    EXPECT_EQ(Rec.DCSymptom, "Drift in output");
    EXPECT_EQ(Rec.WhichForm, ScreenCode::DC01PDiagram);
}

// Every box of the set-up whose text goes into the file takes only what the file gives back: the Windows-1252
// file has no form for "✓" or "温度", drops a blank at the start and turns a double quote into an apostrophe.
TEST_F(DynamicSetupScreens, TypedTextsComeBackFromTheFileAsTheBoxesShowThem) {
    // One text holds each troublesome kind: a blank at the start, characters outside Windows-1252,
    // an accented letter and a double quote.
    const QString typed = QString::fromUtf8(" Drift \u2713 \u6E29\u5EA6,\u00E9\"x");
    // The two blanks that stood around the refused characters both remain, since only a blank at
    // the start is dropped. The accented letter is refused in a name and kept in a description.
    const QString name = "Drift  ,x";  // a name takes the keyboard's standard characters
    const QString text = QString::fromUtf8("Drift  ,\u00E9x");  // a description any the file holds
    Rec.EditMode = "EDIT";
    Rec.NumSignalLevels = 2;
    Rec.NumNoiseLevels = 2;
    Rec.NumResultsPerCell = 1;
    DCEntLevels& s = OpenLevels();
    s.SignalDescText->setFocus();
    // The box is still empty, so this blank would stand at the start of the text.
    QTest::keyClick(s.SignalDescText, Qt::Key_Space);
    ASSERT_NE(RefusedKeyNote(s.SignalDescText), nullptr);
    EXPECT_EQ(RefusedKeyNote(s.SignalDescText)->text(),
              "The blank was refused: the experiment file drops the blanks at the start of a text.");
    TypeKeys(s.SignalDescText, typed);
    EXPECT_EQ(s.SignalDescText->text(), name);
    s.NoiseDescText->setFocus();
    TypeKeys(s.NoiseDescText, typed);
    // The first noise level gets no keys here; the mixed text is typed into it next, so that the
    // cell editor is tested like the description boxes.
    TypeLevels(s, {"1", "2"}, {"", "Hot"});
    s.NoiseGrid->SetCol(0);
    s.NoiseText->selectAll();
    TypeKeys(s.NoiseText, typed);
    EXPECT_EQ(s.NoiseText->text(), name);
    s.CmdOk->click();
    ASSERT_EQ(Rec.WhichForm, ScreenCode::DCEquation);

    // The equation screen is passed over by naming the descriptions screen directly; the equation
    // plays no part in this test.
    Rec.WhichForm = ScreenCode::DCDescriptions;
    DCDescriptions& d = Next<DCDescriptions>(ScreenCode::DCDescriptions);
    QLineEdit* boxes[] = {d.SymptomText, d.ResponseText, d.IntentText, d.PerceivedText, d.SystemText};
    for (QLineEdit* box : boxes) {
        box->setFocus();
        box->clear();
        TypeKeys(box, typed);
        EXPECT_EQ(box->text(), text) << box->objectName().toStdString();
    }
    // A pasted text keeps to the same rule.
    d.SystemText->clear();
    // Pasting bypasses the single keys, so the box must filter the whole text at once and end with
    // the same result.
    QGuiApplication::clipboard()->setText(typed);
    d.SystemText->paste();
    EXPECT_EQ(d.SystemText->text(), text);
    d.CmdOk->click();

    const std::string path = HomeDir() + "/DRIFT.KVW";
    ASSERT_TRUE(WriteExperimentFile(Rec, path));
    // The file is read into a new record, so that a match comes from the file and not from what
    // Rec still holds.
    auto back = std::make_unique<ExperimentRecord>();
    ASSERT_TRUE(test::OpenPath(*back, path));
    EXPECT_EQ(QString::fromStdString(back->SignalName), name);
    EXPECT_EQ(QString::fromStdString(back->NoiseName), name);
    EXPECT_EQ(QString::fromStdString(back->NoiseLevelName(1)), name);
    EXPECT_EQ(back->NoiseLevelName(2), "Hot");
    for (const std::string* t :
         {&back->DCSymptom, &back->DCResponse, &back->DCIntent, &back->DCPerceived, &back->DCSystem})
        EXPECT_EQ(QString::fromStdString(*t), text);
}

}  // namespace
}  // namespace kv
