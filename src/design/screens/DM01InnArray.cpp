/*
 * Offers the standard orthogonal arrays as radio buttons and passes the picked name on in the
 * experiment record. A click on an array stores its name at once; OK then leads to the factor
 * grid, or to the guidelines screen if the review option was clicked last. Cancel, like closing
 * the window, leads to the main screen. The next screen is named in the shared record, and a flag
 * raised before unloading keeps the unload handler from overriding that choice.
 */
#include "design/screens/DM01InnArray.h"

#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screen_codes.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/C00MainScreen.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_help.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "design/screens/DM01SuggDesGuid.h"
#include "platform/qt/controls.h"
#include "platform/qt/figure_box.h"
#include "platform/qt/hourglass_guard.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::DM01InnArray, DM01InnArray);

namespace {

QRadioButton* Option(QWidget* parent, const char* objectName, const char* caption, double left, double top,
                     double width) {
    auto* o = NewOption(parent, objectName, QString::fromUtf8(caption), left, top, width, 300);
    return o;
}

QPushButton* Button(QWidget* parent, const char* objectName, const char* caption, double left, double top,
                    double width) {
    return NewButton(parent, objectName, caption, left, top, width, 405);
}

}  // namespace

void DM01InnArray::CreateControls() {
    setWindowIcon(ProgramIcon());
    Move(0, 0, 7740, 6360);
    setFixedSize(size());

    Text1 = new QLineEdit("Select orthogonal array for your experiment and click OK to proceed.", this);
    Text1->setObjectName("Text1");
    Text1->setReadOnly(true);
    ShowsFromFirstDigit(Text1);
    // The box only shows an instruction, so the focus passes it by and goes to the controls the
    // user can work.
    Text1->setFocusPolicy(Qt::NoFocus);
    PlaceTwips(Text1, 240, 180, 7260, 330);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    PlaceTwips(Frame1, 240, 660, 7260, 4440);
    // Two columns inside the frame: the left one ends at 240 + 3360 = 3600, 120 twips before the
    // right one starts, and the right one ends at 7080 of the frame's 7260. All the options have
    // Frame1 as parent, and Qt lets only one radio button of a parent be on at a time.
    const double left = 240, right = 3720, w = 3360;
    OptL4 = Option(Frame1, "OptL4", "Array L-4 (2^3)", left, 240, w);
    OptL8 = Option(Frame1, "OptL8", "Array L-8 (2^7)", right, 240, w);
    OptL9 = Option(Frame1, "OptL9", "Array L-9 (3^4)", left, 720, w);
    OptL12 = Option(Frame1, "OptL12", "Array L-12 (2^11)", right, 720, w);
    OptL16 = Option(Frame1, "OptL16", "Array L-16 (2^15)", left, 1200, w);
    // Qt takes a single ampersand in a button's caption as a shortcut mark; the doubled one shows
    // as one.
    OptL18 = Option(Frame1, "OptL18", "Array L-18 (2^1 && 3^7)", right, 1200, w);
    OptL27 = Option(Frame1, "OptL27", "Array L-27 (3^13)", left, 1680, w);
    OptL32 = Option(Frame1, "OptL32", "Array L-32 (2^31)", right, 1680, w);
    OptM16 = Option(Frame1, "OptM16", "Array M-16 (4^5)", left, 2160, w);
    OptM32 = Option(Frame1, "OptM32", "Array M-32 (2^1, 4^9)", right, 2160, w);
    OptL54 = Option(Frame1, "OptL54", "Array L-54 (2^1, 3^25)", left, 2640, w);
    OptL64 = Option(Frame1, "OptL64", "Array L-64 (2^63)", right, 2640, w);
    OptL81 = Option(Frame1, "OptL81", "Array L-81 (3^40)", left, 3120, w);
    OptUserDef = Option(Frame1, "OptUserDef", "User Defined Arrays (File: DATA-LUD)", left, 3600, 6720);
    OptRevCommon = Option(Frame1, "OptRevCommon", "Review Commonly Used Arrays ", left, 4020, 6720);

    cmdSuggestion = Button(this, "cmdSuggestion", "       Array Selection Tips", 240, 5340, 2700);
    CmdHelp = Button(this, "CmdHelp", "&Help", 3240, 5340, 1215);
    cmdOk = Button(this, "cmdOk", "&OK", 4800, 5340, 1215);
    cmdOk->setDefault(true);
    cmdCancel = Button(this, "cmdCancel", "&Cancel", 6285, 5340, 1215);
    SetCancelButton(cmdCancel);

    // FactorGrid looks these names up with FindArrayType and gets a grid of no rows and no columns
    // for a name it does not find, so the spelling must match the names known there.
    const std::pair<QRadioButton*, const char*> arrays[] = {
        {OptL4, "L4"},   {OptL8, "L8"},   {OptL9, "L9"},   {OptL12, "L12"}, {OptL16, "L16"},
        {OptL18, "L18"}, {OptL27, "L27"}, {OptL32, "L32"}, {OptM16, "M16"}, {OptM32, "M32"},
        {OptL54, "L54"}, {OptL64, "L64"}, {OptL81, "L81"},
    };
    for (const auto& [option, name] : arrays) {
        // A plain copy for the lambda, as not every language standard lets it capture a structured
        // binding. It points to a string literal, so it stays valid after this local table is
        // gone.
        const char* n = name;
        // The clicked signal does not come from the option that is switched off, so going from L8
        // to L9 makes one call, with L9.
        connect(option, &QRadioButton::clicked, this, [this, n] { ChooseArray(n); });
    }
    // The user-defined arrays are not offered yet: the option only forgets the review choice, and OK goes on
    // with the array chosen before.
    connect(OptUserDef, &QRadioButton::clicked, this, [this] { ReviewArrays = 0; });
    connect(OptRevCommon, &QRadioButton::clicked, this, [this] { ReviewArrays = -1; });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(CmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
    connect(cmdSuggestion, &QPushButton::clicked, this, [this] { cmdSuggestion_Click(); });
}

void DM01InnArray::Form_Load() {
    HourglassGuard hourglass(*this);
    Center();
    closedByCode_ = false;
    // Every showing starts with no array chosen and the review option off.
    ReviewArrays = 0;
    SetCaption(std::string(Rec.EditArray == "INNER" ? "Inner Array Selection" : "Outer Array Selection") +
               std::string(40, ' ') + "Kestrava-4 (DM01InnArray)");
    // Without this, OK with no option clicked would go on with the name left from an earlier
    // design instead of the default.
    Rec.CurrentArrayName.clear();
}

void DM01InnArray::ChooseArray(const char* name) {
    Rec.CurrentArrayName = name;
    // The last click wins: after the review option, a click on L9 makes OK go on to the factor
    // grid with L9.
    ReviewArrays = 0;
}

void DM01InnArray::cmdOk_Click() {
    HourglassGuard hourglass(*this);
    closedByCode_ = true;
    // The review path leaves before a default name is filled in and before the main screen is
    // unloaded.
    if (ReviewArrays != 0) {
        Rec.WhichForm = ScreenCode::DM01SuggDesGuid;
        Unload();
        return;
    }
    // Reached with an empty name when no array was clicked, or only the user-defined option; the
    // factor grid needs a name to size itself.
    if (Rec.CurrentArrayName.empty()) Rec.CurrentArrayName = "L4";
    Hide();
    Rec.WhichForm = ScreenCode::FactorGrid;
    Forms::Unload<C00MainScreen>();
    Unload();
}

// Nothing is designed yet: the main screen puts back, as it loads, what the menu erased to begin this design.
void DM01InnArray::cmdCancel_Click() {
    HourglassGuard hourglass(*this);
    // Must come before Unload: Form_Unload calls this method while the flag is down, and the two
    // would call each other again.
    closedByCode_ = true;
    Rec.WhichForm = ScreenCode::C00MainScreen;
    Hide();
    Unload();
}

void DM01InnArray::Form_Unload(int& cancel) {
    (void)cancel;
    // Runs the cancel path for a window closed by neither button; after OK or Cancel it leaves the
    // next screen they chose alone.
    if (!closedByCode_) cmdCancel_Click();
}

void DM01InnArray::CmdHelp_Click() { ShowScreenHelp(help::DM01InnArray); }

// A button there names this screen as the next one in Rec.WhichForm; OK and Cancel here set that
// value anew before it matters for leaving.
void DM01InnArray::cmdSuggestion_Click() { Forms::Get<DM01SuggDesGuid>().Show(vbModal); }

void DM01InnArray::Form_Resize() { SyncBackdropState(*this); }

}  // namespace kv
