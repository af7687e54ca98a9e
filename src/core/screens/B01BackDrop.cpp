#include "core/screens/B01BackDrop.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/recent_files.h"
#include "core/screens/PictureForm.h"
#include "core/screens/shared_state.h"
#include "platform/basic/msgbox.h"

namespace kv {

namespace {
constexpr int kShadowOffset = 6;  // pixels between the name and its shadow

// A label draws no ground of its own: the colour of its text is all it needs (a style sheet would cost the
// program's first window a style of its own).
void SetTextColour(QLabel* l, const QColor& c) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}
}  // namespace

void B01BackDrop::CreateControls() {
    SetCaption(
        "Kestrava-4 Software for Automatic Design and Analysis of Taguchi Experiments       "
        "Kestrava-4: Updated for Windows Xp, VISTA and Win7");
    setWindowIcon(ProgramIcon());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 128, 128));
    setPalette(pal);
    if (QScreen* s = QGuiApplication::primaryScreen()) setGeometry(s->availableGeometry());

    QFont big("Liberation Serif");
    big.setPointSize(72);
    big.setBold(true);
    big.setItalic(true);

    // The shadow's box is larger than the name's by the offset and holds its text in the bottom-right
    // corner, so that the two boxes placed at one point show the shadow below and right of the name.
    Label2 = new QLabel("Kestrava-4", this);
    Label2->setObjectName("Label2");
    Label2->setFont(big);
    SetTextColour(Label2, QColor(0, 48, 48));
    Label2->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    Label1 = new QLabel("Kestrava-4", this);
    Label1->setObjectName("Label1");
    Label1->setFont(big);
    SetTextColour(Label1, QColor(255, 255, 160));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->adjustSize();
    Label2->resize(Label1->width() + kShadowOffset, Label1->height() + kShadowOffset);
}

void B01BackDrop::Form_Load() {
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry()
                                                          : QRect(0, 0, 1024, 768);
    const int left = (screen.width() - Label1->width()) / 2;
    const int top = (screen.height() - Label1->height()) / 2;
    Label1->move(left, top);
    Label2->move(left, top);
    SetWindowState(vbMaximized);
}

void B01BackDrop::Form_Resize() {
    if (WindowState() == vbNormal) SetWindowState(vbMaximized);
}

void B01BackDrop::Form_Unload(int& cancel) {
    (void)cancel;
    if (MsgBox(kQuitQuestion, vbQuestion | vbYesNo, "Quit?") == vbYes) {
        SaveNamesToFile(Rec);
        End();
        return;
    }
    App.ShowBackdropAgain = -1;
}

void B01BackDrop::mousePressEvent(QMouseEvent* e) {
    Form::mousePressEvent(e);
    // A click on the backdrop brings the working screens back to the front after a moment, so that the
    // program never hides behind its own backdrop.
    QTimer::singleShot(800, this, [] {
        for (Form* f : Forms::Loaded()) {
            if (f->Visible() && !dynamic_cast<B01BackDrop*>(f)) BringToFront(f);
        }
    });
}

void SyncBackdropState(Form& form) {
    B01BackDrop* b = Forms::Find<B01BackDrop>();
    if (!b || !b->IsLoaded() || b == &form) return;
    b->SetWindowState(form.WindowState() == vbMinimized ? vbMinimized : vbMaximized);
}

}  // namespace kv
