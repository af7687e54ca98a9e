/*
 * Carries an automatic design from typed entry lines to the factor grid. The typed texts are
 * checked or filled with defaults, copied into the factor tables, and placed on columns by
 * FinishControlFactors, which also picks the next screen. Interactions come before noise factors,
 * and a step whose count is 0 is passed over. The column codes in the record are the shared state:
 * they decide which interactions can be offered and which columns a choice may take.
 */
#include "design/auto/auto_entry.h"

#include <algorithm>

#include "core/file_widths.h"
#include "core/screen_codes.h"
#include "design/array_names.h"
#include "design/auto/auto_placement.h"
#include "design/auto/ranked_design.h"
#include "design/auto/standard_design.h"
#include "design/factor_levels.h"
#include "platform/basic/text_file.h"

namespace kv {

size_t AutoEntryLimit(int kind, bool noise) {
    if (noise) return kind == 0 ? file_width::NoiseFactorName : file_width::NoiseLevelDesc;
    if (kind == 0) return file_width::FactorName;
    return kind == 1 ? file_width::LevelDesc1 : kFreeLevelTextLimit;
}

// Backspace and Delete are let through before the length test, since a full box could not be
// shortened otherwise.
bool AutoEntryKeyAccepted(const TextAroundKey& text, int key, size_t limit) {
    if (key == 8 || key == 127) return true;
    if (text.Characters() >= limit) return false;
    return FactorKeyAccepted(text, key, limit);
}

// With no lines to check (n = 0) the entries count as complete.
bool AutoEntriesComplete(const Table2<std::string>& table, int n, int k) {
    for (int l = 0; l < n; ++l)
        for (int c = 0; c < k; ++c)
            if (table(l, c).empty()) return false;
    return true;
}

void FillDefaultEntries(Table2<std::string>& table, int n, int k, int letterOffset) {
    for (int l = 0; l < n; ++l) {
        const std::string x = DummyFactorTag(letterOffset + l + 1);
        table(l, 0) = "Factor " + x;
        for (int j = 1; j < k; ++j) table(l, j) = x + "-Lev " + std::to_string(j);
    }
}

void CopyEntriesToFactors(AutoDesignState& a, const Table2<std::string>& table, int n, int k, int first) {
    for (int l = 0; l < n; ++l) {
        a.AutoFactorName(first + l + 1) = table(l, 0);
        for (int j = 1; j < k; ++j) a.AutoLevelName(first + l + 1, j) = table(l, j);
    }
}

namespace {

ScreenCode ToFactorGrid(ExperimentRecord& r, bool& closeStart) {
    r.EditArray = "INNER";
    r.EditMode = "AUTO";
    SetInnerArrayName(r);
    closeStart = true;
    return ScreenCode::FactorGrid;
}

}  // namespace

ScreenCode FinishControlFactors(ExperimentRecord& r, AutoDesignState& a, ScreenCode ownCode,
                                bool& closeStart) {
    closeStart = false;
    // Placement has to come first, because FillAutoLevels reads the column codes it writes.
    PlaceAutoDesign(r, a);
    FillAutoLevels(r, a);
    if (a.AutoCountInter(0) != 0) {
        a.AutoPrevForm = ownCode;
        return ScreenCode::DA05Autodesign;
    }
    if (a.AutoCountNoise(0) != 0) {
        a.AutoPrevForm = ownCode;
        return ScreenCode::nosfactdsn1;
    }
    return ToFactorGrid(r, closeStart);
}

std::vector<int> OfferedInteractions(const ExperimentRecord& r, const AutoDesignState& a) {
    std::vector<int> offered;
    // The limit counts entries accepted, not entries looked at, so a skipped one does not use up a
    // place. With 8 trials, factors on columns 1, 2 and 4, and 3 available, the entries for
    // columns 3, 5 and 6 are offered.
    const int n = std::min<int>(a.AutoInterAvailable(0), 15);
    for (int i = 1; i <= 15 && static_cast<int>(offered.size()) < n; ++i) {
        const int column = a.AutoInterColumn(i);
        // Columns beyond the array do not exist, and a factor's column is not the interaction's to take.
        if (column >= r.NumTrials || a.AutoInterPair(i, 2) >= r.NumTrials) continue;
        // An interaction code (-1) passes this test, so a column chosen on an earlier visit is
        // offered again.
        if (r.AutoColumnCode(column) >= 1 || r.AutoColumnCode(column) == kCodeUpgrade) continue;
        // An interaction with a column that holds no factor is no interaction of the design's.
        if (r.AutoColumnCode(a.AutoInterPair(i, 1)) < 1 || r.AutoColumnCode(a.AutoInterPair(i, 2)) < 1)
            continue;
        offered.push_back(i);
    }
    return offered;
}

std::string InteractionEntryText(const AutoDesignState& a, int i) {
    return "  " + std::to_string(a.AutoInterPair(i, 1)) + "  x  " + std::to_string(a.AutoInterPair(i, 2)) +
           "  =  " + " " + std::to_string(a.AutoInterColumn(i));
}

// Runs before ApplyChosenInteractions, which marks chosen columns but never frees one that is no
// longer chosen.
void OpenInteractionColumns(ExperimentRecord& r, const std::vector<int>& offered, const AutoDesignState& a) {
    for (int i : offered) {
        const int column = a.AutoInterColumn(i);
        r.AutoColumnCode(column) = kCodeUnused;
        MarkColumnUnused(r, column);
    }
}

void ApplyChosenInteractions(ExperimentRecord& r, AutoDesignState& a, const std::vector<int>& chosen) {
    a.AutoCountInter(0) = static_cast<int16_t>(chosen.size());
    // The values are entry numbers of the fixed table, as OfferedInteractions returns them, not
    // positions in the offered list.
    for (int i : chosen) {
        const int column = a.AutoInterColumn(i);
        if (column >= r.NumTrials || r.AutoColumnCode(column) >= 1) continue;
        r.FactorName(column) = AutoInteractionColumnName(a.AutoInterPair(i, 1), a.AutoInterPair(i, 2));
        r.LevelDesc(column, 1) = "*INTER*";
        r.AutoColumnCode(column) = kCodeInteraction;
    }
}

ScreenCode AfterInteractions(ExperimentRecord& r, AutoDesignState& a, bool& closeStart) {
    closeStart = false;
    if (a.AutoCountNoise(0) != 0) {
        a.AutoPrevForm = ScreenCode::DA05Autodesign;
        return ScreenCode::nosfactdsn1;
    }
    return ToFactorGrid(r, closeStart);
}

void StoreNoiseFactors(ExperimentRecord& r, const AutoDesignState& a, int n) {
    n = std::clamp(n, 0, 63);
    for (int l = 0; l < n; ++l) {
        r.NoiseFactorName(l + 1) = a.AutoEntryNoise(l, 0);
        for (int j = 1; j <= 2; ++j) r.NoiseLevelDesc(l + 1, j) = a.AutoEntryNoise(l, j);
    }
    SetInnerArrayName(r);
    const OuterArraySize outer = OuterArrayForNoise(n);
    r.NumOuterTrials = outer.trials;
    r.NumOuterColumns = outer.columns;
    // The noise names are stored by now, so a column with an empty name is one that no factor
    // took.
    for (int c = 1; c <= r.NumOuterColumns; ++c) {
        if (!r.NoiseFactorName(c).empty()) continue;
        r.NoiseFactorName(c) = kUnusedColumnName;
        r.NoiseLevelDesc(c, 1) = "*UNUSED*";
    }
    SetOuterArrayName(r);
    r.EditArray = "INNER";
    r.EditMode = "AUTO";
    r.OuterDesignPending = -1;
    r.WhichForm = ScreenCode::FactorGrid;
}

}  // namespace kv
