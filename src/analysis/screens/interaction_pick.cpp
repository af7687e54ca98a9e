#include "analysis/screens/interaction_pick.h"

#include <QTableWidget>
#include <QTableWidgetItem>
#include <QWidget>

#include "analysis/interaction_severity.h"
#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/display_grid.h"

namespace kv {

bool InteractionPick::DoubleClick(DisplayGrid* grid, int row, int columns,
                                  const std::function<bool(int)>& valid, InteractionState& s,
                                  const QWidget& look) {
    if (row < 0 || row >= grid->Rows()) return false;
    const QString text = grid->TextMatrix(row, 0);
    const int c = static_cast<int>(Val(text.left(3).trimmed().toStdString()));
    if (c < 1 || c > columns) return false;
    if (!valid(c)) {
        MsgBox("You cannot pick a column that already is an interaction.", vbOKOnly, "Notice!");
        return false;
    }
    const auto mark = [&](int which) {
        row_[which] = row;
        text_[which] = text;
        if (QTableWidgetItem* it = grid->table()->item(row, 0)) {
            it->setBackground(look.palette().highlight());
            it->setForeground(look.palette().highlightedText());
        }
    };
    if (s.InterColumn1 == 0) {
        s.InterColumn1 = static_cast<int16_t>(c);
        mark(0);
        return false;
    }
    if (c == s.InterColumn1) {
        MsgBox("This factor has already been selected!", vbOKOnly, "Warning!");
        return false;
    }
    s.InterColumn2 = static_cast<int16_t>(c);
    mark(1);
    return true;
}

void InteractionPick::Restore(DisplayGrid* grid, InteractionState& s) {
    s.InterColumn1 = 0;
    s.InterColumn2 = 0;
    for (int k = 0; k < 2; ++k) {
        const int row = row_[k];
        if (row >= 0 && row < grid->Rows()) {
            if (QTableWidgetItem* it = grid->table()->item(row, 0)) {
                it->setBackground(QBrush());
                it->setForeground(QBrush());
            }
            grid->SetTextMatrix(row, 0, text_[k]);
        }
        row_[k] = -1;
        text_[k].clear();
    }
}

void InteractionPick::Clear(InteractionState& s) {
    row_[0] = row_[1] = -1;
    text_[0].clear();
    text_[1].clear();
    s.InterColumn1 = s.InterColumn2 = 0;
}

}  // namespace kv
