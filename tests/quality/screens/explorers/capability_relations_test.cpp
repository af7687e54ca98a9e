// The capability relations explorer driven as a user drives it: the indices and plots of the defaults, the
// labels each plot leaves, the kept y scale, what has no plot, and a fresh start at each opening.
#include <QTest>

#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "quality/explorers/screens/L06LossCapabilityRelations.h"
#include "support/screen_test.h"

namespace kv {
namespace {

class CapabilityRelationsTest : public test::ScreenTest {
  protected:
    L06LossCapabilityRelations& Open() {
        L06LossCapabilityRelations& f = Forms::Get<L06LossCapabilityRelations>();
        f.Show();
        return f;
    }
    static std::string Text(const QLineEdit* b) { return b->text().toStdString(); }
};

TEST_F(CapabilityRelationsTest, PlotsOfTheDefaultsAndTheirLabels) {
    L06LossCapabilityRelations& f = Open();
    EXPECT_TRUE(f.txtCapability->isVisible());
    f.cmdCpk->click();
    EXPECT_FALSE(f.txtCapability->isVisible());
    EXPECT_EQ(Text(f.txtCpk), " 1.142");
    EXPECT_EQ(Text(f.txtCp), " 1.428");
    EXPECT_EQ(Text(f.txtXmin), " 50.4166666666667");
    EXPECT_EQ(f.lblTitle->text(), "Distribution for Cp and Cpk");
    for (QLabel* l : {f.lblUSL, f.lblLSL, f.lblAvg, f.lblTarget})
        EXPECT_TRUE(l->isVisible()) << l->objectName().toStdString();

    // Cpk against the deviation: only the average can be typed; the scale's labels after the curve.
    f.Option[kCpkVsStDev]->click();
    EXPECT_FALSE(f.lblUSL->isVisible());
    EXPECT_FALSE(f.TxtUSL->isEnabled());
    EXPECT_TRUE(f.txtAvg->isEnabled());
    EXPECT_FALSE(f.txtStDev->isEnabled());
    f.cmdCpk->click();
    EXPECT_EQ(f.lblYmax->text(), " 3 Cpk");
    EXPECT_EQ(f.lblOrigin->text(), "0, 0");
    EXPECT_EQ(f.lblXmax->text(), " 28");
    EXPECT_EQ(f.lblFunction->text(), "Note: Cpk is dependent on the population average.");
    EXPECT_TRUE(f.lblOrigin->isVisible());

    // The tent of Cpk against the average leaves none of them.
    f.Option[kCpkVsAvg]->click();
    f.cmdCpk->click();
    EXPECT_FALSE(f.lblOrigin->isVisible());
    EXPECT_FALSE(f.lblYmax->isVisible());
    EXPECT_EQ(Text(f.txtYgrid), " .114");
    EXPECT_EQ(f.lblFunction->text(), "Highest value of Cpk is Cp");
    EXPECT_EQ(f.Kept().ColorIndex, 3);

    // A second press keeps the y scale; Refresh brings the explanation back and keeps the choice.
    f.txtStDev->setText("7");
    f.cmdCpk->click();
    EXPECT_EQ(Text(f.txtYgrid), " .114");
    f.cmdClear->click();
    EXPECT_TRUE(f.txtCapability->isVisible());
    EXPECT_FALSE(f.lblAvg->isVisible());
    EXPECT_TRUE(f.Option[kCpkVsAvg]->isChecked());
    EXPECT_TRUE(f.Drawing().Strokes().empty());

    // Each opening starts afresh.
    f.Command1->click();
    L06LossCapabilityRelations& again = Open();
    EXPECT_EQ(again.Kept().ColorIndex, 0);
    EXPECT_TRUE(again.Option[kCapabilityDistribution]->isChecked());
    EXPECT_EQ(Text(again.txtStDev), "3.5");
}

TEST_F(CapabilityRelationsTest, AScaleThatComesOutZeroGivesAMessageAndNoPlot) {
    L06LossCapabilityRelations& f = Open();
    f.txtStDev->setText("20");  // Cpk 0.2: no whole Cpk for the y scale
    f.Option[kCpkVsStDev]->click();
    Boxes().Expect("The plot range has no height (Ymin = Ymax = 0). Check the input and plot again.",
                   "Invalid", vbOK);
    f.cmdCpk->click();
    EXPECT_EQ(Text(f.txtCpk), " .2");
    EXPECT_TRUE(f.Drawing().Strokes().empty());
    EXPECT_TRUE(f.txtCapability->isVisible());
    Boxes().Verify();

    // The filter: a minus sign or a number past 99999 beeps and empties the box; 0 and 99999 stay.
    for (const auto& [typed, kept] :
         {std::pair{"-", ""}, std::pair{"100000", ""}, std::pair{"0", "0"}, std::pair{"99999", "99999"}}) {
        f.TxtUSL->setEnabled(true);
        f.TxtUSL->setText("1");
        const int beeps = ScreenBeepCount();
        f.TxtUSL->clear();
        QTest::keyClicks(f.TxtUSL, typed);
        EXPECT_EQ(Text(f.TxtUSL), kept) << typed;
        EXPECT_GT(ScreenBeepCount(), beeps) << "emptying the box beeps too";
    }
}

}  // namespace
}  // namespace kv
