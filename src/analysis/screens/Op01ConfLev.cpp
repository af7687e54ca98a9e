/*
 * Takes a confidence level from the user and leaves it in Opt.CIConfidenceLevel, where the caller
 * finds it after the modal showing. Typed keys pass through eventFilter and Text1_KeyPress, and OK
 * then has the whole text judged by ConfidenceLevelFromText. A refused text keeps the dialog open;
 * an accepted one is stored as a single, with a notice if digits are lost. Cancel stores -1
 * instead.
 */
#include "analysis/screens/Op01ConfLev.h"

#include <QKeyEvent>
#include <optional>
#include <string>

#include "analysis/confidence_interval.h"
#include "analysis/optimum.h"
#include "core/help_contexts.h"
#include "core/kept_digits.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_help.h"
#include "core/screens/shared_state.h"
#include "platform/basic/msgbox.h"
#include "platform/basic/typed_numbers.h"
#include "platform/qt/controls.h"
#include "platform/qt/refused_key.h"
#include "platform/qt/typed_box.h"

namespace kv {

namespace {

constexpr const char* kDefaultLevel = "90.00";
constexpr const char* kLevelNotKeptThen = "The interval is computed at the level as it is kept.";

const char* const kExplanation =
    "Confidence Iinterval (C.I.) is the expected variation of the mean performance at the optimum condition "
    "for a given Confidence Level (C.L.). C.L. values of 90% and 95% are commonly used, but may range "
    "between "
    "70 - 99% for industrial experiments.";

// Left edge, width and height are the same for the three buttons; their tops, 460 apart, leave 85
// twips between buttons 375 high.
QPushButton* DialogButton(QWidget* parent, const char* name, const char* text, int top) {
    return NewButton(parent, name, text, 4740, top, 1080, 375);
}

}  // namespace

void Op01ConfLev::CreateControls() {
    SetCaption("User Supplied Confidence Level" + std::string(46, ' ') + "(Op01ConfLev)");
    setWindowIcon(ProgramIcon());
    Move(0, 0, 6000, 2400);

    Label1 = NewLabel(this, "Label1", "Enter the Confidence Level (C.L.) :", 240, 240, 3000, 285);
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    PlaceTwips(Text1, 3300, 200, 900, 345);
    Text1->installEventFilter(this);
    // Insertions go by the same ConfidenceLevelKeyAccepted as the typed keys in Text1_KeyPress, so
    // a change to that rule reaches both.
    KeepInsertionsToKeyRule(Text1, BoxHolds::Number(kConfidenceLevelCaption), ConfidenceLevelKeyAccepted);
    Label2 = NewLabel(this, "Label2", "%", 4260, 240, 240, 285);
    Label3 = NewLabel(this, "Label3", kExplanation, 240, 720, 4320, 1440);
    Label3->setWordWrap(true);

    cmdOk = DialogButton(this, "cmdOk", "&OK", 200);
    cmdCancel = DialogButton(this, "cmdCancel", "&Cancel", 660);
    CmdHelp = DialogButton(this, "CmdHelp", "&Help", 1120);
    cmdOk->setDefault(true);
    SetCancelButton(cmdCancel);

    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(CmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
}

void Op01ConfLev::Form_Load() {
    Center();
    // Every opening starts from the default, selected so that typing replaces it.
    Text1->setText(kDefaultLevel);
    Text1->selectAll();
    Text1->setFocus();
}

// True lets the key through to the box. The rule is given the text before the key takes effect,
// and HasPoint is kept as -1 or 0, the Basic values of true and false.
bool Op01ConfLev::Text1_KeyPress(int keyAscii) {
    const std::string text = Text1->text().toStdString();
    HasPoint = text.find('.') != std::string::npos ? -1 : 0;
    if (ConfidenceLevelKeyAccepted(text, keyAscii)) return true;
    ShowRefusedKey(Text1, keyAscii, {});
    return false;
}

bool Op01ConfLev::eventFilter(QObject* watched, QEvent* e) {
    // Only a refused key returns true here, which makes Qt drop the event before the box sees it;
    // everything else goes on to the base class.
    if (watched == Text1 && e->type() == QEvent::KeyPress) {
        const int key = KeyAsciiOf(static_cast<QKeyEvent*>(e));
        // Enter and Escape belong to the OK and Cancel buttons; keys that type nothing keep their effect.
        if (key != 0 && key != 13 && key != 27 && !Text1_KeyPress(key)) return true;
    }
    return Form::eventFilter(watched, e);
}

void Op01ConfLev::cmdOk_Click() {
    const std::string text = Text1->text().toStdString();
    // The text is judged before anything is stored, so a refusal leaves the earlier level in Opt
    // as it was.
    const Figure level = ConfidenceLevelFromText(text);
    if (level.refused) {
        // The dialog stays, with the text as it was, for the user to correct it or cancel.
        MsgBox(level.message, vbOKOnly | vbExclamation, "Invalid");
        Text1->setFocus();
        return;
    }
    // The value is narrowed first, since the notice compares the typed number with the one kept. A
    // single holds about seven digits: 95 is kept exactly, while 95.123456789 can move by up to
    // about 0.000004.
    Opt.CIConfidenceLevel = static_cast<float>(level.value);
    // The level is kept as a single: told, as a result is, when it keeps fewer digits than typed.
    if (const std::optional<double> typed = WholeNumber(text))
        if (const std::string notice = TypedValueNotKeptText("the confidence level", text, *typed,
                                                             Opt.CIConfidenceLevel, kLevelNotKeptThen);
            !notice.empty())
            MsgBox(notice, vbOKOnly | vbInformation, kDigitsNotKeptCaption);
    Unload();
}

void Op01ConfLev::cmdCancel_Click() {
    // -1 is the sign of a cancel: CmdCI_Click tests for it right after the dialog and then goes no
    // further.
    Opt.CIConfidenceLevel = -1;
    Unload();
}

void Op01ConfLev::CmdHelp_Click() { ShowScreenHelp(help::Op01ConfLev); }

}  // namespace kv
