#include "design/auto/screens/DA02autodesign.h"

#include <algorithm>

#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screens/screen_registry.h"
#include "design/auto/auto_design_state.h"
#include "design/auto/auto_entry.h"
#include "design/auto/standard_design.h"

namespace kv {

KV_REGISTER_SCREEN(16, DA02autodesign);

AutoEntryScreen::Spec DA02autodesign::Describe() const {
    static const std::string caption = "2-Level Factor Descriptions" + std::string(24, ' ') + "Kestrava-4";
    return {3,
            caption.c_str(),
            "* All factors and levels must be completed in order to proceed",
            "D-410",
            "&OK",
            "Label5",
            help::DA02autodesign};
}
Table2<std::string>& DA02autodesign::Entries() const { return Auto.AutoEntry2; }
int DA02autodesign::Count() const { return std::clamp<int>(Auto.AutoCount2, 0, 63); }
int DA02autodesign::LetterOffset() const { return 0; }
void DA02autodesign::RecordReturnCode() {
    if (Auto.AutoBack2 == 0) Auto.AutoBack2 = Auto.AutoPrevForm;
}
int16_t DA02autodesign::ReturnCode() const { return Auto.AutoBack2; }

void DA02autodesign::HandOn() {
    CopyEntriesToFactors(Auto, Entries(), Count(), 3, 0);
    HandOnFrom(kAutoTwoLevelCode, Auto.AutoCount3 != 0   ? kAutoThreeLevelCode
                                  : Auto.AutoCount4 != 0 ? kAutoFourLevelCode
                                                         : 0);
}

}  // namespace kv
