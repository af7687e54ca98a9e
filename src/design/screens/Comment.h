#pragma once
// Project description: the experiment's title, notes, quality characteristic and objective, all optional.
// Comes between the factor grid of the inner array and the array editor.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/form.h"

namespace kv {

class Comment : public Form {
    Q_OBJECT

  public:
    QLineEdit* Text1 = nullptr;  // project title
    QLineEdit* Text2 = nullptr;  // notes or experimenter
    QLineEdit* Text3 = nullptr;  // quality characteristic
    QLineEdit* Text4 = nullptr;  // objective
    QComboBox* Combo1 = nullptr;
    QPushButton* CmdOK = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdHelp = nullptr;

    void cmdOk_Click();
    void cmdCancel_Click();
    void CmdHelp_Click();
    void Combo1_Click(int index);

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    QLineEdit* Box(int i) const;
    void ShowFocus(QLineEdit* box, bool focused);
    int16_t ClosedByCode = 0;
};

}  // namespace kv
