#pragma once
// Two-level factor entry of the ranked-interaction design: one factor per grid row with its two level texts.
// OK stores the factors for the interaction selection and hides the screen, so that a Cancel there brings
// the grid back as it was.
#include <QPushButton>
#include <vector>

#include "design/auto/ranked_design.h"
#include "design/auto/screens/ranked_screen.h"
#include "platform/qt/paste_grid.h"

namespace kv {

class DA03New2Lev : public RankedScreen {
    Q_OBJECT

  public:
    DA03New2Lev() : RankedScreen(ScreenCode::DA01autodesign) {}

    PasteGrid* FactorGrid = nullptr;
    QPushButton* Command1 = nullptr;  // "Enter Dummy Data"
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

    void cmdOk_Click();
    void cmdCancel_Click();
    void Command1_Click();
    void cmdHelp_Click();
    // Pastes a block at the current cell, each cell held to the key rule of its column: the grid's paste,
    // from the grid or from its open cell editor.
    void PasteHeldToKeyRule(const QString& text);

  protected:
    void CreateControls() override;
    void Form_Load() override;

  private:
    std::vector<FactorRow> GridRows();
};

}  // namespace kv
