#pragma once
// The noise effect graph: one listed noise column's level averages as a line over its levels, with the
// values listed beside it; << and >> step through the listed noise columns (round the end, one pass at
// most); Print prints the graph alone on a page. The multiple noise graphs load it hidden and drive its
// Print and >> to print every listed column.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "platform/qt/chart_control.h"
#include "platform/qt/form.h"

namespace kv {

class CA07NoiseGraph : public Form {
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

    int NoiseGraphColumn() const { return NoiseGraphColumn_; }
    int NoiseGraphPoints() const { return NoiseGraphPoints_; }

    // Driven by the multiple noise graphs' print run as well.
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

    int NoiseGraphColumn_ = 0;
    int NoiseGraphPoints_ = 0;
};

}  // namespace kv
