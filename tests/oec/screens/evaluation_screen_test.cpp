// The evaluation-criteria screen driven as a user drives it: criteria typed and marked, readings typed cell
// by cell, trials changed with the scroll bar, and the ways out.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "core/experiment_file.h"
#include "core/experiment_record.h"
#include "core/file_test_support.h"
#include "core/kept_digits.h"
#include "core/menu_commands.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "oec/screens/H01Info.h"
#include "oec/screens/R02EvalCrit.h"
#include "oec/screens/R02TipsOEC.h"
#include "oec/screens/R03SelectColumns.h"
#include "platform/basic/random.h"
#include "platform/print/recording_surface.h"
#include "platform/qt/qt_printer_surface.h"
#include "platform/qt/refused_key.h"
#include "support/screen_test.h"

namespace kv {
namespace {

// The recording printer in the program printer's place for the lifetime of a test.
struct RecordingPrinter {
    RecordingSurface printer;
    Surface* old = nullptr;
    RecordingPrinter() {
        ProgramPrinter();  // installed once; the recording printer takes its place
        old = SetPrinter(&printer);
    }
    ~RecordingPrinter() { SetPrinter(old); }
    RecordingPrinter(const RecordingPrinter&) = delete;
    RecordingPrinter& operator=(const RecordingPrinter&) = delete;
};

class EvalCritScreen : public test::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Rec.NumTrials = 2;
        Rec.NumColumns = 3;
        Rec.CurrentFileName = "oec.kvw";
    }

    static R02EvalCrit& Open() {
        R02EvalCrit& s = Forms::Get<R02EvalCrit>();
        s.Show();
        return s;
    }
    static void ClickDesc(R02EvalCrit& s, int r, int c) {
        s.DescGrid->SetRow(r);
        s.DescGrid->SetCol(c);
        s.DescGrid_Click();
    }
    static void ClickReading(R02EvalCrit& s, int r, int c) {
        s.ResultGrid->SetRow(r);
        s.ResultGrid->SetCol(c);
        s.ResultGrid_Click();
    }
    static void Type(R02EvalCrit& s, const QString& text) {
        s.Text1->selectAll();
        QTest::keyClick(s.Text1, Qt::Key_Backspace);
        QTest::keyClicks(s.Text1, text);
    }
    // Description, worst, best, QC clicks, weight; then Used.
    static void Criterion(R02EvalCrit& s, int k, const QString& desc, const QString& worst,
                          const QString& best, int qcClicks, const QString& weight) {
        const QString texts[] = {desc, worst, best};
        for (int c = 1; c <= 3; ++c) {
            ClickDesc(s, k, c);
            Type(s, texts[c - 1]);
        }
        ClickDesc(s, k, 5);
        Type(s, weight);
        for (int i = 0; i < qcClicks; ++i) ClickDesc(s, k, 4);
        ClickDesc(s, k, 0);
    }
    static void TasteAndCost(R02EvalCrit& s) {
        Criterion(s, 1, "Taste", "0", "10", 1, "60");
        Criterion(s, 2, "Cost", "6", "0", 2, "40");
    }
    static void Reading(R02EvalCrit& s, int r, int c, const QString& y) {
        ClickReading(s, r, c);
        Type(s, y);
    }
};

