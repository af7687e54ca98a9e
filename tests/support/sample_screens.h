#pragma once
// Screen tests driven as a user drives the program over the sample experiments of data/samples/: the INI
// file points at the source tree's data, a sample is read as File > Open reads it, a menu item of the main
// screen is chosen, and keys are typed as a keyboard gives them.
#include <QAction>
#include <QWidget>
#include <string>

#include "core/screen_codes.h"
#include "core/screens/C00MainScreen.h"
#include "support/screen_test.h"

namespace kv::test {

// The source tree (KV_SOURCE_DIR), whose data/ the program reads.
std::string SourceDir();

// Keys as a keyboard gives them: to the window that has the keyboard, once it is active. "{Enter}", "{Tab}",
// "{S-Tab}", "{Up}", "{Down}", "{Left}", "{Right}", "{C-Left}", "{C-Right}" and "{Esc}" name keys; any other
// character types itself.
void Keys(QWidget& form, const std::string& script);

class SampleScreenTest : public ScreenTest {
  protected:
    void SetUp() override;

  public:
    // A sample experiment read as File > Open reads it.
    static void OpenSample(const char* name);
    static void ShowMain();
    // Chooses a menu item of the main screen, which hands on to the screen of `code`; answers that screen.
    template <class F>
    static F& Choose(const char* item, ScreenCode code) {
        ShowMain();
        QAction* a = Forms::Get<C00MainScreen>().Menu(item);
        EXPECT_TRUE(a && a->isEnabled()) << item;
        if (a) a->trigger();
        Pump();
        return Next<F>(code);
    }
};

}  // namespace kv::test
