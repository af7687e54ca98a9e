#pragma once
// The start of the automatic design: the kinds of factors the experiment has and how many of each. OK turns
// the counts into a standard design, puts it to the user and hands on to the first factor screen; a tick
// box leads to the design with user-defined interactions instead.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "platform/qt/form.h"

namespace kv {

class DA01autodesign : public Form {
    Q_OBJECT

  public:
    QFrame* Picture1 = nullptr;
    QFrame* Picture2 = nullptr;
    QCheckBox* Check3D1 = nullptr;  // two-level control factors
    QCheckBox* Check3D2 = nullptr;  // interactions between two-level factors
    QCheckBox* Check3D3 = nullptr;  // three-level control factors
    QCheckBox* Check3D4 = nullptr;  // four-level control factors
    QCheckBox* Check3D5 = nullptr;  // two-level noise factors
    QCheckBox* chkNewAuto = nullptr;
    // The count scroll bars hold the count negated, so that the upper arrow raises it.
    QScrollBar* Lev2Scroll = nullptr;
    QScrollBar* IntScroll = nullptr;
    QScrollBar* Lev3Scroll = nullptr;
    QScrollBar* Lev4Scroll = nullptr;
    QScrollBar* OutScroll = nullptr;
    QLabel* Lev2Label = nullptr;
    QLabel* IntLabel = nullptr;
    QLabel* Lev3Label = nullptr;
    QLabel* Lev4Label = nullptr;
    QLabel* OutLabel = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QPushButton* CmdOK = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdHelp = nullptr;

    // -1 once the screen is left through Cancel, or closed by a later screen that goes on without it, so that
    // its unloading does not run Cancel.
    int16_t ButtonsPressed = 0;

    void cmdOk_Click();
    void cmdCancel_Click();
    void CmdHelp_Click();
    void Label1_Click();

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void Check3D1_Click();
    void Check3D2_Click();
    void Check3D3_Click();
    void Check3D4_Click();
    void Check3D5_Click();
    void chkNewAuto_Click();
    void CheckNow();
    // The count a label shows; "-" counts 0.
    static int CountOf(const QLabel* label);
};

// Unloads the start screen, when it is loaded, without running its Cancel: the screens that finish the
// design close it so.
void CloseAutoDesignStart();

}  // namespace kv
