/*
 * Checks the factor rows typed on the entry grid, words the outcome for the screen, and turns
 * accepted rows into the factor table that the placement reads. A row counts as a factor when its
 * name is not empty, and the check and the store both use that test, so their counts agree once a
 * check has run to the end. Storing does not check again, so CheckFactorRows has to return Ok
 * first. The dummy helpers produce rows of the same form and a count that fits the grid.
 */
#include <cmath>

#include "core/file_widths.h"
#include "design/auto/ranked_design.h"
#include "platform/basic/conversions.h"
#include "platform/basic/text_file.h"
#include "platform/basic/typed_numbers.h"

namespace kv {

// The factor and interaction tables stay without bounds here, so readers test Empty() before
// asking for Hi().
RankedDesignState::RankedDesignState() : AutoInterAvailable(0, 1), NewAutoColumnContent(1, kMaxColumns) {}

FactorCheckOutcome CheckFactorRows(const std::vector<FactorRow>& rows) {
    FactorCheckOutcome o;
    for (const FactorRow& row : rows) {
        if (row.Name.empty()) continue;  // levels without a name are not a factor
        // The failing row is counted too: with a complete A, an unnamed row and a B lacking Level
        // 2, the outcome is Incomplete, count 2, name "B".
        ++o.count;
        if (row.Level1.empty() || row.Level2.empty()) {
            o.kind = FactorCheck::Incomplete;
            o.incompleteName = row.Name;
            return o;
        }
        // Pasted texts are not held to the cells' limits while they come in.
        if (Utf8Length(row.Name) > file_width::FactorName ||
            Utf8Length(row.Level1) > file_width::LevelDesc1) {
            o.kind = FactorCheck::TooLong;
            o.incompleteName = row.Name;
            return o;
        }
    }
    // Reached only when no row failed, so these two kinds cannot hide an Incomplete or TooLong.
    if (o.count == 0) o.kind = FactorCheck::NoFactors;
    if (o.count == 1) o.kind = FactorCheck::OneFactor;
    return o;
}

std::string FactorCheckMessage(const FactorCheckOutcome& o) {
    switch (o.kind) {
        case FactorCheck::Incomplete:
            return "The factor labeled \"" + o.incompleteName +
                   "\" is not complete. All levels must be entered. Please correct this before proceeding.";
        case FactorCheck::TooLong:
            return "The factor labeled \"" + o.incompleteName + "\" has a name of more than " +
                   std::to_string(file_width::FactorName) + " characters or a Level 1 text of more than " +
                   std::to_string(file_width::LevelDesc1) +
                   ", which the experiment file cannot keep whole. Please shorten it before proceeding.";
        case FactorCheck::NoFactors:
            return "You have not entered any factors. You must either enter at least 2 factors, or CANCEL "
                   "out "
                   "of this procedure.";
        case FactorCheck::OneFactor:
            return "You have only entered 1 factor.  You must have at least 2.  Please correct this before "
                   "proceeding.";
        case FactorCheck::Ok:
            break;
    }
    return {};
}

std::string FactorCheckCaption(const FactorCheckOutcome& o) {
    switch (o.kind) {
        case FactorCheck::Incomplete:
            return "Factor Not Complete";
        case FactorCheck::TooLong:
            return "Text Too Long";
        case FactorCheck::NoFactors:
            return "No Factors Entered";
        case FactorCheck::OneFactor:
            return "Only One Factor";
        case FactorCheck::Ok:
            break;
    }
    return {};
}

std::string FactorCountQuestion(int16_t count) {
    return "You have entered " + std::to_string(count) + " factors. Is this correct?";
}

// Named rows are packed without gaps: names in grid rows 1 and 3 become factors 1 and 2. The first
// pass counts them because the table needs its bounds before it is filled.
void StoreFactorRows(const std::vector<FactorRow>& rows, RankedDesignState& s) {
    int16_t n = 0;
    for (const FactorRow& row : rows)
        if (!row.Name.empty()) ++n;
    if (n > 0) {
        s.NewAutoFactors.ReDim(1, n);
        int k = 0;
        for (const FactorRow& row : rows)
            if (!row.Name.empty()) s.NewAutoFactors(++k) = {row.Name, row.Level1, row.Level2, 0};
    } else {
        s.NewAutoFactors = {};
    }
    s.AutoInterAvailable(1) = n;
}

// The offsets bring each run of 26 back to 'A' (65): k = 27 gives 38 + 27 = 65, "AA", and k = 53
// gives 12 + 53 = 65, "BA". The grid's last row, 63, gives "BK".
std::string DummyFactorTag(int k) {
    if (k <= 26) return std::string(1, static_cast<char>(64 + k));
    if (k <= 52) return "A" + std::string(1, static_cast<char>(38 + k));
    return "B" + std::string(1, static_cast<char>(12 + k));
}

FactorRow DummyFactorRow(int k) {
    const std::string t = DummyFactorTag(k);
    return {t + ": Factor " + t, t + "1", t + "2"};
}

const char* const kDummyCountRefused =
    "The grid holds at most 63 factors. Please enter a number of factors from 1 to 63.";

int DummyFactorCount(const std::string& answer, std::string& refusal) {
    refusal.clear();
    if (TrimStr(answer).empty()) return 0;
    const Figure typed = TypedNumber(kDummyFactorCountCaption, answer);
    if (typed.refused) {
        refusal = typed.message;
        return 0;
    }
    // Halves go to the even neighbour; the comparison is made before any narrowing, so a huge answer is
    // refused rather than overflowing.
    const double m = std::nearbyint(typed.value);
    if (m > kRankedGridRows) {
        refusal = kDummyCountRefused;
        return 0;
    }
    // Zero and negative answers give 0 without a refusal. 0.5 rounds to 0 and 2.5 to 2, while 63.5
    // rounds to 64 and was refused above.
    return m >= 1 ? static_cast<int>(m) : 0;
}

}  // namespace kv
