#pragma once
// The transformation chooser of the results screen: scaling up or down, omega and back, integer, or the
// function transformations.
#include "results/screens/transform_dialogs.h"

namespace kv {

class RT01TransSel : public TransformOptionDialog {
    Q_OBJECT

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void cmdOk_Click() override;
};

}  // namespace kv
