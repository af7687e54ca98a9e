// Every road a result takes into the experiment refuses a value no result can be, naming its cell or line:
// typed on the results grid, pasted on the transfer sheet, read from a results file or an experiment file,
// or made by a transformation. A text below the double range (1e-400) is no 0.
#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <limits>
#include <map>
#include <string>

#include "core/app_state.h"
#include "core/experiment_file.h"
#include "core/file_test_support.h"
#include "core/results_file.h"
#include "platform/basic/conversions.h"
#include "results/results_grid.h"
#include "results/results_transfer.h"
#include "results/transformations.h"

namespace kv {
namespace {

using test::FreshRecord;
using test::TempDir;
using test::WriteBytes;

// Each road answers the refusal's text for a value written as `text` at trial 2, sample 1 among results
// of 1, or nothing when it kept the value.
using Road = std::function<std::string(const std::string& text)>;

// A grid of four trials and two samples of "1", with `text` at trial 2, sample 1.
CellText GridWith(const std::string& text) {
    return [text](int r, int c) { return r == 1 && c == 0 ? text : r < 4 && c < 2 ? "1" : ""; };
}

std::string TypedOnTheGrid(const std::string& text) {
    auto r = FreshRecord();
    r->NumTrials = 4;
    AppState app;
    const ResultsAcceptance a = AcceptResultGrid(*r, app, GridWith(text), 4, 120);
    if (a.outcome == AcceptOutcome::Stored) return {};
    EXPECT_EQ(r->NumResultsPerTrial, 0) << "nothing stored";
    return a.outcome == AcceptOutcome::TooSmall ? TooSmallResultText(a.row, a.col, text)
                                                : BeyondRangeText(a.row, a.col, text);
}

std::string PastedOnTheSheet(const std::string& text) {
    auto r = FreshRecord();
    r->NumTrials = 4;
    const TransferCheck c = CheckTransferredResults(*r, GridWith(text), 2);
    if (!c.Refused()) return {};
    return c.refused == PastedCellKind::TooSmall ? TooSmallCellText(c.row, c.col, c.text)
                                                 : TooLargeCellText(c.row, c.col);
}

std::string InAResultsFile(const std::string& text) {
    TempDir dir;
    WriteBytes(dir / "data.res", "REM x\r\n\r\n4\r\n2\r\n1,1\r\n" + text + ",1\r\n1,1\r\n1,1\r\n");
    ResultsFileTable table;
    const ReadOutcome read = ReadResultsFile(dir / "data.res", table);
    return read ? std::string() : read.reason;
}

std::string InAnExperimentFile(const std::string& text) {
    auto r = FreshRecord();
    r->NumTrials = 4;
    r->NumColumns = 3;
    r->NumResultsPerTrial = 2;
    for (int t = 1; t <= 4; ++t)
        for (int s = 1; s <= 2; ++s) r->ResultData(s, t) = static_cast<float>(10 * t + s);
    std::string bytes = ExperimentFileBytes(*r);
    const size_t at = bytes.find("\r\n 21 \r\n");
    EXPECT_NE(at, std::string::npos);
    bytes.replace(at + 2, 4, text);
    TempDir dir;
    WriteBytes(dir / "exp.kvw", bytes);
    auto read = FreshRecord();
    const ReadOutcome outcome = ReadExperimentFile(*read, dir / "exp.kvw");
    return outcome ? std::string() : outcome.reason;
}

Road Transformed(const std::function<TransformOutcome(TransformCells&)>& transform) {
    return [transform](const std::string& text) {
        TransformCells cells(4, 2);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 2; ++c) cells.At(r, c) = r == 1 && c == 0 ? text : "1";
        cells.EditText = "1";
        const TransformCells before = cells;
        const TransformOutcome o = transform(cells);
        if (o.Applied) return std::string();
        EXPECT_EQ(cells.Cells, before.Cells) << "a refusal changes no cell";
        return o.Refusal;
    };
}

Road Scaled(float factor, ScaleDirection direction) {
    return [factor, direction](const std::string& text) {
        TransformCells cells(4, 2);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 2; ++c) cells.At(r, c) = r == 1 && c == 0 ? text : "1";
        const ScaleJudgement j = JudgeScaling(cells, factor, direction);
        return j.flag == -3 ? j.refusal : std::string();
    };
}

Road Trig(int choice, double m = 0) {
    return Transformed([choice, m](TransformCells& c) { return TrigTransformResults(c, choice, m); });
}

TEST(ResultRoads, AValueNoResultCanBeIsRefusedOnEveryRoadNamingItsPlace) {
    // Where each road names the place of trial 2, sample 1.
    const std::string cell = "trial 2, sample 1";
    const std::map<std::string, std::pair<Road, std::string>> roads = {
        {"typed on the results grid", {TypedOnTheGrid, cell}},
        {"pasted on the transfer sheet", {PastedOnTheSheet, cell}},
        {"results file", {InAResultsFile, "Line 6 "}},
        {"experiment file", {InAnExperimentFile, "ine 7"}},
        {"integer", {Transformed(IntegerResults), cell}},
        {"omega", {Transformed(OmegaResults), cell}},
        {"omega back", {Transformed(OmegaBackResults), cell}},
        {"sine", {Trig(kTrigSine), cell}},
        {"cosine", {Trig(kTrigCosine), cell}},
        {"tangent", {Trig(kTrigTangent), cell}},
        {"natural logarithm", {Trig(kTrigLog), cell}},
        {"exponential", {Trig(kTrigExp), cell}},
        {"absolute value", {Trig(kTrigAbs), cell}},
        {"typed multiplier", {Trig(kTrigMultiplier, 2), cell}},
        {"scaled up", {Scaled(10, ScaleDirection::Up), cell}},
        {"scaled down", {Scaled(0.1f, ScaleDirection::Down), cell}},
    };
    const std::string subnormalSingle = CStrSingle(std::numeric_limits<float>::denorm_min());
    ASSERT_EQ(subnormalSingle, "1.401298E-45");
    const char* const refused[] = {"1e-400", "-1e-999", "1.401298E-45", "-1E-40", "1e-50", "3.5E+38"};
    for (const auto& [name, road] : roads) {
        SCOPED_TRACE(name);
        for (const char* text : refused) {
            const std::string why = road.first(text);
            EXPECT_NE(why.find(road.second), std::string::npos) << text << ": " << why;
            if (std::string(text) != "3.5E+38") {
                EXPECT_NE(why.find("too small"), std::string::npos) << text << ": " << why;
            }
        }
        // Beside them, a result in the smallest units a single holds goes through, and 0 is 0.
        for (const char* text : {"2e-37", "0"}) EXPECT_EQ(road.first(text), "") << text;
    }
}

}  // namespace
}  // namespace kv
