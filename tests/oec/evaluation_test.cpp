// The evaluation of samples by several criteria: the worked cases, the checks of the criteria table and of
// the readings, and what reaches the experiment record.
#include "oec/evaluation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/basic/conversions.h"
#include "platform/basic/random.h"

namespace kv {
namespace {

// Grades samples on small hand-made criteria tables and compares the results with values worked
// out by hand. Table and Readings build what EvaluateSample needs for one sample; Work holds the
// readings of whole trials, which EvaluateAll checks and grades together, leaving the values in
// OECValues. WriteEvaluation then carries a successful evaluation into the experiment record, and
// LoadWork brings a stored one back. Several tests send the same readings through EvaluateSample
// and EvaluateAll, because the two must give the same text.
struct Row {
    const char* worst;
    const char* best;
    const char* qc;
    const char* weight;
    bool used = true;
};

// Rows fill the table from 1 in the order given. A row given with used = false keeps its texts but
// has no mark, so a test can show that it is ignored.
CriteriaTable Table(std::initializer_list<Row> rows) {
    CriteriaTable t;
    int k = 0;
    for (const Row& r : rows) {
        ++k;
        t.cell(k, kUsedCol) = r.used ? "X" : "";
        t.cell(k, kDescCol) = "C" + std::to_string(k);
        t.cell(k, kWorstCol) = r.worst;
        t.cell(k, kBestCol) = r.best;
        t.cell(k, kQcCol) = r.qc;
        t.cell(k, kWeightCol) = r.weight;
    }
    return t;
}

// Criteria count from 1, so slot 0 stays empty, and criteria without a reading here hold an empty
// text, which counts as not yet entered. Passing more than kMaxCriteria readings makes at() throw
// instead of writing past the array.
std::array<std::string, kMaxCriteria + 1> Readings(std::initializer_list<std::string> ys) {
    std::array<std::string, kMaxCriteria + 1> a{};
    int k = 0;
    for (const std::string& y : ys) a.at(static_cast<size_t>(++k)) = y;
    return a;
}

TEST(Evaluation, WorkedSamples) {
    struct Case {
        const char* name;
        CriteriaTable table;
        std::array<std::string, kMaxCriteria + 1> readings;
        const char* value;
    };
    // A nominal criterion loses in proportion to the distance from best on either side: with worst
    // 4 and best 10, a reading of 13 is 3 of 6 away and earns 50, and 16 is 6 of 6 away and earns
    // 0. A used criterion without a QC mark earns nothing and the others are not scaled up to make
    // good for it, hence 60 and not 100 in the last case.
    const Case cases[] = {
        // 60 x 0.75 + 40 x (1 - 1.5 / 6)
        {"bigger and smaller", Table({{"0", "10", "B»", "60"}, {"6", "0", "«S", "40"}}),
         Readings({"7.5", "1.5"}), "75"},
        // 1000 x the readings, shifted by a million: the same shares
        {"scaled and shifted",
         Table({{"1000000", "1010000", "B»", "60"}, {"1006000", "1000000", "«S", "40"}}),
         Readings({"1007500", "1001500"}), "75"},
        {"nominal", Table({{"4", "10", "«N»", "100"}}), Readings({"13"}), "50"},
        {"nominal at its far end", Table({{"4", "10", "«N»", "100"}}), Readings({"16"}), "0"},
        {"every reading at its best", Table({{"0", "10", "B»", "60"}, {"6", "0", "«S", "40"}}),
         Readings({"10", "0"}), "100"},
        {"cut, not rounded", Table({{"0", "100", "B»", "100"}}), Readings({"87.349"}), "87.34"},
        {"a sum of exactly 87.35 keeps it", Table({{"0", "100", "B»", "100"}}), Readings({"87.35"}), "87.35"},
        {"unused criterion ignored", Table({{"0", "10", "B»", "100"}, {"0", "1", "B»", "50", false}}),
         Readings({"2.5", ""}), "25"},
        {"used criterion without QC adds nothing", Table({{"0", "10", "B»", "60"}, {"0", "10", "", "40"}}),
         Readings({"10", "5"}), "60"},
    };
    for (const Case& c : cases) {
        const SampleEvaluation e = EvaluateSample(c.table, c.readings);
        EXPECT_EQ(e.value, c.value) << c.name;
        EXPECT_EQ(e.badCriterion, 0) << c.name;
    }
}

TEST(Evaluation, SampleWithoutValue) {
    const CriteriaTable t = Table({{"0", "10", "B»", "50"}, {"4", "10", "«N»", "50"}});
    // A nominal range reaches as far beyond best as worst lies before it, here 10 + 6 = 16, so
    // 16.5 is outside. One such reading takes the value from the whole sample, though criterion 1
    // alone would have earned 25.
    SampleEvaluation e = EvaluateSample(t, Readings({"5", "16.5"}));
    EXPECT_EQ(e.value, "");
    EXPECT_EQ(e.badCriterion, 2);
    EXPECT_EQ(e.badReading, 16.5);
    EXPECT_NE(OutOfRangeText(12.5).find(std::string(62, ' ') + "Problem Result = 12.5"), std::string::npos);

    e = EvaluateSample(t, Readings({"5", ""}));  // not yet entered: no value and nothing to report
    EXPECT_EQ(e.value, "");
    EXPECT_EQ(e.badCriterion, 0);
    e = EvaluateSample(t, Readings({"10.5", "7"}));
    EXPECT_EQ(e.badCriterion, 1);
}

TEST(Evaluation, PercentTotalAddsTheTypedDecimals) {
    EXPECT_EQ(
        PercentTotal(Table({{"0", "1", "B»", "32.1"}, {"0", "1", "B»", "64.2"}, {"0", "1", "B»", "3.7"}})),
        100.0);
    EXPECT_EQ(PercentTotal(Table({{"0", "1", "B»", "60"}, {"0", "1", "B»", "39.5"}})), 99.5);
    EXPECT_EQ(PercentTotal(Table({{"0", "1", "B»", "60"}, {"0", "1", "B»", "40", false}})), 60.0);
    EXPECT_EQ(PercentTotal(CriteriaTable{}), 0.0);
    EXPECT_TRUE(
        WeightsAddUpTo100(PercentTotal(Table({{"0", "1", "B»", "33.33"}, {"0", "1", "B»", "66.67"}}))));
    // The total is cut to two decimals, not rounded: three weights of 33.333 are 99.99, and no 100.
    const double thirds = PercentTotal(
        Table({{"0", "1", "B»", "33.333"}, {"0", "1", "B»", "33.333"}, {"0", "1", "B»", "33.333"}}));
    EXPECT_EQ(thirds, 99.99);
    EXPECT_FALSE(WeightsAddUpTo100(thirds));
    EXPECT_FALSE(WeightsAddUpTo100(99.99));
    EXPECT_FALSE(WeightsAddUpTo100(100.01));
    EXPECT_EQ(PercentText(99.5), "99.5");
    EXPECT_EQ(OverallQC(Table({{"6", "0", "«S", "100"}})), 1);
}

TEST(Evaluation, CriteriaChecks) {
    struct Case {
        const char* name;
        CriteriaTable table;
        int row;
        std::string message;
    };
    // Row 0 with an empty message means that the table passes. Equality matters between worst and
    // best of one row, since their difference is what readings are divided by; rows 1 and 2 may
    // repeat each other's limits. 1.00000001 and 1 differ as typed but are the same number in
    // single precision.
    const Case cases[] = {
        {"consistent", Table({{"0", "10", "B»", "50"}, {"6", "0", "«S", "30"}, {"4", "10", "«N»", "20"}}), 0,
         ""},
        {"equal values name their row",
         Table({{"0", "10", "B»", "50"}, {"0", "10", "B»", "30"}, {"5", "5", "B»", "20"}}), 3,
         EqualValuesText(3)},
        {"equal only as stored", Table({{"1.00000001", "1", "«N»", "100"}}), 1, EqualValuesText(1)},
        {"bigger the wrong way round", Table({{"10", "0", "B»", "100"}}), 1, BiggerOrderText(1)},
        {"smaller the wrong way round", Table({{"0", "6", "«S", "100"}}), 1, SmallerOrderText(1)},
        {"no QC", Table({{"0", "6", "", "100"}}), 1, kNoQcText},
        {"unused rows are not checked", Table({{"0", "10", "B»", "100"}, {"5", "5", "", "", false}}), 0, ""},
    };
    for (const Case& c : cases) {
        const CriteriaCheck r = CheckBestWorst(c.table);
        EXPECT_EQ(r.ok, c.row == 0) << c.name;
        EXPECT_EQ(r.row, c.row) << c.name;
        EXPECT_EQ(r.message, c.message) << c.name;
    }
    EXPECT_NE(EqualValuesText(3).find("Criteria #3 cannot"), std::string::npos);
}

TEST(Evaluation, EditBoxKeys) {
    struct Case {
        int column;
        std::string text;
        int key;
        bool accepted;
    };
    const std::string nineteen(19, 'a');
    // A description holds at most 19 characters once the blanks round it are dropped: 18 letters
    // and a new one pass, 19 and a new one do not. Backspace, key 8, has to pass even when the
    // text is full, or it could not be shortened. Limits take one point and no minus sign after a
    // digit. Column -1 lies outside the criteria table.
    const Case cases[] = {
        {kDescCol, "Taste", 'x', true},
        {kDescCol, "Taste", ' ', true},
        {kDescCol, std::string(18, 'a'), 'b', true},
        {kDescCol, nineteen, 'b', false},
        {kDescCol, nineteen + "  ", 8, true},
        {kDescCol, "  " + std::string(18, 'a'), 'b', true},  // blanks round it do not count
        {kDescCol, std::string(18, 'a') + " ", 'b', false},  // between, they do
        {kDescCol, "Taste", '-', false},
        {kDescCol, "", ' ', false},  // the file drops a leading blank
        {kWorstCol, "", ' ', false},
        {-1, "", ' ', false},
        {kDescCol, "Taste", '_', false},
        {kWorstCol, "12345678", '9', true},
        {kWorstCol, "123456789", '0', true},  // a value takes every key, for Return to judge
        {kWorstCol, "123456789", 8, true},
        {kBestCol, "1.5", '.', false},
        {kBestCol, "15", '.', true},
        {kBestCol, "15", '-', false},
        {kWeightCol, "100.", '5', true},
        {kWeightCol, "100.5", '5', true},
        {-1, "12345678", '9', true},
        {-1, "123456789", '9', true},
        {-1, "1", 'a', false},
        {-1, "1", 13, false},
        {-1, "1", 27, false},
        {-1, "1", 22, false},  // Ctrl+V
        {kUsedCol, "", '?', true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditKeyAccepted(c.column, c.text, c.key), c.accepted)
            << "column " << c.column << " \"" << c.text << "\" key " << c.key;
}

TEST(Evaluation, CriteriaTableMarks) {
    // The marks go round in a ring that includes the blank, so a mark can be removed by stepping
    // on. A text outside the ring is returned unchanged.
    EXPECT_EQ(NextQcText(""), "B»");
    EXPECT_EQ(NextQcText("B»"), "«S");
    EXPECT_EQ(NextQcText("«S"), "«N»");
    EXPECT_EQ(NextQcText("«N»"), "");
    EXPECT_EQ(NextQcText("?"), "?");
    CriteriaTable t = Table({{"0", "10", "B»", "50"}, {"0", "", "B»", "50"}, {"0", "1", "B»", " "}});
    ClearIncompleteCriteria(t);
    EXPECT_TRUE(t.Used(1));
    EXPECT_FALSE(t.Used(2));
    EXPECT_TRUE(t.Used(3));  // a blank weight counts as entered

    OECCriterionRec c;
    c.Used = 1;
    c.Description = "Taste";
    c.Worst = c.Best = 5;
    c.QC = 7;
    ShowCriterion(c, t, 4);
    EXPECT_EQ(t.cell(4, kUsedCol), "X");
    EXPECT_EQ(t.cell(4, kWorstCol), "");
    EXPECT_EQ(t.cell(4, kBestCol), "");
    EXPECT_EQ(t.cell(4, kQcCol), "");
    EXPECT_EQ(t.cell(4, kWeightCol), "");
}

// Trials 1..2 of two criteria, readings per sample.
struct Work {
    // With these two criteria the readings 7.5 and 1.5 used below earn 60 x 0.75 + 40 x 0.75 = 75,
    // both well inside their ranges.
    CriteriaTable table = Table({{"0", "10", "B»", "60"}, {"6", "0", "«S", "40"}});
    OecWork w;
    Work(int trials, int sampleColumns) {
        w.NumTrials = static_cast<int16_t>(trials);
        w.SampleColumns = static_cast<int16_t>(sampleColumns);
    }
    // The trial comes first here, while ValuesArray is indexed by criterion, sample and trial.
    void Sample(int t, int s, const std::string& a, const std::string& b) {
        w.ValuesArray(1, s, t) = a;
        w.ValuesArray(2, s, t) = b;
    }
};

TEST(Evaluation, ReturnRefusesGapsAndReadingsOutOfRange) {
    Work x(2, 120);
    // Trial 1 gets four samples and trial 2 three. The highest sample entered in one trial is
    // expected in the other too, so the gap reported is sample 4 of trial 2.
    for (int s = 1; s <= 4; ++s) x.Sample(1, s, "7.5", "1.5");
    for (int s = 1; s <= 3; ++s) x.Sample(2, s, "7.5", "1.5");
    Evaluation e = EvaluateAll(x.table, x.w, 0);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.message.rfind("Sample 4, trial 2 has not been entered.", 0), 0u);

    x.Sample(2, 4, "7.5", "6.5");
    e = EvaluateAll(x.table, x.w, 0);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.message, ReadingOutOfRangeText(2, 4, 2, "6.5"));

