#include "design/design_menu_commands.h"

#include <string>

#include "core/screen_codes.h"
#include "design/array_editor.h"
#include "design/array_names.h"

namespace kv {

namespace {
MenuExit EditPart(ExperimentRecord& r, int code, MenuExit how) {
    r.WhichForm = static_cast<int16_t>(code);
    return how;
}
}  // namespace

MenuExit EditInnerPart(ExperimentRecord& r, int code) {
    if (code == kFactorGridCode) BackUpEditedArray(r, true);
    r.EditMode = "EDIT";
    r.EditArray = "INNER";
    SetInnerArrayName(r);
    return EditPart(r, code, MenuExit::HideAndLeave);
}

MenuExit EditOuterPart(ExperimentRecord& r, int code) {
    if (code == kFactorGridCode) BackUpEditedArray(r, false);
    r.EditArray = "OUTER";
    r.EditMode = "EDIT";
    r.CurrentArrayName = "L" + std::to_string(r.NumOuterTrials);
    // The noise factors go through the factor grid with the main screen hidden first; the outer array's
    // editor takes over without.
    return EditPart(r, code, code == kFactorGridCode ? MenuExit::HideAndLeave : MenuExit::Leave);
}

}  // namespace kv
