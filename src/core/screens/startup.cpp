#include "core/screens/startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/A01Title.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/C00MainScreen.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "core/shell_utilities.h"
#include "platform/basic/msgbox.h"
#include "platform/basic/random.h"
#include "platform/basic/text_file.h"
#include "platform/ini/profile.h"
#include "platform/qt/controls.h"
#include "platform/qt/form.h"
#include "platform/qt/hourglass_guard.h"
#include "platform/qt/message_boxes.h"
#include "platform/qt/qt_printer_surface.h"

namespace kv {

namespace {

constexpr const char* kModule = "StartUpModule";

// A start-up step that fails is passed over without a word.
void Step(const std::function<void()>& body) {
    try {
        body();
    } catch (...) {
    }
}

void PumpEvents(bool wait) {
    QCoreApplication::processEvents(wait ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
    // Nothing of ours is on the stack here: controls of unloaded forms can go now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Lets the window system put a window on the screen before the next stretch of work, waiting at most `ms`.
// Input waits until the work is done.
void AwaitOnScreen(QWidget& w, int ms) {
    QElapsedTimer t;
    t.start();
    QTimer wake;  // wakes the wait below when nothing else comes
    wake.start(5);
    for (;;) {
        QWindow* window = w.windowHandle();
        if (!w.isVisible() || (window && window->isExposed()) || t.elapsed() >= ms) return;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    }
}

Form& MainScreen() {
    if (ScreenFactory f = FindScreen(ScreenCode::C00MainScreen)) return f();
    return Forms::Get<C00MainScreen>();
}

bool g_dispatched = false;

void EndOfLoop() {
    if (auto* p = Forms::Find<PictureForm>()) p->UnloadSilently();
    if (auto* b = Forms::Find<B01BackDrop>()) b->UnloadSilently();
    End();
}

}  // namespace

void StartUpShowBackdrop() {
    // The hourglass stays on across the steps until the title is up.
    Step([] { HourglassGuard::HandOn(); });
    Step([] {
        Forms::Get<B01BackDrop>().Show();
        App.ShowBackdropAgain = 0;
    });
}

void StartUpShowTitleScreen() {
    // The pictures are the title's; the backdrop draws its own icon.
    Step([] {
        Forms::Get<PictureForm>().Load();
        QApplication::setWindowIcon(Forms::Get<PictureForm>().Icon());
    });
    Step([] {
        Forms::Get<A01Title>().Show();
        SetScreenMousePointer(vbDefault);
    });
}

void StartUpShowTitle() {
    StartUpShowBackdrop();
    StartUpShowTitleScreen();
}

bool StartUpTitleDone() { return Forms::VisibleCount() <= 1; }

void StartUpSetUp() {
    Step([] {
        HourglassGuard::HandOn();
        Forms::Unload<A01Title>();
    });
    Step([] { InitDisplayConstants(App); });
    Step([] { LoadInteractionTable64(App, Rec); });
    Step([] { ReadDataPath(Rec); });
    Step([] { Rec.AnovaRow.ReDim(0, 62); });
    Step([] {
        App.ProjectQCType = 0;
        Rec.OpenLastUsedFile = -1;
        Rec.MainEffectsDone = 0;
        Rec.AnovaDone = 0;
        Rec.OptimumDone = 0;
        Rec.DCResultsFlag = 0;
        Rec.OECActive = 0;
        Rec.NumCriteria = 0;
        App.InitialEntryState = 0;
        App.AskInitials = -1;
    });
    Step([] { Rec.SavePath = ReadIniString("PATHS", "SAVEPATH", "", kIniFileName); });
    Step([] { App.MathRounding = -1; });
    Step([] { Forms::Unload<A01Title>(); });
    Rec.WhichForm = ScreenCode::C00MainScreen;
}

// The program's PDF reports go into the Reports folder of the save folder, whichever it is at the time.
[[maybe_unused]] static const bool kv_pdf_folder_set =
    (SetProgramPdfFolder([] { return ReportsFolder(Rec.SavePath); }), true);

void CaseForms() {
    const ScreenCode code = Rec.WhichForm;
    const ScreenFactory screen = FindScreen(code);
    const bool shown = Trapped("CaseForms", kModule, [&] {
        if (screen) {
            screen().Show(vbModeless);
        } else {
            // The codes that name no screen (35 among them) go back to the main screen, so that the
            // loop never waits on a screen that is not there.
            MainScreen().Show(vbModeless);
            Rec.WhichForm = ScreenCode::C00MainScreen;
        }
    });
    if (shown) {
        // A screen whose load gave up (it unloaded itself) without handing on leaves nothing to wait on: the
        // loop would load it again at once, and again. Such a screen has said why; go back to the main
        // screen.
        const bool gaveUp = screen && code != ScreenCode::C00MainScreen && !ProgramEnded() &&
                            Rec.WhichForm == code && !screen().Visible() && Forms::VisibleCount() <= 1;
        if (!gaveUp) return;
    }
    // A screen that cannot be shown would be tried again at once, and again: go back to the main screen.
    // When the main screen itself cannot be shown there is nothing left to go back to.
    if (code == ScreenCode::C00MainScreen ||
        !Trapped("CaseForms", kModule, [] { MainScreen().Show(vbModeless); })) {
        End();
        return;
    }
    Rec.WhichForm = ScreenCode::C00MainScreen;
}

bool NavigationPass(bool wait) {
    if (ProgramEnded()) return false;
    if (!g_dispatched) {
        if (Rec.WhichForm == ScreenCode::EndProgram) {
            EndOfLoop();
            return false;
        }
        {
            HourglassGuard hourglass;
            CaseForms();
        }
        g_dispatched = true;
        if (ProgramEnded()) return false;
    }
    PumpEvents(wait);
    if (ProgramEnded()) return false;
    if (Forms::VisibleCount() >= 2) return true;
    g_dispatched = false;
    if (App.ShowBackdropAgain == -1) {
        Step([] { Forms::Get<B01BackDrop>().Show(); });
        App.ShowBackdropAgain = 0;
    }
    // Until the next screen is dispatched.
    HourglassGuard::HandOn();
    return true;
}

void NavigationLoop() {
    g_dispatched = false;
    while (NavigationPass(true)) {
    }
}

bool RunLoopUntil(const std::function<bool()>& until, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (!until() && t.elapsed() < timeoutMs) {
        if (!NavigationPass(false)) break;
    }
    return until();
}

void ResetNavigation() { g_dispatched = false; }

int Main(int argc, char** argv) {
    // A save over the file-size limit is refused as a full disk, not the end of the program.
    IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    SetUpScreenLook();
    // The program ends only through End(); a window closing never ends it by itself.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallQtMessageBoxes();
    RandomizeFromClock();

    // The backdrop is on the screen before the title is built and drawn, so that the program shows at once.
    StartUpShowBackdrop();
    if (auto* backdrop = Forms::Find<B01BackDrop>()) AwaitOnScreen(*backdrop, 500);
    StartUpShowTitleScreen();
    while (!StartUpTitleDone() && !ProgramEnded()) PumpEvents(true);
    if (ProgramEnded()) return 0;
    StartUpSetUp();
    NavigationLoop();
    return 0;
}

}  // namespace kv
