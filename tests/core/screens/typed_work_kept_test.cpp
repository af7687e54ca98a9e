// Work typed on a screen that only its accepting button keeps is never dropped by a slip without a question:
// every such screen, left by Escape or its close box while it holds a change, asks first, and "No" (the
// default) keeps the user on the screen with every typed value; "Yes" leaves as Cancel does. Its Cancel is
// the user's choice to drop the work and leaves at once, as it does with nothing changed. Where the screen's
// own rule makes Escape a key its box refuses (the criteria screen), Escape leaves nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <string>
#include <utility>

#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/shared_state.h"
#include "design/auto/auto_design_state.h"
#include "design/auto/screens/DA01autodesign.h"
#include "design/auto/screens/DA02autodesign.h"
#include "design/auto/screens/DA03New2Lev.h"
#include "design/screens/Comment.h"
#include "design/screens/DM01InnArray.h"
#include "design/screens/FactorGrid.h"
#include "design/screens/InnerTable.h"
#include "dynamic/screens/DC01PDiagram.h"
#include "dynamic/screens/DCDescriptions.h"
#include "dynamic/screens/DCEntLevels.h"
#include "dynamic/screens/DCEquation.h"
#include "oec/screens/R02EvalCrit.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/paste_grid.h"
#include "results/screens/RE01Resgrid.h"
#include "results/screens/RE02ResTransfer.h"
#include "results/screens/RT03DummyData.h"
#include "support/sample_screens.h"

