#pragma once
// The strategy for entering many samples and saving the experiment file.
#include "platform/qt/text_form.h"

namespace kv {

class R03DataEntry : public TextForm {
    Q_OBJECT
  public:
    QLabel* Label5 = nullptr;
    QLabel* Label3 = nullptr;
    QPlainTextEdit* Text2 = nullptr;

  protected:
    void CreateControls() override;
};

}  // namespace kv
