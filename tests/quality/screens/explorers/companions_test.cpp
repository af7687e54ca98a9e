// The loss function explorer's two companions, opened from its calculators [3] and [4]: the population
// statistics with their own sample data and a Return that only closes, and the statistics against limits
// with their checks, conversions and the characteristic left in the variation record.
#include <QTest>

#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/shared_state.h"
#include "platform/basic/msgbox.h"
#include "quality/explorers/screens/L05LossPlotManipX1PopStat.h"
#include "quality/explorers/screens/L05LossPlotManipX2Capb.h"
#include "quality/explorers/screens/L05LossPlotManipulations.h"
#include "quality/variation_record.h"
#include "support/screen_test.h"

namespace kv {
namespace {

class CompanionsTest : public test::ScreenTest {
  protected:
    static std::string Text(const QLineEdit* b) { return b->text().toStdString(); }
};

TEST_F(CompanionsTest, PopulationStatisticsOfTheSampleDataAndBackToTheExplorer) {
    L05LossPlotManipulations& f = Forms::Get<L05LossPlotManipulations>();
    f.Show();
    Rec.WhichForm = ScreenCode::F02SaveAs;  // whatever was set last stays
    LossInputKeep = -1;
    OnModal<L05LossPlotManipX1PopStat>([&](L05LossPlotManipX1PopStat& p) {
        EXPECT_FALSE(p.cmdPlotNormal->isVisible());
        EXPECT_FALSE(p.txtAverage->isEnabled());
        p.Command1->click();
        p.cmdReCalculate->click();
        EXPECT_EQ(Text(p.txtAverage), "10.188");
        EXPECT_EQ(Text(p.txtStDev), "1.611");
        EXPECT_EQ(Text(p.txtRange), "5.98");
        EXPECT_EQ(Text(p.txtSNRatio), "19.843");
        EXPECT_EQ(Text(p.txtTotalSS), "49.331");
        p.optQC[1]->click();
        p.cmdReCalculate->click();
        EXPECT_EQ(Text(p.txtSNRatio), "-20.265");
        p.cmdReturn->click();
    });
    f.Command2->click();
    EXPECT_TRUE(ModalActionsDone());
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::F02SaveAs);
    EXPECT_EQ(LossInputKeep, -1);
}

TEST_F(CompanionsTest, LimitsStatisticsChecksAndConversions) {
    L05LossPlotManipulations& f = Forms::Get<L05LossPlotManipulations>();
    f.Show();
    LossInputKeep = -1;
    OnModal<L05LossPlotManipX2Capb>([&](L05LossPlotManipX2Capb& c) {
        // The list opens on its nominal item.
        EXPECT_EQ(c.cboQualityChar->currentIndex(), 2);
        EXPECT_EQ(Var.VarQCText, "Nominal is the Best!");
        EXPECT_EQ(Text(c.txtMSD1), " ") << "nothing computed at loading";
        c.cmdReset->click();
        EXPECT_EQ(Text(c.txtMSD1), " 200");
        EXPECT_EQ(Text(c.txtSNRatio1), "-23.02");
        EXPECT_EQ(Text(c.txtCpCurrent), " 2");
        EXPECT_EQ(Text(c.txtCpkCurrent), " 1.66");

        c.cboQualityChar->setCurrentText("Smaller is Better");
        c.txtAvg1->setText("30");
        c.txtStDev1->setText("5");
        c.txtLCL->setText("0");
        c.txtUCL->setText("50");
        c.cmdCalculate1->click();
        EXPECT_EQ(Var.VarQCText, "Smaller is Better");
        // The MSD of smaller-is-better is the average's square and the variance together.
        EXPECT_EQ(Text(c.txtMSD1), " 925");
        EXPECT_EQ(Text(c.txtSNRatio1), "-29.67");
        // Cpk to the nearer limit, 20 / 15, as the capability routine gives it, below Cp 50 / 30.
        EXPECT_EQ(Text(c.txtCpkCurrent), " 1.33");
        EXPECT_EQ(Text(c.txtCpCurrent), " 1.66");

        // A deviation wider than the limits: one message, its own and the bad-data one together; the figures
        // of the values before go.
        c.cboQualityChar->setCurrentText("Nominal is the Best!");
        c.txtNominal->setText("30");
        c.txtStDev1->setText("60");
        Boxes().Expect(
            "Std.Deviation: Incorrect input: Value of Standard Deviation too high. Bad data. Variation "
            "statistics cannot be calculated. Check input data and try again.",
            "Quality Loss Function Manipulation (2)", vbOK);
        c.cmdCalculate1->click();
        for (QLineEdit* out : {c.txtMSD1, c.txtSNRatio1, c.txtCpCurrent, c.txtCpkCurrent})
            EXPECT_EQ(Text(out), " ") << out->objectName().toStdString();

        // A box that holds no number is named, whatever its leading digits.
        c.txtStDev1->setText("5");
        c.cmdCalculate1->click();
        EXPECT_EQ(Text(c.txtCpCurrent), " 1.66");
        c.txtUCL->setText("7a");
        Boxes().Expect("USL: \"7a\" is not a number. Enter a number.", "Invalid", vbOK);
        c.cmdCalculate1->click();
        EXPECT_EQ(Text(c.txtCpCurrent), " ");
        c.txtUCL->setText("50");

        // A target outside the limits is named, under this screen's caption.
        c.txtNominal->setText("60");
        Boxes().Expect(
            "Nominal / Target: Incorrect input: the target 60 lies outside the limits (LSL 0, USL 50).",
            "Quality Loss Function Manipulation (2)", vbOK);
        c.cmdCalculate1->click();
        c.txtNominal->setText("30");

        // The conversions of the loss and capability calculator: no clamp at 70 dB, no floor under the MSD.
        c.txtSNgiven->setText("80");
        c.cmdCalculate2->click();
        EXPECT_EQ(Text(c.txtMSDcalculated), " 1E-08");
        c.txtSNgiven->setText("-200");
        c.cmdCalculate2->click();
        EXPECT_EQ(Text(c.txtMSDcalculated), " 1E+20");
        c.txtMSDgiven->setText("1e-9");
        c.cmdCalculate3->click();
        EXPECT_EQ(Text(c.txtSNcalculated), " 90");
        c.txtMSDgiven->setText("0");
        Boxes().Expect("MSD: The MSD must be greater than 0 to have an S/N ratio.", "Invalid", vbOK);
        c.cmdCalculate3->click();
        EXPECT_EQ(Text(c.txtSNcalculated), " ") << "no figure beside the refusal";
        c.cmdCalculate4->click();
        EXPECT_EQ(Text(c.txtSavings), " 65.4 Cents/$Loss");
        c.Command4->click();
        EXPECT_EQ(Text(c.txtMSD3), " 125");
        c.cmdReturn->click();
    });
    f.Command5->click();
    EXPECT_TRUE(ModalActionsDone());
    Boxes().Verify();
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_EQ(LossInputKeep, 0);
}

}  // namespace
}  // namespace kv
