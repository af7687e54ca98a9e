#pragma once
// The number boxes of the screens, found as the sweeps of what reaches them find them: by what a box holds
// (typed_box.h's BoxHolds), so that a box added to a swept screen is swept too, and by the source files that
// make one, so that a screen added with one must join the sweeps.
#include <QLineEdit>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/basic/msgbox.h"
#include "support/screen_test.h"

class QWidget;

namespace kv::test {

// The number boxes of `form` that a user can reach: held to a key rule, named as a number, shown, editable.
std::vector<QLineEdit*> NumberBoxes(QWidget* form);

// The file names of the sources under src/ of the source tree that make a number box.
std::set<std::string> SourcesWithNumberBoxes();

// A sweep of number boxes: every message a screen shows is kept ("caption: text") and answered OK, so that a
// refusal can be read for the box it names.
class NumberBoxSweep : public ScreenTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    std::vector<std::string> shown_;
    std::function<void()> onMessage_;  // what a message brings on (a dialog shown again, to be answered)

  private:
    MsgBoxHandler oldMsg_;
};

}  // namespace kv::test
