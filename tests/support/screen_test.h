#pragma once
// The fixture of every screen test: a temporary HOME and configuration folder, all shared state reset
// (core/screens/shared_state.h), a message-box script, a watchdog that fails the test and closes a modal
// window left open instead of hanging, and every form unloaded and deleted afterwards.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "core/screen_codes.h"
#include "platform/qt/form.h"
#include "support/box_script.h"

namespace kv::test {

class ScreenTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    BoxScript& Boxes() { return *script_; }
    // The temporary home folder and the configuration folder under it (where the INI file lives).
    std::string HomeDir() const;
    std::string ConfigDir() const;
    // The program's folder in the configuration folder (created).
    std::string ProgramConfigDir() const;

    // Answers the next form shown modally, from inside its modal loop. The form must be of type F; the action
    // must hide or unload it (or the watchdog will, failing the test).
    template <class F>
    void OnModal(std::function<void(F&)> action) {
        modalActions_.push_back({typeid(F).name(), [action](Form& f) {
                                     auto* typed = dynamic_cast<F*>(&f);
                                     if (!typed) return false;
                                     action(*typed);
                                     return true;
                                 }});
    }
    bool ModalActionsDone() const { return modalActions_.empty(); }

    // Processes pending events (and deletes what is waiting for deletion).
    static void Pump();
    // Types `text` into `w` as the keyboard gives it, one key per character with the character's text (any
    // character, an emoji's two halves in one key).
    static void TypeKeys(QWidget* w, const QString& text);

    // What the navigation loop does: shows the screen of the next-screen code, which must be of type F.
    template <class F>
    static F& Next(ScreenCode code) {
        EXPECT_EQ(CurrentCode(), code);
        Form& f = ShowScreenOf(code);
        auto* typed = dynamic_cast<F*>(&f);
        EXPECT_NE(typed, nullptr);
        return *typed;
    }
    // The next-screen code now set, and the screen of a code shown (a failed expectation when none is
    // registered; the main screen then stands in).
    static ScreenCode CurrentCode();
    static Form& ShowScreenOf(ScreenCode code);

    // How long a modal window may stay up before the watchdog closes it. Generous, because a test that prints
    // from inside a modal screen keeps it up for seconds on a loaded machine with the sanitizers; a window
    // nobody answers still fails the test, only later.
    int watchdogMs_ = 20000;

  private:
    struct ModalAction {
        std::string typeName;
        std::function<bool(Form&)> run;
    };
    void OnModalShown(Form& f);
    void Watch();

    std::unique_ptr<QTemporaryDir> home_;
    QByteArray oldHome_, oldConfig_;
    bool hadHome_ = false, hadConfig_ = false;
    std::unique_ptr<BoxScript> script_;
    std::deque<ModalAction> modalActions_;
    std::unique_ptr<QTimer> watchdog_;
    QWidget* watched_ = nullptr;
    qint64 watchedSince_ = 0;
    EndHandler oldEnd_;
};

// Escape as the keyboard gives it: to the control of `form` with the focus, from which an unused key goes on
// to its window.
void PressEscape(QWidget& form);
// Chooses Paste on the menu a right click on `target` brings up (a box's own, or the one its screen gives
// it), and closes the menu; false, with a failure, where there is no such menu or no Paste on it.
bool PasteByMenu(QWidget* target);

}  // namespace kv::test
