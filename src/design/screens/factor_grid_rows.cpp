#include "design/screens/factor_grid_rows.h"

#include "core/app_state.h"
#include "core/screens/B01BackDrop.h"
#include "design/screens/FactorGrid.h"

namespace kv {

FactorGrid& DesignGrid() { return Forms::Get<FactorGrid>(); }

FactorRowTexts GridRowTexts(FactorGrid& g, int row) {
    FactorRowTexts t;
    t.name = g.FactGrid->TextMatrix(row, kNameCol).toStdString();
    for (int l = 1; l <= 4; ++l) t.level[l] = g.FactGrid->TextMatrix(row, kNameCol + l).toStdString();
    return t;
}

void WriteGridRow(FactorGrid& g, int row, const FactorRowTexts& t, bool nameAndLevel1Only) {
    g.FactGrid->SetTextMatrix(row, kNameCol, QString::fromStdString(t.name));
    const int last = nameAndLevel1Only ? 1 : 4;
    for (int l = 1; l <= last; ++l)
        g.FactGrid->SetTextMatrix(row, kNameCol + l, QString::fromStdString(t.level[l]));
}

void SetGridCellQuietly(FactorGrid& g, int row, int col) {
    const int16_t was = App.FactorGridBusy;
    App.FactorGridBusy = -1;
    g.FactGrid->SetRow(row);
    g.FactGrid->SetCol(col);
    App.FactorGridBusy = was;
}

void FollowDialogState(Form& dialog) {
    SyncBackdropState(dialog);
    FactorGrid* g = Forms::Find<FactorGrid>();
    if (!g || !g->IsLoaded()) return;
    const int state = dialog.WindowState();
    g->SetWindowState(state == vbMaximized ? vbMaximized : state == vbMinimized ? vbMinimized : vbNormal);
}

}  // namespace kv
