#include "platform/qt/form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/basic/msgbox.h"
#include "platform/basic/vb_error.h"
#include "platform/qt/typed_box.h"

namespace kv {

// ---------------------------------------------------------------- twips and the screen

namespace {
double LogicalDpiX() {
    QScreen* s = QGuiApplication::primaryScreen();
    double dpi = s ? s->logicalDotsPerInchX() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}
double LogicalDpiY() {
    QScreen* s = QGuiApplication::primaryScreen();
    double dpi = s ? s->logicalDotsPerInchY() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}
QRect ScreenRect() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}
}  // namespace

double TwipsPerPixelX() { return 1440.0 / LogicalDpiX(); }
double TwipsPerPixelY() { return 1440.0 / LogicalDpiY(); }
int TwipsToPixelsX(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelX())); }
int TwipsToPixelsY(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelY())); }
double PixelsToTwipsX(int px) { return px * TwipsPerPixelX(); }
double PixelsToTwipsY(int px) { return px * TwipsPerPixelY(); }

void PlaceTwips(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width), TwipsToPixelsY(height));
}

double ScreenWidthTwips() { return PixelsToTwipsX(ScreenRect().width()); }
double ScreenHeightTwips() { return PixelsToTwipsY(ScreenRect().height()); }

namespace {
MousePointerKind g_screenPointer = vbDefault;
}

void SetScreenMousePointer(MousePointerKind pointer) {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    g_screenPointer = pointer;
    if (pointer == vbHourglass) QApplication::setOverrideCursor(Qt::WaitCursor);
}

MousePointerKind ScreenMousePointer() { return g_screenPointer; }

void BringToFront(QWidget* w) {
    // The offscreen platform (tests) cannot raise windows and says so on every call.
    if (QGuiApplication::platformName() != "offscreen") w->raise();
    w->activateWindow();
}

void DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// ---------------------------------------------------------------- the registry

std::map<std::type_index, Form*>& Forms::Defaults() {
    static std::map<std::type_index, Form*> m;
    return m;
}

std::vector<Form*>& Forms::Registry() {
    static std::vector<Form*> v;
    return v;
}

std::vector<Form*> Forms::All() { return Registry(); }

std::vector<Form*> Forms::Loaded() {
    std::vector<Form*> out;
    for (Form* f : Registry())
        if (f->IsLoaded()) out.push_back(f);
    return out;
}

int Forms::VisibleCount() {
    int n = 0;
    for (Form* f : Registry())
        if (f->IsLoaded() && f->Visible()) ++n;
    return n;
}

void Forms::UnloadAllSilently() {
    for (Form* f : All()) f->UnloadSilently();
}

