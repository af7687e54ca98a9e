#pragma once
// The interaction table dialog: for two columns A and B of a two-level array it shows the column that holds
// their interaction and, when its box is checked, reserves that column on the factor grid.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "platform/qt/form.h"

namespace kv {

class Intertab : public Form {
    Q_OBJECT

  public:
    QLineEdit* Text1 = nullptr;  // column A
    QLineEdit* Text2 = nullptr;  // column B
    QLabel* Label2 = nullptr;    // the looked-up interaction column
    QFrame* Picture1 = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* CmdOK = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdView = nullptr;

    int16_t ClosedByCode = 0;

    void cmdOk_Click();
    void cmdCancel_Click();
    void CmdView_Click();

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Resize() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    // The highest column number the boxes take.
    int Limit() const;
    void Box_KeyPress(QLineEdit* box, int& keyAscii);
    void Box_GotFocus(QLineEdit* box);
    void Box_LostFocus(QLineEdit* box);
    void CloseDialog();
    // A box's name, as its refusals name it.
    const char* BoxName(const QLineEdit* box) const;
    // The refusal of OK while a box holds other than what was typed in it: a digit was dropped beyond its
    // two (see droppedNote_); empty when none was.
    std::string DroppedDigitRefusal() const;
    bool inLostFocus_ = false;
    // Per box (Text1, Text2), the note of a digit it refused for the length since its text last changed:
    // what it holds is then not the number typed, and OK refuses to place it.
    std::string droppedNote_[2];
};

}  // namespace kv
