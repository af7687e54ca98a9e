#pragma once
// The note typed before a condition file is saved: who ran the experiment, how to reach them, instructions.
// Proceed keeps the note for the file; Cancel sets WhichForm to 0, which tells the caller to save nothing.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/qt/form.h"

namespace kv {

class CC02NoteCond : public Form {
    Q_OBJECT

  public:
    QLabel* Label1 = nullptr;
    QPlainTextEdit* txtNote = nullptr;
    QPushButton* cmdCopy = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The four lines the note box starts with.
    static const char* const kDefaultNote;

  protected:
    void CreateControls() override;
    void Form_Load() override;

  private:
    void cmdCopy_Click();
    void Command1_Click();
    void cmdCancel_Click();
};

}  // namespace kv
