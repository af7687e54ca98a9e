#pragma once
// What the tables of effects share (the main effects and the noise effects): their measures, their parts,
// the list of level differences heading the difference column, and the three parts scrolled together. The
// screens of both kinds are one EffectsTableScreen, told the rows it lists.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <functional>
#include <string>
#include <vector>

#include "analysis/main_effect_graphs.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/form.h"

namespace kv {

// The table in twips, within its picture box: a factor part, a level part and a difference part.
namespace effects_table {
inline constexpr int kFrame = 15;  // a grid's border, each side
inline constexpr int kRowTwips = 300;
inline constexpr int kLevelColTwips = 1005;
inline constexpr int kFactorColTwips = 3195;
inline constexpr int kRowsShown = 11;
inline constexpr int kHeadTop = 30;
inline constexpr int kGridTop = 300;
inline constexpr int kFactorLeft = 60;
inline constexpr int kFactorWidth = kFactorColTwips + 2 * kFrame;
inline constexpr int kLevelLeft = kFactorLeft + kFactorWidth;
inline constexpr int kSubWidth = kLevelColTwips + 2 * kFrame;
inline constexpr int kGridHeight = kRowsShown * kRowTwips + 2 * kFrame;
inline constexpr int kScrollWidth = 255;
inline constexpr int kPictureLeft = 240;
// The top of the buttons under a full table whose picture box stands at `pictureTop`.
constexpr int ButtonsTop(int pictureTop) { return pictureTop + kGridHeight + kGridTop + 150; }
}  // namespace effects_table

// A part of the table with room for every column of the largest array; the screen's own scroll bar moves the
// three parts together.
DisplayGrid* NewEffectsTableGrid(QWidget* parent, const char* name, int cols);

// "L1 - L2" ... for the table's number of levels, "L2 - L1" selected.
void FillDifferenceList(QComboBox* list, int maxLevels);

// The factor, level and difference parts show rows from v on, the factor and level parts' current row at v.
void ScrollEffectsTable(int v, DisplayGrid* factors, DisplayGrid* levels, DisplayGrid* differences);

// A screen of a table of effects: the file, data and QC labels over it, a row per listed column with its
// number and factor, its average at each level and one level difference chosen from a list; the buttons
// under the table move up with a shorter table.
class EffectsTableScreen : public Form {
    Q_OBJECT

  public:
    QLabel* Label7 = nullptr;  // "Expt. File:"
    QLabel* ExperLabel = nullptr;
    QLabel* Label10 = nullptr;  // "Data Type:"
    QLabel* DataLabel = nullptr;
    QLabel* Label8 = nullptr;  // "QC Type:"
    QLabel* QCLabel = nullptr;
    QFrame* Picture3 = nullptr;
    QLabel* Label1 = nullptr;  // the factor column's heading
    DisplayGrid* FactorGrid = nullptr;
    QLabel* Label2 = nullptr;  // "Level 1" .. "Level 4"
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    DisplayGrid* LevelGrid = nullptr;
    QComboBox* Label6 = nullptr;  // the level difference shown
    DisplayGrid* SubGrid = nullptr;
    QScrollBar* VScroll1 = nullptr;
    std::vector<QFrame*> Shapes;  // Shape1 .. Shape7, the table's vertical separators
    QPushButton* CmdPlot = nullptr;
    QPushButton* cmdMultME = nullptr;

    // The listed columns, one row each.
    int ListedCount() const { return listedCount_; }
    // A double click on row `row` of the factor column: the pick of a factor for an interaction test.
    virtual void FactorGrid_DblClick(int row) = 0;

  protected:
    // Where the data and QC labels stand on the heading line, and the data label's control name.
    struct Heading {
        const char* dataName;
        int dataWidth, qcLeft;
    };
    void CreateHeading(const Heading& h);
    // The table in Picture3 at `top`, its factor column headed `factorHeading`.
    void CreateTable(const char* factorHeading, int top);
    // Fills the table with the listing's columns (`factorText` names a column's row) and lays it out for
    // them; the buttons under it stand just below it.
    void FillTable(const EffectListing& listing, const std::function<std::string(int)>& factorText,
                   const std::vector<QPushButton*>& buttonsUnder);
    // The buttons of the single and the multiple graphs under the table, each `width` wide, the second at
    // `multiLeft`.
    void CreatePlotButtons(const char* single, const char* multi, int width, int multiLeft);
    virtual void CmdPlot_Click() = 0;
    virtual void cmdMultME_Click() = 0;
    // The difference `item` ("L2 - L1") of every listed column, in row order.
    virtual std::vector<std::string> DifferenceTexts(const std::string& item) = 0;
    // The screen's own part of loading: its labels and then the table (FillTable).
    virtual void LoadTable() = 0;
    // The controls on the right of the table (the screen's own buttons): a table widened for long figures
    // moves them right and widens the form by as much.
    void KeepRightOfTable(std::vector<QWidget*> controls);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;

  private:
    void LayOutTable(int levels, int columnTwips, const std::vector<QPushButton*>& buttonsUnder);
    // The width of a level or difference column: the design width, or more where a figure needs it.
    int FigureColumnTwips(int levels);
    void Label6_Click();

    std::vector<QWidget*> rightOfTable_;
    std::vector<int> rightOfTableLeft_;  // their design lefts, pixels
    int designWidth_ = 0;                // the form's design width, pixels

    int listedCount_ = 0;
    int tableTop_ = 0;
    int buttonHeight_ = 405;
};

}  // namespace kv
