#pragma once
// The back-transformation of the expected S/N at the condition chosen on the estimate screen.
#include "analysis/screens/transform_screen.h"

namespace kv {

class Op02EstTransform : public TransformScreen {
  public:
    Op02EstTransform();

  protected:
    ExactNumber SourceSN() const override;
};

}  // namespace kv
