#pragma once
// The rules of the automatic design's later screens: the entry lines of factor names and level texts (key
// filter, completeness, default texts, hand-over to the factor tables), the hand-on after the last factor
// screen, the interactions offered and chosen, and the noise factors with their outer array.
#include <cstdint>
#include <string>
#include <vector>

#include "core/experiment_record.h"
#include "design/auto/auto_design_state.h"
#include "platform/basic/table.h"

namespace kv {

inline constexpr const char* kEntriesIncompleteMessage = " All the factors and levels MUST be completed.";

// Whether a typed key enters a name box (limit 16) or a level box (limit 10): `key` is the character code
// (8 Backspace, 127 Delete). Once the text is longer than the limit only those two pass; otherwise the blank
// and the printable codes 33..126 but the comma.
bool AutoEntryKeyAccepted(const std::string& text, int key, bool nameBox);

// Whether every text of lines 0..n-1, columns 0..k-1 is filled (blanks count as filled).
bool AutoEntriesComplete(const Table2<std::string>& table, int n, int k);

// "Factor X" and "Fact X-Lev j" on lines 0..n-1, X being the letter 65 + offset + line.
void FillDefaultEntries(Table2<std::string>& table, int n, int k, int letterOffset);

// Lines 0..n-1 into the factor tables from entry first + 1 on (k - 1 level texts each).
void CopyEntriesToFactors(AutoDesignState& a, const Table2<std::string>& table, int n, int k, int first);

// The last factor screen's OK after the copy: the factors placed and the columns described, then the next
// screen: the interaction choice, the noise factors, or the factor grid of the inner array (with the inner
// array named and the start screen to be closed: `closeStart`). `ownCode` is the screen's code.
int16_t FinishControlFactors(ExperimentRecord& r, AutoDesignState& a, int16_t ownCode, bool& closeStart);

// The offered interactions (entries of the fixed table, in order): at most the number the start screen found
// available, only those whose columns exist in the chosen array and whose interaction column holds no factor.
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
int16_t AfterInteractions(ExperimentRecord& r, AutoDesignState& a, bool& closeStart);

// The noise-factor screen's OK: the names and levels of the n noise factors into the outer array's factors,
// the outer array sized and named for them (its other columns unused), and the design handed to the factor
// grid of the inner array with the outer array still to be laid out.
void StoreNoiseFactors(ExperimentRecord& r, const AutoDesignState& a, int n);

}  // namespace kv
