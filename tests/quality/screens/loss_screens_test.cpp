// The nominal and general loss screens driven from the Loss/Savings menu: defaults, the estimate on the
// worked figures, the refill on the way back, the key rule as typed, text that is no number, the zero cost,
// the diagrams over the estimates and the nominal report printed.
#include <gtest/gtest.h>

#include <QTemporaryDir>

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
    L01CompLossNom& NominalInput() { return FromMenu<L01CompLossNom>("MnuLoss_Nominal", kLossNominalCode); }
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

    L01EstLossNom& est = Next<L01EstLossNom>(kLossNominalEstimateCode);
    EXPECT_EQ(Text(est.lblConstK), "0.1124");
    EXPECT_EQ(Text(est.lblLossCurrent), "13.205");
    EXPECT_EQ(Text(est.lblLossPropose), "8.105");
    EXPECT_EQ(Text(est.lblbeforeexp), "29.34 % OUT OF TOLERANCE");
    EXPECT_EQ(Text(est.lblAfterExper), "18.01 % OUT OF TOLERANCE");
    EXPECT_EQ(Text(est.lblSavings), "Savings = ( $13.205 - $8.105 ) x 20000 = $102012.1 per month");
    EXPECT_EQ(Text(est.lblCostSavings),
              "     (Savings =  38.6 Cents for every dollar of Loss Before Experiment)");

    // Cancel goes back to the input with the values entered; changed there, they reach the estimate.
    Click(est.cmdCancel);
    L01CompLossNom& again = Next<L01CompLossNom>(kLossNominalCode);
    EXPECT_EQ(NominalBoxes(again), defaults_);
    Retype(again.txtUnitsProd, "1000");
    Click(again.cmdOK);
    L01EstLossNom& est2 = Next<L01EstLossNom>(kLossNominalEstimateCode);
    EXPECT_EQ(
        Text(est2.lblSavings),
        "Savings = ( $13.205 - $8.105 ) x 1000 = $5100.6 per month");  // from the losses before they are cut

    // OK hands back to the main screen, and the next visit starts from the defaults.
    Click(est2.cmdOK);
    EXPECT_EQ(Rec.WhichForm, kMainScreenCode);
    EXPECT_EQ(LossInputKeep, 0);
    EXPECT_EQ(NominalBoxes(NominalInput()), defaults_);
}

TEST_F(LossScreens, TypedKeysKeepToTheRule) {
    L01CompLossNom& in = NominalInput();
    const int beeps = ScreenBeepCount();
    Retype(in.txtUnitsProd, "1234567");
    QTest::keyClicks(in.txtUnitsProd, "8");  // an eighth character
    EXPECT_EQ(Text(in.txtUnitsProd), "1234567");
    QTest::keyClick(in.txtUnitsProd, Qt::Key_Backspace);
    EXPECT_EQ(Text(in.txtUnitsProd), "123456");
    Retype(in.txtCostProd, "4.5.x");  // the second point and the letter are refused
    EXPECT_EQ(Text(in.txtCostProd), "4.5");
    EXPECT_EQ(ScreenBeepCount() - beeps, 3);
}

// Text that is no number reads as its leading number; a value whose losses cannot be computed is refused
// and the user stays with the texts as typed.
TEST_F(LossScreens, NominalBoxesThatHoldNoNumber) {
    L01CompLossNom& in = NominalInput();
    Retype(in.txtCurrentSN, "-999999");
    Boxes().Expect("These values give losses too large to compute. Check the tolerance and the S/N ratios.",
                   "Invalid", vbOK);
    Click(in.cmdOK);
    EXPECT_TRUE(in.IsLoaded());
    EXPECT_EQ(Text(in.txtCurrentSN), "-999999");
    EXPECT_FLOAT_EQ(Loss.LossCurrentSN, 0);  // nothing stored

    Retype(in.txtCurrentSN, "-20.7");
    Retype(in.txtTargetQC, "");
    Retype(in.txtToleranceQC, "1-2");
    Retype(in.txtNewSN, "-");
    Click(in.cmdOK);
    EXPECT_FLOAT_EQ(Loss.LossTarget, 0);
    EXPECT_FLOAT_EQ(Loss.LossTolerance, 1);
    EXPECT_FLOAT_EQ(Loss.LossNewSN, 0);
    EXPECT_EQ(Rec.WhichForm, kLossNominalEstimateCode);
}

TEST_F(LossScreens, AZeroCostIsSaidInsteadOfDividedBy) {
    L01CompLossNom& in = NominalInput();
    Retype(in.txtCostProd, "0");
    Click(in.cmdOK);
    Boxes().Expect(std::string(kZeroCostNotice) + "\n" + kZeroLossNotice, "Notice!", vbOK);
    L01EstLossNom& est = Next<L01EstLossNom>(kLossNominalEstimateCode);
    EXPECT_EQ(Text(est.lblbeforeexp), "Not Calculated % OUT OF TOLERANCE");
    EXPECT_EQ(Text(est.lblLossCurrent), "0");
}

