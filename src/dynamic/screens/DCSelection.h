#pragma once
// The first step of a dynamic characteristic: the numbers of signal levels, noise levels and results per
// signal and noise cell, at most 120 samples a trial in all. In edit mode it shows the counts chosen before
// and asks whether the levels screen starts from the stored levels.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "platform/qt/form.h"

namespace kv {

class DCSelection : public Form {
    Q_OBJECT

  public:
    QLabel* Label2 = nullptr;
    QScrollBar* SignalScroll = nullptr;
    QLabel* SignalLabel = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* lblPrevNls = nullptr;
    QLabel* Label1 = nullptr;
    QScrollBar* NoiseScroll = nullptr;
    QLabel* NoiseLabel = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* lblPrevNln = nullptr;
    QLabel* Label3 = nullptr;
    QScrollBar* ResultScroll = nullptr;
    QLabel* ResultLabel = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* lblPrevNrc = nullptr;
    QFrame* Picture1 = nullptr;
    QLabel* NoticeLabel = nullptr;
    QLabel* Notice2Label = nullptr;
    QFrame* Picture2 = nullptr;
    QCheckBox* PrevValuesCheck = nullptr;
    QPushButton* CmdOK = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdHelp = nullptr;

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

  private:
    void CountScroll_Change();
    void ResultScroll_Change();
    void ShowNotice();
    void cmdOk_Click();
    void cmdCancel_Click();
};

}  // namespace kv
