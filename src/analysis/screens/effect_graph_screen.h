#pragma once
// What the effect graph screens share (the main effects of the control factors and the noise effects): the
// graph of one column's level averages as a line over its levels, with the values listed beside it; << and
// >> step through the columns the screen lists (round the end, one pass at most); Print prints the graph
// alone on a page. The multiple-graph screens load it hidden and drive its Print and >> to print them all.
// A screen says what it lists and how a column is drawn; the window, its panel and its buttons are here.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <string>
#include <vector>

#include "platform/qt/chart_control.h"
#include "platform/qt/form.h"

namespace kv {

class ChartModel;

class EffectGraphScreen : public Form {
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

    // Driven by the multiple-graph screens' print runs as well.
    bool CmdPrint_Click();
    void CmdUp_Click();
    void CmdDown_Click();

  protected:
    // The window's caption (title, blanks, program and form name).
    virtual std::string GraphCaption() const = 0;
    // The listed column after (1) or before (-1) `column`, round the end; 0 when none is listed. The first
    // column shown is the one after the last column of the array.
    virtual int StepColumn(int column, int step) const = 0;
    virtual int LastColumn() const = 0;
    // Draws the column into the chart; answers the number of levels plotted.
    virtual int BuildChart(ChartModel& m, int column) const = 0;
    // A level of the column with a point, and its value as the panel lists it.
    virtual bool LevelShown(int column, int level) const = 0;
    virtual std::string LevelText(int column, int level) const = 0;
    virtual const char* NoColumnText() const = 0;
    // What the values are, beside "Data Type:".
    virtual QString DataCaption() const = 0;
    virtual int32_t HelpContext() const = 0;
    // The screen the graph was opened from, whose window state follows the graph's.
    virtual Form* OpenedFrom() const = 0;

    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;

    int GraphColumn_ = 0;
    int PlottedLevels_ = 0;

  private:
    void ShowColumn(int column);
};

}  // namespace kv
