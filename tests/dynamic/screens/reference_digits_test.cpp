// The reference point is kept as a single, and the analysis and the file find its signal level again as the
// level nearest the figure the single shows. A level that two signal values agreeing in their first seven
// significant digits leave no longer found so is refused, saying why, and the user stays on the screen; a
// level the kept figure still tells apart is taken.
#include <gtest/gtest.h>

#include "core/kept_digits.h"
#include "dynamic/screens/DCEquation.h"
#include "dynamic/screens/dynamic_screen_fixture.h"

namespace kv {
namespace {

using ReferenceDigits = test::DynamicScreenTest;

TEST_F(ReferenceDigits, ALevelItsKeptFigureCannotTellFromAnotherIsRefused) {
    SetDynamic({1000000.1, 1000000.2, 1000005}, {"Cold"}, 2);
    Rec.EditMode = "EDIT";
    Rec.WhichForm = ScreenCode::DCEquation;
    DCEquation& s = Next<DCEquation>(ScreenCode::DCEquation);
    s.OptRef->click();
    ASSERT_EQ(s.Combo1->count(), 3);
    s.Combo1->setCurrentIndex(1);
    Boxes().Expect(
        "The reference point holds about seven significant digits, and is kept as the nearest figure it can "
        "hold. Typed as \"1000000.2\", it is kept as 1000000, which cannot be told from signal level 1 "
        "(1000000.1). To refer to this level, enter the signal values in other units, or less a value common "
        "to all of them, so that they differ within their first seven significant digits.",
        kDigitsNotKeptCaption, vbOK);
    s.CmdOk->click();
    Boxes().Verify();
    EXPECT_TRUE(s.IsLoaded()) << "the user stays with the choice as it was";
    EXPECT_EQ(Rec.DCEquationType, 1) << "nothing stored";

    // Level 1 is kept as 1000000 too, but that figure is still nearest to it.
    s.Combo1->setCurrentIndex(0);
    s.CmdOk->click();
    EXPECT_FALSE(s.IsLoaded());
    EXPECT_EQ(Rec.DCEquationType, 2);
    EXPECT_EQ(Rec.DCReference, 1000000.1f);
}

}  // namespace
}  // namespace kv
