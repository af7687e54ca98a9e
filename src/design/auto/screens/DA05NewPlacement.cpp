#include "design/auto/screens/DA05NewPlacement.h"

#include <QHeaderView>

#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "design/auto/auto_design_state.h"
#include "design/auto/ranked_design.h"
#include "design/auto/screens/DA03New2Lev.h"
#include "design/auto/screens/DA03NewInteraction.h"
#include "design/auto/screens/ranked_screen.h"
#include "design/auto/standard_design.h"
#include "platform/basic/conversions.h"
#include "platform/qt/controls.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::DA05NewPlacement, DA05NewPlacement);

namespace {

constexpr double kGridTop = 720, kGridHeight = 4080;

// A heading of the list of what was left out, set apart from the names under it.
void AddHeading(QListWidget& list, const QString& text) {
    auto* item = new QListWidgetItem(text, &list);
    QFont f = item->font();
    f.setBold(true);
    item->setFont(f);
}

void AddNames(QListWidget& list, const std::vector<std::string>& names) {
    for (const auto& n : names) list.addItem("  " + QString::fromStdString(n));
}

template <class F>
void CloseRankedScreen() {
    if (F* f = Forms::Find<F>()) {
        f->ButtonsPressed = -1;
        f->Unload();
    }
}

}  // namespace

void DA05NewPlacement::CreateControls() {
    SetCaption("Placement of Interactions and Factors" + std::string(66, ' ') + "(DA05NewPlacement)");
    setWindowIcon(ProgramIcon());
    Move(0, 0, 9000, 6660);
    setFixedSize(size());

    RankedLabel(this, "Label1", "Size of array selected :", 360, 180, 1920, 300);
    lblArraySize = RankedLabel(this, "lblArraySize", "", 2280, 180, 1800, 300);
    QFont f = lblArraySize->font();
    f.setBold(true);
    lblArraySize->setFont(f);

    FactorGrid = new PasteGrid(this);
    FactorGrid->setObjectName("FactorGrid");
    FactorGrid->SetCols(2);
    FactorGrid->SetRows(kMaxColumns);
    FactorGrid->setHorizontalHeaderLabels({"Col #", "Factor Description"});
    FactorGrid->verticalHeader()->hide();
    FactorGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FactorGrid->setSelectionMode(QAbstractItemView::NoSelection);
    FactorGrid->setFocusPolicy(Qt::NoFocus);
    FactorGrid->setColumnWidth(0, TwipsToPixelsX(720));
    FactorGrid->horizontalHeader()->setStretchLastSection(true);
    PlaceTwips(FactorGrid, 360, kGridTop, 5400, kGridHeight);

    lblNotPlaced =
        RankedLabel(this, "lblNotPlaced", "Left out of the design:", 6000, kGridTop - 300, 2640, 285);
    lstNotPlaced = new QListWidget(this);
    lstNotPlaced->setObjectName("lstNotPlaced");
    lstNotPlaced->setSelectionMode(QAbstractItemView::NoSelection);
    lstNotPlaced->setFocusPolicy(Qt::NoFocus);
    PlaceTwips(lstNotPlaced, 6000, kGridTop, 2640, kGridHeight);
    RankedLabel(
        this, "Label2",
        "If you wish to accept this array and it's placement of factors and interactions, then click OK "
        "to proceed.  Click CANCEL if you wish to reassign the factors and intereactions",
        360, 4980, 8280, 720);
    cmdOk = NewButton(this, "cmdOk", "&OK", 2640, 5820, 1560, 450);
    cmdCancel = NewButton(this, "cmdCancel", "&Cancel", 4560, 5820, 1560, 450);
    SetCancelButton(cmdCancel);

    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void DA05NewPlacement::Form_Load() {
    BeginLoad();
    ArrayRows = ArrayRowsForColumn(HighestUsedColumn(RankedDesign));
    ArrayColumns = static_cast<int16_t>(ArrayRows - 1);
    lblArraySize->setText(QString::fromStdString(" L - " + Str(ArrayRows)));
    MarkUnusedColumns(RankedDesign, ArrayColumns);

    FactorGrid->SetRows(ArrayColumns);
    for (int i = 1; i <= ArrayColumns; ++i) {
        FactorGrid->SetTargetCell(0, i - 1);
        FactorGrid->SetValue(QString::number(i));
        FactorGrid->item(i - 1, 0)->setTextAlignment(Qt::AlignCenter);
        FactorGrid->SetTargetCell(1, i - 1);
        FactorGrid->SetValue(QString::fromStdString(RankedDesign.NewAutoColumnContent(i)));
    }
    // The small arrays show all their columns in a shorter grid.
    if (ArrayRows == 4) FactorGrid->SetHeightTwips(1032);
    if (ArrayRows == 8) FactorGrid->SetHeightTwips(2064);

    // What found no column is said, never dropped in silence.
    const auto factors = UnplacedFactors(RankedDesign);
    const auto inters = UnplacedInteractions(RankedDesign);
    if (!factors.empty()) {
        AddHeading(*lstNotPlaced, "Factors without a column");
        AddNames(*lstNotPlaced, factors);
    }
    if (!inters.empty()) {
        AddHeading(*lstNotPlaced, "Interactions not placed");
        AddNames(*lstNotPlaced, inters);
    }
    lblNotPlaced->setVisible(lstNotPlaced->count() > 0);
    lstNotPlaced->setVisible(lstNotPlaced->count() > 0);
}

void DA05NewPlacement::cmdOk_Click() {
    WriteRankedDesign(Rec, RankedDesign, ArrayRows);
    const ScreenCode next = RankedDesignNextScreen(Rec, Auto.AutoCountNoise(0));
    if (next == ScreenCode::nosfactdsn1) {
        // The noise-factor entry closes the path's screens when it is done; its Cancel comes back here.
        Auto.AutoPrevForm = ScreenCode::DA05NewPlacement;
        Rec.WhichForm = next;
        Hide();
        return;
    }
    UnloadRankedScreens();
    // The start screen is closed too, so that the next automatic design begins afresh. Closed by code, it
    // runs none of its Cancel: the design just placed stays, and the loop goes on to the next screen.
    UnloadScreenByCode(ScreenCode::DA01autodesign);
    Rec.WhichForm = next;
}

void UnloadRankedScreens() {
    CloseRankedScreen<DA03New2Lev>();
    CloseRankedScreen<DA05NewPlacement>();
    CloseRankedScreen<DA03NewInteraction>();
}

void DA05NewPlacement::cmdCancel_Click() { LeaveByCancel(); }

}  // namespace kv
