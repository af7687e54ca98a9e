// The backdrop, the title screen, the shared message form, the initials form and the help buttons.
#include <gtest/gtest.h>

#include <QTimer>

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screens/A01Title.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/Initial_Entry.h"
#include "core/screens/M00AllMsg.h"
#include "core/screens/screen_help.h"
#include "core/screens/shared_state.h"
#include "core/shell_test_support.h"
#include "core/shell_utilities.h"
#include "core/title_graphics.h"
#include "platform/ini/profile.h"
#include "platform/qt/help_viewer.h"

namespace kv {
namespace {

using Title = test::ShellTest;

// Leaving by the button differs from leaving by the close box: no message box appears and the
// program goes on.
TEST_F(Title, OkLeavesWithoutAQuestion) {
    Forms::Get<A01Title>().Show();
    Forms::Get<A01Title>().CmdOk->click();
    EXPECT_FALSE(Forms::Get<A01Title>().IsLoaded());
    EXPECT_FALSE(ProgramEnded());
    EXPECT_TRUE(Boxes().Shown().empty());
}

// A paced drawing lets the window's events through while it grows; the close box used meanwhile is
// answered once the drawing is complete, and nothing of the form is touched after it has gone.
TEST_F(Title, CloseBoxDuringTheDrawingAsksOnceTheDrawingIsDone) {
    DrawingPainter::SetPacing(DrawingPainter::Pacing::On);
    // The timer has no delay, so it fires as soon as events are processed. With pacing on that
    // happens inside Show, while the strokes are still being drawn.
    QTimer::singleShot(0, [] { Forms::Get<A01Title>().close(); });
    Forms::Get<A01Title>().Show();
    // Show has returned with the form still up, its last label filled in and no question asked, so
    // the close request was held back and did not cut the drawing short.
    EXPECT_TRUE(Forms::Get<A01Title>().Visible());
    EXPECT_EQ(Forms::Get<A01Title>().Label3->text(), "Brellon, Inc.");
    EXPECT_TRUE(Boxes().Shown().empty());
    // The expected box and its answer must be set up before Pump, since it is there that the
    // postponed close runs and asks.
    Boxes().Expect("Quit using Kestrava-4?", "Kestrava-4", vbNo);
    Pump();
    EXPECT_EQ(Boxes().Shown().size(), 1u);
    // Answering No keeps the program running, but the title still goes away.
    EXPECT_FALSE(Forms::Get<A01Title>().IsLoaded());
    EXPECT_FALSE(ProgramEnded());
}

// The animation stays on the form as strokes in its 640 x 480 scale, every line of the four passes in its
// pass's colour, so a repaint shows it again.
TEST_F(Title, TheAnimationIsKeptInTheFormsScale) {
    A01Title& t = Forms::Get<A01Title>();
    t.Show();
    const DrawingModel& d = t.Drawing();
    // Index of the current pass's first stroke. It moves on by the number of lines in each pass,
    // so the strokes must lie in the same order as the passes.
    size_t i = 0;
    for (const TitlePass& pass : TitleAnimation()) {
        ASSERT_LE(i + pass.lines.size(), d.Strokes().size());
        // Only the first and last line of each pass are compared, which is enough to show a shift
        // between passes. The last index is size() - 1, so a pass must hold at least one line.
        for (const size_t k : {size_t{0}, pass.lines.size() - 1}) {
            const Stroke& s = d.Strokes()[i + k];
            const TitleLine& l = pass.lines[k];
            EXPECT_EQ(s.Color, (Rgb{pass.red, pass.green, pass.blue}));
            // Strokes are stored in twips, so they are converted back to the form's scale before
            // the comparison. The tolerance allows for rounding on the way there and back.
            EXPECT_NEAR(d.FromTwipsX(s.X), l.x1, 1e-3);
            EXPECT_NEAR(d.FromTwipsY(s.Y), l.y1, 1e-3);
            EXPECT_NEAR(d.FromTwipsX(s.X2), l.x2, 1e-3);
            EXPECT_NEAR(d.FromTwipsY(s.Y2), l.y2, 1e-3);
        }
        i += pass.lines.size();
    }
    // After the last pass the index is the sum of all line counts. Equality means that no stroke
    // was added beyond the animation's own.
    EXPECT_EQ(i, d.Strokes().size());
    EXPECT_DOUBLE_EQ(d.ScaleWidth(), 640);
    EXPECT_DOUBLE_EQ(d.ScaleHeight(), 480);
}

// One answer to the quit question, and whether the program has ended after it.
struct QuitCase {
    int answer;
    bool ends;
};
class TitleCloseBox : public test::ShellTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(TitleCloseBox, AsksWhetherToQuit) {
    StartUpShowTitle();
    Boxes().Expect("Quit using Kestrava-4?", "Kestrava-4", GetParam().answer);
    Forms::Get<A01Title>().close();
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].style, vbQuestion | vbYesNoCancel);
    // The title is unloaded whatever the answer is. The answer decides only whether start-up goes
    // on.
    EXPECT_FALSE(Forms::Get<A01Title>().IsLoaded());
    EXPECT_EQ(ProgramEnded(), GetParam().ends);
    if (!GetParam().ends) {
        StandInForMainScreen();
        ASSERT_TRUE(StartUpTitleDone());
        StartUpSetUp();
        EXPECT_TRUE(RunLoopUntil([] { return Forms::VisibleCount() == 2; }));
    } else {
        // Nothing is saved on the way out.
        EXPECT_EQ(ReadIniString("DATA", "CurrentFile0", "", kIniFileName), "");
        EXPECT_EQ(Forms::VisibleCount(), 0);
    }
}

