// The forms run-time: default instances, load and unload with their handlers, modal showing, geometry.
#include "platform/qt/form.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <utility>

#include "platform/basic/vb_error.h"
#include "platform/qt/hourglass_guard.h"
#include "support/screen_test.h"

namespace kv {
namespace {

class Probe : public Form {
  public:
    // Survives Unload, as a form-level variable does.
    int counter = 0;
    std::vector<std::string> log;
    int cancelQuery = 0, cancelUnload = 0;
    int lastMode = -1;
    bool failLoad = false;
    QPushButton* cmdOk = nullptr;

  protected:
    void CreateControls() override {
        log.push_back("create");
        SetCaption("Probe");
        resize(300, 200);
        cmdOk = new QPushButton("OK", this);
        connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    }
    void Form_Load() override {
        log.push_back("load");
        ++counter;
        if (failLoad) throw VbError(13, "Type mismatch");
    }
    void Form_QueryUnload(int& cancel, int mode) override {
        log.push_back("query");
        lastMode = mode;
        cancel = cancelQuery;
    }
    void Form_Unload(int& cancel) override {
        log.push_back("unload");
        cancel = cancelUnload;
    }
    void cmdOk_Click() { Unload(); }
};

class Other : public Form {};

using FormTest = test::ScreenTest;

TEST_F(FormTest, DefaultInstanceLoadsOnShowAndCountsAsVisible) {
    Probe& p = Forms::Get<Probe>();
    EXPECT_EQ(&p, &Forms::Get<Probe>());
    EXPECT_FALSE(p.IsLoaded());
    EXPECT_EQ(p.cmdOk, nullptr);
    p.Show();
    EXPECT_TRUE(p.IsLoaded());
    EXPECT_TRUE(p.Visible());
    EXPECT_EQ(p.log, (std::vector<std::string>{"create", "load"}));
    Forms::Get<Other>().Show();
    EXPECT_EQ(Forms::VisibleCount(), 2);
    p.Hide();
    EXPECT_TRUE(p.IsLoaded());
    EXPECT_EQ(Forms::VisibleCount(), 1);
    // Showing again does not load again.
    p.Show();
    EXPECT_EQ(p.counter, 1);
}

TEST_F(FormTest, UnloadDestroysControlsButKeepsFormVariables) {
    Probe& p = Forms::Get<Probe>();
    p.Show();
    QPointer<QPushButton> oldButton = p.cmdOk;
    ASSERT_TRUE(p.Unload());
    EXPECT_EQ(p.lastMode, vbFormCode);
    EXPECT_FALSE(p.IsLoaded());
    EXPECT_FALSE(p.isVisible());
    Pump();
    EXPECT_TRUE(oldButton.isNull());
    EXPECT_TRUE(p.findChildren<QPushButton*>().isEmpty());
    p.Show();
    EXPECT_EQ(p.counter, 2);
    EXPECT_NE(p.cmdOk, nullptr);
    EXPECT_EQ(p.findChildren<QPushButton*>().size(), 1);
}

TEST_F(FormTest, EitherUnloadHandlerCanCancel) {
    Probe& p = Forms::Get<Probe>();
    p.Show();
    p.cancelQuery = 1;
    EXPECT_FALSE(p.Unload());
    EXPECT_TRUE(p.Visible());
    p.cancelQuery = 0;
    p.cancelUnload = 1;
    p.log.clear();
    EXPECT_FALSE(p.Unload());
    EXPECT_EQ(p.log, (std::vector<std::string>{"query", "unload"}));
    EXPECT_TRUE(p.Visible());
    p.cancelUnload = 0;
    EXPECT_TRUE(p.Unload());
    // Unloading a form that is not loaded runs nothing.
    p.log.clear();
    EXPECT_TRUE(p.Unload());
    EXPECT_TRUE(p.log.empty());
}

TEST_F(FormTest, CloseBoxTakesTheUnloadPathWithItsReason) {
    Probe& p = Forms::Get<Probe>();
    p.Show();
    p.cancelQuery = 1;
    p.close();
    EXPECT_EQ(p.lastMode, vbFormControlMenu);
    EXPECT_TRUE(p.Visible());
    p.cancelQuery = 0;
    p.close();
    EXPECT_FALSE(p.IsLoaded());
}

TEST_F(FormTest, FailingLoadLeavesFormUnloadedAndPassesTheErrorOn) {
    Probe& p = Forms::Get<Probe>();
    p.failLoad = true;
    EXPECT_THROW(p.Show(), VbError);
    EXPECT_FALSE(p.IsLoaded());
    EXPECT_EQ(Forms::VisibleCount(), 0);
    p.failLoad = false;
    p.Show();
    EXPECT_TRUE(p.Visible());
}

TEST_F(FormTest, ModalShowReturnsWhenAButtonUnloadsTheForm) {
    Probe& p = Forms::Get<Probe>();
    OnModal<Probe>([](Probe& f) {
        EXPECT_TRUE(f.IsModalShowing());
        f.cmdOk->click();
    });
    p.Show(vbModal);
    EXPECT_FALSE(p.IsLoaded());
    EXPECT_FALSE(p.IsModalShowing());
    Pump();
}

TEST_F(FormTest, ShowingAVisibleFormModallyIsError400) {
    Probe& p = Forms::Get<Probe>();
    p.Show();
    try {
        p.Show(vbModal);
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.Number(), 400);
    }
}

TEST_F(FormTest, WatchdogClosesAModalFormNobodyAnswers) {
    watchdogMs_ = 200;
    EXPECT_NONFATAL_FAILURE(Forms::Get<Other>().Show(vbModal), "modal window stayed open");
    EXPECT_FALSE(Forms::Get<Other>().isVisible());
}

TEST_F(FormTest, EndUnloadsEverythingWithoutHandlers) {
    Probe& p = Forms::Get<Probe>();
    p.Show();
    p.cancelQuery = 1;  // would refuse a normal unload
    p.log.clear();
    End();
    EXPECT_TRUE(ProgramEnded());
    EXPECT_FALSE(p.IsLoaded());
    EXPECT_TRUE(p.log.empty());
}

TEST_F(FormTest, DestroyAllGivesFreshInstances) {
    Forms::Get<Probe>().counter = 7;
    Forms::DestroyAll();
    EXPECT_EQ(Forms::Find<Probe>(), nullptr);
    EXPECT_EQ(Forms::Get<Probe>().counter, 0);
}

TEST_F(FormTest, TwipsFollowTheLogicalDpi) {
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    EXPECT_EQ(TwipsToPixelsX(1440), qRound(dpi));
    EXPECT_DOUBLE_EQ(PixelsToTwipsX(qRound(dpi)), 1440.0 * qRound(dpi) / dpi);
    Probe& p = Forms::Get<Probe>();
    p.Load();
    p.Move(1500, 3000, 4500, 1500);
    EXPECT_NEAR(p.Left(), 1500, TwipsPerPixelX());
    EXPECT_NEAR(p.Top(), 3000, TwipsPerPixelY());
    EXPECT_NEAR(p.Width(), 4500, TwipsPerPixelX());
    EXPECT_NEAR(p.Height(), 1500, TwipsPerPixelY());
}

TEST_F(FormTest, CenterHalvesTheWholeDifference) {
    Probe& p = Forms::Get<Probe>();
    p.Show();
    p.resize(301, 201);
    p.Center();
    const QRect s = QGuiApplication::primaryScreen()->geometry();
    const QRect f = p.frameGeometry();
    EXPECT_EQ(f.x(), s.x() + (s.width() - f.width()) / 2);
    EXPECT_EQ(f.y(), s.y() + (s.height() - f.height()) / 2);
}

TEST_F(FormTest, HourglassIsAnOverrideCursorUntilReset) {
    SetScreenMousePointer(vbHourglass);
    SetScreenMousePointer(vbHourglass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    SetScreenMousePointer(vbDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The guard puts back what it set, on a failure too, and only what it set; a hand-on leaves it for the next
// screen.
TEST_F(FormTest, HourglassGuardPutsThePointersBackAsItGoes) {
    Probe& p = Forms::Get<Probe>();
    p.Load();
    const auto pointers = [&p] { return std::pair(p.MousePointer(), ScreenMousePointer()); };
    using Pointers = std::pair<MousePointerKind, MousePointerKind>;  // the form's, the screen's
    const Pointers none{vbDefault, vbDefault};
    {
        HourglassGuard formOnly(p);
        EXPECT_EQ(pointers(), Pointers(vbHourglass, vbDefault));
    }
    EXPECT_EQ(pointers(), none);
    try {
        HourglassGuard both(p, HourglassGuard::FormAndScreen);
        EXPECT_EQ(pointers(), Pointers(vbHourglass, vbHourglass));
        throw VbError(5, "Invalid procedure call");
    } catch (const VbError&) {
    }
    EXPECT_EQ(pointers(), none);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    {
        HourglassGuard screen;
        EXPECT_EQ(pointers(), Pointers(vbDefault, vbHourglass));
        screen.Release();
        EXPECT_EQ(pointers(), none);
        // Released, the guard leaves alone a pointer that another part set since.
        SetScreenMousePointer(vbHourglass);
    }
    EXPECT_EQ(ScreenMousePointer(), vbHourglass);
    SetScreenMousePointer(vbDefault);
    HourglassGuard::HandOn(p, HourglassGuard::FormAndScreen);
    EXPECT_EQ(pointers(), Pointers(vbHourglass, vbHourglass));
    SetScreenMousePointer(vbDefault);
}

// A screen whose one box only its OK would keep; its close box is its Cancel, as on the screens, and its
// Cancel drops the box's work as the user chose.
class Sheet : public Form {
  public:
    QLineEdit* box = nullptr;
    QPushButton* cmdCancel = nullptr;
    int cancelled = 0;  // survives Unload

  protected:
    void CreateControls() override {
        box = new QLineEdit(this);
        cmdCancel = new QPushButton("&Cancel", this);
        connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    }
    void Form_Load() override {
        cancelled = 0;
        box->setText("as stored");
        WatchTypedWork([this] { return std::vector<std::string>{box->text().toStdString()}; });
    }
    void Form_Unload(int&) override {
        if (UnloadReason() == vbFormControlMenu) cmdCancel_Click();
    }
    void cmdCancel_Click() {
        ++cancelled;
        Unload();
    }
};

enum class Leaving { Cancel, Escape, CloseBox };

void Leave(Sheet& s, Leaving way) {
    if (way == Leaving::Cancel) s.cmdCancel->click();
    if (way == Leaving::Escape) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(s.box, &press);
    }
    if (way == Leaving::CloseBox) s.close();
}

// A slip (Escape, the close box) drops typed work only after a question whose default keeps it; Cancel, a
// choice, drops it at once.
TEST_F(FormTest, TypedWorkIsDroppedBySlipOnlyAfterAQuestionWhoseDefaultKeepsIt) {
    {
        Sheet& s = Forms::Get<Sheet>();
        s.Show();
        s.box->setText("typed");
        EXPECT_TRUE(s.TypedWorkChanged());
        Leave(s, Leaving::Cancel);
        EXPECT_TRUE(Boxes().Shown().empty());
        EXPECT_FALSE(s.IsLoaded());
        EXPECT_EQ(s.cancelled, 1);
    }
    for (Leaving way : {Leaving::Escape, Leaving::CloseBox}) {
        SCOPED_TRACE(static_cast<int>(way));
        Sheet& s = Forms::Get<Sheet>();
        s.Show();
        s.box->setText("typed");
        EXPECT_TRUE(s.TypedWorkChanged());
        Boxes().Expect(kDropChangesText, kDropChangesCaption, vbNo);
        Leave(s, way);
        Boxes().Verify();
        ASSERT_EQ(Boxes().Shown().size(), 1u);
        EXPECT_EQ(Boxes().Shown()[0].style, vbYesNo | vbQuestion | vbDefaultButton2);
        EXPECT_TRUE(s.Visible());
        EXPECT_EQ(s.box->text(), "typed");
        EXPECT_EQ(s.cancelled, 0);
        // Asked once, whatever runs the Cancel after the answer (the close box's unload handler does).
        Boxes().Clear();
        Boxes().Expect(kDropChangesText, kDropChangesCaption, vbYes);
        Leave(s, way);
        Boxes().Verify();
        EXPECT_EQ(Boxes().Shown().size(), 1u);
        EXPECT_FALSE(s.IsLoaded());
        EXPECT_EQ(s.cancelled, 1);
        Boxes().Clear();
    }
}

TEST_F(FormTest, NothingChangedOrKeptLeavesWithoutAQuestion) {
    Sheet& s = Forms::Get<Sheet>();
    // Typed and typed back is no change.
    s.Show();
    s.box->setText("typed");
    s.box->setText("as stored");
    EXPECT_FALSE(s.TypedWorkChanged());
    s.close();
    EXPECT_FALSE(s.IsLoaded());
    // A step that kept what the screen holds.
    s.Show();
    s.box->setText("typed");
    s.TypedWorkKept();
    s.cmdCancel->click();
    EXPECT_FALSE(s.IsLoaded());
    // Another screen closing this one by code has decided for the user.
    s.Show();
    s.box->setText("typed");
    EXPECT_TRUE(s.Unload());
    EXPECT_EQ(s.cancelled, 0);
    EXPECT_TRUE(Boxes().Shown().empty());
    // What it opened with is not kept either: asked even as it opened.
    s.Show();
    s.TypedWorkNotKept();
    Boxes().Expect(kDropChangesText, kDropChangesCaption, vbNo);
    s.close();
    Boxes().Verify();
    EXPECT_TRUE(s.Visible());
}

// A number entry is named by its value: typed back in another form it is no change; an empty box is not 0,
// and a text that spells a number's mark is no number.
TEST(HeldNumbers, AValueInAnotherFormIsTheSameEntry) {
    EXPECT_EQ(HeldNumber(1.2345E+08, "1.2345E+08"), HeldNumber(123450000.0, "123450000"));
    EXPECT_EQ(HeldNumber(-0.0, "-0"), HeldNumber(0.0, "0"));
    EXPECT_EQ(HeldNumber(0.1, ".1"), HeldNumber(0.1, "0.10"));
    EXPECT_NE(HeldNumber(0.1, ".1"), HeldNumber(0.1000000000000001, "0.1000000000000001"));
    EXPECT_NE(HeldNumber(std::nullopt, ""), HeldNumber(0.0, "0"));
    EXPECT_NE(HeldNumber(std::nullopt, " "), HeldNumber(std::nullopt, ""));
    EXPECT_NE(HeldNumber(std::nullopt, "=5"), HeldNumber(5.0, "5"));
    EXPECT_EQ(HeldNumber(std::nullopt, "abc"), HeldNumber(std::nullopt, "abc"));
}

}  // namespace
}  // namespace kv
