#pragma once
// The range of samples for dummy data or a reset, asked for by the criteria screen.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/form.h"

namespace kv {

class R02EvalCrit;

class R03SelectColumns : public Form {
    Q_OBJECT
  public:
    QLineEdit* txtStartColumn = nullptr;
    QLineEdit* txtEndColumn = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;

    // The criteria screen whose request this is (it reads fSelectType and receives the range).
    void SetOwner(R02EvalCrit* owner) { owner_ = owner; }

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

  private:
    void cmdOk_Click();
    void cmdCancel_Click();
    void Close(int16_t start, int16_t end);

    R02EvalCrit* owner_ = nullptr;
};

}  // namespace kv
