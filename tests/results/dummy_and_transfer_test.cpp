// Dummy readings, the dummy dialog's checks, and the transfer's answers and cells, without windows.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "core/experiment_record.h"
#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"
#include "results/dummy_data.h"
#include "results/results_grid.h"
#include "results/results_transfer.h"

namespace kv {
namespace {

TEST(DummyReadings, SampleLimitAndStartFollowTheExperiment) {
    ExperimentRecord r;
    r.NumTrials = 8;
    EXPECT_EQ(DummySampleLimit(r), 120);
    EXPECT_EQ(DummyStartCount(r), 1);
    r.NumOuterTrials = 8;
    EXPECT_EQ(DummySampleLimit(r), 8);
    EXPECT_EQ(DummyStartCount(r), 8);
    r.NumOuterTrials = 0;
    r.NumSignalLevels = 3;
    r.NumNoiseLevels = 2;
    r.NumResultsPerCell = 2;
    EXPECT_EQ(DummySampleLimit(r), 12);
    EXPECT_EQ(DummyStartCount(r), 12);
}

TEST(DummyReadings, ReadingsLieFromTheLowerBoundToJustUnderTheUpper) {
    const float below1 = std::nextafter(1.0f, 0.0f);  // the largest draw the source gives
    struct Case {
        double min, max;
        float u, reading;
    };
    const Case cases[] = {{1, 100, 0, 1},
                          {1, 100, below1, 99.99f},
                          {1, 100, 0.5f, 50.5f},
                          {-1.1, 1.1, 0, -1.1f},
                          {-5, 5, 0.25f, -2.5f},
                          {1000, 3000, 0.123456f, 1246.91f},  // in the thousands: two decimals as ever
                          {1.005, 100, 0, 1.01f},             // never below a bound with more decimals
                          // A range that two decimals would lose: four significant digits of it.
                          {0.3, 0.31, below1, 0.30999f},
                          {0.001, 0.003, 0.5f, 0.002f},
                          {0.001, 0.003, 0.123456f, 0.001246f},
                          {-0.0002, 0.0001, below1, 0.0000999f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(DummyReading(c.min, c.max, c.u), c.reading) << c.min << ".." << c.u;

    // Every draw over a fine sweep keeps to the bounds and to three decimals: two would keep only three
    // significant digits of a range below 10.
    for (int i = 0; i < 10000; ++i) {
        const float u = i / 10000.0f;
        const float v = DummyReading(-2.5, 7.25, u);
        EXPECT_GE(v, -2.5f);
        EXPECT_LT(v, 7.25f);
        EXPECT_NEAR(v * 1000.0, std::round(v * 1000.0), 1e-3) << v;
    }
}

// Readings in thousandths are not cut to hundredths, which made every one of them 0; near 1000 they keep no
// more decimals than a result holds, and every reading, as the decimal it shows, lies within the bounds as
// typed: never the upper bound, never below a lower bound of eight digits.
TEST(DummyReadings, ReadingsKeepTheDigitsOfTheRangeThatAResultHolds) {
    const struct {
        double min, max;
        int decimals;
    } cases[] = {{1, 100, 2},
                 {1000, 3000, 2},
                 {0, 1, 3},
                 {0, 10, 2},
                 {0.001, 0.003, 6},
                 {-0.5, 0.5, 3},
                 {0.00001, 0.00002, 8},
                 {1000.001, 1000.003, 3},
                 {1000.0005, 1000.01, 3},
                 {-1000.003, -1000.001, 3},
                 {12345.67, 12345.69, 2},
                 {2e7, 3e7, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        EXPECT_EQ(DummyDecimals(c.min, c.max), c.decimals);
        ASSERT_TRUE(HasDummyReadings(c.min, c.max));
        std::set<double> seen;
        for (int i = 0; i < 2000; ++i) {
            const double shown = DecimalOfSingle(DummyReading(c.min, c.max, i / 2000.0f));
            EXPECT_GE(shown, c.min);
            EXPECT_LT(shown, c.max);
            const double units = c.decimals >= 0 ? shown * std::pow(10.0, c.decimals) : shown / 10;
            EXPECT_NEAR(units, std::round(units), 1e-6 * std::max(1.0, std::fabs(units))) << shown;
            seen.insert(shown);
        }
        const double multiples = std::floor((c.max - c.min) * std::pow(10.0, c.decimals) + 1e-6);
        EXPECT_GE(static_cast<double>(seen.size()), std::min(multiples, 90.0)) << "spread over the range";
    }
    // Between bounds closer than a result's last digit there is nothing to draw: the dialog refuses them.
    EXPECT_FALSE(HasDummyReadings(1000.0001, 1000.0009));
    const DummyEntryCheck close = CheckDummyEntries("3", "1000.0001", "1000.0009", 120);
    EXPECT_FALSE(close.ok);
    EXPECT_EQ(close.message, kNoDummyReadingsText);
    EXPECT_EQ(close.min, 1000.0001) << "the bounds as typed";
}

TEST(DummyReadings, EntryChecksInOrder) {
    struct Case {
        const char *count, *min, *max;
        bool ok;
        const char* message;
        int16_t count_after;
    };
    const Case cases[] = {
        {"3", "1", "100", true, "", 3},
        {"3", "", "50", true, "", 3},  // an empty smallest value reads as 0
        {"150", "1", "100", false, "The number of samples must be between 1 and 120.", 120},
        {"0", "1", "100", false, "The number of samples must be between 1 and 120.", 1},
        {"150", "", "", false, kNoDummyValuesText, 0},
        {"3", "5", "5", false, kLowerEqualsUpperText, 3},
        {"3", "10", "5", false, kLowerAboveUpperText, 3},
        // Readings below the smallest result (5E-39 between 0 and 1E-37) would be refused by the grid.
        {"3", "0", "1E-37", false, kTooSmallDummyReadingsText, 3},
        {"3", "-1E-37", "0", false, kTooSmallDummyReadingsText, 3},
        {"3", "1E-38", "1E-36", false, kTooSmallDummyReadingsText, 3},
        {"3", "1.2E-38", "1.3E-38", true, "", 3},
        {"3", "-1E-30", "-1E-31", true, "", 3},
        {"3", "-.001", ".003", true, "", 3},
    };
    for (const Case& c : cases) {
        const DummyEntryCheck k = CheckDummyEntries(c.count, c.min, c.max, 120);
        EXPECT_EQ(k.ok, c.ok) << c.count << " " << c.min << " " << c.max;
        EXPECT_EQ(k.message.substr(0, std::string(c.message).size()), c.message);
        EXPECT_EQ(k.count, c.count_after) << c.count << " " << c.min << " " << c.max;
        if (!c.ok) {
            EXPECT_EQ(k.style, vbCritical);
            continue;
        }
        // Every reading of accepted bounds is a result the grid's OK takes.
        for (int i = 0; i < 1000; ++i) {
            const std::string text = GridForm(DummyReading(k.min, k.max, static_cast<float>(i) / 1000));
            ASSERT_EQ(ReadPastedCell(text).kind, PastedCellKind::Value)
                << c.min << ".." << c.max << ": " << text;
        }
    }
    const DummyEntryCheck empty = CheckDummyEntries("3", "", "50", 120);
    EXPECT_EQ(empty.min, 0.0f);
    EXPECT_EQ(empty.max, 50.0f);
}

TEST(ResultsTransfer, SheetSizeAndStartingCount) {
    ExperimentRecord r;
    r.NumTrials = 8;
    EXPECT_EQ(TransferSheetColumns(r), 120);
    EXPECT_EQ(TransferStartCount(r), 120) << "no results yet";
    r.NumResultsPerTrial = 3;
    EXPECT_EQ(TransferStartCount(r), 3);
    r.NumOuterTrials = 4;
    EXPECT_EQ(TransferSheetColumns(r), 4);
    EXPECT_EQ(TransferStartCount(r), 4);
    EXPECT_EQ(TransferSheetHeight(8), 2589);
    EXPECT_EQ(TransferSheetHeight(14), 0) << "keeps its designed height";
    EXPECT_EQ(TransferDummyText(1, 2), " 2. 3");
    EXPECT_EQ(TransferResultText(12.5f), " 12.5");
}

TEST(ResultsTransfer, ColumnAnswers) {
    const std::tuple<const char*, ColumnsAnswerKind, int16_t> cases[] = {
        {"", ColumnsAnswerKind::Cancelled, 0},       {"Cancel", ColumnsAnswerKind::Cancelled, 0},
        {"abc", ColumnsAnswerKind::NotANumber, 0},   {"5x", ColumnsAnswerKind::NotANumber, 0},
        {"0", ColumnsAnswerKind::OutOfRange, 0},     {"121", ColumnsAnswerKind::OutOfRange, 0},
        {"1e999", ColumnsAnswerKind::OutOfRange, 0}, {"5.8", ColumnsAnswerKind::Columns, 5},
        {" 120 ", ColumnsAnswerKind::Columns, 120},  {"1", ColumnsAnswerKind::Columns, 1},
    };
    for (const auto& [answer, kind, cols] : cases) {
        const ColumnsAnswer a = ReadColumnsAnswer(answer);
        EXPECT_EQ(a.kind, kind) << answer;
        EXPECT_EQ(a.columns, cols) << answer;
    }
}

TEST(ResultsTransfer, APastedCellIsANumberNothingOrRefused) {
    const struct {
        const char* text;
        PastedCellKind kind;
        float value;
    } cases[] = {
        {"12.5", PastedCellKind::Value, 12.5f},
        {"1 234", PastedCellKind::Value, 1234},
        {" 2. 10", PastedCellKind::Value, 2.1f},
        {"-.5", PastedCellKind::Value, -0.5f},
        {"1e-6", PastedCellKind::Value, 1e-6f},
        {"", PastedCellKind::Empty, 0},
        // Values parted by tabs or line ends never run together into one number.
        {"1.1\t1.2\t1.3\r\n2.1", PastedCellKind::NotANumber, 0},
        {"12\n", PastedCellKind::NotANumber, 0},
        {" \t", PastedCellKind::NotANumber, 0},
        {"abc", PastedCellKind::NotANumber, 0},
        {"12abc", PastedCellKind::NotANumber, 0},
        {"1,5", PastedCellKind::NotANumber, 0},
        {"-", PastedCellKind::NotANumber, 0},
        {"NaN", PastedCellKind::NotANumber, 0},
        {"1e39", PastedCellKind::TooLarge, 0},
        {"-1e999", PastedCellKind::TooLarge, 0},
        {"1e-50", PastedCellKind::TooSmall, 0},
        {"-1.1e-38", PastedCellKind::TooSmall, 0},
        {"1.2e-38", PastedCellKind::Value, 1.2e-38f},
        {"0e-50", PastedCellKind::Value, 0},
    };
    for (const auto& c : cases) {
        const PastedCell p = ReadPastedCell(c.text);
        EXPECT_EQ(p.kind, c.kind) << c.text;
        EXPECT_FLOAT_EQ(p.value, c.value) << c.text;
    }
}

// The piston experiment's eight trials with a block of 2 rows by 3 columns pasted at the top.
struct Sheet {
    std::map<std::pair<int, int>, std::string> cells;
    CellText Reader() {
        return [this](int row, int col) { return cells[{row, col}]; };
    }
};

TEST(ResultsTransfer, TheCheckNamesTheFirstRefusedCellAndHowFarTheBlockReaches) {
    ExperimentRecord r;
    r.NumTrials = 8;
    Sheet sheet;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) sheet.cells[{row, col}] = "4.5";
    TransferCheck c = CheckTransferredResults(r, sheet.Reader(), 3);
    EXPECT_FALSE(c.Refused());
    EXPECT_EQ(c.coveredTrials, 2);
    EXPECT_EQ(c.emptyCells, 18);
    EXPECT_EQ(
        ShortBlockText(8, 3, c),
        "The pasted results cover trials 1 to 2 only; the experiment has 8 trials. 18 results without a "
        "pasted value will be 0 in place of the present one. Transfer anyway?");

    sheet.cells[{1, 2}] = "abc";
    sheet.cells[{5, 0}] = "1e39";
    c = CheckTransferredResults(r, sheet.Reader(), 3);
    EXPECT_EQ(c.refused, PastedCellKind::NotANumber) << "the first refused cell, row by row";
    EXPECT_EQ(c.row, 1);
    EXPECT_EQ(c.col, 2);
    EXPECT_EQ(c.coveredTrials, 6);
    EXPECT_EQ(
        NotANumberCellText(c.row, c.col, c.text),
        "Row 2, column C (trial 2, sample 3) holds \"abc\", which is not a number. Correct it or delete "
        "it, then try again.");
    // A refused block stores nothing.
    r.ResultData(3, 2) = 7;
    r.NumResultsPerTrial = 1;
    EXPECT_FALSE(StoreTransferredResults(r, sheet.Reader(), 3).ok);
    EXPECT_EQ(r.ResultData(3, 2), 7);
    EXPECT_EQ(r.NumResultsPerTrial, 1);

    // Nothing pasted at all says so.
    EXPECT_EQ(ShortBlockText(8, 2, CheckTransferredResults(r, Sheet().Reader(), 2)).substr(0, 68),
              "The sheet holds no results for the 8 trials of the experiment. 16 re");
}

// A cell of exactly one blank leaves the stored result as it is; the question counts only the cells that will
// become 0. Beyond the present results per trial there is no result to keep.
TEST(ResultsTransfer, ACellOfOneBlankKeepsTheStoredResult) {
    ExperimentRecord r;
    r.NumTrials = 4;
    r.NumResultsPerTrial = 2;
    for (int t = 1; t <= 4; ++t)
        for (int s = 1; s <= 3; ++s) r.ResultData(s, t) = static_cast<float>(10 * t + s);
    Sheet sheet;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) sheet.cells[{row, col}] = "5";
    sheet.cells[{0, 0}] = " ";   // kept
    sheet.cells[{1, 1}] = "";    // empty: 0
    sheet.cells[{2, 2}] = " ";   // one blank beyond the present two results per trial: 0
    sheet.cells[{3, 0}] = "  ";  // two blanks: empty, 0
    const TransferCheck c = CheckTransferredResults(r, sheet.Reader(), 3);
    EXPECT_FALSE(c.Refused());
    EXPECT_EQ(c.emptyCells, 3);
    EXPECT_EQ(c.keptCells, 1);
    EXPECT_EQ(c.coveredTrials, 4);
    EXPECT_EQ(ShortBlockText(4, 3, c),
              "The pasted results leave cells of the 4 trials by 3 samples empty. 3 results without a pasted "
              "value will be 0 in place of the present one. 1 cell holding one blank keeps its present "
              "result. Transfer anyway?");
    ASSERT_TRUE(StoreTransferredResults(r, sheet.Reader(), 3).ok);
    EXPECT_EQ(r.NumResultsPerTrial, 3);
    EXPECT_EQ(r.ResultData(1, 1), 11.0f) << "kept";
    EXPECT_EQ(r.ResultData(2, 2), 0.0f);
    EXPECT_EQ(r.ResultData(3, 3), 0.0f);
    EXPECT_EQ(r.ResultData(1, 4), 0.0f);
    EXPECT_EQ(r.ResultData(2, 1), 5.0f);

    // A block whose only holes are cells of one blank replaces nothing else and asks nothing.
    Sheet holes;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 2; ++col) holes.cells[{row, col}] = row == col ? " " : "7";
    EXPECT_EQ(CheckTransferredResults(r, holes.Reader(), 2).emptyCells, 0);
}

TEST(ResultsTransfer, StoredCellsReplaceTheResultsAndTheFormerOnesComeBackOnRestore) {
    ExperimentRecord r;
    r.NumTrials = 2;
    r.NumResultsPerTrial = 1;
    r.EditMode = "NEW";
    r.ResultData(1, 1) = 7;
    r.ResultData(2, 1) = 8;
    r.ResultData(1, 2) = 10;
    ResultsGridState g;
    Sheet sheet;
    sheet.cells = {{{0, 0}, "1 234"}, {{0, 1}, "-.5"}, {{1, 0}, "3"}};
    KeepResultsBeforeTransfer(r, g);
    ASSERT_TRUE(StoreTransferredResults(r, sheet.Reader(), 2).ok);
    r.EditMode = "EDIT";
    EXPECT_EQ(r.NumResultsPerTrial, 2);
    EXPECT_EQ(r.ResultData(1, 1), 1234.0f);
    EXPECT_EQ(r.ResultData(2, 1), -0.5f);
    EXPECT_EQ(r.ResultData(1, 2), 3.0f);
    EXPECT_EQ(r.ResultData(2, 2), 0.0f) << "an empty cell stores 0";

    // A second transfer keeps the results of before the first.
    sheet.cells[{0, 0}] = "5";
    KeepResultsBeforeTransfer(r, g);
    ASSERT_TRUE(StoreTransferredResults(r, sheet.Reader(), 2).ok);
    ASSERT_TRUE(RestoreResultsBeforeTransfer(r, g));
    EXPECT_EQ(r.NumResultsPerTrial, 1);
    EXPECT_EQ(r.EditMode, "NEW");
    EXPECT_EQ(r.ResultData(1, 1), 7.0f);
    EXPECT_EQ(r.ResultData(2, 1), 8.0f);
    EXPECT_EQ(r.ResultData(1, 2), 10.0f);
    EXPECT_FALSE(RestoreResultsBeforeTransfer(r, g)) << "once only";

    // Kept by OK: forgotten, nothing comes back.
    KeepResultsBeforeTransfer(r, g);
    StoreTransferredResults(r, sheet.Reader(), 2);
    ForgetResultsBeforeTransfer(g);
    EXPECT_FALSE(RestoreResultsBeforeTransfer(r, g));
    EXPECT_EQ(r.ResultData(1, 1), 5.0f);
}

}  // namespace
}  // namespace kv
