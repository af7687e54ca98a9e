#pragma once
// What the optimum and estimate screens share: the table of four grids side by side (factor, level
// description, level, contribution) under their headings, with one scroll bar for all four and the three value
// labels below; filling it from the engine's table; fitting it to a short list. Also the window-state link of
// the screens shown from the optimum screen.
#include <QFrame>
#include <QLabel>
#include <QScrollBar>

#include <string>

#include "platform/qt/display_grid.h"

namespace kv {

struct OptimumTable;
struct OptimumRow;
class Form;

struct OptimumTableView {
    QFrame* Picture1 = nullptr;
    DisplayGrid* FactorGrid = nullptr;
    DisplayGrid* LvlNameGrid = nullptr;
    DisplayGrid* LevelGrid = nullptr;
    DisplayGrid* ContribGrid = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QLabel* Heading[4] = {};           // above the four grids
    QLabel* ValueCaption[3] = {};      // total, grand average, expected result
    QLabel* TotContrLabel = nullptr;
    QLabel* GrndAvgLabel = nullptr;
    QLabel* ExpResLabel = nullptr;
};

inline constexpr int kOptimumVisibleRows = 11;

// Builds the table inside a new picture box of `form`, its top-left corner at (left, top) twips. The three
// value captions differ between the screens.
OptimumTableView BuildOptimumTable(QWidget* form, int left, int top, const char* const valueCaptions[3]);
// Width and height of the picture box as built (twips).
int OptimumTableWidth();
int OptimumTableHeight();

// Fills the grids (numColumns rows each, the listed rows from the top) and the value labels.
void ShowOptimumTable(const OptimumTableView& v, const OptimumTable& t, int numColumns);
// Shows the four cells of one listed row.
void ShowOptimumRow(const OptimumTableView& v, int row, const OptimumRow& cells);
// With fewer than eleven listed rows the grids shrink to them, the value labels move up and the scroll bar
// goes; returns how far (twips) everything below the grids moved up, 0 when nothing changed.
int FitOptimumLayout(const OptimumTableView& v, int rows);
// The scroll bar's value becomes the top row and the current row of the four grids.
void ScrollOptimumTable(const OptimumTableView& v, int value);

// A screen shown from the optimum screen takes it and the backdrop along when it is minimised, maximised or
// restored.
void FollowOptimumWindowState(Form& shown);

// The caption of the optimum screen's expected-result label, which the interval is centred on and the
// optimum's back-transformation starts from; "" when the screen is not loaded.
std::string OptimumExpectedCaption();

}  // namespace kv