    // With an outer array of 8 runs every run becomes a result, so every run needs its readings.
    x.Sample(2, 4, "7.5", "1.5");
    x.w.SampleColumns = 8;
    e = EvaluateAll(x.table, x.w, 8);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.message.rfind("Sample 5, trial 1 ", 0), 0u);

    // Best now equals worst, so the criteria table itself is refused, and focusRow names the row
    // of the criterion at fault.
    x.table.cell(2, kBestCol) = "6";
    e = EvaluateAll(x.table, x.w, 0);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.focusRow, 2);
}

// A reading typed on a boundary of its criterion's range is in it, whatever the binary values of the three
// decimals: a nominal reading on best +/- |best - worst| (10008.4 + 5.2 = 10013.6, which in binary lies
// above the sum) grades 0, on the sample's line and on Return alike; readings truly outside are refused.
TEST(Evaluation, AReadingOnItsBoundaryIsInRange) {
    // For 10010.999 the distance from best is 2.599 of 5.2, which leaves 50.019 and is cut to
    // 50.01. The row near .01 is the first one divided by a million: its whole range is .0000052,
    // so a fixed tolerance that suits values near 10000 could swallow it.
    const struct {
        const char *worst, *best, *qc, *reading;
        const char* value;  // nullptr: out of range
    } cases[] = {
        {"10003.2", "10008.4", "«N»", "10013.6", "0"},
        {"10003.2", "10008.4", "«N»", "10003.2", "0"},
        {"10003.2", "10008.4", "«N»", "10010.999", "50.01"},
        {"10003.2", "10008.4", "«N»", "10013.61", nullptr},
        {"10003.2", "10008.4", "«N»", "10003.19", nullptr},
        {"10008.4", "10003.2", "«N»", "9998", "0"},
        {"10008.4", "10003.2", "«N»", "9997.99", nullptr},
        {".0100032", ".0100084", "«N»", ".0100136", "0"},
        {"-10003.2", "-10008.4", "«N»", "-10013.6", "0"},
        {"10003.2", "10008.4", "B»", "10008.4", "100"},
        {"10003.2", "10008.4", "B»", "10008.41", nullptr},
        {"10008.4", "10003.2", "«S", "10008.4", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.worst) + " " + c.best + " " + c.reading);
        const CriteriaTable table = Table({{c.worst, c.best, c.qc, "100"}});
        const SampleEvaluation one = EvaluateSample(table, Readings({c.reading}));
        EXPECT_EQ(one.value, c.value ? c.value : "");
        EXPECT_EQ(one.badCriterion, c.value ? 0 : 1);
        Work x(1, 1);
        x.table = table;
        x.w.ValuesArray(1, 1, 1) = c.reading;
        const Evaluation all = EvaluateAll(x.table, x.w, 0);
        EXPECT_EQ(all.ok, c.value != nullptr) << all.message;
        if (all.ok) {
            EXPECT_EQ(x.w.OECValues(1, 1), c.value);
        }
    }
}

