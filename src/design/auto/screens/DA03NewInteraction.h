#pragma once
// Interacting factors of the ranked-interaction design: pairs picked from the factor list by two double
// clicks, listed in order of importance. OK places the factors and interactions on the array columns.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <string>

#include "design/auto/screens/ranked_screen.h"

namespace kv {

class DA03NewInteraction : public RankedScreen {
    Q_OBJECT

  public:
    DA03NewInteraction() : RankedScreen(ScreenCode::DA03New2Lev) {}

    QListWidget* FactorList = nullptr;  // sorted alphabetically by the list itself
    QListWidget* InterList = nullptr;   // in order of importance
    QLabel* lblAlpha = nullptr;
    QPushButton* cmdMoveUp = nullptr;
    QPushButton* cmdMoveDown = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    void FactorList_DblClick(QListWidgetItem* item);
    void InterList_DblClick(QListWidgetItem* item);
    void cmdMoveUp_Click();
    void cmdMoveDown_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

  protected:
    void CreateControls() override;
    void Form_Load() override;

  private:
    void AddFactor(const std::string& name);
    // The position of the one selected interaction, or -1 after the message when not exactly one is.
    int SelectedInteraction();
    void SwapInteractions(int p, int q);

    uint8_t PickStage = 1;
    std::string FirstPick, SecondPick;
};

}  // namespace kv
