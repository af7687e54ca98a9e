#pragma once
// The names and two level texts of the two-level control factors of an automatic design.
#include "design/auto/screens/AutoEntryScreen.h"

namespace kv {

class DA02autodesign : public AutoEntryScreen {
    Q_OBJECT

  public:
    DA02autodesign();

  protected:
    void HandOn() override;
};

}  // namespace kv
