#pragma once
// Review of the ranked placement: what each column of the smallest array that holds it carries, and what
// found no column. OK writes the design into the experiment record and hands it on.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "design/auto/screens/ranked_screen.h"
#include "platform/qt/paste_grid.h"

namespace kv {

class DA05NewPlacement : public RankedScreen {
    Q_OBJECT

  public:
    DA05NewPlacement() : RankedScreen(ScreenCode::DA03NewInteraction) {}

    PasteGrid* FactorGrid = nullptr;  // "Col #" and "Factor Description", one row per array column
    QLabel* lblArraySize = nullptr;
    // The factors and interactions left out of the design, shown only when there are any.
    QLabel* lblNotPlaced = nullptr;
    QListWidget* lstNotPlaced = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdOk_Click();
    void cmdCancel_Click();

  protected:
    void CreateControls() override;
    void Form_Load() override;

  private:
    int ArrayRows = 0;
    int16_t ArrayColumns = 0;
};

// Unloads the three screens of the path, none of them counting as a Cancel: the way out of the path once
// the design is done with (the review's OK here, the noise-factor entry's OK and Cancel after it).
void UnloadRankedScreens();

}  // namespace kv
