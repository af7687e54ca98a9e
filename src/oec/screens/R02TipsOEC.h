#pragma once
// The steps for defining criteria and entering evaluations.
#include "platform/qt/text_form.h"

namespace kv {

class R02TipsOEC : public TextForm {
    Q_OBJECT
  public:
    QPlainTextEdit* Text1 = nullptr;

  protected:
    void CreateControls() override;
};

// The steps text (also read by the tests).
const char* OecStepsText();

}  // namespace kv
