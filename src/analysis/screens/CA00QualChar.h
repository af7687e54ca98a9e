#pragma once
// The quality-characteristic screen, first screen of every static analysis: shows what is being analysed,
// takes the quality characteristic (nominal is best, smaller or bigger is better), and on OK reduces each
// trial's results to one value and moves on to the results grid.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/qt/form.h"

namespace kv {

class CA00QualChar : public Form {
    Q_OBJECT

  public:
    QLabel* Label1 = nullptr;   // "Type of Experiment:"
    QLabel* Label2 = nullptr;   // "Data Type:"
    QLabel* Label3 = nullptr;   // previous QC
    QLabel* Label12 = nullptr;  // the project's QC
    QLabel* Label5 = nullptr;   // "Experiment File:"
    QLabel* Label4 = nullptr;   // "Selection of QC for Analysis"
    QLabel* Label10 = nullptr;  // "A-100"
    QLabel* ExperLabel = nullptr;
    QLabel* DataLabel = nullptr;
    QLabel* QualLabel = nullptr;
    QLabel* ExpQCLabel = nullptr;
    QLabel* FileLabel = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* OptNominal = nullptr;
    QRadioButton* OptSmaller = nullptr;
    QRadioButton* OptBigger = nullptr;
    QFrame* Picture1 = nullptr;  // notes of a standard analysis
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QFrame* Picture2 = nullptr;  // note of a standard analysis with the nominal QC
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdHelp = nullptr;
    QPushButton* cmdSNDef = nullptr;

    void cmdOk_Click();

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Resize() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void OptNominal_Click();
    void OptSmaller_Click();
    void OptBigger_Click();
    void cmdCancel_Click();
    void CmdHelp_Click();
    void cmdSNDef_Click();
    uint8_t ChosenQC() const;
};

}  // namespace kv
