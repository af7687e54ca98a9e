// The conditions of the samples of a dynamic trial: the screen's text and the printed report.
#include "dynamic/dynamic_conditions.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/app_state.h"
#include "dynamic/dynamic_fixture.h"
#include "platform/print/recording_surface.h"

namespace kv {
namespace {

// The rest after the last break is pushed even when empty, so a text without a break gives one
// line and a text that ends in a break gives an empty last one. Both the line count and the use of
// `back()` below therefore depend on the conditions text not ending in a break.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(text.substr(start, at - start));
    lines.push_back(text.substr(start));
    return lines;
}

// Builds on DynamicRecord, which sizes the signal values and sets the counts, and adds the noise
// names and factor names it leaves out. The record's arrays start at 1 and the vectors at 0, hence
// the `+ 1` on the index.
std::unique_ptr<ExperimentRecord> Experiment(const std::vector<double>& signal,
                                             const std::vector<std::string>& noise, int perCell) {
    auto r = testing::DynamicRecord(signal, static_cast<int>(noise.size()), perCell, 1);
    r->NoiseLevelName.ReDim(1, static_cast<int>(noise.size()));
    for (size_t j = 0; j < noise.size(); ++j) r->NoiseLevelName(static_cast<int>(j) + 1) = noise[j];
    r->SignalName = "Load";
    r->NoiseName = "Temp";
    // Replaces the single trial the fixture sets, so that the count per trial and the total over
    // all trials differ in the texts.
    r->NumTrials = 8;
    return r;
}

// Two signal levels, two noise levels and 3 results per cell give 12 samples per trial, and 8
// trials give 96. The text has six heading lines, then one line for each of the four cells.
TEST(DynamicConditionsText, CountsThenOneLinePerCellInSampleOrder) {
    auto r = Experiment({10, 20}, {"Cold", "Hot"}, 3);
    const std::vector<std::string> lines = Lines(DynamicConditionsText(*r));
    // Stops the test here on a wrong count, because the checks below index the lines up to 9.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], " Number of samples tested in each trial condition:  (2 * 2 * 3)   = 12");
    EXPECT_EQ(lines[1], " Total number of samples tested in all trials:  (2 * 2 * 3 * 8)       = 96");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3],
              std::string(20, ' ') + "Description of Signal and Noise Levels for Each Trial Condition");
    EXPECT_EQ(lines[4],
              " Sample #" + std::string(17, ' ') + "Signal Level" + std::string(36, ' ') + "Noise Level");
    EXPECT_EQ(lines[5], " " + std::string(62, '='));
    const std::string labels[] = {" Sample   1 - 3  ", " Sample   4 - 6  ", " Sample   7 - 9  ",
                                  " Sample  10 - 12 "};
    // The signal level is the outer order and the noise level changes fastest. Cell k, counted
    // from 0, holds samples 3k + 1 to 3k + 3, so k = 2 is samples 7 - 9, the second signal level
    // with the first noise level.
    const std::string cells[] = {"Load at 10", "Load at 10", "Load at 20", "Load at 20"};
    const std::string noises[] = {"Temp at Cold", "Temp at Hot", "Temp at Cold", "Temp at Hot"};
    for (int k = 0; k < 4; ++k) {
        const std::string& line = lines[static_cast<size_t>(6 + k)];
        // The columns are fixed: a label of 17 characters and 4 blanks, the signal text from 21,
        // the joining word in the 8 characters from 51, and the noise text from 59.
        EXPECT_EQ(line.substr(0, 21), labels[k] + std::string(4, ' ')) << k;
        EXPECT_EQ(line.substr(21, cells[k].size()), cells[k]) << k;
        EXPECT_EQ(line.substr(51, 8), "  and   ") << k;
        EXPECT_EQ(line.substr(59), noises[k]) << k;
    }

    // Only the counts shrink while the arrays keep their sizes, so the text must go by the counts.
    // One result per cell gives a label with a single number, and blanks fill it up to column 21.
    r->NumResultsPerCell = 1;
    r->NumSignalLevels = 1;
    r->NumNoiseLevels = 1;
    EXPECT_EQ(Lines(DynamicConditionsText(*r)).back().substr(0, 21), " Sample   1" + std::string(10, ' '));
}