TEST_F(EvalCritScreen, CriteriaReadingsAndReturn) {
    Rec.AnalysisReady = Rec.AnovaDone = -1;  // an analysis of earlier results
    R02EvalCrit& s = Open();
    EXPECT_EQ(s.Caption(),
              "Overall Evaluation Criteria (OEC) Definition - Kestrava-4        Expt. File: oec.kvw");
    EXPECT_FALSE(s.txtOuter->isVisible());
    EXPECT_FALSE(s.cmdDefaultData->isEnabled());
    TasteAndCost(s);
    EXPECT_EQ(s.DescGrid->TextMatrix(1, 0), "X");
    EXPECT_EQ(s.DescGrid->TextMatrix(1, 4), "B»");
    EXPECT_EQ(s.DescGrid->TextMatrix(2, 4), "«S");
    EXPECT_EQ(s.DescGrid->TextMatrix(2, 1), "Cost");
    EXPECT_EQ(s.PercTotLabel->text(), "100");

    Reading(s, 1, 0, "7.5");
    EXPECT_TRUE(s.cmdDefaultData->isEnabled());
    Reading(s, 2, 0, "1.5");
    Reading(s, 1, 1, "10");  // leaving sample 1 evaluates it
    EXPECT_EQ(s.OECGrid->TextMatrix(0, 0), "75");
    EXPECT_EQ(s.OecResGrid->TextMatrix(1, 1), "75");
    EXPECT_EQ(s.Label7->text(), "2");
    Reading(s, 2, 1, "0");
    s.VScroll1->setValue(2);  // the trial left is saved and evaluated
    EXPECT_EQ(s.OecResGrid->TextMatrix(1, 2), "100");
    EXPECT_EQ(s.TrialLabel->text(), "2");
    Reading(s, 1, 0, "0");
    Reading(s, 2, 0, "6");
    Reading(s, 1, 1, "5");
    Reading(s, 2, 1, "3");  // still in the box when Return is pressed

    s.cmdReturn->click();
    Boxes().Verify();
    EXPECT_FALSE(s.IsLoaded());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    EXPECT_EQ(Rec.OECActive, -1);
    EXPECT_EQ(Rec.NumResultsPerTrial, 2);
    EXPECT_EQ(Rec.NumCriteria, 2);
    EXPECT_FLOAT_EQ(Rec.ResultData(1, 1), 75);
    EXPECT_FLOAT_EQ(Rec.ResultData(2, 1), 100);
    EXPECT_FLOAT_EQ(Rec.ResultData(1, 2), 0);
    EXPECT_FLOAT_EQ(Rec.ResultData(2, 2), 50);
    EXPECT_EQ(Rec.OECReadings(2, 2, 2), "3");
    EXPECT_EQ(Rec.OECCriterion(1).Description, "Taste");
    EXPECT_EQ(Rec.AnalysisReady, 0);
    EXPECT_EQ(Rec.AnovaDone, 0);

    // Opened again, the screen shows what Return stored.
    R02EvalCrit& again = Open();
    EXPECT_EQ(again.DescGrid->TextMatrix(2, 2), "6");
    EXPECT_EQ(again.ResultGrid->TextMatrix(1, 0), "7.5");
    EXPECT_EQ(again.OecResGrid->TextMatrix(2, 2), "50");
    EXPECT_EQ(again.PercTotLabel->text(), "100");
}

// A nominal reading typed on best +/- |best - worst| is on its range's boundary: the screen grades it 0 and
// Return takes it; a reading a hundredth beyond is refused by name.
TEST_F(EvalCritScreen, AReadingOnItsBoundaryIsInRange) {
    R02EvalCrit& s = Open();
    Criterion(s, 1, "Length", "10003.2", "10008.4", 3, "100");
    EXPECT_EQ(s.DescGrid->TextMatrix(1, 4), "«N»");
    Reading(s, 1, 0, "10013.6");
    Reading(s, 1, 1, "10003.2");  // leaving sample 1 evaluates it
    EXPECT_EQ(s.OECGrid->TextMatrix(0, 0), "0");
    s.VScroll1->setValue(2);
    EXPECT_EQ(s.OecResGrid->TextMatrix(1, 2), "0");
    Reading(s, 1, 0, "10008.4");
    Reading(s, 1, 1, "10013.61");
    Boxes().Expect("The reading 10013.61 of Criteria #1, sample 2, trial 2 lies outside the range", "", vbOK);
    s.cmdReturn->click();
    Boxes().Verify();
    EXPECT_TRUE(s.IsLoaded());
    Reading(s, 1, 1, "10013.6");
    s.cmdReturn->click();
    Boxes().Verify();
    EXPECT_FALSE(s.IsLoaded());
    EXPECT_EQ(Rec.OECActive, -1);
    EXPECT_FLOAT_EQ(Rec.ResultData(1, 1), 0);
    EXPECT_FLOAT_EQ(Rec.ResultData(2, 1), 0);
    EXPECT_FLOAT_EQ(Rec.ResultData(1, 2), 100);
    EXPECT_FLOAT_EQ(Rec.ResultData(2, 2), 0);
}

