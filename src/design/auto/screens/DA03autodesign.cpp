#include "design/auto/screens/DA03autodesign.h"

#include <algorithm>

#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screens/screen_registry.h"
#include "design/auto/auto_design_state.h"
#include "design/auto/auto_entry.h"
#include "design/auto/standard_design.h"

namespace kv {

KV_REGISTER_SCREEN(17, DA03autodesign);

AutoEntryScreen::Spec DA03autodesign::Describe() const {
    static const std::string caption = "3-Level Factor Descriptions" + std::string(49, ' ') + "Kestrava-4";
    return {4,
            caption.c_str(),
            "* All factors and levels must be completed  before proceeding to next step.",
            "D-420",
            "&OK",
            "Label6",
            help::DA03autodesign};
}
Table2<std::string>& DA03autodesign::Entries() const { return Auto.AutoEntry3; }
int DA03autodesign::Count() const { return std::clamp<int>(Auto.AutoCount3, 0, 13); }
int DA03autodesign::LetterOffset() const { return Auto.AutoCount2; }
void DA03autodesign::RecordReturnCode() {
    if (Auto.AutoBack3 == 0) Auto.AutoBack3 = Auto.AutoPrevForm;
}
int16_t DA03autodesign::ReturnCode() const { return Auto.AutoBack3; }

void DA03autodesign::HandOn() {
    CopyEntriesToFactors(Auto, Entries(), Count(), 4, Auto.AutoOffset3);
    HandOnFrom(kAutoThreeLevelCode, Auto.AutoCount4 != 0 ? kAutoFourLevelCode : 0);
}

}  // namespace kv
