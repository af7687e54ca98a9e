#pragma once
// The one screen behind every guide, tip and background text: it takes the caption, headings and return
// button of the text screen it is set to, and its texts from that screen's file in the data folder.
#include <QPlainTextEdit>
#include <string>
#include <vector>

#include "platform/qt/text_form.h"

namespace kv {

class TextScreenForm : public TextForm {
    Q_OBJECT
  public:
    std::vector<QPlainTextEdit*> Boxes;

    // The text screen to show at the next load ("C0Plan01_HowTo" ...); its object name while loaded.
    void SetScreen(const std::string& name) { name_ = name; }
    const std::string& ScreenName() const { return name_; }

  protected:
    // Every text screen opens centred (the text form's load), over whichever screen opened it.
    void CreateControls() override;

  private:
    std::string name_;
};

// Shows a text screen modally and returns when it is closed.
void ShowTextScreen(const std::string& name);

}  // namespace kv
