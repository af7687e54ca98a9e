#pragma once
// Takes a block of results copied from a spreadsheet or a word processor into its paste sheet and, on
// Proceed, stores them as the experiment's results and hands on to the results grid. Cancel/Return, or
// closing the window, changes nothing in the experiment.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/form.h"
#include "platform/qt/paste_grid.h"
#include "results/results_transfer.h"

namespace kv {

class RE02ResTransfer : public Form {
    Q_OBJECT

  public:
    QLabel* Label1 = nullptr;  // "Results of Sample # ..."
    QLabel* Label2 = nullptr;  // how to paste, and the sheet's limits
    PasteGrid* xgdTransferData = nullptr;
    QLabel* lblRows = nullptr;
    QLineEdit* txtRows = nullptr;
    QLabel* lblCols = nullptr;
    QLineEdit* txtCols = nullptr;
    QLabel* lblDummy = nullptr;
    QLineEdit* txtDummy = nullptr;
    QPushButton* cmdCurrent = nullptr;
    QPushButton* cmdAcceptData = nullptr;
    QPushButton* cmdClearGrids = nullptr;
    QPushButton* cmdDummyData = nullptr;
    QPushButton* cmdReturn = nullptr;

    // Shows the sheet over the results grid: a cell of one blank keeps what the grid shows in its place
    // (`shown`: the grid's cell texts, row = trial - 1, column = sample - 1), typed there or stored.
    void ShowOverGrid(CellText shown);
    // Whether the last showing ended by storing the pasted results.
    bool Accepted() const { return accepted_; }
    // The cells of one blank that kept their present result in the last transfer (row, column from 0).
    const std::vector<std::pair<int, int>>& KeptCells() const { return kept_; }
    // The results per trial the screen works with (the experiment takes it only on Proceed).
    int16_t ResultsPerTrial() const { return nr_; }

  protected:
    void CreateControls() override;
    void Form_Load() override;

  private:
    void cmdDummyData_Click();
    void CmdCurrent_Click();
    void cmdClearGrids_Click();
    void txtDummy_Change();
    void cmdAcceptData_Click();
    void cmdReturn_Click();

    int16_t nr_ = 0;
    bool accepted_ = false;
    PresentResults present_;  // what cells of one blank keep
    std::vector<std::pair<int, int>> kept_;
};

}  // namespace kv
