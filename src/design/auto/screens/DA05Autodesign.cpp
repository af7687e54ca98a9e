#include "design/auto/screens/DA05Autodesign.h"

#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screen_codes.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_help.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "design/auto/auto_design_state.h"
#include "design/auto/auto_entry.h"
#include "design/auto/screens/DA01autodesign.h"
#include "platform/qt/controls.h"
#include "platform/qt/hourglass_guard.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::DA05Autodesign, DA05Autodesign);

namespace {

// The entry of the fixed table an item stands for.
constexpr int kEntryRole = Qt::UserRole;

}  // namespace

void DA05Autodesign::CreateControls() {
    setWindowIcon(ProgramIcon());
    Move(0, 0, 7800, 6000);
    setFixedSize(size());
    Label1 = NewLabel(this, "Label1",
                      "Select interactions from the list of available interactions between 2-level factors.",
                      240, 180, 7320, 300);
    Label4 = NewLabel(
        this, "Label4",
        "Select an interaction by double clicking on it with the mouse.  The interaction will then be "
        "placed into the \"Interactions Chosen\" box.  To unselect an interaction, double click on "
        "it in the \"Interactions Chosen\" box.  When you are finished, select OK to continue.  If "
        "no interaction is selected, all available columns in the array are assumed to be unused "
        "and the levels set to zeros.",
        240, 540, 7320, 1080);
    Label4->setWordWrap(true);
    Label2 = NewLabel(this, "Label2", "Interactions to choose from:", 240, 1740, 3000, 300);
    Label3 = NewLabel(this, "Label3", "Interactions chosen:", 3600, 1740, 3000, 300);
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    PlaceTwips(List1, 240, 2070, 3000, 3000);
    List2 = new QListWidget(this);
    List2->setObjectName("List2");
    PlaceTwips(List2, 3600, 2070, 3000, 3000);
    CmdOK = NewButton(this, "CmdOK", "&OK", 6780, 2070, 900, 405);
    CmdOK->setDefault(true);
    CmdCancel = NewButton(this, "CmdCancel", "&Cancel", 6780, 2600, 900, 405);
    CmdHelp = NewButton(this, "CmdHelp", "&Help", 6780, 3130, 900, 405);
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
    connect(List2, &QListWidget::itemDoubleClicked, this, [this] { List2_DblClick(); });
    connect(CmdOK, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(CmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
}

void DA05Autodesign::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Center();
    ButtonsPressed = 0;
    if (Auto.AutoInterBack == ScreenCode::C00MainScreen) Auto.AutoInterBack = Auto.AutoPrevForm;
    const std::vector<int> offered = OfferedInteractions(Rec, Auto);
    OpenInteractionColumns(Rec, offered, Auto);
    for (int i : offered) {
        auto* item = new QListWidgetItem(QString::fromStdString(InteractionEntryText(Auto, i)), List1);
        item->setData(kEntryRole, i);
    }
    SetCaption("Interaction Selection");
}

void DA05Autodesign::MoveSelected(QListWidget* from, QListWidget* to) {
    for (int row = 0; row < from->count(); ++row) {
        if (!from->item(row)->isSelected()) continue;
        to->addItem(from->takeItem(row));
        return;
    }
}

void DA05Autodesign::List1_DblClick() { MoveSelected(List1, List2); }
void DA05Autodesign::List2_DblClick() { MoveSelected(List2, List1); }

void DA05Autodesign::cmdOk_Click() {
    HourglassGuard hourglass(*this);
    std::vector<int> chosen;
    for (int row = 0; row < List2->count(); ++row)
        chosen.push_back(List2->item(row)->data(kEntryRole).toInt());
    ApplyChosenInteractions(Rec, Auto, chosen);
    bool closeStart = false;
    Rec.WhichForm = AfterInteractions(Rec, Auto, closeStart);
    if (closeStart) CloseAutoDesignStart();
    ButtonsPressed = -1;
    Hide();
    Unload();
}

void DA05Autodesign::cmdCancel_Click() {
    ButtonsPressed = -1;
    Rec.WhichForm = Auto.AutoInterBack;
    Hide();
    Unload();
}

void DA05Autodesign::CmdHelp_Click() { ShowScreenHelp(help::DA05Autodesign); }

void DA05Autodesign::Form_Resize() { SyncBackdropState(*this); }

void DA05Autodesign::Form_Unload(int& cancel) {
    (void)cancel;
    if (ButtonsPressed == 0 && UnloadReason() != vbFormCode) cmdCancel_Click();
}

}  // namespace kv
