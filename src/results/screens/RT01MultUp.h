#pragma once
// Scaling every result up by 10, 100, 1000 or 10000; refused when a result would reach 100000.
#include "results/screens/transform_dialogs.h"

namespace kv {

class RT01MultUp : public TransformOptionDialog {
    Q_OBJECT

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void cmdOk_Click() override;
    void Form_Resize() override { FollowScalingDialogState(WindowState()); }
};

}  // namespace kv
