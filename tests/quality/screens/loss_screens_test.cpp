// The nominal and general loss screens driven from the Loss/Savings menu: defaults, the estimate on the
// worked figures, the refill on the way back, the key rule as typed, text that is no number, the zero cost,
// the diagrams over the estimates and the nominal report printed.
#include <gtest/gtest.h>

#include <QAbstractAxis>
#include <QChart>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

#include "quality/loss.h"
#include "quality/loss_cases.h"
#include "quality/loss_report.h"
#include "quality/screens/L01CompLossNom.h"
#include "quality/screens/L01EstLossNom.h"
#include "quality/screens/L01LFDiagramNom.h"
#include "quality/screens/L02CompLossGen.h"
#include "quality/screens/L02EstLossGen.h"
#include "quality/screens/L02LFDiagramGen.h"
#include "quality/screens/quality_screen_fixture.h"
#include "support/pdf_file.h"

namespace kv {
namespace {

class LossScreens : public test::QualityScreenTest {
  protected:
    L01CompLossNom& NominalInput() {
        return FromMenu<L01CompLossNom>("MnuLoss_Nominal", ScreenCode::L01CompLossNom);
    }
    std::vector<std::string> NominalBoxes(L01CompLossNom& in) {
        return {Text(in.txtTargetQC),  Text(in.txtToleranceQC), Text(in.txtCostProd),
                Text(in.txtUnitsProd), Text(in.txtCurrentSN),   Text(in.txtNewSN)};
    }
    const std::vector<std::string> defaults_{"70", "20", "45", "20000", "-20.7", "-18.58"};
};

TEST_F(LossScreens, NominalRoundTripWithTheWorkedFigures) {
    L01CompLossNom& in = NominalInput();
    EXPECT_EQ(NominalBoxes(in), defaults_);
    Click(in.cmdOK);
    EXPECT_FALSE(in.IsLoaded());

    L01EstLossNom& est = Next<L01EstLossNom>(ScreenCode::L01EstLossNom);
    EXPECT_EQ(Text(est.lblConstK), "0.1125");
    EXPECT_EQ(Text(est.lblLossCurrent), "13.217");
    EXPECT_EQ(Text(est.lblLossPropose), "8.112");
    EXPECT_EQ(Text(est.lblbeforeexp), "29.37 % OUT OF TOLERANCE");
    EXPECT_EQ(Text(est.lblAfterExper), "18.02 % OUT OF TOLERANCE");
    EXPECT_EQ(Text(est.lblSavings), "Savings = ( $13.217 - $8.112 ) x 20000 = $102102.76 per month");
    EXPECT_EQ(Text(est.lblCostSavings),
              "     (Savings =  38.6 Cents for every dollar of Loss Before Experiment)");

    // Cancel goes back to the input with the values entered; changed there, they reach the estimate.
    Click(est.cmdCancel);
    L01CompLossNom& again = Next<L01CompLossNom>(ScreenCode::L01CompLossNom);
    EXPECT_EQ(NominalBoxes(again), defaults_);
    Retype(again.txtUnitsProd, "1000");
    Click(again.cmdOK);
    L01EstLossNom& est2 = Next<L01EstLossNom>(ScreenCode::L01EstLossNom);
    EXPECT_EQ(Text(est2.lblSavings),
              "Savings = ( $13.217 - $8.112 ) x 1000 = $5105.13 per month");  // from the losses uncut

    // OK hands back to the main screen, and the next visit starts from the defaults.
    Click(est2.cmdOK);
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    EXPECT_EQ(LossInputKeep, 0);
    EXPECT_EQ(NominalBoxes(NominalInput()), defaults_);
}

TEST_F(LossScreens, TypedKeysKeepToTheRule) {
    L01CompLossNom& in = NominalInput();
    const int beeps = ScreenBeepCount();
    Retype(in.txtUnitsProd, "1234567");
    QTest::keyClicks(in.txtUnitsProd, "8");  // an eighth character is taken: OK reads the whole text
    EXPECT_EQ(Text(in.txtUnitsProd), "12345678");
    QTest::keyClick(in.txtUnitsProd, Qt::Key_Backspace);
    EXPECT_EQ(Text(in.txtUnitsProd), "1234567");
    Retype(in.txtCostProd, "4.5.x");  // the second point and the letter are refused
    EXPECT_EQ(Text(in.txtCostProd), "4.5");
    EXPECT_EQ(ScreenBeepCount() - beeps, 2);
}

// A box that holds no number, or a value the estimate cannot take, is refused by the box's name; the user
// stays with the texts as typed and the record keeps what it had.
TEST_F(LossScreens, NominalBoxesThatHoldNoNumber) {
    L01CompLossNom& in = NominalInput();
    struct Case {
        QLineEdit* box;
        const char* text;
        const char* message;
    } cases[] = {
        {in.txtCurrentSN, "-999999", "S/N of current design/part: -999999 dB is too low"},
        {in.txtNewSN, "-999999", "S/N of new design/part: -999999 dB is too low"},
        {in.txtTargetQC, "", "Target Value of quality characteristic, Yo: the box is empty. Enter a number."},
        {in.txtTargetQC, "1-2", "Target Value of quality characteristic, Yo: \"1-2\" is not a number."},
        {in.txtNewSN, "-", "S/N of new design/part: \"-\" is not a number."},
        {in.txtToleranceQC, "", "Tolerance of quality characteristic: the box is empty."},
        {in.txtToleranceQC, ".", "Tolerance of quality characteristic: \".\" is not a number."},
        {in.txtToleranceQC, "0", "Tolerance of quality characteristic: enter a number greater than 0"},
        {in.txtToleranceQC, "-5", "Tolerance of quality characteristic: enter a number greater than 0"},
        {in.txtToleranceQC, "-0.0", "Tolerance of quality characteristic: enter a number greater than 0"},
        {in.txtCostProd, "-45",
         "Cost of rejection at production(Per Unit) ($): enter a number of 0 or more."},
        {in.txtUnitsProd, "-1", "Units of production per month (Total): enter a number of 0 or more."},
    };
    for (const Case& c : cases) {
        const QString old = c.box->text();
        Retype(c.box, c.text);
        Boxes().Expect(c.message, "Invalid", vbOK);
        Click(in.cmdOK);
        Boxes().Verify();
        EXPECT_TRUE(in.IsLoaded()) << c.text;
        EXPECT_EQ(Text(c.box), c.text);
        EXPECT_DOUBLE_EQ(Loss.LossTolerance, 0);  // nothing stored
        Retype(c.box, old);
    }
    Click(in.cmdOK);
    EXPECT_EQ(Rec.WhichForm, ScreenCode::L01EstLossNom);
}

TEST_F(LossScreens, GeneralBoxesThatHoldNoNumber) {
    L02CompLossGen& in = FromMenu<L02CompLossGen>("MnuLoss_General", ScreenCode::L02CompLossGen);
    struct Case {
        QLineEdit* box;
        const char* text;
        const char* message;
    } cases[] = {
        {in.txtdollar, "-", "Loss associated with current production ($): \"-\" is not a number."},
        {in.txtdollar, "-5", "Loss associated with current production ($): enter a number of 0 or more."},
        {in.txtUnitsOfProd, "", "Units of production per month: the box is empty."},
        {in.txtCurrentSN, "9999999", "S/N of current design/part: 9999999 dB is too high"},
        {in.txtCurrentSN, "-999999", "S/N of current design/part: -999999 dB is too low"},
        {in.txtNewSN, "1-2", "S/N of new design/part: \"1-2\" is not a number."},
    };
    for (const Case& c : cases) {
        const QString old = c.box->text();
        Retype(c.box, c.text);
        Boxes().Expect(c.message, "Invalid", vbOK);
        Click(in.cmdOK);
        Boxes().Verify();
        EXPECT_TRUE(in.IsLoaded()) << c.text;
        EXPECT_DOUBLE_EQ(Loss.LossCurrentPerUnitGiven, 0);  // nothing stored
        Retype(c.box, old);
    }
    Click(in.cmdOK);
    EXPECT_EQ(Rec.WhichForm, ScreenCode::L02EstLossGen);
}

// A loss of a ten-thousandth of a dollar a unit keeps its figures on the screen: target 20, tolerance 1,
// cost 0.002, so K = 0.002; S/N 13 gives an MSD of 0.050119 and a loss of 0.00010024 a unit, 50000 of them
// $5.01 a month.
TEST_F(LossScreens, ASmallLossThroughTheNominalScreens) {
    L01CompLossNom& in = NominalInput();
    Retype(in.txtTargetQC, "20");
    Retype(in.txtToleranceQC, "1");
    Retype(in.txtCostProd, "0.002");
    Retype(in.txtUnitsProd, "50000");
    Retype(in.txtCurrentSN, "13");
    Retype(in.txtNewSN, "99");
    Click(in.cmdOK);
    L01EstLossNom& est = Next<L01EstLossNom>(ScreenCode::L01EstLossNom);
    EXPECT_EQ(Text(est.lblCostOfRejection), "0.002");  // as typed
    EXPECT_EQ(Text(est.lblConstK), "0.002");
    EXPECT_EQ(Text(est.lblLossCurrent), "0.0001002");
    EXPECT_EQ(Text(est.lblbeforeexp), "5.01 % OUT OF TOLERANCE");
    EXPECT_EQ(Text(est.lblSavings), "Savings = ( $.0001002 - $2.517E-13 ) x 50000 = $5.01 per month");
    EXPECT_EQ(Text(est.lblCostSavings),
              "     (Savings =  99.9 Cents for every dollar of Loss Before Experiment)");
}

TEST_F(LossScreens, AZeroCostIsSaidInsteadOfDividedBy) {
    L01CompLossNom& in = NominalInput();
    Retype(in.txtCostProd, "0");
    Click(in.cmdOK);
    Boxes().Expect(std::string(kZeroCostNotice) + "\n" + kZeroLossNotice, "Notice!", vbOK);
    L01EstLossNom& est = Next<L01EstLossNom>(ScreenCode::L01EstLossNom);
    EXPECT_EQ(Text(est.lblbeforeexp), "Not Calculated % OUT OF TOLERANCE");
    EXPECT_EQ(Text(est.lblLossCurrent), "0");
}

// Closed from its title bar before any OK, the input screen leaves the flag set and the record at zero: the
// next visit of either case refills from it.
TEST_F(LossScreens, TitleBarCloseRefillsFromTheRecord) {
    L01CompLossNom& in = NominalInput();
    in.close();
    Pump();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    EXPECT_EQ(LossInputKeep, -1);
    EXPECT_EQ(NominalBoxes(NominalInput()), std::vector<std::string>(6, "0"));
    Forms::Get<L01CompLossNom>().close();
    Pump();
    L02CompLossGen& gen = FromMenu<L02CompLossGen>("MnuLoss_General", ScreenCode::L02CompLossGen);
    EXPECT_EQ(Text(gen.txtdollar), "5.0");
    EXPECT_EQ(Text(gen.txtUnitsOfProd), "0");
}

TEST_F(LossScreens, NominalDiagramAndReport) {
    Click(NominalInput().cmdOK);
    L01EstLossNom& est = Next<L01EstLossNom>(ScreenCode::L01EstLossNom);
    bool shown = false;
    OnModal<L01LFDiagramNom>([&](L01LFDiagramNom& d) {
        shown = true;
        EXPECT_EQ(Text(d.txtMaxLoss), "Cost of Rejection = $ 45");
        EXPECT_EQ(Text(d.txtBefLoss), "Before-Experiment Loss =  13.21");
        const ChartModel& m = d.Pesgraph1->Model();
        EXPECT_EQ(m.NumPoints(), 400);
        EXPECT_NEAR(m.Value(1, 1), 45, 1e-9);
        // The axis titles read as they are written, "<" and all.
        const auto axes = d.Pesgraph1->Chart()->axes();
        ASSERT_EQ(axes.size(), 2);
        EXPECT_EQ(QTextDocumentFragment::fromHtml(axes[0]->titleText()).toPlainText().toStdString(),
                  "<===  Measured Results (y) ===> ");
        EXPECT_EQ(QTextDocumentFragment::fromHtml(axes[1]->titleText()).toPlainText().toStdString(),
                  "$Loss/Unit of Product");
        d.cmdPrint->click();
        d.cmdReturn->click();
    });
    Click(est.cmdLFDiagram);
    EXPECT_TRUE(shown);
    ASSERT_EQ(printer_.Charts().size(), 1u);
    EXPECT_EQ(printer_.Charts()[0].chart->Title, "Loss Function (Nominal Case)");
    EXPECT_TRUE(est.IsLoaded());

    // The report at once: no question, no initials.
    Click(est.cmdPrint);
    EXPECT_NE(printer_.FindText("Savings per month = ( $13.217 - $8.112 ) x 20000 = $ 102102.76"), nullptr);
    EXPECT_NE(printer_.FindText("Loss/Unit of product at improved design = 8.112"), nullptr);

    // A printer that cannot be reached is said; the screen stays as it was.
    printer_.SetOffline(true);
    Boxes().Expect("The nominal loss report could not be printed: Printer error", "Print", vbOK);
    Click(est.cmdPrint);
    EXPECT_FALSE(printer_.DocumentOpen());
    EXPECT_TRUE(est.IsLoaded());
}

// A cost of 0.01 or less is drawn as ten times the general case's loss, said to be assumed, and the report
// printed afterwards still shows the cost typed, with its percentages.
TEST_F(LossScreens, PlotLossLeavesTheTypedCost) {
    L02CompLossGen& gen = FromMenu<L02CompLossGen>("MnuLoss_General", ScreenCode::L02CompLossGen);
    Click(gen.cmdOK);
    L02EstLossGen& genEst = Next<L02EstLossGen>(ScreenCode::L02EstLossGen);
    OnModal<L02LFDiagramGen>([&](L02LFDiagramGen& d) { d.cmdReturn->click(); });
    Click(genEst.cmdPlotLoss);
    Click(genEst.cmdOK);

    L01CompLossNom& in = NominalInput();
    Retype(in.txtCostProd, "0.005");
    Click(in.cmdOK);
    L01EstLossNom& est = Next<L01EstLossNom>(ScreenCode::L01EstLossNom);
    OnModal<L01LFDiagramNom>([&](L01LFDiagramNom& d) {
        EXPECT_EQ(Text(d.txtMaxLoss), "Assumed Cost of Rejection = $ 50/Unit");
        EXPECT_EQ(Text(d.txtAssumption),
                  "Cost of rejection assumed as 10 x the general case's current loss of $5/Unit");
        d.cmdReturn->click();
    });
    Click(est.cmdLFDiagram);
    EXPECT_DOUBLE_EQ(Loss.LossRejectionCost, 0.005);
    Click(est.cmdPrint);
    EXPECT_NE(printer_.FindText("Cost of rejection at production (Per Unit) ($)  =  0.005"), nullptr);
    EXPECT_NE(printer_.FindText("BEFORE EXPERIMENT:  29.37 % OUT OF TOLERANCE"), nullptr);
}

// The report end to end into a PDF. KV_KEEP_REPORTS=<folder> keeps it to be looked at.
TEST_F(LossScreens, NominalReportToPdf) {
    Loss = testing::NominalDefaultsEstimated();
    QTemporaryDir dir;
    const std::string folder = test::ReportPdfFolder(dir);
    QtPrinterSurface pdf(QtPrinterSurface::Destination::Pdf, [&] { return folder; });
    PrintLossNominal(pdf, Loss, "PISTON.KVW", "AB");
    const test::PdfFile file = test::ReadPdf(pdf.LastPdfPath());
    ASSERT_TRUE(file.Read);
    EXPECT_TRUE(file.StartsAsPdf());
    EXPECT_TRUE(file.Finished());
    EXPECT_EQ(file.Pages(), 1);
}

TEST_F(LossScreens, GeneralRoundTripDiagramAndRefill) {
    Loss.LossTarget = 70;
    Loss.LossTolerance = 20;
    Loss.LossRejectionCost = 45;
    L02CompLossGen& in = FromMenu<L02CompLossGen>("MnuLoss_General", ScreenCode::L02CompLossGen);
    EXPECT_EQ(Text(in.txtdollar), "5.0");
    EXPECT_EQ(Text(in.txtNewSN), "-18.58");
    Click(in.cmdOK);
    L02EstLossGen& est = Next<L02EstLossGen>(ScreenCode::L02EstLossGen);
    EXPECT_EQ(Text(est.lblConstK), "0.04255");
    EXPECT_EQ(Text(est.lblLossCurrent), "5");  // as typed
    EXPECT_EQ(Text(est.lblLossPropos), "3.068");
    EXPECT_EQ(Text(est.lblMonthly), "Monthly Savings: (Based on 20000 Units/Month at improved condition)");
    EXPECT_EQ(Text(est.lblSavings).rfind("Savings = ( $5 - $3.068 ) x 20000 = $38623.", 0), 0u);

    OnModal<L02LFDiagramGen>([&](L02LFDiagramGen& d) {
        EXPECT_EQ(Text(d.txtCSN), "S/N at Current performance = -20.7");
        EXPECT_EQ(Text(d.txtCLoss), "Loss at Current status = $ 5/Unit");
        EXPECT_EQ(d.Pesgraph1->Model().MarkerLines.size(), 3u);
        d.cmdPrint->click();
        d.cmdReturn->click();
    });
    Click(est.cmdPlotLoss);
    EXPECT_EQ(printer_.Charts().size(), 1u);
    // The diagram's assumptions are its own: the nominal case's inputs stay as they were.
    EXPECT_DOUBLE_EQ(Loss.LossRejectionCost, 45);
    EXPECT_DOUBLE_EQ(Loss.LossTolerance, 20);
    EXPECT_DOUBLE_EQ(Loss.LossTarget, 70);

    // Cancel: the current loss back at its default, the rest as entered.
    Click(est.cmdCancel);
    L02CompLossGen& again = Next<L02CompLossGen>(ScreenCode::L02CompLossGen);
    EXPECT_EQ(Text(again.txtdollar), "5.0");
    EXPECT_EQ(Text(again.txtCurrentSN), "-20.7");
    Retype(again.txtUnitsOfProd, ".5");
    Click(again.cmdOK);
    Click(Next<L02EstLossGen>(ScreenCode::L02EstLossGen).cmdCancel);
    EXPECT_EQ(Text(Next<L02CompLossGen>(ScreenCode::L02CompLossGen).txtUnitsOfProd), ".5");
}

}  // namespace
}  // namespace kv
