// The parameter diagram as the hub of the dynamic screens, the response plot it leads to, the sample
// conditions screen and the conditions report from the main screen's menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <optional>

#include "core/app_state.h"
#include "core/screens/C00MainScreen.h"
#include "core/screens/U01PrintSetup.h"
#include "dynamic/dynamic_setup.h"
#include "dynamic/screens/DC01PDiagram.h"
#include "dynamic/screens/DCConditions.h"
#include "dynamic/screens/DCResponsePlot.h"
#include "dynamic/screens/dynamic_screen_fixture.h"
#include "platform/basic/msgbox.h"
#include "platform/print/recording_surface.h"
#include "platform/qt/qt_printer_surface.h"

namespace kv {
namespace {

// Takes the parameter diagram through its edit and analysis modes, then follows it to the response
// plot and the conditions screen. A test fills the shared record Rec through SetDynamic, names the
// screen in WhichForm, lets Next show it, clicks its widgets and reads Rec and WhichForm back.
// FillResults reads three signal values, so SetDynamic has to come before it. Message boxes and
// modal dialogs get their answers before the click that raises them, and printed pages go to a
// recording surface that stands in for the printer during the click.
class PDiagram : public test::DynamicScreenTest {
  protected:
    static DC01PDiagram& Open(bool analysis) {
        // The mode goes in before Next loads the screen, as -1 for true and 0 for false. WhichForm
        // must be set as well, because NextScreen checks it and CaseForms shows the form it names.
        Rec.AnalysisReady = static_cast<int16_t>(analysis ? -1 : 0);
        Rec.WhichForm = ScreenCode::DC01PDiagram;
        return Next<DC01PDiagram>(ScreenCode::DC01PDiagram);
    }
    // Results of 3 signal levels x 2 noise levels x 2 repetitions: trial t lies on y = t M, the second noise
    // level 0.5 higher, the repetitions 0.1 apart.
    static void FillResults() {
        // Fixed at 12 whatever the record's own counts say, so a test can hold more samples than
        // its set-up takes.
        Rec.NumResultsPerTrial = 12;
        // The repetition runs fastest, then the noise level, then the signal level: h = 2, j = 1,
        // q = 2 is sample ((1 * 2) + 0) * 2 + 2 = 6. With a signal value of 2 there, trial 3 gets
        // 3 * 2 + 0 + 0.1 = 6.1.
        for (int t = 1; t <= Rec.NumTrials; ++t)
            for (int h = 1; h <= 3; ++h)
                for (int j = 1; j <= 2; ++j)
                    for (int q = 1; q <= 2; ++q)
                        Rec.ResultData(((h - 1) * 2 + (j - 1)) * 2 + q, t) =
                            static_cast<float>(t * Rec.SignalValue(h) + 0.5 * (j - 1) + 0.1 * (q - 1));
    }
};

TEST_F(PDiagram, ShowsTheRecordAndItsModeDecidesWhatADoubleClickDoes) {
    SetDynamic({1, 2.5, 4}, {"Cold", "Hot"}, 2, 2);
    DC01PDiagram& s = Open(false);
    EXPECT_EQ(s.SignalLabel->text(), "Field strength");
    EXPECT_EQ(s.EquationLabel->text(), "Reference Point");
    EXPECT_EQ(s.SymptomLabel->text(), "Drift in output");
    ASSERT_EQ(s.ControlList->count(), 7);
    EXPECT_EQ(s.ControlList->item(1)->text(), " Voltage");
    ASSERT_EQ(s.Combo2->count(), 3);
    // Items count from 0 while their texts number the levels from 1, so item 1 is level 2.
    EXPECT_EQ(s.Combo2->itemText(1), "2: 2.5");
    // Nothing is chosen when the screen opens; the caption is a placeholder, which leaves
    // currentText empty.
    EXPECT_EQ(s.Combo2->currentText(), "");
    EXPECT_EQ(s.Combo2->placeholderText(), "Signal Levels");
    EXPECT_EQ(s.Combo1->itemText(1), "2: Hot");
    EXPECT_FALSE(s.Label1->isHidden());
    EXPECT_TRUE(s.CmdAnova->isHidden());
    EXPECT_TRUE(s.CmdResponse->isHidden());

    struct Case {
        const char* control;
        std::optional<ScreenCode> editCode;  // none: a notice in edit mode too
        const char* notice;
    };
    // Five controls have an editing screen and three have none. The edit pass therefore gives 5
    // jumps and 3 notices, and the analysis pass 8 notices.
    const Case cases[] = {
        {"SignalLabel", ScreenCode::DCSelection, "To edit this, you must return"},
        {"SSPanel5", ScreenCode::DCSelection, "In order to edit this, you must return"},
        {"EquationLabel", ScreenCode::DCEquation, "In order to edit this"},
        {"Combo1", ScreenCode::DCDescriptions, "In order to edit this"},
        {"SSPanel6", ScreenCode::DCDescriptions, "To edit this description"},
        {"ControlList", std::nullopt, "select Factors from the EDIT pull-down menu."},
        {"SSPanel4", std::nullopt,
         "In order to edit this, you must return to the Experiment Configuration screen "
         "and select Factors"},
        {"SSPanel7", std::nullopt, "This is not and editable characteristic."},
    };
    for (const bool analysis : {false, true}) {
        for (const Case& c : cases) {
            // Opened afresh for each case, since both a jump to an editing screen and the Cancel
            // below end the visit.
            DC01PDiagram& d = Open(analysis);
            QWidget* control = d.findChild<QWidget*>(c.control);
            ASSERT_NE(control, nullptr) << c.control;
            if (!analysis && c.editCode) {
                QTest::mouseDClick(control, Qt::LeftButton);
                EXPECT_FALSE(d.IsLoaded());
                EXPECT_EQ(Rec.WhichForm, *c.editCode) << control->objectName().toStdString();
                continue;
            }
            // The expected box is queued first because it is answered while DoubleClicked is still
            // running.
            Boxes().Expect(c.notice, kProgramTitle, vbOK);
            d.DoubleClicked(control);
            Boxes().Verify();
            EXPECT_TRUE(d.isVisible());
            d.CmdCancel->click();
        }
    }
    DC01PDiagram& a = Open(true);
    EXPECT_TRUE(a.Label1->isHidden());
    EXPECT_FALSE(a.CmdAnova->isHidden());
    a.CmdAnova->click();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::DCAnova);
}

TEST_F(PDiagram, OkChecksTheLevelsAndAsksBeforeErasingSamples) {
    // The second noise level exists but has an empty name, so the counts are complete and the
    // levels are not.
    SetDynamic({1, 2, 3}, {"Cold", ""}, 1);
    DC01PDiagram& s = Open(false);
    Boxes().Expect(
        "To proceed, all levels of the signal factor and the noise factor must be defined to some value.",
        kProgramTitle, vbOK);
    s.CmdOk->click();
    EXPECT_TRUE(s.isVisible());
    s.CmdCancel->click();

    Rec.NoiseLevelName(2) = "Hot";
    FillResults();  // 12 samples; the set-up now takes 3 x 2 x 1 = 6
    // No comes before Yes because Yes erases the samples; in this order one FillResults serves
    // both answers.
    for (const int answer : {vbNo, vbYes}) {
        DC01PDiagram& d = Open(false);
        Boxes().Expect(
            "The results hold 12 samples per trial; the dynamic characteristic takes 6. Samples 7 to 12 of "
            "every trial will be erased.",
            "", answer);
        d.CmdOk->click();
        Boxes().Verify();
        // No leaves the diagram open with 12 samples a trial; Yes closes it and cuts the count to
        // 3 * 2 * 1 = 6.
        EXPECT_EQ(d.IsLoaded(), answer == vbNo);
        EXPECT_EQ(Rec.NumResultsPerTrial, answer == vbNo ? 12 : 6);
        EXPECT_EQ(Rec.ResultData(12, 8), answer == vbNo ? Rec.ResultData(12, 8) : 0.f);
        if (answer == vbNo) d.CmdCancel->click();
    }
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    // Sample 7 is the first beyond the six kept. In trial 8 it held 8 * 2 + 0.5 = 16.5 before the
    // erasure.
    EXPECT_EQ(Rec.ResultData(7, 8), 0.f);

    // In analysis mode OK leads on to the dynamic analysis.
    Open(true).CmdOk->click();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::DCAnova);
    // The close box leaves as Cancel does, rather than bringing the diagram straight back.
    DC01PDiagram& closed = Open(false);
    closed.close();
    EXPECT_FALSE(closed.IsLoaded());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
}

