// The graph print setup form driven through its controls (its computations: tests/core/print_setup_test.cpp).
#include "core/print_setup.h"

#include <gtest/gtest.h>

#include "core/screens/U01PrintSetup.h"
#include "core/screens/shared_state.h"
#include "platform/print/recording_surface.h"
#include "support/screen_test.h"

namespace kv {
namespace {

// Drives the graph print setup form modally through its own controls and checks what it leaves in
// the shared GraphPrint record. The fixture puts a recording surface in place of the printer and
// resets GraphPrint before each test, so no test sees another's choices. Each test passes ShowAnd
// an action that works the controls and ends the modal showing by Accept, Cancel or closing the
// window. The test then reads GraphPrint, where PrintSetupAccepted is -1 after Accept and 0
// otherwise.
class PrintSetupScreen : public test::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The call hands back the surface used until now. TearDown needs it, because the form
        // would otherwise keep a pointer to printer_ after the fixture is gone.
        old_ = U01PrintSetup::SetPrinterForTests(&printer_);
        ResetGraphPrintSettings(GraphPrint);
    }
    void TearDown() override {
        U01PrintSetup::SetPrinterForTests(old_);
        ScreenTest::TearDown();
    }
    // Shows the form modally and runs `action` once it is up.
    void ShowAnd(std::function<void(U01PrintSetup&)> action) {
        // Registered before Show, since a modal Show returns only when the form has closed. The
        // action must therefore close the form itself.
        OnModal<U01PrintSetup>([action](U01PrintSetup& f) { action(f); });
        Forms::Get<U01PrintSetup>().Show(vbModal);
        // Without this check a form that never came up would pass, as the expectations inside the
        // action would simply not run.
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
        // Centring a 4 by 3 inch graph on 8.5 by 11 paper leaves (8.5 - 4) / 2 = 2.25 inches at
        // the left and (11 - 3) / 2 = 4 inches at the top.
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
        // The bars count hundredths of an inch, so 600 is stored as a width of 6.0.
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
        // The first showing left -1 here. The flag is already cleared while the form is up, so a
        // later Cancel cannot pass for the earlier Accept.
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
        // The limits are the page less 0.25 inch on either side: 11 - 0.5 = 10.5 across and 8.5 -
        // 0.5 = 8 down. The height of 1050 no longer fits and is pulled down to 800.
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
        // What remains of the page width after the graph's offset from the page edge and the
        // graph's own width.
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
    // Closing the window unloads the form, whereas Accept only hides it.
    EXPECT_FALSE(Forms::Get<U01PrintSetup>().IsLoaded());
}

}  // namespace
}  // namespace kv
