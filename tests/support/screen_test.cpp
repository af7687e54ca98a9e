#include "support/screen_test.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>

#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "support/qt_messages.h"

namespace kv::test {

void ScreenTest::SetUp() {
    home_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(home_->isValid());
    hadHome_ = qEnvironmentVariableIsSet("HOME");
    hadConfig_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    oldHome_ = qgetenv("HOME");
    oldConfig_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home_->path().toUtf8());
    qputenv("XDG_CONFIG_HOME", QString::fromStdString(ConfigDir()).toUtf8());
    QDir().mkpath(QString::fromStdString(ProgramConfigDir()));

    kv::ResetSharedState();
    ResetProgramEnded();
    oldEnd_ = SetEndHandler([] {});
    script_ = std::make_unique<BoxScript>();

    Form::SetModalHook([this](Form& f) { OnModalShown(f); });
    watchdog_ = std::make_unique<QTimer>();
    watchdog_->setInterval(100);
    QObject::connect(watchdog_.get(), &QTimer::timeout, [this] { Watch(); });
    watchdog_->start();
}

void ScreenTest::TearDown() {
    watchdog_.reset();
    Form::SetModalHook({});
    Forms::DestroyAll();
    Pump();
    for (const ModalAction& a : modalActions_)
        ADD_FAILURE() << "a modal form of type " << a.typeName << " was expected but never shown";
    modalActions_.clear();
    if (script_) script_->Verify();
    script_.reset();
    SetEndHandler(oldEnd_);
    ResetProgramEnded();
    SetScreenMousePointer(vbDefault);
    if (hadHome_)
        qputenv("HOME", oldHome_);
    else
        qunsetenv("HOME");
    if (hadConfig_)
        qputenv("XDG_CONFIG_HOME", oldConfig_);
    else
        qunsetenv("XDG_CONFIG_HOME");
    home_.reset();
}

std::string ScreenTest::HomeDir() const { return home_->path().toStdString(); }
std::string ScreenTest::ConfigDir() const { return HomeDir() + "/.config"; }
std::string ScreenTest::ProgramConfigDir() const { return ConfigDir() + "/kestrava-4"; }

ScreenCode ScreenTest::CurrentCode() { return Rec.WhichForm; }

Form& ScreenTest::ShowScreenOf(ScreenCode code) {
    ScreenFactory factory = FindScreen(code);
    EXPECT_TRUE(factory) << "no screen for code " << code;
    Form& f = (factory ? factory : FindScreen(ScreenCode::C00MainScreen))();
    f.Show();
    Pump();
    return f;
}

void ScreenTest::Pump() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void PressEscape(QWidget& form) {
    QWidget* target = form.focusWidget() ? form.focusWidget() : &form;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

bool PasteByMenu(QWidget* target) {
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
    const ExpectedQtWarnings offscreen("This plugin does not support");  // a popup without a screen
    QApplication::sendEvent(target, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
        ADD_FAILURE() << "no menu came up";
        return false;
    }
    QAction* paste = nullptr;
    for (QAction* a : menu->actions())
        if (!paste && a->text().startsWith("&Paste")) paste = a;
    if (paste) paste->trigger();
    menu->close();
    if (!paste) ADD_FAILURE() << "no Paste on the menu";
    return paste != nullptr;
}

void ScreenTest::TypeKeys(QWidget* w, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text.at(i).isHighSurrogate() ? 2 : 1;
        const QString key = text.mid(i, n);
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, key);
        QApplication::sendEvent(w, &release);
        i += n - 1;
    }
}

void ScreenTest::OnModalShown(Form& f) {
    if (modalActions_.empty()) return;  // the watchdog deals with it
    ModalAction a = modalActions_.front();
    modalActions_.pop_front();
    if (!a.run(f)) {
        ADD_FAILURE() << "expected a modal form of type " << a.typeName << " but "
                      << f.objectName().toStdString() << " (" << typeid(f).name() << ") was shown";
        f.hide();
    }
}

void ScreenTest::Watch() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isModal()) modal = w;
    }
    if (modal != watched_) {
        watched_ = modal;
        watchedSince_ = QDateTime::currentMSecsSinceEpoch();
        return;
    }
    if (!modal || QDateTime::currentMSecsSinceEpoch() - watchedSince_ < watchdogMs_) return;
    ADD_FAILURE() << "a modal window stayed open: \"" << modal->windowTitle().toStdString() << "\" ("
                  << modal->metaObject()->className() << ")";
    watched_ = nullptr;
    if (auto* d = qobject_cast<QDialog*>(modal))
        d->done(QDialog::Rejected);
    else
        modal->hide();
}

}  // namespace kv::test
