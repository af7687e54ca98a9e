#pragma once
// A one-column grid of values a calculator screen takes its data from (the population statistics and the
// calculators like it): the display grid with a numbered column of rows and a headed column of values, its
// floating edit box over the current cell (Enter and the arrows move down and up), and the paste of a column
// copied from a spreadsheet down from the current row, the grid growing as it needs. Rows count from 1; the
// screen reads and writes the column as texts.
#include <QObject>
#include <QString>
#include <string>
#include <vector>

#include "platform/qt/display_grid.h"
#include "platform/qt/typed_box.h"

namespace kv {

class ValueColumn : public QObject {
  public:
    // Builds the grid (object name `gridName`) and its edit box on `screen`, placed in twips, with `rows`
    // rows to start with and room to grow to `maxRows` by pasting.
    ValueColumn(QWidget* screen, const char* gridName, const QString& heading, int left, int top, int height,
                int rows, int maxRows);

    DisplayGrid* Grid() const { return grid_; }
    GridEditBox* EditBox() const { return edit_; }

    int Rows() const { return grid_->Rows() - 1; }
    // A cell as the user sees it (the edit box's text for the cell it serves); writing an empty text blanks
    // it.
    std::string Value(int row) const;
    void SetValue(int row, const std::string& text);
    // Every cell, rows 1 to Rows(), once the edit box has given back what was typed; and back again.
    std::vector<std::string> Cells();
    void WriteCells(const std::vector<std::string>& cells);
    // Grows the grid to `rows` (it never shrinks).
    void SetRows(int rows);
    // The row the user is on.
    int CurrentRow() const { return edit_->Row(); }
    void SelectRow(int row) { grid_->SetRow(row); }
    // The user to the top cell, the grid scrolled to it.
    void CursorReset();
    // Pastes a block of copied cells: the first cell of each line goes down the column from the current row.
    // Answers how many values were written; beyond the most rows, the rest is left out and said. A first cell
    // holding a tab or a line end is refused, naming its row, and nothing is written. A block pasted into
    // the edit box comes here too.
    int PasteColumn(const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void OpenEditOn(int row);
    void CommitEdit();

    DisplayGrid* grid_;
    GridEditBox* edit_;
    int numbered_ = 0;  // the rows sized and numbered so far
    int maxRows_;
};

}  // namespace kv
