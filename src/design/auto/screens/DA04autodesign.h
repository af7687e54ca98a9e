#pragma once
// The names and four level texts of the four-level control factors of an automatic design.
#include "design/auto/screens/AutoEntryScreen.h"

namespace kv {

class DA04autodesign : public AutoEntryScreen {
    Q_OBJECT

  public:
    DA04autodesign();

  protected:
    void HandOn() override;
};

}  // namespace kv