TEST(Evaluation, ReturnWritesEverythingOrNothing) {
    ExperimentRecord r;
    r.NumTrials = 2;
    r.ResultData(5, 1) = 42;       // beyond the samples written: kept
    r.ResultData(0, 1) = 3;        // the per-trial value: kept
    r.OECReadings(1, 4, 2) = "9";  // a sample erased on the screen since it was stored: erased here too
    OECCriterionRec old;
    old.Description = "old";
    r.OECCriterion(7) = old;

    Work x(2, 120);
    // The gap in rows 3 and 4 tells the last used row from the number of used rows: numCriteria
    // has to be 5, not 3, or criterion 5 would be lost from the record.
    x.table = Table({{"0", "10", "B»", "60"},
                     {"6", "0", "«S", "30"},
                     {"", "", "", "", false},
                     {"", "", "", "", false},
                     {"0", "1", "B»", "10"}});
    for (int t = 1; t <= 2; ++t)
        for (int s = 1; s <= 3; ++s) {
            x.Sample(t, s, "7.5", "1.5");
            // Criterion 5 adds its 10 to the third sample alone: 45 + 22.5 = 67.5 for samples 1
            // and 2, and 77.5 for sample 3. The "0" is a reading at the worst value, not a missing
            // one.
            x.w.ValuesArray(5, s, t) = s == 3 ? "1" : "0";
        }
    const Evaluation e = EvaluateAll(x.table, x.w, 0);
    ASSERT_TRUE(e.ok) << e.message;
    EXPECT_EQ(e.lastSample, 3);
    EXPECT_EQ(e.numCriteria, 5);
    EXPECT_EQ(x.w.OECValues(3, 2), "77.5");  // the last sample too
    // Results and criteria beyond those written stay as they were, but readings beyond the last
    // sample are blanked, so an erased sample does not linger in the record.
    WriteEvaluation(x.w, e, r);
    EXPECT_EQ(r.OECActive, -1);
    EXPECT_EQ(r.NumResultsPerTrial, 3);
    EXPECT_EQ(r.NumCriteria, 5);
    EXPECT_FLOAT_EQ(r.ResultData(1, 1), 67.5f);
    EXPECT_FLOAT_EQ(r.ResultData(3, 2), 77.5f);
    EXPECT_FLOAT_EQ(r.ResultData(5, 1), 42);
    EXPECT_FLOAT_EQ(r.ResultData(0, 1), 3);
    EXPECT_EQ(r.OECReadings(5, 3, 2), "1");
    EXPECT_EQ(r.OECReadings(1, 4, 2), "");
    EXPECT_EQ(r.OECCriterion(1).QC, kQcBigger);
    EXPECT_FLOAT_EQ(r.OECCriterion(2).Worst, 6);
    EXPECT_EQ(r.OECCriterion(7).Description, "old");
}

