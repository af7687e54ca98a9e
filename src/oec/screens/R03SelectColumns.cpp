/*
 * Asks for a first and last sample number and hands the range to the criteria screen that owns the
 * request. OK sends both texts through CheckSampleRange(); an accepted range goes to the owner
 * through Close(), while a rejected one leads to a question whether to try again. Cancel, the
 * close box and a refusal to try again all leave 0 and 0 in the owner, which stands for no range.
 * SetOwner() has to be called before the form is loaded, because Form_Load() picks its wording
 * from the owner.
 */
#include "oec/screens/R03SelectColumns.h"

#include <string>

#include "core/screens/PictureForm.h"
#include "core/screens/shared_state.h"
#include "oec/evaluation.h"
#include "oec/screens/R02EvalCrit.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"

namespace kv {

void R03SelectColumns::CreateControls() {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    // The run of spaces only pushes the form name to the right in the title bar.
    SetCaption("Create Dummy OEC Data" + std::string(55, ' ') + "(R03SelectColumns)");
    Move(0, 0, 7200, 4560);
    Label3 = NewLabel(this, "Label3", "Column Selection for Default/Dummy Data", 240, 120, 6720, 300);
    // The label hands out its font read-only, so a copy is made bold and set back.
    QFont f = Label3->font();
    f.setBold(true);
    Label3->setFont(f);
    // The wording here is for dummy data; Form_Load() replaces it for a reset. The 119 is plain
    // text, while the limit applied on OK is the one cmdOk_Click() passes to the check.
    Label1 =
        NewLabel(this, "Label1", "Enter the sample number you wish to START placing default data (1 - 119).",
                 240, 540, 5280, 480);
    Label2 =
        NewLabel(this, "Label2", "Enter the sample number you wish to END placing default data (119 Max).",
                 240, 1140, 5280, 480);
    for (QLabel* l : {Label1, Label2}) l->setWordWrap(true);
    txtStartColumn = new QLineEdit(this);
    txtStartColumn->setObjectName("txtStartColumn");
    txtEndColumn = new QLineEdit(this);
    txtEndColumn->setObjectName("txtEndColumn");
    PlaceTwips(txtStartColumn, 5760, 600, 1080, 330);
    PlaceTwips(txtEndColumn, 5760, 1200, 1080, 330);
    Label4 = NewLabel(
        this, "Label4",
        "Note: All TRIAL data within the specified range will be replaced by random values within the "
        "allowable range (Worst - Best Values) of the individual criterion.",
        240, 1800, 6720, 600);
    Label5 =
        NewLabel(this, "Label5",
                 "This option allows you to create dummy data or erase columns of existing results. As you "
                 "will need to complete results for a sample in all trail conditions before SAVING file, you "
                 "may find it convenient to create Dummy Results first, then, EDIT OEC ant a later time.",
                 240, 2460, 6720, 900);
    for (QLabel* l : {Label4, Label5}) l->setWordWrap(true);
    cmdOk = NewButton(this, "cmdOk", "&OK", 4200, 3720, 1260, 420);
    cmdCancel = NewButton(this, "cmdCancel", "&Cancel", 5640, 3720, 1260, 420);
    // Enter in either field therefore acts as OK.
    cmdOk->setDefault(true);
    SetCancelButton(cmdCancel);
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void R03SelectColumns::Form_Load() {
    Center();
    // An fSelectType of 0 means a reset. With any other value, or with no owner, the dummy data
    // wording from CreateControls() stays. The labels must already exist at this point.
    if (owner_ && owner_->fSelectType == 0) {
        Label3->setText("Column select for reseting data:");
        Label1->setText("Enter the sample number you wish to START reseting data.");
        Label2->setText("Enter the sample number you wish to END reseting data (119 Max).");
    }
}

void R03SelectColumns::Form_QueryUnload(int& cancel, int unloadMode) {
    // The close box is Cancel: no range from an earlier use is acted on again.
    (void)cancel;
    // Only the close box clears the range. Clearing it on every unload could wipe the numbers that
    // Close() stores just before it calls Unload().
    if (unloadMode == vbFormControlMenu && owner_) owner_->intStartColumn = owner_->intEndColumn = 0;
}

// The common end of OK and Cancel. The range is stored before the form unloads, so that it is in
// place once the form is gone; without an owner the form just unloads.
void R03SelectColumns::Close(int16_t start, int16_t end) {
    if (owner_) {
        owner_->intStartColumn = start;
        owner_->intEndColumn = end;
    }
    Unload();
}

void R03SelectColumns::cmdOk_Click() {
    // The owner's own number of sample columns is the upper limit; without an owner the general
    // maximum serves.
    const int n = owner_ ? owner_->SampleColumns() : kMaxSamples;
    const RangeCheck c = CheckSampleRange(txtStartColumn->text().toStdString(),
                                          txtEndColumn->text().toStdString(), n, Rec.NumOuterTrials);
    // Starting from Yes means that the form stays open unless a question below is answered
    // otherwise.
    int answer = vbYes;
    switch (c.verdict) {
        case RangeVerdict::Ok:
            // The count of samples stays on the criteria screen: only its Return writes the experiment.
            if (owner_) owner_->SetResultsCount(c.end);
            Close(c.start, c.end);
            return;
        case RangeVerdict::EndBeforeStart:
            answer = MsgBox(
                "The end value is less than the start value. The start value must be less than or equal "
                "to the end value. Do you wish to try again?",
                vbYesNo | vbQuestion, "Bad Values");
            break;
        case RangeVerdict::NotAcceptable:
            // This notice comes in addition to the question below, so an outer array can bring up
            // two boxes in a row. Its own answer is not used.
            if (c.outerNotice)
                MsgBox(
                    "Your experiment has an OUTER ARRAY which restricts the size of the Dummy data. Try a "
                    "smaller "
                    "end sample#.",
                    vbOKOnly);
            answer = MsgBox(
                "One or both of the values you have entered are not acceptable values. Do you wish to try "
                "again?",
                vbYesNo | vbQuestion, "Bad Values");
            break;
        case RangeVerdict::Missing:
            answer = MsgBox("One or both of the values are missing. Do you wish to try again?",
                            vbYesNo | vbQuestion, "Bad Values");
            break;
    }
    // After Yes the form stays open with both entries as typed, ready to be corrected.
    if (answer != vbYes) Close(0, 0);
}

void R03SelectColumns::cmdCancel_Click() { Close(0, 0); }

}  // namespace kv
