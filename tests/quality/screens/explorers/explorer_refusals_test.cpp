// A refused press looks the same on every explorer that plots from typed values (the loss explorer, the
// relations explorer, the capability explorer): the last plot goes with all it left on the screen (its
// drawing, every label a plot places, the title, the range read-outs, the figures of a refused value and the
// kept range), the text that covers the plot area comes back where the explorer has one, and a message names
// the box. The next press draws on a range of its own, not on the one of the plot that went.
#include <QCoreApplication>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "platform/basic/msgbox.h"
#include "quality/explorers/screens/L05LossPlotManipulations.h"
#include "quality/explorers/screens/L05LossSdvRelations.h"
#include "quality/explorers/screens/L06LossCapabilityRelations.h"
#include "support/screen_test.h"

namespace kv {
namespace {

class ExplorerRefusalsTest : public test::ScreenTest {
  protected:
    static std::string Text(const QLineEdit* b) { return b->text().toStdString(); }
    static void Type(QLineEdit* b, const char* text) {
        b->clear();
        QTest::keyClicks(b, text);
    }
};

TEST_F(ExplorerRefusalsTest, ARefusedPressTakesTheLastPlotAwayAndNamesTheBox) {
    L05LossPlotManipulations& loss = Forms::Get<L05LossPlotManipulations>();
    L05LossSdvRelations& sdv = Forms::Get<L05LossSdvRelations>();
    L06LossCapabilityRelations& cap = Forms::Get<L06LossCapabilityRelations>();
    // Each explorer opened a second time, as a user comes back to it: what a plot places is that of the
    // screen as it is now, not the controls of the first opening, which went with it.
    for (ExplorerScreen* s : std::vector<ExplorerScreen*>{&loss, &sdv, &cap}) {
        s->Show();
        s->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        s->Show();
    }
    loss.Option2->click();

    const std::vector<QLineEdit*> lossFigures{loss.txtLossbefore, loss.txtLoss, loss.txtStDev, loss.txtMSD,
                                              loss.txtSaving};
    const struct Row {
        const char* name;
        ExplorerScreen& screen;
        QPushButton* press;
        QLabel* title;
        std::vector<QLineEdit*> range;    // the four range read-outs
        QLineEdit* box;                   // the box typed wrong
        const char* wrong;                // what is typed there
        const char* message;              // what the message says
        std::vector<QLineEdit*> figures;  // the figures of the press
        QWidget* cover;                   // the text over the plot area afterwards, or none
        const char* next;                 // typed into the box for the next press
        QLineEdit* readout;               // where the next press shows its own range
        const char* own;
    } rows[] = {
        {"loss, a target that is no number",
         loss,
         loss.cmdLoss,
         loss.lblTitle,
         {loss.txtXmin, loss.txtXmax, loss.txtXgrid, loss.txtYgrid},
         loss.TxtTarget,
         "-",
         "Target: \"-\" is not a number. Enter a number.",
         lossFigures,
         nullptr,
         "13",
         loss.txtXmin,
         " 12.65"},
        {"relations, an empty target",
         sdv,
         sdv.cmdLoss,
         sdv.lblTitle,
         {sdv.txtXmin, sdv.txtXmax, sdv.txtXgrid, sdv.txtYgrid},
         sdv.TxtTarget,
         "",
         "Target: the box is empty. Enter a number.",
         {sdv.txtLoss, sdv.txtStDev, sdv.txtMSD, sdv.txtSaving},
         nullptr,
         "60",
         sdv.txtXmin,
         " 40"},
        // A cost so small beside the tolerance of 20 that K = cost / tolerance ^ 2 falls below the doubles:
        // the cost is the box to change, not the tolerance.
        {"relations, a cost too small for its tolerance",
         sdv,
         sdv.cmdLoss,
         sdv.lblTitle,
         {sdv.txtXmin, sdv.txtXmax, sdv.txtXgrid, sdv.txtYgrid},
         sdv.txtPucost,
         "2.2250738585072014e-308",
         "Prod.Cost/unit: a cost of 2.2250738585072014e-308 is too small for a tolerance of 20: K = cost / "
         "tolerance ^ 2 would be below the smallest number the program holds, so every loss would show as 0. "
         "Enter a larger cost.",
         {sdv.txtLoss, sdv.txtStDev, sdv.txtMSD, sdv.txtSaving},
         nullptr,
         "45",
         sdv.txtXmin,
         " 50"},
        // Deviation 3.5 then 7: a kept y range would show the grid of the first, .01.
        {"capability, an empty deviation",
         cap,
         cap.cmdCpk,
         cap.lblTitle,
         {cap.txtXmin, cap.txtXmax, cap.txtXgrid, cap.txtYgrid},
         cap.txtStDev,
         "",
         "StDev: the box is empty. Enter a number.",
         {cap.txtCp, cap.txtCpk},
         cap.txtCapability,
         "7",
         cap.txtYgrid,
         " .005"},
    };
    for (const Row& r : rows) {
        const QString typed = r.box->text();
        r.press->click();
        ASSERT_FALSE(r.screen.Drawing().Strokes().empty()) << r.name;
        const int16_t colour = r.screen.Kept().ColorIndex;
        // Every label a plot places goes, whichever the last plot showed.
        for (QLabel* l : r.screen.Marks()) l->show();

        Type(r.box, r.wrong);
        Boxes().Expect(r.message, "Invalid", vbOK);
        r.press->click();
        Boxes().Verify();
        EXPECT_TRUE(r.screen.Drawing().Strokes().empty()) << r.name;
        for (QLabel* l : r.screen.Marks())
            EXPECT_FALSE(l->isVisible()) << r.name << " " << l->objectName().toStdString();
        EXPECT_EQ(r.title->text(), "Plot Functions") << r.name;
        for (QLineEdit* b : r.range)
            EXPECT_EQ(Text(b), " ") << r.name << " " << b->objectName().toStdString();
        for (QLineEdit* b : r.figures)
            EXPECT_EQ(Text(b), " ") << r.name << " " << b->objectName().toStdString();
        const CanvasRange& kept = r.screen.Kept().Range;
        EXPECT_TRUE(kept.Xmin == 0 && kept.Xmax == 0 && kept.Ymin == 0 && kept.Ymax == 0) << r.name;
        EXPECT_EQ(r.screen.Kept().ColorIndex, colour) << r.name << ": the colours go on";
        if (r.cover) {
            EXPECT_TRUE(r.cover->isVisible()) << r.name;
        }

        Type(r.box, r.next);
        r.press->click();
        EXPECT_EQ(Text(r.readout), r.own) << r.name << ": the next plot is on a range of its own";
        r.box->setText(typed);
    }

    // A plot refused beside figures that stand: they stay, and the message says so. A tolerance of 1e-150
    // gives losses (held at the cost) but no range about the target to draw.
    loss.Option2->click();
    Type(loss.txtTol, "1e-150");
    Boxes().Expect(
        "The losses and savings are shown, but the plot cannot be drawn: The plot range has no width (Xmin = "
        "Xmax = 12)",
        "Invalid", vbOK);
    loss.cmdLoss->click();
    Boxes().Verify();
    EXPECT_EQ(Text(loss.txtLoss), " 20");
    EXPECT_EQ(Text(loss.txtSaving), " 0");
    EXPECT_EQ(Text(loss.txtXmin), " ");
    EXPECT_EQ(loss.Kept().Range.Xmax, 0);
}

}  // namespace
}  // namespace kv
