/*
 * Shows five one-line boxes for the texts that describe a dynamic system and keeps the texts in
 * the shared record Rec. Form_Load fills the boxes from Rec, the user edits them, and cmdOk_Click
 * alone writes them back, so Cancel and the close box leave the stored texts as they were. OK,
 * Cancel and the close box all set Rec.WhichForm to DC01PDiagram.
 */
#include "dynamic/screens/DCDescriptions.h"

#include "core/experiment_record.h"
#include "core/file_text_keys.h"
#include "core/help_contexts.h"
#include "core/screen_codes.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_help.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "dynamic/dynamic_setup.h"
#include "platform/basic/key_text.h"
#include "platform/qt/controls.h"
#include "platform/qt/hourglass_guard.h"
#include "platform/qt/typed_box.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::DCDescriptions, DCDescriptions);

void DCDescriptions::CreateControls() {
    SetCaption("Dynamic System Description" + std::string(79, ' ') + "Kestrava-4 (DCDescriptions)");
    setWindowIcon(ProgramIcon());
    Move(0, 0, 7800, 5160);
    setFixedSize(size());

    // Each row holds the addresses of two member pointers, so that one loop can create a label and
    // its box and store them in the right members. Form_Load uses all five boxes, so a row taken
    // out here must go there too.
    struct Row {
        QLabel** label;
        const char* labelName;
        const char* caption;
        QLineEdit** box;
        const char* boxName;
    };
    const Row rows[] = {
        {&Label1, "Label1", "Symptom [Describe problem, or state reasons for the study]", &SymptomText,
         "SymptomText"},
        {&Label2, "Label2", "Response [How is performance measured, what is the QC?]", &ResponseText,
         "ResponseText"},
        {&Label3, "Label3", "Customer Intent [What does customers do to achieve the result?]", &IntentText,
         "IntentText"},
        {&Label4, "Label4", "Customer Perceived Results [What is the achieved result?]", &PerceivedText,
         "PerceivedText"},
        {&Label5, "Label5", "System [Describe the process/mechanism that helps achieve results]", &SystemText,
         "SystemText"},
    };
    // Rows lie 720 twips apart: the labels start at 180, 900, 1620, 2340 and 3060, each box 285
    // lower. After the loop y is 3780, where the note goes; 480 high, it ends at 4260, above the
    // buttons at 4500.
    double y = 180;
    for (const Row& r : rows) {
        *r.label = NewLabel(this, r.labelName, r.caption, 240, y, 7300, 285);
        *r.box = new QLineEdit(this);
        (*r.box)->setObjectName(r.boxName);
        PlaceTwips(*r.box, 240, y + 285, 7300, 315);
        KeepInsertionsToPlacedKeyRule(
            *r.box, BoxHolds::Text(), SystemTextKeyAccepted, [](const TextAroundKey& text, int key) {
                return QString::fromStdString(KeyRefusedText(key, SystemTextKeyRefusal(text, key)));
            });
        ShowTextAsKeptOnLeaving(*r.box, FileKeptText);
        y += 720;
    }
    Label6 = NewLabel(
        this, "Label6",
        "Note: Only the first 20 characters of each description will be used for display purposes in "
        "the response digram.",
        240, y, 7300, 480);
    Label6->setWordWrap(true);

    CmdOk = NewButton(this, "CmdOk", "&OK", 2520, 4500, 1335, 435);
    CmdCancel = NewButton(this, "CmdCancel", "&Cancel", 4080, 4500, 1335, 435);
    CmdHelp = NewButton(this, "CmdHelp", "&Help", 5640, 4500, 1335, 435);
    SetCancelButton(CmdCancel);
    connect(CmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(CmdHelp, &QPushButton::clicked, this, [] { ShowScreenHelp(help::DCDescriptions); });
}

void DCDescriptions::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Center();
    // The stored texts show in every mode: a new design has emptied them already, and a second visit keeps
    // what was entered on the first.
    SymptomText->setText(QString::fromStdString(Rec.DCSymptom));
    ResponseText->setText(QString::fromStdString(Rec.DCResponse));
    IntentText->setText(QString::fromStdString(Rec.DCIntent));
    PerceivedText->setText(QString::fromStdString(Rec.DCPerceived));
    SystemText->setText(QString::fromStdString(Rec.DCSystem));
    // The descriptions reach the experiment by OK alone.
    WatchTypedWork([this] {
        // The texts come in the same order at each call, so one reading can be set against another
        // entry by entry.
        std::vector<std::string> held;
        for (const QLineEdit* box : {SymptomText, ResponseText, IntentText, PerceivedText, SystemText})
            held.push_back(box->text().toStdString());
        return held;
    });
}

void DCDescriptions::Form_Unload(int& cancel) {
    (void)cancel;
    // Covers the close box only; OK and Cancel set the next screen themselves after Unload().
    if (UnloadReason() == vbFormControlMenu) Rec.WhichForm = ScreenCode::DC01PDiagram;
}

void DCDescriptions::cmdOk_Click() {
    // The texts pass through FileKeptText here as well, so that the record gets the kept form
    // whether or not a box has been left since it was typed in.
    const auto kept = [](const QLineEdit* box) { return FileKeptText(box->text().toStdString()); };
    Rec.DCSymptom = kept(SymptomText);
    Rec.DCIntent = kept(IntentText);
    Rec.DCPerceived = kept(PerceivedText);
    Rec.DCResponse = kept(ResponseText);
    Rec.DCSystem = kept(SystemText);
    Unload();
    Rec.WhichForm = ScreenCode::DC01PDiagram;
}

// Copies none of the boxes to Rec, so the next visit shows the stored texts again.
void DCDescriptions::cmdCancel_Click() {
    Unload();
    Rec.WhichForm = ScreenCode::DC01PDiagram;
}

}  // namespace kv
