#pragma once
// The names and three level texts of the three-level control factors of an automatic design.
#include "design/auto/screens/AutoEntryScreen.h"

namespace kv {

class DA03autodesign : public AutoEntryScreen {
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
