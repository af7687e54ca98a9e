#pragma once
// The automatic design for two-level factors with user-ranked interactions: the factors typed on the entry
// screen, the interacting pairs in order of importance, their placement on the columns of the two-level
// arrays by the interaction table, and the write-back of the chosen array into the experiment record.
//
// The three screens of this path share the state below; it outlives them, so a screen shown again after a
// later screen's Cancel finds the path as it was left.
#include <cstdint>
#include <string>
#include <vector>

#include "core/experiment_record.h"
#include "platform/basic/table.h"

namespace kv {

struct NewAutoFactorRec {
    std::string Name;
    std::string Level1;
    std::string Level2;
    int16_t Column = 0;  // inner-array column 1..63, 0 while the factor has none
};

struct NewAutoInterRec {
    std::string Factor1;  // name of the factor picked first
    std::string Factor2;  // name of the factor picked second
    int16_t Column = 0;   // column holding the interaction, 0 when it was not placed
};

struct RankedDesignState {
    RankedDesignState();

    // AutoInterAvailable element 1 is the number of factors entered on this path (element 0 belongs to the
    // standard path). The number of noise factors is the start screen's (AutoDesignState::AutoCountNoise).
    Table<int16_t> AutoInterAvailable;  // 0..1

    Table<NewAutoFactorRec> NewAutoFactors;  // 1..AutoInterAvailable(1)
    int16_t NewAutoInterCount = 0;
    Table<NewAutoInterRec> NewAutoInteractions;  // 1..NewAutoInterCount, most important first
    Table<std::string> NewAutoColumnContent;     // 1..63: a factor's name, "F1 x F2", "COLUMN UNUSED" or ""
};

inline constexpr int kRankedGridRows = 63;  // rows of the factor entry grid
inline constexpr const char* kColumnUnused = "COLUMN UNUSED";

// --- Factor entry

// One row of the entry grid as typed; an empty text is a cell never filled (a cell of blanks is filled).
struct FactorRow {
    std::string Name, Level1, Level2;
};

// TooLong: a name or Level 1 text longer than the experiment file keeps of it.
enum class FactorCheck { Ok, Incomplete, NoFactors, OneFactor, TooLong };

struct FactorCheckOutcome {
    FactorCheck kind = FactorCheck::Ok;
    int16_t count = 0;           // rows with a name, up to the first incomplete one
    std::string incompleteName;  // the name of the first row missing a level or too long
};

// Counts the rows with a name and checks that each has both levels, and texts the file keeps whole.
FactorCheckOutcome CheckFactorRows(const std::vector<FactorRow>& rows);
// The message the entry screen shows for an outcome other than Ok, and its caption.
std::string FactorCheckMessage(const FactorCheckOutcome& o);
std::string FactorCheckCaption(const FactorCheckOutcome& o);
// "You have entered <count> factors. Is this correct?"
std::string FactorCountQuestion(int16_t count);

// Re-creates NewAutoFactors from the rows with a name, in grid order, every Column 0, and sets the count.
void StoreFactorRows(const std::vector<FactorRow>& rows, RankedDesignState& s);

// The tag of dummy factor k (1-based): "A".."Z", then "AA".."AZ", then "BA" onwards.
std::string DummyFactorTag(int k);
// The dummy row of factor k: "<T>: Factor <T>", "<T>1", "<T>2".
FactorRow DummyFactorRow(int k);

// The number of dummy factors asked for: the answer's whole text read as a number (TypedNumber), rounded half
// to even; Cancel (an empty answer) gives 0. `refusal` is set, and 0 given, for an answer that is no number
// ("12abc", named as the box's) and for a count beyond the grid's rows (kDummyCountRefused).
int DummyFactorCount(const std::string& answer, std::string& refusal);
extern const char* const kDummyCountRefused;
inline constexpr const char* kDummyFactorCountCaption = "Number of factors";

// --- Ranked interaction placement

// The list entry of a picked pair: "<first>  x  <second>".
std::string InteractionEntryText(const std::string& first, const std::string& second);
// The column text of a placed interaction: "<Factor1> x <Factor2>".
std::string InteractionColumnText(const NewAutoInterRec& i);
// The name the interaction's column takes in the experiment: the two factors' names while the file keeps them
// whole, else the columns of the two factors ("INTER COLS 1 x 2"), so that a save does not cut off which
// factors interact.
std::string InteractionColumnFactorName(const RankedDesignState& s, const NewAutoInterRec& i);

struct PlacementOutcome {
    // Set when both factors of interaction `conflict` already have columns and the column of their
    // interaction is taken: the placement stopped there and the user decides whether to give it up.
    bool stopped = false;
    int16_t conflict = 0;
};

// Lays the factors and the ranked interactions (list entries, most important first) onto columns 1..63.
// Interactions whose indices are in `disregarded` give up an occupied column instead of stopping. The
// placement starts afresh every time, so a rerun with one more disregarded index continues where the last
// one stopped. `t64` is the interaction table of the two-level arrays (0..63 by 0..63).
PlacementOutcome PlaceRankedInteractions(RankedDesignState& s, const std::vector<std::string>& entries,
                                         const Table2<uint8_t>& t64,
                                         const std::vector<int16_t>& disregarded = {});

// The question asked when interaction j cannot take its column although both factors are placed.
std::string OccupiedColumnQuestion(const NewAutoInterRec& i);

// --- Review and write-back

// The highest column 1..63 with content, or 0.
int HighestUsedColumn(const RankedDesignState& s);
// Rows of the smallest two-level array (4, 8, 16, 32, 64) whose columns reach column h.
int ArrayRowsForColumn(int h);
// Marks the empty columns 1..arrayColumns as "COLUMN UNUSED".
void MarkUnusedColumns(RankedDesignState& s, int arrayColumns);
// The factors that found no column and the interactions that were not placed, as the review names them.
std::vector<std::string> UnplacedFactors(const RankedDesignState& s);
std::vector<std::string> UnplacedInteractions(const RankedDesignState& s);

// Writes the placed design on an array of `arrayRows` rows into the record: factor, interaction and unused
// columns with their names, levels, status and placement codes, and the array's size.
void WriteRankedDesign(ExperimentRecord& r, const RankedDesignState& s, int arrayRows);
// Where the finished design goes next: the noise-factor entry (20) when noise factors were asked for, else
// the factor grid of the inner array (5), for which the array is named and the editing mode set.
ScreenCode RankedDesignNextScreen(ExperimentRecord& r, int16_t noiseCount);

}  // namespace kv
