// The Qt message boxes and the test script that stands in for them.
#include "platform/qt/message_boxes.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "support/box_script.h"

namespace kv {
namespace {

// Runs `action` on the message box once it is up.
void WithBox(std::function<void(QMessageBox&)> action) {
    // The call that shows a box blocks until it is answered, so this must come first: the zero
    // timer waits in the event queue and fires inside the box's own event loop. The action is
    // captured by copy because WithBox has returned by then.
    QTimer::singleShot(0, [action] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no message box";
            return;
        }
        action(*box);
    });
}

// One set of buttons and the answer expected when the box is closed without a click.
struct CloseCase {
    int style;
    int answer;
};

class CloseBoxAnswer : public ::testing::TestWithParam<CloseCase> {};

TEST_P(CloseBoxAnswer, ClosingTheBoxGivesTheSafeAnswer) {
    WithBox([](QMessageBox& b) { b.close(); });
    EXPECT_EQ(ShowQtMessageBox("Quit?", GetParam().style | vbQuestion, "Kestrava-4"), GetParam().answer);
}

// Closing answers Cancel where there is such a button, No for Yes/No, Abort for
// Abort/Retry/Ignore, and OK when it is the sole button.
INSTANTIATE_TEST_SUITE_P(Styles, CloseBoxAnswer,
                         ::testing::Values(CloseCase{vbOKOnly, vbOK}, CloseCase{vbOKCancel, vbCancel},
                                           CloseCase{vbYesNo, vbNo}, CloseCase{vbYesNoCancel, vbCancel},
                                           CloseCase{vbRetryCancel, vbCancel},
                                           CloseCase{vbAbortRetryIgnore, vbAbort}));

TEST(QtMessageBox, ShowsTextCaptionIconAndDefaultButtonAndAnswersTheClickedButton) {
    WithBox([](QMessageBox& b) {
        EXPECT_EQ(b.windowTitle(), "Quit?");
        EXPECT_EQ(b.text(), "line one\nline two");
        EXPECT_EQ(b.icon(), QMessageBox::Question);
        // vbDefaultButton2 picks the second button, which is No in a Yes/No box.
        EXPECT_EQ(b.defaultButton(), b.button(QMessageBox::No));
        b.button(QMessageBox::Yes)->click();
    });
    // The "\n\r" pair must come out as a single line break, as the text checked above shows.
    EXPECT_EQ(ShowQtMessageBox("line one\n\rline two", vbYesNo | vbQuestion | vbDefaultButton2, "Quit?"),
              vbYes);
}

TEST(QtMessageBox, IsAsWideAsItsCaptionOverAShortText) {
    WithBox([](QMessageBox& b) {
        // "Print?" alone would give a narrower box, so the caption has to set the least width.
        EXPECT_GE(b.width(), b.fontMetrics().horizontalAdvance("Print Confirmation") + kTitleBarAllowance);
        b.button(QMessageBox::No)->click();
    });
    EXPECT_EQ(ShowQtMessageBox("Print?", vbYesNo, "Print Confirmation"), vbNo);
}

TEST(BoxScript, AnswersExpectedBoxesInOrderByExactTextOrPart) {
    test::BoxScript script;
    script.Expect("Are you sure", "Quit?", vbNo).Expect("Saved.", "", vbOK).ExpectInput("Name", "", "ABC");
    EXPECT_EQ(MsgBox("Are you sure you wish to quit?", vbYesNo, "Quit?"), vbNo);
    EXPECT_EQ(MsgBox("Saved.", vbOKOnly, "anything"), vbOK);
    EXPECT_EQ(InputBox("Name:", "t", "x"), "ABC");
    EXPECT_TRUE(script.Done());
    // Input boxes count too, hence three. The assertion stops the test before an empty list could
    // be indexed.
    ASSERT_EQ(script.Shown().size(), 3u);
    EXPECT_EQ(script.Shown()[0].style, vbYesNo);
}

int g_answer = 0;

TEST(BoxScript, UnexpectedOrWrongBoxFailsAndAnswersAsClosed) {
    test::BoxScript script;
    EXPECT_NONFATAL_FAILURE(g_answer = MsgBox("Surprise", vbYesNoCancel, "c"), "unexpected message box");
    EXPECT_EQ(g_answer, vbCancel);
    // The scripted vbYes must not leak out: a box with another text gets vbNo, the answer of a
    // closed Yes/No box.
    script.Expect("Other text", "c", vbYes);
    EXPECT_NONFATAL_FAILURE(g_answer = MsgBox("Surprise", vbYesNo, "c"), "but got");
    EXPECT_EQ(g_answer, vbNo);
    // Drops the earlier expectation, so that Verify has just the next one to report.
    script.Clear();
    script.Expect("Never shown", "", vbOK);
    EXPECT_NONFATAL_FAILURE(script.Verify(), "never shown");
}

}  // namespace
}  // namespace kv
