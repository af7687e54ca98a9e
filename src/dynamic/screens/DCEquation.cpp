#include "dynamic/screens/DCEquation.h"

#include <QLineEdit>
#include <cmath>
#include <optional>
#include <string>

#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/kept_digits.h"
#include "core/screen_codes.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_help.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "dynamic/dynamic_setup.h"
#include "platform/basic/conversions.h"
#include "platform/basic/key_text.h"
#include "platform/basic/msgbox.h"
#include "platform/basic/typed_numbers.h"
#include "platform/qt/controls.h"
#include "platform/qt/hourglass_guard.h"
#include "platform/qt/typed_box.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::DCEquation, DCEquation);

namespace {

// The reference is kept as a single: the other level that the figure it shows stands as near to as to its
// own, if any.
std::optional<int> ReferenceNotToldApart(const ExperimentRecord& r, int level, float kept) {
    // The analysis and the file find the level again as the one nearest the figure the single shows.
    const double shown = DecimalOfSingle(kept);
    const double own = std::fabs(r.SignalValue(level) - shown);
    for (int i = 1; i <= r.NumSignalLevels && r.SignalValue.InBounds(i); ++i)
        if (i != level && r.SignalValue(i) != kSignalUnset && std::fabs(r.SignalValue(i) - shown) <= own)
            return i;
    return std::nullopt;
}

std::string ReferenceNotToldApartText(const std::string& typed, float kept, int other, double otherValue) {
    return DigitsNotKeptReason("The reference point") + " Typed as " + QuotedTyped(typed) +
           ", it is kept as " + CStrSingle(kept) + ", which cannot be told from signal level " +
           std::to_string(other) + " (" + TrimVar(otherValue) +
           "). To refer to this level, enter the signal values in other units, or less a value common to all "
           "of them, so that they differ within their first seven significant digits.";
}

}  // namespace

void DCEquation::CreateControls() {
    SetCaption("Dynamic Response Equation Selection" + std::string(68, ' ') + "Kestrava-4 (DCEquation)");
    setWindowIcon(ProgramIcon());
    Move(0, 0, 9000, 5040);
    setFixedSize(size());

    QFont bold = font();
    bold.setBold(true);
    Label1 = NewLabel(this, "Label1", "Dynamic Response Equation:", 240, 180, 4000, 300);
    Label1->setFont(bold);
    Label2 = NewLabel(this, "Label2", "Select:", 240, 540, 1000, 300);

    // The three options lie in one box, so that exactly one of them is on.
    Picture1 = new QFrame(this);
    Picture1->setObjectName("Picture1");
    PlaceTwips(Picture1, 240, 840, 3000, 2700);
    OptZero = NewOption(Picture1, "OptZero", "Zero Point Proportional", 0, 60, 2900, 330);
    OptRef = NewOption(Picture1, "OptRef", "Reference Point Proportional", 0, 960, 2900, 330);
    OptLinear = NewOption(Picture1, "OptLinear", "Linear Equation", 0, 1860, 2900, 330);

    const double x = 3360, w = 5400;
    Label3 = NewLabel(this, "Label3",
                      "Zero Point Proportional - when the output response line passes through the origin.", x,
                      840, w, 480);
    Label3->setWordWrap(true);
    Label4 = NewLabel(this, "Label4", "    *Equation:   Y =  b x M", x, 1320, w, 300);
    Label5 = NewLabel(this, "Label5",
                      "Reference Point Proportional - when the response is known for a fixed signal value "
                      "(reference point).",
                      x, 1740, w, 480);
    Label5->setWordWrap(true);
    Label6 = NewLabel(this, "Label6", "    *Equation:   Y- Yref  =  b x ( M - Mref )", x, 2220, w, 300);
    Label7 = NewLabel(this, "Label7", "Linear Equation - when none of the above are appropriate.", x, 2700, w,
                      300);
    Label8 = NewLabel(this, "Label8", "    *Equation:   Y  =  m + b x ( M - Mavg )", x, 3000, w, 300);
    for (QLabel* l : {Label4, Label6, Label8}) l->setFont(bold);

    Label9 =
        NewLabel(this, "Label9", "Select one of the Signal Levels as reference point.", 240, 3660, 4200, 300);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    PlaceTwips(Combo1, 4440, 3600, 1800, 330);
    KeepInsertionsToKeyRule(Combo1->lineEdit(), BoxHolds::Number(kReferenceValueCaption),
                            SignalValueKeyAccepted);

    CmdOk = NewButton(this, "CmdOk", "&OK", 3840, 4320, 1335, 435);
    CmdCancel = NewButton(this, "CmdCancel", "&Cancel", 5400, 4320, 1335, 435);
    CmdHelp = NewButton(this, "CmdHelp", "&Help", 6960, 4320, 1335, 435);
    SetCancelButton(CmdCancel);

    connect(OptZero, &QRadioButton::clicked, this, [this] { ShowReference(false); });
    connect(OptLinear, &QRadioButton::clicked, this, [this] { ShowReference(false); });
    connect(OptRef, &QRadioButton::clicked, this, [this] { ShowReference(OptRef->isChecked()); });
    connect(CmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(CmdHelp, &QPushButton::clicked, this, [] { ShowScreenHelp(help::DCEquation); });
}

// The list of levels is offered whenever the reference option is on, whatever the first level's value.
void DCEquation::ShowReference(bool on) {
    Label9->setVisible(on);
    Combo1->setVisible(on);
}

void DCEquation::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Center();
    for (int i = 1; i <= Rec.NumSignalLevels && Rec.SignalValue.InBounds(i); ++i)
        Combo1->addItem(QString::fromStdString(GeneralNumberText(Rec.SignalValue(i))));
    if (Rec.DCEquationType == 2) {
        OptRef->setChecked(true);
        // The stored reference shows as the level it stands for, so that OK takes it back unchanged.
        const double stored = DecimalOfSingle(Rec.DCReference);
        const std::optional<int> level = ReferenceLevelOf(Rec, stored);
        if (level)
            Combo1->setCurrentIndex(*level - 1);
        else
            Combo1->setEditText(QString::fromStdString(
                stored == kSignalUnset ? GeneralNumberText(Rec.SignalValue(1)) : Str(stored)));
        ShowReference(true);
    } else {
        (Rec.DCEquationType == 3 ? OptLinear : OptZero)->setChecked(true);
        ShowReference(false);
    }
    // The equation and its typed reference reach the experiment by OK alone.
    WatchTypedWork([this]() -> std::vector<std::string> {
        if (OptRef->isChecked()) {
            // The reference is the number OK reads.
            const std::string typed = Combo1->currentText().toStdString();
            return {"reference", HeldNumber(WholeNumber(typed), typed)};
        }
        return {OptLinear->isChecked() ? "linear" : OptZero->isChecked() ? "zero point" : ""};
    });
}

