#pragma once
// The back-transformation of the low bound of the confidence interval of the expected S/N.
#include "analysis/screens/transform_screen.h"

namespace kv {

class OP03CITransfrmL : public TransformScreen {
  public:
    OP03CITransfrmL();

  protected:
    ExactNumber SourceSN() const override;
};

}  // namespace kv
