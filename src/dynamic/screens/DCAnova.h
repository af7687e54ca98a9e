#pragma once
// The dynamic ANOVA screen: the per-trial results of the dynamic analysis (Beta, St, Sb, Se, Ve, Eta and the
// chosen value) in a table, the response equation of trial 1, the counts, the signal and noise levels and
// the system descriptions. The user chooses which quantity becomes the per-trial analysis value (one of four
// S/N ratios, Beta or sigma), recomputes with Accept, and hands the values on to the standard analysis with
// OK.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <string>

#include "platform/qt/display_grid.h"
#include "platform/qt/form.h"

namespace kv {

class DCAnova : public Form {
    Q_OBJECT

  public:
    DisplayGrid* DCAnovaGrid = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QLabel* Label1 = nullptr;  // "Calculated Response Eqn. (trial#1):"
    QLabel* EquTypeLabel = nullptr;
    QLabel* EquLabel = nullptr;
    QLabel* Label4 = nullptr;  // "Number of trials:"
    QLabel* NeLabel = nullptr;
    QLabel* Label6 = nullptr;  // "Samples per trial:"
    QLabel* NrcLabel = nullptr;
    QLabel* Label8 = nullptr;  // "Signal:"
    QLabel* SignalLabel = nullptr;
    QLabel* Label9 = nullptr;  // "Noise:"
    QLabel* NoiseLabel = nullptr;
    QLabel* Label5 = nullptr;  // "Levels"
    QLabel* Label7 = nullptr;  // "Levels"
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QLabel* Label12 = nullptr;  // "Symptom:"
    QLabel* SymptomLabel = nullptr;
    QLabel* Label13 = nullptr;  // "Response:"
    QLabel* ResponseLabel = nullptr;
    QLabel* Label2 = nullptr;  // "Customer Intent:"
    QLabel* IntentLabel = nullptr;
    QLabel* Label3 = nullptr;  // "Customer Perceived Results:"
    QLabel* ResultLabel = nullptr;
    QLabel* Label14 = nullptr;  // "System:"
    QLabel* SystemLabel = nullptr;
    QLineEdit* TextSNBeta = nullptr;
    QPlainTextEdit* Text2 = nullptr;

    QFrame* Picture1 = nullptr;  // the choice of the analysis value
    QLabel* Label15 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label16 = nullptr;
    QRadioButton* Option[7] = {};  // Option[1] .. Option[6]
    QPushButton* CmdAccept = nullptr;

    QPushButton* CmdEquation = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdHelp = nullptr;

    // The definition the option buttons chose (1 to 6), computed or not.
    int SNOption() const;

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

  private:
    // Computes every trial with the chosen definition and shows the table; answers whether the values can be
    // handed on (the analysis ran and every trial has its value). A refusal or undefined trials are told.
    bool SetUpDCAnova(int definition);
    // Says what a computation met: at once, or, while the screen loads, once its window is up.
    void Tell(const std::string& text, int style);
    void PlaceValuesInGrid();
    void ShowEquation();
    void ShowQuantityName();
    void ResetCombo(QComboBox* combo, int16_t count);
    void vscroll1_Change();

    void Option_Click(int definition);
    void CmdEquation_Click();
    void CmdAccept_Click();
    void cmdOk_Click();
    void cmdCancel_Click();
    void CmdPrint_Click();
    void CmdHelp_Click();

    // Why the values cannot be handed on; empty when they can.
    std::string refusal_;
    // A box the load's computation left for the window once it shows: its text and style.
    std::string noticeWhenUp_;
    int noticeStyle_ = 0;
    bool loading_ = false;
};

}  // namespace kv