// The value shown as a sample is typed in and the value Return writes are computed two ways (from the
// criteria table's texts and from the stored criteria); they must agree on awkward decimals and large
// numbers.
TEST(Evaluation, ScreenAndReturnAgree) {
    struct Case {
        CriteriaTable table;
        double lo1, hi1, lo2, hi2;
    };
    // The limits lo and hi span what each criterion accepts. For the nominal one that is 1000001 -
    // 2 = 999999 up to 1000003, twice the distance between worst and best. Readings drawn between
    // them are in range, so a refusal below is a failure.
    const Case cases[] = {
        {Table({{"0.1", "0.7", "B»", "33.3"}, {"9.9", "0.3", "«S", "66.7"}}), 0.1, 0.7, 0.3, 9.9},
        {Table({{"1000000", "1010000", "B»", "12.5"}, {"1000003", "1000001", "«N»", "87.5"}}), 1000000,
         1010000, 999999, 1000003},
    };
    Randomize(5);
    for (const Case& c : cases) {
        Work x(4, 30);
        x.table = c.table;
        for (int t = 1; t <= 4; ++t)
            for (int s = 1; s <= 30; ++s)
                x.Sample(t, s, CStr(c.lo1 + (c.hi1 - c.lo1) * Rnd()), CStr(c.lo2 + (c.hi2 - c.lo2) * Rnd()));
        const Evaluation e = EvaluateAll(x.table, x.w, 0);
        ASSERT_TRUE(e.ok) << e.message;
        for (int t = 1; t <= 4; ++t)
            for (int s = 1; s <= 30; ++s) {
                const SampleEvaluation one =
                    EvaluateSample(x.table, Readings({x.w.ValuesArray(1, s, t), x.w.ValuesArray(2, s, t)}));
                EXPECT_EQ(one.value, x.w.OECValues(s, t)) << t << "," << s;
                const double v = Val(one.value);
                EXPECT_TRUE(v >= 0 && v <= 100) << v;
            }
    }
}