TEST_F(EvalCritScreen, RefusalsKeepTheUserAndTheirTyping) {
    R02EvalCrit& s = Open();
    Criterion(s, 1, "Taste", "0", "10", 1, "60");
    Criterion(s, 2, "Cost", "6", "0", 2, "30");
    EXPECT_EQ(s.PercTotLabel->text(), "90");
    Boxes().Expect("The relative weighting of the checked (USED) criteria MUST add up to 100.",
                   "Invalid Relative Weight Assignment", vbOK);
    ClickReading(s, 1, 0);
    EXPECT_EQ(s.DescGrid->Row(), 1);
    EXPECT_EQ(s.DescGrid->Col(), 5);  // the box waits on the weight

    Boxes().Expect("The relative weighting MUST add up to 100.", "Invalid Relative Weight", vbOK);
    s.cmdReturn->click();
    EXPECT_TRUE(s.IsLoaded());
    EXPECT_EQ(Rec.OECActive, 0);

    // A weight typed and not yet committed is kept when the user clicks into the readings.
    Type(s, "70");
    Boxes().Expect("This cell can only be accessed if the criteria has been selected.", "", vbOK);
    ClickReading(s, 3, 0);
    Boxes().Verify();
    EXPECT_EQ(s.DescGrid->TextMatrix(1, 5), "70");
    EXPECT_EQ(s.PercTotLabel->text(), "100");

    // A reading for a criterion that is not used is refused key by key.
    Reading(s, 1, 0, "5");
    s.ResultGrid->SetRow(3);
    Boxes().Expect("Criteria is not selected. Please select in order to enter results.",
                   "Criteria Not Selected", vbOK);
    QTest::keyClick(s.Text1, Qt::Key_7);
    Boxes().Verify();
    s.ResultGrid->SetRow(1);

    // Equal worst and best are refused as soon as readings are entered.
    ClickDesc(s, 2, 3);
    Type(s, "6");
    Boxes().Expect("The Best Value and Worst Value of Criteria #2 cannot be equal.", "", vbOK);
    ClickReading(s, 1, 1);
    Boxes().Verify();
    EXPECT_EQ(s.DescGrid->Row(), 2);
    EXPECT_EQ(s.DescGrid->Col(), 5);

    // Cancel drops the work as chosen, asking nothing.
    s.cmdCancel->click();
    Boxes().Verify();
    EXPECT_FALSE(s.IsLoaded());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    EXPECT_EQ(Rec.OECActive, 0);
    EXPECT_EQ(Rec.NumResultsPerTrial, 0);
}

