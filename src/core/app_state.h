#pragma once
// Shell-wide shared variables that are not part of the experiment itself: options, print settings, the
// interaction table of two-level arrays and the flags the shell's screens share.
#include <cstdint>
#include <string>

#include "platform/basic/table.h"

namespace kv {

struct AppState {
    AppState();

    std::string VersionText;  // "major.minor.revision"
    int16_t ShowBackdropAgain = 0;
    int16_t ProjectQCType = 0;  // chosen on the project description, 0 = none
    int16_t FactorGridBusy = 0;

    // Options and printing
    int16_t MathRounding = 0;  // -1: results and analysis values cut (Round3KeepingDigits)
    int16_t AskInitials = 0;   // -1: ask for initials before printing
    int16_t InitialEntryState = 0;
    std::string UserInitials;

    // Interaction table of the two-level arrays, (column 0..63, column 0..63): entry (i, j) is the column
    // holding the interaction of columns i and j. Rows and columns 1..63 come from DATA-T64; row and column 0
    // stay 0, so a column number not yet given looks up "no column" rather than failing.
    Table2<uint8_t> InteractionTable64;

    // Graph items the bar graphs hand to the chart control in turn, 1..11; set once at start-up.
    Table<int16_t> GraphItemOrder{1, 11};
};

}  // namespace kv
