// Escape typed into a grid's open cell undoes that cell's edit, as in a spreadsheet: the cell keeps the text
// it had when its editor opened, the screen stays and asks nothing (nothing else changed). A second Escape
// then leaves as Escape does on that screen. Every screen with a cell editor over a grid is typed into by
// keys sent to its window; the criteria screen, whose box refuses Escape as a typed key, keeps what was typed
// and stays.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>
#include <cctype>
#include <functional>
#include <string>

#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/C00MainScreen.h"
#include "core/screens/shared_state.h"
#include "design/auto/auto_design_state.h"
#include "design/auto/screens/DA01autodesign.h"
#include "design/auto/screens/DA02autodesign.h"
#include "design/auto/screens/DA03New2Lev.h"
#include "design/screens/FactorGrid.h"
#include "design/screens/InnerTable.h"
#include "dynamic/screens/DCEntLevels.h"
#include "oec/screens/R02EvalCrit.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/paste_grid.h"
#include "quality/screens/L04PopStat.h"
#include "results/screens/RE01Resgrid.h"
#include "results/screens/RE02ResTransfer.h"
#include "support/sample_screens.h"

namespace kv {
namespace {

using test::Keys;

class EscapeInACell : public test::SampleScreenTest {
  public:
    using test::ScreenTest::Boxes;
    using test::ScreenTest::Next;
    using test::ScreenTest::OnModal;
    using test::ScreenTest::Pump;
};

// What is checked once a screen is up with its cell editor open.
using Check = std::function<void(Form&)>;

struct GridScreen {
    const char* name;
    // Opens the screen as a user does and runs the check on it (from inside its loop when it is modal).
    std::function<void(EscapeInACell&, const Check&)> open;
    // Keys that open the cell's editor if need be and type into it.
    const char* keys;
    // What the cell being edited holds now (its editor's text while it is open), and what the screen shows
    // of the cell's consequences (a column total): both come back.
    std::function<std::string(Form&)> cell;
    std::function<std::string(Form&)> around;
    bool escapeRefused = false;  // the box refuses Escape with a beep
};

template <class F>
std::function<void(EscapeInACell&, const Check&)> ByMenu(const char* sample, const char* item,
                                                         ScreenCode code) {
    return [sample, item, code](EscapeInACell&, const Check& check) {
        EscapeInACell::OpenSample(sample);
        check(EscapeInACell::Choose<F>(item, code));
    };
}

std::function<std::string(Form&)> Nothing() {
    return [](Form&) { return std::string(); };
}

std::string Entry(const PasteGrid* g, int row, int col) {
    // The first entry is the sheet's size; an open editor's text counts in its cell.
    return g->Entries()[1 + static_cast<size_t>(row * g->columnCount() + col)];
}

const GridScreen kScreens[] = {
    {"results grid", ByMenu<RE01Resgrid>("Piston.kvw", "MnuEdit_Results", ScreenCode::RE01Resgrid), "77",
     [](Form& f) { return dynamic_cast<RE01Resgrid&>(f).Text1->text().toStdString(); },
     [](Form& f) { return dynamic_cast<RE01Resgrid&>(f).MainGrid->TextMatrix(0, 0).toStdString(); }},
    {"factor grid", ByMenu<FactorGrid>("Piston.kvw", "MnuEdit_Factor", ScreenCode::FactorGrid), "Speed",
     [](Form& f) { return dynamic_cast<FactorGrid&>(f).Text1->text().toStdString(); },
     [](Form& f) { return dynamic_cast<FactorGrid&>(f).FactGrid->TextMatrix(1, 1).toStdString(); }},
    {"noise factor grid", ByMenu<FactorGrid>("Molding.kvw", "MnuEdit_Noise", ScreenCode::FactorGrid), "Dust",
     [](Form& f) { return dynamic_cast<FactorGrid&>(f).Text1->text().toStdString(); },
     [](Form& f) { return dynamic_cast<FactorGrid&>(f).FactGrid->TextMatrix(1, 1).toStdString(); }},
    // The levels are typed into the grid and show in its cell at once; the column's total follows.
    {"array editor", ByMenu<InnerTable>("Piston.kvw", "MnuEdit_Inner", ScreenCode::InnerTable), "2",
     [](Form& f) { return dynamic_cast<InnerTable&>(f).ArrayGrid->TextMatrix(1, 1).toStdString(); },
     [](Form& f) {
         auto& a = dynamic_cast<InnerTable&>(f);
         return a.Text1->text().toStdString() + " / " + a.TotalGrid->TextMatrix(0, 1).toStdString();
     }},
    {"outer array editor", ByMenu<InnerTable>("Molding.kvw", "MnuEdit_Outer", ScreenCode::InnerTable), "2",
     [](Form& f) { return dynamic_cast<InnerTable&>(f).ArrayGrid->TextMatrix(1, 1).toStdString(); },
     [](Form& f) {
         auto& a = dynamic_cast<InnerTable&>(f);
         return a.Text1->text().toStdString() + " / " + a.TotalGrid->TextMatrix(0, 1).toStdString();
     }},
    {"signal levels",
     [](EscapeInACell&, const Check& check) {
         EscapeInACell::OpenSample("Sensor.kvw");
         Rec.EditMode = "EDIT";
         Rec.AnalysisReady = 0;
         Rec.WhichForm = ScreenCode::DCEntLevels;
         check(EscapeInACell::Next<DCEntLevels>(ScreenCode::DCEntLevels));
     },
     "{Tab}7", [](Form& f) { return dynamic_cast<DCEntLevels&>(f).SignalText->text().toStdString(); },
     [](Form& f) { return dynamic_cast<DCEntLevels&>(f).SignalGrid->TextMatrix(1, 0).toStdString(); }},
    {"population statistics", ByMenu<L04PopStat>("Piston.kvw", "mnuPopStat", ScreenCode::L04PopStat), "5",
     [](Form& f) { return dynamic_cast<L04PopStat&>(f).Text1->text().toStdString(); },
     [](Form& f) { return dynamic_cast<L04PopStat&>(f).xgdUserData->TextMatrix(1, 1).toStdString(); }},
    // The sheets' own cell editors undo alike.
    {"transfer sheet",
     [](EscapeInACell& t, const Check& check) {
         EscapeInACell::OpenSample("Piston.kvw");
         t.OnModal<RE02ResTransfer>([check](RE02ResTransfer& x) {
             check(x);
             if (x.IsLoaded()) x.Unload();
         });
         EscapeInACell::ShowMain();
         Forms::Get<C00MainScreen>().Menu("mnuTransfer")->trigger();
         EscapeInACell::Pump();
     },
     "5", [](Form& f) { return Entry(dynamic_cast<RE02ResTransfer&>(f).xgdTransferData, 0, 0); }, Nothing()},
    {"ranked design factors",
     [](EscapeInACell& t, const Check& check) {
         EscapeInACell::OpenSample("Piston.kvw");
         Auto = AutoDesignState();
         t.Boxes().Expect("All current experiment data will be erased", "", vbYes);
         DA01autodesign& d =
             EscapeInACell::Choose<DA01autodesign>("MnuDesign_Automat", ScreenCode::DA01autodesign);
         d.chkNewAuto->click();
         d.CmdOK->click();
         EscapeInACell::Pump();
         t.Boxes().Verify();
         check(EscapeInACell::Next<DA03New2Lev>(ScreenCode::DA03New2Lev));
     },
     "Speed", [](Form& f) { return Entry(dynamic_cast<DA03New2Lev&>(f).FactorGrid, 0, 0); }, Nothing()},
    // Escape is a key the criteria screen's box refuses, with a beep: what was typed stays, and so does the
    // screen.
    {"criteria",
     [](EscapeInACell& t, const Check& check) {
         EscapeInACell::OpenSample("Piston.kvw");
         t.Boxes().Expect("Previous results were NOT created using OEC.", "", vbYes);
         check(EscapeInACell::Choose<R02EvalCrit>("MnuResult_Multi", ScreenCode::R02EvalCrit));
     },
     "Bore", [](Form& f) { return dynamic_cast<R02EvalCrit&>(f).Text1->text().toStdString(); }, Nothing(),
     true},
};

class EscapeUndoesTheCellsEdit : public EscapeInACell,
                                 public ::testing::WithParamInterface<const GridScreen*> {};

TEST_P(EscapeUndoesTheCellsEdit, ThenLeavesAsEscapeDoes) {
    const GridScreen& screen = *GetParam();
    bool checked = false;
    screen.open(*this, [&](Form& f) {
        checked = true;
        Boxes().Verify();
        Boxes().Clear();
        const std::string opened = screen.cell(f), around = screen.around(f);
        Keys(f, screen.keys);
        const std::string typed = screen.cell(f);
        ASSERT_NE(typed, opened) << "nothing was typed into the cell";

        int beeps = ScreenBeepCount();
        Keys(f, "{Esc}");
        EXPECT_TRUE(Boxes().Shown().empty()) << "Escape asked: " << Boxes().Shown().front().text;
        ASSERT_TRUE(f.IsLoaded());
        EXPECT_TRUE(f.isVisible());
        if (screen.escapeRefused) {
            EXPECT_EQ(screen.cell(f), typed) << "the refused Escape changed the text";
            EXPECT_EQ(ScreenBeepCount(), beeps + 1) << "Escape is refused with a beep";
            Keys(f, "{Esc}");
            EXPECT_TRUE(f.IsLoaded()) << "Escape left the screen";
            return;
        }
        EXPECT_EQ(screen.cell(f), opened) << "the cell did not get back what it held";
        EXPECT_EQ(screen.around(f), around);
        EXPECT_EQ(ScreenBeepCount(), beeps);
        // The keys stay in the cell: what is typed next lands there.
        const QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus && focus->window() == &f);

        // Nothing is left to undo or to drop: the second Escape leaves without a question.
        Keys(f, "{Esc}");
        Pump();
        EXPECT_TRUE(Boxes().Shown().empty()) << "Escape asked: " << Boxes().Shown().front().text;
        EXPECT_FALSE(f.IsLoaded()) << "the second Escape did not leave";
    });
    EXPECT_TRUE(checked) << "the screen did not open";
    Boxes().Verify();
}

// The automatic design's factor sheets take no Escape: their boxes refuse it with a beep, as they refuse a
// comma, and no button answers it, whatever was typed.
TEST_F(EscapeInACell, IsAKeyTheAutomaticDesignsFactorSheetsRefuse) {
    OpenSample("Piston.kvw");
    Auto = AutoDesignState();
    Boxes().Expect("All current experiment data will be erased", "", vbYes);
    DA01autodesign& d = Choose<DA01autodesign>("MnuDesign_Automat", ScreenCode::DA01autodesign);
    d.Check3D1->click();
    while (-d.Lev2Scroll->value() < 3) d.Lev2Scroll->triggerAction(QAbstractSlider::SliderSingleStepSub);
    Boxes().Expect("Based on your input:", "", vbYes);
    d.CmdOK->click();
    Pump();
    Boxes().Verify();
    Boxes().Clear();
    auto& names = Next<DA02autodesign>(ScreenCode::DA02autodesign);
    for (const char* keys : {"", "Speed"}) {
        SCOPED_TRACE(keys);
        Keys(names, keys);
        const std::string typed = names.Text1[0]->text().toStdString();
        const int beeps = ScreenBeepCount();
        Keys(names, "{Esc}");
        EXPECT_EQ(ScreenBeepCount(), beeps + 1);
        EXPECT_TRUE(names.IsLoaded());
        EXPECT_TRUE(names.isVisible());
        EXPECT_EQ(names.Text1[0]->text().toStdString(), typed);
        EXPECT_EQ(Rec.WhichForm, ScreenCode::DA02autodesign);
    }
    EXPECT_TRUE(Boxes().Shown().empty()) << Boxes().Shown().front().text;
}

std::string ScreenName(const ::testing::TestParamInfo<const GridScreen*>& info) {
    std::string name;
    bool up = true;
    for (const char* c = info.param->name; *c; ++c) {
        if (*c == ' ') {
            up = true;
            continue;
        }
        name += up ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        up = false;
    }
    return name;
}

std::vector<const GridScreen*> EveryScreen() {
    std::vector<const GridScreen*> all;
    for (const GridScreen& s : kScreens) all.push_back(&s);
    return all;
}

INSTANTIATE_TEST_SUITE_P(EveryGridWithACellEditor, EscapeUndoesTheCellsEdit,
                         ::testing::ValuesIn(EveryScreen()), ScreenName);

}  // namespace
}  // namespace kv