// Closed from its title bar before any OK, the input screen leaves the flag set and the record at zero: the
// next visit of either case refills from it.
TEST_F(LossScreens, TitleBarCloseRefillsFromTheRecord) {
    L01CompLossNom& in = NominalInput();
    in.close();
    Pump();
    EXPECT_EQ(Rec.WhichForm, kMainScreenCode);
    EXPECT_EQ(LossInputKeep, -1);
    EXPECT_EQ(NominalBoxes(NominalInput()), std::vector<std::string>(6, "0"));
    Forms::Get<L01CompLossNom>().close();
    Pump();
    L02CompLossGen& gen = FromMenu<L02CompLossGen>("MnuLoss_General", kLossGeneralCode);
    EXPECT_EQ(Text(gen.txtdollar), "5.0");
    EXPECT_EQ(Text(gen.txtUnitsOfProd), "0");
}

TEST_F(LossScreens, NominalDiagramAndReport) {
    Click(NominalInput().cmdOK);
    L01EstLossNom& est = Next<L01EstLossNom>(kLossNominalEstimateCode);
    bool shown = false;
    OnModal<L01LFDiagramNom>([&](L01LFDiagramNom& d) {
        shown = true;
        EXPECT_EQ(Text(d.txtMaxLoss), "Assumed Cost of Rejection = $ 45");
        EXPECT_EQ(Text(d.txtBefLoss), "Before-Experiment Loss =  13.2");
        const ChartModel& m = d.Pesgraph1->Model();
        EXPECT_EQ(m.NumPoints(), 400);
        EXPECT_NEAR(m.Value(1, 1), 44.96, 1e-4);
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
    EXPECT_NE(printer_.FindText("Savings per month = ( $13.205 - $8.105 ) x 20000 = $ 102012.1"), nullptr);
    EXPECT_NE(printer_.FindText("Loss/Unit of product at improved design = 8.105"), nullptr);

    // A printer that cannot be reached is said; the screen stays as it was.
    printer_.SetOffline(true);
    Boxes().Expect("The nominal loss report could not be printed: Printer error", "Print", vbOK);
    Click(est.cmdPrint);
    EXPECT_FALSE(printer_.DocumentOpen());
    EXPECT_TRUE(est.IsLoaded());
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
    L02CompLossGen& in = FromMenu<L02CompLossGen>("MnuLoss_General", kLossGeneralCode);
    EXPECT_EQ(Text(in.txtdollar), "5.0");
    EXPECT_EQ(Text(in.txtNewSN), "-18.58");
    Click(in.cmdOK);
    L02EstLossGen& est = Next<L02EstLossGen>(kLossGeneralEstimateCode);
    EXPECT_EQ(Text(est.lblConstK), "0.04255");
    EXPECT_EQ(Text(est.lblLossCurrent), "4.999");
    EXPECT_EQ(Text(est.lblLossPropos), "3.068");
    EXPECT_EQ(Text(est.lblMonthly), "Monthly Savings: (Based on 20000 Units/Month at improved condition)");
    EXPECT_EQ(Text(est.lblSavings), "Savings = ( $4.999 - $3.068 ) x 20000 = $38617.55 per month");

    OnModal<L02LFDiagramGen>([&](L02LFDiagramGen& d) {
        EXPECT_EQ(Text(d.txtCSN), "S/N at Current performance = -20.7");
        EXPECT_EQ(Text(d.txtCLoss), "Loss at Current status = $ 5/Unit");
        EXPECT_EQ(d.Pesgraph1->Model().MarkerLines.size(), 3u);
        d.cmdPrint->click();
        d.cmdReturn->click();
    });
    Click(est.cmdPlotLoss);
    EXPECT_EQ(printer_.Charts().size(), 1u);
    // The diagram's assumptions stay in the shared record.
    EXPECT_FLOAT_EQ(Loss.LossRejectionCost, 0);
    EXPECT_FLOAT_EQ(Loss.LossTolerance, 10.83F);
    EXPECT_FLOAT_EQ(Loss.LossTarget, 324.9F);

    // Cancel: the current loss back at its default, the rest as entered.
    Click(est.cmdCancel);
    L02CompLossGen& again = Next<L02CompLossGen>(kLossGeneralCode);
    EXPECT_EQ(Text(again.txtdollar), "5.0");
    EXPECT_EQ(Text(again.txtCurrentSN), "-20.7");
    Retype(again.txtUnitsOfProd, ".5");
    Click(again.cmdOK);
    Click(Next<L02EstLossGen>(kLossGeneralEstimateCode).cmdCancel);
    EXPECT_EQ(Text(Next<L02CompLossGen>(kLossGeneralCode).txtUnitsOfProd), ".5");
}

}  // namespace
}  // namespace kv
