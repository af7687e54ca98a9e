#pragma once
// The names and two level texts of the noise factors of an automatic design; its OK lays out the outer
// array for them and hands the design to the factor grid.
#include "design/auto/screens/AutoEntryScreen.h"

namespace kv {

class nosfactdsn1 : public AutoEntryScreen {
    Q_OBJECT

  public:
    nosfactdsn1();

  protected:
    void HandOn() override;
};

}  // namespace kv
