#pragma once
// Asks for the initials that every printed page carries in its footer.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/form.h"

namespace kv {

class Initial_Entry : public Form {
    Q_OBJECT

  public:
    QLabel* Label1 = nullptr;
    QLineEdit* txtInitials = nullptr;
    QCheckBox* ShowAgain = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

  protected:
    void CreateControls() override;
    void Form_Load() override;

  private:
    void cmdOk_Click();
    void cmdCancel_Click();
};

// Shows the initials form modally when the print commands are to ask (AskInitials not 0).
void AskForInitialsIfWanted();

}  // namespace kv
