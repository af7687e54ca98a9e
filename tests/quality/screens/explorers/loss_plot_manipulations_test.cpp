// The loss function explorer driven as a user drives it: the calculators with their defaults and their caps,
// the plot mode, Refresh, and the background text.
#include <QTest>

#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "quality/explorers/screens/L05LossPlotManipulations.h"
#include "support/screen_test.h"

namespace kv {
namespace {

class LossManipulationsTest : public test::ScreenTest {
  protected:
    static std::string Text(const QLineEdit* b) { return b->text().toStdString(); }
};

TEST_F(LossManipulationsTest, CalculatorsWithTheirDefaultsAndCaps) {
    L05LossPlotManipulations& f = Forms::Get<L05LossPlotManipulations>();
    f.Show();
    EXPECT_TRUE(f.Frame1->isVisible());
    EXPECT_FALSE(f.cmdLoss->isEnabled());
    EXPECT_FALSE(f.cmdClear->isEnabled());
    for (QPushButton* b : {f.cmdLP, f.cmdLF, f.Command3, f.Command4, f.Command6}) b->click();
    EXPECT_EQ(Text(f.txtL1), " .24");
    EXPECT_EQ(Text(f.txtL2), " 1.5");
    EXPECT_EQ(Text(f.txtSaving5), " 4380");
    EXPECT_EQ(Text(f.txtSN6), " 11.39");
    EXPECT_EQ(Text(f.txtLoss7), " .202");

    // A loss above its cost is held at the cost, with a beep and "Max Cost"; the next one says the unit
    // again.
    f.txtNPR->setText("5000");
    f.txtPV->setText("1000");
    const int beeps = ScreenBeepCount();
    f.cmdLP->click();
    EXPECT_EQ(Text(f.txtL1), " 3");
    EXPECT_EQ(f.Label26->text(), "Max Cost");
    EXPECT_GT(ScreenBeepCount(), beeps);
    f.txtNPR->setText("400");
    f.cmdLP->click();
    EXPECT_EQ(f.Label26->text(), "$/Unit Product");

    // No volume, or an S/N that is no number: a message naming the box, and no answer beside it.
    f.txtPV->setText("0");
    Boxes().Expect(
        "Production volume: a production volume of 0 gives no loss per unit. Enter a production "
        "volume above 0.",
        "Invalid", vbOK);
    f.cmdLP->click();
    EXPECT_EQ(Text(f.txtL1), " ? ");
    f.txtSNA5->setText("abc");
    Boxes().Expect("S/N (After): \"abc\" is not a number. Enter a number.", "Invalid", vbOK);
    f.Command3->click();
    EXPECT_EQ(Text(f.txtSaving5), " ? ");
    Boxes().Verify();

    // A tolerance whose K = cost / tolerance ^ 2 falls below the doubles: the loss one unit off the target
    // showed 9.99988867182683E-320 (1e160) or 0 (1e200, 1e308) without a word.
    f.txtCost->setText("10");
    f.txtY->setText("6");
    for (const char* tol : {"1e160", "1e200", "1e308"}) {
        f.cmdLF->click();
        EXPECT_NE(Text(f.txtL2), " ? ");
        f.txtTolerance->setText(tol);
        Boxes().Expect(
            std::string("Customer Tolerance: a tolerance of ") + tol +
                " is too large for a cost of 10: K = cost / tolerance ^ 2 would be below the smallest "
                "number the program holds, so every loss would show as 0. Enter a smaller tolerance.",
            "Invalid", vbOK);
        f.cmdLF->click();
        Boxes().Verify();
        EXPECT_EQ(Text(f.txtL2), " ? ") << tol;
        f.txtTolerance->setText("0.02");
    }
}

TEST_F(LossManipulationsTest, PlotModeRefreshAndBackground) {
    L05LossPlotManipulations& f = Forms::Get<L05LossPlotManipulations>();
    f.Show();
    f.Option2->click();
    EXPECT_FALSE(f.Frame1->isVisible());
    ASSERT_TRUE(f.cmdLoss->isEnabled());
    f.cmdLoss->click();
    EXPECT_EQ(Text(f.txtLossbefore), " 7.75");
    EXPECT_EQ(Text(f.txtLoss), " 2.36");
    EXPECT_EQ(Text(f.txtSaving), " 8085");
    EXPECT_EQ(Text(f.txtXmax), " 12.35");
    EXPECT_EQ(f.lblFdef->text(), " Relationship:    Loss  =  163.2653 * ( Y - Target ) ^ 2  ");
    EXPECT_EQ(f.lblXaxis->text(), "Loss-Before");
    EXPECT_TRUE(f.lblLoss->isVisible());
    const int16_t colour = f.Kept().ColorIndex;

    // A second plot with a smaller tolerance keeps the axes; Refresh shows the calculators over the plot.
    f.txtTol->setText("0.2");
    f.cmdLoss->click();
    EXPECT_EQ(Text(f.txtXmax), " 12.35");
    EXPECT_EQ(f.Kept().ColorIndex, colour + 1);
    f.cmdClear->click();
    EXPECT_TRUE(f.Frame1->isVisible());
    EXPECT_FALSE(f.lblLoss->isVisible());
    EXPECT_TRUE(f.Drawing().Strokes().empty());
    EXPECT_TRUE(f.Option2->isChecked());

    // Back to the calculators and to plot mode again: no title, relationship or read-outs of the plot
    // that has gone.
    f.cmdLoss->click();
    f.Option1->click();
    f.Option2->click();
    EXPECT_TRUE(f.Drawing().Strokes().empty());
    EXPECT_FALSE(f.lblTitle->isVisible());
    EXPECT_FALSE(f.lblFdef->isVisible());
    EXPECT_EQ(Text(f.txtXmax), " ");

    // A negative target can be typed in plot mode.
    f.TxtTarget->clear();
    QTest::keyClicks(f.TxtTarget, "-12");
    EXPECT_EQ(Text(f.TxtTarget), "-12");
    // An S/N box takes numbers only, a negative one from its first key.
    for (QLineEdit* sn : {f.txtSnBefore, f.txtSnAfter}) {
        sn->clear();
        QTest::keyClicks(sn, "-2x");
        EXPECT_EQ(Text(sn), "");
        QTest::keyClicks(sn, "-2.5");
        EXPECT_EQ(Text(sn), "-2.5");
    }

    OnModal<L05LossPlotManipX3Help>([](L05LossPlotManipX3Help& h) {
        EXPECT_TRUE(h.txtLossCalc->toPlainText().startsWith("THE QUALITY LOSS FUNCTION"));
        h.Command1->click();
    });
    f.Command7->click();
    EXPECT_TRUE(ModalActionsDone());
}

}  // namespace
}  // namespace kv
