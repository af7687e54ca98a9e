#include "analysis/screens/effects_table.h"

#include <QComboBox>

#include "analysis/level_averages.h"
#include "platform/qt/display_grid.h"

namespace kv {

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
