#pragma once
// What the main screen and the navigation loop can reach, registered by the subsystem that owns it, from its
// own source file, so that the main screen includes no other subsystem's screens.
//
// A loop screen registers under its next-screen code (core/screen_codes.h):
//     KV_REGISTER_SCREEN(ScreenCode::DM01InnArray, DM01InnArray);
// A code without a registered screen shows the main screen.
//
// A modal menu command or a report registers under the object name of its main-screen menu item:
//     KV_REGISTER_MENU_COMMAND(MnuReport_ANOVA, ReportMenuPrintAnova);
// The main screen runs it when the item is chosen; an item with neither a handler of the main screen nor a
// registered command is greyed.
//
// A command that one screen offers and another subsystem provides (the optimum's graph and Variation buttons,
// the ANOVA's graphs, the links between the noise screens) registers under its name in screen_commands.h:
//     KV_REGISTER_SCREEN_COMMAND(kStackedGraphCommand, ShowStackedGraph);
// The screen that offers it runs it by that name and keeps its button disabled while none is registered.
#include <functional>
#include <string>
#include <vector>

#include "core/screen_codes.h"
#include "platform/qt/form.h"

namespace kv {

using ScreenFactory = std::function<Form&()>;

// Sets the screen of a code and returns the one it replaces (empty when none); an empty factory removes it.
ScreenFactory RegisterScreen(ScreenCode code, ScreenFactory factory);
// The screen of a code, or an empty factory.
ScreenFactory FindScreen(ScreenCode code);
// The codes that have a screen, in order.
std::vector<ScreenCode> RegisteredScreenCodes();
// Unloads the screen of a code when it is loaded (running its unload handlers); nothing otherwise.
void UnloadScreenByCode(ScreenCode code);

template <class F>
bool RegisterScreenClass(ScreenCode code) {
    RegisterScreen(code, []() -> Form& { return Forms::Get<F>(); });
    return true;
}

using MenuCommand = std::function<void()>;

// Sets the command of a main-screen menu item and returns the one it replaces; an empty command removes it.
MenuCommand RegisterMenuCommand(const std::string& item, MenuCommand command);
// The command of a menu item, or an empty one.
MenuCommand FindMenuCommand(const std::string& item);

using ScreenCommand = std::function<void()>;

// Sets a cross-screen command and returns the one it replaces; an empty command removes it.
ScreenCommand RegisterScreenCommand(const std::string& name, ScreenCommand command);
// Whether a command is registered under the name.
bool HasScreenCommand(const std::string& name);
// Runs the command of the name; false when none is registered.
bool RunScreenCommand(const std::string& name);

// Puts another command in place of a registered one while it lives (a test that stands in for a screen of
// another subsystem), and the registered one back afterwards.
class ScopedScreenCommand {
  public:
    ScopedScreenCommand(std::string name, ScreenCommand command);
    ~ScopedScreenCommand();
    ScopedScreenCommand(const ScopedScreenCommand&) = delete;
    ScopedScreenCommand& operator=(const ScopedScreenCommand&) = delete;

  private:
    std::string name_;
    ScreenCommand kept_;
};

}  // namespace kv

#define KV_REGISTER_SCREEN(code, FormClass)                               \
    [[maybe_unused]] static const bool kv_screen_registered_##FormClass = \
        ::kv::RegisterScreenClass<FormClass>(code)

#define KV_REGISTER_SCREEN_COMMAND(name, function)                    \
    [[maybe_unused]] static const bool kv_screen_command_##function = \
        (::kv::RegisterScreenCommand(name, [] { function(); }), true)

#define KV_REGISTER_MENU_COMMAND(item, function)                \
    [[maybe_unused]] static const bool kv_menu_command_##item = \
        (::kv::RegisterMenuCommand(#item, [] { function(); }), true)
