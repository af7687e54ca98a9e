#include "design/auto/screens/DA03NewInteraction.h"

#include <algorithm>

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "design/auto/ranked_design.h"
#include "design/auto/screens/ranked_screen.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::DA03NewInteraction, DA03NewInteraction);

void DA03NewInteraction::CreateControls() {
    SetCaption("Interacting Factors Selection" + std::string(61, ' ') + "Kestrava-4 (DA03NewInteraction)");
    setWindowIcon(ProgramIcon());
    Move(0, 0, 9600, 6480);
    setFixedSize(size());

    RankedLabel(
        this, "Label1",
        "Select interactions in order of importance by double clicking on the first desired factor, then "
        "the second. (The first factor will be temporarily removed to prevent interacting between the "
        "same factors.)",
        360, 150, 8880, 700);
    RankedLabel(this, "Label2", "Factors : ", 360, 960, 3600, 270);
    RankedLabel(this, "Label3", "Interactions:", 4320, 960, 4920, 270);
    FactorList = new QListWidget(this);
    FactorList->setObjectName("FactorList");
    FactorList->setSortingEnabled(true);
    PlaceTwips(FactorList, 360, 1260, 3600, 3600);
    InterList = new QListWidget(this);
    InterList->setObjectName("InterList");
    InterList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    PlaceTwips(InterList, 4320, 1260, 4920, 3600);
    lblAlpha = RankedLabel(this, "lblAlpha",
                           "Factors are temporarily arranged in alphabetical order for ease of interaction "
                           "selection.",
                           360, 4920, 3600, 480);
    RankedLabel(this, "Label4", "Double click on an interaction to remove it from the list.", 4320, 4920,
                4920, 270);

    cmdMoveUp = NewButton(this, "cmdMoveUp", "Move &Up", 4320, 5340, 1440, 420);
    cmdMoveDown = NewButton(this, "cmdMoveDown", "Move &Down", 5880, 5340, 1440, 420);
    cmdOk = NewButton(this, "cmdOk", "&OK", 4320, 5880, 1440, 420);
    cmdCancel = NewButton(this, "cmdCancel", "&Cancel", 5880, 5880, 1440, 420);
    SetCancelButton(cmdCancel);

    connect(FactorList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* i) { FactorList_DblClick(i); });
    connect(InterList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* i) { InterList_DblClick(i); });
    connect(cmdMoveUp, &QPushButton::clicked, this, [this] { cmdMoveUp_Click(); });
    connect(cmdMoveDown, &QPushButton::clicked, this, [this] { cmdMoveDown_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void DA03NewInteraction::Form_Load() {
    BeginLoad();
    const int n = RankedDesign.NewAutoFactors.Empty() ? 0 : RankedDesign.NewAutoFactors.Hi();
    for (int k = 1; k <= std::min<int>(RankedDesign.AutoInterAvailable(1), n); ++k)
        AddFactor(RankedDesign.NewAutoFactors(k).Name);
    PickStage = 1;
    const QRect list = FactorList->geometry();
    lblAlpha->move(lblAlpha->x(), list.bottom() + 1 + TwipsToPixelsY(60));
}

void DA03NewInteraction::AddFactor(const std::string& name) {
    FactorList->addItem(QString::fromStdString(name));
}

void DA03NewInteraction::FactorList_DblClick(QListWidgetItem* item) {
    if (!item) return;
    const std::string text = item->text().toStdString();
    delete FactorList->takeItem(FactorList->row(item));
    if (PickStage == 1) {
        FirstPick = text;
        PickStage = 2;
        return;
    }
    SecondPick = text;
    PickStage = 1;
    const QString pair = QString::fromStdString(InteractionEntryText(FirstPick, SecondPick));
    if (!InterList->findItems(pair, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
        MsgBox("This interaction is already present.", vbOKOnly, "Duplicate Interaction");
    else
        InterList->addItem(pair);
    AddFactor(FirstPick);
    AddFactor(SecondPick);
}

void DA03NewInteraction::InterList_DblClick(QListWidgetItem* item) {
    if (item) delete InterList->takeItem(InterList->row(item));
}

int DA03NewInteraction::SelectedInteraction() {
    const QList<QListWidgetItem*> selected = InterList->selectedItems();
    if (selected.size() != 1) {
        MsgBox("An interaction must be selected (highlighted) first.", vbExclamation, "Nothing Selected");
        return -1;
    }
    return InterList->row(selected.front());
}

void DA03NewInteraction::SwapInteractions(int p, int q) {
    const QString t = InterList->item(p)->text();
    InterList->item(p)->setText(InterList->item(q)->text());
    InterList->item(q)->setText(t);
    InterList->clearSelection();
    InterList->setCurrentRow(q, QItemSelectionModel::ClearAndSelect);
}

void DA03NewInteraction::cmdMoveUp_Click() {
    const int p = SelectedInteraction();
    if (p < 0) return;
    if (p == 0)
        MsgBox("This interaction is already first in the list.", vbExclamation, "Can't Move Up");
    else
        SwapInteractions(p, p - 1);
}

void DA03NewInteraction::cmdMoveDown_Click() {
    const int p = SelectedInteraction();
    if (p < 0) return;
    if (p >= InterList->count() - 1)
        MsgBox("This interaction is already last in the list.", vbExclamation, "Can't Move Down");
    else
        SwapInteractions(p, p + 1);
}

void DA03NewInteraction::cmdOk_Click() {
    std::vector<std::string> entries;
    for (int i = 0; i < InterList->count(); ++i) entries.push_back(InterList->item(i)->text().toStdString());
    std::vector<int16_t> disregarded;
    for (;;) {
        const PlacementOutcome o =
            PlaceRankedInteractions(RankedDesign, entries, App.InteractionTable64, disregarded);
        if (!o.stopped) break;
        if (MsgBox(OccupiedColumnQuestion(RankedDesign.NewAutoInteractions(o.conflict)), vbYesNo | vbQuestion,
                   "Cannot place interaction") == vbYes) {
            disregarded.push_back(o.conflict);
            continue;
        }
        MsgBox("If this interaction is needed, then reselect the interactions in the order of importance.",
               vbExclamation, "Notice");
        return;
    }
    Rec.WhichForm = ScreenCode::DA05NewPlacement;
    Hide();
}

void DA03NewInteraction::cmdCancel_Click() { LeaveByCancel(); }

}  // namespace kv
