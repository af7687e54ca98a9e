#pragma once
// The main-effect graph: one analysed column's level averages as a line over its levels, with the values
// listed beside it; << and >> step through the analysed columns (round the end, one pass at most); Print
// prints the graph on display alone on a page. The multiple-graph screen loads it hidden and drives its
// Print and >> to print every analysed column.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "platform/qt/chart_control.h"
#include "platform/qt/form.h"

namespace kv {

class ME01MEGraph : public Form {
    Q_OBJECT

  public:
    ChartControl* LineGraph = nullptr;
    QPushButton* CmdDown = nullptr;  // <<
    QPushButton* CmdUp = nullptr;    // >>
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdMERet = nullptr;
    QPushButton* CmdHelp = nullptr;
    QFrame* Frame1 = nullptr;
    QLabel* Label5 = nullptr;  // "Main Effect Values"
    QLabel* ColNumLabel = nullptr;
    QLabel* Label1 = nullptr;     // "Level"
    QLabel* Label7 = nullptr;     // "Avg. Effect"
    std::vector<QLabel*> Label2;  // level numbers 1..4
    std::vector<QLabel*> Label3;  // their averages
    QLabel* Label8 = nullptr;     // "- - - "
    QLabel* Label9 = nullptr;     // "Mean of Plotted Average Effects"
    QLabel* Label4 = nullptr;     // "Data Type:"
    QLabel* DataLabel = nullptr;
    QLabel* Label6 = nullptr;  // "QC Type:"
    QLabel* QCLabel = nullptr;

    int GraphColumn() const { return GraphColumn_; }
    int PlottedLevels() const { return PlottedLevels_; }

    // Driven by the multiple-graph screen's print run as well.
    bool CmdPrint_Click();
    void CmdUp_Click();
    void CmdDown_Click();

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;

  private:
    void ShowColumn(int column);
    void CmdMERet_Click();
    void CmdHelp_Click();

    int GraphColumn_ = 0;
    int PlottedLevels_ = 0;
};

}  // namespace kv
