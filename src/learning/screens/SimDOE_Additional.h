#pragma once
// The second simulator: four fixed equations in seven two-level factors, each with its own Compute, listed
// for all 128 combinations with the L-8 trials marked. The analysis of the eight values is left to the
// program's own experiment screens.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "learning/screens/simulation_controls.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/form.h"

namespace kv {

class SimDOE_Additional : public Form {
    Q_OBJECT
  public:
    SimulationBoxes Boxes;
    QLabel *Label1 = nullptr, *lblLinear = nullptr, *lblQuad = nullptr, *lblPoly = nullptr,
           *lblLogPolynomial = nullptr;
    QLineEdit *txtLinear = nullptr, *txtQuatratic = nullptr, *txtPolynomial = nullptr,
              *txtLogPolynomial = nullptr;
    QPushButton *cmdComputeLinear = nullptr, *cmdComputeQuad = nullptr, *cmdComputePoly = nullptr,
                *cmdComputeLog = nullptr, *Command1 = nullptr, *cmdExit = nullptr;
    DisplayGrid* lstSolution = nullptr;
    QPlainTextEdit* txtHelp = nullptr;

  protected:
    void CreateControls() override;
    void Form_Load() override { Center(); }

  private:
    void Compute(SimEquation eq, SimListed listed, const QLabel* title);
};

}  // namespace kv
