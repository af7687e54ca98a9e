#pragma once
// The automatic design's shared variables: the counts the start screen takes, the return codes of its later
// screens, the texts typed on the entry screens, the factor tables the placement reads, and the fixed tables
// of column order and offered interactions.
#include <cstdint>
#include <string>

#include "core/screen_codes.h"
#include "platform/basic/table.h"

namespace kv {

struct AutoDesignState {
    AutoDesignState();

    // Control factors by number of levels (F2, F3, F4) and their sum.
    int16_t AutoCount2 = 0, AutoCount3 = 0, AutoCount4 = 0;
    int16_t AutoCountTotal = 0;
    Table<int16_t> AutoCountInter;      // 0: interactions wanted (then chosen)
    Table<int16_t> AutoCountNoise;      // 0: noise factors
    Table<int16_t> AutoInterAvailable;  // 0: interactions the chosen array can hold
    // Entries before the three-level factors (F2) and before the four-level factors (F2 + F3).
    int16_t AutoOffset3 = 0, AutoOffset4 = 0;
    // The screen that handed on last, and where each factor screen's Cancel leads.
    ScreenCode AutoPrevForm = ScreenCode::C00MainScreen;
    ScreenCode AutoBack2 = ScreenCode::C00MainScreen, AutoBack3 = ScreenCode::C00MainScreen,
               AutoBack4 = ScreenCode::C00MainScreen;
    // Where the Cancel of the interaction choice and of the noise-factor screen leads (the main screen's code
    // until the screen is first shown).
    ScreenCode AutoInterBack = ScreenCode::C00MainScreen, AutoNoiseBack = ScreenCode::C00MainScreen;

    // Texts typed on the entry screens: per line the name (column 0) and the level texts.
    Table2<std::string> AutoEntry2;      // (0..62, 0..2)
    Table2<std::string> AutoEntry3;      // (0..12, 0..3)
    Table2<std::string> AutoEntry4;      // (0..8, 0..4)
    Table2<std::string> AutoEntryNoise;  // (0..62, 0..2), kept from one design to the next

    // The factors as entered: two-level from entry 1, then three-level, then four-level.
    Table<std::string> AutoFactorName;  // 0..63
    Table2<std::string> AutoLevelName;  // (0..63, 0..4)

    // Fixed tables (SetAutoColumnOrder).
    Table<int16_t> AutoColumnOrder;  // 0..63
    Table<int16_t> AutoInterColumn;  // 1..15
    Table2<int16_t> AutoInterPair;   // (1..15, 1..2)
};

}  // namespace kv
