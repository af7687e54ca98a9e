#pragma once
// The automatic interaction test's list: every tested pair of columns, highest severity index first, with
// its columns, SI, the column to reserve for the interaction and the best level pair; from here the plot of
// a listed pair (double-click), the severity-index graph, a note and help.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <vector>

#include "platform/qt/display_grid.h"
#include "platform/qt/form.h"

namespace kv {

class ME05AutoInter : public Form {
    Q_OBJECT

  public:
    DisplayGrid* NumIntGrid = nullptr;
    DisplayGrid* IntFactGrid = nullptr;
    DisplayGrid* Col1Grid = nullptr;
    DisplayGrid* CrossGrid = nullptr;
    DisplayGrid* Col2Grid = nullptr;
    DisplayGrid* SevGrid = nullptr;
    DisplayGrid* IntColGrid = nullptr;
    DisplayGrid* OptGrid = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QLabel* NumLabel = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QPushButton* cmdNote = nullptr;
    QPushButton* CmdINtPlot = nullptr;
    QPushButton* CmdSIGraph = nullptr;
    QPushButton* CmdOK = nullptr;  // "&Return"
    QPushButton* CmdHelp = nullptr;
    QPushButton* CmdCancel = nullptr;

    std::vector<DisplayGrid*> Grids() const {
        return {NumIntGrid, IntFactGrid, Col1Grid, CrossGrid, Col2Grid, SevGrid, IntColGrid, OptGrid};
    }
    void IntFactGrid_DblClick(int row);

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Resize() override;

  private:
    void vscroll1_Change();
    void cmdNote_Click();
    void CmdINtPlot_Click();
    void CmdSIGraph_Click();
    void CmdHelp_Click();
};

}  // namespace kv
