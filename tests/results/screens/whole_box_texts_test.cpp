// Every number box is read whole, never by its leading number: one table of box texts over the boxes of every
// screen that reads one (the Dummy Data dialogs, the transformations, Auto Pool and the confidence level, the
// dynamic characteristic's signal levels and reference, the automatic design's dummy factors, the criteria
// screen). A text that is not one number ("1-37": 1E-37 pasted past a key filter that drops the E) is refused
// with the message that names its box and quotes it; a whole number is taken. The screens all link into every
// screen test program, so the one table sweeps them from here.
#include <gtest/gtest.h>

#include <QTableWidgetItem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "analysis/analysis_fixture.h"
#include "analysis/confidence_interval.h"
#include "analysis/optimum.h"
#include "analysis/pooling.h"
#include "analysis/screens/Op01ConfLev.h"
#include "core/screens/shared_state.h"
#include "design/auto/ranked_design.h"
#include "design/auto/screens/DA03New2Lev.h"
#include "dynamic/dynamic_setup.h"
#include "dynamic/screens/DCEquation.h"
#include "oec/evaluation.h"
#include "platform/basic/key_text.h"
#include "platform/basic/msgbox.h"
#include "platform/basic/typed_numbers.h"
#include "platform/qt/controls.h"
#include "platform/qt/paste_grid.h"
#include "results/dummy_data.h"
#include "results/screens/RE02ResTransfer.h"
#include "results/screens/RT03DummyData.h"
#include "results/transformations.h"
#include "support/screen_test.h"

namespace kv {
namespace {

// Texts that are not one number, whatever number they begin with (one beyond the doubles too), and texts
// that are one.
const char* const kNotANumber[] = {"1-37", "12abc", "1e", "--1", "1,5", "1e400x", "1e+400e"};
const char* const kWhole[] = {" 5 ", "1E-37", "0.5"};

// What a box did with a text: whether its value was taken, and the message shown ("" for none).
struct Outcome {
    bool taken = false;
    std::string message;
    bool beeped = false;
};

struct BoxRow {
    const char* screen;
    std::string caption;  // the box as a refusal names it
    // Puts the text into the box and presses the screen's button; answers whether the value was taken.
    std::function<bool(const std::string&)> enter;
    // What a whole number or an empty box leads to where it is not taken without a word (the box's own
    // range, or the meaning its screen gives an empty box); an empty box is by default refused as empty.
    std::map<std::string, Outcome> otherwise;
    // The box refuses with a beep rather than a message (its screen's way with every refused count).
    bool beeps = false;
};

class WholeBoxTexts : public test::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Every message is collected and answered OK: what the table expects of it is checked below.
        oldMsg_ = SetMsgBoxHandler([this](const std::string& text, int, const std::string&) {
            shown_.push_back(text);
            return vbOK;
        });
        oldInput_ = SetInputBoxHandler(
            [this](const std::string&, const std::string&, const std::string&) { return answer_; });
    }
    void TearDown() override {
        SetMsgBoxHandler(oldMsg_);
        SetInputBoxHandler(oldInput_);
        ScreenTest::TearDown();
    }

    Outcome Run(const BoxRow& row, const std::string& text) {
        shown_.clear();
        const int beeps = ScreenBeepCount();
        Outcome o;
        o.taken = row.enter(text);
        o.beeped = ScreenBeepCount() > beeps;
        for (const std::string& m : shown_) o.message += (o.message.empty() ? "" : " | ") + m;
        return o;
    }

    std::vector<std::string> shown_;
    std::string answer_;  // what an input box is answered

  private:
    MsgBoxHandler oldMsg_;
    InputBoxHandler oldInput_;
};

bool DummyDialog(const char* count, const char* min, const char* max) {
    ResGrid.DummySamples = 0;
    RT03DummyData& d = Forms::Get<RT03DummyData>();
    d.Load();
    d.SamplesText->setText(count);
    d.Text1->setText(min);
    d.Text2->setText(max);
    d.CmdOk->click();
    const bool taken = ResGrid.DummySamples > 0;
    Forms::Unload<RT03DummyData>();
    return taken;
}

// Signal levels 1E-37, .5 and 5, for the reference box to name one of them.
void ThreeSignalLevels() {
    Rec.NumSignalLevels = 3;
    Rec.SignalValue.ReDim(1, 3);
    Rec.SignalValue(1) = 1e-37;
    Rec.SignalValue(2) = 0.5;
    Rec.SignalValue(3) = 5;
}

