// The ranked-interaction design without its screens: the factor entry rules, the placement of factors and
// ranked interactions by the interaction table, and the write-back of the chosen array.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>

#include "core/app_state.h"
#include "core/shell_utilities.h"
#include "datagen/standard_arrays.h"
#include "design/array_editor.h"
#include "design/auto/ranked_design.h"
#include "laid_out_array.h"

namespace kv {
namespace {

// The source tree's data folder: KV_SOURCE_DIR when the runner sets it, else found from this file's place.
std::string SourceDataFolder() {
    // A non-empty KV_SOURCE_DIR wins; an empty value counts as unset. The result ends in a slash
    // because callers append the bare file name to it.
    const char* root = std::getenv("KV_SOURCE_DIR");
    if (root && *root) return std::string(root) + "/data/";
    const std::string here = __FILE__;
    // The last "/tests/" in the path is the one cut at, so a checkout that itself lies under a
    // tests folder still resolves: /a/tests/b/tests/design/x.cpp gives /a/tests/b/data/. This
    // relies on __FILE__ holding that folder with forward slashes.
    return here.substr(0, here.rfind("/tests/")) + "/data/";
}

// The table is read from disk on the first call and then shared by the tests of this program,
// handed out as const so that none can change it for the next.
const Table2<uint8_t>& InstalledTable() {
    static const AppState app = [] {
        AppState a;
        ExperimentRecord r;
        // A failed load is reported once, in whichever test asks first, and does not end that
        // test. Later callers get the same state without a second attempt.
        EXPECT_TRUE(LoadInteractionTable64From(SourceDataFolder() + "DATA-T64", a, r));
        return a;
    }();
    return app.InteractionTable64;
}

// A state holding the named factors as the entry screen stores them.
RankedDesignState WithFactors(const std::vector<std::string>& names) {
    RankedDesignState s;
    std::vector<FactorRow> rows;
    // The level texts carry the factor's name, "P" giving "P-lo" and "P-hi", so a write-back test
    // can tell whose levels reached a column.
    for (const auto& n : names) rows.push_back({n, n + "-lo", n + "-hi"});
    StoreFactorRows(rows, s);
    return s;
}

// Builds the ranked list as the placement reads it. The order is the rank: entry 1 of the list
// becomes NewAutoInteractions(1), and the conflict numbers count the same way.
std::vector<std::string> Pairs(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::vector<std::string> entries;
    for (const auto& [a, b] : pairs) entries.push_back(InteractionEntryText(a, b));
    return entries;
}

// Reads the placement back by factor name; column 0 stands for a factor without a column.
// AutoInterAvailable(1) holds the number of stored factors. Two factors with one name would
// collapse into one map entry, so callers need distinct names.
std::map<std::string, int> FactorColumns(const RankedDesignState& s) {
    std::map<std::string, int> cols;
    for (int k = 1; k <= s.AutoInterAvailable(1); ++k)
        cols[s.NewAutoFactors(k).Name] = s.NewAutoFactors(k).Column;
    return cols;
}

// --- Factor entry

TEST(RankedFactorEntry, RowsAreCountedAndCheckedInGridOrder) {
    struct Case {
        const char* what;
        std::vector<FactorRow> rows;
        FactorCheck kind;
        // Factors counted up to and including the one that ends the check, so a fault in the
        // second named row gives 2 even when a good third row follows.
        int count;
        // Name of the factor at fault. It is filled for a text that is too long as well as for a
        // missing level, and is empty otherwise.
        const char* incomplete;
    };
    const Case cases[] = {
        {"names in rows 0 and 4",
         {{"Speed", "lo", "hi"}, {}, {}, {}, {"Feed", "1", "2"}},
         FactorCheck::Ok,
         2,
         ""},
        {"levels without a name are no factor",
         {{"", "x", "y"}, {"A", "1", "2"}, {"B", " ", " "}},
         FactorCheck::Ok,
         2,
         ""},
        {"the first incomplete factor stops the count, later rows complete",
         {{"A", "1", "2"}, {"B", "1", ""}, {"C", "1", "2"}},
         FactorCheck::Incomplete,
         2,
         "B"},
        {"nothing", {{}, {"", "", "2"}}, FactorCheck::NoFactors, 0, ""},
        {"one", {{"A", "1", "2"}}, FactorCheck::OneFactor, 1, ""},
        // Pasted past the widths the experiment file keeps: 17 for the name, 9 for Level 1, Level 2 whole.
        {"the widest texts the file keeps",
         {{std::string(17, 'n'), std::string(9, 'a'), std::string(40, 'b')}, {"B", "1", "2"}},
         FactorCheck::Ok,
         2,
         ""},
        {"a name longer than the file keeps",
         {{"A", "1", "2"}, {"Cylinder temperature", "1", "2"}},
         FactorCheck::TooLong,
         2,
         "Cylinder temperature"},
        {"a Level 1 text longer than the file keeps",
         {{"A", "Cold-start", "2"}, {"B", "1", "2"}},
         FactorCheck::TooLong,
         1,
         "A"},
    };
    for (const Case& c : cases) {
        const FactorCheckOutcome o = CheckFactorRows(c.rows);
        EXPECT_EQ(o.kind, c.kind) << c.what;
        EXPECT_EQ(o.count, c.count) << c.what;
        EXPECT_EQ(o.incompleteName, c.incomplete) << c.what;
    }
    EXPECT_EQ(
        FactorCheckMessage({FactorCheck::Incomplete, 2, "B"}),
        "The factor labeled \"B\" is not complete. All levels must be entered. Please correct this before "
        "proceeding.");
    EXPECT_EQ(FactorCountQuestion(2), "You have entered 2 factors. Is this correct?");
}

TEST(RankedFactorEntry, StoringKeepsGridOrderAndClearsEarlierPlacement) {
    RankedDesignState s = WithFactors({"P", "Q", "R", "S"});
    // Gives the state real columns first; without an earlier placement the final check for column
    // 0 would pass even if storing cleared nothing.
    PlaceRankedInteractions(s, Pairs({{"P", "Q"}}), InstalledTable());
    ASSERT_NE(s.NewAutoFactors(1).Column, 0);

    // Only rows 0 and 4 carry a name. The blank rows and the row with levels alone are dropped, so
    // the two factors close up to entries 1 and 2.
    StoreFactorRows({{"Speed", "lo", "hi"}, {}, {"", "a", "b"}, {}, {"Feed", "1", "2"}}, s);
    EXPECT_EQ(s.AutoInterAvailable(1), 2);
    // The factor table shrinks with the new count, so the former entries 3 and 4 do not linger
    // behind the two new ones.
    ASSERT_EQ(s.NewAutoFactors.Hi(), 2);
    EXPECT_EQ(s.NewAutoFactors(1).Name, "Speed");
    EXPECT_EQ(s.NewAutoFactors(1).Level2, "hi");
    EXPECT_EQ(s.NewAutoFactors(2).Name, "Feed");
    EXPECT_EQ(s.NewAutoFactors(2).Column, 0);
}

TEST(RankedFactorEntry, DummyNamesAndTheirCount) {
    // After Z the tags run on in two letters, 26 to each first letter: 53 is 2 x 26 + 1 and gives
    // BA, 63 is 2 x 26 + 11 and gives BK. The pairs sit on both sides of each change of letter.
    const std::pair<int, const char*> tags[] = {{1, "A"},   {26, "Z"},  {27, "AA"}, {28, "AB"},
                                                {52, "AZ"}, {53, "BA"}, {63, "BK"}};
    for (const auto& [k, tag] : tags) EXPECT_EQ(DummyFactorTag(k), tag) << k;
    const FactorRow r = DummyFactorRow(28);
    EXPECT_EQ(r.Name, "AB: Factor AB");
    EXPECT_EQ(r.Level1, "AB1");
    EXPECT_EQ(r.Level2, "AB2");

    // The answer is read whole: a text that is no number is refused naming the box, never read as the number
    // it begins with; Cancel (empty) is no count.
    const std::tuple<const char*, int, const char*> counts[] = {
        {"3", 3, ""},
        {" 2.5", 2, ""},
        {"3.5", 4, ""},
        {"", 0, ""},
        {"-4", 0, ""},
        {"63", 63, ""},
        {"63.4", 63, ""},
        {"64", 0, kDummyCountRefused},
        {"1e30", 0, kDummyCountRefused},
        {"abc", 0, "Number of factors: \"abc\" is not a number. Enter a number."},
        {"12abc", 0, "Number of factors: \"12abc\" is not a number. Enter a number."},
    };
    // Fractions are rounded with halves going to the even number, so 2.5 gives 2 and 3.5 gives 4.
    // The limit applies after rounding: 63.4 becomes 63 and passes, 64 is refused. A negative
    // answer counts as 0 without a refusal.
    for (const auto& [answer, m, refusal] : counts) {
        // The preset text shows that an accepted answer empties the refusal instead of leaving an
        // older one standing.
        std::string why = "left over";
        EXPECT_EQ(DummyFactorCount(answer, why), m) << answer;
        EXPECT_EQ(why, refusal) << answer;
    }
}

// --- Placement

TEST(RankedPlacement, WorkedCasesOfTheLowestFreeColumns) {
    // One design with its expected result. The factor columns are looked up by name, the
    // interaction columns follow the order of the ranked list, and the highest column covers both
    // kinds.
    struct Case {
        const char* what;
        std::vector<std::string> factors;
        std::vector<std::pair<std::string, std::string>> pairs;
        std::map<std::string, int> factorColumns;
        std::vector<int> interColumns;
        int highest;
    };
    // In the second case P and Q take 1 and 2 and their interaction 3. R takes 4, but S in 5, 6 or
    // 7 would put R x S in 1, 2 or 3, which are taken. S therefore goes to 8 and R x S to 12. P x
    // R then has both factors placed and lands in 5.
    const Case cases[] = {
        {"one pair, the third factor left over",
         {"P", "Q", "R"},
         {{"P", "Q"}},
         {{"P", 1}, {"Q", 2}, {"R", 4}},
         {3},
         4},
        {"the second pair finds no room in 4 to 7",
         {"P", "Q", "R", "S"},
         {{"P", "Q"}, {"R", "S"}, {"P", "R"}},
         {{"P", 1}, {"Q", 2}, {"R", 4}, {"S", 8}},
         {3, 12, 5},
         12},
        {"a pair with one factor placed",
         {"P", "Q", "R"},
         {{"P", "Q"}, {"P", "R"}},
         {{"P", 1}, {"Q", 2}, {"R", 4}},
         {3, 5},
         5},
        {"the second factor placed first",
         {"P", "Q", "R"},
         {{"P", "Q"}, {"R", "Q"}},
         {{"P", 1}, {"Q", 2}, {"R", 4}},
         {3, 6},
         6},
        {"no interactions", {"P", "Q"}, {}, {{"P", 1}, {"Q", 2}}, {}, 2},
        {"names matched after trimming", {" P ", "Q"}, {{"P", "Q"}}, {{" P ", 1}, {"Q", 2}}, {3}, 3},
    };
    for (const Case& c : cases) {
        RankedDesignState s = WithFactors(c.factors);
        const PlacementOutcome o = PlaceRankedInteractions(s, Pairs(c.pairs), InstalledTable());
        EXPECT_FALSE(o.stopped) << c.what;
        EXPECT_EQ(FactorColumns(s), c.factorColumns) << c.what;
        // Ends the test on a wrong count, since the loop below reads one record for each expected
        // column. The records count from 1 and the expected list from 0.
        ASSERT_EQ(s.NewAutoInterCount, static_cast<int>(c.interColumns.size())) << c.what;
        for (size_t j = 0; j < c.interColumns.size(); ++j)
            EXPECT_EQ(s.NewAutoInteractions(static_cast<int>(j) + 1).Column, c.interColumns[j]) << c.what;
        // Interactions count too: in the second case the last factor sits in column 8, but R x S
        // makes 12 the highest.
        EXPECT_EQ(HighestUsedColumn(s), c.highest) << c.what;
    }
    RankedDesignState s = WithFactors({"P", "Q", "R", "S"});
    PlaceRankedInteractions(s, Pairs({{"P", "Q"}, {"R", "S"}, {"P", "R"}}), InstalledTable());
    EXPECT_EQ(s.NewAutoColumnContent(3), "P x Q");
    EXPECT_EQ(s.NewAutoColumnContent(12), "R x S");
    EXPECT_EQ(s.NewAutoColumnContent(8), "S");
    EXPECT_EQ(s.NewAutoColumnContent(6), "");
}

TEST(RankedPlacement, AnOccupiedInteractionColumnStopsUntilTheUserGivesItUp) {
    RankedDesignState s = WithFactors({"P", "Q", "R"});
    // P x Q takes columns 1, 2 and 3. Q x P has both factors placed already and needs the same
    // column 3, so the run stops there with R still waiting.
    const auto entries = Pairs({{"P", "Q"}, {"Q", "P"}, {"P", "R"}});
    const PlacementOutcome stop = PlaceRankedInteractions(s, entries, InstalledTable());
    ASSERT_TRUE(stop.stopped);
    EXPECT_EQ(stop.conflict, 2);
    EXPECT_EQ(
        OccupiedColumnQuestion(s.NewAutoInteractions(2)),
        "<Q x P>\n\r\n\rThe Factors for this interaction have already been assigned and the interaction "
        "column is unavailable.  Do you wish to disregard this interaction?");
    EXPECT_EQ(s.NewAutoFactors(3).Column, 0) << "stopped before the rest was placed";

    // The last argument lists the entries the user gave up, by their place in the list. The whole
    // list is run again from the start, so the same entry 2 is now passed over and R gets column
    // 4, its interaction with P column 5.
    const PlacementOutcome go = PlaceRankedInteractions(s, entries, InstalledTable(), {2});
    EXPECT_FALSE(go.stopped);
    EXPECT_EQ(s.NewAutoInteractions(2).Column, 0);
    EXPECT_EQ(s.NewAutoInteractions(3).Column, 5);
    // An interaction given up keeps its record with column 0, which is how it comes to be named
    // here.
    EXPECT_EQ(UnplacedInteractions(s), std::vector<std::string>{"Q x P"});
    EXPECT_TRUE(UnplacedFactors(s).empty());
}

TEST(RankedPlacement, EachRunStartsAfreshFromTheList) {
    RankedDesignState s = WithFactors({"P", "Q", "R", "S"});
    PlaceRankedInteractions(s, Pairs({{"P", "Q"}, {"R", "S"}, {"P", "R"}}), InstalledTable());
    PlaceRankedInteractions(s, Pairs({{"R", "S"}}), InstalledTable());
    // R and S now lead the list and take 1 and 2, with 3 for their interaction; P and Q fill the
    // next free columns, 4 and 5. Had the first run's columns survived, P would still sit in 1.
    EXPECT_EQ(FactorColumns(s), (std::map<std::string, int>{{"P", 4}, {"Q", 5}, {"R", 1}, {"S", 2}}));
    EXPECT_EQ(HighestUsedColumn(s), 5);
    // An empty list leaves the old records unused, their columns cleared.
    PlaceRankedInteractions(s, {}, InstalledTable());
    // The count, not the size of the record table, says how many interactions are in use: record 1
    // can still be read but belongs to no design. With no interactions the four factors fill
    // columns 1 to 4.
    EXPECT_EQ(s.NewAutoInterCount, 0);
    EXPECT_EQ(s.NewAutoInteractions(1).Column, 0);
    EXPECT_TRUE(UnplacedInteractions(s).empty());
    EXPECT_EQ(HighestUsedColumn(s), 4);
}

TEST(RankedPlacement, HalvesThatNameNoFactorOrOneFactorTwiceAreSkippedAndNamed) {
    // "Cut x Feed" is split at its own " x ", so neither half is a factor; "Dup" appears twice, and both
    // halves of "Dup x Dup" find the first of them.
    RankedDesignState s = WithFactors({"Cut x Feed", "Speed", "Dup", "Dup"});
    const PlacementOutcome o = PlaceRankedInteractions(
        s, Pairs({{"Cut x Feed", "Speed"}, {"Dup", "Dup"}, {"Speed", "Dup"}}), InstalledTable());
    EXPECT_FALSE(o.stopped);
    // The split falls at the first " x " of the entry and both halves are trimmed; everything
    // after it, the real separator included, goes into the second half.
    EXPECT_EQ(s.NewAutoInteractions(1).Factor1, "Cut");
    EXPECT_EQ(s.NewAutoInteractions(1).Factor2, "Feed  x  Speed");
    EXPECT_EQ(UnplacedInteractions(s), (std::vector<std::string>{"Cut x Feed  x  Speed", "Dup x Dup"}));
    // The only usable pair is Speed x Dup, which takes columns 1, 2 and 3. The skipped pairs use
    // up no column, so the left-over factors, the second Dup among them, follow in 4 and 5.
    EXPECT_EQ(s.NewAutoFactors(2).Column, 1);
    EXPECT_EQ(s.NewAutoFactors(3).Column, 2);
    EXPECT_EQ(s.NewAutoInteractions(3).Column, 3);
    EXPECT_EQ(s.NewAutoFactors(1).Column, 4);
    EXPECT_EQ(s.NewAutoFactors(4).Column, 5);
}

TEST(RankedPlacement, ATableWithoutUsableColumnsPlacesNoInteractionAndReadsNothingOutside) {
    // A spoiled table: every entry 0 or beyond the columns.
    for (uint8_t v : {uint8_t{0}, uint8_t{64}, uint8_t{255}}) {
        // The values try both ends: 0 names no column, 64 is the first past column 63, and 255 is
        // the largest a byte can hold.
        Table2<uint8_t> t(0, 63, 0, 63);
        t.Fill(v);
        RankedDesignState s = WithFactors({"P", "Q", "R"});
        // An unusable table entry is not treated as an occupied column: the run goes on without
        // asking the user, and the factors are placed afterwards as if no pair had been ranked.
        EXPECT_FALSE(PlaceRankedInteractions(s, Pairs({{"P", "Q"}, {"Q", "R"}}), t).stopped);
        EXPECT_EQ(FactorColumns(s), (std::map<std::string, int>{{"P", 1}, {"Q", 2}, {"R", 3}})) << int(v);
        EXPECT_EQ(UnplacedInteractions(s).size(), 2u);
    }
}

TEST(RankedPlacement, FactorsBeyondTheColumnsAreLeftOutAndNamed) {
    std::vector<std::string> names;
    for (int k = 1; k <= 63; ++k) names.push_back(DummyFactorTag(k));
    RankedDesignState s = WithFactors(names);
    // 63 factors and two interactions want 65 columns where there are 63. Interactions are served
    // first, so the last two factors of the list, the 62nd and 63rd, go without.
    PlaceRankedInteractions(s, Pairs({{"A", "B"}, {"C", "D"}}), InstalledTable());
    EXPECT_EQ(s.NewAutoInteractions(1).Column, 3);
    EXPECT_EQ(s.NewAutoInteractions(2).Column, 12);
    EXPECT_EQ(UnplacedFactors(s), (std::vector<std::string>{"BJ", "BK"}));
    EXPECT_EQ(HighestUsedColumn(s), 63);
}

// Checks a placement against the interaction table and against the levels of the array it lands on.
void ExpectSoundPlacement(const RankedDesignState& s, const std::string& expectedArray) {
    const Table2<uint8_t>& t = InstalledTable();
    // Factors and interactions share this one map, so a column given out twice shows up as a
    // failed insert whichever kinds collide.
    std::map<int, std::string> holder;  // column -> what it holds
    std::map<std::string, int> columnOf;
    for (int k = 1; k <= s.AutoInterAvailable(1); ++k) {
        const NewAutoFactorRec& f = s.NewAutoFactors(k);
        // Every factor must have a column here, so the helper suits only designs that fit whole.
        // The assertion leaves this helper, not the test that called it.
        ASSERT_GE(f.Column, 1) << f.Name;
        EXPECT_TRUE(holder.emplace(f.Column, f.Name).second) << "column " << f.Column << " holds two things";
        EXPECT_EQ(s.NewAutoColumnContent(f.Column), f.Name);
        columnOf[f.Name] = f.Column;
    }
    const int rows = ArrayRowsForColumn(HighestUsedColumn(s));
    const OrthogonalArray a = BuildStandardArray("L" + std::to_string(rows));
    EXPECT_EQ(a.name, expectedArray);
    for (int j = 1; j <= s.NewAutoInterCount; ++j) {
        const NewAutoInterRec& i = s.NewAutoInteractions(j);
        // An interaction without a column has nothing to compare; the caller checks how many were
        // placed.
        if (i.Column == 0) continue;
        const int p = columnOf[i.Factor1], q = columnOf[i.Factor2];
        EXPECT_EQ(i.Column, t(p, q)) << InteractionColumnText(i);
        EXPECT_TRUE(holder.emplace(i.Column, InteractionColumnText(i)).second)
            << "column " << i.Column << " holds two things";
        // In the array itself the interaction column is the "same level or not" of the two factor columns.
        for (int r = 1; r <= a.rows; ++r)
            EXPECT_EQ(a.Level(r, i.Column), a.Level(r, p) == a.Level(r, q) ? 1 : 2)
                << InteractionColumnText(i);
    }
    const int highest = holder.rbegin()->first;
    EXPECT_EQ(HighestUsedColumn(s), highest);
    EXPECT_LE(highest, a.columns);
    // An array has one column fewer than rows, and the next smaller one has half the rows. For 16
    // rows the highest column must therefore pass 7, or an L8 would have been enough.
    EXPECT_GT(highest, rows / 2 - 1) << "a smaller array would hold the design";
}

TEST(RankedPlacement, DesignsOnL8L16AndL32AreSoundAgainstTheTable) {
    struct Case {
        const char* array;
        int factors;
        std::vector<std::pair<std::string, std::string>> pairs;
        // Pairs that must end up with a column. It equals the length of the list in each case
        // here, so a pair dropped without a stop fails the test.
        int placedInteractions;
    };
    const Case cases[] = {
        // Four factors and three interactions fill the L8.
        {"L8", 4, {{"A", "B"}, {"A", "C"}, {"B", "C"}}, 3},
        // Seven factors and three ranked interactions need ten columns.
        {"L16", 7, {{"A", "B"}, {"C", "D"}, {"A", "E"}}, 3},
        // Eleven factors and four interactions fill the L16 exactly.
        {"L16", 11, {{"A", "B"}, {"C", "D"}, {"A", "C"}, {"B", "D"}}, 4},
        // Fifteen factors with interactions among the first six.
        {"L32", 15, {{"A", "B"}, {"C", "D"}, {"A", "C"}, {"E", "F"}, {"B", "D"}, {"A", "E"}, {"C", "F"}}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.array) + " with " + std::to_string(c.factors) + " factors");
        std::vector<std::string> names;
        for (int k = 1; k <= c.factors; ++k) names.push_back(DummyFactorTag(k));
        RankedDesignState s = WithFactors(names);
        ASSERT_FALSE(PlaceRankedInteractions(s, Pairs(c.pairs), InstalledTable()).stopped);
        EXPECT_EQ(static_cast<int>(c.pairs.size() - UnplacedInteractions(s).size()), c.placedInteractions);
        ExpectSoundPlacement(s, c.array);
        // Written back and laid out, the array editor's OK takes the design.
        const OrthogonalArray raw = BuildStandardArray(c.array);
        MarkUnusedColumns(s, raw.columns);
        auto r = std::make_unique<ExperimentRecord>();
        WriteRankedDesign(*r, s, raw.rows);
        // The status is worked out again from the written names and level texts rather than taken
        // from the record's own ColumnStatus, so those texts alone must describe the design to the
        // editor.
        const Table<int16_t> status = DescribedColumnStatus(r->FactorName, r->LevelDesc, raw.columns, false);
        const Table2<uint8_t> t = test::LaidOutArray(raw, status, "AUTO", r->AutoColumnCode);
        EXPECT_EQ(FirstLevelCountBreach(t, raw.rows, raw.columns, status).column, 0);
    }
}

// --- Review and write-back

TEST(RankedReview, ArraySizeByHighestColumn) {
    // The smallest array whose rows less one reach the column. The pairs stand on both sides of
    // each step: column 7 still fits 8 rows, column 8 needs 16.
    const std::pair<int, int> sizes[] = {{1, 4},   {3, 4},   {4, 8},   {7, 8},   {8, 16},
                                         {15, 16}, {16, 32}, {31, 32}, {32, 64}, {63, 64}};
    for (const auto& [h, rows] : sizes) EXPECT_EQ(ArrayRowsForColumn(h), rows) << h;
}

TEST(RankedReview, WriteBackOfTheFourFactorDesign) {
    RankedDesignState s = WithFactors({"P", "Q", "R", "S"});
    PlaceRankedInteractions(s, Pairs({{"P", "Q"}, {"R", "S"}, {"P", "R"}}), InstalledTable());
    const int rows = ArrayRowsForColumn(HighestUsedColumn(s));
    // The highest column is 12, so the array has 16 rows and 15 columns. Four factors and three
    // interactions leave eight of them to be marked, and column 16 stays empty.
    MarkUnusedColumns(s, rows - 1);
    for (int c : {6, 7, 9, 10, 11, 13, 14, 15}) EXPECT_EQ(s.NewAutoColumnContent(c), "COLUMN UNUSED") << c;
    EXPECT_EQ(s.NewAutoColumnContent(16), "");

    ExperimentRecord r;
    // Old texts planted before the write: those in column 6 lie inside the array and must be
    // replaced, down to its third level, while column 20 lies beyond it.
    r.FactorName(20) = "kept";
    r.FactorName(6) = "old";
    r.LevelDesc(6, 3) = "old level";
    WriteRankedDesign(r, s, rows);
    EXPECT_EQ(r.NumTrials, 16);
    EXPECT_EQ(r.NumColumns, 15);
    EXPECT_EQ(r.ColumnStatus.Hi(), 16);
    // Expected state of one written column. Status and code agree in these rows: 2 for a two-level
    // factor, 1 for an interaction, 0 for an unused column.
    struct Col {
        int c;
        const char *name, *l1, *l2;
        int status;
        float code;
    };
    const Col cols[] = {{1, "P", "P-lo", "P-hi", 2, 2},
                        {3, "P x Q", "*INTER*", "", 1, 1},
                        {5, "P x R", "*INTER*", "", 1, 1},
                        {8, "S", "S-lo", "S-hi", 2, 2},
                        {12, "R x S", "*INTER*", "", 1, 1},
                        {6, "COLUMN UNUSED", "*UNUSED*", "", 0, 0},
                        {15, "COLUMN UNUSED", "*UNUSED*", "", 0, 0}};
    for (const Col& c : cols) {
        EXPECT_EQ(r.FactorName(c.c), c.name) << c.c;
        EXPECT_EQ(r.LevelDesc(c.c, 1), c.l1) << c.c;
        EXPECT_EQ(r.LevelDesc(c.c, 2), c.l2) << c.c;
        EXPECT_EQ(r.LevelDesc(c.c, 3), "") << c.c;
        EXPECT_EQ(r.ColumnStatus(c.c), c.status) << c.c;
        EXPECT_EQ(r.AutoColumnCode(c.c), c.code) << c.c;
    }
    EXPECT_EQ(r.FactorName(20), "kept") << "columns beyond the array are left alone";

    // Without noise factors the design is finished, so this call also names the array and sets the
    // edit mode for the grid that opens next.
    EXPECT_EQ(RankedDesignNextScreen(r, 0), ScreenCode::FactorGrid);
    EXPECT_EQ(r.CurrentArrayName, "L16");
    EXPECT_EQ(r.EditMode, "AUTO");
    EXPECT_EQ(r.EditArray, "INNER");

    // With noise factors the noise screen comes first, and the record is left as it was: no array
    // name, no edit mode, and the pending mark keeps the value set here.
    ExperimentRecord noisy;
    noisy.OuterDesignPending = -1;
    EXPECT_EQ(RankedDesignNextScreen(noisy, 3), ScreenCode::nosfactdsn1);
    EXPECT_EQ(noisy.CurrentArrayName, "");
    EXPECT_EQ(noisy.EditMode, "");
    EXPECT_EQ(noisy.OuterDesignPending, -1);
}

TEST(RankedReview, AnArraySmallerThanThePlacementTakesOnlyItsOwnColumns) {
    // The four-factor design reaches column 12; written on the L8, S (column 8) and R x S (column 12) find
    // no column there and columns 6 and 7 are unused.
    RankedDesignState s = WithFactors({"P", "Q", "R", "S"});
    PlaceRankedInteractions(s, Pairs({{"P", "Q"}, {"R", "S"}, {"P", "R"}}), InstalledTable());
    ExperimentRecord r;
    // MarkUnusedColumns was not run, so the write itself has to name the empty columns 6 and 7 as
    // unused.
    WriteRankedDesign(r, s, 8);
    EXPECT_EQ(r.NumTrials, 8);
    EXPECT_EQ(r.NumColumns, 7);
    EXPECT_EQ(r.ColumnStatus.Hi(), 8);
    const char* const names[] = {"P", "Q", "P x Q", "R", "P x R", "COLUMN UNUSED", "COLUMN UNUSED"};
    const int status[] = {2, 2, 1, 2, 1, 0, 0};
    for (int c = 1; c <= 7; ++c) {
        EXPECT_EQ(r.FactorName(c), names[c - 1]) << c;
        EXPECT_EQ(r.ColumnStatus(c), status[c - 1]) << c;
    }
    EXPECT_EQ(r.FactorName(8), "");
    EXPECT_EQ(r.FactorName(12), "");
}

// An interaction whose factors' names together pass what the file keeps of a name is named by the factors'
// columns, which a save keeps whole; a shorter pair keeps the names.
TEST(RankedReview, LongNamesNameTheInteractionByItsColumns) {
    // Joined with " x ", the first two names make 11 + 3 + 11 = 25 characters, past the 17 kept of
    // a name. The first and third make 11 + 3 + 1 = 15 and fit.
    RankedDesignState s = WithFactors({"A: Factor A", "B: Factor B", "C"});
    PlaceRankedInteractions(s, Pairs({{"A: Factor A", "B: Factor B"}, {"A: Factor A", "C"}}),
                            InstalledTable());
    const std::map<std::string, int> col = FactorColumns(s);
    const int rows = ArrayRowsForColumn(HighestUsedColumn(s));
    MarkUnusedColumns(s, rows - 1);
    ExperimentRecord r;
    WriteRankedDesign(r, s, rows);
    const int ab = s.NewAutoInteractions(1).Column, ac = s.NewAutoInteractions(2).Column;
    // Both interactions must have been placed before their columns serve as an index; 0 would mean
    // there is no column to look at.
    ASSERT_GT(ab, 0);
    ASSERT_GT(ac, 0);
    EXPECT_EQ(r.FactorName(ab), "INTER COLS " + std::to_string(col.at("A: Factor A")) + " x " +
                                    std::to_string(col.at("B: Factor B")));
    EXPECT_EQ(r.FactorName(ac), "A: Factor A x C");
    // Only the record gets the short form; the placement state keeps the full names even after the
    // write.
    EXPECT_EQ(s.NewAutoColumnContent(ab), "A: Factor A x B: Factor B") << "the review shows the names";
}

}  // namespace
}  // namespace kv