TEST_F(PDiagram, TheResponsePlotShowsATrialWithItsFittedLineAndReturns) {
    SetDynamic({1, 2, 4}, {"Cold", "Hot"}, 2, 1);
    FillResults();
    // The results are in place but the count per cell is gone, which is enough for the plot to be
    // refused.
    Rec.NumResultsPerCell = 0;
    DC01PDiagram& s = Open(true);
    Boxes().Expect("In order to view the response plot, the signal and noise factors must be set.",
                   "Option Not Valid", vbOK);
    s.CmdResponse->click();
    Boxes().Verify();
    s.CmdCancel->click();

    Rec.NumResultsPerCell = 2;
    DC01PDiagram& d = Open(true);
    d.CmdResponse->click();
    EXPECT_TRUE(d.IsLoaded()) << "the diagram waits hidden";
    EXPECT_FALSE(d.isVisible());
    DCResponsePlot& plot = Next<DCResponsePlot>(ScreenCode::DCResponsePlot);
    const ChartModel& m = plot.Graph->Model();
    ASSERT_EQ(m.Kind(), ChartKind::XY);
    ASSERT_EQ(m.NumSets(), 3) << "two noise levels and the fitted line";
    EXPECT_EQ(m.Legend(2), "Hot");
    // The third point lies at its signal value, 4, and not at its level number.
    EXPECT_DOUBLE_EQ(m.X(1, 3), 4);
    // Trial 1 shows first. Its cold samples at M = 4 are 4.0 and 4.1, averaging 4.05; its hot ones
    // at M = 2 are 2.5 and 2.6, averaging 2.55.
    EXPECT_NEAR(m.Value(1, 3), 4.05, 1e-6) << "the average of the cell's repetitions";
    EXPECT_NEAR(m.Value(2, 2), 2.55, 1e-6);

    plot.TrialCombo->setCurrentIndex(2);  // trial 3: y = 3 M
    const ChartModel& m3 = plot.Graph->Model();
    EXPECT_EQ(m3.Title, "Response Plot - Trial 3");
    EXPECT_NEAR(m3.Value(1, 2), 6.05, 1e-5);
    // The line through the origin fitted to all the samples.
    const double beta = m3.Value(3, 3) / 4;
    EXPECT_NEAR(m3.Value(3, 1), beta * 1, 1e-9);
    // The offsets 0, 0.1, 0.5 and 0.6 average 0.3 at each signal value. The signal values sum to 7
    // and their squares to 1 + 4 + 16 = 21, so beta is 3 + 0.3 * 7 / 21 = 3.1.
    EXPECT_NEAR(beta, 3 + 0.3 * 7 / 21, 1e-5) << "sum M (y - 3M) / sum M^2 per sample";
    EXPECT_NE(m3.Legend(3).find("Beta = 3.1"), std::string::npos) << m3.Legend(3);

    // Printed: "Print?", the graph print setup, then the chart as shown.
    ProgramPrinter();
    RecordingSurface paper;
    Surface* previous = SetPrinter(&paper);
    // The print setup dialog holds a printer of its own, so both are pointed at the recording
    // surface. Both earlier surfaces are put back after the click, because paper lives only as
    // long as this test.
    Surface* previousSetup = U01PrintSetup::SetPrinterForTests(&paper);
    App.AskInitials = 0;
    Boxes().Expect("Print?", "", vbYes);
    // Registered before the click, since the print button does not return until the modal dialog
    // is closed.
    OnModal<U01PrintSetup>([](U01PrintSetup& setup) { setup.CmdAccept->click(); });
    plot.CmdPrint->click();
    U01PrintSetup::SetPrinterForTests(previousSetup);
    SetPrinter(previous);
    Boxes().Verify();
    ASSERT_EQ(paper.Charts().size(), 1u);
    EXPECT_EQ(paper.Charts()[0].chart->Title, "Response Plot - Trial 3");
    EXPECT_EQ(paper.Charts()[0].chart->NumSets(), 3);
    EXPECT_TRUE(plot.isVisible());

    plot.CmdReturn->click();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::DC01PDiagram);
    // CaseForms is called directly, without Open, so that the mode is not set again and the
    // waiting diagram itself must reappear.
    CaseForms();
    EXPECT_TRUE(d.isVisible()) << "the diagram again, as it was";
}

