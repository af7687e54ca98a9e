// The set-up rules of a dynamic characteristic: the count ranges, the typed texts, the levels check, the
// reference level and the fitting of the results to the dynamic sample count.
#include "dynamic/dynamic_setup.h"

#include <gtest/gtest.h>

#include <cmath>

#include "dynamic/dynamic_fixture.h"

namespace kv {
namespace {

// The limit is the whole part of 120 / (signals * noises): 7 x 3 is 21 cells, and 5 results make
// 105 samples where 6 would make 126. At the largest counts, 12 x 10, just one result is left.
TEST(DynamicCounts, ResultsPerCellAreLimitedTo120SamplesAndStoredCountsComeIntoRange) {
    struct Case {
        int s, n, limit;
    };
    for (const Case c : {Case{2, 1, 60}, Case{7, 3, 5}, Case{5, 5, 4}, Case{12, 10, 1}, Case{3, 2, 20}})
        EXPECT_EQ(ResultsPerCellLimit(c.s, c.n), c.limit) << c.s << " x " << c.n;

    // Signals are held to 2 to 12 and noises to 1 to 10 before the limit for the results is taken
    // from them. With the raw 20 x 30 the limit would be 120 / 600, which is 0; from 12 x 10 it is
    // 1. A result count of 0 or less comes up to 1.
    struct Stored {
        int s, n, r;
        DynamicCounts expected;
    };
    for (const Stored c :
         {Stored{4, 2, 3, {4, 2, 3}}, Stored{0, 0, 0, {2, 1, 1}}, Stored{20, 30, 50, {12, 10, 1}},
          Stored{4, 2, 200, {4, 2, 15}}, Stored{-5, 3, -1, {2, 3, 1}}}) {
        const DynamicCounts got = CountsWithinRanges(c.s, c.n, c.r);
        EXPECT_EQ(got.Signals, c.expected.Signals) << c.s;
        EXPECT_EQ(got.Noises, c.expected.Noises) << c.n;
        EXPECT_EQ(got.PerCell, c.expected.PerCell) << c.r;
    }
}

TEST(DynamicTexts, KeyRulesHoldTheBoxesToWhatTheFileKeeps) {
    // The key is judged against the text as it stands before the key goes in. Backspace (8) must
    // pass as well, or a full box could not be corrected.
    const struct {
        std::string text;
        int key;
        bool accepted;
    } values[] = {
        {"12", '5', true},      {"12", '.', true},        {"1.2", '.', false},  // one decimal point
        {"12", '-', false},                                                     // values are not negative
        {"12", 'e', false},     {"123456789", '1', true},                       // as many as are typed
        {"123456789", 8, true},
    };
    for (const auto& c : values)
        EXPECT_EQ(SignalValueKeyAccepted(c.text, c.key), c.accepted) << c.text << c.key;

    // The texts: `before` and `after` the place the key goes.
    using Rule = bool (*)(const TextAroundKey&, int);
    // The function pointer lets one table run all three text rules, so the same key can be
    // compared between them: 0xE9 and the asterisk are refused in a description but accepted in a
    // system text.
    struct Case {
        Rule rule;
        std::string before, after;
        int key;
        bool accepted;
    };
    // The length counts the text on both sides of the key: 29 characters before and one after are
    // already 30, so a description is full. A noise level is full at 15. Delete (127) passes in a
    // full box, while a tab (9) is refused. A blank is refused only where nothing stands before
    // it, even if text follows.
    const Case cases[] = {
        {DescriptionKeyAccepted, "Load", "", ' ', true},
        {DescriptionKeyAccepted, "Load", "", ',', true},  // the file quotes the line
        {DescriptionKeyAccepted, "Load", "", '*', false},
        {DescriptionKeyAccepted, "Load", "", '"', false},
        {DescriptionKeyAccepted, "Load", "", 9, false},
        {DescriptionKeyAccepted, "", "", ' ', false},  // the file drops a leading blank
        {DescriptionKeyAccepted, "", "Load", ' ', false},
        {DescriptionKeyAccepted, "Lo", "ad", ' ', true},
        {DescriptionKeyAccepted, "Load", "", 0x2713, false},  // no Windows-1252 form
        {DescriptionKeyAccepted, "Load", "", 0xE9, false},    // the keyboard's standard set only
        {DescriptionKeyAccepted, std::string(29, 'x'), "", 'y', true},
        {DescriptionKeyAccepted, std::string(30, 'x'), "", 'y', false},
        {DescriptionKeyAccepted, std::string(29, 'x'), "y", 'y', false},
        {DescriptionKeyAccepted, std::string(30, 'x'), "", 127, true},
        {NoiseLevelKeyAccepted, std::string(14, 'x'), "", 'y', true},
        {NoiseLevelKeyAccepted, std::string(15, 'x'), "", 'y', false},
        {NoiseLevelKeyAccepted, "", "", ' ', false},
        {SystemTextKeyAccepted, "Drift ", "", 0xE9, true},  // the file holds it
        {SystemTextKeyAccepted, "Drift ", "", 0x2713, false},
        {SystemTextKeyAccepted, "Drift ", "", 0x6E29, false},
        {SystemTextKeyAccepted, "Drift", "", '"', false},
        {SystemTextKeyAccepted, "Drift", "", ',', true},
        {SystemTextKeyAccepted, "Drift", "", '*', true},
        {SystemTextKeyAccepted, "", "", ' ', false},
        {SystemTextKeyAccepted, std::string(200, 'x'), "", 'y', true},  // no length limit
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rule({c.before, c.after}, c.key), c.accepted)
            << c.before << "|" << c.after << " + " << c.key;
    // The refusal texts give the reason for a key that the matching rule turns down, and take just
    // the text before the key.
    EXPECT_EQ(SystemTextKeyRefusal("Drift ", 0x2713), "the experiment file cannot hold this character");
    EXPECT_EQ(DescriptionKeyRefusal("", ' '), "the experiment file drops the blanks at the start of a text");
}

// One empty cell is enough for a refusal, whether it is a signal value or a noise name. Falling
// values are a separate outcome that still carries the numbers, so that they can be sorted.
TEST(DynamicLevels, EmptyCellsAreRefusedFallingValuesAskedAndEqualOnesPass) {
    EXPECT_EQ(CheckLevels({"1", "", "3"}, {"Low"}).Check, LevelsCheck::EmptyCell);
    EXPECT_EQ(CheckLevels({"1", "2"}, {"Low", ""}).Check, LevelsCheck::EmptyCell);

    // Not const, because the sort works on the outcome's own values.
    LevelsOutcome falling = CheckLevels({"3", "1", "2"}, {"Low"});
    EXPECT_EQ(falling.Check, LevelsCheck::Descending);
    SortSignalValues(falling.Values);
    EXPECT_EQ(falling.Values, (std::vector<double>{1, 2, 3}));

    // Each value is compared with the one before it: 1 after 1 passes, and it is the 0 in third
    // place that makes the list falling.
    const LevelsOutcome equal = CheckLevels({"1", "1", "0", "2.5"}, {"Low"});
    EXPECT_EQ(equal.Check, LevelsCheck::Descending) << "0 after 1 falls";
    const LevelsOutcome ok = CheckLevels({"0", "1", "1", "2.5"}, {"Low"});
    EXPECT_EQ(ok.Check, LevelsCheck::Ok);
    EXPECT_EQ(ok.Values, (std::vector<double>{0, 1, 1, 2.5}));
    // A cell is read whole: a lone point is no level, never 0.
    const LevelsOutcome point = CheckLevels({"1", "1", ".", "2.5"}, {"Low"});
    // The outcome differs from an empty cell and from falling values, and leaves no values behind,
    // not even the two good ones before the point. The refusal counts levels from 1, so index 2 is
    // named level 3.
    EXPECT_EQ(point.Check, LevelsCheck::NotANumber);
    EXPECT_EQ(point.Refusal, "Signal level 3: \".\" is not a number. Enter a number.");
    EXPECT_TRUE(point.Values.empty());
}

// The last argument of the two functions is the level count before the change. The record already
// holds the new count, so without it a new level could not be told from a stored one.
TEST(DynamicLevels, TheLevelsScreenStartsFromTheStoredLevelsOfThePreviousCounts) {
    auto r = testing::DynamicRecord({1, 2, 3, 4, 5}, 3, 1, 1);
    // Marks a level without a value in the middle of the list, to show that the gap stays at its
    // own place.
    r->SignalValue(4) = kSignalUnset;
    r->NoiseLevelName.ReDim(1, 3);
    r->NoiseLevelName(1) = "Cold";
    r->NoiseLevelName(2) = "Hot";

    // Fewer levels now: the first ones are kept.
    r->NumSignalLevels = 3;
    EXPECT_EQ(SignalCellsToShow(*r, true, 5), (std::vector<std::string>{"1", "2", "3"}));
    // More levels now: the new ones start empty, as does a level without a value.
    r->NumSignalLevels = 6;
    // Cell 4 is empty because its value is unset, cell 6 because it lies beyond the previous five.
    EXPECT_EQ(SignalCellsToShow(*r, true, 5), (std::vector<std::string>{"1", "2", "3", "", "5", ""}));
    // With the flag false the stored levels are ignored, and the result is as many empty cells as
    // the new count.
    EXPECT_EQ(SignalCellsToShow(*r, false, 5), std::vector<std::string>(6));
    r->NumNoiseLevels = 4;
    // The third name was never filled in and the fourth level is new; both show as empty.
    EXPECT_EQ(NoiseCellsToShow(*r, true, 3), (std::vector<std::string>{"Cold", "Hot", "", ""}));

    // The arrays still have the old sizes, 5 and 3, and storing must resize them to the 6 and 4
    // levels passed in.
    StoreLevels(*r, {0.5, 1, 2, 2, 4, 8}, {"A", "B", "C", "D"}, "Load", "Temperature");
    EXPECT_EQ(r->SignalValue.Hi(), 6);
    EXPECT_EQ(r->SignalValue(1), 0.5);
    EXPECT_EQ(r->NoiseLevelName.Hi(), 4);
    EXPECT_EQ(r->NoiseLevelName(4), "D");
    EXPECT_EQ(r->SignalName, "Load");
    EXPECT_TRUE(AllLevelsDefined(*r));
    EXPECT_EQ(SignalCellsToShow(*r, true, 6).front(), "0.5");
    // A single noise level without a name is enough to make the levels incomplete.
    r->NoiseLevelName(2).clear();
    EXPECT_FALSE(AllLevelsDefined(*r));
}

// The record keeps the reference as a float but the levels as doubles, so a plain comparison would
// miss 1.23456789 once it has been stored. Comparing in single precision finds it, and still keeps
// 1.2346 apart, since floats near 1.2 lie about 0.0000001 from each other.
TEST(DynamicReference, AStoredReferenceFindsItsLevelAfterSinglePrecision) {
    auto r = testing::DynamicRecord({0, 1.23456789, 5, 10, 1e7 + 1}, 1, 1, 2);
    struct Case {
        double reference;
        int level;  // 0: none
    };
    const Case cases[] = {
        {5, 3},
        {5.0, 3},
        {7, 0},
        {0, 1},                               // a first level of 0 is a reference like any other
        {static_cast<float>(1.23456789), 2},  // the level as the file keeps the reference
        {static_cast<float>(1e7 + 1), 5},     // large values too
        {1.2346, 0},                          // near is not equal
    };
    for (const Case& c : cases) {
        const std::optional<int> level = ReferenceLevelOf(*r, c.reference);
        // Levels count from 1, so 0 is free to stand for no match.
        EXPECT_EQ(level.value_or(0), c.level) << c.reference;
    }
    // Here level and reference hold the same marker and would compare equal, so unset levels have
    // to be left out of the search.
    r->SignalValue(3) = kSignalUnset;
    EXPECT_FALSE(ReferenceLevelOf(*r, kSignalUnset)) << "a level without a value is no reference";
}

TEST(DynamicResults, OnlySamplesBeyondASetCountAreClearedAndTheCountIsNeverRaised) {
    auto r = testing::DynamicRecord({1, 2, 3}, 2, 1, 1);
    r->NumTrials = 2;
    r->NumResultsPerTrial = 12;
    // The value 100 * t + s names its own place, so 206 can only be sample 6 of trial 2. Index 0
    // is filled too, to show that trimming leaves it alone.
    for (int t = 1; t <= 2; ++t)
        for (int s = 0; s <= 12; ++s) r->ResultData(s, t) = static_cast<float>(100 * t + s);
    // 3 x 2 x 1 makes 6 samples against the 12 held. The answer counts samples in one trial, not
    // the 12 over both.
    EXPECT_EQ(SamplesBeyondDynamicCount(*r), 6);
    // Lowers the count to 6 and sets samples 7 to 12 to 0 in both trials.
    TrimResultsToDynamicCount(*r);
    EXPECT_EQ(r->NumResultsPerTrial, 6);
    EXPECT_EQ(r->ResultData(6, 2), 206.f);
    EXPECT_EQ(r->ResultData(7, 2), 0.f);
    EXPECT_EQ(r->ResultData(12, 1), 0.f);
    EXPECT_EQ(r->ResultData(0, 1), 100.f) << "the analysis value is not a sample";

    r->NumResultsPerCell = 3;  // 18 samples: more than the results hold
    EXPECT_EQ(SamplesBeyondDynamicCount(*r), 0);
    // Raising the count to 18 would present samples that were not entered as results, so it stays
    // at 6.
    TrimResultsToDynamicCount(*r);
    EXPECT_EQ(r->NumResultsPerTrial, 6);

    // A new design's counts are still 0: the results the user kept stay.
    r->NumSignalLevels = r->NumNoiseLevels = r->NumResultsPerCell = 0;
    // Zero counts give a product of 0, and taken as a real sample count that would put all six
    // results beyond it.
    EXPECT_EQ(SamplesBeyondDynamicCount(*r), 0);
    TrimResultsToDynamicCount(*r);
    EXPECT_EQ(r->NumResultsPerTrial, 6);
    EXPECT_EQ(r->ResultData(1, 1), 101.f);
}

// Small values change to an exponent of at least two digits. The unset marker is written out like
// any number, so a caller that wants an empty cell for it, as the levels screen does, has to test
// for it first.
TEST(DynamicTexts, NumbersInTheGeneralFormKeepTheirLeadingZero) {
    EXPECT_EQ(GeneralNumberText(0.5), "0.5");
    EXPECT_EQ(GeneralNumberText(-0.25), "-0.25");
    EXPECT_EQ(GeneralNumberText(12), "12");
    EXPECT_EQ(GeneralNumberText(0.000001234), "1.234E-06");
    EXPECT_EQ(GeneralNumberText(kSignalUnset), "-999999");
}

}  // namespace
}  // namespace kv
