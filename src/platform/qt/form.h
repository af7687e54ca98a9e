#pragma once
// The forms run-time the screens are written against: one default instance per form class, a load step that
// builds the controls and runs Form_Load, modeless and modal showing, hiding, and an unload that runs the
// unload handlers (which may cancel) and destroys the controls.
//
// The C++ object of a form outlives its controls: Unload deletes every control but keeps the object, so the
// form's own member variables keep their values until the next Load (as form-level variables do). Pointers to
// controls are valid only while the form is loaded; CreateControls sets them afresh on every Load.
//
// A screen in short:
//     class Comment : public Form {
//         Q_OBJECT
//     public:
//         QPushButton* cmdOk = nullptr;
//     protected:
//         void CreateControls() override;          // new QPushButton("&OK", this) ... connect to cmdOk_Click
//         void Form_Load() override;                // fill the controls from Rec
//     private:
//         // Hands on through the navigation loop.
//         void cmdOk_Click() { Rec.WhichForm = ScreenCode::C00MainScreen; Unload(); }
//     };
//     // In the .cpp (core/screens/screen_registry.h):
//     KV_REGISTER_SCREEN(ScreenCode::Comment, Comment);
// and elsewhere Forms::Get<Comment>().Show(vbModal) for a dialog that must answer.
#include <QAbstractButton>
#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

class QPainter;

namespace kv {

// Show modes.
enum FormShowMode : int { vbModeless = 0, vbModal = 1 };

// Why a form is being unloaded (the QueryUnload handler's second argument).
enum UnloadMode : int { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3 };

// Mouse pointers: a type of their own, so that a number where a pointer goes does not compile. The names
// stand alone too (vbHourglass), as the other kinds' do.
enum class MousePointerKind : int16_t { vbDefault = 0, vbArrow = 1, vbHourglass = 11 };
using enum MousePointerKind;

// Window states.
enum WindowStateKind : int { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };

// Twips: 1440 to the inch; 15 to a pixel at 96 DPI, scaled by the primary screen's logical DPI.
double TwipsPerPixelX();
double TwipsPerPixelY();
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
double PixelsToTwipsX(int px);
double PixelsToTwipsY(int px);
// Places a control by twips relative to its parent.
void PlaceTwips(QWidget* w, double left, double top, double width, double height);
// Screen size in twips (the primary screen's full geometry).
double ScreenWidthTwips();
double ScreenHeightTwips();

// The screen-wide mouse pointer (an application override cursor while it is the hourglass).
void SetScreenMousePointer(MousePointerKind pointer);
MousePointerKind ScreenMousePointer();

// Raises a window and gives it the focus.
void BringToFront(QWidget* w);

// Processes pending events once, as a handler may do in the middle of a long job.
void DoEvents();

class Form : public QDialog {
    Q_OBJECT

  public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // --- Life cycle
    // Builds the controls and runs Form_Load; nothing when loaded already. A failure inside leaves the form
    // unloaded and is passed on to the caller.
    void Load();
    bool IsLoaded() const { return loaded_; }
    // Loads when needed, then shows. Modeless: returns at once (brings the form to the front when it is up
    // already). Modal: returns when the form is hidden or unloaded. Showing a visible modeless form modally
    // is run-time error 400.
    void Show(int mode = vbModeless);
    void Hide();
    // Runs Form_QueryUnload and Form_Unload with the given reason; either may cancel, which leaves the form
    // as it was and answers false. Otherwise the form is hidden and its controls destroyed.
    bool Unload(int mode = vbFormCode);
    // Why the form is being unloaded, while its unload handlers run (vbFormCode at other times). The screens
    // that take the close box (vbFormControlMenu) as their Cancel read it here rather than keeping it.
    int UnloadReason() const { return unloadReason_; }
    // Destroys the controls without running any handler (the program's end, test teardown).
    void UnloadSilently();
    bool Visible() const;
    bool IsModalShowing() const { return modalDepth_ > 0; }

    // --- Appearance
    void Center();
    void SetMousePointer(MousePointerKind pointer);
    MousePointerKind MousePointer() const { return mousePointer_; }
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    int WindowState() const;
    void SetWindowState(int state);
    // Position and size in twips (client area).
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void Move(double left, double top, double width = -1, double height = -1);
    // Enter clicks a default button (QPushButton::setDefault). Escape, a key pressed by a slip as often as on
    // purpose, first puts back the edit of the cell open in a grid's edit box (UndoOpenCellEdit); pressed
    // again, it clicks the cancel button set here, or else the form's button captioned Cancel, once the user
    // has agreed to drop typed work it would drop (MayDropTypedWork).
    void SetCancelButton(QAbstractButton* b) { cancelButton_ = b; }
    // A form whose Cancel button Escape does not press: its boxes refuse the key as they refuse any other.
    void SetNoEscapeButton() { noEscapeButton_ = true; }
    QAbstractButton* EscapeButton() const;

