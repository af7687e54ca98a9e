// The relations explorer driven as a user drives it: reached from its menu item, the defaults plotted with
// their values and labels, the filters, the kept ranges and what has no plot.
#include <QTest>

#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/form.h"
#include "quality/explorers/screens/L05LossSdvRelations.h"
#include "support/screen_test.h"

namespace kv {
namespace {

class SdvRelationsTest : public test::ScreenTest {
  protected:
    L05LossSdvRelations& Open() {
        L05LossSdvRelations& f = Forms::Get<L05LossSdvRelations>();
        f.Load();
        return f;
    }
    static std::string Text(const QLineEdit* b) { return b->text().toStdString(); }
    static void Type(QLineEdit* b, const char* text) {
        b->clear();
        QTest::keyClicks(b, text);
    }
};

TEST_F(SdvRelationsTest, LossFunctionOfTheDefaults) {
    L05LossSdvRelations& f = Open();
    f.Show();
    f.cmdLoss->click();
    EXPECT_FALSE(f.txtSnStDev->isVisible());
    EXPECT_EQ(Text(f.txtLoss), " 8.112459");
    EXPECT_EQ(Text(f.txtStDev), " 8.49180475036314");
    EXPECT_EQ(Text(f.txtMSD), " 72.11075");
    EXPECT_EQ(Text(f.txtSaving), " 102102.8");
    EXPECT_EQ(Text(f.txtXmin), " 50");
    EXPECT_EQ(Text(f.txtXgrid), " 2");
    EXPECT_EQ(Text(f.txtYgrid), " 2.25");
    EXPECT_EQ(f.lblTitle->text(), "Loss Function ");
    EXPECT_EQ(f.lblFdef->text(), " Relationship:    Loss =  .112 * (Y - Target) ^ 2  ");
    EXPECT_EQ(f.lblYmax->text(), " 45 $Loss");
    EXPECT_TRUE(f.lblYmax->isVisible());
    EXPECT_TRUE(f.lblUSL->isVisible());
    EXPECT_FALSE(f.lblOrigin->isVisible());
    EXPECT_EQ(f.lblTarget->x(), TwipsToPixelsX(3600));
    EXPECT_EQ(f.Kept().ColorIndex, 1);
    ASSERT_GT(f.Drawing().Strokes().size(), 3000u);

    // Refresh shows the explanation again; the next press draws without the three labels, on the same range.
    f.cmdClear->click();
    EXPECT_TRUE(f.txtSnStDev->isVisible());
    EXPECT_TRUE(f.Drawing().Strokes().empty());
    Type(f.TxtTarget, "60");
    f.cmdLoss->click();
    EXPECT_EQ(Text(f.txtXmin), " 50");
    EXPECT_FALSE(f.lblLSL->isVisible());
    EXPECT_EQ(f.Kept().ColorIndex, 2);

    // Choosing a plot clears the ranges and enables its inputs only; plot 2 leaves the deviation box
    // disabled.
    f.Option[kSnVsStDev]->click();
    EXPECT_TRUE(f.Drawing().Strokes().empty());
    // The labels, title, relationship and read-outs of the last plot go with its drawing.
    for (QLabel* l : {f.lblOrigin, f.lblYmax, f.lblXmax, f.lblUSL, f.lblLSL, f.lblTarget})
        EXPECT_FALSE(l->isVisible()) << l->objectName().toStdString();
    EXPECT_EQ(f.lblTitle->text(), "Plot Functions");
    EXPECT_EQ(f.lblFdef->text(), "Functional Relationship");
    for (QLineEdit* b : {f.txtXmin, f.txtXmax, f.txtXgrid, f.txtYgrid}) EXPECT_EQ(Text(b), " ");
    EXPECT_FALSE(f.txtTol->isEnabled());
    f.cmdLoss->click();
    EXPECT_EQ(Text(f.txtXmax), " 10");
    EXPECT_EQ(f.lblYmax->text(), " 30 S/N");
    f.Option[kLossVsMsd]->click();
    EXPECT_TRUE(f.txtTol->isEnabled());
    EXPECT_FALSE(f.TxtTarget->isEnabled());
    EXPECT_FALSE(f.txtStDev->isEnabled());
}

TEST_F(SdvRelationsTest, FiltersAndInputsThatHaveNoPlot) {
    L05LossSdvRelations& f = Open();
    f.Show();
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* kept;
        bool beeps;
    } cases[] = {
        {f.txtTol, "100000", "", true},       {f.txtPucost, "-5", "5", true},  // the minus sign went at once
        {f.TxtTarget, "-5", "-5", false},     {f.txtSnAfter, "x", "", true},
        {f.txtPVol, "99999", "99999", false},
    };
    for (const Case& c : cases) {
        c.box->clear();
        const int beeps = ScreenBeepCount();
        QTest::keyClicks(c.box, c.typed);
        EXPECT_EQ(Text(c.box), c.kept) << c.typed;
        EXPECT_EQ(ScreenBeepCount() > beeps, c.beeps) << c.typed;
    }
    Type(f.txtTol, "");
    Type(f.txtSnAfter, "-18.58");
    EXPECT_EQ(Text(f.TxtTarget), "-5") << "the target box is untouched by the others";

    // No tolerance (emptied above), or no cost: a message naming the box, nothing computed or drawn.
    Boxes().Expect("Customer Tolerance: the box is empty. Enter a number.", "Invalid", vbOK);
    f.cmdLoss->click();
    EXPECT_EQ(Text(f.txtLoss), " ");
    EXPECT_TRUE(f.Drawing().Strokes().empty());
    Type(f.txtTol, "20");
    Type(f.txtPucost, "0");
    f.Option[kLossVsMsd]->click();
    Boxes().Expect("Prod.Cost/unit: a cost of 0 gives no loss to plot. Enter a cost above 0.", "Invalid",
                   vbOK);
    f.cmdLoss->click();
    EXPECT_EQ(Text(f.txtLoss), " ");
    EXPECT_TRUE(f.Drawing().Strokes().empty());
    EXPECT_TRUE(f.txtSnStDev->isVisible());
    Boxes().Verify();
}

}  // namespace
}  // namespace kv