// A criteria table of one used criterion (bigger is better, 0 to 10, weight 100) with `text` in `col`.
CriteriaTable OneCriterion(int col, const std::string& text) {
    CriteriaTable t;
    t.cell(1, kUsedCol) = kUsedMark;
    t.cell(1, kDescCol) = "Taste";
    t.cell(1, kWorstCol) = "0";
    t.cell(1, kBestCol) = "10";
    t.cell(1, kQcCol) = kQcBiggerText;
    t.cell(1, kWeightCol) = "100";
    t.cell(1, col) = text;
    return t;
}

TEST_F(WholeBoxTexts, EveryScreenRefusesATextThatIsNotOneNumberNamingItsBox) {
    const std::string countRange = DummyCountText(kStandardGridCols);
    const Outcome notTaken{false, "", false};
    const std::vector<BoxRow> rows = {
        {"Dummy Data",
         kDummyCountCaption,
         [](const std::string& t) { return DummyDialog(t.c_str(), "0", "100"); },
         {{"1E-37", {false, countRange}}, {"0.5", {false, countRange}}, {"", {false, countRange}}}},
        {"Dummy Data",
         kDummyMinCaption,
         [](const std::string& t) { return DummyDialog("1", t.c_str(), "100"); },
         {{"", {true, ""}}}},  // an empty bound is 0, the other holding a value
        {"Dummy Data",
         kDummyMaxCaption,
         [](const std::string& t) { return DummyDialog("1", "0", t.c_str()); },
         {{"1E-37", {false, kTooSmallDummyReadingsText}}, {"", {false, kLowerEqualsUpperText}}}},
        {"Results transfer: Dummy Data",
         "Dummy Data - #Cols.",
         [](const std::string& t) {
             Rec.NumTrials = 8;
             RE02ResTransfer& s = Forms::Get<RE02ResTransfer>();
             s.Load();
             s.txtDummy->setText(QString::fromStdString(t));
             s.cmdDummyData->click();
             const QTableWidgetItem* first = s.xgdTransferData->item(0, 0);
             const bool taken = first && !first->text().isEmpty();
             Forms::Unload<RE02ResTransfer>();
             return taken;
         },
         {{"1E-37", {false, "", true}}, {"0.5", {false, "", true}}, {"", {false, "", true}}},
         true},
        {"Confidence level",
         kConfidenceLevelCaption,
         [](const std::string& t) {
             Opt.CIConfidenceLevel = -1;
             Op01ConfLev& d = Forms::Get<Op01ConfLev>();
             d.Load();
             d.Text1->setText(QString::fromStdString(t));
             d.cmdOk->click();
             Forms::Unload<Op01ConfLev>();
             return Opt.CIConfidenceLevel != -1;
         },
         {}},
        {"Auto Pool (the typed minimum it pools at)",
         kAutoPoolMinimumCaption,
         [](const std::string& t) {
             auto e = testing::WorkedL8();
             testing::RunAnova(*e);
             const AutoPoolOutcome out = AutoPool(e->r, e->a, t);
             if (!out.refusal.empty()) MsgBox(out.refusal);
             return out.status == AutoPoolStatus::Done;
         },
         {}},
        {"Automatic design: Enter Dummy Data",
         kDummyFactorCountCaption,
         [this](const std::string& t) {
             answer_ = t;
             DA03New2Lev& s = Forms::Get<DA03New2Lev>();
             s.Load();
             s.Command1->click();
             const QTableWidgetItem* first = s.FactorGrid->item(0, 0);
             const bool taken = first && first->text() == "A: Factor A";
             Forms::Unload<DA03New2Lev>();
             return taken;
         },
         {{"0.5", notTaken}, {"1E-37", notTaken}, {"", notTaken}}},  // rounded to none; empty is Cancel
        {"Dynamic characteristic: reference point",
         kReferenceValueCaption,
         [](const std::string& t) {
             ThreeSignalLevels();
             Rec.DCEquationType = 0;
             DCEquation& s = Forms::Get<DCEquation>();
             s.Load();
             s.OptRef->click();
             s.Combo1->setEditText(QString::fromStdString(t));
             s.CmdOk->click();
             Forms::Unload<DCEquation>();
             return Rec.DCEquationType == 2;
         },
         {{"", {false, "To proceed, a reference value must be selected."}}}},
        {"Dynamic characteristic: signal levels (what OK reads of the grid)",
         "Signal level 2",
         [](const std::string& t) {
             const LevelsOutcome out = CheckLevels({"1E-38", t, "7"}, {"N1", "N2"});
             if (out.Check == LevelsCheck::NotANumber) MsgBox(out.Refusal);
             return out.Check == LevelsCheck::Ok;
         },
         {{"", {false, ""}}}},  // an empty level: every level must be set, the screen's own notice
        {"Criteria screen: Worst Value (Return, Dummy Data)",
         "Criteria #1 Worst Value",
         [](const std::string& t) {
             const CriteriaCheck c = CheckBestWorst(OneCriterion(kWorstCol, t));
             if (!c.ok) MsgBox(c.message);
             return c.ok;
         },
         {{"", {true, ""}}, {" 5 ", {true, ""}}}},  // an empty cell is the row's completeness, checked apart
        {"Criteria screen: a reading (Return)",
         "The reading of Criteria #1, sample 1, trial 1",
         [](const std::string& t) {
             OecWork w;
             w.NumTrials = 1;
             w.SampleColumns = 1;
             w.ValuesArray(1, 1, 1) = t;
             const Evaluation e = EvaluateAll(OneCriterion(kWorstCol, "0"), w, 0);
             if (!e.ok) MsgBox(e.message);
             return e.ok;
         },
         {{"", {false, MissingReadingText(1, 1)}}}},
    };

    for (const BoxRow& row : rows) {
        SCOPED_TRACE(std::string(row.screen) + ", box \"" + row.caption + "\"");
        for (const char* text : kNotANumber) {
            const Outcome o = Run(row, text);
            EXPECT_FALSE(o.taken) << text << ": read as the number it begins with";
            if (row.beeps) {
                EXPECT_TRUE(o.beeped) << text;
                EXPECT_EQ(o.message, "") << text;
            } else {
                EXPECT_EQ(o.message, TypedNumber(row.caption, text).message) << text;
            }
        }
        for (const char* text : kWhole) {
            const auto other = row.otherwise.find(text);
            const Outcome want = other != row.otherwise.end() ? other->second : Outcome{true, "", false};
            const Outcome o = Run(row, text);
            EXPECT_EQ(o.taken, want.taken) << text;
            EXPECT_EQ(o.message, want.message) << text;
            if (row.beeps) {
                EXPECT_EQ(o.beeped, want.beeped) << text;
            }
        }
        const auto empty = row.otherwise.find("");
        const Outcome want = empty != row.otherwise.end()
                                 ? empty->second
                                 : Outcome{false, TypedNumber(row.caption, "").message};
        const Outcome o = Run(row, "");
        EXPECT_EQ(o.taken, want.taken) << "an empty box";
        EXPECT_EQ(o.message, want.message) << "an empty box";
    }
}

