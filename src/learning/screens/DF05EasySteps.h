#pragma once
// The five easy steps calculator: eight prescribed tests of six two-level factors, their results in a
// one-column grid, and the most desirable level of each factor named from the level totals.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "learning/l8_layout.h"
#include "platform/qt/form.h"
#include "platform/qt/paste_grid.h"

namespace kv {

class DF05EasySteps : public Form {
    Q_OBJECT
  public:
    QLabel *Label1 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *lblOptCond = nullptr;
    QPlainTextEdit *Text1 = nullptr, *Text2 = nullptr;
    PasteGrid* xgdUserResult = nullptr;
    QRadioButton *optBigger = nullptr, *optSmaller = nullptr;
    QPushButton *cmd5Steps = nullptr, *cmdReCalculate = nullptr, *cmdRest = nullptr, *Command1 = nullptr,
                *cmdHelp = nullptr, *cmdPrint = nullptr, *cmdReturn = nullptr;

    // Writes the example project's results into the grid.
    void ExampleResults();

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

  private:
    void cmdReCalculate_Click();
    void cmdRest_Click();
    void CmdHelp_Click();
    void cmdReturn_Click();

    L8Layout layout_;
    std::string layoutProblem_;
};

// The description of the five steps, shown modally over the calculator.
class DF05Steps : public Form {
    Q_OBJECT
  public:
    QPlainTextEdit* Text2 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QPushButton* cmdReturn = nullptr;

  protected:
    void CreateControls() override;
    void Form_Load() override { Center(); }
};

}  // namespace kv
