// The normal distribution explorers driven as a user drives them: curves added on the first range, the
// area read-out, Refresh, a range kept through reopening, and the growth plot opened from its button.
#include "platform/basic/msgbox.h"
#include "quality/explorers/screens/L06NDPlots.h"
#include "support/screen_test.h"

namespace kv {
namespace {

class NormalPlotsTest : public test::ScreenTest {
  protected:
    static std::string Text(const QLineEdit* b) { return b->text().toStdString(); }
};

TEST_F(NormalPlotsTest, CurvesOnTheFirstRangeThroughRefreshAndReopening) {
    L06NDPlots& f = Forms::Get<L06NDPlots>();
    f.Show();
    EXPECT_TRUE(f.txtNormalD1->isVisible());
    f.cmdNormal->click();
    EXPECT_FALSE(f.txtNormalD1->isVisible());
    EXPECT_FALSE(f.Label1->isVisible());
    EXPECT_EQ(Text(f.Text1), " 0");
    EXPECT_EQ(Text(f.Text2), " 50");
    EXPECT_EQ(Text(f.Text6), " .005");
    EXPECT_EQ(Text(f.txtSumArea), " Area ND = .9997");
    EXPECT_TRUE(f.lblAvg->isVisible());
    EXPECT_EQ(f.Kept().ColorIndex, 3);
    const size_t one = f.Drawing().Strokes().size();

    f.txtUserInput1->setText("100");
    f.cmdNormal->click();
    EXPECT_GT(f.Drawing().Strokes().size(), 2 * one - 10) << "the second curve is added";
    EXPECT_EQ(Text(f.Text2), " 50");

    // Refresh: the explanation again; the next plot starts a new drawing on the same range.
    f.cmdClear->click();
    EXPECT_TRUE(f.txtNormalD1->isVisible());
    EXPECT_FALSE(f.lblAvg->isVisible());
    f.cmdNormal->click();
    EXPECT_LE(f.Drawing().Strokes().size(), one) << "a new drawing: one curve";

    // Closed and opened again: the range of the first plot still holds, the colours start over.
    f.Command1->click();
    L06NDPlots& again = Forms::Get<L06NDPlots>();
    again.Show();
    EXPECT_EQ(Text(again.txtUserInput1), " 25");
    again.txtUserInput2->setText("1");
    again.cmdNormal->click();
    EXPECT_EQ(Text(again.Text2), " 50");
    EXPECT_EQ(again.Kept().ColorIndex, 3);
}

TEST_F(NormalPlotsTest, GrowthPlotFromItsButton) {
    L06NDPlots& f = Forms::Get<L06NDPlots>();
    f.Show();
    OnModal<L06NDGrowthPlots>([&](L06NDGrowthPlots& g) {
        g.cmdNormal->click();
        EXPECT_FALSE(g.lblStart->isVisible());
        EXPECT_EQ(Text(g.Text1), "-3");
        EXPECT_EQ(Text(g.Text5), " 2.4");
        EXPECT_EQ(Text(g.txtSumArea), " Area ND = .9997");
        const size_t both = g.Drawing().Strokes().size();
        // A second drawing keeps the range; a flat distribution before has no curve.
        g.txtUserInput1->setText("30");
        g.cmdNormal->click();
        EXPECT_EQ(Text(g.Text1), "-3");
        EXPECT_EQ(g.Drawing().Strokes().size(), both);
        g.txtSigma2->setText("0");
        Boxes().Expect(
            "St.Dev (Before Improvement): a standard deviation of 0 has no distribution to draw. Enter "
            "a standard deviation above 0.",
            "Invalid", vbOK);
        g.cmdNormal->click();
        EXPECT_EQ(g.Drawing().Strokes().size(), both);
        g.Command1->click();
    });
    f.Command6->click();
    EXPECT_TRUE(ModalActionsDone());
    EXPECT_TRUE(f.IsLoaded()) << "back on the normal distribution plot";
    Boxes().Verify();
}

}  // namespace
}  // namespace kv
