/*
 * Works out the menu state as a map from item name to flag, built afresh from the record on each
 * call. The name list seeds the map with false, and the tests then overwrite entries through one
 * small lambda. Nothing is remembered between calls, so the answer has to be asked for again after
 * the record changes. An item named in a test belongs in the list too, or it would appear in the
 * map only when its test passes.
 */
#include "core/menu_enabling.h"

namespace kv {

const std::vector<std::string>& StateDependentMenuItems() {
    static const std::vector<std::string> items = {
        "MnuEdit_Factor",        "MnuEdit_Inner",    "MnuEdit_Noise",         "MnuEdit_Outer",
        "MnuEdit_RemoveOuter",   "MnuEdit_Dynamic",  "MnuEdit_RemoveDynamic", "MnuEdit_notes",
        "MnuEdit_Results",       "MnuEdit_EvalCrit", "MnuEdit_RemoveOec",     "MnuDesign_Man_Outer",
        "MnuDesign_Man_Dynamic", "MnuReview_Trial",  "MnuReview_Noise",       "MnuReview_Dynamic",
        "MnuResult_Enter",       "MnuResult_Multi",  "MnuResult_Import",      "MnuResult_Export",
        "mnuAnl_Stand",          "MnuAnl_SN",        "MnuAnl_Dynamic",        "MnuReport_Noise",
        "MnuReport_Outer",       "MnuReport_Trial",  "MnuReport_NoiseCond",   "MnuReport_Dynamic",
        "MnuReport_MainEffects", "MnuReport_ANOVA",  "MnuReport_Optimum",
    };
    return items;
}

std::map<std::string, bool> SetInvalidMenuDim(const ExperimentRecord& r) {
    std::map<std::string, bool> on;
    for (const std::string& name : StateDependentMenuItems()) on[name] = false;
    // Writes by exact name: a misspelled or differently capitalised one adds a new key and leaves
    // the real item disabled. Note the small m of "mnuAnl_Stand".
    auto enable = [&](std::initializer_list<const char*> names, bool state = true) {
        for (const char* n : names) on[n] = state;
    };

    if (r.NumResultsPerTrial > 0) {
        enable({"MnuEdit_Results", "mnuAnl_Stand"});
        // With one result per trial the results and standard analysis items are on but this one
        // stays off; it takes two.
        if (r.NumResultsPerTrial > 1) enable({"MnuAnl_SN"});
        if (r.OECActive == -1) enable({"MnuEdit_EvalCrit", "MnuEdit_RemoveOec"});
    }
    if (r.NumTrials > 0)
        enable({"MnuDesign_Man_Outer", "MnuDesign_Man_Dynamic", "MnuEdit_Inner", "MnuEdit_Factor",
                "MnuEdit_notes", "MnuResult_Enter", "MnuResult_Multi", "MnuResult_Import", "MnuResult_Export",
                "MnuReview_Trial", "MnuReport_Trial"});
    // These flags hold -1 for true, so any other nonzero value leaves the item disabled.
    if (r.MainEffectsDone == -1) enable({"MnuReport_MainEffects"});
    if (r.AnovaDone == -1) enable({"MnuReport_ANOVA"});
    if (r.OptimumDone == -1) enable({"MnuReport_Optimum"});
    if (r.NumOuterColumns > 0)
        enable({"MnuEdit_Noise", "MnuEdit_Outer", "MnuEdit_RemoveOuter", "MnuReport_Noise",
                "MnuReport_NoiseCond", "MnuReport_Outer"});
    if (r.NumOuterTrials > 0) {
        enable({"MnuEdit_Dynamic"}, false);
        enable({"MnuReview_Noise"});
    }
    // One signal level is not a dynamic characteristic yet: it takes two to draw a slope.
    if (r.NumSignalLevels >= 2)
        enable({"MnuEdit_Dynamic", "MnuEdit_RemoveDynamic", "MnuReview_Dynamic", "MnuAnl_Dynamic",
                "MnuReport_Dynamic"});
    return on;
}

}  // namespace kv
