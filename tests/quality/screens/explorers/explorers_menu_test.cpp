// The explorers are reached from the Loss/Savings menu, each over the main screen until its Return; a curve
// that is growing on screen never holds up the Return.
#include <QTimer>

#include "core/screens/screen_registry.h"
#include "quality/explorers/screens/L05LossPlotManipulations.h"
#include "quality/explorers/screens/L05LossSdvRelations.h"
#include "quality/explorers/screens/L06LossCapabilityRelations.h"
#include "quality/explorers/screens/L06NDPlots.h"
#include "support/screen_test.h"

namespace kv {
namespace {

class ExplorersMenuTest : public test::ScreenTest {
  protected:
    template <class F>
    void ExpectShownBy(const char* item) {
        const MenuCommand command = FindMenuCommand(item);
        ASSERT_TRUE(command) << item;
        bool shown = false;
        OnModal<F>([&](F& f) {
            shown = f.isVisible();
            f.Command1->click();
        });
        command();
        EXPECT_TRUE(shown) << item;
        EXPECT_FALSE(Forms::IsLoaded<F>()) << item;
    }
};

TEST_F(ExplorersMenuTest, EachItemShowsItsExplorer) {
    ExpectShownBy<L05LossPlotManipulations>("MnuLoss_Manipulations");
    ExpectShownBy<L05LossSdvRelations>("MnuLoss_CpkRelations");
    ExpectShownBy<L06LossCapabilityRelations>("MnuLoss_Relations");
    ExpectShownBy<L06NDPlots>("MnuLoss_NdPlots");
}

TEST_F(ExplorersMenuTest, ReturnWhileTheCurveGrowsClosesAtOnce) {
    DrawingPainter::SetPacing(DrawingPainter::Pacing::On);
    L05LossSdvRelations& f = Forms::Get<L05LossSdvRelations>();
    f.Show();
    Pump();
    bool growing = false, secondPlotIgnored = false, closedWhileGrowing = false;
    QTimer::singleShot(100, &f, [&] {
        growing = f.Revealing();
        const size_t strokes = f.Drawing().Strokes().size();
        f.cmdLoss->click();  // a second plot waits for none: it is not started
        secondPlotIgnored = f.Drawing().Strokes().size() == strokes;
        f.Command1->click();
        closedWhileGrowing = !f.IsLoaded();
    });
    f.cmdLoss->click();
    EXPECT_TRUE(growing);
    EXPECT_TRUE(secondPlotIgnored);
    EXPECT_TRUE(closedWhileGrowing);
    EXPECT_TRUE(f.Drawing().Strokes().empty()) << "the drawing goes with the screen";
    DrawingPainter::SetPacing(DrawingPainter::Pacing::Default);
}

}  // namespace
}  // namespace kv
