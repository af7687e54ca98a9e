#pragma once
// The rules of the automatic design's later screens: the entry lines of factor names and level texts (key
// filter, completeness, default texts, hand-over to the factor tables), the hand-on after the last factor
// screen, the interactions offered and chosen, and the noise factors with their outer array.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/experiment_record.h"
#include "design/auto/auto_design_state.h"
#include "platform/basic/table.h"
#include "platform/basic/text_around_key.h"

namespace kv {

inline constexpr const char* kEntriesIncompleteMessage = " All the factors and levels MUST be completed.";

// The most characters a box of an entry line takes: `kind` 0 the name, 1.. the level texts; `noise` for the
// noise factors. Where the text goes into a fixed-width field of the experiment file, the field's width, so
// that a save keeps every character typed; the control factors' levels 2 to 4, which the file keeps whole,
// take 10.
size_t AutoEntryLimit(int kind, bool noise);
inline constexpr size_t kFreeLevelTextLimit = 10;

// Whether a typed key enters a box whose text around the place the key goes is `text` (without what the key
// replaces) and whose limit is `limit`: `key` is the character code (8 Backspace, 127 Delete). Once
// the text is full only those two pass; otherwise what the factor grid's cells take.
bool AutoEntryKeyAccepted(const TextAroundKey& text, int key, size_t limit);

// Whether every text of lines 0..n-1, columns 0..k-1 is filled (blanks count as filled).
bool AutoEntriesComplete(const Table2<std::string>& table, int n, int k);

// "Factor X" and "X-Lev j" on lines 0..n-1, X being the tag of factor offset + line + 1 (A to Z, then AA,
// AB ...): short enough for every box, level 1 included.
void FillDefaultEntries(Table2<std::string>& table, int n, int k, int letterOffset);

// Lines 0..n-1 into the factor tables from entry first + 1 on (k - 1 level texts each).
void CopyEntriesToFactors(AutoDesignState& a, const Table2<std::string>& table, int n, int k, int first);

// The last factor screen's OK after the copy: the factors placed and the columns described, then the next
// screen: the interaction choice, the noise factors, or the factor grid of the inner array (with the inner
// array named and the start screen to be closed: `closeStart`). `ownCode` is the screen's code.
ScreenCode FinishControlFactors(ExperimentRecord& r, AutoDesignState& a, ScreenCode ownCode,
                                bool& closeStart);

// The offered interactions (entries of the fixed table, in order): at most the number the start screen found
// available, only those whose columns exist in the chosen array, whose two columns each hold a factor and
// whose interaction column holds none.
std::vector<int> OfferedInteractions(const ExperimentRecord& r, const AutoDesignState& a);
// The list text of entry i: "  1  x  2  =   3".
std::string InteractionEntryText(const AutoDesignState& a, int i);
// The choice screen's loading: every offered column becomes free again (code 0, unused), also one chosen on
// an earlier visit.
void OpenInteractionColumns(ExperimentRecord& r, const std::vector<int>& offered, const AutoDesignState& a);
// The choice screen's OK: each chosen entry's column becomes an interaction column ("INTER COLS 1 x  2").
void ApplyChosenInteractions(ExperimentRecord& r, AutoDesignState& a, const std::vector<int>& chosen);
// Where the design goes after the interactions: the noise factors, or the factor grid of the inner array
// (named, in mode "AUTO", the start screen then to be closed).
ScreenCode AfterInteractions(ExperimentRecord& r, AutoDesignState& a, bool& closeStart);

// The noise-factor screen's OK: the names and levels of the n noise factors into the outer array's factors,
// the outer array sized and named for them (its other columns unused), and the design handed to the factor
// grid of the inner array with the outer array still to be laid out.
void StoreNoiseFactors(ExperimentRecord& r, const AutoDesignState& a, int n);

}  // namespace kv