TEST_F(EvalCritScreen, DummyDataStaysOnTheScreenUntilReturn) {
    Randomize(11);
    R02EvalCrit& s = Open();
    TasteAndCost(s);
    ClickReading(s, 1, 0);
    OnModal<R03SelectColumns>([](R03SelectColumns& d) {
        EXPECT_EQ(d.Label3->text(), "Column Selection for Default/Dummy Data");
        d.txtStartColumn->setText("1");
        d.txtEndColumn->setText("3");
        d.cmdOk->click();
    });
    s.cmdDefaultData->click();
    EXPECT_TRUE(ModalActionsDone());
    EXPECT_FALSE(Forms::Get<H01Info>().isVisible());
    for (int t = 1; t <= 2; ++t)
        for (int smp = 1; smp <= 3; ++smp) {
            const double taste = std::stod(s.Work().ValuesArray(1, smp, t));
            EXPECT_TRUE(taste >= 0 && taste <= 9) << taste;
            EXPECT_FALSE(s.Work().OECValues(smp, t).empty()) << t << "," << smp;
        }
    EXPECT_EQ(s.ResultGrid->TextMatrix(2, 2), QString::fromStdString(s.Work().ValuesArray(2, 3, 1)));
    EXPECT_EQ(Rec.NumResultsPerTrial, 0);  // nothing in the record before Return

    // Reset of sample 3, then Cancel: the record never saw either.
    OnModal<R03SelectColumns>([](R03SelectColumns& d) {
        EXPECT_EQ(d.Label3->text(), "Column select for reseting data:");
        d.txtStartColumn->setText("3");
        d.txtEndColumn->setText("3");
        d.cmdOk->click();
    });
    s.cmdResetData->click();
    EXPECT_EQ(s.Work().ValuesArray(1, 3, 2), "");
    EXPECT_EQ(s.Work().OECValues(3, 2), "");
    // The close box of the dialog is Cancel: nothing is erased again.
    OnModal<R03SelectColumns>([](R03SelectColumns& d) { d.close(); });
    const std::string before = s.Work().ValuesArray(1, 2, 1);
    s.cmdResetData->click();
    EXPECT_EQ(s.Work().ValuesArray(1, 2, 1), before);
    s.cmdCancel->click();
    Boxes().Verify();
    EXPECT_EQ(Rec.NumResultsPerTrial, 0);
    EXPECT_EQ(Rec.OECActive, 0);
}

// The one edit box writes only into the cell it was opened on, whatever the user does in between.
TEST_F(EvalCritScreen, ReadingsStayInTheCellsTheyWereTypedIn) {
    RecordingPrinter paper;
    Rec.NumTrials = 1;
    R02EvalCrit& s = Open();
    TasteAndCost(s);
    Reading(s, 2, 0, "1.5");
    Reading(s, 1, 0, "6.3");
    // A best value that contradicts Cost's QC, still in the box when Return or Print refuses it.
    for (QPushButton* button : {s.cmdPrint, s.cmdReturn}) {
        ClickDesc(s, 2, 3);
        Type(s, "9");
        if (button == s.cmdPrint) Boxes().Expect("Print?", "Print Confirmation", vbYes);
        Boxes().Expect("The QC of Criteria #2 is set for Smaller.", "", vbOK);
        button->click();
        Boxes().Verify();
        EXPECT_EQ(s.DescGrid->TextMatrix(2, 3), "9");
        EXPECT_EQ(s.ResultGrid->TextMatrix(1, 0), "6.3");
        EXPECT_EQ(s.ResultGrid->TextMatrix(2, 0), "1.5");
        ClickDesc(s, 2, 3);
        Type(s, "0");
        ClickReading(s, 1, 0);
        EXPECT_EQ(s.Work().ValuesArray(1, 1, 1), "6.3");
    }
    EXPECT_EQ(paper.printer.DocumentsEnded(), 0);
    s.cmdReturn->click();
    Boxes().Verify();
    EXPECT_FALSE(s.IsLoaded());
    EXPECT_EQ(Rec.OECReadings(1, 1, 1), "6.3");
    EXPECT_EQ(Rec.OECReadings(2, 1, 1), "1.5");
}

