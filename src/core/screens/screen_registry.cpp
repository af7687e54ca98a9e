#include "core/screens/screen_registry.h"

#include <map>

namespace kv {

namespace {
// Built on first use: registrations run from static initialisers in any order.
std::map<int, ScreenFactory>& Table() {
    static std::map<int, ScreenFactory> t;
    return t;
}
}  // namespace

ScreenFactory RegisterScreen(int code, ScreenFactory factory) {
    auto& t = Table();
    ScreenFactory old;
    if (auto it = t.find(code); it != t.end()) {
        old = std::move(it->second);
        t.erase(it);
    }
    if (factory) t[code] = std::move(factory);
    return old;
}

ScreenFactory FindScreen(int code) {
    auto& t = Table();
    auto it = t.find(code);
    return it == t.end() ? ScreenFactory() : it->second;
}

void UnloadScreenByCode(int code) {
    if (ScreenFactory f = FindScreen(code)) {
        Form& form = f();
        if (form.IsLoaded()) form.Unload();
    }
}

}  // namespace kv
