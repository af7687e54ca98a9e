#pragma once
// The L-8 simulator: one of five equations in seven two-level factors is solved for all 128 combinations of
// levels, the eight L-8 trials are marked, and Find DOE Optimum compares the optimum an L-8 analysis predicts
// with the true maximum.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "learning/screens/simulation_controls.h"
#include "learning/simulation.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/form.h"

namespace kv {

class SimDOE_L8Array : public Form {
    Q_OBJECT
  public:
    SimulationBoxes Boxes;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *lblPoly = nullptr, *lblLogPolynomial = nullptr;
    QGroupBox* frameTrigFunc = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr, *Option4 = nullptr,
                 *Option5 = nullptr;
    QLineEdit *txtPolynomial = nullptr, *txtLogPolynomial = nullptr;
    QPushButton *cmdComputePoly = nullptr, *cmdComputeLog = nullptr, *cmdOptimum = nullptr,
                *Command1 = nullptr, *Command12 = nullptr, *cmdExit = nullptr;
    DisplayGrid* lstSolution = nullptr;
    QPlainTextEdit* txtHelp = nullptr;

    // What the last Compute kept for Find DOE Optimum.
    std::array<float, 9> L8Value{};
    float ListMax = 0;

  protected:
    void CreateControls() override;
    void Form_Load() override;

  private:
    SimEquation Selected() const;
    void Compute(SimListed listed);
    void CmdOptimum_Click();

    L8Layout layout_;
};

}  // namespace kv
