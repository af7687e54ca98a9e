// The capability relations explorer driven as a user drives it: the indices and plots of the defaults, the
// labels each plot leaves, the y scale kept from press to press while the curve fits it, what has no plot,
// and a fresh start at each opening.
#include <QTest>
#include <tuple>
#include <utility>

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
    EXPECT_EQ(Text(f.txtXmin), " 50.3333333333333");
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

    // A second press keeps the y scale, on which the lower tent of a deviation of 7 fits; one whose tent
    // would leave it, a deviation of 1 (Cp 5 above the top 2.286), takes its own: twice Cpk 12 / 3 = 8, a
    // twentieth of it .4. Refresh brings the explanation back and keeps the choice.
    f.txtStDev->setText("7");
    f.cmdCpk->click();
    EXPECT_EQ(Text(f.txtYgrid), " .114");
    f.txtStDev->setText("1");
    f.cmdCpk->click();
    EXPECT_EQ(Text(f.txtYgrid), " .4");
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

TEST_F(CapabilityRelationsTest, SmallIndicesArePlottedAndAChoiceTakesTheLastPlotAway) {
    L06LossCapabilityRelations& f = Open();
    f.txtStDev->setText("20");  // Cpk .2: a scale below 1
    f.Option[kCpkVsStDev]->click();
    f.cmdCpk->click();
    EXPECT_EQ(Text(f.txtCpk), " .2");
    EXPECT_EQ(f.lblYmax->text(), " .62 Cpk");
    EXPECT_EQ(f.lblTitle->text(), "Plot of Cpk  Vs. Std. Deviation");
    EXPECT_FALSE(f.Drawing().Strokes().empty());

    // Another choice: no title, relationship, scale labels or read-outs of the plot that has gone.
    f.Option[kCpVsStDev]->click();
    EXPECT_TRUE(f.Drawing().Strokes().empty());
    EXPECT_EQ(f.lblTitle->text(), "Plot Functions");
    for (QLabel* l : {f.lblFunction, f.lblYmax, f.lblOrigin, f.lblXmax, f.lblXaxis})
        EXPECT_FALSE(l->isVisible()) << l->objectName().toStdString();
    for (QLineEdit* b : {f.txtXmin, f.txtXmax, f.txtXgrid, f.txtYgrid}) EXPECT_EQ(Text(b), " ");
}

TEST_F(CapabilityRelationsTest, ABoxThatServesNoIndexIsNamedAndNoFigureStands) {
    L06LossCapabilityRelations& f = Open();
    // Limits, target and average may be typed below zero.
    for (auto [box, text] : {std::pair{f.txtLSL, "-5"}, std::pair{f.txtTarget, "40"},
                             std::pair{f.txtAvg, "40"}, std::pair{f.txtStDev, "10"}}) {
        box->clear();
        QTest::keyClicks(box, text);
        EXPECT_EQ(Text(box), text);
    }
    f.cmdCpk->click();
    EXPECT_EQ(Text(f.txtCp), " 1.5");
    EXPECT_EQ(Text(f.txtCpk), " 1.5");
    EXPECT_EQ(f.lblTitle->text(), "Distribution for Cp and Cpk");

    const struct {
        QLineEdit* box;
        const char* typed;
        const char* message;
    } cases[] = {
        {f.txtStDev, "", "StDev: the box is empty. Enter a number."},
        {f.TxtUSL, "-", "USL: \"-\" is not a number. Enter a number."},
        {f.txtAvg, ".", "Avg: \".\" is not a number. Enter a number."},
        {f.TxtUSL, "-10",
         "USL and LSL: the USL (-10) is not above the LSL (-5), so there is no tolerance. Enter a "
         "USL above the LSL."},
    };
    for (const auto& c : cases) {
        const QString before = c.box->text();
        c.box->clear();
        QTest::keyClicks(c.box, c.typed);
        Boxes().Expect(c.message, "Invalid", vbOK);
        f.cmdCpk->click();
        Boxes().Verify();
        EXPECT_EQ(Text(f.txtCp), " ") << c.typed;
        EXPECT_EQ(Text(f.txtCpk), " ") << c.typed;
        EXPECT_TRUE(f.Drawing().Strokes().empty()) << c.typed;
        EXPECT_EQ(f.lblTitle->text(), "Plot Functions") << c.typed;
        EXPECT_TRUE(f.txtCapability->isVisible()) << c.typed;
        c.box->setText(before);
    }

    // The filter: a number past 99999, or a minus sign for the deviation, beeps and empties the box.
    for (const auto& [box, typed, kept] :
         {std::tuple{f.TxtUSL, "-", "-"}, std::tuple{f.TxtUSL, "-99999", "-99999"},
          std::tuple{f.TxtUSL, "100000", ""}, std::tuple{f.TxtUSL, "0", "0"}, std::tuple{f.txtStDev, "-", ""},
          std::tuple{f.txtStDev, "99999", "99999"}}) {
        box->setText("1");
        const int beeps = ScreenBeepCount();
        box->clear();
        QTest::keyClicks(box, typed);
        EXPECT_EQ(Text(box), kept) << typed;
        EXPECT_GT(ScreenBeepCount(), beeps) << "emptying the box beeps too";
    }
}

}  // namespace
}  // namespace kv
