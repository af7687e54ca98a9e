#pragma once
// The back-transformation of the expected S/N at the optimum condition, as the optimum screen shows it.
#include "analysis/screens/transform_screen.h"

namespace kv {

class OP03OptTransform : public TransformScreen {
  public:
    OP03OptTransform();

  protected:
    ExactNumber SourceSN() const override;
};

}  // namespace kv
