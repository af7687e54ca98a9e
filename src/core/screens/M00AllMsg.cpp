#include "core/screens/M00AllMsg.h"

#include "core/experiment_record.h"
#include "core/screens/PictureForm.h"
#include "core/screens/shared_state.h"
#include "platform/qt/controls.h"

namespace kv {

namespace {
QLabel* MessageLine(QWidget* parent, const char* name, const QString& text, double top) {
    return NewLabel(parent, name, text, 240, top, 4800, 285);
}
QPushButton* Button(QWidget* parent, const char* name, const QString& text, double left) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    PlaceTwips(b, left, 2880, 1095, 375);
    return b;
}
}  // namespace

void M00AllMsg::CreateControls() {
    SetCaption(std::string(59, ' ') + "(M00AllMsg)");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    Move(0, 0, 5415, 3435);
    setFixedSize(size());

    Picture1 = new QFrame(this);
    Picture1->setObjectName("Picture1");
    Picture1->setFrameShape(QFrame::StyledPanel);
    PlaceTwips(Picture1, 60, 60, 5295, 3315);

    Label1 = MessageLine(Picture1, "Label1", "", 120);
    Label2 = MessageLine(Picture1, "Label2", " ", 405);
    Label3 = MessageLine(Picture1, "Label3", " ", 690);
    Label4 = MessageLine(Picture1, "Label4", " ", 975);
    Label5 = MessageLine(Picture1, "Label5", " ", 1260);
    Label6 = MessageLine(Picture1, "Label6", " ", 1545);

    Label7 = NewLabel(Picture1, "Label7", "Factor:", 240, 1890, 735, 285);
    FactorLabel = NewLabel(Picture1, "FactorLabel", "", 1020, 1890, 4020, 285);

    Text1 = new QLineEdit(Picture1);
    Text1->setObjectName("Text1");
    PlaceTwips(Text1, 240, 2280, 4800, 345);

    // All four in a row as designed; each caller hides the ones it does not need and may move the rest.
    CmdYes = Button(Picture1, "CmdYes", "&Yes", 240);
    CmdNo = Button(Picture1, "CmdNo", "&No", 1500);
    cmdCancel = Button(Picture1, "cmdCancel", "&Cancel", 2760);
    cmdOk = Button(Picture1, "cmdOk", "&OK", 4020);

    connect(CmdYes, &QPushButton::clicked, this, [this] { CmdYes_Click(); });
    connect(CmdNo, &QPushButton::clicked, this, [this] { CmdNo_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
}

void M00AllMsg::Form_Load() { Center(); }

void M00AllMsg::CmdYes_Click() {
    Rec.MsgAnswerYes = -1;
    Rec.MsgCancelled = 0;
    Hide();
}

void M00AllMsg::CmdNo_Click() {
    Rec.MsgAnswerYes = 0;
    Rec.MsgCancelled = 0;
    Hide();
}

void M00AllMsg::cmdCancel_Click() {
    Rec.MsgCancelled = -1;
    Hide();
}

void M00AllMsg::cmdOk_Click() { Hide(); }

void M00AllMsg::Form_QueryUnload(int& cancel, int unloadMode) {
    // Closed by its close box the form answers Cancel, so that no caller acts on the answer of an earlier
    // use. It stays loaded: the caller reads it and unloads it as after any other button.
    if (unloadMode == vbFormControlMenu) {
        cancel = 1;
        cmdCancel_Click();
    }
}

}  // namespace kv