namespace kv {
namespace {

using test::Keys;

std::string Text(const QLineEdit* box) { return box->text().toStdString(); }
std::string Sheet(PasteGrid* g, int r, int c) {
    g->SetTargetCell(c, r);
    return g->Value().toStdString();
}

enum class Way { Cancel, Escape, CloseBox };

// Leaves a screen without accepting, as the user does.
void Leave(Form& f, Way way) {
    switch (way) {
        case Way::Cancel: {
            QAbstractButton* cancel = f.EscapeButton();
            ASSERT_NE(cancel, nullptr) << "no Cancel on " << f.Caption();
            cancel->click();
            break;
        }
        case Way::Escape:
            test::PressEscape(f);
            break;
        case Way::CloseBox:
            f.close();
            break;
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class TypedWorkTest : public test::SampleScreenTest {
  public:
    // Design > Automatic Design over Piston, the erase question answered Yes: the start screen.
    DA01autodesign& AutomaticDesign() {
        OpenSample("Piston.kvw");
        Auto = AutoDesignState();
        Boxes().Expect("All current experiment data will be erased", "", vbYes);
        return Choose<DA01autodesign>("MnuDesign_Automat", ScreenCode::DA01autodesign);
    }
    using test::ScreenTest::Boxes;
    using test::ScreenTest::Next;
    using test::ScreenTest::Pump;
};

// A screen whose typed entries only its accepting button keeps: how a user gets to it, a change typed there
// (or on the screens its buttons lead to and back), and that change as the screen holds it.
// The change is made so that Escape meets it as work already in the screen's entries, not as the edit of the
// cell still open (which its first Escape would undo, escape_undoes_cell_edit_test.cpp).
struct Screen {
    const char* name;
    std::function<Form&(TypedWorkTest&)> open;
    std::function<void(TypedWorkTest&, Form&)> change;
    std::function<std::string(Form&)> held;
    bool escapeRefused = false;  // Escape is a key its box refuses with a beep: the screen stays
};

std::function<void(TypedWorkTest&, Form&)> Typing(const char* keys) {
    return [keys](TypedWorkTest&, Form& f) { Keys(f, keys); };
}

template <class F>
std::function<std::string(Form&)> Holding(std::function<std::string(F&)> read) {
    return [read](Form& f) { return read(dynamic_cast<F&>(f)); };
}

// A screen of the dynamic characteristic, opened for an edit of Sensor's.
template <class F>
std::function<Form&(TypedWorkTest&)> DynamicScreen(ScreenCode code) {
    return [code](TypedWorkTest&) -> Form& {
        TypedWorkTest::OpenSample("Sensor.kvw");
        Rec.EditMode = "EDIT";
        Rec.AnalysisReady = 0;
        Rec.WhichForm = code;
        return TypedWorkTest::Next<F>(code);
    };
}

// The results grid's Dummy Data box over Piston, its largest value in the keyboard's hands.
RT03DummyData& OpenDummyData() {
    TypedWorkTest::OpenSample("Piston.kvw");
    auto& d = Forms::Get<RT03DummyData>();
    d.Show();
    d.Text2->setFocus();
    d.Text2->selectAll();
    TypedWorkTest::Pump();
    return d;
}

const Screen kScreens[] = {
    {"ResultsGrid",
     [](TypedWorkTest&) -> Form& {
         TypedWorkTest::OpenSample("Piston.kvw");
         return TypedWorkTest::Choose<RE01Resgrid>("MnuEdit_Results", ScreenCode::RE01Resgrid);
     },
     Typing("77{Enter}"),
     Holding<RE01Resgrid>([](RE01Resgrid& g) { return g.MainGrid->TextMatrix(0, 0).toStdString(); })},
    {"FactorGrid",
     [](TypedWorkTest&) -> Form& {
         TypedWorkTest::OpenSample("Piston.kvw");
         return TypedWorkTest::Choose<FactorGrid>("MnuEdit_Factor", ScreenCode::FactorGrid);
     },
     Typing("Speed{Down}"),
     Holding<FactorGrid>([](FactorGrid& g) { return g.FactGrid->TextMatrix(1, 1).toStdString(); })},
    {"FactorGridOfANewDesign",
     [](TypedWorkTest& t) -> Form& {
         TypedWorkTest::OpenSample("Piston.kvw");
         t.Boxes().Expect("All unsaved data will be lost", "", vbYes);
         DM01InnArray& a = TypedWorkTest::Choose<DM01InnArray>("MnuFile_New", ScreenCode::DM01InnArray);
         a.OptL8->click();
         a.cmdOk->click();
         TypedWorkTest::Pump();
         return TypedWorkTest::Next<FactorGrid>(ScreenCode::FactorGrid);
     },
     Typing("Speed{Tab}Slow{Tab}"), Holding<FactorGrid>([](FactorGrid& g) {
         return g.FactGrid->TextMatrix(1, 1).toStdString() + "/" + g.FactGrid->TextMatrix(1, 2).toStdString();
     })},
    {"ArrayEditor",
     [](TypedWorkTest&) -> Form& {
         TypedWorkTest::OpenSample("Piston.kvw");
         return TypedWorkTest::Choose<InnerTable>("MnuEdit_Inner", ScreenCode::InnerTable);
     },
     Typing("2{Down}"),
     Holding<InnerTable>([](InnerTable& a) { return a.ArrayGrid->TextMatrix(1, 1).toStdString(); })},
    {"ProjectDescription",
     [](TypedWorkTest&) -> Form& {
         TypedWorkTest::OpenSample("Piston.kvw");
         return TypedWorkTest::Choose<Comment>("MnuEdit_notes", ScreenCode::Comment);
     },
     Typing(" etc"), Holding<Comment>([](Comment& c) { return Text(c.Text1); })},
    {"Criteria",
     [](TypedWorkTest& t) -> Form& {
         TypedWorkTest::OpenSample("Piston.kvw");
         t.Boxes().Expect("Previous results were NOT created using OEC.", "", vbYes);
         return TypedWorkTest::Choose<R02EvalCrit>("MnuResult_Multi", ScreenCode::R02EvalCrit);
     },
     Typing("Bore"), Holding<R02EvalCrit>([](R02EvalCrit& c) { return Text(c.Text1); }), true},
    {"SignalAndNoiseLevels", DynamicScreen<DCEntLevels>(ScreenCode::DCEntLevels), Typing(" in V"),
     Holding<DCEntLevels>([](DCEntLevels& l) { return Text(l.SignalDescText); })},
    {"SystemDescriptions", DynamicScreen<DCDescriptions>(ScreenCode::DCDescriptions),
     [](TypedWorkTest&, Form& f) {
         auto& d = dynamic_cast<DCDescriptions&>(f);
         d.SymptomText->setFocus();
         Keys(f, "Wear");
     },
     Holding<DCDescriptions>([](DCDescriptions& d) { return Text(d.SymptomText); })},
    {"ResponseEquation", DynamicScreen<DCEquation>(ScreenCode::DCEquation),
     [](TypedWorkTest&, Form& f) {
         auto& e = dynamic_cast<DCEquation&>(f);
         e.OptRef->click();
         e.Combo1->setFocus();
         e.Combo1->lineEdit()->selectAll();
         Keys(f, "7");
     },
     Holding<DCEquation>([](DCEquation& e) { return e.Combo1->currentText().toStdString(); })},
    {"TransferSheet",
     [](TypedWorkTest&) -> Form& {
         TypedWorkTest::OpenSample("Piston.kvw");
         auto& t = Forms::Get<RE02ResTransfer>();
         t.Show();
         TypedWorkTest::Pump();
         return t;
     },
     Typing("5{Enter}"),
     Holding<RE02ResTransfer>([](RE02ResTransfer& t) { return Sheet(t.xgdTransferData, 0, 0); })},
    // The dummy-data box over the results grid: its three number boxes reach the grid only through its OK.
    {"DummyData", [](TypedWorkTest&) -> Form& { return OpenDummyData(); }, Typing("250"),
     Holding<RT03DummyData>([](RT03DummyData& d) { return Text(d.Text2); })},
    {"RankedDesignFactors",
     [](TypedWorkTest& t) -> Form& {
         DA01autodesign& d = t.AutomaticDesign();
         d.chkNewAuto->click();
         d.CmdOK->click();
         TypedWorkTest::Pump();
         return TypedWorkTest::Next<DA03New2Lev>(ScreenCode::DA03New2Lev);
     },
     Typing("Speed{Enter}"), Holding<DA03New2Lev>([](DA03New2Lev& s) { return Sheet(s.FactorGrid, 0, 0); })},
    // Its own settings are choices; what leaving it drops is the factors named on the screens after it,
    // kept in the design's working tables until it opens anew.
    {"AutomaticDesignStart", [](TypedWorkTest& t) -> Form& { return t.AutomaticDesign(); },
     [](TypedWorkTest& t, Form& f) {
         auto& d = dynamic_cast<DA01autodesign&>(f);
         d.Check3D1->click();
         while (-d.Lev2Scroll->value() < 3) d.Lev2Scroll->triggerAction(QAbstractSlider::SliderSingleStepSub);
         t.Boxes().Expect("Based on your input:", "", vbYes);
         d.CmdOK->click();
         TypedWorkTest::Pump();
         auto& names = TypedWorkTest::Next<DA02autodesign>(ScreenCode::DA02autodesign);
         Keys(names, "Speed");
         names.CmdCancel->click();
         TypedWorkTest::Pump();
         TypedWorkTest::Next<DA01autodesign>(ScreenCode::DA01autodesign);
     },
     [](Form&) { return Auto.AutoEntry2(0, 0); }},
    // A new dynamic characteristic: what its screens stored goes with the old one put back, unless OK here
    // keeps it.
    {"NewDynamicCharacteristic",
     [](TypedWorkTest& t) -> Form& {
         TypedWorkTest::OpenSample("Piston.kvw");
         t.Boxes().Expect("Results already exist.  Do you wish to erase them?", "", vbYes);
         return TypedWorkTest::Choose<DC01PDiagram>("MnuDesign_Man_Dynamic", ScreenCode::DC01PDiagram);
     },
     [](TypedWorkTest&, Form& f) {
         QLabel* symptom = dynamic_cast<DC01PDiagram&>(f).SymptomLabel;
         QTest::mouseClick(symptom, Qt::LeftButton, {}, QPoint(4, 4));
         QTest::mouseDClick(symptom, Qt::LeftButton, {}, QPoint(4, 4));
         TypedWorkTest::Pump();
         auto& d = TypedWorkTest::Next<DCDescriptions>(ScreenCode::DCDescriptions);
         d.SymptomText->setFocus();
         Keys(d, "Wear");
         d.CmdOk->click();
         TypedWorkTest::Pump();
         Form& again = TypedWorkTest::Next<DC01PDiagram>(ScreenCode::DC01PDiagram);
         EXPECT_EQ(&again, &f);
     },
     [](Form&) { return Rec.DCSymptom; }},
};

struct Case {
    const Screen* screen;
    Way way;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.screen->name; }

class LeavingTypedWork : public TypedWorkTest, public ::testing::WithParamInterface<Case> {};

TEST_P(LeavingTypedWork, CancelDropsAndEscapeAndTheCloseBoxAskOnlyWithAChange) {
    const Screen& screen = *GetParam().screen;
    const Way way = GetParam().way;
    const bool refused = way == Way::Escape && screen.escapeRefused;

    // Nothing changed: it closes at once, as it always did (Escape, where the box refuses it, only beeps).
    Form& untouched = screen.open(*this);
    ASSERT_FALSE(HasFailure()) << "the screen did not open";
    Boxes().Verify();
    Boxes().Clear();
    int beeps = ScreenBeepCount();
    Leave(untouched, way);
    EXPECT_TRUE(Boxes().Shown().empty()) << "asked with nothing changed: " << Boxes().Shown().front().text;
    EXPECT_EQ(untouched.IsLoaded(), refused);
    if (refused) {
        EXPECT_EQ(ScreenBeepCount(), beeps + 1) << "Escape is refused with a beep";
    }
    // The road's other screens, left where that leaving put them, start afresh.
    Forms::DestroyAll();
    Pump();

    Form& f = screen.open(*this);
    ASSERT_FALSE(HasFailure()) << "the screen did not open again";
    screen.change(*this, f);
    ASSERT_FALSE(HasFailure()) << "the change was not made";
    Boxes().Verify();
    Boxes().Clear();
    const std::string typed = screen.held(f);

    if (way == Way::Cancel) {
        // Cancel is the user's choice: the work goes without a question.
        Leave(f, way);
        EXPECT_TRUE(Boxes().Shown().empty()) << "Cancel asked: " << Boxes().Shown().front().text;
        EXPECT_FALSE(f.IsLoaded());
        return;
    }
    if (refused) {
        beeps = ScreenBeepCount();
        Leave(f, way);
        EXPECT_TRUE(Boxes().Shown().empty()) << "Escape asked: " << Boxes().Shown().front().text;
        EXPECT_EQ(ScreenBeepCount(), beeps + 1);
        ASSERT_TRUE(f.IsLoaded());
        EXPECT_EQ(screen.held(f), typed);
        return;
    }

    // A slip: "No", the default, and the user stays, and so does every typed value.
    Boxes().Expect(kDropChangesText, kDropChangesCaption, vbNo);
    Leave(f, way);
    Boxes().Verify();
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].style, vbYesNo | vbQuestion | vbDefaultButton2);
    ASSERT_TRUE(f.IsLoaded());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(screen.held(f), typed);

    // "Yes": it leaves as Cancel does, once asked.
    Boxes().Clear();
    Boxes().Expect(kDropChangesText, kDropChangesCaption, vbYes);
    Leave(f, way);
    Boxes().Verify();
    EXPECT_EQ(Boxes().Shown().size(), 1u) << "asked more than once";
    EXPECT_FALSE(f.IsLoaded());
}

std::vector<Case> EveryScreenEveryWay() {
    std::vector<Case> cases;
    for (const Screen& s : kScreens)
        for (Way way : {Way::Cancel, Way::Escape, Way::CloseBox}) cases.push_back({&s, way});
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    static const char* const ways[] = {"ByCancel", "ByEscape", "ByCloseBox"};
    return std::string(info.param.screen->name) + ways[static_cast<int>(info.param.way)];
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, LeavingTypedWork, ::testing::ValuesIn(EveryScreenEveryWay()), CaseName);

// A number typed back in another form is no change: the entry is the value its screen's accepting reads, so
// the close box leaves at once. (A text typed back alike is the same text: covered above by nothing typed.)
TEST_F(TypedWorkTest, ANumberTypedBackInAnotherFormIsNoChange) {
    const struct {
        const char* name;
        std::function<Form&()> open;
        const char* keys;
        std::function<std::string(Form&)> cell;
        const char* typed;
    } screens[] = {
        {"a result shown as 1.2345E+08",
         []() -> Form& {
             OpenSample("Piston.kvw");
             Rec.ResultData(1, 1) = 123450000.0f;
             return Choose<RE01Resgrid>("MnuEdit_Results", ScreenCode::RE01Resgrid);
         },
         "123450000{Enter}",
         [](Form& f) { return dynamic_cast<RE01Resgrid&>(f).MainGrid->TextMatrix(0, 0).toStdString(); },
         "123450000"},
        {"a largest dummy value of 100", []() -> Form& { return OpenDummyData(); }, "100.0",
         [](Form& f) { return Text(dynamic_cast<RT03DummyData&>(f).Text2); }, "100.0"},
        {"a signal level of 10",
         []() -> Form& {
             // The levels as stored, kept by the counts screen's OK.
             OpenSample("Sensor.kvw");
             Rec.EditMode = "EDIT";
             Rec.AnalysisReady = 0;
             Rec.DCKeepPrevious = -1;
             Rec.PrevNumSignalLevels = Rec.NumSignalLevels;
             Rec.PrevNumNoiseLevels = Rec.NumNoiseLevels;
             Rec.WhichForm = ScreenCode::DCEntLevels;
             return Next<DCEntLevels>(ScreenCode::DCEntLevels);
         },
         "{Tab}10.0{Tab}",
         [](Form& f) { return dynamic_cast<DCEntLevels&>(f).SignalGrid->TextMatrix(1, 0).toStdString(); },
         "10.0"},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        Form& f = screen.open();
        ASSERT_FALSE(HasFailure());
        Keys(f, screen.keys);
        EXPECT_EQ(screen.cell(f), screen.typed) << "the value was not typed in its other form";
        Boxes().Clear();
        Leave(f, Way::CloseBox);
        EXPECT_TRUE(Boxes().Shown().empty()) << "asked: " << Boxes().Shown().front().text;
        EXPECT_FALSE(f.IsLoaded());
        Forms::DestroyAll();
        Pump();
    }
}

// A screen that opens on work the screens before it made, which only its own accepting keeps, asks before a
// slip drops that work too, nothing typed on it; its Cancel drops it.
TEST_F(TypedWorkTest, WorkOfTheScreensBeforeIsNotKeptEither) {
    const struct {
        const char* name;
        std::function<Form&()> open;
    } roads[] = {
        {"the results grid after a transfer from the main screen",
         [this]() -> Form& {
             OpenSample("Piston.kvw");
             Rec.WhichForm = ScreenCode::C00MainScreen;
             Boxes()
                 .ExpectInput("Input number of columns", "", "1")
                 .Expect("Current results, if any, will be replaced", "", vbOK);
             OnModal<RE02ResTransfer>([](RE02ResTransfer& x) {
                 x.xgdTransferData->setCurrentCell(0, 0);
                 x.xgdTransferData->PasteText("1\n2\n3\n4\n5\n6\n7\n8");
                 x.cmdAcceptData->click();
             });
             Forms::Get<RE02ResTransfer>().Show(vbModal);
             return Next<RE01Resgrid>(ScreenCode::RE01Resgrid);
         }},
        {"the factor grid after an automatic design",
         [this]() -> Form& {
             DA01autodesign& d = AutomaticDesign();
             d.Check3D1->click();
             while (-d.Lev2Scroll->value() < 3)
                 d.Lev2Scroll->triggerAction(QAbstractSlider::SliderSingleStepSub);
             Boxes().Expect("Based on your input:", "", vbYes);
             d.CmdOK->click();
             Pump();
             auto& names = Next<DA02autodesign>(ScreenCode::DA02autodesign);
             names.CmdTest->click();
             names.CmdOK->click();
             Pump();
             return Next<FactorGrid>(ScreenCode::FactorGrid);
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        Form& f = road.open();
        ASSERT_FALSE(HasFailure()) << "the screen did not open";
        Boxes().Verify();
        Boxes().Expect(kDropChangesText, kDropChangesCaption, vbNo);
        Leave(f, Way::Escape);
        Boxes().Verify();
        EXPECT_TRUE(f.isVisible());
        Boxes().Expect(kDropChangesText, kDropChangesCaption, vbNo);
        Leave(f, Way::CloseBox);
        Boxes().Verify();
        EXPECT_TRUE(f.isVisible());
        // Cancel drops it, as the user chose.
        Boxes().Clear();
        Leave(f, Way::Cancel);
        EXPECT_TRUE(Boxes().Shown().empty());
        EXPECT_FALSE(f.IsLoaded());
        EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    }
}

}  // namespace
}  // namespace kv