// Cancel counts as No here: only Yes ends the program.
INSTANTIATE_TEST_SUITE_P(Answers, TitleCloseBox,
                         ::testing::Values(QuitCase{vbYes, true}, QuitCase{vbNo, false},
                                           QuitCase{vbCancel, false}));

using Backdrop = test::ShellTest;

TEST_F(Backdrop, QuittingWritesTheRecentFilesAndEnds) {
    Forms::Get<B01BackDrop>().Show();
    // Only the first slot is filled. On the way out the unused slots are written too, as "[none]",
    // which the second read below shows.
    Rec.LastUsedFiles(0) = "/tmp/PISTON.KVW";
    Boxes().Expect("Are you sure you wish to quit? You will lose any unsaved data.", "Quit?", vbYes);
    Forms::Get<B01BackDrop>().close();
    EXPECT_TRUE(ProgramEnded());
    EXPECT_EQ(ReadIniString("DATA", "CurrentFile0", "", kIniFileName), "/tmp/PISTON.KVW");
    EXPECT_EQ(ReadIniString("DATA", "CurrentFile1", "", kIniFileName), "[none]");
}

TEST_F(Backdrop, StaysMaximisedAndFollowsTheWorkingScreen) {
    B01BackDrop& b = Forms::Get<B01BackDrop>();
    b.Show();
    EXPECT_EQ(b.WindowState(), vbMaximized);
    EXPECT_EQ(b.Label1->pos(), b.Label2->pos());
    // The backdrop does not accept the normal state and goes straight back to maximised.
    b.SetWindowState(vbNormal);
    EXPECT_EQ(b.WindowState(), vbMaximized);

    A01Title& t = Forms::Get<A01Title>();
    t.Show();
    // Minimising the working screen takes the backdrop down with it. Restoring the screen to
    // normal brings the backdrop back maximised, not normal.
    t.SetWindowState(vbMinimized);
    EXPECT_EQ(b.WindowState(), vbMinimized);
    t.SetWindowState(vbNormal);
    EXPECT_EQ(b.WindowState(), vbMaximized);
}

// --- the message form

using MessageForm = test::ShellTest;

struct Answer {
    const char* button;
    // The starting value 7 is neither of the values the buttons write, -1 and 0, so a 7 afterwards
    // means that the flag was not touched.
    int16_t yes, cancelled;  // flags afterwards, from MsgAnswerYes = 7 and MsgCancelled = 7 before
};

class MessageButtons : public test::ShellTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(MessageButtons, SetTheAnswerFlagsAndEndTheModalShow) {
    Rec.MsgAnswerYes = 7;
    Rec.MsgCancelled = 7;
    M00AllMsg& m = Forms::Get<M00AllMsg>();
    m.Load();
    m.Label1->setText("Pool this factor?");
    const std::string button = GetParam().button;
    // The handler has to be set before Show(vbModal), because that call does not return until the
    // form has been answered.
    OnModal<M00AllMsg>([button](M00AllMsg& f) {
        // "close" is not the name of a button. It stands for the window's close box, while the
        // other names are looked up among the form's child buttons.
        if (button == "close")
            f.close();
        else
            f.findChild<QPushButton*>(QString::fromStdString(button))->click();
    });
    m.Show(vbModal);
    // Answering hides the form but does not unload it. Its controls keep their text until the
    // caller unloads it.
    EXPECT_FALSE(m.isVisible());
    // The caller still reads the form, then unloads it.
    EXPECT_TRUE(m.IsLoaded());
    EXPECT_EQ(m.Label1->text(), "Pool this factor?");
    EXPECT_EQ(Rec.MsgAnswerYes, GetParam().yes);
    EXPECT_EQ(Rec.MsgCancelled, GetParam().cancelled);
    m.Unload();
    EXPECT_FALSE(m.IsLoaded());
}

// Yes and No set both flags, so an earlier cancel is cleared. Cancel leaves MsgAnswerYes at its
// old value, so a caller must look at MsgCancelled before it trusts the answer. OK writes neither
// flag.
INSTANTIATE_TEST_SUITE_P(Buttons, MessageButtons,
                         ::testing::Values(Answer{"CmdYes", -1, 0}, Answer{"CmdNo", 0, 0},
                                           Answer{"cmdCancel", 7, -1}, Answer{"cmdOk", 7, 7},
                                           // The close box answers Cancel, never an earlier answer.
                                           Answer{"close", 7, -1}));

