// The factor grid's commands that change rows without typing: the interaction dialogs, the column status
// marks and the test fill.
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/screens/shared_state.h"
#include "design/factor_fill.h"
#include "design/interactions.h"
#include "design/screens/Colinter.h"
#include "design/screens/FactorGrid.h"
#include "design/screens/Intertab.h"
#include "design/screens/ThreeLevelInter.h"
#include "design/screens/factor_grid_rows.h"
#include "platform/basic/random.h"

namespace kv {

void FactorGrid::WireColumnCommands() {
    connect(CmdIntTab, &QPushButton::clicked, this, [this] { CmdIntTab_Click(); });
    connect(CmdColInt, &QPushButton::clicked, this, [this] { CmdColInt_Click(); });
    connect(CmdUnused, &QPushButton::clicked, this, [this] { CmdUnused_Click(); });
    connect(CmdUpgrade, &QPushButton::clicked, this, [this] { CmdUpgrade_Click(); });
    connect(CmdResetCol, &QPushButton::clicked, this, [this] { CmdResetCol_Click(); });
    connect(CmdTest, &QPushButton::clicked, this, [this] { CmdTest_Click(); });
}

// Inter Table serves the two-level arrays; Col Inter these and the three-level ones as well.
void FactorGrid::EnableInteractionButtons() {
    const std::string& a = Rec.CurrentArrayName;
    const bool neither = a == "L12" || a == "M16" || a == "M32" || a == "L18";
    const bool noTable = neither || a == "L9" || a == "L27" || a == "L54";
    CmdColInt->setEnabled(!neither);
    CmdIntTab->setEnabled(!noTable);
}

// After a dialog: the edit box goes onto the name cell of the grid's current row.
void FactorGrid::BoxToCurrentRowName() {
    FactGrid->SetCol(kNameCol);
    int16_t col = static_cast<int16_t>(FactGrid->Col());
    int16_t row = static_cast<int16_t>(FactGrid->Row());
    Move_Text_Box(col, row);
    EditRow = static_cast<int16_t>(FactGrid->Row());
    EditCol = static_cast<uint8_t>(FactGrid->Col());
    App.FactorGridBusy = 0;
}

void FactorGrid::CmdIntTab_Click() {
    // Leaving the edit box for the button puts its text into its cell.
    WriteBackEditBox();
    CurrentColumn = ArrayColumns;
    Forms::Get<Intertab>().Show(vbModal);
    // Once OK has run the change of column is silent; after Cancel it is a cell choice like a click.
    BoxToCurrentRowName();
    SetMousePointer(vbDefault);
}

void FactorGrid::CmdColInt_Click() {
    WriteBackEditBox();
    CurrentColumn = static_cast<int16_t>(FactGrid->Row());
    if (ThreeLevelColumns(Rec.CurrentArrayName) > 0) {
        SpecialInt& d = Forms::Get<SpecialInt>();
        if (d.PrepareList()) d.Show(vbModal);
    } else {
        QPalette p = Text1->palette();
        p.setColor(QPalette::Base, QColor(0, 128, 128));  // dark cyan until the screen loads again
        Text1->setPalette(p);
        Forms::Get<Colinter>().Show(vbModal);
    }
    App.FactorGridBusy = -1;
    BoxToCurrentRowName();
    Text1->setFocus();
    Text1->selectAll();
    SetMousePointer(vbDefault);
}

void FactorGrid::MarkCurrentRow(ColumnMark mark) {
    WriteBackEditBox();
    App.FactorGridBusy = -1;
    // Nothing chosen since loading and nothing typed: no row is meant yet.
    if (EditRow != 0) WriteGridRow(*this, FactGrid->Row(), ColumnMarkTexts(mark));
    SetCurrent(FactGrid->Row(), kNameCol);
    BoxToCurrentRowName();
}

void FactorGrid::CmdUnused_Click() { MarkCurrentRow(ColumnMark::Unused); }
void FactorGrid::CmdUpgrade_Click() { MarkCurrentRow(ColumnMark::Upgrade); }
void FactorGrid::CmdResetCol_Click() { MarkCurrentRow(ColumnMark::Reset); }

void FactorGrid::CmdTest_Click() {
    WriteBackEditBox();
    App.FactorGridBusy = -1;
    std::vector<FactorRowTexts> rows = GridRows();
    if (DummyFillRuleFor(Rec.CurrentArrayName).draws) RandomizeFromClock();
    FillDummyFactors(
        Rec.CurrentArrayName, rows, [] { return Rnd(); }, columnLevels_);
    for (int r = 1; r <= ArrayColumns; ++r) WriteGridRow(*this, r, rows[static_cast<size_t>(r - 1)]);
    if (ArrayColumns > 0) {
        SetCurrent(1, kNameCol);
        BoxToCurrentRowName();
    }
    App.FactorGridBusy = 0;
}

}  // namespace kv
