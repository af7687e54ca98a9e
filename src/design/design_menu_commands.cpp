#include "design/design_menu_commands.h"

#include <string>

#include "core/screen_codes.h"
#include "design/array_editor.h"
#include "design/array_names.h"

namespace kv {

namespace {
MenuExit EditPart(ExperimentRecord& r, ScreenCode code, MenuExit how) {
    r.WhichForm = code;
    return how;
}
}  // namespace

MenuExit EditInnerPart(ExperimentRecord& r, ScreenCode code) {
    if (code == ScreenCode::FactorGrid) BackUpEditedArray(r, true);
    r.EditMode = "EDIT";
    r.EditArray = "INNER";
    SetInnerArrayName(r);
    return EditPart(r, code, MenuExit::HideAndLeave);
}

MenuExit EditOuterPart(ExperimentRecord& r, ScreenCode code) {
    if (code == ScreenCode::FactorGrid) BackUpEditedArray(r, false);
    r.EditArray = "OUTER";
    r.EditMode = "EDIT";
    r.CurrentArrayName = "L" + std::to_string(r.NumOuterTrials);
    // The noise factors go through the factor grid with the main screen hidden first; the outer array's
    // editor takes over without.
    return EditPart(r, code, code == ScreenCode::FactorGrid ? MenuExit::HideAndLeave : MenuExit::Leave);
}

}  // namespace kv
