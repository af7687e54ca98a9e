#pragma once
// The interaction choice of the automatic design: the interactions between two-level factor columns that the
// chosen array offers, moved between two lists by double clicks; OK makes each chosen one an interaction
// column of the inner array.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/qt/form.h"

namespace kv {

class DA05Autodesign : public Form {
    Q_OBJECT

  public:
    QListWidget* List1 = nullptr;  // interactions to choose from
    QListWidget* List2 = nullptr;  // interactions chosen
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* CmdOK = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdHelp = nullptr;

    // -1 once the screen is left through OK or Cancel; unloading it before runs Cancel.
    int16_t ButtonsPressed = 0;

    void cmdOk_Click();
    void cmdCancel_Click();
    void CmdHelp_Click();
    void List1_DblClick();
    void List2_DblClick();

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

  private:
    static void MoveSelected(QListWidget* from, QListWidget* to);
};

}  // namespace kv
