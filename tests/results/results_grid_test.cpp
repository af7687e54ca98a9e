// The results grid's rules without a window: its size, its texts, the keys of its edit box and the
// acceptance of the typed results.
#include "results/results_grid.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "analysis/quality_characteristic.h"
#include "core/experiment_record.h"
#include "platform/basic/conversions.h"

namespace kv {
namespace {

std::unique_ptr<ExperimentRecord> L8() {
    auto r = std::make_unique<ExperimentRecord>();
    r->NumTrials = 8;
    r->NumColumns = 7;
    return r;
}

// The line on all results of figures given as decimals (each double as the decimal it reads as).
std::string LineOf(double mean, double sd) {
    return AllResultsText({{ExactNumber::OfDecimal(mean), 0}, {ExactNumber::OfDecimal(sd), 0}});
}

// A grid of cells by (row, col); a cell not set is empty.
struct Cells {
    std::map<std::pair<int, int>, std::string> text;
    void Column(int c, int rows, const std::string& v) {
        for (int r = 0; r < rows; ++r) text[{r, c}] = v;
    }
    CellText Reader() const {
        return [this](int r, int c) {
            auto it = text.find({r, c});
            return it == text.end() ? std::string() : it->second;
        };
    }
};

TEST(ResultGridLayout, ColumnsFromTheKindOfExperiment) {
    auto r = L8();
    r->NumResultsPerTrial = 3;
    ResultGridLayout g = LayOutResultGrid(*r);
    EXPECT_EQ(g.cols, 120);
    EXPECT_EQ(g.fill, 3);
    EXPECT_FALSE(g.dynamicHeaders);

    r->NumOuterTrials = 8;
    g = LayOutResultGrid(*r);
    EXPECT_EQ(g.cols, 8);
    EXPECT_EQ(g.fill, 8);
    EXPECT_EQ(r->NumResultsPerTrial, 3) << "an outer array leaves the count alone";

    r->NumOuterTrials = 0;
    r->NumSignalLevels = 3;
    r->NumNoiseLevels = 2;
    r->NumResultsPerCell = 2;
    g = LayOutResultGrid(*r);
    EXPECT_EQ(g.cols, 12);
    EXPECT_TRUE(g.dynamicHeaders);
    EXPECT_EQ(r->NumResultsPerTrial, 12);
    const DynamicColumn d = DynamicColumnOf(*r, 7);  // ((2-1)*2 + (2-1))*2 + (2-1)
    EXPECT_EQ(d.signal, 2);
    EXPECT_EQ(d.noise, 2);
    EXPECT_EQ(d.replicate, 2);
}

TEST(ResultGridTexts, NumbersAndLabels) {
    const std::pair<float, const char*> grid[] = {
        {0.5f, "0.5"},
        {-0.25f, "-0.25"},
        {12.5f, "12.5"},
        {0, "0"},
        {-3, "-3"},
        {1234567.f, "1234567"},
        {2.71828f, "2.71828"},
        // Below 1 in one form, whether the general form would write E notation or not.
        {0.02828427f, "0.02828427"},
        {0.0212132f, "0.0212132"},
        {-0.0002828427f, "-0.0002828427"},
        {1.5e-5f, "1.5E-05"}};
    for (const auto& [v, text] : grid) EXPECT_EQ(GridForm(v), text) << v;
    EXPECT_EQ(ResultCellText(12.3456f, true), "12.345");
    EXPECT_EQ(ResultCellText(-1.2345f, true), "-1.235");
    EXPECT_EQ(ResultCellText(-1.2345f, false), "-1.2345");

    EXPECT_EQ(LineOf(12.5f, 0.5f), "(All results: Avg.=  12.5,  StDev.=  0.5)");
    EXPECT_EQ(LineOf(-0.5f, 0), "(All results: Avg.= -0.5,  StDev.=  0)");
    // Cut to three decimals, unless results in small units would lose their digits to the cut.
    EXPECT_EQ(LineOf(12.3456, 1.2345678), "(All results: Avg.=  12.345,  StDev.=  1.234)");
    EXPECT_EQ(LineOf(0.0125312, 0.00084321), "(All results: Avg.=  0.01253,  StDev.=  0.0008432)");
    EXPECT_EQ(NominalText(0), "Nominal Arbitrary ");
    EXPECT_EQ(NominalText(12.5f), "Nominal =  12.5");
    EXPECT_EQ(NominalText(-0.25f), "Nominal = -0.25");
    // The figures the analysis uses, cut as the optimum's are: never rounded to a single's seven digits.
    EXPECT_EQ(LineOf(13271.6195, 1179535.9612), "(All results: Avg.=  13271.619,  StDev.=  1179535.961)");
    EXPECT_EQ(ResultsGridCaption().size(), 20u + 104u + 24u);
}

TEST(ResultGridTexts, DataTypeAndCharacteristicLabels) {
    struct Case {
        uint8_t dataType;
        int16_t dcDataType;
        uint8_t qcBefore;
        const char* text;
        uint8_t qcAfter;
    };
    const Case cases[] = {{1, 0, 1, " Average Values", 1},
                          {12, 0, 2, " StDev. Values", 2},
                          {2, 0, 3, " S/N Ratio", 3},
                          {3, 0, 3, " S/N Ratio - DC", 3},
                          {3, 1, 1, " Beta - DC", 3},
                          {3, 2, 3, " Sigma - DC", 2},
                          {7, 0, 1, "", 1}};
    for (const Case& c : cases) {
        auto r = L8();
        r->DataType = c.dataType;
        r->DCDataType = c.dcDataType;
        r->QCType = c.qcBefore;
        EXPECT_EQ(DataTypeText(*r), c.text) << int(c.dataType) << "/" << c.dcDataType;
        EXPECT_EQ(r->QCType, c.qcAfter) << int(c.dataType) << "/" << c.dcDataType;
    }
    auto r = L8();
    r->QCType = 1;
    EXPECT_EQ(QualityCharacteristicText(*r, 1), " Nominal is the Best");
    EXPECT_EQ(QualityCharacteristicText(*r, 3), " Nominal is the Best-III");
    r->QCType = 2;
    EXPECT_EQ(QualityCharacteristicText(*r, 0), " Smaller is Better");

    r->StandardAnalysis = -1;
    r->StdDevAnalysis = 1;
    EXPECT_EQ(TrialValueHeading(*r), " Std.Dev.");
    r->StdDevAnalysis = 0;
    EXPECT_EQ(TrialValueHeading(*r), " Averages");
    r->StandardAnalysis = 0;
    r->DataType = 2;
    EXPECT_EQ(TrialValueHeading(*r), "S/N Ratio");
    r->DataType = 3;
    r->DCDataType = 2;
    EXPECT_EQ(TrialValueHeading(*r), " Sigma - DC");
}

TEST(ResultGridKeys, EditBoxAndCountFilters) {
    struct Case {
        const char* text;
        int key;
        bool entry;  // results box and dummy value boxes
        bool count;  // dummy sample count
    };
    const Case cases[] = {
        {"", '7', true, true},
        {"", '-', true, false},
        {"", '.', true, false},
        {"1.5", '.', false, false},
        {"12", ' ', true, false},
        {"12", 'a', false, false},
        // However long the text: a key dropped for the length would leave another number.
        {"123456789", '1', true, true},
        {"1234567890123", '0', true, true},
        {"123456789", 8, true, true},
        {"123456789", 127, true, true},
        {"123", '4', true, true},
        {"", 'e', false, false},
        {"", '+', false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EntryKeyAllowed(c.text, c.key), c.entry) << c.text << " + " << c.key;
        EXPECT_EQ(CountKeyAllowed(c.text, c.key), c.count) << c.text << " + " << c.key;
    }
}

TEST(ResultGridKeys, ResultsTakeAnExponentOnceAfterADigitAndRefusalsSayWhy) {
    const struct {
        const char* text;
        int key;
        bool taken;
        const char* why;  // part of the refusal's text
    } cases[] = {
        {"1", 'e', true, ""},
        {"1.5", 'E', true, ""},
        {"", 'e', false, "follows the digits of a number, once"},
        {"-", 'e', false, "follows the digits"},
        {"1e9", 'e', false, "once"},
        {"12345678", 'e', true, ""},
        {"123456789", 'e', true, ""},
        {"1234567891", '9', true, ""},
        {"4", 'x', false,
         "The key \"x\" typed in trial 3, sample 2 was refused: a result is typed with digits"},
        {"4.5", '.', false, "one decimal point"},
        {"4", 9, false, "A control key"},
        {"4", 0xE9, false, "The key \"\xC3\xA9\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResultKeyAllowed(c.text, c.key), c.taken) << c.text << " + " << c.key;
        if (!c.taken) {
            const std::string text = RefusedKeyText(c.key, 2, 1);
            EXPECT_NE(text.find(c.why), std::string::npos) << text;
        }
    }
    EXPECT_FALSE(EntryKeyAllowed("1", 'e')) << "the dummy-data bounds keep their own rule";
}

TEST(ResultGridKeys, TypedTextReadAsANumber) {
    // Math Rounding keeps three decimals, or four significant digits where three decimals would lose them.
    const std::tuple<const char*, bool, float> cases[] = {{"2.71828", true, 2.718f},
                                                          {"-0.0015", true, -0.0015f},
                                                          {".00095", true, 0.00095f},
                                                          {".00156", true, 0.00156f},
                                                          {"-.0001234", true, -0.0001234f},
                                                          {"-1.2345", true, -1.235f},
                                                          {"2.71828", false, 2.71828f},
                                                          {"-", false, 0},
                                                          {".", false, 0},
                                                          {"5-3", false, 0},  // no number: OK refuses it
                                                          {"1 5", false, 15},
                                                          {"", false, 0},
                                                          {"-.5", false, -0.5f}};
    for (const auto& [text, cut, v] : cases) {
        EXPECT_FLOAT_EQ(TypedResult(text, cut), v) << text;
        // The cell shows what was stored.
        if (cut) {
            EXPECT_EQ(Val(ResultCellText(TypedResult(text, cut), true)), DecimalOfSingle(v)) << text;
        }
    }
    EXPECT_EQ(ResultCellText(TypedResult(".00095", true), true), "0.00095");
    EXPECT_EQ(ResultCellText(TypedResult("-.0001234", true), true), "-0.0001234");
}

TEST(ResultGridAcceptance, CountsToTheLastStartedColumnAndStoresOnlyWhenComplete) {
    auto r = L8();
    r->NumResultsPerTrial = 5;
    AppState app;
    Cells cells;
    cells.Column(0, 8, "1.5");
    cells.Column(1, 8, "2.5");
    ResultsAcceptance a = AcceptResultGrid(*r, app, cells.Reader(), 8, 120);
    EXPECT_EQ(a.outcome, AcceptOutcome::Stored);
    EXPECT_EQ(r->NumResultsPerTrial, 2);
    EXPECT_FLOAT_EQ(r->ResultData(2, 8), 2.5f);

    // A gap before the last started column, or one empty cell in it, blocks the whole grid.
    auto g = L8();
    g->NumResultsPerTrial = 2;
    Cells gap;
    gap.Column(0, 8, "4");
    gap.Column(2, 8, "6");
    a = AcceptResultGrid(*g, app, gap.Reader(), 8, 120);
    EXPECT_EQ(a.outcome, AcceptOutcome::Missing);
    EXPECT_EQ(a.col, 1);
    EXPECT_EQ(g->NumResultsPerTrial, 2) << "the count is set only with the results";
    EXPECT_EQ(g->ResultData(1, 1), 0.0f);
    gap.Column(1, 8, "5");
    gap.text.erase({6, 2});
    a = AcceptResultGrid(*g, app, gap.Reader(), 8, 120);
    EXPECT_EQ(a.outcome, AcceptOutcome::Missing);
    EXPECT_EQ(a.row, 6);
    EXPECT_EQ(a.col, 2);

    // Nothing typed anywhere: no results, rather than a count of -1 or 0 saved as if results were there.
    a = AcceptResultGrid(*g, app, Cells().Reader(), 8, 120);
    EXPECT_EQ(a.outcome, AcceptOutcome::NoResults);
    EXPECT_EQ(g->NumResultsPerTrial, 2);
}

TEST(ResultGridAcceptance, ANumberBeyondTheSingleRangeIsNamedAndNothingIsStored) {
    AppState app;
    // Too large either way, or other than 0 but too small for a single to hold (it would be kept as 0).
    const struct {
        const char* typed;
        AcceptOutcome outcome;
    } cases[] = {{"1e99", AcceptOutcome::BeyondRange},
                 {"-1e39", AcceptOutcome::BeyondRange},
                 {"1e999", AcceptOutcome::BeyondRange},
                 {"1e-50", AcceptOutcome::TooSmall},
                 {"-1.1e-38", AcceptOutcome::TooSmall}};
    for (const auto& [typed, outcome] : cases) {
        auto r = L8();
        r->NumResultsPerTrial = 1;
        Cells cells;
        cells.Column(0, 8, "2");
        cells.text[{5, 0}] = typed;
        const ResultsAcceptance a = AcceptResultGrid(*r, app, cells.Reader(), 8, 120);
        EXPECT_EQ(a.outcome, outcome) << typed;
        EXPECT_EQ(a.row, 5);
        EXPECT_EQ(a.col, 0);
        EXPECT_EQ(r->ResultData(1, 1), 0.0f) << "nothing stored";
        const std::string text = outcome == AcceptOutcome::TooSmall ? TooSmallResultText(a.row, a.col, typed)
                                                                    : BeyondRangeText(a.row, a.col, typed);
        EXPECT_NE(text.find(std::string("trial 6, sample 1")), std::string::npos) << text;
        EXPECT_NE(text.find(typed), std::string::npos) << text;
    }
    auto r = L8();
    Cells cells;
    cells.Column(0, 8, "1.5e-6");
    cells.text[{0, 0}] = "3e38";
    ASSERT_EQ(AcceptResultGrid(*r, app, cells.Reader(), 8, 120).outcome, AcceptOutcome::Stored);
    EXPECT_FLOAT_EQ(r->ResultData(1, 1), 3e38f);
    EXPECT_FLOAT_EQ(r->ResultData(1, 2), 1.5e-6f) << "taken whole in exponent form";
}

// A text whose number stops short of its end would be stored as the part before ("1-.000123" as 1): it is
// named instead, and a cell of blanks only is as missing as an empty one.
TEST(ResultGridAcceptance, ATextThatIsNotANumberAsAWholeIsNamedAndNothingIsStored) {
    AppState app;
    const struct {
        const char* typed;
        AcceptOutcome outcome;
    } cases[] = {{"1-.000123", AcceptOutcome::NotANumber}, {"-", AcceptOutcome::NotANumber},
                 {".", AcceptOutcome::NotANumber},         {"2e", AcceptOutcome::NotANumber},
                 {"1.5.2", AcceptOutcome::NotANumber},     {"  ", AcceptOutcome::Missing}};
    for (const auto& c : cases) {
        auto r = L8();
        r->NumResultsPerTrial = 1;
        Cells cells;
        cells.Column(0, 8, "2");
        cells.text[{2, 0}] = c.typed;
        const ResultsAcceptance a = AcceptResultGrid(*r, app, cells.Reader(), 8, 120);
        EXPECT_EQ(a.outcome, c.outcome) << c.typed;
        EXPECT_EQ(a.row, 2) << c.typed;
        EXPECT_EQ(a.col, 0) << c.typed;
        EXPECT_EQ(r->ResultData(1, 1), 0.0f) << "nothing stored";
        EXPECT_EQ(GridResultsText(cells.Reader(), 8, 120, false) == "",
                  c.outcome == AcceptOutcome::NotANumber)
            << "no figures from a text OK refuses: " << c.typed;
    }
    EXPECT_EQ(NotANumberResultText(2, 3, "1-.000123"),
              "The result of trial 3, sample 4 (1-.000123) is not a number. Please correct it.");
    // Blanks inside a number are read past, as they always were.
    auto r = L8();
    Cells cells;
    cells.Column(0, 8, "1 5");
    ASSERT_EQ(AcceptResultGrid(*r, app, cells.Reader(), 8, 120).outcome, AcceptOutcome::Stored);
    EXPECT_FLOAT_EQ(r->ResultData(1, 1), 15.0f);
}

TEST(ResultGridTexts, AllResultsLineDescribesTheCells) {
    Cells cells;
    EXPECT_EQ(GridResultsText(cells.Reader(), 8, 120, false), "") << "no results, no figures";
    // Millions shifted by a constant: the spread is computed about the mean, not lost to the size.
    cells.text[{0, 0}] = "1000001";
    cells.text[{1, 0}] = "1000003";
    cells.text[{0, 5}] = "1000002";
    EXPECT_EQ(GridResultsText(cells.Reader(), 8, 120, false), LineOf(1000002, 1));
    cells.text = {{{0, 0}, "12.5"}};
    EXPECT_EQ(GridResultsText(cells.Reader(), 8, 120, false), LineOf(12.5, 0));
    // Read as OK stores them: cut when rounding is on.
    cells.text = {{{0, 0}, "2.71828"}, {{1, 0}, "2.71828"}};
    EXPECT_EQ(GridResultsText(cells.Reader(), 8, 120, true), LineOf(2.718, 0));
    // Billions as the grid shows them (seven digits), not as their singles' binary values.
    cells.text = {{{0, 0}, "1234567000"}, {{1, 0}, "1234568000"}, {{2, 0}, "1234569000"}};
    EXPECT_EQ(GridResultsText(cells.Reader(), 8, 120, false), LineOf(1234568000, 1000));
    cells.text[{2, 0}] = "1e99";
    EXPECT_EQ(GridResultsText(cells.Reader(), 8, 120, false), "")
        << "no figures from a number that cannot be kept";
}

TEST(ResultGridAcceptance, OuterArrayNeedsEveryRunAndRoundingCuts) {
    auto r = L8();
    r->NumOuterTrials = 8;
    AppState app;
    app.MathRounding = -1;
    Cells cells;
    for (int c = 0; c < 7; ++c) cells.Column(c, 8, "2.71828");
    EXPECT_EQ(AcceptResultGrid(*r, app, cells.Reader(), 8, 8).outcome, AcceptOutcome::Missing);
    cells.Column(7, 8, "-0.00154321");
    ASSERT_EQ(AcceptResultGrid(*r, app, cells.Reader(), 8, 8).outcome, AcceptOutcome::Stored);
    EXPECT_EQ(r->NumResultsPerTrial, 8);
    EXPECT_FLOAT_EQ(r->ResultData(1, 1), 2.718f);
    EXPECT_FLOAT_EQ(r->ResultData(8, 8), -0.001544f);  // cut towards minus infinity
}

TEST(ResultGridCommands, NegativeResultsRefuseTheGraph) {
    auto r = L8();
    r->NumResultsPerTrial = 3;
    for (int t = 1; t <= 8; ++t)
        for (int s = 1; s <= 3; ++s) r->ResultData(s, t) = 1;
    EXPECT_FALSE(NegativeResultNotice(*r));
    r->ResultData(2, 3) = -0.5f;
    r->ResultData(1, 5) = -7;
    const auto notice = NegativeResultNotice(*r);
    ASSERT_TRUE(notice);
    EXPECT_EQ(*notice,
              " Graph not available for negetive result(s). Result (= -0.5) < 0 for row= 3 Col.= 2. To "
              "graph, either modify results or add a fixed quantity to all data and transform them into "
              "positive values.");
    EXPECT_EQ(PrintLimitCaption(37), "Limits of Results Print    (Nr = 37)");
}

}  // namespace
}  // namespace kv
