/*
 * Shows the title form, draws its curves over a picture and waits for OK or a close. Form_Load
 * runs the whole animation before it returns, adding strokes to a kept model that Form_Paint
 * replays over the background. Two flags carry a close asked for during the drawing from
 * Form_QueryUnload back to Form_Load, and okFlag_ tells Form_Unload whether the user must confirm
 * quitting.
 */
#include "core/screens/A01Title.h"

#include <QPainter>
#include <QTimer>
#include <chrono>

#include "core/screens/B01BackDrop.h"
#include "core/screens/PictureForm.h"
#include "core/title_graphics.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/hourglass_guard.h"

namespace kv {

namespace {
// The drawing scale of the form.
constexpr int kScaleWidth = 640;
constexpr int kScaleHeight = 480;
// How long each pass of the animation takes to draw when the drawing is paced.
constexpr std::chrono::microseconds kPassTime = std::chrono::milliseconds(250);
}  // namespace

QLabel* A01Title::AddLabel(const char* name, const QString& text, int pointSize, bool bold, int x, int y,
                           int w, int h) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    QFont f("Liberation Serif");
    f.setPointSize(pointSize);
    f.setBold(bold);
    l->setFont(f);
    // A caller that sets another colour replaces this whole sheet, so it has to repeat the
    // transparent background.
    l->setStyleSheet("background: transparent; color: white;");
    l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Positions are in the form's 640 x 480 scale, which is one pixel per unit at the designed size.
    l->setGeometry(x, y, w, h);
    return l;
}

void A01Title::CreateControls() {
    SetCaption("Kestrava-4");
    setFixedSize(kScaleWidth, kScaleHeight);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // The shadow is created before Label6 so that it lies beneath it, 3 pixels right and down (23,
    // 13 against 20, 10).
    Label8 = AddLabel("Label8", "Kestrava-4", 40, true, 23, 13, 600, 70);
    Label8->setStyleSheet("background: transparent; color: rgb(0, 40, 60);");
    Label6 = AddLabel("Label6", "Kestrava-4", 40, true, 20, 10, 600, 70);
    Label6->setStyleSheet("background: transparent; color: rgb(255, 255, 160);");
    Label9 =
        AddLabel("Label9", "Automatic Design and Analysis of Taguchi Experiments", 16, true, 20, 85, 600, 30);
    Label7 = AddLabel("Label7", "For Windows Compatible Systems (32Bits)", 11, false, 20, 118, 600, 24);
    Label3 = AddLabel("Label3", "", 18, true, 20, 392, 600, 32);
    Label2 = AddLabel("Label2", "Quality Engineering Software", 10, false, 20, 424, 480, 20);
    Label1 = AddLabel("Label1", "Robust design of products and processes", 10, false, 20, 446, 480, 20);

    CmdOk = new QPushButton("&OK", this);
    CmdOk->setObjectName("CmdOk");
    CmdOk->setGeometry(530, 430, 90, 32);
    CmdOk->setDefault(true);
    connect(CmdOk, &QPushButton::clicked, this, [this] { CmdOk_Click(); });
}

void A01Title::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    okFlag_ = 0;
    Center();
    setWindowIcon(ProgramIcon());
    background_ = Forms::Get<PictureForm>().Picture();
    animation_.Clear();
    animation_.SetArea(PixelsToTwipsX(width()), PixelsToTwipsY(height()));
    animation_.Scale(0, 0, kScaleWidth, kScaleHeight);
    // The form must be on the screen before the strokes are drawn, and repaint() paints the
    // background at once instead of waiting for the event loop.
    Show(vbModeless);
    repaint();
    drawing_ = true;
    closeAsked_ = false;
    DrawTitleGraphics();
    drawing_ = false;
    hourglass.Release();
    if (closeAsked_) {
        // The close runs from the event loop, after the load has returned. By then drawing_ is
        // false, so Form_QueryUnload lets it pass; the form may already be unloaded, hence the
        // test.
        QTimer::singleShot(0, this, [this] {
            if (IsLoaded()) close();
        });
    }
}

void A01Title::DrawTitleGraphics() {
    Label3->setText(QString::fromStdString(TitleFirstCaption()));
    for (const TitlePass& pass : TitleAnimation()) {
        const size_t first = animation_.Strokes().size();
        const Rgb colour{pass.red, pass.green, pass.blue};
        for (const TitleLine& l : pass.lines) animation_.Line(l.x1, l.y1, l.x2, l.y2, colour);
        // A pass takes the same time whatever its size: 50 lines get 5 ms each out of 250 ms. The
        // test also keeps an empty pass from dividing by zero.
        if (!pass.lines.empty()) painter_.ShowPaced(first, kPassTime / static_cast<int>(pass.lines.size()));
        Label3->setText(QString::fromStdString(pass.caption));
    }
    update();
}

void A01Title::Form_Paint(QPainter& p) {
    if (background_.isNull())
        p.fillRect(rect(), QColor(0, 96, 112));
    else
        p.drawPixmap(rect(), background_);
    painter_.Paint(p);
}

void A01Title::focusInEvent(QFocusEvent* e) {
    Form::focusInEvent(e);
    update();
}

void A01Title::CmdOk_Click() {
    // Set before Unload, because Form_Unload asks about quitting for any other value.
    okFlag_ = -1;
    Unload();
}

void A01Title::Form_QueryUnload(int& cancel, int unloadMode) {
    if (drawing_ && unloadMode == vbFormControlMenu) {
        cancel = 1;
        closeAsked_ = true;
    }
}

void A01Title::Form_Unload(int& cancel) {
    (void)cancel;
    if (okFlag_ != -1) ConfirmQuit();
}

void A01Title::Form_Resize() { SyncBackdropState(*this); }

void ConfirmQuit() {
    if (MsgBox(kQuitTitleQuestion, vbQuestion | vbYesNoCancel, kProgramTitle) == vbYes) End();
}

}  // namespace kv