// The transformations read the results grid's cells and its edit box as OK reads them: a cell that is no
// number is named and nothing is changed, where it was transformed as the number it begins with.
TEST_F(WholeBoxTexts, ATransformationRefusesACellThatIsNotOneNumber) {
    for (const char* text : kNotANumber) {
        TransformCells cells(2, 1);
        cells.At(0, 0) = "2.5";
        cells.At(1, 0) = text;
        const TransformOutcome out = IntegerResults(cells);
        EXPECT_FALSE(out.Applied) << text;
        EXPECT_EQ(out.Refusal, "The transformation cannot be applied to the result of trial 2, sample 1 (" +
                                   TextInMessage(text) +
                                   "): it is not a number.\r\nNo result has been changed.");
        EXPECT_EQ(cells.At(0, 0), "2.5") << "nothing is changed";
        EXPECT_EQ(cells.At(1, 0), text);

        TransformCells box(1, 1);
        box.At(0, 0) = "4";
        box.EditText = text;
        EXPECT_EQ(JudgeScaling(box, 10, ScaleDirection::Up).flag, -3) << text << ": the edit box too";
    }
    for (const char* text : kWhole) {
        TransformCells cells(1, 1);
        cells.At(0, 0) = text;
        EXPECT_TRUE(IntegerResults(cells).Applied) << text;
    }
}

}  // namespace
}  // namespace kv
