/*
 * Lets the user type a note that goes into a saved condition file. The result leaves the dialog in
 * two pieces of shared state: Proceed stores the text in ConditionNote, while Cancel leaves that
 * text alone and sets Rec.WhichForm to the main screen's code. The caller must therefore give
 * WhichForm another value before showing the dialog.
 */
#include "design/screens/CC02NoteCond.h"

#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/PictureForm.h"
#include "core/screens/shared_state.h"
#include "design/conditions.h"
#include "platform/qt/controls.h"

namespace kv {

// The box's own line breaks are LF; the file writer ends every line with CR LF.
const char* const CC02NoteCond::kDefaultNote =
    "Name of Analyst/Experimenter: \nPhone & E-mail: \n\nAdditional Instructions:\n";

void CC02NoteCond::CreateControls() {
    SetCaption("Notes Input for Save Trial/Noise Condition (Text File)" + std::string(34, ' ') +
               "(CC02NoteCond)");
    setWindowIcon(ProgramIcon());
    Move(0, 0, 8160, 5280);
    setFixedSize(size());

    Label1 = new QLabel(
        "The text box below allows you to input one or more lines of information that you would want to save "
        "with "
        "the file containing trial/noise condition. You may type-in some information about how to carry out "
        "the "
        "experiments or who to contact. To save a file without any such information, just click 'Proceed' "
        "button.",
        this);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    PlaceTwips(Label1, 240, 120, 7680, 900);

    txtNote = new QPlainTextEdit(this);
    txtNote->setObjectName("txtNote");
    PlaceTwips(txtNote, 240, 1140, 7680, 3240);

    cmdCopy = NewButton(this, "cmdCopy", "&Show Available Information ", 240, 4560, 3000, 435);
    Command1 = NewButton(this, "Command1", "&Proceed", 4440, 4560, 1575, 435);
    cmdCancel = NewButton(this, "cmdCancel", "&Cancel", 6345, 4560, 1575, 435);

    connect(cmdCopy, &QPushButton::clicked, this, [this] { cmdCopy_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

// Each load starts from the default lines, not from the note accepted last; cmdCopy_Click fetches
// that one.
void CC02NoteCond::Form_Load() {
    Center();
    txtNote->setPlainText(kDefaultNote);
}

// Replaces whatever is in the box, so text typed before the click is lost.
void CC02NoteCond::cmdCopy_Click() { txtNote->setPlainText(QString::fromStdString(ConditionNote)); }

void CC02NoteCond::Command1_Click() {
    // Taken as it stands, including default lines the user did not fill in.
    ConditionNote = txtNote->toPlainText().toStdString();
    Unload();
}

void CC02NoteCond::cmdCancel_Click() {
    Unload();
    Rec.WhichForm = ScreenCode::C00MainScreen;
}

}  // namespace kv
