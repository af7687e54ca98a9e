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
#include "platform/qt/value_column.h"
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

    // The grid's data rows, and a cell as the user sees it (rows from 1).
    int Rows() const { return column_->Rows(); }
    std::string Value(int row) const { return column_->Value(row); }

    void cmdReCalculate_Click();

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

  private:
    void cmdOrderData_Click();
    void cmdDeleteCell_Click();
    void cmdRest_Click();
    void Command1_Click();
    void cmdPlotNormal_Click();
    void optQC_Click(int index);
    void cmdReturn_Click();
    void LeaveToMainScreen();

    PopulationQC SelectedQC() const;
    void SetMSDBoxes(const PopulationTexts& t, bool calculated);

    ValueColumn* column_ = nullptr;  // the grid xgdUserData with its edit box Text1
};

// The grid's rows when the screen opens; a paste adds rows as it needs them, up to the most it holds.
inline constexpr int kPopulationRows = 100;
inline constexpr int kPopulationMaxRows = 100000;

}  // namespace kv
