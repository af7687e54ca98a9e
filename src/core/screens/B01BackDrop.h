#pragma once
// The backdrop: a maximised window behind every working screen from start-up to the end, carrying the
// program's name. Closing it asks whether to quit; declining leaves it unloaded for the navigation loop to
// show again.
#include <QLabel>

#include "platform/qt/form.h"

namespace kv {

inline constexpr const char* kQuitQuestion = "Are you sure you wish to quit? You will lose any unsaved data.";

class B01BackDrop : public Form {
    Q_OBJECT

  public:
    QLabel* Label1 = nullptr;  // the program's name
    QLabel* Label2 = nullptr;  // its shadow

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    void mousePressEvent(QMouseEvent* e) override;
};

// Makes the backdrop follow a working screen's window state: minimised with it, maximised otherwise.
void SyncBackdropState(Form& form);

}  // namespace kv