void Forms::DestroyAll() {
    UnloadAllSilently();
    // Deleting a form removes it from the registry; copy first.
    std::vector<Form*> all = All();
    Defaults().clear();
    for (Form* f : all) delete f;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---------------------------------------------------------------- the program's end

namespace {
bool g_ended = false;
// The program leaves at once: no destructors of windows or the application run behind the forms' backs.
void LeaveProgram() {
    std::fflush(nullptr);
    std::_Exit(0);
}
EndHandler& TheEndHandler() {
    static EndHandler h = LeaveProgram;
    return h;
}
}  // namespace

void End() {
    g_ended = true;
    Forms::UnloadAllSilently();
    SetScreenMousePointer(vbDefault);
    TheEndHandler()();
}

bool ProgramEnded() { return g_ended; }
void ResetProgramEnded() { g_ended = false; }

EndHandler SetEndHandler(EndHandler h) {
    EndHandler old = TheEndHandler();
    TheEndHandler() = h ? std::move(h) : EndHandler(LeaveProgram);
    return old;
}

// ---------------------------------------------------------------- Form

namespace {
Form::ModalHook& TheModalHook() {
    static Form::ModalHook h;
    return h;
}
// The form last activated, so that Form_Activate runs when another of our forms takes the focus, not when the
// user comes back from another program.
QPointer<Form> g_lastActivated;
}  // namespace

Form::ModalHook Form::SetModalHook(ModalHook hook) {
    ModalHook old = TheModalHook();
    TheModalHook() = std::move(hook);
    return old;
}

Form::Form(QWidget* parent) : QDialog(parent) {
    // A form is an ordinary top-level window with the usual buttons, not a dialog frame.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);
    Forms::Registry().push_back(this);
}

Form::~Form() {
    auto& r = Forms::Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    for (auto it = Forms::Defaults().begin(); it != Forms::Defaults().end();) {
        if (it->second == this)
            it = Forms::Defaults().erase(it);
        else
            ++it;
    }
}

void Form::Load() {
    if (loaded_ || loading_) return;
    WatchTypedWork({});
    if (!snapshotTaken_) {
        for (QObject* o : children()) baseChildren_.push_back(o);
        snapshotTaken_ = true;
    }
    loading_ = true;
    try {
        CreateControls();
        loaded_ = true;
        Form_Load();
    } catch (...) {
        loading_ = false;
        loaded_ = true;
        DestroyControls();
        throw;
    }
    loading_ = false;
}

void Form::Show(int mode) {
    Load();
    if (!loaded_) return;  // Form_Load unloaded the form again
    if (mode == vbModal) {
        if (isVisible()) throw VbError(400, "Form already displayed; can't show modally");
        ++modalDepth_;
        if (TheModalHook()) {
            QPointer<Form> self(this);
            QTimer::singleShot(0, this, [self] {
                if (self && self->isVisible() && TheModalHook()) TheModalHook()(*self);
            });
        }
        // In front of the screen that asked, once it shows: without a window manager nothing else puts it
        // there.
        QTimer::singleShot(0, this, [this] {
            if (isVisible()) BringToFront(this);
            FireActivate();
        });
        // The window it was shown over takes the keyboard back when it closes, as it had it before: no window
        // manager knows the two belong together, and keys typed next would go to whatever it chose. That is
        // the form last activated, which a screen just shown already is while the window system has yet to
        // say so (a dialog opened as the screen comes up); any other window only where no form is.
        const QPointer<QWidget> over = g_lastActivated && g_lastActivated->isVisible()
                                           ? g_lastActivated.data()
                                           : QApplication::activeWindow();
        exec();
        --modalDepth_;
        if (over && over != this && over->isVisible() && !over->isActiveWindow()) BringToFront(over);
        return;
    }
    if (!isVisible()) show();
    BringToFront(this);
    FireActivate();
}

void Form::FireActivate() {
    if (!loaded_ || !isVisible() || g_lastActivated == this) return;
    g_lastActivated = this;
    Form_Activate();
}

void Form::Hide() {
    if (g_lastActivated == this) g_lastActivated = nullptr;
    hide();
}

bool Form::Visible() const { return loaded_ && isVisible(); }

bool Form::Unload(int mode) {
    if (!loaded_ || unloading_) return true;
    unloading_ = true;
    unloadReason_ = mode;
    int cancel = 0;
    try {
        Form_QueryUnload(cancel, mode);
        if (cancel == 0) Form_Unload(cancel);
    } catch (...) {
        unloading_ = false;
        unloadReason_ = vbFormCode;
        throw;
    }
    unloading_ = false;
    unloadReason_ = vbFormCode;
    if (cancel != 0) return false;
    // A handler may have ended the program, which unloaded everything already.
    if (loaded_) DestroyControls();
    return true;
}

void Form::UnloadSilently() {
    if (loaded_) DestroyControls();
}

void Form::DestroyControls() {
    loaded_ = false;
    // What it names lives in the controls.
    WatchTypedWork({});
    if (g_lastActivated == this) g_lastActivated = nullptr;
    // Hiding ends a modal show.
    hide();
    unsetCursor();
    mousePointer_ = vbDefault;
    // The controls may be on the call stack (a button's click unloads its form): move them into a holder that
    // is deleted once control is back in the event loop.
    auto* graveyard = new QWidget;
    const QList<QObject*> kids = children();
    for (QObject* o : kids) {
        if (std::find(baseChildren_.begin(), baseChildren_.end(), o) != baseChildren_.end()) continue;
        if (o == layout()) continue;
        if (auto* w = qobject_cast<QWidget*>(o))
            w->setParent(graveyard);
        else
            o->setParent(graveyard);
    }
    delete layout();
    graveyard->deleteLater();
}

void Form::WatchTypedWork(HeldEntries held) {
    held_ = std::move(held);
    TypedWorkKept();
}

void Form::TypedWorkKept() {
    openedWith_ = held_ ? held_() : std::vector<std::string>{};
    droppedAt_.reset();
}

bool Form::TypedWorkChanged() const { return loaded_ && held_ && held_() != openedWith_; }

bool Form::MayDropTypedWork() {
    if (!loaded_ || !held_) return true;
    // The program closing the screen (another screen's OK) has decided for the user.
    if (unloading_ && unloadReason_ != vbFormControlMenu) return true;
    const std::vector<std::string> now = held_();
    if (now == openedWith_ || now == droppedAt_) return true;
    if (MsgBox(kDropChangesText, vbYesNo | vbQuestion | vbDefaultButton2, kDropChangesCaption) != vbYes)
        return false;
    // The close box asks before the unload handlers, whose Cancel asks again: the answer stands for what
    // it was given on.
    droppedAt_ = now;
    return true;
}

std::string HeldNumber(const std::optional<double>& read, const std::string& text) {
    // The marks keep a number apart from a text that spells it ("=5" typed is no number).
    if (!read) return "'" + text;
    // Zero of either sign is one value; any other in the fewest digits that read back as it.
    const double v = *read == 0 ? 0.0 : *read;
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    return "=" + std::string(digits, end);
}

void Form::Center() {
    const QRect s = ScreenRect();
    const QRect f = frameGeometry();
    // Each difference is whole before it is halved; the half is dropped.
    move(s.x() + (s.width() - f.width()) / 2, s.y() + (s.height() - f.height()) / 2);
}

void Form::SetMousePointer(MousePointerKind pointer) {
    mousePointer_ = pointer;
    if (pointer == vbHourglass)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

std::string Form::Caption() const { return windowTitle().toStdString(); }
void Form::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

int Form::WindowState() const {
    const Qt::WindowStates s = windowState();
    if (s & Qt::WindowMinimized) return vbMinimized;
    if (s & Qt::WindowMaximized) return vbMaximized;
    return vbNormal;
}

void Form::SetWindowState(int state) {
    Qt::WindowStates s = windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    if (state == vbMinimized) s |= Qt::WindowMinimized;
    if (state == vbMaximized) s |= Qt::WindowMaximized;
    setWindowState(s);
}

double Form::Left() const { return PixelsToTwipsX(x()); }
double Form::Top() const { return PixelsToTwipsY(y()); }
double Form::Width() const { return PixelsToTwipsX(width()); }
double Form::Height() const { return PixelsToTwipsY(height()); }

void Form::Move(double left, double top, double width, double height) {
    move(TwipsToPixelsX(left), TwipsToPixelsY(top));
    if (width >= 0 || height >= 0) {
        resize(width >= 0 ? TwipsToPixelsX(width) : this->width(),
               height >= 0 ? TwipsToPixelsY(height) : this->height());
    }
}

void Form::closeEvent(QCloseEvent* e) {
    // The form hides itself when the unload goes through; Qt must not close it a second way.
    e->ignore();
    if (!loaded_) {
        hide();
        return;
    }
    if (!MayDropTypedWork()) return;
    Unload(vbFormControlMenu);
}

void Form::reject() {
    // Escape does not close a form by itself; only a cancel button reacts to it (keyPressEvent).
}

QAbstractButton* Form::EscapeButton() const {
    if (noEscapeButton_) return nullptr;
    if (cancelButton_) return cancelButton_;
    for (QAbstractButton* b : findChildren<QAbstractButton*>())
        if (b->window() == this && b->isVisible() &&
            b->text().remove('&').trimmed().compare("Cancel", Qt::CaseInsensitive) == 0)
            return b;
    return nullptr;
}

void Form::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // As in a spreadsheet: the cell being edited first goes back to what it held.
        if (UndoOpenCellEdit(this)) return;
        if (QAbstractButton* cancel = EscapeButton(); cancel && cancel->isEnabled() && cancel->isVisible()) {
            if (!MayDropTypedWork()) return;
            cancel->click();
            return;
        }
        e->ignore();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Only a button marked default answers Enter (a focused button answers it by itself).
        for (QPushButton* b : findChildren<QPushButton*>()) {
            if (b->isDefault() && b->isVisible() && b->isEnabled()) {
                b->click();
                return;
            }
        }
        e->ignore();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Form::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    if (loaded_ && !loading_) Form_Resize();
}

void Form::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (!loaded_ || loading_) return;
    if (e->type() == QEvent::WindowStateChange) Form_Resize();
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) FireActivate();
}

void Form::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    if (!loaded_) return;
    QPainter p(this);
    Form_Paint(p);
}

}  // namespace kv
