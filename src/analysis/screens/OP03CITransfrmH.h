#pragma once
// The back-transformation of the high bound of the confidence interval of the expected S/N.
#include "analysis/screens/transform_screen.h"

namespace kv {

class OP03CITransfrmH : public TransformScreen {
  public:
    OP03CITransfrmH();

  protected:
    ExactNumber SourceSN() const override;
};

}  // namespace kv
