#pragma once
// The learning aids' screen tests: the design tests' fixture (an INI file naming the installed data folder,
// or a folder of the test's own) with the main screen brought up as the navigation loop does, and its menu
// items chosen as a user chooses them.
#include <QAction>
#include <string>

#include "core/screen_codes.h"
#include "core/screens/C00MainScreen.h"
#include "core/screens/startup.h"
#include "design/design_fixture.h"

namespace kv::test {

class LearningTest : public DesignTest {
  protected:
    static C00MainScreen& ShowMain() {
        Rec.WhichForm = ScreenCode::C00MainScreen;
        CaseForms();
        Pump();
        return Forms::Get<C00MainScreen>();
    }
    // Chooses an item of the main screen's menus, which must be enabled.
    static void Choose(const char* name) {
        QAction* a = Forms::Get<C00MainScreen>().Menu(name);
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isEnabled()) << name << " is greyed";
        a->trigger();
        Pump();
    }
};

}  // namespace kv::test
