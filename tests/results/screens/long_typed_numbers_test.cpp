// A number typed longer than a box once took never becomes another number: one table over every number box
// of every screen. Each box gets, by keys sent to its window as a keyboard sends them, a value one character
// longer than the box once kept (a key beyond its length was dropped: "1234500000" stood as 123450000, ten
// times smaller, and the screen's accepting button took it). The box either takes every key and its
// accepting button keeps the whole value, or, where the box keeps a length for a reason of its own, shows
// the dropped key and its accepting button refuses the box by name until it is typed again. A source file
// that makes a number box must be a row of the table or say why it is not, so that no new one escapes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "analysis/confidence_interval.h"
#include "analysis/quality_characteristic.h"
#include "analysis/screens/NominalVal.h"
#include "analysis/screens/Op01ConfLev.h"
#include "core/experiment_record.h"
#include "core/screens/shared_state.h"
#include "design/screens/Intertab.h"
#include "dynamic/dynamic_setup.h"
#include "dynamic/screens/DCEntLevels.h"
#include "dynamic/screens/DCEquation.h"
#include "oec/evaluation.h"
#include "oec/screens/R02EvalCrit.h"
#include "platform/basic/conversions.h"
#include "platform/basic/typed_numbers.h"
#include "platform/qt/refused_key.h"
#include "platform/qt/typed_box.h"
#include "quality/loss.h"
#include "quality/screens/L01CompLossNom.h"
#include "quality/screens/L02CompLossGen.h"
#include "results/dummy_data.h"
#include "results/results_grid.h"
#include "results/results_screen_fixture.h"
#include "results/screens/RE01Resgrid.h"
#include "results/screens/RT03DummyData.h"
#include "support/number_boxes.h"
#include "support/sample_screens.h"
#include "support/screen_test.h"