TEST(DynamicConditionsText, LongTextsTakeTheirShortFormsAndKeepTheColumns) {
    auto r = Experiment({2.5, 0}, {"abcdefghijklmnopqrstuvwxyz0123"}, 1);
    r->SignalName = std::string(27, 'S');  // 27 + " at " + "2.5" is 34 characters
    r->NoiseName = "0123456789";           // with " at " and the level: 44 characters
    const std::vector<std::string> lines = Lines(DynamicConditionsText(*r));
    // The short signal form keeps 16 characters of the name and rounds 2.5 to 3, which makes 16 +
    // 4 + 1 = 21 characters. In `51 - 21 - 21` the first 21 is the start column and the second
    // this length, leaving 9 blanks. The noise level is cut to its first 20 characters.
    EXPECT_EQ(lines[6].substr(21), std::string(16, 'S') + " at 3" + std::string(51 - 21 - 21, ' ') +
                                       "  and   0123456789 at abcdefghijklmnopqrst");
    EXPECT_EQ(lines[7].substr(21, 21), std::string(16, 'S') + " at  ") << "a value 0 shows nothing";
    EXPECT_EQ(lines[7].substr(51, 8), "  and   ");

    // 6 + 4 + 30 makes the 40, one side of the limit that the 44 characters above exceed.
    r->NoiseName = "012345";  // exactly 40 characters: whole
    EXPECT_EQ(Lines(DynamicConditionsText(*r))[6].substr(59), "012345 at abcdefghijklmnopqrstuvwxyz0123");
}

// A single number ends in the same column whatever its digits: 7 has five blanks before it, 12
// four and 120 three, and the blanks after it fall from 3 to 1. In a range the padding depends on
// the digits of both ends, so the cases mix one, two and three digits.
TEST(DynamicConditionsReport, SampleLabelsRightAlignTheirNumbers) {
    struct Case {
        int first, last, perCell;
        std::string label;
    };
    const Case cases[] = {
        {7, 7, 1, "   Sample     7   "},       {12, 12, 1, "   Sample    12  "},
        {120, 120, 1, "   Sample   120 "},     {1, 3, 3, "   Sample     1 - 3   "},
        {4, 12, 9, "   Sample    4 - 12 "},    {10, 12, 3, "   Sample   10 - 12 "},
        {91, 120, 30, "   Sample   91 - 120"}, {1, 120, 120, "   Sample  1 - 120"},
        {100, 102, 3, "   Sample  100 - 102"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReportSampleLabel(c.first, c.last, c.perCell), c.label) << c.last;
}

TEST(DynamicConditionsReport, ParametersBlockThenTheTableOfCells) {
    auto r = Experiment({0.5, 1, 2, 4, 8}, {"Cold", "Hot"}, 3);
    r->NumSignalLevels = 5;
    r->NumResultsPerTrial = 30;
    RecordingSurface paper;
    AppState app;
    app.UserInitials = "ABC";
    PrintSignalNoiseConditions(paper, *r, app);
    EXPECT_EQ(paper.DocumentsEnded(), 1);
    EXPECT_EQ(paper.PageCount(), 1);

    struct Placed {
        std::string text;
        double x, y;
    };
    // Levels are set four to a row, 1.25 apart: the first at 1.5, the fourth at 1.5 + 3 * 1.25 =
    // 5.25, and the fifth back at 1.5, 0.2 lower.
    const Placed placed[] = {
        {"System Parameters", 1.0, 1.25},
        {"Signal Factor : Load", 1.2, 1.55},
        {"1:  .5", 1.5, 1.75},  // the plain form in the block
        {"4:  4", 5.25, 1.75},
        {"5:  8", 1.5, 1.95},
        {"Noise Factor : Temp", 1.2, 2.45},
        {"2:  Hot", 2.75, 2.65},
        {"Number of samples per trial (Nls x Nln x Nrc) : 5 x 2 x 3 = 30", 1.2, 3.35},
        {"Total number of samples in all trials (Nls x Nln x Nrc x Ne) : 5 x 2 x 3 x 8 = 240", 1.2, 3.55},
        {"The signal and noise conditions indicated below apply to all trial conditions of the experiment.",
         1.2, 3.85},
    };
    for (const Placed& p : placed) {
        const PrintRecord* t = paper.FindText(p.text);
        // A text that was not printed gives null, so the test must stop before it reads the
        // position.
        ASSERT_NE(t, nullptr) << p.text;
        EXPECT_NEAR(t->x1, p.x, 0.01) << p.text;
        EXPECT_NEAR(t->y1, p.y, 0.01) << p.text;
    }
    ASSERT_NE(paper.FindText("Signal and Noise Conditions"), nullptr);
    const PrintRecord* head = paper.FindText("Sample(s)");
    ASSERT_NE(head, nullptr);
    EXPECT_GT(head->y1, 4.05);
    EXPECT_LT(head->y2, 4.35 + 0.01);
    // Ten cells, signal outermost; the table rows in the general number form.
    const PrintRecord* first = paper.FindText("   Sample     1 - 3   ");
    // The tenth cell starts after 9 * 3 = 27 samples, hence 28 - 30. It lies nine row steps of
    // 0.15 below the first.
    const PrintRecord* last = paper.FindText("   Sample   28 - 30 ");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last->y1 - first->y1, 9 * 0.15, 0.01);
    EXPECT_NE(paper.FindText("Load at 0.5"), nullptr);
    // The second argument picks the occurrence. Each of the five signal levels meets Hot once, so
    // a fifth is found and a sixth is not.
    EXPECT_NE(paper.FindText("Temp at Hot", 5), nullptr);
    EXPECT_EQ(paper.FindText("Temp at Hot", 6), nullptr);
}

