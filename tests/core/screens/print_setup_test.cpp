// The graph print setup: the page dimensions it reads, its size bars and labels, where the graph sits on the
// paper, and the form driven through its controls.
#include "core/print_setup.h"

#include <gtest/gtest.h>

#include "core/screens/U01PrintSetup.h"
#include "core/screens/shared_state.h"
#include "platform/print/recording_surface.h"
#include "support/screen_test.h"

namespace kv {
namespace {

constexpr double kTol = 1e-9;

TEST(PrintSetup, DimensionsFollowTheOrientation) {
    RecordingSurface p;  // letter, 0.25 in margins all round
    const PrintDimensions portrait = GetPrintDimensions(p, vbPRORPortrait);
    EXPECT_NEAR(portrait.PrintPaperWidth, 8.5, kTol);
    EXPECT_NEAR(portrait.PrintPaperHeight, 11, kTol);
    EXPECT_NEAR(portrait.PrintAreaWidth, 8.0, kTol);
    EXPECT_NEAR(portrait.PrintAreaHeight, 10.5, kTol);
    const PrintDimensions landscape = GetPrintDimensions(p, vbPRORLandscape);
    EXPECT_NEAR(landscape.PrintPaperWidth, 11, kTol);
    EXPECT_NEAR(landscape.PrintAreaWidth, 10.5, kTol);
    EXPECT_NEAR(landscape.PrintAreaHeight, 8.0, kTol);
    EXPECT_EQ(p.Orientation(), vbPRORLandscape);  // the printer keeps it
    EXPECT_EQ(p.ScaleMode(), vbInches);
}

TEST(PrintSetup, SizeBarsAndTheirLabels) {
    EXPECT_EQ(SizeBarMaximum(8.0), 800);
    EXPECT_EQ(SizeBarMaximum(10.505), 1050);  // nearest, a half to the even neighbour
    EXPECT_EQ(SizeBarValue(4.0 * 500, 8.0), 400);
    EXPECT_EQ(SizeBarValue(9.0 * 500, 8.0), 800);  // cut to the printable extent
    EXPECT_EQ(SizeBarValue(0.125 * 500, 8.0), 12);
    struct Case {
        int value;
        const char* label;
    } cases[] = {{400, " 4"}, {425, " 4.25"}, {10, " .1"}, {1050, " 10.5"}};
    for (const Case& c : cases) EXPECT_EQ(SizeBarLabel(c.value), c.label);
}

TEST(PrintSetup, OffsetsAlignWithThePrintableAreaOrCentre) {
    // Letter portrait, a 4-inch graph: left at the margin, centred, right leaving the same margin.
    EXPECT_NEAR(GraphOffset(0, 8.5, 8.0, 4.0), 0.25, kTol);
    EXPECT_NEAR(GraphOffset(1, 8.5, 8.0, 4.0), 2.25, kTol);
    EXPECT_NEAR(GraphOffset(2, 8.5, 8.0, 4.0), 4.25, kTol);
    EXPECT_NEAR(8.5 - (GraphOffset(2, 8.5, 8.0, 4.0) + 4.0), GraphOffset(0, 8.5, 8.0, 4.0), kTol);
}

TEST(PrintSetup, AcceptStoresPositionsOrientationAndSize) {
    GraphPrintSettings s;
    AcceptGraphPrintSettings(s, 2, 0, vbPRORLandscape, 3000, 2000);
    EXPECT_EQ(s.GraphPrintHPos, 2);
    EXPECT_EQ(s.GraphPrintVPos, 0);
    EXPECT_EQ(s.GraphPrintOrientation, 1);
    EXPECT_EQ(s.PrintSetupAccepted, -1);
    EXPECT_DOUBLE_EQ(s.GraphPrintWidth, 6.0);
    EXPECT_DOUBLE_EQ(s.GraphPrintHeight, 4.0);
    AcceptGraphPrintSettings(s, 1, 1, vbPRORPortrait, 2000, 1500);
    EXPECT_EQ(s.GraphPrintOrientation, 0);
}

class PrintSetupScreen : public test::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        old_ = U01PrintSetup::SetPrinterForTests(&printer_);
        ResetGraphPrintSettings(GraphPrint);
    }
    void TearDown() override {
        U01PrintSetup::SetPrinterForTests(old_);
        ScreenTest::TearDown();
    }
    // Shows the form modally and runs `action` once it is up.
    void ShowAnd(std::function<void(U01PrintSetup&)> action) {
        OnModal<U01PrintSetup>([action](U01PrintSetup& f) { action(f); });
        Forms::Get<U01PrintSetup>().Show(vbModal);
        EXPECT_TRUE(ModalActionsDone());
    }

    RecordingSurface printer_;
    Surface* old_ = nullptr;
};

