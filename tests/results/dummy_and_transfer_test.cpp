// Dummy readings, the dummy dialog's checks, and the transfer's answers and cells, without windows.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

#include "core/experiment_record.h"
#include "platform/basic/msgbox.h"
#include "results/dummy_data.h"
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
        float min, max, u, reading;
    };
    const Case cases[] = {{1, 100, 0, 1},          {1, 100, below1, 99.99f}, {1, 100, 0.5f, 50.5f},
                          {-1.1f, 1.1f, 0, -1.1f}, {-5, 5, 0.25f, -2.5f},    {0.3f, 0.31f, below1, 0.3f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(DummyReading(c.min, c.max, c.u), c.reading) << c.min << ".." << c.u;

    // Every draw over a fine sweep keeps to the bounds and to two decimals.
    for (int i = 0; i < 10000; ++i) {
        const float u = i / 10000.0f;
        const float v = DummyReading(-2.5f, 7.25f, u);
        EXPECT_GE(v, -2.5f);
        EXPECT_LT(v, 7.25f);
        EXPECT_NEAR(v * 100.0, std::round(v * 100.0), 1e-4) << v;
    }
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
    };
    for (const Case& c : cases) {
        const DummyEntryCheck k = CheckDummyEntries(c.count, c.min, c.max, 120);
        EXPECT_EQ(k.ok, c.ok) << c.count << " " << c.min << " " << c.max;
        EXPECT_EQ(k.message.substr(0, std::string(c.message).size()), c.message);
        EXPECT_EQ(k.count, c.count_after) << c.count << " " << c.min << " " << c.max;
        if (!c.ok) {
            EXPECT_EQ(k.style, vbCritical);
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

TEST(ResultsTransfer, CellsStoreTheirLeadingNumberAndBlankCellsStoreZero) {
    ExperimentRecord r;
    r.NumTrials = 2;
    r.NumResultsPerTrial = 1;
    r.ResultData(1, 1) = 7;
    r.ResultData(2, 1) = 8;
    r.ResultData(3, 1) = 9;
    r.ResultData(1, 2) = 10;
    std::map<std::pair<int, int>, std::string> sheet = {
        {{0, 0}, "abc"},   {{0, 1}, " "},      {{0, 2}, ""},    {{0, 3}, "12abc"},
        {{1, 0}, "1 234"}, {{1, 1}, " 2. 10"}, {{1, 2}, "-.5"}, {{1, 3}, "3"}};
    const CellText cell = [&](int row, int col) { return sheet[{row, col}]; };
    ASSERT_TRUE(StoreTransferredResults(r, cell, 4).ok);
    EXPECT_EQ(r.NumResultsPerTrial, 4);
    EXPECT_EQ(r.ResultData(1, 1), 0.0f);
    EXPECT_EQ(r.ResultData(2, 1), 0.0f);  // no earlier result survives among the pasted ones
    EXPECT_EQ(r.ResultData(3, 1), 0.0f);
    EXPECT_EQ(r.ResultData(4, 1), 12.0f);
    EXPECT_EQ(r.ResultData(1, 2), 1234.0f);
    EXPECT_FLOAT_EQ(r.ResultData(2, 2), 2.1f);
    EXPECT_EQ(r.ResultData(3, 2), -0.5f);

    // A number no result can hold refuses the whole transfer and names its cell.
    sheet[{1, 2}] = "1e39";
    const TransferStore refused = StoreTransferredResults(r, cell, 4);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.row, 1);
    EXPECT_EQ(refused.col, 2);
    EXPECT_EQ(r.ResultData(3, 2), -0.5f);
    EXPECT_EQ(TooLargeCellText(1, 2).substr(0, 29), "The value of trial 2, sample ");
}

}  // namespace
}  // namespace kv
