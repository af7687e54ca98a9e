#pragma once
// Asks how many sample columns of dummy results to draw and between which bounds. It only collects and
// checks the three values and hands them over in ResGrid (DummySamples 0 = cancelled); the results grid
// draws the readings.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "platform/qt/form.h"

namespace kv {

class RT03DummyData : public Form {
    Q_OBJECT

  public:
    QLabel* Label1 = nullptr;
    QLineEdit* SamplesText = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;  // smallest value
    QLabel* Label3 = nullptr;
    QLineEdit* Text2 = nullptr;  // largest value
    QPlainTextEdit* Text3 = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;

    // The sample count the scroll bar shows (its value runs from -limit at the top to -1 at the bottom, so
    // that the up arrow raises the count).
    int SampleCount() const;

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void vscroll1_Change();
    void SamplesText_Changed();
    void cmdOk_Click();
    void cmdCancel_Click();
    void SetSampleCount(int n);
    void HandOverCancel();

    int16_t limit_ = 0;
    bool closedByCode_ = false;
};

}  // namespace kv