    // --- Typed work not yet kept
    // A screen whose typed entries reach the experiment only through its accepting button (OK, Return) names
    // what it holds, as texts, once it is filled (at the end of Form_Load): that is what it opened with.
    // Leaving it by a slip (Escape, the close box) while it holds anything else asks first, with the default
    // on the answer that keeps the work; its Cancel is the user's choice to drop it and asks nothing. Typing
    // a value and typing it back is no change, and so is a number typed back in another form: a number entry
    // is named by the value it reads as (HeldNumber), a text by its text.
    using HeldEntries = std::function<std::vector<std::string>()>;
    void WatchTypedWork(HeldEntries held);
    // What the screen holds now counts as kept (a step that stored it and left the screen open).
    void TypedWorkKept();
    // Nothing it opened with is kept either: the work of an earlier screen that only this one's accepting
    // keeps (a transfer's pasted results, an automatic design).
    void TypedWorkNotKept() {
        openedWith_.reset();
        droppedAt_.reset();
    }
    // Only `kept` is kept: the screen holding it loses nothing (what a road's earlier screens began with).
    void TypedWorkKeptAs(std::vector<std::string> kept) {
        openedWith_ = std::move(kept);
        droppedAt_.reset();
    }
    bool TypedWorkChanged() const;
    // True when leaving loses nothing or the user chose to drop the changes; false when the user chose to
    // stay (nothing changes). Escape asks it before it presses Cancel, and the close box before the unload
    // handlers run; Cancel itself, an unload by code (a screen closing another) and OK never ask.
    bool MayDropTypedWork();

    // A hook that runs once a form is up modally, inside its own event loop (tests answer forms with it).
    using ModalHook = std::function<void(Form&)>;
    static ModalHook SetModalHook(ModalHook hook);

  protected:
    // Builds the child controls (parented to this form) and sets the designed properties. Runs on every Load.
    virtual void CreateControls() {}
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(int& cancel, int unloadMode) {
        (void)cancel;
        (void)unloadMode;
    }
    virtual void Form_Unload(int& cancel) { (void)cancel; }
    virtual void Form_Resize() {}
    virtual void Form_Paint(QPainter& p) { (void)p; }

    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void reject() override;

  private:
    void DestroyControls();
    void FireActivate();

    bool loaded_ = false;
    bool loading_ = false;
    bool unloading_ = false;
    int unloadReason_ = vbFormCode;
    bool snapshotTaken_ = false;
    int modalDepth_ = 0;
    MousePointerKind mousePointer_ = vbDefault;
    std::vector<QObject*> baseChildren_;  // Qt's own children of the dialog, which Unload leaves alone
    QPointer<QAbstractButton> cancelButton_;
    bool noEscapeButton_ = false;
    HeldEntries held_;
    std::optional<std::vector<std::string>> openedWith_;  // none: nothing it holds is kept
    std::optional<std::vector<std::string>> droppedAt_;   // what the user last chose to drop
};

// A number entry of typed work as the value it reads as (`read`, by the reader its screen's accepting uses),
// so that 123450000 typed over "1.2345E+08" is no change; its text where it reads as no number (an empty
// cell is not 0).
std::string HeldNumber(const std::optional<double>& read, const std::string& text);

// The question asked before typed work is dropped (No, the default, stays on the screen).
inline constexpr const char* kDropChangesText =
    "The changes on this screen are not kept yet. Leave it and drop them?";
inline constexpr const char* kDropChangesCaption = "Drop Changes?";

// The registry of forms: default instances by class, and every form object that exists.
class Forms {
  public:
    // The default instance of F, created on first use (not loaded).
    template <class F>
    static F& Get() {
        auto& m = Defaults();
        auto it = m.find(std::type_index(typeid(F)));
        if (it == m.end()) {
            F* f = new F();
            m[std::type_index(typeid(F))] = f;
            return *f;
        }
        return static_cast<F&>(*it->second);
    }
    // The default instance of F when it exists, else nullptr (creates nothing).
    template <class F>
    static F* Find() {
        auto& m = Defaults();
        auto it = m.find(std::type_index(typeid(F)));
        return it == m.end() ? nullptr : static_cast<F*>(it->second);
    }
    template <class F>
    static bool IsLoaded() {
        F* f = Find<F>();
        return f && f->IsLoaded();
    }
    // Unloads F's default instance when it is loaded; answers false when a handler cancelled.
    template <class F>
    static bool Unload() {
        F* f = Find<F>();
        return !f || f->Unload(vbFormCode);
    }

    static std::vector<Form*> All();
    static std::vector<Form*> Loaded();
    static int VisibleCount();
    // Every form unloaded without its handlers (the program's end).
    static void UnloadAllSilently();
    // Deletes every form object, default instances included, so that the next Get builds a fresh one.
    static void DestroyAll();

  private:
    friend class Form;
    static std::map<std::type_index, Form*>& Defaults();
    static std::vector<Form*>& Registry();
};

// The immediate end of the program: every form is unloaded without its unload handlers, then the end handler
// runs (the program's handler leaves the process; a test's handler only records the end). Code that may
// continue after End (under a test) checks ProgramEnded().
void End();
bool ProgramEnded();
void ResetProgramEnded();
using EndHandler = std::function<void()>;
EndHandler SetEndHandler(EndHandler h);

}  // namespace kv
