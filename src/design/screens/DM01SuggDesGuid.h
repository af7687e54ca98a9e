#pragma once
// Suggested design guidelines: which array suits a few common studies. Shown over the array selection by its
// tips button, or as a screen of its own (code 46) from the selection's review option.
#include <QLabel>
#include <QPushButton>

#include "platform/qt/form.h"

namespace kv {

class DM01SuggDesGuid : public Form {
    Q_OBJECT

  public:
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdOk_Click();
    void cmdCancel_Click();

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

  private:
    void Close();
    bool closedByCode_ = false;
};

}  // namespace kv
