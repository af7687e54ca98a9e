#pragma once
// The names and two level texts of the noise factors of an automatic design; its OK lays out the outer
// array for them and hands the design to the factor grid.
#include "design/auto/screens/AutoEntryScreen.h"

namespace kv {

class nosfactdsn1 : public AutoEntryScreen {
    Q_OBJECT

  protected:
    Spec Describe() const override;
    Table2<std::string>& Entries() const override;
    int Count() const override;
    int LetterOffset() const override;
    void RecordReturnCode() override;
    int16_t ReturnCode() const override;
    void HandOn() override;
};

}  // namespace kv
