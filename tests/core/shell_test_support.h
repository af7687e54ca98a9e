#pragma once
// A fixture for the shell's screens: the screen-test fixture plus a fresh navigation loop, and the screens a
// test registers for next-screen codes taken back afterwards.
#include <fstream>
#include <map>
#include <string>

#include "core/screens/A01Title.h"
#include "core/screens/screen_registry.h"
#include "core/screens/startup.h"
#include "platform/ini/profile.h"
#include "support/screen_test.h"

namespace kv::test {

class MainStandIn : public Form {};

class ShellTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ResetNavigation();
    }
    void TearDown() override {
        for (auto& [code, old] : replaced_) RegisterScreen(code, old);
        replaced_.clear();
        ResetNavigation();
        DrawingPainter::SetPacing(DrawingPainter::Pacing::Default);
        ScreenTest::TearDown();
    }
    // Start-up ends in the main screen, whose first load reads the last experiment and reports a missing
    // one itself; tests of start-up put a plain window in its place.
    void StandInForMainScreen() { UseScreen<MainStandIn>(ScreenCode::C00MainScreen); }

    template <class F>
    void UseScreen(ScreenCode code) {
        ScreenFactory old = RegisterScreen(code, []() -> Form& { return Forms::Get<F>(); });
        replaced_.emplace(code, old);  // keeps the first, original entry
    }
    // Writes the INI file of the temporary configuration folder.
    void WriteIni(const std::string& text) { std::ofstream(ProgramConfigDir() + "/" + kIniFileName) << text; }

  private:
    std::map<ScreenCode, ScreenFactory> replaced_;
};

}  // namespace kv::test