// The cases sit on the page limits: 35 cells just fill one page and 36 need a second, 35 + 53 = 88
// just fill two, and 120 leave 32 for a third.
TEST(DynamicConditionsReport, ManyCellsRunOnWithoutAnEmptyLastPage) {
    struct Case {
        int signalLevels, noiseLevels, pages;
    };
    // 35 rows fill the first page, 53 each later one.
    for (const Case c : {Case{5, 7, 1}, Case{6, 6, 2}, Case{11, 8, 2}, Case{12, 10, 3}}) {
        std::vector<double> signal;
        for (int h = 1; h <= c.signalLevels; ++h) signal.push_back(h);
        std::vector<std::string> noise;
        for (int j = 1; j <= c.noiseLevels; ++j) noise.push_back("N" + std::to_string(j));
        // With one result per cell the sample number is also the row number, so the labels below
        // can find a row by its place in the table.
        auto r = Experiment(signal, noise, 1);
        RecordingSurface paper;
        PrintSignalNoiseConditions(paper, *r, AppState());
        const int cells = c.signalLevels * c.noiseLevels;
        EXPECT_EQ(paper.PageCount(), c.pages) << cells;
        EXPECT_EQ(paper.FindText("System Parameters", 2), nullptr) << "the block heads the first page alone";
        if (c.pages > 1) {
            const PrintRecord* cont = paper.FindText("Signal and Noise Conditions (cont.)");
            ASSERT_NE(cont, nullptr) << cells;
            EXPECT_EQ(cont->page, 2);
            const PrintRecord* row36 = paper.FindText(ReportSampleLabel(36, 36, 1));
            ASSERT_NE(row36, nullptr);
            EXPECT_EQ(row36->page, 2);
            EXPECT_LT(row36->y1, 1.75) << "the first row under the heads";
        }
        const PrintRecord* lastRow = paper.FindText(ReportSampleLabel(cells, cells, 1));
        ASSERT_NE(lastRow, nullptr) << cells;
        EXPECT_EQ(lastRow->page, c.pages) << "the last row is on the last page";
        EXPECT_LT(lastRow->y2, 10.2);
    }
}

}  // namespace
}  // namespace kv
