#pragma once
// The target dialog: asks for the nominal or target value, of a standard analysis with the nominal QC (whose
// results are taken as deviations from it) or of the S/N ratio about a target. OK only hides it, so the next
// showing presents the text typed before; Cancel and the close box unload it.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "platform/qt/form.h"

namespace kv {

class NominalVal : public Form {
    Q_OBJECT

  public:
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

    // The captions of the S/N analysis about a target (the dialog keeps them while it stays loaded).
    void UseSNCaptions();

  protected:
    void CreateControls() override;
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void cmdOk_Click();
    void cmdCancel_Click();
    void CmdHelp_Click();
};

// Shows the target dialog until it holds a number or is cancelled: an empty text shows it again, a text that
// is not a number is refused with a notice first. True with the value read; false when cancelled. A target
// typed with more digits than a single keeps is taken as kept, and the user is told so first.
bool AskTargetValue(float& target);

// The notice of a target typed as `text` (the decimal `typed`) and kept as `kept`; empty when kept as typed.
std::string TargetNotKeptText(const std::string& text, double typed, float kept);
inline constexpr const char* kTargetNotKeptAdvice =
    "The results are measured from the target as it is kept: to keep all of its digits, enter the results "
    "and the target in other units, or less a value common to all of them.";

}  // namespace kv
