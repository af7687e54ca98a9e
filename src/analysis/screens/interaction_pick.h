#pragma once
// The manual interaction test's pick of two factors by double-clicking their rows in a factor column (the
// main-effects screen's and the noise effects screen's): the column number read from the first three
// characters of the row, the refusals of a marked column and of the same column twice, the marks on the
// picked rows and their removal.
#include <QString>
#include <functional>

class QWidget;

namespace kv {

class DisplayGrid;
struct InteractionState;

class InteractionPick {
  public:
    // A double click on `row`: refuses a column that `valid` rejects or that is picked already (with their
    // messages), keeps and marks a first pick, and answers true when the second completes the pair in
    // InterColumn1 and InterColumn2. Columns run 1..columns.
    bool DoubleClick(DisplayGrid* grid, int row, int columns, const std::function<bool(int)>& valid,
                     InteractionState& s, const QWidget& look);
    // Both picks forgotten, their rows shown as they were; InterColumn1 and InterColumn2 back to 0.
    void Restore(DisplayGrid* grid, InteractionState& s);
    // Forgets the picks without touching a grid (a screen loading anew).
    void Clear(InteractionState& s);

  private:
    int row_[2] = {-1, -1};
    QString text_[2];
};

}  // namespace kv
