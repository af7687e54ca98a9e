/*
 * Lets a user type or paste values down one column, with a single edit box standing over the
 * current row. A key press changes the grid's row, RowColChange calls OpenEditOn, and that writes
 * the box back to the row it served before opening it on the new one. Typed text lives in the box
 * until CommitEdit, so Cells commits before it reads, and whatever writes cells reloads the box
 * afterwards, or its old text would later overwrite them.
 */
#include "platform/qt/value_column.h"

#include <QKeyEvent>
#include <algorithm>

#include "platform/basic/msgbox.h"
#include "platform/qt/paste_grid.h"

namespace kv {
namespace {

constexpr int kValueCol = 1;
constexpr int kNumberColTwips = 720;
constexpr int kValueColTwips = 1800;
constexpr int kCellTwips = 285;
constexpr int kScrollBarTwips = 330;

}  // namespace

ValueColumn::ValueColumn(QWidget* screen, const char* gridName, const QString& heading, int left, int top,
                         int height, int rows, int maxRows)
    : QObject(screen), grid_(NewGrid(screen, gridName, 1, 1)), maxRows_(maxRows) {
    grid_->SetScrollBarsEnabled(true);
    // The grid never takes typing: the edit box over its current cell does.
    grid_->setFocusPolicy(Qt::NoFocus);
    grid_->SetCols(2);
    grid_->SetColWidth(0, kNumberColTwips);
    grid_->SetColWidth(kValueCol, kValueColTwips);
    grid_->SetColAlignment(kValueCol, 1);
    grid_->SetTextMatrix(0, kValueCol, heading);
    grid_->MoveTwips(left, top, kNumberColTwips + kValueColTwips + kScrollBarTwips, height);
    // Any text goes in, as pasted: the screen reads each cell whole.
    edit_ = NewGridEditBox(screen,
                           BoxHolds::NumberNamed([this] { return "Row " + std::to_string(edit_->Row()); }),
                           [](const TextAroundKey&, int) { return true; });
    edit_->setAlignment(Qt::AlignRight);
    edit_->installEventFilter(this);
    PasteBlocksIntoGrid(edit_, [this](const QString& text) { PasteColumn(text); });
    connect(grid_, &DisplayGrid::RowColChange, this, [this] {
        if (grid_->Row() >= 1) OpenEditOn(grid_->Row());
    });
    // Scrolling moves the cells under the box, so it is laid again over the row it serves, which
    // need not be the grid's current one.
    connect(grid_, &DisplayGrid::Scroll, this, [this] {
        if (edit_->Row() >= 1) OpenEditOn(edit_->Row());
    });
    connect(grid_, &DisplayGrid::MouseDown, this, [this] { edit_->setFocus(); });
    SetRows(rows);
}

std::string ValueColumn::Value(int row) const {
    // A box hidden by scrolling was committed by OpenEditOn before it was hidden, so the cell
    // already has its text.
    if (edit_->Row() == row && edit_->isVisible()) return edit_->text().toStdString();
    return grid_->TextMatrix(row, kValueCol).toStdString();
}

void ValueColumn::SetValue(int row, const std::string& text) {
    grid_->SetTextMatrix(row, kValueCol, QString::fromStdString(text));
    if (edit_->Row() == row) edit_->Reload();
}

void ValueColumn::SetRows(int rows) {
    if (rows <= Rows()) return;
    // Rows sized and numbered earlier are not done again: growing from 10 rows to 25 handles only
    // 11 to 25.
    const int before = numbered_;
    grid_->SetRows(rows + 1);
    numbered_ = std::max(numbered_, rows);
    for (int r = before + 1; r <= rows; ++r) {
        grid_->SetRowHeight(r, kCellTwips);
        grid_->SetTextMatrix(r, 0, QString::number(r));
    }
}

std::vector<std::string> ValueColumn::Cells() {
    CommitEdit();
    std::vector<std::string> cells(static_cast<size_t>(Rows()));
    for (int r = 1; r <= Rows(); ++r)
        cells[static_cast<size_t>(r - 1)] = grid_->TextMatrix(r, kValueCol).toStdString();
    return cells;
}

// A longer list does not grow the grid, and a shorter one leaves the rows below it as they were.
void ValueColumn::WriteCells(const std::vector<std::string>& cells) {
    const int n = std::min(Rows(), static_cast<int>(cells.size()));
    for (int r = 1; r <= n; ++r) {
        const QString text = QString::fromStdString(cells[static_cast<size_t>(r - 1)]);
        if (grid_->TextMatrix(r, kValueCol) != text) grid_->SetTextMatrix(r, kValueCol, text);
    }
    edit_->Reload();
}

void ValueColumn::OpenEditOn(int row) {
    // Must come before OpenOn, which replaces both the box's text and the cell that text would go
    // back to.
    CommitEdit();
    // One pixel short of the cell each way, so that the grid lines round it stay in view.
    edit_->OpenOn(grid_, row, kValueCol, kValueColTwips - 15, kCellTwips - 15);
    // A row scrolled under the heading keeps its box hidden.
    edit_->setVisible(grid_->RowPos(row) >= grid_->RowPos(0) + kCellTwips / 2);
    if (edit_->isVisible()) edit_->selectAll();
}

void ValueColumn::CommitEdit() {
    if (edit_->Row() >= 1) edit_->WriteBack();
}

void ValueColumn::CursorReset() {
    if (grid_->Row() == 1) OpenEditOn(1);
    grid_->SetCol(kValueCol);
    grid_->SetRow(1);
    grid_->SetTopRow(1);
    // Opened again after the scroll to the top, because the box is placed and shown by where row 1
    // now stands.
    OpenEditOn(1);
    edit_->setFocus();
}

int ValueColumn::PasteColumn(const QString& text) {
    const QList<QStringList> block = PasteGrid::SplitBlock(text);
    const int start = std::max(1, edit_->Row());
    // Each line is checked before anything is written, even lines past the row limit, so a refusal
    // leaves the column unchanged.
    for (int i = 0; i < block.size(); ++i)
        if (qsizetype length = 0; !block[i].isEmpty() && CellNotTaken(block[i].front(), length)) {
            MsgBox(CellNotTakenText("row " + std::to_string(start + i), {i, 0, length}),
                   vbOKOnly | vbExclamation, "Paste");
            return 0;
        }
    // With maxRows_ 100 and the box on row 98, a block of 5 lines gives min(5, 100 - 98 + 1) = 3:
    // rows 98 to 100 are filled and the message says 3 of 5.
    const int count = std::min<int>(static_cast<int>(block.size()), maxRows_ - start + 1);
    SetRows(start + count - 1);
    for (int i = 0; i < count; ++i)
        grid_->SetTextMatrix(start + i, kValueCol,
                             block[i].isEmpty() ? QString() : block[i].front().trimmed());
    edit_->Reload();
    if (count < block.size())
        MsgBox("The grid holds " + std::to_string(maxRows_) + " values: the first " + std::to_string(count) +
                   " of " + std::to_string(block.size()) + " were pasted.",
               vbOKOnly | vbInformation, "Paste");
    return count;
}

bool ValueColumn::eventFilter(QObject* watched, QEvent* e) {
    if (watched != edit_) return false;
    if (e->type() == QEvent::FocusOut) CommitEdit();
    if (e->type() != QEvent::KeyPress) return false;
    auto* ke = static_cast<QKeyEvent*>(e);
    const int row = edit_->Row();
    // Tab and Shift+Tab go on down and back up the one column, never out of it to a control that would take
    // what is typed next.
    const bool tab = ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab;
    // Qt usually sends Shift+Tab as Key_Backtab; a Tab with Shift held counts the same, and must
    // not count as down.
    const bool back = ke->key() == Qt::Key_Backtab || (tab && (ke->modifiers() & Qt::ShiftModifier));
    const bool down = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter ||
                      ke->key() == Qt::Key_Down || (tab && !back);
    if (down && row < Rows()) {
        grid_->SetRow(row + 1);
        return true;
    }
    if ((ke->key() == Qt::Key_Up || back) && row > 1) {
        grid_->SetRow(row - 1);
        return true;
    }
    // Tab on the last row and Shift+Tab on row 1 are swallowed here, while Enter and the arrows at
    // those ends go on to the box.
    return tab;
}

}  // namespace kv
