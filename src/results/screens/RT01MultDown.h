#pragma once
// Scaling every result down by .1 to .0001; asks before results become 0.
#include "results/screens/transform_dialogs.h"

namespace kv {

class RT01MultDown : public TransformOptionDialog {
    Q_OBJECT

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void cmdOk_Click() override;
    void Form_Resize() override { FollowScalingDialogState(WindowState()); }
};

}  // namespace kv
