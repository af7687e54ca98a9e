#pragma once
// Under which signal level and noise level each sample of a trial is run: the same for every trial, listed
// once, one line per signal and noise cell.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/qt/form.h"

namespace kv {

class DCConditions : public Form {
    Q_OBJECT

  public:
    QLabel* lblDCSample = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdHelp = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdOk = nullptr;

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
};

}  // namespace kv