namespace kv {
namespace {

// The sources that make a number box but hold no row, and why.
const char* const kNotSwept[] = {
    "typed_box.cpp",     // where number boxes are made
    "value_column.cpp",  // no key filter: what is typed goes in as typed, each cell read whole
    "InnerTable.cpp",    // a read-only box that takes no key
};

using Stored = std::optional<double>;

struct BoxRow {
    std::string box;     // the box, as its refusals name it
    const char* source;  // the source file that makes it
    const char* typed;   // one character more than the box once kept
    bool taken;          // its accepting button keeps the whole value; else it refuses the box by name
    // Opens the box's screen with the box in hand; answers the box.
    std::function<QLineEdit*()> open;
    // Presses the button that accepts the box: the value the experiment holds then, none when refused.
    std::function<Stored()> accept;
    std::function<void()> close;
};

// A loss calculator's box: OK reads every box and, when it takes them, leaves for the estimate.
template <class F>
BoxRow LossRow(const char* caption, ScreenCode code, QLineEdit* F::*box, double LossRecord::*field,
               const char* typed) {
    return {TrimStr(caption),
            "loss_screen_parts.cpp",
            typed,
            true,
            [code, box] {
                Rec.WhichForm = code;
                F& s = Forms::Get<F>();
                s.Show();
                return s.*box;
            },
            [code, field]() -> Stored {
                Forms::Get<F>().cmdOK->click();
                if (Rec.WhichForm == code) return std::nullopt;
                return Loss.*field;
            },
            [] { Forms::Unload<F>(); }};
}

void ClickCriteria(R02EvalCrit& s, int r, int c) {
    s.DescGrid->SetRow(r);
    s.DescGrid->SetCol(c);
    s.DescGrid_Click();
}
void ClickReading(R02EvalCrit& s, int r, int c) {
    s.ResultGrid->SetRow(r);
    s.ResultGrid->SetCol(c);
    s.ResultGrid_Click();
}
void TypeInto(R02EvalCrit& s, const QString& text) {
    s.Text1->selectAll();
    QTest::keyClick(s.Text1, Qt::Key_Backspace);
    QTest::keyClicks(s.Text1, text);
}

// The criteria screen with two used criteria whose ranges hold every value typed below ("Taste" 0 to
// 9999999999, bigger is better; "Cost" 9999999999 to 0, smaller is better; weights 60 and `weight2`) and
// readings of 5 for two samples of both trials, the box then on the cell (row, col) of the criteria table or,
// with `reading`, of trial 1's readings.
R02EvalCrit& OpenCriteria(int row, int col, bool reading, const char* weight2) {
    reset_OEC(Rec);  // no criteria kept by a row before
    Rec.NumTrials = 2;
    Rec.NumColumns = 3;
    R02EvalCrit& s = Forms::Get<R02EvalCrit>();
    s.Show();
    const char* const criteria[2][4] = {{"Taste", "0", "9999999999", "60"},
                                        {"Cost", "9999999999", "0", weight2}};
    for (int k = 1; k <= 2; ++k) {
        for (const int c : {kDescCol, kWorstCol, kBestCol, kWeightCol}) {
            ClickCriteria(s, k, c);
            TypeInto(s, criteria[k - 1][c == kWeightCol ? 3 : c - kDescCol]);
        }
        for (int i = 0; i < k; ++i) ClickCriteria(s, k, kQcCol);  // B, then S
        ClickCriteria(s, k, kUsedCol);
    }
    for (const int trial : {2, 1}) {
        s.VScroll1->setValue(trial);
        for (int r = 1; r <= 2; ++r)
            for (int c = 0; c <= 1; ++c) {
                ClickReading(s, r, c);
                TypeInto(s, "5");
            }
    }
    ClickReading(s, 1, 0);  // leaving sample 2 saves its readings
    if (reading)
        ClickReading(s, row, col);
    else
        ClickCriteria(s, row, col);
    return s;
}

BoxRow CriteriaRow(const std::string& box, int row, int col, bool reading, const char* typed,
                   const char* weight2, std::function<double()> stored) {
    return {box,
            "R02EvalCrit.cpp",
            typed,
            true,
            [=] { return OpenCriteria(row, col, reading, weight2).Text1; },
            [stored]() -> Stored {
                Forms::Get<R02EvalCrit>().cmdReturn->click();
                if (Forms::IsLoaded<R02EvalCrit>()) return std::nullopt;
                return stored();
            },
            [] { Forms::Unload<R02EvalCrit>(); }};
}

BoxRow DummyRow(const char* box, QLineEdit* RT03DummyData::*edit, const char* typed,
                std::function<void(RT03DummyData&)> before, std::function<double()> stored) {
    return {box,
            "RT03DummyData.cpp",
            typed,
            true,
            [edit, before] {
                ResGrid.DummySamples = 0;
                RT03DummyData& d = Forms::Get<RT03DummyData>();
                d.Show();
                if (before) before(d);
                return d.*edit;
            },
            [stored]() -> Stored {
                Forms::Get<RT03DummyData>().CmdOk->click();
                if (Forms::IsLoaded<RT03DummyData>()) return std::nullopt;
                return stored();
            },
            [] { Forms::Unload<RT03DummyData>(); }};
}

// The interaction table: a column number keeps its two digits (they go into the interaction column's name
// as typed, which the file keeps to its width), so a third is dropped, seen, and OK refuses to place an
// interaction of the box until it is typed again.
BoxRow IntertabRow(const char* box, QLineEdit* Intertab::*edit, QLineEdit* Intertab::*other) {
    return {box,
            "Intertab.cpp",
            "123",
            false,
            [edit] {
                Rec.CurrentArrayName = "L8";
                Intertab& d = Forms::Get<Intertab>();
                d.Show();
                return d.*edit;
            },
            [other]() -> Stored {
                Intertab& d = Forms::Get<Intertab>();
                (d.*other)->setText("1");
                d.Check1->setChecked(true);
                d.CmdOK->click();
                if (Forms::IsLoaded<Intertab>()) return std::nullopt;
                return 0;  // placed: the row fails, whatever the column
            },
            [] { Forms::Unload<Intertab>(); }};
}

BoxRow ConfidenceRow(const char* typed, bool taken) {
    return {kConfidenceLevelCaption,
            "Op01ConfLev.cpp",
            typed,
            taken,
            [] {
                Op01ConfLev& d = Forms::Get<Op01ConfLev>();
                d.Show();
                return d.Text1;
            },
            []() -> Stored {
                Opt.CIConfidenceLevel = -1;
                Forms::Get<Op01ConfLev>().cmdOk->click();
                if (Forms::IsLoaded<Op01ConfLev>()) return std::nullopt;
                return Opt.CIConfidenceLevel;
            },
            [] { Forms::Unload<Op01ConfLev>(); }};
}

using LongTypedNumbers = test::NumberBoxSweep;

TEST_F(LongTypedNumbers, ALongValueIsKeptWholeOrRefusedNamingTheBoxNeverAnotherNumber) {
    const std::vector<BoxRow> rows = {
        {ResultCellName(0, 0), "RE01Resgrid.cpp", "1234500000", true,
         [] {
             App.MathRounding = 0;  // stored as typed, no note of a cut
             return static_cast<QLineEdit*>(test::OpenPistonResultsForEdit().Text1);
         },
         []() -> Stored {
             Forms::Get<RE01Resgrid>().CmdOk->click();
             if (Forms::IsLoaded<RE01Resgrid>()) return std::nullopt;
             return Rec.ResultData(1, 1);
         },
         [] { Forms::Unload<RE01Resgrid>(); }},
        DummyRow(kDummyCountCaption, &RT03DummyData::SamplesText, "0012", {},
                 [] { return ResGrid.DummySamples; }),
        DummyRow(
            kDummyMinCaption, &RT03DummyData::Text1, "1234500000",
            [](RT03DummyData& d) { d.Text2->setText("9999999999"); }, [] { return ResGrid.DummyMin; }),
        DummyRow(kDummyMaxCaption, &RT03DummyData::Text2, "1234500000", {}, [] { return ResGrid.DummyMax; }),
        {kTargetNotNumberCaption, "NominalVal.cpp", "1234500000", true,
         [] {
             NominalVal& d = Forms::Get<NominalVal>();
             d.Show();
             return d.Text1;
         },
         [this]() -> Stored {
             // What the analysis asks: OK reads the box; a refusal shows the dialog again, then Cancel.
             Forms::Get<NominalVal>().Hide();
             OnModal<NominalVal>([](NominalVal& d) { d.CmdOk->click(); });
             onMessage_ = [this] { OnModal<NominalVal>([](NominalVal& d) { d.CmdCancel->click(); }); };
             float target = 0;
             const bool taken = AskTargetValue(target);
             onMessage_ = {};
             return taken ? Stored(target) : std::nullopt;
         },
         [] { Forms::Unload<NominalVal>(); }},
        ConfidenceRow("99.995", true),
        ConfidenceRow("955", false),  // 95 with a key dropped; whole, no level below 100
        LossRow<L01CompLossNom>(kLossTargetCaption, ScreenCode::L01CompLossNom, &L01CompLossNom::txtTargetQC,
                                &LossRecord::LossTarget, "12345670"),
        LossRow<L01CompLossNom>(kLossToleranceCaption, ScreenCode::L01CompLossNom,
                                &L01CompLossNom::txtToleranceQC, &LossRecord::LossTolerance, "20.00001"),
        LossRow<L01CompLossNom>(kLossCostCaption, ScreenCode::L01CompLossNom, &L01CompLossNom::txtCostProd,
                                &LossRecord::LossRejectionCost, "12345670"),
        LossRow<L01CompLossNom>(kLossUnitsCaption, ScreenCode::L01CompLossNom, &L01CompLossNom::txtUnitsProd,
                                &LossRecord::LossUnitsPerMonth, "12345670"),
        LossRow<L01CompLossNom>(kLossCurrentSNCaption, ScreenCode::L01CompLossNom,
                                &L01CompLossNom::txtCurrentSN, &LossRecord::LossCurrentSN, "-20.7001"),
        LossRow<L01CompLossNom>(kLossNewSNCaption, ScreenCode::L01CompLossNom, &L01CompLossNom::txtNewSN,
                                &LossRecord::LossNewSN, "-18.5801"),
        LossRow<L02CompLossGen>(kLossCurrentLossCaption, ScreenCode::L02CompLossGen,
                                &L02CompLossGen::txtdollar, &LossRecord::LossCurrentPerUnitGiven, "12345670"),
        LossRow<L02CompLossGen>(kLossGeneralUnitsCaption, ScreenCode::L02CompLossGen,
                                &L02CompLossGen::txtUnitsOfProd, &LossRecord::LossUnitsPerMonth, "12345670"),
        LossRow<L02CompLossGen>(kLossCurrentSNCaption, ScreenCode::L02CompLossGen,
                                &L02CompLossGen::txtCurrentSN, &LossRecord::LossCurrentSN, "-20.7001"),
        LossRow<L02CompLossGen>(kLossNewSNCaption, ScreenCode::L02CompLossGen, &L02CompLossGen::txtNewSN,
                                &LossRecord::LossNewSN, "-18.5801"),
        IntertabRow("Column # of A", &Intertab::Text1, &Intertab::Text2),
        IntertabRow("Column # of B", &Intertab::Text2, &Intertab::Text1),
        {kReferenceValueCaption, "DCEquation.cpp", "1234500000", true,
         [] {
             // One level is the value typed, another what it would be with its last key dropped.
             Rec.EditMode = "EDIT";
             Rec.NumSignalLevels = 3;
             Rec.SignalValue.ReDim(1, 3);
             Rec.SignalValue(1) = 1;
             Rec.SignalValue(2) = 123450000;
             Rec.SignalValue(3) = 1234500000;
             Rec.DCEquationType = 2;
             Rec.DCReference = -999999;
             DCEquation& s = Forms::Get<DCEquation>();
             s.Show();
             return s.Combo1->lineEdit();
         },
         []() -> Stored {
             Forms::Get<DCEquation>().CmdOk->click();
             if (Forms::IsLoaded<DCEquation>()) return std::nullopt;
             return Rec.DCReference;
         },
         [] { Forms::Unload<DCEquation>(); }},
        {SignalLevelName(1), "DCEntLevels.cpp", "1234500000", true,
         [] {
             Rec.EditMode = "EDIT";
             Rec.NumSignalLevels = Rec.PrevNumSignalLevels = 3;
             Rec.NumNoiseLevels = Rec.PrevNumNoiseLevels = 2;
             Rec.NumResultsPerCell = 1;
             Rec.DCKeepPrevious = -1;
             Rec.SignalValue.ReDim(1, 3);
             Rec.SignalValue(1) = 1;
             Rec.SignalValue(2) = 2000000000;
             Rec.SignalValue(3) = 3000000000;
             Rec.NoiseLevelName.ReDim(1, 2);
             Rec.NoiseLevelName(1) = "Cold";
             Rec.NoiseLevelName(2) = "Hot";
             DCEntLevels& s = Forms::Get<DCEntLevels>();
             s.Show();
             s.SignalGrid->SetCol(0);
             return static_cast<QLineEdit*>(s.SignalText);
         },
         []() -> Stored {
             Forms::Get<DCEntLevels>().CmdOk->click();
             if (Forms::IsLoaded<DCEntLevels>()) return std::nullopt;
             return Rec.SignalValue(1);
         },
         [] { Forms::Unload<DCEntLevels>(); }},
        CriteriaRow(CriteriaValueName(2, kWorstCol), 2, kWorstCol, false, "1234500000", "40",
                    [] { return Rec.OECCriterion(2).Worst; }),
        CriteriaRow(CriteriaValueName(1, kBestCol), 1, kBestCol, false, "1234500000", "40",
                    [] { return Rec.OECCriterion(1).Best; }),
        // 59.99 with a key dropped, and the weights then short of 100.
        CriteriaRow(CriteriaValueName(1, kWeightCol), 1, kWeightCol, false, "59.995", "40.005",
                    [] { return Rec.OECCriterion(1).Weight; }),
        CriteriaRow(ReadingName(1, 1, 1), 1, 0, true, "1234500000", "40",
                    [] { return WholeNumber(Rec.OECReadings(1, 1, 1)).value_or(-1); }),
    };

    std::set<std::string> names, swept(std::begin(kNotSwept), std::end(kNotSwept));
    for (const BoxRow& row : rows) {
        names.insert(row.box);
        swept.insert(row.source);
    }
    for (const BoxRow& row : rows) {
        SCOPED_TRACE("box \"" + row.box + "\", typed \"" + row.typed + "\"");
        QLineEdit* box = row.open();
        QWidget* form = box->window();
        QApplication::setActiveWindow(form);
        Pump();
        for (QLineEdit* other : test::NumberBoxes(form))
            EXPECT_TRUE(names.count(NumberBoxName(other)))
                << NumberBoxName(other) << " is no row of the table";
        box->setFocus();
        box->selectAll();
        test::Keys(*form, row.typed);
        EXPECT_EQ(NumberBoxName(box), row.box);

        const bool whole = box->text() == row.typed;
        if (!whole) {
            // A key dropped is seen where it was typed.
            const QLabel* note = RefusedKeyNote(box);
            ASSERT_NE(note, nullptr) << "a key dropped unseen: the box holds \"" << box->text().toStdString()
                                     << "\"";
            EXPECT_TRUE(note->isVisible());
        }
        shown_.clear();
        const Stored stored = row.accept();
        EXPECT_EQ(stored.has_value(), row.taken) << (shown_.empty() ? "" : shown_.front());
        if (stored) {
            EXPECT_TRUE(whole) << "taken while the box held \"" << box->text().toStdString() << "\"";
            EXPECT_EQ(static_cast<float>(*stored), static_cast<float>(*WholeNumber(row.typed)))
                << "the value kept is not the value typed";
        } else {
            ASSERT_FALSE(shown_.empty()) << "refused without a word";
            EXPECT_NE(shown_.front().find(row.box), std::string::npos) << shown_.front();
        }
        row.close();
    }

    for (const std::string& file : test::SourcesWithNumberBoxes())
        EXPECT_TRUE(swept.count(file)) << file << " makes a number box that no row sweeps";
}

}  // namespace
}  // namespace kv
