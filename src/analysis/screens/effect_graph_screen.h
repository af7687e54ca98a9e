#pragma once
// What the effect graph screens share (the main effects of the control factors and the noise effects): the
// graph of one column's level averages as a line over its levels, with the values listed beside it; << and
// >> step through the columns the screen lists (round the end, one pass at most); Print prints the graph
// alone on a page. The multiple-graph screens load it hidden and drive its Print and >> to print them all.
// A screen is told what it lists (an EffectListing) and the texts of its kind; the window, its panel and its
// buttons are here.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/main_effect_graphs.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/form.h"

namespace kv {

// What makes one effect graph screen: its caption, what it lists, its texts and where it was opened from.
struct EffectGraphKind {
    std::string Caption;  // title, blanks, program and form name
    const char* NoColumnText = "";
    std::function<EffectListing()> List;
    std::function<QString()> DataCaption;  // what the values are, beside "Data Type:"
    int32_t HelpContext = 0;
    // The screen the graph was opened from, whose window state follows the graph's.
    std::function<Form*()> OpenedFrom;
};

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
    explicit EffectGraphScreen(EffectGraphKind kind) : kind_(std::move(kind)) {}

    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;

    int GraphColumn_ = 0;
    int PlottedLevels_ = 0;

  private:
    void ShowColumn(size_t entry);

    EffectGraphKind kind_;
    EffectListing listing_;
    size_t entry_ = 0;
};

}  // namespace kv
