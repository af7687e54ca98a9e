#pragma once
// The screens the navigation loop can show, by next-screen code. Each screen registers itself in its own
// source file:
//     KV_REGISTER_SCREEN(4, DM01InnArray);
// A code without a registered screen shows the main screen.
#include <functional>

#include "platform/qt/form.h"

namespace kv {

using ScreenFactory = std::function<Form&()>;

// Sets the screen of a code and returns the one it replaces (empty when none); an empty factory removes it.
ScreenFactory RegisterScreen(int code, ScreenFactory factory);
// The screen of a code, or an empty factory.
ScreenFactory FindScreen(int code);
// Unloads the screen of a code when it is loaded (running its unload handlers); nothing otherwise.
void UnloadScreenByCode(int code);

template <class F>
bool RegisterScreenClass(int code) {
    RegisterScreen(code, []() -> Form& { return Forms::Get<F>(); });
    return true;
}

}  // namespace kv

#define KV_REGISTER_SCREEN(code, FormClass)                               \
    [[maybe_unused]] static const bool kv_screen_registered_##FormClass = \
        ::kv::RegisterScreenClass<FormClass>(code)
