#pragma once
// The start of the automatic design: the counts of factors turned into a standard design (inner array, design
// number, the interactions the array can still hold, the outer array for the noise factors) and the texts
// that put it to the user.
#include <cstdint>
#include <string>

#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "design/auto/auto_design_state.h"

namespace kv {

struct StandardDesign {
    float DesignNumber = 0;  // 0: no standard design holds the counts
    int16_t NumTrials = 0, NumColumns = 0;
};

// The decision table: the rules are tried in order and the last that holds wins. `inter` is the number of
// interactions wanted (only with two-level factors alone).
StandardDesign SelectStandardDesign(int f2, int f3, int f4, int inter);

// The two-level outer array for that many noise factors: its rows (0 for none) and columns.
struct OuterArraySize {
    int16_t trials = 0, columns = 0;
};
OuterArraySize OuterArrayForNoise(int noiseFactors);

// The interactions the choice screen will offer for the chosen design (r's sizes and design number, a's
// counts): the factors are placed on a scratch record, since where they go does not depend on their names,
// and the offered entries counted there. What the question promises is thus what the user can pick.
int16_t InteractionsAvailable(const ExperimentRecord& r, const AutoDesignState& a);

// Empties the entry tables (not the noise factors'), the factor tables and the column codes and order, and
// fills the fixed tables: the start screen's loading.
void ClearAutoDesign(ExperimentRecord& r, AutoDesignState& a);

// Every count and return code of the design, and the sizes and design number of the record, to 0: each OK of
// the start screen begins so.
void ClearAutoCounts(ExperimentRecord& r, AutoDesignState& a);

// The start screen's OK on the standard path, up to the question: the counts taken (0 for a kind not ticked),
// the sizes and return codes cleared, the design chosen, the interactions available, the outer array and the
// inner array's name. WhichForm becomes the first factor screen due (15 when there is no control factor,
// which the screen refuses). Answers whether a standard design was found.
bool ChooseStandardDesign(ExperimentRecord& r, AutoDesignState& a, int f2, int f3, int f4, int inter,
                          int noise);

// The user's Yes: where the three- and four-level factors start in the factor tables.
void AcceptStandardDesign(AutoDesignState& a);

// The question that puts the chosen design to the user, and its caption ("Condition: 20.1").
std::string AutoDesignConfirmation(const ExperimentRecord& r, const AutoDesignState& a);
std::string AutoDesignCaption(float designNumber);

inline constexpr const char* kNoFactorsMessage =
    "You have not selected any factors. An experiment MUST have at least one type of Control Factor in order "
    "to proceed. Please redo, or use manual design.";
inline constexpr const char* kNoFactorsCaption = "WARNING!";
inline constexpr const char* kNoMatchMessage =
    "Unable to match a standard KV4 design.  Either re-adjust numbers and types of factors, or design "
    "experiment manually.";
inline constexpr const char* kNoMatchCaption = "Match Not Found!";

}  // namespace kv
