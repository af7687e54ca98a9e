#pragma once
// Five free texts that describe the dynamic system studied: the symptom, the response, the customer intent,
// the customer perceived result and the system.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/form.h"

namespace kv {

class DCDescriptions : public Form {
    Q_OBJECT

  public:
    QLabel* Label1 = nullptr;
    QLineEdit* SymptomText = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* ResponseText = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* IntentText = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* PerceivedText = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* SystemText = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdHelp = nullptr;

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

  private:
    void cmdOk_Click();
    void cmdCancel_Click();
};

}  // namespace kv