void DCEquation::Form_Unload(int& cancel) {
    (void)cancel;
    if (UnloadReason() == vbFormControlMenu) Rec.WhichForm = ScreenCode::DC01PDiagram;
}

void DCEquation::cmdOk_Click() {
    uint8_t type = 0;
    float reference = Rec.DCReference;
    if (OptZero->isChecked()) type = 1;
    if (OptLinear->isChecked()) type = 3;
    if (OptRef->isChecked()) {
        const std::string text = Combo1->currentText().toStdString();
        if (TrimStr(text).empty()) {
            MsgBox("To proceed, a reference value must be selected.", vbCritical, kProgramTitle);
            return;
        }
        // Read whole: "12abc" is no reference value, never the level 12.
        const Figure typed = TypedNumber(kReferenceValueCaption, text);
        if (typed.refused) {
            MsgBox(typed.message, vbExclamation, kProgramTitle);
            return;
        }
        const std::optional<int> level = ReferenceLevelOf(Rec, typed.value);
        if (!level) {
            MsgBox(
                "The value you have entered for the reference point is not a signal level value. Please try "
                "again.",
                vbExclamation, kProgramTitle);
            return;
        }
        type = 2;
        reference = static_cast<float>(Rec.SignalValue(*level));
        if (const std::optional<int> other = ReferenceNotToldApart(Rec, *level, reference)) {
            MsgBox(ReferenceNotToldApartText(text, reference, *other, Rec.SignalValue(*other)), vbExclamation,
                   kDigitsNotKeptCaption);
            return;
        }
    }
    if (type == 0) {
        MsgBox("One of the three equations must be selected in order to proceed.", vbCritical, kProgramTitle);
        return;
    }
    Rec.DCEquationType = type;
    if (type == 2) Rec.DCReference = reference;
    const bool edit = Rec.EditMode == "EDIT";
    Unload();
    Rec.WhichForm = edit ? ScreenCode::DC01PDiagram : ScreenCode::DCDescriptions;
}

void DCEquation::cmdCancel_Click() {
    Unload();
    Rec.WhichForm = ScreenCode::DC01PDiagram;
}

}  // namespace kv
