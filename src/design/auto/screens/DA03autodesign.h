#pragma once
// The names and three level texts of the three-level control factors of an automatic design.
#include "design/auto/screens/AutoEntryScreen.h"

namespace kv {

class DA03autodesign : public AutoEntryScreen {
    Q_OBJECT

  public:
    DA03autodesign();

  protected:
    void HandOn() override;
};

}  // namespace kv
