#pragma once
// The population statistics calculator: values typed or pasted into a one-column grid, their average,
// standard deviation, range, MSD and S/N for the chosen quality characteristic, correction factor and total
// sum of squares; gaps closed, values ordered, a cell blanked, everything cleared, sample data, and the
// normal distribution of the computed average and deviation. Its data live in the grid only.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>
#include <vector>

#include "platform/qt/display_grid.h"
#include "platform/qt/form.h"
#include "platform/qt/typed_box.h"
#include "quality/population_statistics.h"

namespace kv {

class L04PopStat : public Form {
    Q_OBJECT

  public:
    DisplayGrid* xgdUserData = nullptr;  // row 0 the heading, column 0 the row numbers, column 1 the values
    GridEditBox* Text1 = nullptr;        // the edit box over the current cell
    QLabel* Label2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* optQC[3] = {};  // bigger, smaller, nominal
    QLabel* Label6 = nullptr;
    QLineEdit* txtNominal = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* txtAverage = nullptr;
    QLineEdit* txtStDev = nullptr;
    QLineEdit* txtRange = nullptr;
    QLineEdit* txtQCbox = nullptr;
    QLineEdit* txtMSD = nullptr;
    QLineEdit* txtSNRatio = nullptr;
    QLineEdit* txtCFtoSS = nullptr;
    QLineEdit* txtTotalSS = nullptr;
    QPushButton* cmdReCalculate = nullptr;
    QPushButton* cmdOrderData = nullptr;
    QPushButton* cmdDeleteCell = nullptr;
    QPushButton* cmdRest = nullptr;
    QPushButton* Command1 = nullptr;  // "&Dummy Data"
    QPushButton* cmdPlotNormal = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdReturn = nullptr;

    // The grid's data rows (the heading row aside).
    int Rows() const;
    // A data cell (rows from 1) as text; writing an empty text blanks it.
    std::string Value(int row) const;
    void SetValue(int row, const std::string& text);
    // Pastes a block copied from a spreadsheet: the first cell of each line goes down the column from the
    // current row, the grid growing as needed. Answers how many values were written.
    int PasteColumn(const QString& text);

    void cmdReCalculate_Click();

  protected:
    void CreateControls() override;
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void cmdOrderData_Click();
    void cmdDeleteCell_Click();
    void cmdRest_Click();
    void Command1_Click();
    void cmdPlotNormal_Click();
    void optQC_Click(int index);
    void cmdReturn_Click();

    void SetRows(int rows);
    std::vector<std::string> Cells();
    void WriteCells(const std::vector<std::string>& cells);
    void CursorReset();
    void OpenEditOn(int row);
    void CommitEdit();
    PopulationQC SelectedQC() const;
    void SetMSDBoxes(const PopulationTexts& t, bool calculated);

    int numbered_ = 0;  // the rows sized and numbered so far
};

// The grid's rows when the screen opens; a paste adds rows as it needs them, up to the most it holds.
inline constexpr int kPopulationRows = 100;
inline constexpr int kPopulationMaxRows = 100000;

}  // namespace kv
