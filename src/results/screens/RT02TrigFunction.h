#pragma once
// The function transformations: sine, cosine, tangent, natural logarithm, exponential, absolute value and a
// typed multiplier.
#include "results/screens/transform_dialogs.h"

namespace kv {

class RT02TrigFunction : public TransformOptionDialog {
    Q_OBJECT

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void cmdOk_Click() override;
};

}  // namespace kv