TEST_F(EvalCritScreen, ATrialChangeAfterARefusedCellKeepsTheReadingInItsSample) {
    R02EvalCrit& s = Open();
    TasteAndCost(s);
    Reading(s, 1, 0, "4");
    Boxes().Expect("This cell can only be accessed if the criteria has been selected.", "", vbOK);
    ClickReading(s, 3, 2);
    Boxes().Verify();
    s.VScroll1->setValue(2);
    EXPECT_EQ(s.Work().ValuesArray(1, 1, 1), "4");
    EXPECT_EQ(s.Work().ValuesArray(1, 3, 1), "");
    // The box went on serving its own cell, now in trial 2.
    Reading(s, 1, 0, "5");
    Reading(s, 2, 0, "3");
    s.VScroll1->setValue(1);
    EXPECT_EQ(s.ResultGrid->TextMatrix(1, 2), "");
    EXPECT_EQ(s.ResultGrid->TextMatrix(1, 0), "4");
    EXPECT_EQ(s.Work().ValuesArray(1, 1, 2), "5");
    EXPECT_EQ(s.Work().ValuesArray(2, 1, 2), "3");
    EXPECT_EQ(s.Work().ValuesArray(1, 3, 2), "");

    // A description being typed keeps its text through a refused reading and a change of trial.
    ClickDesc(s, 1, 1);
    Type(s, "Sweet");
    Boxes().Expect("This cell can only be accessed if the criteria has been selected.", "", vbOK);
    ClickReading(s, 3, 0);
    Boxes().Verify();
    s.VScroll1->setValue(2);
    ClickDesc(s, 2, 1);
    EXPECT_EQ(s.DescGrid->TextMatrix(1, 1), "Sweet");
    EXPECT_EQ(s.DescGrid->TextMatrix(2, 1), "Cost");
    EXPECT_EQ(s.ResultGrid->TextMatrix(1, 0), "5");
}

TEST_F(EvalCritScreen, ResetSamplesStayResetAfterReturn) {
    Randomize(3);
    auto range = [this](const char* start, const char* end) {
        OnModal<R03SelectColumns>([start, end](R03SelectColumns& d) {
            d.txtStartColumn->setText(start);
            d.txtEndColumn->setText(end);
            d.cmdOk->click();
        });
    };
    R02EvalCrit& s = Open();
    TasteAndCost(s);
    ClickReading(s, 1, 0);
    range("1", "3");
    s.cmdDefaultData->click();
    s.cmdReturn->click();
    ASSERT_EQ(Rec.NumResultsPerTrial, 3);

    R02EvalCrit& again = Open();
    range("3", "3");
    again.cmdResetData->click();
    again.cmdReturn->click();
    EXPECT_EQ(Rec.NumResultsPerTrial, 2);
    EXPECT_EQ(Rec.OECReadings(1, 3, 2), "");

    R02EvalCrit& third = Open();
    EXPECT_EQ(third.ResultGrid->TextMatrix(1, 2), "");
    third.cmdReturn->click();
    EXPECT_EQ(Rec.NumResultsPerTrial, 2);
    EXPECT_TRUE(ModalActionsDone());
}

TEST_F(EvalCritScreen, PrintComputesInItsOwnCopy) {
    RecordingPrinter paper;
    RecordingSurface& printer = paper.printer;
    Rec.NumTrials = 1;
    R02EvalCrit& s = Open();
    TasteAndCost(s);
    Reading(s, 1, 0, "7.5");
    Reading(s, 2, 0, "1.5");
    s.SetResultsCount(1);
    const uint8_t criteriaBefore = Rec.NumCriteria;
    Boxes().Expect("Print?", "Print Confirmation", vbYes);
    s.cmdPrint->click();
    Boxes().Verify();
    EXPECT_EQ(printer.DocumentsEnded(), 1);
    EXPECT_NE(printer.FindText("Taste"), nullptr);
    EXPECT_NE(printer.FindText("75"), nullptr);
    EXPECT_EQ(Rec.NumCriteria, criteriaBefore);
    EXPECT_TRUE(s.IsLoaded());

    // A printer that cannot be reached: said so, and the screen goes on.
    printer.SetOffline(true);
    Boxes().Expect("Print?", "Print Confirmation", vbYes);
    Boxes().Expect("The Overall Evaluation Criteria report could not be printed", "Print", vbOK);
    s.cmdPrint->click();
    Boxes().Verify();
}

