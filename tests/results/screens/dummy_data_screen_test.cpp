// Dummy data from the results screen through its dialog.
#include <gtest/gtest.h>

#include <cmath>

#include "core/screens/shared_state.h"
#include "platform/basic/conversions.h"
#include "platform/qt/controls.h"
#include "results/results_screen_fixture.h"
#include "results/screens/RT03DummyData.h"

namespace kv {
namespace {

using DummyData = test::ResultsScreenTest;

// setText sends no key events, so the boxes' key rules never see these texts and OK alone judges
// them. A refusal leaves the dialog open, which lets one dialog be answered several times in a
// row.
void Answer(RT03DummyData& d, const char* count, const char* min, const char* max) {
    d.SamplesText->setText(count);
    d.Text1->setText(min);
    d.Text2->setText(max);
    d.CmdOk->click();
}

TEST_F(DummyData, FillsTheChosenColumnsOfEveryTrialWithinTheBounds) {
    StartNewEntry();
    RE01Resgrid& g = OpenGrid();
    // Columns count from 0, so column 3 is the first one outside the three asked for; a fill
    // running one column too far would overwrite it.
    for (int t = 0; t < 8; ++t) g.MainGrid->SetTextMatrix(t, 3, "kept");
    // The answer is set up before CmdTest is clicked, because the click returns only once the
    // dialog has closed.
    OnModal<RT03DummyData>([](RT03DummyData& d) {
        EXPECT_EQ(d.SamplesText->text(), "1") << "a standard experiment starts at one column";
        Answer(d, "3", "1", "100");
    });
    g.CmdTest->click();
    for (int t = 0; t < 8; ++t) {
        for (int s = 0; s < 3; ++s) {
            const std::string text = Cell(g, t, s);
            const double v = Val(text);
            EXPECT_GE(v, 1.0) << text;
            EXPECT_LT(v, 100.0) << text;
            // Two decimals make the hundredfold whole: 42.37 gives 4237, while 42.375 would give
            // 4237.5 and fail. The tolerance absorbs the binary rounding of a decimal fraction.
            EXPECT_NEAR(v * 100, std::round(v * 100), 1e-6) << text << ": two decimals at most";
        }
        EXPECT_EQ(Cell(g, t, 3), "kept");
    }
    EXPECT_EQ(g.Text1->text().toStdString(), Cell(g, 0, 0)) << "the box shows the first visible cell";
}

TEST_F(DummyData, TheShownValueGoesBackIntoItsOwnCell) {
    StartNewEntry();
    RE01Resgrid& g = OpenGrid();
    // The box stands on trial 4, sample 2, outside the single column filled below, so that cell
    // can change only if the box's text is written to the wrong place.
    g.MainGrid->SetCol(1);
    g.MainGrid->SetRow(3);
    Type(g, "42", 0);
    OnModal<RT03DummyData>([](RT03DummyData& d) { Answer(d, "1", "-5", "5"); });
    g.CmdTest->click();
    const std::string first = Cell(g, 0, 0);
    // Without this, an empty box over an empty cell would pass the comparison that follows.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(g.Text1->text().toStdString(), first);
    EXPECT_EQ(Cell(g, 3, 1), "42") << "what was typed before the fill is kept";

    // Moving on writes the box's text where it was shown, never into the cell the box stood over before.
    QTest::keyClick(g.Text1, Qt::Key_Return);
    EXPECT_EQ(Cell(g, 0, 0), first);
    EXPECT_EQ(Cell(g, 3, 1), "42");
    EXPECT_EQ(g.MainGrid->Row(), 1);
    EXPECT_EQ(g.MainGrid->Col(), 0);
}

TEST_F(DummyData, TheCloseBoxIsCancel) {
    StartNewEntry();
    RE01Resgrid& g = OpenGrid();
    // A first fill accepted with 2 samples leaves a count behind, so the 0 expected at the end has
    // to come from closing the second dialog.
    OnModal<RT03DummyData>([](RT03DummyData& d) { Answer(d, "2", "1", "10"); });
    g.CmdTest->click();
    // The last trial of the second column is the far corner of the fill.
    ASSERT_FALSE(Cell(g, 7, 1).empty());
    for (int t = 0; t < 8; ++t)
        for (int s = 0; s < 2; ++s) g.MainGrid->SetTextMatrix(t, s, "");
    // The box holds its own copy of the cell it shows, so emptying the grid does not empty it.
    g.Text1->clear();

    // A changed entry: the close box asks first, and Yes leaves as Cancel does.
    Boxes().Expect(kDropChangesText, kDropChangesCaption, vbYes);
    OnModal<RT03DummyData>([](RT03DummyData& d) {
        d.SamplesText->setText("4");
        d.close();
    });
    g.CmdTest->click();
    Boxes().Verify();
    EXPECT_EQ(ResGrid.DummySamples, 0);
    for (int t = 0; t < 8; ++t)
        for (int s = 0; s < 4; ++s) EXPECT_EQ(Cell(g, t, s), "") << t << "," << s;
}

TEST_F(DummyData, DialogRefusesBadEntriesAndKeepsTheUserThere) {
    StartNewEntry();
    RE01Resgrid& g = OpenGrid();
    // The messages are listed in the order the answers below bring them up: count 1509, both
    // bounds empty, 5 and 5, then 10 and 5.
    Boxes()
        .Expect("The number of samples must be between 1 and 120.  Please recheck and try again.", "Invaild",
                vbOK)
        .Expect("No values were entered.  If you wish to abort, please use the cancel.", "Invalid", vbOK)
        .Expect("The lower limit is the same as the upper limit. Please recheck and try again.", "Kestrava-4",
                vbOK)
        .Expect("The lower limit is larger than the upper limit. Please recheck and try again.", "Kestrava-4",
                vbOK);
    OnModal<RT03DummyData>([](RT03DummyData& d) {
        // Keys: letters are dropped (silently in the count); every digit is taken, however many, for OK to
        // judge the whole (a dropped digit would make another number of it).
        const int beeps = ScreenBeepCount();
        d.SamplesText->clear();
        QTest::keyClicks(d.SamplesText, "1x50");
        EXPECT_EQ(d.SamplesText->text(), "150");
        EXPECT_EQ(ScreenBeepCount(), beeps);
        d.Text1->clear();
        QTest::keyClicks(d.Text1, "2a");
        EXPECT_EQ(d.Text1->text(), "2");
        EXPECT_EQ(ScreenBeepCount(), beeps + 1);
        // The 9 joins the 150 already there, and 1509 stands although it is far above 120, since
        // the range is checked only at OK.
        QTest::keyClicks(d.SamplesText, "9");
        EXPECT_EQ(d.SamplesText->text(), "1509");
        QTest::keyClicks(d.Text1, "234500000");
        EXPECT_EQ(d.Text1->text(), "2234500000") << "a tenth character of a value is taken";
        d.Text1->setText("2");

        d.CmdOk->click();
        EXPECT_EQ(d.SamplesText->text(), "120") << "corrected into the range";
        EXPECT_EQ(d.SampleCount(), 120);
        Answer(d, "120", "", "");
        Answer(d, "120", "5", "5");
        Answer(d, "120", "10", "5");
        EXPECT_TRUE(d.isVisible());
        // The dialog must be closed here, or the click on CmdTest would not return.
        d.CmdCancel->click();
    });
    g.CmdTest->click();
    // The dialog last held a count of 120; Cancel leaves 0 in the shared state and the grid
    // unfilled.
    EXPECT_EQ(ResGrid.DummySamples, 0);
    EXPECT_EQ(Cell(g, 0, 0), "");
}

}  // namespace
}  // namespace kv
