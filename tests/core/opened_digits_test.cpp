// An experiment file (made or edited by hand or by a script) whose results, or other values the record keeps
// as singles, hold more digits than a single keeps: the reader keeps the nearest singles, counts them and
// names the first, for the main screen to tell once; the file is left as it is, and a save writes the values
// as kept. The figures kept were taken from an independent single-precision reference (Python's struct
// module, then seven significant digits).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/experiment_file.h"
#include "core/kept_digits.h"
#include "file_test_support.h"

namespace kv {
namespace {

using test::FreshRecord;
using test::OpenPath;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// `bytes` with its one occurrence of `from` replaced by `to`.
std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
    const size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    EXPECT_EQ(bytes.find(from, at + 1), std::string::npos) << from;
    return at == std::string::npos ? bytes : bytes.replace(at, from.size(), to);
}

// What a reading counted: the results not kept as written among those looked at, and the other values.
void ExpectCounted(const ReadOutcome& read, int notKept, int checked, int values) {
    EXPECT_TRUE(read) << read.reason;
    EXPECT_EQ(read.digits.count, notKept);
    EXPECT_EQ(read.digits.checked, checked);
    EXPECT_EQ(read.values.count, values);
}

// The fixtures hold an L4 of three results per trial, in the current layout and in the older one: trial 1
// 3000000001.5, 3000000002 and 3000000003.5 (each kept as 3E+09, so the trial's deviation would be 0),
// trial 2 1.5773503 (kept as 1.57735), 1.25 and 2 (kept as written), trial 3 9090709000 (seven digits that
// a single cannot hold: 9.09071E+09), 5 and 6, trial 4 7, 8 and 9.
TEST(ExperimentFileDigits, ResultsWithMoreDigitsAreKeptCountedAndTheFirstNamedWithTheFileLeftAsItIs) {
    for (const char* name : {"digits.kvw", "digits.kv4"}) {
        SCOPED_TRACE(name);
        TempDir dir;
        const std::string path = dir / name;
        const std::string bytes = ReadBytes(test::Fixture(name));
        WriteBytes(path, bytes);
        auto r = FreshRecord();
        const OpenOutcome read = OpenPath(*r, path);
        ExpectCounted(read, 5, 12, 0);
        EXPECT_EQ(
            NotKeptOnOpenText(read),
            "5 of the 12 results cannot be kept as written: a result holds about seven significant "
            "digits, and is kept as the nearest figure it can hold. The first, in trial 1, sample 1, "
            "reads \"3000000001.5\" and is kept as 3E+09. Results that differ only beyond their seventh "
            "significant digit are kept, and analysed, as equal: to keep their differences, enter each "
            "in other units or less a value common to all.\n\nThe file " +
                std::string(name) +
                " is left as it is: saving the experiment writes these values as they are kept.");
        for (int s = 1; s <= 3; ++s) EXPECT_EQ(r->ResultData(s, 1), 3e9f) << s;
        EXPECT_EQ(r->ResultData(1, 2), 1.5773503f);
        EXPECT_EQ(r->ResultData(2, 2), 1.25f);
        EXPECT_EQ(r->ResultData(1, 3), 9090709000.0f);

        // Opening changed nothing on disk, and an experiment just opened holds no change to save.
        EXPECT_EQ(ReadBytes(path), bytes);
        EXPECT_FALSE(HasUnsavedChanges(*r, *FreshRecord()));

        // A save writes the results as they are kept; read back, nothing more is told.
        const std::string saved = dir / "saved.kvw";
        ASSERT_TRUE(WriteExperimentFile(*r, saved));
        EXPECT_NE(ReadBytes(saved).find("\r\n 3E+09 \r\n 3E+09 \r\n 3E+09 \r\n"), std::string::npos);
        const OpenOutcome again = OpenPath(*FreshRecord(), saved);
        ASSERT_TRUE(again);
        EXPECT_EQ(again.digits.count, 0);
        EXPECT_EQ(NotKeptOnOpenText(again), "");
    }
}

// One value written at trial 2, sample 1 of the current layout, as a script might write it.
TEST(ExperimentFileDigits, EachResultIsJudgedByTheDecimalItsSingleShows) {
    const struct {
        const char* written;
        const char* keptAs;  // empty: kept as written
    } cases[] = {
        {"3000000002", "3E+09"},
        {"1.5773503", "1.57735"},
        {"1.5773503E+00", "1.57735"},  // named as the file writes it
        {"9090709000", "9.09071E+09"},
        {"16777217", "1.677722E+07"},
        {"16777216", "1.677722E+07"},  // a single holds it, but shows (and computes with) seven digits
        {".12345678", ".1234568"},
        {"-1234567.8", "-1234568"},
        {"1.25", ""},
        {"0.1", ""},  // the single's binary value differs, its decimal does not
        {"123456.7", ""},
        {"-2.5", ""},
        {"1E-30", ""},
        {"1.2345678E+10", "1.234568E+10"},
        // An exponent with E or D, its digits no digits of the figure: "2.46D+0000001" is 24.6 as written.
        {"2.46D+0000001", ""},
        {"2.46d1", ""},
        {"2.46E+0000001", ""},
        {"246D-1", ""},
        {"2.4600000D+0000001", ""},
        {".0000246D+6", ""},
        {"-2.46D+0000001", ""},
        {"1.2345678D+01", "12.34568"},
        {"2.460000001D+01", "24.6"},
        {"9.090709D+09", "9.09071E+09"},
    };
    const std::string small = ReadBytes(test::Fixture("small.kvw"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        TempDir dir;
        WriteBytes(dir / "one.kvw",
                   Replaced(small, "\r\n-3.25 \r\n", "\r\n" + std::string(c.written) + "\r\n"));
        const OpenOutcome read = OpenPath(*FreshRecord(), dir / "one.kvw");
        ASSERT_TRUE(read) << read.reason;
        EXPECT_EQ(read.digits.checked, 8);
        if (*c.keptAs == 0) {
            EXPECT_EQ(read.digits.count, 0);
            continue;
        }
        EXPECT_EQ(read.digits.count, 1);
        EXPECT_EQ(read.digits.trial, 2);
        EXPECT_EQ(read.digits.sample, 1);
        EXPECT_EQ(read.digits.text, c.written);
        EXPECT_NE(NotKeptOnOpenText(read).find(std::string("The first, in trial 2, sample 1, reads \"") +
                                               c.written + "\" and is kept as " + c.keptAs + ". "),
                  std::string::npos);
    }
}

// The per-cell results of a dynamic characteristic, and the values other than results that the record keeps
// as singles: the reference signal value and the criteria's Worst, Best and Rel Wt. The per-trial value of
// an analysis (sample 0), which every analysis computes again, is no value of the user's.
TEST(ExperimentFileDigits, DynamicResultsTheReferenceAndTheCriteriaAreToldTooButNotAnAnalysisValue) {
    TempDir dir;
    const std::string dynamic = dir / "dynamic.kvw";
    WriteBytes(dynamic, Replaced(Replaced(ReadBytes(test::Fixture("dynamic.kvw")), "\r\n 15 \r\n",
                                          "\r\n 15.0000001 \r\n"),
                                 "\r\n 2.6 \r\n", "\r\n 2.60000001 \r\n"));
    const OpenOutcome read = OpenPath(*FreshRecord(), dynamic);
    ExpectCounted(read, 1, 8, 1);
    EXPECT_EQ(
        NotKeptOnOpenText(read),
        "1 of the 8 results cannot be kept as written: a result holds about seven significant digits, and "
        "is kept as the nearest figure it can hold. The first, in trial 3, sample 2, reads \"2.60000001\" "
        "and is kept as 2.6. Results that differ only beyond their seventh significant digit are kept, "
        "and analysed, as equal: to keep their differences, enter each in other units or less a value "
        "common to all.\n\nThe reference signal value cannot be kept as written: it holds about seven "
        "significant digits, and is kept as the nearest figure it can hold. It reads \"15.0000001\" and "
        "is kept as 15.\n\nThe file dynamic.kvw is left as it is: saving the experiment writes these "
        "values as they are kept.");

    const std::string criteria = dir / "criteria.kvw";
    WriteBytes(criteria,
               Replaced(Replaced(ReadBytes(test::Fixture("small.kvw")), " 1 ,Burr height, 0 , 50 , 2 , 100 ",
                                 " 1 ,Burr height, .1000000001 , 50.0000001 , 2 , 100 "),
                        "\r\n 1.5 \r\n 7 \r\n", "\r\n 1.50000001 \r\n 7 \r\n"));
    const OpenOutcome oec = OpenPath(*FreshRecord(), criteria);
    ExpectCounted(oec, 0, 8, 2);  // sample 0 is no result
    EXPECT_EQ(NotKeptOnOpenText(oec),
              "2 other values cannot be kept as written: each holds about seven significant digits, and is "
              "kept as the nearest figure it can hold. The first, Criteria #1 Best Value, reads "
              "\".1000000001\" and is kept as .1.\n\nThe file criteria.kvw is left as it is: saving the "
              "experiment writes these values as they are kept.");
}

}  // namespace
}  // namespace kv