// The criteria's values are kept as singles: a value typed with more digits than a single keeps is told,
// the first named, by Print and by Return alike, and the evaluations and the record take it as kept.
TEST_F(EvalCritScreen, CriteriaValuesKeptWithFewerDigitsAreToldByPrintAndReturn) {
    RecordingPrinter paper;
    Rec.NumTrials = 1;
    R02EvalCrit& s = Open();
    Criterion(s, 1, "Length", "0.123456789", "1234567.89", 1, "100");
    Reading(s, 1, 0, "1000");
    s.SetResultsCount(1);
    const std::string notice =
        "2 criteria values cannot be kept as typed: each holds about seven significant digits, and is kept "
        "as "
        "the nearest figure it can hold. The first, Criteria #1 Worst Value, reads \"0.123456789\" and is "
        "kept as .1234568. The evaluations are computed from the values as they are kept.";
    Boxes().Expect("Print?", "Print Confirmation", vbYes);
    Boxes().Expect(notice, kDigitsNotKeptCaption, vbOK);
    s.cmdPrint->click();
    Boxes().Verify();
    EXPECT_EQ(paper.printer.DocumentsEnded(), 1);
    Boxes().Expect(notice, kDigitsNotKeptCaption, vbOK);
    s.cmdReturn->click();
    Boxes().Verify();
    EXPECT_FALSE(s.IsLoaded());
    EXPECT_EQ(Rec.OECCriterion(1).Worst, 0.123456789f);
    EXPECT_EQ(Rec.OECCriterion(1).Best, 1234567.89f);
    EXPECT_EQ(Rec.OECCriterion(1).Weight, 100.0f);
}

// A Best and a Worst Value typed apart beyond a single's digits are kept as equal: the criterion is refused
// as before, and the user is first told what is kept, rather than that the values typed were equal.
TEST_F(EvalCritScreen, BestAndWorstTypedApartButKeptEqualAreToldBeforeTheRefusal) {
    Rec.NumTrials = 1;
    R02EvalCrit& s = Open();
    Criterion(s, 1, "Length", "3000000001.5", "3000000010", 1, "100");
    const auto expectNoticeThenRefusal = [this] {
        Boxes().Expect(
            "2 criteria values cannot be kept as typed: each holds about seven significant digits, and is "
            "kept "
            "as the nearest figure it can hold. The first, Criteria #1 Worst Value, reads \"3000000001.5\" "
            "and "
            "is kept as 3E+09.",
            kDigitsNotKeptCaption, vbOK);
        Boxes().Expect(EqualValuesText(1), kProgramTitle, vbOK);
    };
    // Entering a reading checks the criteria, and so does Return.
    expectNoticeThenRefusal();
    Reading(s, 1, 0, "3000000005");
    Boxes().Verify();
    s.SetResultsCount(1);
    expectNoticeThenRefusal();
    s.cmdReturn->click();
    Boxes().Verify();
    EXPECT_TRUE(s.IsLoaded());
}

TEST_F(EvalCritScreen, OuterArrayBoundsTheSamples) {
    Rec.NumOuterTrials = 8;
    R02EvalCrit& s = Open();
    EXPECT_TRUE(s.txtOuter->isVisible());
    EXPECT_EQ(s.txtOuter->text(), "[Number of samples is restricted by OUTER ARRAY size:  8]");
    EXPECT_EQ(s.ResultGrid->Cols(), 8);
    EXPECT_EQ(s.OECGrid->Cols(), 8);
    EXPECT_EQ(s.HScroll1->maximum(), 7);
    EXPECT_EQ(s.OecResGrid->Rows(), 3);
    EXPECT_EQ(s.OecResGrid->Cols(), 121);
    EXPECT_EQ(s.OecResGrid->TextMatrix(2, 0), "Trial 2");
    EXPECT_EQ(s.OecResGrid->TextMatrix(0, 120), "Sample 120");

    // Readings typed for trial 1 never show, nor get saved, as trial 2's.
    TasteAndCost(s);
    Reading(s, 1, 5, "4");
    Reading(s, 2, 5, "2");
    Reading(s, 1, 6, "3");
    s.VScroll1->setValue(2);
    EXPECT_EQ(s.ResultGrid->TextMatrix(1, 5), "");
    Reading(s, 1, 0, "1");
    EXPECT_EQ(s.Work().ValuesArray(1, 7, 2), "");
    EXPECT_EQ(s.Work().ValuesArray(1, 6, 1), "4");
}

