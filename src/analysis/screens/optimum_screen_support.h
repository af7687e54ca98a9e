#pragma once
// What the optimum and estimate screens share: the table of four grids side by side (factor, level
// description, level, contribution) under their headings, with one scroll bar for all four and the three
// value labels below; filling it from the engine's table; fitting it to a short list. Also the window-state
// link of the screens shown from the optimum screen.
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <string>

#include "analysis/optimum.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/form.h"

namespace kv {

struct OptimumTableView {
    QFrame* Picture1 = nullptr;
    DisplayGrid* FactorGrid = nullptr;
    DisplayGrid* LvlNameGrid = nullptr;
    DisplayGrid* LevelGrid = nullptr;
    DisplayGrid* ContribGrid = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QLabel* Heading[4] = {};       // above the four grids
    QLabel* ValueCaption[3] = {};  // total, grand average, expected result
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

// The optimum and estimate screens: the file, data-type and QC labels at the top and the table below them,
// filled from the engine's table that the screen keeps.
class OptimumTableScreen : public Form {
    Q_OBJECT

  public:
    QLabel* Label8 = nullptr;  // "Expt. File:"
    QLabel* FileLabel = nullptr;
    QLabel* Label9 = nullptr;  // "Data Type:"
    QLabel* DataLabel = nullptr;
    QLabel* Label10 = nullptr;  // "QC Type:"
    QLabel* QCLabel = nullptr;

    QFrame* Picture1 = nullptr;
    DisplayGrid* FactorGrid = nullptr;
    DisplayGrid* LvlNameGrid = nullptr;
    DisplayGrid* LevelGrid = nullptr;
    DisplayGrid* ContribGrid = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QLabel* TotContrLabel = nullptr;
    QLabel* GrndAvgLabel = nullptr;
    QLabel* ExpResLabel = nullptr;

    // The table as this screen computed and shows it.
    const OptimumTable& Table() const { return table_; }

  protected:
    // Twips: where the table's picture box stands, and the first column right of it.
    static constexpr int kTableLeft = 120;
    static constexpr int kTableTop = 540;
    static int TableBottom();
    static int RightColumnLeft();

    // Builds the labels at the top and the table (part of CreateControls).
    void BuildTable(const char* const valueCaptions[3]);
    // Shows table_ in the labels and grids; with fewer than eleven rows the table shrinks to them and the
    // answer is how far everything below it moved up (twips), else 0.
    int ShowTable();

    OptimumTableView view_;
    OptimumTable table_;
};

// A screen shown from the optimum screen takes it and the backdrop along when it is minimised, maximised or
// restored.
void FollowOptimumWindowState(Form& shown);

}  // namespace kv