TEST_F(MessageForm, HasItsDesignedCaptionsEachTimeItLoads) {
    M00AllMsg& m = Forms::Get<M00AllMsg>();
    m.Load();
    EXPECT_EQ(m.Caption(), std::string(59, ' ') + "(M00AllMsg)");
    EXPECT_EQ(m.Label2->text(), " ");
    EXPECT_EQ(m.Label7->text(), "Factor:");
    EXPECT_EQ(m.CmdYes->text(), "&Yes");
    // A caller may change the captions for its own question. The change must not outlive the
    // unload, or the next caller would get "Manual" in place of "&Yes".
    m.CmdYes->setText("Manual");
    m.Unload();
    m.Load();
    EXPECT_EQ(m.CmdYes->text(), "&Yes");
}

// --- the initials form

class Initials : public test::ShellTest {
  protected:
    void Enter(const QString& text, bool keep, bool ok = true) {
        // The handler captures copies and runs only when the form comes up modally, so it is set
        // before AskForInitialsIfWanted is called. With ok false the fields are still filled in,
        // but Cancel is clicked.
        OnModal<Initial_Entry>([=](Initial_Entry& f) {
            f.txtInitials->setText(text);
            f.ShowAgain->setChecked(keep);
            (ok ? f.cmdOk : f.cmdCancel)->click();
        });
        AskForInitialsIfWanted();
    }
};

TEST_F(Initials, EmptyEntryPrintsThreeBlanksAndAsksAgain) {
    App.AskInitials = -1;
    Enter("", false);
    // Three blanks are stored for printing, while InitialEntryState stays 0 to show that nothing
    // was entered. That is why the form comes up next time with an empty field and not with the
    // blanks.
    EXPECT_EQ(App.UserInitials, "   ");
    EXPECT_EQ(App.InitialEntryState, 0);
    EXPECT_EQ(App.AskInitials, -1);
    OnModal<Initial_Entry>([](Initial_Entry& f) {
        EXPECT_EQ(f.txtInitials->text(), "");
        f.cmdCancel->click();
    });
    AskForInitialsIfWanted();
}

TEST_F(Initials, EnteredInitialsComeBackSelectedAndKeepingThemStopsTheQuestion) {
    App.AskInitials = -1;
    Enter(" JS ", false);
    // The blanks around the initials are kept as typed, and the whole text comes back selected so
    // that typing replaces it.
    EXPECT_EQ(App.UserInitials, " JS ");
    EXPECT_EQ(App.InitialEntryState, -1);
    OnModal<Initial_Entry>([](Initial_Entry& f) {
        EXPECT_EQ(f.txtInitials->text(), " JS ");
        EXPECT_EQ(f.txtInitials->selectedText(), " JS ");
        EXPECT_FALSE(f.ShowAgain->isChecked());
        f.txtInitials->setText("KB");
        // Ticking ShowAgain turns the question off: AskInitials goes from -1 to 0 when OK is
        // clicked.
        f.ShowAgain->setChecked(true);
        f.cmdOk->click();
    });
    AskForInitialsIfWanted();
    EXPECT_EQ(App.UserInitials, "KB");
    EXPECT_EQ(App.AskInitials, 0);
    AskForInitialsIfWanted();  // no form: the watchdog would fail the test
    EXPECT_FALSE(Forms::Get<Initial_Entry>().IsLoaded());
}

TEST_F(Initials, CancelStoresNothing) {
    App.AskInitials = -1;
    // The text and the tick are both set before Cancel, so the checks show that neither of them is
    // taken over.
    Enter("XY", true, false);
    EXPECT_EQ(App.UserInitials, "");
    EXPECT_EQ(App.InitialEntryState, 0);
    EXPECT_EQ(App.AskInitials, -1);
}

}  // namespace
}  // namespace kv

// --- help from the screens

namespace kv {
namespace {

class ScreenHelp : public test::ShellTest {
  protected:
    void TearDown() override {
        // The help window is closed before the shared clean-up, so that its text cannot be read by
        // the next test.
        CloseHelpWindow();
        ShellTest::TearDown();
    }
};

TEST_F(ScreenHelp, OpensTheTopicInTheDataFolderTheIniNames) {
    WriteIni("[Paths]\nDataPath=" + std::string(qgetenv("KV_FIXTURES").constData()) + "/help/\n");
    // The screens' help file is looked for in the data folder; the fixture folder has none.
    ShowScreenHelp(help::FactorGrid);
    // The context number is recorded even though the help file could not be opened.
    EXPECT_EQ(Rec.HelpContext, 5);
    EXPECT_NE(HelpWindowText().find("KVWSCREN.hlp\" was not found"), std::string::npos);
    // The ini file now names the program's own data folder, so the contents topic can be found.
    WriteIni("[Paths]\nDataPath=" + std::string(qgetenv("KV_SOURCE_DIR").constData()) + "/data/\n");
    ShowMainHelp(kHelpContents, help::MainContents);
    // The text must be checked for being empty first, since an empty window would also pass the
    // search for "not found".
    EXPECT_FALSE(HelpWindowText().empty());
    EXPECT_EQ(HelpWindowText().find("not found"), std::string::npos);
}

}  // namespace
}  // namespace kv
