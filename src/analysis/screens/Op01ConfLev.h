#pragma once
// The confidence-level dialog of the confidence interval: the level in percent, 90.00 unless the user types
// another. OK hands the level on in CIConfidenceLevel; Cancel or closing the window leaves -1 there.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/form.h"

namespace kv {

class Op01ConfLev : public Form {
    Q_OBJECT

  public:
    QLabel* Label1 = nullptr;  // "Enter the Confidence Level (C.L.) :"
    QLineEdit* Text1 = nullptr;
    QLabel* Label2 = nullptr;  // "%"
    QLabel* Label3 = nullptr;  // what the interval means
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* CmdHelp = nullptr;

    int16_t HasPoint = 0;  // -1 when the box held a point at the last key

    // The box's key filter: false when the key is refused (the computer beeps).
    bool Text1_KeyPress(int keyAscii);

  protected:
    void CreateControls() override;
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void cmdOk_Click();
    void cmdCancel_Click();
    void CmdHelp_Click();
};

}  // namespace kv