TEST_F(PrintSetupScreen, AcceptWithoutChangesStoresTheDefaults) {
    GraphPrint.GraphPrintWidth = 9;  // whatever an earlier graph left
    ShowAnd([](U01PrintSetup& f) {
        EXPECT_EQ(f.LblGrWd->text(), " 4");
        EXPECT_EQ(f.LblGrHt->text(), " 3");
        EXPECT_TRUE(f.OptHPos[1]->isChecked());
        EXPECT_TRUE(f.OptVPos[1]->isChecked());
        EXPECT_TRUE(f.OptOrient[0]->isChecked());
        // The page at 500 twips per inch, the graph centred on it.
        EXPECT_DOUBLE_EQ(f.PageShape().Width, 8.5 * 500);
        EXPECT_DOUBLE_EQ(f.PageShape().Height, 11 * 500);
        EXPECT_DOUBLE_EQ(f.GraphShape().Left, f.PageShape().Left + 2.25 * 500);
        EXPECT_DOUBLE_EQ(f.GraphShape().Top, f.PageShape().Top + 4.0 * 500);
        f.CmdAccept->click();
    });
    EXPECT_DOUBLE_EQ(GraphPrint.GraphPrintWidth, 4.0);
    EXPECT_DOUBLE_EQ(GraphPrint.GraphPrintHeight, 3.0);
    EXPECT_EQ(GraphPrint.GraphPrintHPos, 1);
    EXPECT_EQ(GraphPrint.GraphPrintVPos, 1);
    EXPECT_EQ(GraphPrint.GraphPrintOrientation, 0);
    EXPECT_EQ(GraphPrint.PrintSetupAccepted, -1);
    EXPECT_TRUE(Forms::Get<U01PrintSetup>().IsLoaded());  // hidden, not unloaded
}

TEST_F(PrintSetupScreen, EveryShowingStartsFromTheDefaults) {
    ShowAnd([](U01PrintSetup& f) {
        f.OptOrient[1]->click();
        f.HsbGrWd->setValue(600);
        f.HsbGrHt->setValue(400);
        f.OptHPos[0]->click();
        f.CmdAccept->click();
    });
    EXPECT_EQ(GraphPrint.GraphPrintOrientation, 1);
    EXPECT_DOUBLE_EQ(GraphPrint.GraphPrintWidth, 6.0);
    EXPECT_EQ(GraphPrint.GraphPrintHPos, 0);
    ShowAnd([](U01PrintSetup& f) {
        EXPECT_TRUE(f.OptOrient[0]->isChecked());
        EXPECT_EQ(f.HsbGrWd->value(), 400);
        EXPECT_EQ(f.HsbGrHt->value(), 300);
        EXPECT_TRUE(f.OptHPos[1]->isChecked());
        EXPECT_EQ(GraphPrint.PrintSetupAccepted, 0);
        f.CmdCancel->click();
    });
    EXPECT_EQ(GraphPrint.PrintSetupAccepted, 0);
}

TEST_F(PrintSetupScreen, LandscapeTurnsThePageAndCutsAWideGraph) {
    ShowAnd([](U01PrintSetup& f) {
        f.HsbGrHt->setValue(f.HsbGrHt->maximum());  // 10.5 in high in portrait
        EXPECT_EQ(f.HsbGrHt->value(), 1050);
        f.OptOrient[1]->click();
        EXPECT_DOUBLE_EQ(f.PageShape().Width, 11 * 500);
        EXPECT_DOUBLE_EQ(f.PageShape().Height, 8.5 * 500);
        EXPECT_EQ(f.HsbGrWd->maximum(), 1050);
        EXPECT_EQ(f.HsbGrHt->maximum(), 800);
        EXPECT_EQ(f.HsbGrHt->value(), 800);
        EXPECT_EQ(f.LblGrHt->text(), " 8");
        EXPECT_DOUBLE_EQ(f.GraphShape().Height, 8.0 * 500);
        EXPECT_TRUE(f.ShpGraph->isVisibleTo(&f));
        // Neither bar goes below 0.10 inch.
        f.HsbGrWd->setValue(0);
        EXPECT_EQ(f.HsbGrWd->value(), 10);
        f.CmdCancel->click();
    });
    EXPECT_EQ(printer_.Orientation(), vbPRORLandscape);  // Cancel leaves the printer turned
    EXPECT_EQ(GraphPrint.GraphPrintOrientation, 0);
    EXPECT_EQ(GraphPrint.PrintSetupAccepted, 0);
}

TEST_F(PrintSetupScreen, LeftAndRightLeaveEqualMargins) {
    ShowAnd([](U01PrintSetup& f) {
        f.OptHPos[0]->click();
        f.OptVPos[0]->click();
        const double left = f.GraphShape().Left - f.PageShape().Left;
        EXPECT_DOUBLE_EQ(left, 0.25 * 500);
        EXPECT_DOUBLE_EQ(f.GraphShape().Top - f.PageShape().Top, 0.25 * 500);
        f.OptHPos[2]->click();
        f.OptVPos[2]->click();
        const double right =
            f.PageShape().Width - (f.GraphShape().Left - f.PageShape().Left + f.GraphShape().Width);
        EXPECT_DOUBLE_EQ(right, left);
        EXPECT_DOUBLE_EQ(f.GraphShape().Top + f.GraphShape().Height, f.PageShape().Top + (11 - 0.25) * 500);
        f.CmdAccept->click();
    });
    EXPECT_EQ(GraphPrint.GraphPrintHPos, 2);
    EXPECT_EQ(GraphPrint.GraphPrintVPos, 2);
}

TEST_F(PrintSetupScreen, ClosingTheWindowPrintsNothing) {
    ShowAnd([](U01PrintSetup& f) { f.close(); });
    EXPECT_EQ(GraphPrint.PrintSetupAccepted, 0);
    EXPECT_FALSE(Forms::Get<U01PrintSetup>().IsLoaded());
}

}  // namespace
}  // namespace kv
