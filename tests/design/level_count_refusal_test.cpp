// The array editor's OK holds each factor's column to the number of levels the factor is described with
// (LevelCountRefusal): the cases every road into the editor meets, on records of its own.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "core/experiment_record.h"
#include "core/sample_experiments.h"
#include "design/array_editor.h"
#include "platform/basic/conversions.h"

namespace kv {
namespace {

// The molding experiment: an L-9 of four three-level factors, an L-4 of three two-level noise factors.
std::unique_ptr<ExperimentRecord> Molding() {
    auto r = std::make_unique<ExperimentRecord>();
    BuildMoldingExperiment(*r);
    return r;
}

// An edit of one column in the array editor.
struct Edit {
    bool inner;     // the inner array's factors, else the noise factors
    bool fromMain;  // opened from the main screen's Edit menu, else in a design behind the factor grid
    int column;     // the column edited
    int described;  // the levels its factor is described with (the descriptions above it left empty)
    bool standard;  // the editor holds the standard array for Reset Col
    std::map<int, int> over;  // every level typed over with another in the column
    std::map<int, int> at;    // then single trials given a level
};

struct LevelCase {
    const char* name;
    Edit edit;
    std::string refusal;  // "" when OK takes the array
};

// The rule the refusals of a highest level quote.
const std::string kRule = "The highest level in a column must equal the number of levels of its factor.\n\r";

const LevelCase kCases[] = {
    {"AsDescribed", {true, true, 1, 3, true, {}, {}}, ""},
    {"HighestBelowTheCount",
     {true, true, 1, 3, true, {{3, 2}}, {}},
     "In column # 1 the highest level is 2, but the factor assigned to it (Melt Temperature) has 3 "
     "levels.\n\r" +
         kRule +
         "Type the factor's levels 1 to 3 into the column, or use Reset Col to put back the column's "
         "standard levels."},
    {"HighestBelowTheCountWithoutTheStandardArray",
     {true, true, 1, 3, false, {{3, 2}}, {}},
     "In column # 1 the highest level is 2, but the factor assigned to it (Melt Temperature) has 3 "
     "levels.\n\r" +
         kRule + "Type the factor's levels 1 to 3 into the column."},
    {"HighestAboveTheCount",
     {true, true, 2, 2, true, {}, {}},
     "In column # 2 the highest level is 3, but the factor assigned to it (Mold Temperature) has 2 "
     "levels.\n\r" +
         kRule +
         "Type one of the factor's levels, 1 to 2, over each level above 2 (dummy treatment), or describe "
         "the factor's other levels under Edit > Factor & Levels."},
    {"HighestAboveTheCountInADesign",
     {true, false, 2, 2, true, {}, {}},
     "In column # 2 the highest level is 3, but the factor assigned to it (Mold Temperature) has 2 "
     "levels.\n\r" +
         kRule +
         "Type one of the factor's levels, 1 to 2, over each level above 2 (dummy treatment), or describe "
         "the factor's other levels in the factor grid."},
    // Describing the third level would not do: level 2 is not run.
    {"HighestAboveTheCountWithALevelBelowMissing",
     {true, true, 2, 2, true, {{2, 1}}, {}},
     "In column # 2 the highest level is 3, but the factor assigned to it (Mold Temperature) has 2 "
     "levels.\n\r" +
         kRule + "Type one of the factor's levels, 1 to 2, over each level above 2 (dummy treatment)."},
    {"ALevelMissing",
     {true, true, 1, 3, true, {{2, 1}}, {}},
     "In column # 1 level 2 never appears, but the factor assigned to it (Melt Temperature) has 3 levels.\n\r"
     "Every level of a factor, 1 to 3, must appear in its column.\n\r"
     "Type level 2 into the trials that are to run it, or use Reset Col to put back the column's standard "
     "levels."},
    // The standard column runs three levels, which a two-level factor would refuse again.
    {"LevelOneMissingFromATwoLevelFactor",
     {true, true, 2, 2, true, {{1, 2}, {3, 2}}, {}},
     "In column # 2 level 1 never appears, but the factor assigned to it (Mold Temperature) has 2 levels.\n\r"
     "Every level of a factor, 1 to 2, must appear in its column.\n\r"
     "Type level 1 into the trials that are to run it."},
    {"DummyTreatment", {true, true, 2, 2, true, {{3, 1}}, {}}, ""},
    {"DummyTreatmentWithTheOtherLevel", {true, false, 2, 2, true, {{3, 2}}, {}}, ""},
    // The file of an older edit: Cooling Time described by two levels on its three-level column, whose
    // stored status says 3.
    {"MoldingCopyAsLeft",
     {true, true, 4, 2, false, {}, {}},
     "In column # 4 the highest level is 3, but the factor assigned to it (Cooling Time) has 2 "
     "levels.\n\r" +
         kRule +
         "Type one of the factor's levels, 1 to 2, over each level above 2 (dummy treatment), or describe "
         "the factor's other levels under Edit > Factor & Levels."},
    {"MoldingCopyWithOneOverTheThrees", {true, true, 4, 2, false, {{3, 1}}, {}}, ""},
    // Noise factors: named padded, as the reader leaves them.
    {"NoiseFactorAsDescribed", {false, true, 1, 2, true, {}, {}}, ""},
    {"NoiseFactorAboveItsCount",
     {false, true, 1, 2, true, {}, {{4, 3}}},
     "In column # 1 the highest level is 3, but the factor assigned to it (Resin Lot) has 2 "
     "levels.\n\r" +
         kRule +
         "Type one of the factor's levels, 1 to 2, over each level above 2 (dummy treatment), or describe "
         "the factor's other levels under Edit > Noise Factors."},
    {"NoiseFactorBelowItsCount",
     {false, false, 2, 3, true, {}, {}},
     "In column # 2 the highest level is 2, but the factor assigned to it (Humidity) has 3 "
     "levels.\n\r" +
         kRule + "Type the factor's levels 1 to 3 into the column."},
    {"NoiseFactorMissingALevel",
     {false, true, 3, 2, true, {{1, 2}}, {}},
     "In column # 3 level 1 never appears, but the factor assigned to it (Press) has 2 levels.\n\r"
     "Every level of a factor, 1 to 2, must appear in its column.\n\r"
     "Type level 1 into the trials that are to run it, or use Reset Col to put back the column's standard "
     "levels."},
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class LevelCountRefusalTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelCountRefusalTest, HoldsAColumnToItsFactorsDescribedLevels) {
    const Edit& c = GetParam().edit;
    auto r = Molding();
    r->EditArray = c.inner ? "INNER" : "OUTER";
    r->EditMode = c.fromMain ? "EDIT" : "DESIGN";
    r->LoadStandardArray = c.fromMain ? 0 : -1;
    Table2<std::string>& desc = c.inner ? r->LevelDesc : r->NoiseLevelDesc;
    for (int l = 3; l <= 4; ++l)
        if (l > c.described)
            desc(c.column, l) = "";
        else if (TrimStr(desc(c.column, l)).empty())
            desc(c.column, l) = "Level " + std::to_string(l);
    // The statuses stored from what the columns hold, as the file reader stores them, say 3 for the inner
    // columns and 2 for the outer whatever the descriptions say: the check must not read them.
    ASSERT_EQ((c.inner ? r->ColumnStatus : r->OuterColumnStatus)(c.column), c.inner ? 3 : 2);
    // The array as stored, trial by trial, and as typed in the editor.
    const int rows = c.inner ? r->NumTrials : r->NumOuterTrials;
    const int columns = c.inner ? r->NumColumns : r->NumOuterColumns;
    Table2<uint8_t> standard = EmptyLevelTable();
    for (int t = 1; t <= rows; ++t)
        for (int col = 1; col <= columns; ++col)
            standard(t, col) = c.inner ? r->InnerArray(col, t) : r->OuterArray(col, t);
    Table2<uint8_t> cells = standard;
    for (int t = 1; t <= rows; ++t) {
        if (const auto typed = c.over.find(cells(t, c.column)); typed != c.over.end())
            cells(t, c.column) = static_cast<uint8_t>(typed->second);
        if (const auto typed = c.at.find(t); typed != c.at.end())
            cells(t, c.column) = static_cast<uint8_t>(typed->second);
    }

    EXPECT_EQ(LevelCountRefusal(*r, cells, rows, columns, c.standard ? &standard : nullptr),
              GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(EveryRoadsCase, LevelCountRefusalTest, ::testing::ValuesIn(kCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Only a factor's column is held: an interaction's, an unused one, and a column whose row names no factor
// run whatever levels they hold; the first column that breaks is the one named.
TEST(LevelCountRefusal, HoldsFactorsColumnsOnlyAndNamesTheFirstBreach) {
    auto r = Molding();
    r->EditArray = "INNER";
    r->EditMode = "EDIT";
    r->LoadStandardArray = 0;
    Table2<uint8_t> cells = EmptyLevelTable();
    for (int t = 1; t <= 9; ++t)
        for (int col = 1; col <= 4; ++col) cells(t, col) = 1;  // no column runs its factor's levels
    r->LevelDesc(1, 1) = "N/A";
    r->LevelDesc(2, 1) = "M/U";
    r->FactorName(3) = "";
    EXPECT_EQ(LevelCountRefusal(*r, cells, 9, 3, nullptr), "");
    const std::string refusal = LevelCountRefusal(*r, cells, 9, 4, nullptr);
    EXPECT_EQ(
        refusal.rfind("In column # 4 the highest level is 1, but the factor assigned to it (Cooling Time) "
                      "has 3 levels.",
                      0),
        0u)
        << refusal;
}

}  // namespace
}  // namespace kv
