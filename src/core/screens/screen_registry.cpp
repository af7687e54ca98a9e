#include "core/screens/screen_registry.h"

#include <map>
#include <string>
#include <vector>

namespace kv {

namespace {
// Built on first use: registrations run from static initialisers in any order.
std::map<ScreenCode, ScreenFactory>& Table() {
    static std::map<ScreenCode, ScreenFactory> t;
    return t;
}
std::map<std::string, MenuCommand>& Commands() {
    static std::map<std::string, MenuCommand> t;
    return t;
}
std::map<std::string, ScreenCommand>& CrossScreenCommands() {
    static std::map<std::string, ScreenCommand> t;
    return t;
}

// Puts a value in a table under a key, or takes the key out for an empty value; answers the old value.
template <class Key, class Value>
Value Replace(std::map<Key, Value>& t, const Key& key, Value value) {
    Value old;
    if (auto it = t.find(key); it != t.end()) {
        old = std::move(it->second);
        t.erase(it);
    }
    if (value) t[key] = std::move(value);
    return old;
}

template <class Key, class Value>
Value Lookup(const std::map<Key, Value>& t, const Key& key) {
    auto it = t.find(key);
    return it == t.end() ? Value() : it->second;
}
}  // namespace

ScreenFactory RegisterScreen(ScreenCode code, ScreenFactory factory) {
    return Replace(Table(), code, std::move(factory));
}

ScreenFactory FindScreen(ScreenCode code) { return Lookup(Table(), code); }

std::vector<ScreenCode> RegisteredScreenCodes() {
    std::vector<ScreenCode> codes;
    for (const auto& [code, factory] : Table()) codes.push_back(code);
    return codes;
}

MenuCommand RegisterMenuCommand(const std::string& item, MenuCommand command) {
    return Replace(Commands(), item, std::move(command));
}

MenuCommand FindMenuCommand(const std::string& item) { return Lookup(Commands(), item); }

ScreenCommand RegisterScreenCommand(const std::string& name, ScreenCommand command) {
    return Replace(CrossScreenCommands(), name, std::move(command));
}

bool HasScreenCommand(const std::string& name) {
    return static_cast<bool>(Lookup(CrossScreenCommands(), name));
}

bool RunScreenCommand(const std::string& name) {
    // A copy: the command may replace itself (a screen unloads and registers again) while it runs.
    ScreenCommand command = Lookup(CrossScreenCommands(), name);
    if (!command) return false;
    command();
    return true;
}

ScopedScreenCommand::ScopedScreenCommand(std::string name, ScreenCommand command)
    : name_(std::move(name)), kept_(RegisterScreenCommand(name_, std::move(command))) {}

ScopedScreenCommand::~ScopedScreenCommand() { RegisterScreenCommand(name_, std::move(kept_)); }

void UnloadScreenByCode(ScreenCode code) {
    if (ScreenFactory f = FindScreen(code)) {
        Form& form = f();
        if (form.IsLoaded()) form.Unload();
    }
}

}  // namespace kv
