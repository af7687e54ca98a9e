#pragma once
// The input of the variation reduction diagram: the current and improved condition of the open experiment
// (or typed values, or an example), their deviations, limits and capability, and Plot to the diagram.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>

#include "platform/qt/form.h"

namespace kv {

class V01VariationInput : public Form {
    Q_OBJECT

  public:
    QLineEdit* txtAvg1 = nullptr;
    QLineEdit* txtNominal = nullptr;
    QLineEdit* txtSNRatio1 = nullptr;
    QLineEdit* txtSNRatio2 = nullptr;
    QComboBox* cboQualityChar = nullptr;
    QFrame* Picture1 = nullptr;
    QCheckBox* chkSigma = nullptr;
    QLineEdit* txtLCL = nullptr;
    QLineEdit* txtUCL = nullptr;
    QLabel* lblStDev1 = nullptr;
    QLabel* lblFileName = nullptr;
    QPlainTextEdit* txtGetting = nullptr;
    QPushButton* cmdDummy = nullptr;
    QPushButton* cmdDummy2 = nullptr;
    QPushButton* cmdDummy3 = nullptr;
    QPushButton* cmdSetExpt = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdPrint = nullptr;

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

  private:
    void ComputeStatistics();
    void ShowFigure(QLineEdit* box, double v);
    void ShowStDev(double sd);
    void LoadSample();
    void LoadExample(int n);
    void cmdSetExpt_Click();
    void chkSigma_Click();
    bool StoreBox(QLineEdit* box);
    void LeaveBox(QLineEdit* box);
    void ClearSigmaLimits();
    void TakeTypedBoxes();
    void cmdOk_Click();
    std::string FirstBoxProblem(QLineEdit** where = nullptr) const;
    bool BoxesHoldNumbers();
    void cmdCancel_Click();
};

// The optimum screen's Variation button: this screen over the optimum, which keeps its next-screen code.
void ShowVariationOverOptimum();

}  // namespace kv
