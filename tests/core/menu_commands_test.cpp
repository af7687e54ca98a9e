// What the main screen's menu items do to the experiment: the analysis items' count checks and notices, the
// questions of the design items and what each answer clears, the fresh start of a new design, the questions
// of File > Save and of the removals, and the items that only hand on to their screen.
#include "core/menu_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/file_test_support.h"
#include "core/sample_experiments.h"
#include "core/screen_codes.h"
#include "support/box_script.h"

namespace kv {
namespace {

using test::BoxScript;

// The base the other builders rest on. It sets counts, one array cell and one factor name, so a
// test can tell whether a menu item cleared the content as well as the counts.
void Inner(ExperimentRecord& r) {
    r.NumTrials = 8;
    r.NumColumns = 7;
    r.InnerArray(1, 1) = 1;
    r.FactorName(1) = "Temp";
}
// Fills sample 0, which is the per-trial value and no typed result, then the first sample of trial
// 1 and the last sample of trial 8. The 8 matches the trial count of Inner, so that builder goes
// with this one.
void Results(ExperimentRecord& r, int nr) {
    r.NumResultsPerTrial = static_cast<int16_t>(nr);
    r.ResultData(0, 1) = 9.5f;
    r.ResultData(1, 1) = 3.0f;
    r.ResultData(nr, 8) = 4.0f;
}
// Both the run count and the stored row count are set, since the record keeps them apart. The
// noise factor name serves as the content whose clearing can be checked.
void Outer(ExperimentRecord& r, int runs) {
    r.NumOuterTrials = static_cast<int16_t>(runs);
    r.NumOuterRowsStored = static_cast<int16_t>(runs);
    r.NumOuterColumns = 3;
    r.NoiseFactorName(1) = "Humidity";
}
// A complete dynamic characteristic of s signal levels, n noise levels and k repetitions.
void Dynamic(ExperimentRecord& r, int s, int n, int k) {
    r.NumSignalLevels = static_cast<int16_t>(s);
    r.NumNoiseLevels = static_cast<int16_t>(n);
    r.NumResultsPerCell = static_cast<int16_t>(k);
    r.SignalValue.ReDim(1, s);
    // Values of 10, 20, 30 and so on keep clear of -999999, the value MissingDynamicData reports
    // as not entered.
    for (int i = 1; i <= s; ++i) r.SignalValue(i) = 10.0 * i;
    r.NoiseLevelName.ReDim(1, n);
    for (int j = 1; j <= n; ++j) r.NoiseLevelName(j) = "N" + std::to_string(j);
    r.SignalName = "Force";
    r.NoiseName = "Wear";
}
// Flags in this record are -1 when set and 0 when cleared, which is why the tests compare with -1
// and not with true.
void Criteria(ExperimentRecord& r) {
    r.OECActive = -1;
    r.NumCriteria = 2;
    r.OECCriterion(1).Used = 1;
}

// ---------------------------------------------------------------- analysis count checks

struct CountCase {
    // One set of counts and the refusal it should bring. A 0 for outerRuns or signal leaves that
    // part out of the record altogether; noise and repeats count only when signal is not 0.
    const char* name;
    int nr, outerRuns, signal, noise, repeats;
    const char* caption;  // of the refusal, or nullptr when the results pass
};

class AnalysisCountTest : public ::testing::TestWithParam<CountCase> {};

// Asks the count check directly, without running a menu item, so no box is involved. A passing
// case must return nothing, and a refusal must carry its caption, style and opening words.
TEST_P(AnalysisCountTest, RefusesResultsThatDoNotCoverTheOuterArrayOrTheDynamicCells) {
    const CountCase& c = GetParam();
    ExperimentRecord r;
    Inner(r);
    r.NumResultsPerTrial = static_cast<int16_t>(c.nr);
    if (c.outerRuns) Outer(r, c.outerRuns);
    if (c.signal) Dynamic(r, c.signal, c.noise, c.repeats);
    const std::optional<MenuMessage> problem = AnalysisCountProblem(r);
    if (!c.caption) {
        EXPECT_FALSE(problem) << problem->caption;
        return;
    }
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->caption, c.caption);
    EXPECT_EQ(problem->style, vbCritical | vbOKOnly);
    // The two captions differ only in the case of one letter: "Unequal values" belongs to the
    // dynamic cells and "Unequal Values" to the outer array. The caption therefore decides which
    // opening text is due.
    EXPECT_EQ(problem->text.rfind(std::string(c.caption) == "Unequal values" ? "DC values are greater"
                                                                             : "Outer array width is greater",
                                  0),
              0u);
}

// Only a shortage is refused. Outer: 8 runs against 4 results fail, 4 runs against 8 pass.
// Dynamic: 3 * 2 * 2 = 12 cells fail against 10 results and pass against 12 or 20. With no results
// there is nothing to compare and the check passes. Where both fall short, 16 runs and 12 cells
// against 10 results, the dynamic refusal is the one reported.
INSTANTIATE_TEST_SUITE_P(
    Counts, AnalysisCountTest,
    ::testing::Values(CountCase{"plain_one_result", 1, 0, 0, 0, 0, nullptr},
                      CountCase{"outer_8_runs_4_results", 4, 8, 0, 0, 0, "Unequal Values"},
                      CountCase{"outer_4_runs_8_results", 8, 4, 0, 0, 0, nullptr},
                      CountCase{"outer_8_runs_8_results", 8, 8, 0, 0, 0, nullptr},
                      CountCase{"outer_without_results", 0, 8, 0, 0, 0, nullptr},
                      CountCase{"dynamic_12_cells_12_results", 12, 0, 3, 2, 2, nullptr},
                      CountCase{"dynamic_12_cells_10_results", 10, 0, 3, 2, 2, "Unequal values"},
                      CountCase{"dynamic_short_and_outer_short_reports_dynamic", 10, 16, 3, 2, 2,
                                "Unequal values"},
                      CountCase{"dynamic_12_cells_20_results", 20, 0, 3, 2, 2, nullptr},
                      CountCase{"dynamic_without_results", 0, 0, 3, 2, 2, nullptr}),
    [](const auto& tp) { return std::string(tp.param.name); });

// ---------------------------------------------------------------- analysis items

TEST(AnalysisMenuTest, AverageOfOneResultGoesStraightOnWithoutANotice) {
    BoxScript boxes;
    ExperimentRecord r;
    Inner(r);
    // With one result per trial there are no multiple samples to advise about, so the item goes on
    // without a box.
    Results(r, 1);
    EXPECT_EQ(AnalysisStandardAverage(r), MenuExit::HideAndLeave);
    EXPECT_EQ(r.WhichForm, ScreenCode::CA00QualChar);
    EXPECT_EQ(r.DataType, 1);
    EXPECT_EQ(r.StandardAnalysis, -1);
    EXPECT_EQ(r.AnalysisReady, -1);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST(AnalysisMenuTest, NoticesAdviseTheBetterAnalysisAndNoChangesNothing) {
    // Several samples: the multiple-sample notice; dynamic characteristics: the dynamic one instead, with its
    // last line by item. Each No leaves the record as it was.
    struct Case {
        // A menu item together with the notice it must put up. The items share one signature, so a
        // plain function pointer can hold them.
        const char* name;
        bool dynamic;
        MenuExit (*item)(ExperimentRecord&);
        MenuMessage notice;
    };
    const std::vector<Case> cases = {
        {"average_multi", false, AnalysisStandardAverage, MultipleSampleNotice()},
        {"stdev_multi", false, AnalysisStandardDeviation, MultipleSampleNotice()},
        {"average_dynamic", true, AnalysisStandardAverage, DynamicNotice(true)},
        {"stdev_dynamic", true, AnalysisStandardDeviation, DynamicNotice(false)},
        {"sn_dynamic", true, AnalysisSignalToNoise, DynamicNotice(false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int answer : {vbNo, vbYes}) {
            BoxScript boxes;
            ExperimentRecord r;
            Inner(r);
            // Twelve results match the 3 * 2 * 2 cells added below, so the count check passes and
            // the notice is the only box that can appear.
            Results(r, 12);
            if (c.dynamic) Dynamic(r, 3, 2, 2);
            // The answer has to be scripted before the item runs, because the box is answered
            // within the call.
            boxes.Expect(c.notice.text, c.notice.caption, answer);
            const MenuExit e = c.item(r);
            boxes.Verify();
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].style, vbYesNo);
            if (answer == vbNo) {
                EXPECT_EQ(e, MenuExit::Stay);
                EXPECT_EQ(r.WhichForm, ScreenCode::C00MainScreen);
                // Still at their starting values, which holds only if the item asks before it sets
                // its analysis fields.
                EXPECT_EQ(r.DataType, 0);
                EXPECT_EQ(r.StdDevAnalysis, 0);
            } else {
                EXPECT_EQ(e, MenuExit::HideAndLeave);
                EXPECT_EQ(r.WhichForm, ScreenCode::CA00QualChar);
            }
        }
    }
    // The lines of a notice are joined by a line feed followed by a carriage return.
    EXPECT_NE(MultipleSampleNotice().text.find("the \n\r'S/N Analysis'"), std::string::npos);
    // The joint is a line feed and then a carriage return, so the usual order must be absent; text
    // compared with these notices has to keep that unusual order.
    EXPECT_EQ(MultipleSampleNotice().text.find("\r\n"), std::string::npos);
}

TEST(AnalysisMenuTest, StandardDeviationNeedsTwoSamplesAndSetsItsFlags) {
    BoxScript boxes;
    ExperimentRecord r;
    Inner(r);
    Results(r, 1);
    r.NumOuterTrials = 8;  // would fail the count check: the sample message comes first
    boxes.Expect("Your experimental results consist of less than two samples in each trial condition.",
                 kProgramTitle, vbOK);
    EXPECT_EQ(AnalysisStandardDeviation(r), MenuExit::Stay);
    boxes.Verify();
    EXPECT_EQ(r.WhichForm, ScreenCode::C00MainScreen);

    // Two samples are the fewest the item accepts. They also bring the multiple-sample notice, so
    // a Yes is needed before the flags are set.
    ExperimentRecord two;
    Inner(two);
    Results(two, 2);
    boxes.Expect("Your experimental results consist of multiple runs.", "", vbYes);
    EXPECT_EQ(AnalysisStandardDeviation(two), MenuExit::HideAndLeave);
    EXPECT_EQ(two.DataType, 12);
    EXPECT_EQ(two.StdDevAnalysis, 1);
    EXPECT_EQ(two.StandardAnalysis, -1);
    EXPECT_EQ(two.AnalysisReady, -1);
}

TEST(AnalysisMenuTest, SignalToNoiseLeavesTheReadyFlagToTheNextScreen) {
    BoxScript boxes;
    ExperimentRecord r;
    Inner(r);
    Results(r, 4);
    // Set beforehand, as if a standard analysis had run earlier, so the 0 checked below is the
    // item's own doing.
    r.StandardAnalysis = -1;
    EXPECT_EQ(AnalysisSignalToNoise(r), MenuExit::HideAndLeave);
    EXPECT_EQ(r.DataType, 2);
    EXPECT_EQ(r.StandardAnalysis, 0);
    EXPECT_EQ(r.AnalysisReady, 0);
    EXPECT_TRUE(boxes.Shown().empty()) << "no multiple-sample notice for S/N";

    // Eight runs against the 4 results already there make the count check refuse.
    Outer(r, 8);
    boxes.Expect("Outer array width is greater", "Unequal Values", vbOK);
    // The first call left the screen code of the next form here. Without putting it back, the
    // check after the refusal could not show that the code was left alone.
    r.WhichForm = ScreenCode::C00MainScreen;
    EXPECT_EQ(AnalysisSignalToNoise(r), MenuExit::Stay);
    EXPECT_EQ(r.WhichForm, ScreenCode::C00MainScreen);
}

TEST(AnalysisMenuTest, DynamicAnalysisSaysWhatIsMissing) {
    BoxScript boxes;
    ExperimentRecord r;
    Inner(r);
    Dynamic(r, 3, 2, 2);
    // One gap of each kind: a signal value, a noise level name and the noise factor's name. The
    // list must give them in that order, as the box joins its lines in the same sequence.
    r.SignalValue(2) = -999999.0;
    r.NoiseLevelName(2) = "";
    r.NoiseName = "";
    r.StandardAnalysis = -1;
    EXPECT_EQ(MissingDynamicData(r),
              (std::vector<std::string>{"the value of signal level 2", "the name of noise level 2",
                                        "the name of the noise factor"}));
    boxes.Expect(
        "the value of signal level 2\r\n - the name of noise level 2\r\n - the name of the noise factor",
        "Missing Data", vbOK);
    EXPECT_EQ(AnalysisDynamic(r), MenuExit::Stay);
    boxes.Verify();
    EXPECT_EQ(r.WhichForm, ScreenCode::C00MainScreen);
    // The refusal is not free of effects: the standard analysis flag is cleared although the item
    // stays on the main screen. Only the screen code and the ready flag are left as they were.
    EXPECT_EQ(r.StandardAnalysis, 0);
    EXPECT_EQ(r.DCEquationType, 1);
    EXPECT_EQ(r.AnalysisReady, 0);

    // Blanks are content; a complete definition goes on to the parameter diagram, the equation kept.
    Dynamic(r, 3, 2, 2);
    r.NoiseLevelName(1) = " ";
    r.DCEquationType = 3;
    EXPECT_TRUE(MissingDynamicData(r).empty());
    // No results were ever put into this record, so a complete definition is enough for this item;
    // it does not ask for results first.
    EXPECT_EQ(AnalysisDynamic(r), MenuExit::Leave);
    EXPECT_EQ(r.WhichForm, ScreenCode::DC01PDiagram);
    EXPECT_EQ(r.AnalysisReady, -1);
    EXPECT_EQ(r.EditMode, "EDIT");
    EXPECT_EQ(r.DCEquationType, 3);
}

// ---------------------------------------------------------------- new designs

struct FreshStartCase {
    // A design item with the question it asks, and the screen code and exit that a Yes must lead
    // to. What a No does is the same for all of them and so is not listed.
    const char* name;
    MenuExit (*item)(ExperimentRecord&);
    const char* question;
    const char* caption;
    ScreenCode code;
    MenuExit exit;
};

// Stateless; it exists so that the same checks run once for each item that begins a new design.
class FreshStartTest : public ::testing::TestWithParam<FreshStartCase> {};

TEST_P(FreshStartTest, NoKeepsEverythingYesStartsEmptyWhateverTheLastMode) {
    const FreshStartCase& c = GetParam();
    // Fills every part the items must clear, along with the project texts and the file's name and
    // path. A part that an item forgot would then still be there after Yes.
    auto full = [](ExperimentRecord& r) {
        Inner(r);
        Results(r, 4);
        Outer(r, 4);
        Criteria(r);
        r.ProjectInfo(1) = "Piston rings";
        r.ProjectInfo(4) = "Less wear";
        r.EditMode = "EDIT";  // left by an edit screen
        r.CurrentFileName = "Piston.kvw";
        r.CurrentFilePath = "/home/u/Piston.kvw";
        r.OpenLastUsedFile = -1;
    };
    {
        BoxScript boxes;
        // The No run has its own record and script, so nothing it does can reach the Yes run
        // further down.
        ExperimentRecord r;
        full(r);
        boxes.Expect(c.question, c.caption, vbNo);
        EXPECT_EQ(c.item(r), MenuExit::Stay);
        boxes.Verify();
        EXPECT_EQ(r.NumTrials, 8);
        EXPECT_EQ(r.OECActive, -1);
        EXPECT_EQ(r.ProjectInfo(1), "Piston rings");
        EXPECT_EQ(r.CurrentFileName, "Piston.kvw");
        EXPECT_EQ(r.WhichForm, ScreenCode::C00MainScreen);
    }
    BoxScript boxes;
    ExperimentRecord r;
    full(r);
    boxes.Expect(c.question, c.caption, vbYes);
    EXPECT_EQ(c.item(r), c.exit);
    boxes.Verify();
    EXPECT_EQ(r.WhichForm, c.code);
    EXPECT_EQ(r.NumTrials, 0);
    // Content is checked beside the counts: a name or value left behind a count of 0 would come
    // into view again once a new design raised that count.
    EXPECT_EQ(r.FactorName(1), "");
    EXPECT_EQ(r.NumResultsPerTrial, 0);
    EXPECT_EQ(r.ResultData(1, 1), 0.0f);
    EXPECT_EQ(r.NumOuterTrials, 0);
    EXPECT_EQ(r.OECActive, 0);
    EXPECT_EQ(r.NumCriteria, 0);
    EXPECT_EQ(r.ProjectInfo(1), "");
    EXPECT_EQ(r.ProjectInfo(4), "");
    EXPECT_EQ(r.CurrentFileName, "");
    // With the path emptied, SaveToCurrentFile answers that there is no old file, so the new
    // design cannot be written over the previous experiment.
    EXPECT_EQ(r.CurrentFilePath, "");
}

// The first two items reach the same screen but by different exits, HideAndLeave and Leave, so the
// exit has to be listed for each item and cannot be derived from the screen code.
INSTANTIATE_TEST_SUITE_P(
    Items, FreshStartTest,
    ::testing::Values(
        FreshStartCase{
            "file_new", FileNew,
            "All unsaved data will be lost and you will begin\r\na new inner array design! Start new anyway?",
            "Warning", ScreenCode::DM01InnArray, MenuExit::HideAndLeave},
        FreshStartCase{"manual_inner", DesignManualInner,
                       "By selecting this option, all previous data \r\nwill be erased.  Proceed anyway?",
                       "Warning!", ScreenCode::DM01InnArray, MenuExit::Leave},
        FreshStartCase{
            "automatic", DesignAutomatic,
            "All current experiment data will be erased and a new experiment will begin. Is this Ok?",
            "Design New Experiment", ScreenCode::DA01autodesign, MenuExit::HideAndLeave}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(DesignMenuTest, ManualDesignsSetTheArrayAndModeTheDesignScreensRead) {
    BoxScript boxes;
    ExperimentRecord r;
    Inner(r);
    // Set here so that its return to 0 after FileNew is a change the test can see.
    r.OpenLastUsedFile = -1;
    boxes.Expect("All unsaved data will be lost", "Warning", vbYes);
    FileNew(r);
    EXPECT_EQ(r.EditArray, "INNER");
    EXPECT_EQ(r.EditMode, "DESIGN");
    EXPECT_EQ(r.OpenLastUsedFile, 0);

    ExperimentRecord a;
    a.EditMode = "EDIT";
    boxes.Expect("All current experiment data", "", vbYes);
    DesignAutomatic(a);
    EXPECT_EQ(a.EditMode, "EDIT") << "the automatic design sets its own mode later";

    ExperimentRecord o;
    Inner(o);
    // There is no dynamic characteristic and there are no results, so the item has nothing to ask
    // about and leaves at once.
    EXPECT_EQ(DesignManualOuter(o), MenuExit::HideAndLeave);
    EXPECT_EQ(o.WhichForm, ScreenCode::DM01InnArray);
    // Inner and outer designs share one screen code; EditArray is what tells the screen which
    // array to work on.
    EXPECT_EQ(o.EditArray, "OUTER");
    EXPECT_EQ(o.EditMode, "DESIGN");
    EXPECT_TRUE(boxes.Done());
}

TEST(DesignMenuTest, OuterDesignAsksAboutDynamicCharacteristicsThenTheResults) {
    // No to the first question ends it; Cancel at the second keeps the erased dynamic characteristics and
    // asks for a redraw; No keeps the results; Yes erases results and criteria.
    auto start = [](ExperimentRecord& r) {
        Inner(r);
        // Two signal levels, two noise levels and one repetition make 4 cells, in step with the 4
        // results below.
        Dynamic(r, 2, 2, 1);
        Results(r, 4);
        Criteria(r);
    };
    const std::string dcQuestion = "DC already exists. Do you wish to erase this?";
    {
        BoxScript boxes;
        ExperimentRecord r;
        start(r);
        // Only the first question is scripted, since a No there must end the item before it gets
        // to the results.
        boxes.Expect(dcQuestion, "Notice", vbNo);
        EXPECT_EQ(DesignManualOuter(r), MenuExit::Stay);
        EXPECT_EQ(r.NumSignalLevels, 2);
        boxes.Verify();
    }
    // The answer to the second question, the exit it leads to and the results left afterwards. The
    // first question is answered Yes in all three cases.
    struct Case {
        int answer;
        MenuExit exit;
        int16_t resultsLeft;
    };
    for (const Case& c : {Case{vbCancel, MenuExit::Redraw, 4}, Case{vbNo, MenuExit::HideAndLeave, 4},
                          Case{vbYes, MenuExit::HideAndLeave, 0}}) {
        SCOPED_TRACE(c.answer);
        BoxScript boxes;
        ExperimentRecord r;
        start(r);
        boxes.Expect(dcQuestion, "Notice", vbYes);
        // The argument selects the wording of the note: 3 for an outer array, 1 for a first
        // dynamic definition and 2 for replacing one.
        boxes.Expect(EraseResultsQuestion(3), "Warning", c.answer);
        EXPECT_EQ(DesignManualOuter(r), c.exit);
        boxes.Verify();
        EXPECT_EQ(boxes.Shown()[1].style, vbYesNoCancel | vbQuestion | vbDefaultButton2);
        // Gone in all three cases, Cancel included, because the Yes to the first question has
        // already taken effect. That is why Cancel returns Redraw here and not Stay.
        EXPECT_EQ(r.NumSignalLevels, 0);
        EXPECT_EQ(r.NumResultsPerTrial, c.resultsLeft);
        // The criteria go with the results: they stay active while the 4 results are kept and are
        // switched off when the results are erased.
        EXPECT_EQ(r.OECActive, c.resultsLeft ? -1 : 0);
        EXPECT_EQ(r.WhichForm,
                  c.exit == MenuExit::Redraw ? ScreenCode::C00MainScreen : ScreenCode::DM01InnArray);
    }
    EXPECT_EQ(EraseResultsQuestion(3),
              "Results already exist.  Do you wish to erase them?\r\n\r\nNOTE: If you chose not to erase the "
              "results:\r\n a. If the results are inadequate, you MUST enter the required results.\r\n  "
              "-or-\r\n b. "
              "If the results are excessive, the redundant results will be cut off.");
}

TEST(DesignMenuTest, DynamicDesignStartsANewDefinitionOrReplacesTheOldOne) {
    BoxScript boxes;
    // First definition over an outer array and results kept (No): outer array gone, the texts emptied.
    ExperimentRecord r;
    Inner(r);
    // Outer array and results agree at 4, and each brings a question of its own: first the array,
    // then the results.
    Outer(r, 4);
    Results(r, 4);
    // Texts without any signal levels, as an earlier definition might leave them. They must be
    // emptied although no dynamic characteristic counts as present.
    r.SignalName = "old";
    r.DCSystem = "old";
    boxes.Expect("Outer array already exists. Do you wish to erase this?", "Notice", vbYes);
    boxes.Expect(EraseResultsQuestion(1), "Warning", vbNo);
    EXPECT_EQ(DesignManualDynamic(r), MenuExit::Leave);
    boxes.Verify();
    EXPECT_EQ(r.NumOuterTrials, 0);
    EXPECT_EQ(r.NumResultsPerTrial, 4);
    EXPECT_EQ(r.SignalName, "");
    EXPECT_EQ(r.DCSystem, "");
    EXPECT_EQ(r.WhichForm, ScreenCode::DC01PDiagram);
    EXPECT_EQ(r.EditMode, "DESIGN");

    // Replacing one: its own question (No the default), the second wording, Cancel erases nothing.
    boxes.Clear();
    ExperimentRecord d;
    Inner(d);
    Dynamic(d, 3, 2, 2);
    Results(d, 12);
    boxes.Expect("Dynamic characteristics already exist. Do you wish to discard old DC and start new?",
                 "Warning", vbYes);
    boxes.Expect(EraseResultsQuestion(2), "Warning", vbCancel);
    // Unlike the outer array item, which has already erased one part when its second question
    // appears, this one waits for both answers. Cancel therefore finds nothing changed and Stay is
    // enough, with no redraw.
    EXPECT_EQ(DesignManualDynamic(d), MenuExit::Stay);
    boxes.Verify();
    EXPECT_EQ(boxes.Shown()[0].style, vbYesNo | vbQuestion | vbDefaultButton2);
    EXPECT_EQ(d.NumSignalLevels, 3);
    EXPECT_EQ(d.NumResultsPerTrial, 12);

    // The same record is asked again after the Cancel, which also confirms that the old definition
    // is still there to ask about.
    boxes.Expect("Dynamic characteristics already exist.", "Warning", vbYes);
    boxes.Expect(EraseResultsQuestion(2), "Warning", vbYes);
    // Set so that the clearing of the ready flag can be seen; an analysis must not count as ready
    // once its definition is gone.
    d.AnalysisReady = -1;
    EXPECT_EQ(DesignManualDynamic(d), MenuExit::Leave);
    EXPECT_EQ(d.NumSignalLevels, 0);
    EXPECT_EQ(d.NumResultsPerTrial, 0);
    EXPECT_EQ(d.AnalysisReady, 0);
}

// ---------------------------------------------------------------- edit items

TEST(EditMenuTest, CriteriaItemsAskBeforeReplacingTypedResults) {
    BoxScript boxes;
    ExperimentRecord r;
    Inner(r);
    Results(r, 3);
    const std::string erase = "Previous results were NOT created using OEC.";
    // No and Cancel are different buttons but must have the same effect here, so both items are
    // tried with each.
    for (int answer : {vbNo, vbCancel}) {
        boxes.Expect(erase, "Erase Results?", answer);
        EXPECT_EQ(EditEvaluationCriteria(r), MenuExit::Stay);
        boxes.Expect(erase, "Erase Results?", answer);
        EXPECT_EQ(MultipleCriteria(r), MenuExit::Stay);
    }
    EXPECT_EQ(r.NumResultsPerTrial, 3);
    EXPECT_EQ(boxes.Shown()[0].style, vbYesNoCancel | vbQuestion | vbDefaultButton2);

    // Results built from criteria: Results > Multiple Criteria offers a fresh start, Yes the default (the
    // criteria screen left without accepting puts the old criteria back).
    Criteria(r);
    // The question depends on where the results came from: typed results bring the erase warning,
    // while active criteria bring this one.
    boxes.Expect("OEC already created.  Do you wish to erase and start new?", "Previous OEC", vbYes);
    EXPECT_EQ(MultipleCriteria(r), MenuExit::Leave);
    // No default button flag is set, so the first button, Yes, is the default.
    EXPECT_EQ(boxes.Shown().back().style, vbYesNoCancel | vbQuestion);
    EXPECT_EQ(r.WhichForm, ScreenCode::R02EvalCrit);
    EXPECT_EQ(r.NumResultsPerTrial, 0);
    EXPECT_EQ(r.OECActive, 0);
    // No results at all: straight on, nothing asked.
    r.WhichForm = ScreenCode::C00MainScreen;
    EXPECT_EQ(MultipleCriteria(r), MenuExit::Leave);
    boxes.Verify();
}

// Results typed in directly.
void Typed(ExperimentRecord& r) {
    Inner(r);
    Results(r, 4);
}

// Twelve results for 3 * 2 * 2 cells, so the counts agree and the items meet a consistent
// experiment.
void TypedWithDynamic(ExperimentRecord& r) {
    Inner(r);
    Results(r, 12);
    Dynamic(r, 3, 2, 2);
}
// Four results per trial for 4 outer runs, again a matching pair.
void TypedWithOuter(ExperimentRecord& r) {
    Typed(r);
    Outer(r, 4);
}
void TypedWithCriteria(ExperimentRecord& r) {
    Typed(r);
    Criteria(r);
}

// What a stray Return gives: the box's default button.
int DefaultAnswer(int style) {
    // Indexed by the button set in a box style, 0 to 5 in the order of the Visual Basic constants,
    // each row listing its buttons from left to right. Reordering the rows would give answers the
    // box does not offer.
    static const std::vector<int> buttons[] = {
        {vbOK},        {vbOK, vbCancel},   {vbAbort, vbRetry, vbIgnore}, {vbYes, vbNo, vbCancel},
        {vbYes, vbNo}, {vbRetry, vbCancel}};
    // The low three bits hold the button set; icon and default button sit in higher bits. vbYesNo
    // | vbQuestion | vbDefaultButton2 is 4 + 32 + 256 = 292, so 292 & 7 = 4 picks {vbYes, vbNo},
    // and index 1 then gives vbNo.
    const std::vector<int>& b = buttons[style & 7];
    const size_t i = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    // Keeps the index within the row when a style names a later default button than the set has.
    return b[std::min(i, b.size() - 1)];
}

// Every question that would erase part of the experiment keeps the work when answered by its default button,
// but one: over criteria already made, starting anew is the usual answer and Yes the default, since the
// criteria screen left without accepting puts the old criteria and results back (the menus' roads test holds
// that on every way of leaving it).
TEST(EraseQuestionsTest, DefaultButtonOfEveryEraseQuestionKeepsTheWork) {
    using Build = void (*)(ExperimentRecord&);
    using Item = MenuExit (*)(ExperimentRecord&);
    // Pairs a record builder with the item to run on it. The removals return a bool, so small
    // lambdas turn that into a MenuExit and let them share the table. defaultErases is set for a
    // single row, the one over existing criteria.
    const struct Case {
        const char* name;
        Build build;
        Item item;
        bool defaultErases = false;
    } cases[] = {
        {"File > New", Typed, FileNew},
        {"Manual Design > Inner Array", Typed, DesignManualInner},
        {"Automatic Design", Typed, DesignAutomatic},
        {"Manual Design > Outer Array over a dynamic characteristic", TypedWithDynamic, DesignManualOuter},
        {"Manual Design > Outer Array over results", Typed, DesignManualOuter},
        {"Manual Design > Dynamic over an outer array", TypedWithOuter, DesignManualDynamic},
        {"Manual Design > Dynamic over results", Typed, DesignManualDynamic},
        {"Manual Design > Dynamic replacing one", TypedWithDynamic, DesignManualDynamic},
        {"Results > Multiple Criteria over typed results", Typed, MultipleCriteria},
        {"Results > Multiple Criteria over criteria", TypedWithCriteria, MultipleCriteria, true},
        {"Edit > Evaluation Criteria over typed results", Typed, EditEvaluationCriteria},
        {"Results > Enter Results", Typed, EnterResults},
        {"Edit > Remove Outer Array", TypedWithOuter,
         [](ExperimentRecord& r) { return RemoveOuterArray(r) ? MenuExit::Redraw : MenuExit::Stay; }},
        {"Edit > Remove Dynamic Characteristics", TypedWithDynamic,
         [](ExperimentRecord& r) {
             return RemoveDynamicCharacteristics(r) ? MenuExit::Redraw : MenuExit::Stay;
         }},
        {"Edit > Remove OEC", TypedWithCriteria,
         [](ExperimentRecord& r) { return RemoveEvaluationCriteria(r) ? MenuExit::Redraw : MenuExit::Stay; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExperimentRecord r;
        c.build(r);
        // A full copy, so the checks compare with what the builder really made and need no
        // expected numbers for each row.
        const ExperimentRecord before = r;
        int asked = 0;
        // Answers each box with its own default button, however many the item asks, and counts
        // them. It refers to a local of this pass, so it must be taken out again before the pass
        // ends.
        const MsgBoxHandler old = SetMsgBoxHandler([&](const std::string&, int style, const std::string&) {
            ++asked;
            return DefaultAnswer(style);
        });
        const MenuExit exit = c.item(r);
        // Put back before any check, so that later code never calls a handler whose counter has
        // gone out of scope.
        SetMsgBoxHandler(old);
        // An item that asked nothing and kept everything would pass the checks below without
        // testing any default button.
        EXPECT_GE(asked, 1);
        if (c.defaultErases) {
            EXPECT_EQ(exit, MenuExit::Leave);
            EXPECT_EQ(r.WhichForm, ScreenCode::R02EvalCrit);
            EXPECT_EQ(r.NumCriteria, 0);
            EXPECT_EQ(r.NumResultsPerTrial, 0);
            continue;
        }
        // The exit is deliberately not compared for these rows: a default No to erasing results
        // may still lead on to the design screen, with the results kept.
        EXPECT_EQ(r.NumTrials, before.NumTrials);
        EXPECT_EQ(r.FactorName(1), before.FactorName(1));
        EXPECT_EQ(r.NumResultsPerTrial, before.NumResultsPerTrial);
        EXPECT_EQ(r.ResultData(1, 1), before.ResultData(1, 1));
        EXPECT_EQ(r.NumOuterTrials, before.NumOuterTrials);
        EXPECT_EQ(r.NoiseFactorName(1), before.NoiseFactorName(1));
        EXPECT_EQ(r.NumSignalLevels, before.NumSignalLevels);
        EXPECT_EQ(r.SignalName, before.SignalName);
        EXPECT_EQ(r.OECActive, before.OECActive);
        EXPECT_EQ(r.NumCriteria, before.NumCriteria);
    }
}

TEST(ResultsMenuTest, EnterResultsClearsTheSamplesButNotTheAnalysisValuesOrTheCount) {
    BoxScript boxes;
    ExperimentRecord r;
    Inner(r);
    Results(r, 120);
    // Trial 81 lies far beyond the 8 trials of this design, so its clearing shows that the item
    // empties the samples past the current counts.
    r.ResultData(120, 81) = 7.0f;
    boxes.Expect("All previous results will be erased. Continue anyway?", "Warning", vbNo);
    EXPECT_EQ(EnterResults(r), MenuExit::Stay);
    EXPECT_EQ(r.ResultData(1, 1), 3.0f);
    boxes.Expect("All previous results will be erased. Continue anyway?", "Warning", vbYes);
    r.OpenLastUsedFile = -1;
    EXPECT_EQ(EnterResults(r), MenuExit::HideAndLeave);
    boxes.Verify();
    EXPECT_EQ(r.ResultData(1, 1), 0.0f);
    EXPECT_EQ(r.ResultData(120, 81), 0.0f);
    // Sample 0 is the per-trial value, so clearing has to start at sample 1.
    EXPECT_EQ(r.ResultData(0, 1), 9.5f);
    // The count survives, so the record still says 120 results per trial when the entry screen
    // opens, with their values at 0.
    EXPECT_EQ(r.NumResultsPerTrial, 120);
    EXPECT_EQ(r.WhichForm, ScreenCode::RE01Resgrid);
    EXPECT_EQ(r.EditMode, "NEW");
    EXPECT_EQ(r.OpenLastUsedFile, 0);
}

// ---------------------------------------------------------------- File > Save and unsaved changes

TEST(FileMenuTest, SaveWritesToTheExperimentsOwnFileOrSaysWhyNot) {
    test::TempDir dir;
    auto r = test::FreshRecord();
    BuildPistonExperiment(*r);
    {
        // Never saved: the notice, nothing written, and the caller goes on to Save As.
        BoxScript boxes;
        boxes.Expect("Old file not found!", kProgramTitle, vbOK);
        // False tells the caller that nothing was saved, whether there is no path yet or writing
        // failed.
        EXPECT_FALSE(SaveToCurrentFile(*r));
        boxes.Verify();
        // Set even on this path, since the caller goes on to Save As after the notice.
        EXPECT_EQ(r->SaveExtension, ".KVW");
    }
    {
        BoxScript boxes;
        r->CurrentFilePath = dir / "Piston.kvw";
        // Changed after the experiment was built, so the value read back can only come from this
        // save.
        r->ResultData(2, 3) = 31.5f;
        EXPECT_TRUE(SaveToCurrentFile(*r));
        EXPECT_TRUE(boxes.Shown().empty());
        auto back = test::FreshRecord();
        ASSERT_TRUE(test::OpenPath(*back, dir / "Piston.kvw"));
        test::ExpectSameExperiment(*r, *back);
        EXPECT_FLOAT_EQ(back->ResultData(2, 3), 31.5f);
    }
    // A folder that is not there: the failure told in one critical box naming the file, and false.
    BoxScript boxes;
    r->CurrentFilePath = dir / "gone/Piston.kvw";
    boxes.Expect("The experiment could not be written to\n" + (dir / "gone/Piston.kvw"), kProgramTitle, vbOK);
    EXPECT_FALSE(SaveToCurrentFile(*r));
    boxes.Verify();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].style, vbCritical);
    EXPECT_NE(boxes.Shown()[0].text.find(
                  "No file was written: there was no file of that name, and there is none now."),
              std::string::npos);
    // A failed save must not create the missing folder on its way.
    EXPECT_FALSE(std::filesystem::exists(dir / "gone"));
}

TEST(FileMenuTest, UnsavedChangesAskWithTheFilesNameAndTheAnswerSaysWhatToDo) {
    test::TempDir dir;
    // One scratch record serves every call in this test, so whatever a call leaves in it must not
    // sway the next answer.
    auto scratch = test::FreshRecord();
    auto r = test::FreshRecord();
    BuildPistonExperiment(*r);
    ASSERT_TRUE(WriteExperimentFile(*r, dir / "Piston.kvw"));
    // The record is replaced by one read from the file just written. That gives it the file's name
    // for the question, and a content that matches the file, so the first call has nothing to ask.
    r = test::FreshRecord();
    ASSERT_TRUE(test::OpenPath(*r, dir / "Piston.kvw"));
    {
        BoxScript boxes;
        EXPECT_EQ(AskAboutUnsavedChanges(*r, *scratch), UnsavedChanges::None);
        EXPECT_TRUE(boxes.Shown().empty());
    }
    // A single changed result is enough to count as an unsaved change.
    r->ResultData(1, 1) = 99.0f;
    // The name as the main screen shows it, in capitals; a box closed counts as Cancel.
    const std::string question = "Save the changes to PISTON.KVW?";
    EXPECT_EQ(SaveChangesQuestion(*r), question);
    // Each button has a meaning of its own: Yes saves, No lets the changes go, Cancel keeps the
    // experiment open. Treating No and Cancel alike would lose work or block the caller.
    const std::pair<int, UnsavedChanges> answers[] = {
        {vbYes, UnsavedChanges::Save}, {vbNo, UnsavedChanges::Discard}, {vbCancel, UnsavedChanges::Keep}};
    for (const auto& [answer, meaning] : answers) {
        SCOPED_TRACE(answer);
        BoxScript boxes;
        boxes.Expect(question, kSaveChangesCaption, answer);
        EXPECT_EQ(AskAboutUnsavedChanges(*r, *scratch), meaning);
        boxes.Verify();
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].text, question);
        EXPECT_EQ(boxes.Shown()[0].style, vbYesNoCancel | vbExclamation);
    }
    EXPECT_FLOAT_EQ(r->ResultData(1, 1), 99.0f) << "asking changes nothing";

    // A design that never had a file.
    auto fresh = test::FreshRecord();
    // There is no file to compare with, so a design that has content counts as unsaved and is
    // named as the new experiment.
    BuildPistonExperiment(*fresh);
    BoxScript boxes;
    boxes.Expect("Save the changes to the new experiment?", kSaveChangesCaption, vbNo);
    EXPECT_EQ(AskAboutUnsavedChanges(*fresh, *scratch), UnsavedChanges::Discard);
    boxes.Verify();
}

// ---------------------------------------------------------------- removals

TEST(EditMenuTest, EachRemovalAsksAndTakesItsOwnPartOnly) {
    // The removals return true when the part was taken out, and that value is checked against the
    // answer given.
    struct Case {
        const char* name;
        bool (*item)(ExperimentRecord&);
        const char* question;
        const char* caption;
    };
    const Case cases[] = {
        {"outer", RemoveOuterArray, "Are you sure you wish to remove OUTER ARRAY?", "Remove Outer Array?"},
        {"dynamic", RemoveDynamicCharacteristics, "Are you sure you wish to remove Dynamic Characteristics?",
         "Remove Dynamic Characterictic Data?"},
        {"criteria", RemoveEvaluationCriteria, "Are you sure you wish to remove OEC Evaluation?",
         "Remove OEC Data?"},
    };
    // An outer array and a dynamic characteristic never come together in an experiment, but the record can
    // hold both: so each removal shows it leaves the other parts alone.
    auto full = [](ExperimentRecord& r) {
        Inner(r);
        // Twelve results cover both the 4 outer runs and the 12 dynamic cells, so neither part is
        // at odds with the results.
        Results(r, 12);
        Outer(r, 4);
        Dynamic(r, 3, 2, 2);
        Criteria(r);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int answer : {vbNo, vbYes}) {
            BoxScript boxes;
            ExperimentRecord r;
            full(r);
            boxes.Expect(c.question, c.caption, answer);
            EXPECT_EQ(c.item(r), answer == vbYes);
            boxes.Verify();
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].style, vbYesNo | vbQuestion | vbDefaultButton2);
            // Names the part that should be gone. After a No it matches none of them, so the same
            // conditional checks serve both answers.
            const std::string removed = answer == vbYes ? c.name : "";
            EXPECT_EQ(r.NumOuterTrials, removed == "outer" ? 0 : 4);
            EXPECT_EQ(r.NoiseFactorName(1), removed == "outer" ? "" : "Humidity");
            EXPECT_EQ(r.NumSignalLevels, removed == "dynamic" ? 0 : 3);
            EXPECT_EQ(r.SignalName, removed == "dynamic" ? "" : "Force");
            EXPECT_EQ(r.OECActive, removed == "criteria" ? 0 : -1);
            EXPECT_EQ(r.NumCriteria, removed == "criteria" ? 0 : 2);
            // The results stay in every case: criteria removed leave their values as plain results.
            EXPECT_EQ(r.NumResultsPerTrial, 12);
            EXPECT_EQ(r.ResultData(1, 1), 3.0f);
            EXPECT_EQ(r.NumTrials, 8);
            // A removal takes place on the main screen and must not send the user to another one.
            EXPECT_EQ(r.WhichForm, ScreenCode::C00MainScreen);
        }
    }
}

