#pragma once
// The shared message form: up to six message lines, an optional factor line and entry field, and four
// buttons. The caller loads it, fills it, shows it modally, reads MsgCancelled then MsgAnswerYes (and Text1),
// and unloads it.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/form.h"

namespace kv {

class M00AllMsg : public Form {
    Q_OBJECT

  public:
    QFrame* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;  // "Factor:"
    QLabel* FactorLabel = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* CmdYes = nullptr;
    QPushButton* CmdNo = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOk = nullptr;

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

  private:
    void CmdYes_Click();
    void CmdNo_Click();
    void cmdCancel_Click();
    void cmdOk_Click();
};

}  // namespace kv
