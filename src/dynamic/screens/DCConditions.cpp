#include "dynamic/screens/DCConditions.h"

#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screen_codes.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_help.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "dynamic/dynamic_conditions.h"
#include "dynamic/screens/dynamic_printing.h"
#include "platform/qt/controls.h"
#include "platform/qt/hourglass_guard.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::DCConditions, DCConditions);

void DCConditions::CreateControls() {
    SetCaption("Description of Dynamic Test Conditions" + std::string(75, ' ') + "Kestrava-4 (DCConditions)");
    setWindowIcon(ProgramIcon());
    Move(0, 0, 11400, 7200);
    setFixedSize(size());

    lblDCSample =
        NewLabel(this, "lblDCSample", "Signal and Noise Levels for Test Samples", 240, 120, 10920, 720);
    lblDCSample->setWordWrap(true);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName("Text1");
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The text is built from the record at every visit and never read back: it may be selected and copied,
    // but typing into it would be lost unseen.
    Text1->setReadOnly(true);
    // The lines are laid out in columns of characters: a face whose characters are all as wide keeps them.
    QFont mono("Liberation Mono");
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSize(9);
    Text1->setFont(mono);
    PlaceTwips(Text1, 240, 960, 10920, 5400);

    const double y = 6540, w = 1335;
    CmdPrint = NewButton(this, "CmdPrint", "&Print", 240, y, w, 435);
    CmdHelp = NewButton(this, "CmdHelp", "&Help", 1800, y, w, 435);
    CmdCancel = NewButton(this, "CmdCancel", "&Cancel", 8280, y, w, 435);
    CmdOk = NewButton(this, "CmdOk", "&OK", 9825, y, w, 435);
    SetCancelButton(CmdCancel);
    connect(CmdOk, &QPushButton::clicked, this, [this] { Unload(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { Unload(); });
    connect(CmdHelp, &QPushButton::clicked, this, [] { ShowScreenHelp(help::DCConditions); });
    connect(CmdPrint, &QPushButton::clicked, this, [] { PrintSignalNoiseConditionsReport(true); });
}

void DCConditions::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Center();
    QString text = QString::fromStdString(DynamicConditionsText(Rec));
    text.replace("\r\n", "\n");
    Text1->setPlainText(text);
}

void DCConditions::Form_Resize() {
    SyncBackdropState(*this);
    lblDCSample->setText(
        "Description below refers to the condition of the signal and noise levels to be maintained while "
        "carrying "
        "out each trial condition. All samples repeated under each level of the noise will have unique "
        "combination of signal and noise levels. (Trial conditions are described separately)");
}

// Every way out, the close box included, leads back to the main screen.
void DCConditions::Form_Unload(int& cancel) {
    (void)cancel;
    Rec.WhichForm = ScreenCode::C00MainScreen;
}

}  // namespace kv
