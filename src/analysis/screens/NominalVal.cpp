/*
 * Asks for the target value in a small modal dialog and repeats until the user enters a number or
 * gives up. AskTargetValue runs the exchange: it clears Ana.TargetEntered, shows the form and then
 * looks at that flag and at whether the form is still loaded. OK hides the form so that its text
 * can still be read, while Cancel unloads it.
 */
#include "analysis/screens/NominalVal.h"

#include <QKeyEvent>

#include "analysis/analysis_state.h"
#include "analysis/quality_characteristic.h"
#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/kept_digits.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_help.h"
#include "core/screens/shared_state.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/refused_key.h"
#include "platform/qt/typed_box.h"

namespace kv {

void NominalVal::CreateControls() {
    SetCaption("Target Value (Std. Analysis)");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Move(0, 0, 4680, 2160);
    // Fixes the size just set by Move, so this must come after it.
    setFixedSize(size());

    Label1 = NewLabel(this, "Label1", "Please enter the Nominal/Target value:", 240, 240, 3300, 285);
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    PlaceTwips(Text1, 240, 600, 2055, 345);
    Text1->installEventFilter(this);
    // Insertions into the box are held to the same TargetKeyAccepted rule that eventFilter applies
    // to single keys.
    KeepInsertionsToKeyRule(Text1, BoxHolds::Number(kTargetNotNumberCaption), TargetKeyAccepted);
    Label2 = NewLabel(this, "Label2", "A-101", 3840, 1740, 660, 255);

    CmdOk = new QPushButton("&OK", this);
    CmdOk->setObjectName("CmdOk");
    CmdOk->setDefault(true);
    PlaceTwips(CmdOk, 240, 1200, 1215, 405);
    CmdCancel = new QPushButton("&Cancel", this);
    CmdCancel->setObjectName("CmdCancel");
    PlaceTwips(CmdCancel, 1680, 1200, 1215, 405);
    cmdHelp = new QPushButton("&Help", this);
    cmdHelp->setObjectName("cmdHelp");
    PlaceTwips(cmdHelp, 3120, 1200, 1215, 405);
    SetCancelButton(CmdCancel);

    connect(CmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
}

void NominalVal::Form_Load() {
    setWindowIcon(ProgramIcon());
    Center();
}

// Load comes first: Label1 is null until the controls exist, and CreateControls would overwrite
// the S/N wording with the standard one.
void NominalVal::UseSNCaptions() {
    Load();
    Label1->setText("Please enter the nominal/target value:");
    SetCaption("Target Value (S/N Analysis)");
}

// Stops a key that would not fit a number before the box sees it. Key code 0, Enter (13) and Esc
// (27) pass, so that editing keys and the default and cancel buttons go on working.
bool NominalVal::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Text1 && e->type() == QEvent::KeyPress) {
        const int key = KeyAsciiOf(static_cast<QKeyEvent*>(e));
        if (key != 0 && key != 13 && key != 27 && !TargetKeyAccepted(Text1->text().toStdString(), key)) {
            ShowRefusedKey(Text1, key, {});
            // True marks the event as handled, so the character never reaches the box.
            return true;
        }
    }
    return Form::eventFilter(watched, e);
}

void NominalVal::cmdOk_Click() {
    Hide();
    // -1 is the mark of OK; closing the dialog in another way leaves the 0 set before it was
    // shown.
    Ana.TargetEntered = -1;
}

void NominalVal::cmdCancel_Click() {
    Hide();
    Unload();
}

void NominalVal::CmdHelp_Click() { ShowScreenHelp(help::NominalVal); }

// Builds the notice for a typed number that the float cannot hold in full; an empty result means
// there is nothing to tell. A float has about seven significant digits: 123456789 is kept as
// 123456792.
std::string TargetNotKeptText(const std::string& text, double typed, float kept) {
    return TypedValueNotKeptText("the target", text, typed, kept, kTargetNotKeptAdvice);
}

// Returns true with target set, or false with target untouched when the user gives up. On success
// the dialog is left hidden but loaded.
bool AskTargetValue(float& target) {
    for (;;) {
        // Cleared on each round, or the -1 of an earlier OK would make a later Cancel look like an
        // entry.
        Ana.TargetEntered = 0;
        NominalVal& dialog = Forms::Get<NominalVal>();
        dialog.Show(vbModal);
        // Both tests are needed before the text is read: OK was pressed, and the form that holds
        // the box still exists.
        if (Ana.TargetEntered != -1 || !dialog.IsLoaded()) return false;
        float value = 0;
        double typed = 0;
        const std::string text = dialog.Text1->text().toStdString();
        // Inside this switch, continue goes on with the for loop and shows the dialog again:
        // silently for an empty box, after a message for text that is not a number.
        switch (ReadTargetText(text, value, &typed)) {
            case TargetTextKind::Empty:
                continue;
            case TargetTextKind::NotANumber:
                MsgBox(kTargetNotNumberText, vbOKOnly | vbExclamation, kTargetNotNumberCaption);
                continue;
            case TargetTextKind::Number:
                // The target is kept as a single: told, as a result is, when it keeps fewer digits than
                // typed.
                if (const std::string notice = TargetNotKeptText(text, typed, value); !notice.empty())
                    MsgBox(notice, vbOKOnly | vbInformation, kDigitsNotKeptCaption);
                target = value;
                return true;
        }
    }
}

}  // namespace kv