// ---------------------------------------------------------------- items that hand on

TEST(HandOnMenuTest, ItemsLeaveForTheirScreenInTheirMode) {
    BoxScript boxes;
    ExperimentRecord r;
    Inner(r);
    Dynamic(r, 3, 2, 2);
    Results(r, 12);
    // Both flags are set first, because each must be seen to fall to 0 when the dynamic definition
    // is opened for editing.
    r.AnalysisReady = -1;
    r.DCKeepPrevious = -1;

    EXPECT_EQ(EditDynamic(r), MenuExit::Leave);
    EXPECT_EQ(r.WhichForm, ScreenCode::DC01PDiagram);
    EXPECT_EQ(r.EditMode, "EDIT");
    EXPECT_EQ(r.DCKeepPrevious, 0);
    EXPECT_EQ(r.AnalysisReady, 0);

    // Raised again, as the item before has just cleared it; otherwise the 0 below would prove
    // nothing about EditResults. The mode is changed for the same reason.
    r.AnalysisReady = -1;
    r.EditMode = "NEW";
    EXPECT_EQ(EditResults(r), MenuExit::HideAndLeave);
    EXPECT_EQ(r.WhichForm, ScreenCode::RE01Resgrid);
    EXPECT_EQ(r.EditMode, "EDIT");
    EXPECT_EQ(r.AnalysisReady, 0);
    EXPECT_EQ(r.ResultData(1, 1), 3.0f) << "edited, not cleared";

    for (const char* mode : {"TRIAL", "NOISE"}) {
        // Both modes lead to the same screen, so the code is reset in each pass to show that the
        // second call sets it too.
        r.WhichForm = ScreenCode::C00MainScreen;
        EXPECT_EQ(ReviewConditions(r, mode), MenuExit::Leave);
        EXPECT_EQ(r.WhichForm, ScreenCode::CC01TrialCondition);
        EXPECT_EQ(r.ConditionMode, mode);
    }
    EXPECT_EQ(ReviewDynamicConditions(r), MenuExit::Leave);
    EXPECT_EQ(r.WhichForm, ScreenCode::DCConditions);
    EXPECT_EQ(DesignFiveEasySteps(r), MenuExit::Leave);
    EXPECT_EQ(r.WhichForm, ScreenCode::DF05EasySteps);
    for (ScreenCode code : {ScreenCode::L01CompLossNom, ScreenCode::V01VariationInput}) {
        // Items that need no flags or mode of their own go through this one function, which sets
        // the given code and leaves.
        EXPECT_EQ(LeaveFor(r, code), MenuExit::Leave);
        EXPECT_EQ(r.WhichForm, code);
    }

    // None of them asked or touched the experiment.
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(r.NumTrials, 8);
    EXPECT_EQ(r.NumSignalLevels, 3);
    EXPECT_EQ(r.NumResultsPerTrial, 12);
}

TEST(HandOnMenuTest, EditResultsWithoutResultsWarnsAndStays) {
    BoxScript boxes;
    ExperimentRecord r;
    Inner(r);
    // The flag and the mode are given values that a successful edit would replace, so the refusal
    // must come before the item touches either.
    r.AnalysisReady = -1;
    r.EditMode = "DESIGN";
    boxes.Expect("No results have been entered in order to use EDIT.", "WARNING!", vbOK);
    EXPECT_EQ(EditResults(r), MenuExit::Stay);
    boxes.Verify();
    EXPECT_EQ(r.WhichForm, ScreenCode::C00MainScreen);
    EXPECT_EQ(r.EditMode, "DESIGN");
    EXPECT_EQ(r.AnalysisReady, -1);
}

TEST(OptionsMenuTest, MathRoundingFollowsTheCheckMark) {
    AppState app;
    // The repeated true matters: the setting has to follow the check mark given, and a function
    // that merely toggled it would be wrong on the third call.
    for (bool checked : {false, true, true, false}) {
        SetMathRounding(app, checked);
        EXPECT_EQ(app.MathRounding, checked ? -1 : 0);
    }
}

}  // namespace
}  // namespace kv