TEST_F(EvalCritScreen, KeysAndScrollBarsMoveTheBox) {
    R02EvalCrit& s = Open();
    TasteAndCost(s);
    // In the criteria table Ctrl+arrows step over QC; Alt+Right on Best advances it, the box staying put.
    ClickDesc(s, 1, 3);
    QTest::keyClick(s.Text1, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(s.DescGrid->Col(), 5);
    QTest::keyClick(s.Text1, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(s.DescGrid->Col(), 3);
    QTest::keyClick(s.Text1, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(s.DescGrid->TextMatrix(1, 4), "«S");
    EXPECT_EQ(s.Text1->text(), "10");
    QTest::keyClick(s.Text1, Qt::Key_Down);
    EXPECT_EQ(s.DescGrid->Row(), 2);
    ClickDesc(s, 1, 4);
    ClickDesc(s, 1, 4);
    ClickDesc(s, 1, 4);  // round to "B»" again, through "" which takes the X away
    EXPECT_EQ(s.DescGrid->TextMatrix(1, 4), "B»");
    EXPECT_EQ(s.DescGrid->TextMatrix(1, 0), "");
    ClickDesc(s, 1, 0);

    ClickReading(s, 1, 3);
    EXPECT_EQ(s.Label7->text(), "4");
    EXPECT_EQ(s.HScroll1->value(), 3);
    s.HScroll1->setValue(5);  // sample 6: the readings show samples 4 to 6, the table samples 2 to 6
    EXPECT_EQ(s.ResultGrid->LeftCol(), 3);
    EXPECT_EQ(s.OecResGrid->LeftCol(), 2);
    EXPECT_EQ(s.Label7->text(), "6");
    s.HScroll1->setValue(0);
    EXPECT_EQ(s.ResultGrid->LeftCol(), 0);
    EXPECT_EQ(s.OecResGrid->LeftCol(), 1);
    QTest::keyClick(s.Text1, Qt::Key_Left, Qt::ControlModifier);  // nothing left of sample 1
    EXPECT_EQ(s.ResultGrid->Col(), 0);
    QTest::keyClick(s.Text1, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(s.Text1, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(s.Text1, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(s.ResultGrid->Col(), 3);
    EXPECT_EQ(s.ResultGrid->LeftCol(), 1);
    Boxes().Expect("This is the description Grid.", "", vbOK);
    emit s.DescGrid->MouseDown(2, 0, 100, 500);
    Boxes().Verify();
}

// A description keeps what its typed keys would; a number cell takes a paste whole or not at all, never
// the number its accepted characters would make.
TEST_F(EvalCritScreen, PastedTextKeepsToTheKeyRules) {
    R02EvalCrit& s = Open();
    TasteAndCost(s);
    struct Case {
        bool reading;
        int row, col;
        const char* pasted;
        const char* kept;
    } cases[] = {
        {false, 3, 1, "Salt-level #2", "Saltlevel 2"},
        {false, 3, 2, "-1.5.0", ""},
        {false, 3, 5, "12.55555", "12.55555"},  // a weight takes every key, for Return to judge
        {false, 3, 5, "12.55", "12.55"},
        {true, 1, 0, "7a.2", ""},
        {true, 1, 0, "7.2", "7.2"},
    };
    for (const Case& c : cases) {
        if (c.reading)
            ClickReading(s, c.row, c.col);
        else
            ClickDesc(s, c.row, c.col);
        QGuiApplication::clipboard()->setText(c.pasted);
        s.Text1->selectAll();
        s.Text1->paste();
        EXPECT_EQ(s.Text1->text(), c.kept) << c.pasted;
    }
    ClickReading(s, 2, 0);
    EXPECT_EQ(s.Work().ValuesArray(1, 1, 1), "7.2");
    EXPECT_EQ(s.DescGrid->TextMatrix(3, 5), "12.55");
}

TEST_F(EvalCritScreen, ReachedFromTheMainScreenMenus) {
    EXPECT_EQ(EditEvaluationCriteria(Rec), MenuExit::Leave);
    EXPECT_EQ(Rec.WhichForm, ScreenCode::R02EvalCrit);
    ScreenFactory screen = FindScreen(ScreenCode::R02EvalCrit);
    ASSERT_TRUE(screen);
    EXPECT_NE(dynamic_cast<R02EvalCrit*>(&screen()), nullptr);
}

TEST_F(EvalCritScreen, TipsAndStrategy) {
    R02EvalCrit& s = Open();
    OnModal<R02TipsOEC>([](R02TipsOEC& t) {
        EXPECT_EQ(t.Label4->text(), "OEC Data Creation Steps");
        t.cmdReturn->click();
    });
    s.Command1->click();
    OnModal<R02TipsOEC>([](R02TipsOEC& t) { t.close(); });
    s.cmdTips->click();
    EXPECT_TRUE(ModalActionsDone());
    Boxes().Expect("File updated INCOMPLETE.", "", vbOK);
    s.cmdUpdate->click();
    Boxes().Verify();
    EXPECT_TRUE(s.IsLoaded());
}

// A blank at the start of a criterion's text or a reading is refused with the shared note, as the file
// would drop it; so is a character outside the cell's own; what the boxes show comes back from the file.
TEST_F(EvalCritScreen, TypedTextsComeBackFromTheFileAsTheBoxesShowThem) {
    R02EvalCrit& s = Open();
    ClickDesc(s, 1, 1);
    Type(s, " ");
    EXPECT_EQ(s.Text1->text(), "");
    ASSERT_NE(RefusedKeyNote(s.Text1), nullptr);
    EXPECT_EQ(RefusedKeyNote(s.Text1)->text(),
              "The blank was refused: the experiment file drops the blanks at the start of a text.");
    const QString typed[] = {QString::fromUtf8(" Taste \u2713\u6E29\u00E9 2"), " 0", " 10", " 60"};
    const QString shown[] = {"Taste  2", "0", "10", "60"};
    const int cols[] = {1, 2, 3, 5};
    for (int i = 0; i < 4; ++i) {
        ClickDesc(s, 1, cols[i]);
        s.Text1->selectAll();
        QTest::keyClick(s.Text1, Qt::Key_Backspace);
        TypeKeys(s.Text1, typed[i]);
        EXPECT_EQ(s.Text1->text(), shown[i]) << cols[i];
    }
    ClickDesc(s, 1, 4);
    ClickDesc(s, 1, 0);
    Criterion(s, 2, "Cost", "6", "0", 2, "40");
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c <= 1; ++c) Reading(s, r, c, " 5");
    EXPECT_EQ(s.Text1->text(), "5");
    // A pasted text keeps to the same rule, whole: the blank refused, nothing of it goes in.
    ClickReading(s, 1, 0);
    for (const char* pasted : {" 7.5", "7.5"}) {
        QGuiApplication::clipboard()->setText(pasted);
        s.Text1->selectAll();
        s.Text1->paste();
    }
    EXPECT_EQ(s.Text1->text(), "7.5");
    s.VScroll1->setValue(2);
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c <= 1; ++c) Reading(s, r, c, "5");
    s.cmdReturn->click();
    ASSERT_EQ(Rec.OECActive, -1);

    const std::string path = HomeDir() + "/TASTE.KVW";
    ASSERT_TRUE(WriteExperimentFile(Rec, path));
    auto back = std::make_unique<ExperimentRecord>();
    ASSERT_TRUE(test::OpenPath(*back, path));
    EXPECT_EQ(back->OECCriterion(1).Description, "Taste  2");
    EXPECT_EQ(back->OECCriterion(1).Weight, 60);
    EXPECT_EQ(back->OECReadings(1, 1, 1), "7.5");
    EXPECT_EQ(back->OECReadings(2, 1, 1), "5");
}

}  // namespace
}  // namespace kv
