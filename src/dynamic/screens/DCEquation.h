#pragma once
// The form of the ideal response line: zero-point proportional, reference-point proportional (through the
// response at one of the signal levels) or linear.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/qt/form.h"

namespace kv {

class DCEquation : public Form {
    Q_OBJECT

  public:
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QFrame* Picture1 = nullptr;
    QRadioButton* OptZero = nullptr;
    QRadioButton* OptRef = nullptr;
    QRadioButton* OptLinear = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdHelp = nullptr;

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

  private:
    void ShowReference(bool on);
    void cmdOk_Click();
    void cmdCancel_Click();
};

}  // namespace kv
