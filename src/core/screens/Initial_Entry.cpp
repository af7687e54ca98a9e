/*
 * Asks the user for printout initials in a modal form and stores the answer in the shared App
 * state. AskForInitialsIfWanted decides whether the form appears, Form_Load fills it from the last
 * accepted entry, and OK writes the initials and the ask-again choice back. Cancel unloads the
 * form without touching App.
 */
#include "core/screens/Initial_Entry.h"

#include "core/app_state.h"
#include "core/screens/PictureForm.h"
#include "core/screens/shared_state.h"
#include "platform/qt/controls.h"

namespace kv {

void Initial_Entry::CreateControls() {
    SetCaption("Please Enter Your Initials                 Kestrava-4 (Initial_Entry)");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    Move(0, 0, 6000, 2400);
    setFixedSize(size());

    Label1 = NewLabel(
        this, "Label1",
        "Please Enter your initials here. They will be used to identify any printouts that you make.", 240,
        180, 5520, 570);
    Label1->setWordWrap(true);

    txtInitials = new QLineEdit(this);
    txtInitials->setObjectName("txtInitials");
    txtInitials->setMaxLength(10);
    PlaceTwips(txtInitials, 240, 840, 1800, 345);

    ShowAgain = new QCheckBox("Use these initials for future printing.", this);
    ShowAgain->setObjectName("ShowAgain");
    PlaceTwips(ShowAgain, 240, 1320, 5520, 300);

    cmdOk = new QPushButton("OK", this);
    cmdOk->setObjectName("cmdOk");
    cmdOk->setDefault(true);
    PlaceTwips(cmdOk, 3360, 1800, 1095, 375);
    cmdCancel = new QPushButton("Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    PlaceTwips(cmdCancel, 4620, 1800, 1095, 375);
    SetCancelButton(cmdCancel);

    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

// A state other than 0 means real initials were accepted earlier, so they are offered selected and
// typing replaces them. After an empty entry the state is 0, which keeps the three blanks out of
// the box.
void Initial_Entry::Form_Load() {
    Center();
    if (App.InitialEntryState != 0) {
        txtInitials->setText(QString::fromStdString(App.UserInitials));
        txtInitials->selectAll();
        ShowAgain->setChecked(false);
    }
}

void Initial_Entry::cmdOk_Click() {
    // The sense is inverted: a ticked box stores 0, which AskForInitialsIfWanted takes as "do not
    // ask", and an unticked one stores -1.
    App.AskInitials = ShowAgain->isChecked() ? 0 : -1;
    App.UserInitials = txtInitials->text().toStdString();
    if (App.UserInitials.empty()) {
        // An empty entry prints as three blanks and is asked for afresh next time.
        App.InitialEntryState = 0;
        App.UserInitials = "   ";
    } else {
        App.InitialEntryState = -1;
    }
    Unload();
}

void Initial_Entry::cmdCancel_Click() { Unload(); }

void AskForInitialsIfWanted() {
    if (App.AskInitials != 0) Forms::Get<Initial_Entry>().Show(vbModal);
}

}  // namespace kv