// Terms whose decimal sum lies on a hundredth: the value is that sum (10 x .72 + 90 x .01 = 8.1), never the
// 8.099999 a single-precision running sum holds, in any unit and on the screen and on Return alike.
TEST(Evaluation, ADecimalSumOnABoundaryIsKept) {
    // The first four rows are one case in different units: 0.72 of the way on a weight of 10 and
    // 0.01 on a weight of 90. In the third the second criterion runs downward, and 10009.9 is 0.1
    // of 10 away from its worst value.
    const struct {
        CriteriaTable table;
        const char *a, *b, *value;
    } cases[] = {
        {Table({{"0", "10", "B»", "10"}, {"0", "10", "B»", "90"}}), "7.2", ".1", "8.1"},
        {Table({{"100", "110", "B»", "10"}, {"100", "110", "B»", "90"}}), "107.2", "100.1", "8.1"},
        {Table({{"10000", "10010", "B»", "10"}, {"10010", "10000", "«S", "90"}}), "10007.2", "10009.9",
         "8.1"},
        {Table({{"0", ".001", "B»", "10"}, {"0", ".001", "B»", "90"}}), ".00072", ".00001", "8.1"},
        {Table({{"0", "10", "B»", "33.3"}, {"0", "10", "B»", "33.3"}, {"0", "10", "B»", "33.4"}}), "10", "10",
         "100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a);
        // The third reading serves the table with three criteria. In the others row 3 is unused,
        // so the extra 10 must neither count nor be refused.
        std::array<std::string, kMaxCriteria + 1> readings = Readings({c.a, c.b, "10"});
        EXPECT_EQ(EvaluateSample(c.table, readings).value, c.value);
        Work x(1, 1);
        x.table = c.table;
        x.Sample(1, 1, c.a, c.b);
        x.w.ValuesArray(3, 1, 1) = "10";
        ASSERT_TRUE(EvaluateAll(x.table, x.w, 0).ok);
        EXPECT_EQ(x.w.OECValues(1, 1), c.value);
    }
}

// One column makes the first sample also the last, so a loop that stops short of the last sample
// would leave no value. Both readings are at their best: 60 + 40 = 100.
TEST(Evaluation, SingleSampleColumnIsComputed) {
    Work x(1, 1);
    x.Sample(1, 1, "10", "0");
    ASSERT_TRUE(EvaluateAll(x.table, x.w, 0).ok);
    EXPECT_EQ(x.w.OECValues(1, 1), "100");
}

TEST(Evaluation, SampleColumns) {
    ExperimentRecord r;
    EXPECT_EQ(SampleColumnsOf(r), 120);
    r.NumOuterTrials = 8;
    EXPECT_EQ(SampleColumnsOf(r), 8);
    // Results per cell take precedence over the 8 outer runs still set, and signal and noise
    // levels then multiply them: 3 x 2 x 2 = 12.
    r.NumResultsPerCell = 2;
    EXPECT_EQ(SampleColumnsOf(r), 2);
    r.NumSignalLevels = 3;
    r.NumNoiseLevels = 2;
    EXPECT_EQ(SampleColumnsOf(r), 12);
    // 30 x 3 x 2 would be 180 columns and is held at 120.
    r.NumSignalLevels = 30;
    r.NumNoiseLevels = 3;
    EXPECT_EQ(SampleColumnsOf(r), 120);
}

TEST(Evaluation, LoadShowsStoredDataOnlyWithResults) {
    ExperimentRecord r;
    r.NumTrials = 2;
    r.OECActive = -1;
    r.NumCriteria = 1;
    r.OECCriterion(1) = {1, "Taste", 0, 10, kQcBigger, 100};
    r.OECReadings(1, 2, 2) = "7";
    r.ResultData(2, 2) = 70;
    OecWork w;
    CriteriaTable t;
    EXPECT_FALSE(LoadWork(r, w, t));  // no result per trial: the screen opens blank
    EXPECT_EQ(t.cell(1, kDescCol), "");
    r.NumResultsPerTrial = 2;
    ASSERT_TRUE(LoadWork(r, w, t));
    EXPECT_EQ(t.cell(1, kDescCol), "Taste");
    EXPECT_EQ(t.cell(1, kQcCol), "B»");
    EXPECT_EQ(t.cell(1, kWeightCol), "100");
    EXPECT_EQ(w.ValuesArray(1, 2, 2), "7");
    EXPECT_EQ(w.OECValues(2, 2), "70");
    EXPECT_EQ(w.ResultsCount, 2);
}

TEST(Evaluation, DummyReadingsStayInRange) {
    struct Case {
        double worst, best;
        std::set<float> allowed;
    };
    // Whole numbers inside the limits are given where there are some; 10 is missing from the first
    // two sets because the fraction passed in stays below 1. Between 0.2 and 0.8 there is no whole
    // number, and 0.2 itself is given.
    const Case cases[] = {
        {0, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {10, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {0.5, 2.5, {1, 2}},
        {0.2, 0.8, {0.2f}},
    };
    for (const Case& c : cases)
        for (int i = 0; i < 200; ++i) {
            const float v = DummyReadingFor(c.worst, c.best, static_cast<float>(i) / 200);
            EXPECT_TRUE(c.allowed.count(v)) << c.worst << ".." << c.best << " gave " << v;
        }

    Randomize(7);
    Work x(3, 120);
    x.table = Table({{"0.5", "2.5", "B»", "100"}, {"0", "10", "B»", "0", false}});
    x.w.ValuesArray(2, 2, 1) = "keep";
    // With true the call fills samples 2 and 3 of the used criterion; with false, further down, it
    // blanks the samples named. Sample 1 and the reading of the unused criterion must be left
    // alone by both.
    FillSelectedReadings(x.table, x.w, 2, 3, true);
    for (int t = 1; t <= 3; ++t) {
        EXPECT_EQ(x.w.ValuesArray(1, 1, t), "");
        for (int s = 2; s <= 3; ++s)
            EXPECT_TRUE(EvaluateSample(x.table, Readings({x.w.ValuesArray(1, s, t)})).badCriterion == 0);
    }
    FillSelectedReadings(x.table, x.w, 3, 3, false);
    EXPECT_EQ(x.w.ValuesArray(1, 3, 2), "");
    EXPECT_NE(x.w.ValuesArray(1, 2, 2), "");
    EXPECT_EQ(x.w.ValuesArray(2, 2, 1), "keep");
}

TEST(Evaluation, SampleRangeDialogCheck) {
    struct Case {
        const char *start, *end;
        int n, outer;
        RangeVerdict verdict;
        bool notice;
        int s, e;
    };
    // Numbers with a fraction are rounded, halves to the even neighbour, so 2.5 becomes 2 and 3.5
    // becomes 4. A failed check returns 0 for both ends, whatever was typed. An end past the last
    // sample is refused for 9 of 8 and for 121 of 120 alike, but of the two the notice comes up
    // just for the one with an outer array.
    const Case cases[] = {
        {"1", "3", 120, 0, RangeVerdict::Ok, false, 1, 3},
        {"2.5", "3.5", 120, 0, RangeVerdict::Ok, false, 2, 4},
        {"0.4", "3", 120, 0, RangeVerdict::Ok, false, 0, 3},
        {"1", "120", 120, 0, RangeVerdict::Ok, false, 1, 120},
        {"0", "3", 120, 0, RangeVerdict::NotAcceptable, false, 0, 0},
        {"-3", "3", 120, 0, RangeVerdict::NotAcceptable, false, 0, 0},
        {"abc", "3", 120, 0, RangeVerdict::NotAcceptable, false, 0, 0},
        {"1", "121", 120, 0, RangeVerdict::NotAcceptable, false, 0, 0},
        {"1", "9", 8, 8, RangeVerdict::NotAcceptable, true, 0, 0},
        {"", "3", 120, 0, RangeVerdict::Missing, false, 0, 0},
        {"1", "", 120, 0, RangeVerdict::Missing, false, 0, 0},
        {"5", "3", 120, 0, RangeVerdict::EndBeforeStart, false, 0, 0},
        {"1e999", "3", 120, 0, RangeVerdict::NotAcceptable, false, 0, 0},
    };
    for (const Case& c : cases) {
        const RangeCheck r = CheckSampleRange(c.start, c.end, c.n, static_cast<int16_t>(c.outer));
        EXPECT_EQ(r.verdict, c.verdict) << c.start << ".." << c.end;
        EXPECT_EQ(r.outerNotice, c.notice) << c.start << ".." << c.end;
        EXPECT_EQ(r.start, c.s) << c.start;
        EXPECT_EQ(r.end, c.e) << c.end;
    }
}

}  // namespace
}  // namespace kv
