#pragma once
// Array selection: the first screen of a manual design. Lists the standard arrays for the inner or the outer
// array and hands the chosen name on to the factor grid.
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/qt/form.h"

namespace kv {

class DM01InnArray : public Form {
    Q_OBJECT

  public:
    QLineEdit* Text1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* OptL4 = nullptr;
    QRadioButton* OptL8 = nullptr;
    QRadioButton* OptL9 = nullptr;
    QRadioButton* OptL12 = nullptr;
    QRadioButton* OptL16 = nullptr;
    QRadioButton* OptL18 = nullptr;
    QRadioButton* OptL27 = nullptr;
    QRadioButton* OptL32 = nullptr;
    QRadioButton* OptM16 = nullptr;
    QRadioButton* OptM32 = nullptr;
    QRadioButton* OptL54 = nullptr;
    QRadioButton* OptL64 = nullptr;
    QRadioButton* OptL81 = nullptr;
    QRadioButton* OptUserDef = nullptr;
    QRadioButton* OptRevCommon = nullptr;
    QPushButton* cmdSuggestion = nullptr;
    QPushButton* CmdHelp = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    // -1 while "Review Commonly Used Arrays " is the option chosen last.
    int16_t ReviewArrays = 0;

    void cmdOk_Click();
    void cmdCancel_Click();
    void CmdHelp_Click();
    void cmdSuggestion_Click();

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

  private:
    void ChooseArray(const char* name);
    bool closedByCode_ = false;
};

}  // namespace kv
