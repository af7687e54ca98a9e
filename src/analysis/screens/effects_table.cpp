#include "analysis/screens/effects_table.h"

#include <QComboBox>

#include "analysis/level_averages.h"
#include "core/experiment_record.h"
#include "platform/qt/display_grid.h"

namespace kv {

DisplayGrid* NewEffectsTableGrid(QWidget* parent, const char* name, int cols) {
    DisplayGrid* g = NewGrid(parent, name);
    g->SetRows(kMaxColumns);
    g->SetCols(cols);
    for (int r = 0; r < kMaxColumns; ++r) g->SetRowHeight(r, effects_table::kRowTwips);
    // A table to read: no row of it stands out as picked.
    g->SetHighLight(false);
    return g;
}

void FillDifferenceList(QComboBox* list, int maxLevels) {
    list->clear();
    for (const std::string& item : DifferenceItems(maxLevels)) list->addItem(QString::fromStdString(item));
    list->setCurrentIndex(DefaultDifferenceIndex(maxLevels));
}

void ScrollEffectsTable(int v, DisplayGrid* factors, DisplayGrid* levels, DisplayGrid* differences) {
    for (DisplayGrid* g : {levels, differences, factors}) g->SetTopRow(v);
    if (v < factors->Rows()) {
        factors->SetRow(v);
        levels->SetRow(v);
    }
}

}  // namespace kv