TEST_F(PDiagram, ConditionsScreenListsTheCellsAndTheMenuPrintsTheReport) {
    SetDynamic({1, 2, 3}, {"Cold", "Hot"}, 1);
    Rec.WhichForm = ScreenCode::DCConditions;
    DCConditions& s = Next<DCConditions>(ScreenCode::DCConditions);
    const QString text = s.Text1->toPlainText();
    EXPECT_TRUE(text.startsWith(" Number of samples tested in each trial condition:  (3 * 2 * 1)   = 6"));
    EXPECT_TRUE(text.contains("(3 * 2 * 1 * 8)       = 48"));
    // The last cell ends the text. "Field strength at 3" is 19 characters long, which leaves 51 -
    // 21 - 19 = 11 blanks of padding.
    EXPECT_TRUE(
        text.endsWith("Field strength at 3" + QString(51 - 21 - 19, ' ') + "  and   Temperature at Hot"));
    EXPECT_TRUE(s.lblDCSample->text().startsWith("Description below refers"));
    App.AskInitials = 0;
    ProgramPrinter();
    RecordingSurface screenPaper;
    Surface* before = SetPrinter(&screenPaper);
    // The answers are used in order: the first click meets No and begins no document, the second
    // meets Yes and prints one.
    Boxes().Expect("Print?", "Print Confirmation", vbNo).Expect("Print?", "Print Confirmation", vbYes);
    s.CmdPrint->click();
    EXPECT_EQ(screenPaper.DocumentsBegun(), 0);
    s.CmdPrint->click();
    Boxes().Verify();
    SetPrinter(before);
    EXPECT_EQ(screenPaper.DocumentsEnded(), 1);
    EXPECT_TRUE(s.isVisible()) << "the screen stays after printing";
    s.close();
    EXPECT_FALSE(s.IsLoaded());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen) << "the close box leads back as OK does";

    C00MainScreen& main = Next<C00MainScreen>(ScreenCode::C00MainScreen);
    QAction* report = main.Menu("MnuReport_Dynamic");
    // Asserted because a disabled action would ignore the trigger below and the report checks
    // would fail for the wrong reason.
    ASSERT_TRUE(report->isEnabled());
    for (const char* item :
         {"MnuDesign_Man_Dynamic", "MnuEdit_Dynamic", "MnuAnl_Dynamic", "MnuReview_Dynamic"})
        EXPECT_TRUE(main.Menu(item)->isEnabled()) << item;
    // A fresh surface keeps the menu's report apart from the page printed by the screen.
    RecordingSurface paper;
    Surface* previous = SetPrinter(&paper);
    report->trigger();
    SetPrinter(previous);
    EXPECT_EQ(paper.DocumentsEnded(), 1) << "printed without a question";
    EXPECT_NE(paper.FindText("Signal and Noise Conditions"), nullptr);
    EXPECT_NE(paper.FindText("Temperature at Hot", 3), nullptr);
}

}  // namespace
}  // namespace kv
