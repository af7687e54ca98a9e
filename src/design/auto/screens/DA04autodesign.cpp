#include "design/auto/screens/DA04autodesign.h"

#include <algorithm>

#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screens/screen_registry.h"
#include "design/auto/auto_design_state.h"
#include "design/auto/auto_entry.h"
#include "design/auto/standard_design.h"

namespace kv {

KV_REGISTER_SCREEN(18, DA04autodesign);

AutoEntryScreen::Spec DA04autodesign::Describe() const {
    static const std::string caption =
        "4 Level Factor Descriptions" + std::string(74, ' ') + "Kestrava-4 (DA04autodesign)";
    return {5,
            caption.c_str(),
            "* All factors and levels must be completed     in order to proceed",
            "",
            "&Ok",
            "Label7",
            help::DA04autodesign};
}
Table2<std::string>& DA04autodesign::Entries() const { return Auto.AutoEntry4; }
int DA04autodesign::Count() const { return std::clamp<int>(Auto.AutoCount4, 0, 9); }
int DA04autodesign::LetterOffset() const { return Auto.AutoCount2 + Auto.AutoCount3; }
void DA04autodesign::RecordReturnCode() {
    if (Auto.AutoBack4 == 0) Auto.AutoBack4 = Auto.AutoPrevForm;
}
int16_t DA04autodesign::ReturnCode() const { return Auto.AutoBack4; }

void DA04autodesign::HandOn() {
    CopyEntriesToFactors(Auto, Entries(), Count(), 5, Auto.AutoOffset4);
    HandOnFrom(kAutoFourLevelCode, 0);
}

}  // namespace kv
