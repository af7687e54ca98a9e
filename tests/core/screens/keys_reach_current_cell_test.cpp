// Keys typed on a screen with a grid reach the cell the screen shows as current, from the moment it opens:
// every screen the user types into a grid on, opened by each road a user takes to it (each menu item, and
// back from the dialogs and messages its buttons lead to), is typed into as a keyboard types, the keys going
// to the window once it is active and never to a widget, and its cells then hold what was typed. Tab moves on
// to the next cell and what follows it lands there too.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/screens/CA00QualChar.h"
#include "analysis/screens/ME00MainEffectScreen.h"
#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/C00MainScreen.h"
#include "core/screens/kept_work.h"
#include "core/screens/shared_state.h"
#include "design/auto/auto_design_state.h"
#include "design/auto/screens/DA01autodesign.h"
#include "design/auto/screens/DA02autodesign.h"
#include "design/auto/screens/DA03New2Lev.h"
#include "design/auto/screens/DA03autodesign.h"
#include "design/auto/screens/DA04autodesign.h"
#include "design/auto/screens/nosfactdsn1.h"
#include "design/screens/Comment.h"
#include "design/screens/DM01InnArray.h"
#include "design/screens/FactorGrid.h"
#include "design/screens/InnerTable.h"
#include "dynamic/screens/DCEntLevels.h"
#include "learning/screens/DF05EasySteps.h"
#include "oec/screens/R02EvalCrit.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/paste_grid.h"
#include "quality/screens/L04PopStat.h"
#include "results/results_grid.h"
#include "results/screens/RE01Resgrid.h"
#include "results/screens/RE02ResTransfer.h"
#include "results/screens/RT01TransSel.h"
#include "results/screens/RT03DummyData.h"
#include "support/sample_screens.h"

namespace kv {
namespace {

// A click on a cell of a grid, as the mouse gives it.
void ClickCell(DisplayGrid* grid, int row, int col) {
    // The click goes to the table's viewport because visualRect gives the cell's rectangle in
    // viewport coordinates; the centre of that rectangle is inside the cell whatever its size. The
    // row and column are the model's, both counted from 0.
    QTableWidget* t = grid->table();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(row, col)).center());
    // Events that the click posts run here, so the current cell has moved before the caller types
    // anything.
    QCoreApplication::processEvents();
}

// Reads a cell by its row and column without moving the grid's current cell, so a check can read
// cells and then still test where the cursor stands.
std::string Cell(const DisplayGrid* g, int r, int c) { return g->TextMatrix(r, c).toStdString(); }
std::string Sheet(PasteGrid* g, int r, int c) {
    // SetTargetCell takes the column first, the reverse of this helper's row and column. It also
    // moves the sheet's target cell, which Value then reads, so the grid can't be const here as it
    // is in Cell.
    g->SetTargetCell(c, r);
    return g->Value().toStdString();
}

using test::Keys;

// Holds the longer roads that several entries of the table share. Each one starts from an opened
// sample, queues the answer to a question before the click that raises it, and returns the screen
// that the keys are then typed into.
class KeysReachTheCurrentCell : public test::SampleScreenTest {
  protected:
    // File > New, the erase question answered Yes and an L8 chosen: the factor grid of a new design.
    FactorGrid& NewL8Design() {
        // The answer has to be queued before the menu item is chosen, since the question comes up
        // while the program is on its way to the array choice.
        OpenSample("Piston.kvw");
        Boxes().Expect("All unsaved data will be lost", "", vbYes);
        DM01InnArray& a = Choose<DM01InnArray>("MnuFile_New", ScreenCode::DM01InnArray);
        a.OptL8->click();
        a.cmdOk->click();
        // Lets the program leave the array choice before Next looks for the factor grid.
        Pump();
        return Next<FactorGrid>(ScreenCode::FactorGrid);
    }
    // Design > Automatic Design, the erase question answered Yes, the kinds of factors ticked with their
    // counts and the design confirmed; each sheet of names before `code`'s filled with its default texts and
    // accepted. Answers the sheet of `code`.
    struct Kind {
        // Pointers to members, because the caller lists the kinds before the form exists. They are
        // applied to the form once the menu has opened it.
        QCheckBox* DA01autodesign::*tick;
        QScrollBar* DA01autodesign::*count;
        // The count wanted, as a positive number, although the scroll bar holds it as a negative
        // one.
        int n;
    };
    // S must be the class of the screen that `code` names, since the two are passed separately and
    // meet only in the Next call at the end.
    template <class S>
    S& AutomaticDesign(std::vector<Kind> kinds, ScreenCode code) {
        OpenSample("Piston.kvw");
        // Auto is shared state that outlives a road, so it is set back before the design starts;
        // otherwise the kinds and counts of an earlier road could carry into this one.
        Auto = AutoDesignState();
        Boxes().Expect("All current experiment data will be erased", "", vbYes);
        DA01autodesign& d = Choose<DA01autodesign>("MnuDesign_Automat", ScreenCode::DA01autodesign);
        // Each kind is ticked before its bar is stepped. The bar counts downward: for n = 4 a bar
        // at 0 is stepped to -1, -2, -3 and -4, where -value is no longer below 4. A bar already
        // at or past the count isn't moved. The bar's range has to reach -n, or the loop does not
        // end.
        for (const Kind& k : kinds) {
            (d.*k.tick)->click();
            QScrollBar* bar = d.*k.count;
            while (-bar->value() < k.n) bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        }
        Pump();
        // Queued only now, after the ticks and counts, because OK is the click that sums up the
        // input and asks for confirmation.
        Boxes().Expect("Based on your input:", "", vbYes);
        d.CmdOK->click();
        Pump();
        // Passes over two-level sheets only. When `code` is that sheet itself the first condition
        // fails at once and the sheet is returned untouched; when another screen comes up the
        // second condition ends the loop and Next deals with it. Should a second two-level sheet
        // follow the first, it is filled and accepted in the same way.
        while (CurrentCode() != code && CurrentCode() == ScreenCode::DA02autodesign) {
            auto& before = Next<DA02autodesign>(ScreenCode::DA02autodesign);
            before.CmdTest->click();
            before.CmdOK->click();
            Pump();
        }
        return Next<S>(code);
    }
    // Four two-level factors, stopping at their sheet before anything is filled in. One road types
    // into that sheet and another accepts it to reach the factor grid.
    DA02autodesign& AutomaticFourFactors() {
        return AutomaticDesign<DA02autodesign>({{&DA01autodesign::Check3D1, &DA01autodesign::Lev2Scroll, 4}},
                                               ScreenCode::DA02autodesign);
    }
};

// The results grid: thirteen values typed down the first column of an L8 without a look at the screen (the
// ninth goes on to the top of the second column), Tab to the next sample and a value, Shift+Tab back and
// another.
const char* const kResultKeys =
    "11{Enter}12{Enter}13{Enter}14{Enter}15{Enter}16{Enter}17{Enter}18{Enter}19{Enter}20{Enter}21{Enter}22{"
    "Enter}"
    "23{Enter}{Tab}31{Enter}{S-Tab}32{Enter}";

// Follows kResultKeys through the grid, rows and columns counted from 0. The values 11 to 18 fill
// rows 0 to 7 of column 0, and 19 to 23 go on in rows 0 to 4 of column 1. The cursor is then at
// row 5, column 1, from where Tab leads to column 2.
void ResultsTyped(QWidget& form) {
    // A cast to a reference throws when the road ended on another screen, so the test fails there
    // and doesn't read the wrong form.
    auto& g = dynamic_cast<RE01Resgrid&>(form);
    for (int t = 0; t < 8; ++t)
        EXPECT_EQ(Cell(g.MainGrid, t, 0), std::to_string(11 + t)) << "trial " << t + 1;
    // Row 0 holds 19 and row 4 holds 23, which shows that Enter on the eighth trial went to the
    // top of the next column.
    for (int t = 0; t < 5; ++t)
        EXPECT_EQ(Cell(g.MainGrid, t, 1), std::to_string(19 + t)) << "trial " << t + 1;
    EXPECT_EQ(Cell(g.MainGrid, 5, 2), "31") << "Tab went on to the next sample";
    // Enter after 31 moved down to row 6 in column 2, so Shift+Tab arrives at row 6, column 1, and
    // not at the row where 31 was typed.
    EXPECT_EQ(Cell(g.MainGrid, 6, 1), "32") << "Shift+Tab came back";
    // The grid shows the values but the edit box takes the keys, so the focus must still be in the
    // box after all this moving about.
    EXPECT_EQ(QApplication::focusWidget(), g.Text1);
}

// All roads run one after another in a single test and share the same record and forms. Each
// therefore opens its own sample, and the loop at the end clears what a road leaves behind.
TEST_F(KeysReachTheCurrentCell, OnEveryRoadIntoEveryGridTypedInto) {
    // One way into a screen, with the keys to type there and the check that follows. A new road
    // needs only an entry in the table below, as long as its keys and its check agree on where the
    // cursor starts.
    struct Road {
        const char* name;
        // Called only when the road's turn comes, and must return with the screen open and ready
        // for keys. The lambdas may capture the test's locals by reference because they are all
        // run before the test body ends.
        std::function<QWidget&()> open;
        const char* keys;
        std::function<void(QWidget&)> typed;
    };
    // A sheet shown modally is typed into and looked at from inside its loop, then closed.
    const auto sheet = [this](const char* keys, std::function<void(QWidget&)> typed) {
        // The keys and the check are captured by value: this handler runs later, inside the modal
        // loop, when the call that built it has long returned.
        return [this, keys, typed](RE02ResTransfer& t) {
            Keys(t, keys);
            typed(t);
            // Ends the sheet's modal loop. Without it the click or menu item that opened the sheet
            // would not return to the road.
            t.cmdReturn->click();
        };
    };
    const auto sheetTyped = [](QWidget& form) {
        PasteGrid* g = dynamic_cast<RE02ResTransfer&>(form).xgdTransferData;
        // Expects the keys 1, Tab, 2, Enter, 3, Enter: Tab goes right from row 0, column 0 to
        // column 1, and Enter goes down in that same column, so 3 lands at row 1, column 1 and not
        // back in column 0.
        EXPECT_EQ(Sheet(g, 0, 0), "1");
        EXPECT_EQ(Sheet(g, 0, 1), "2");
        EXPECT_EQ(Sheet(g, 1, 1), "3");
    };
    // The results after an analysis, shown to be read: the arrows and Tab move the cell framed.
    const auto analysedView = [this]() -> QWidget& {
        // Choosing the analysis leads first to the quality characteristic, and its OK leads on to
        // the results grid, which is why each step is pumped before the next screen is asked for.
        OpenSample("Piston.kvw");
        Boxes().Expect("Your experimental results consist of multiple runs.", "", vbYes);
        CA00QualChar& qc = Choose<CA00QualChar>("mnuAnl_StandAvg", ScreenCode::CA00QualChar);
        qc.OptSmaller->click();
        qc.CmdOk->click();
        Pump();
        return Next<RE01Resgrid>(ScreenCode::RE01Resgrid);
    };
    const char* const kViewKeys = "{Down}{Down}{Right}5{Tab}";
    // From row 0, column 0, two Downs and a Right lead to row 2, column 1, and Tab to column 2.
    // The 5 typed on the way must leave the sample's 18.9 where it was. The focus belongs to the
    // table here, not to the edit box as it does when results are entered.
    const auto viewMoved = [](QWidget& form) {
        auto& g = dynamic_cast<RE01Resgrid&>(form);
        EXPECT_EQ(g.MainGrid->Row(), 2);
        EXPECT_EQ(g.MainGrid->Col(), 2);
        EXPECT_EQ(Cell(g.MainGrid, 2, 1), "18.9");
        EXPECT_EQ(QApplication::focusWidget(), g.MainGrid->table());
    };
    // A sheet of the automatic design: its first boxes hold what was typed, one after the other.
    const auto boxesTyped = [](std::vector<std::string> texts) {
        // The texts are copied into the returned check, since the parameter is gone by the time
        // the road runs.
        return [texts](QWidget& form) {
            // The sheets checked here share this base class, so one check serves them all,
            // whatever the number of boxes; only the first texts.size() boxes are looked at.
            auto& a = dynamic_cast<AutoEntryScreen&>(form);
            for (size_t i = 0; i < texts.size(); ++i)
                EXPECT_EQ(a.Text1[i]->text().toStdString(), texts[i]) << i;
        };
    };
    // The factor grid: a name, Tab to its levels, back with Shift+Tab, down to the next name.
    const char* const kFactorKeys = "Speed{Tab}Slow{Tab}Fast{S-Tab}{S-Tab}{Down}Feed{Up}";
    // Traces kFactorKeys, with names in column 1 and levels from column 2. Speed, Slow and Fast go
    // along row 1, two Shift+Tabs return to column 1, and Down leads to row 2 for Feed. The
    // closing Up leaves that cell before it is read.
    const auto factorsTyped = [](QWidget& form) {
        auto& f = dynamic_cast<FactorGrid&>(form);
        EXPECT_EQ(Cell(f.FactGrid, 1, 1), "Speed");
        EXPECT_EQ(Cell(f.FactGrid, 1, 2), "Slow");
        EXPECT_EQ(Cell(f.FactGrid, 1, 3), "Fast");
        EXPECT_EQ(Cell(f.FactGrid, 2, 1), "Feed");
        EXPECT_EQ(QApplication::focusWidget(), f.Text1);
    };
    // The array editor: levels typed into the grid, Tab to the next column.
    const char* const kArrayKeys = "2{Down}2{Tab}1{Down}";
    // Traces kArrayKeys: 2 at row 1, column 1, Down, 2 below it, Tab to column 2, and 1 there. The
    // last Down leaves the cursor at row 3, column 2.
    const auto arrayTyped = [](QWidget& form) {
        auto& a = dynamic_cast<InnerTable&>(form);
        EXPECT_EQ(Cell(a.ArrayGrid, 1, 1), "2");
        EXPECT_EQ(Cell(a.ArrayGrid, 2, 1), "2");
        EXPECT_EQ(Cell(a.ArrayGrid, 2, 2), "1");
        EXPECT_EQ(a.ArrayGrid->Row(), 3);
        EXPECT_EQ(a.ArrayGrid->Col(), 2);
    };
    // Returns the results screen under its own type, so that the roads which go on to press its
    // buttons need no cast.
    const auto editResults = []() -> RE01Resgrid& {
        OpenSample("Piston.kvw");
        return Choose<RE01Resgrid>("MnuEdit_Results", ScreenCode::RE01Resgrid);
    };
    // Building this table opens nothing; the entries hold only functions, and the order of the
    // entries is the order in which the roads run.
    const Road roads[] = {
        {"Results > Enter Results",
         [&]() -> QWidget& {
             OpenSample("Piston.kvw");
             Boxes().Expect("All previous results will be erased. Continue anyway?", "", vbYes);
             return Choose<RE01Resgrid>("MnuResult_Enter", ScreenCode::RE01Resgrid);
         },
         kResultKeys, ResultsTyped},
        {"Results > Enter Results on a new experiment",
         []() -> QWidget& {
             OpenSample("Piston.kvw");
             ShowMain();
             // With no results per trial the program has none to erase, so no question is queued
             // here, unlike the road above.
             Rec.NumResultsPerTrial = 0;
             Forms::Get<C00MainScreen>().Menu("MnuResult_Enter")->trigger();
             Pump();
             return Next<RE01Resgrid>(ScreenCode::RE01Resgrid);
         },
         kResultKeys, ResultsTyped},
        {"Edit > Results", [&]() -> QWidget& { return editResults(); }, kResultKeys, ResultsTyped},
        {"back from Dummy Data",
         [&]() -> QWidget& {
             RE01Resgrid& g = editResults();
             // The handler has to be in place before the button is clicked, because the dialog's
             // modal loop runs inside that click. It closes the dialog at once, and the same grid
             // is then typed into.
             OnModal<RT03DummyData>([](RT03DummyData& d) { d.Unload(); });
             g.CmdTest->click();
             Pump();
             return g;
         },
         kResultKeys, ResultsTyped},
        {"back from Transform Data",
         [&]() -> QWidget& {
             RE01Resgrid& g = editResults();
             OnModal<RT01TransSel>([](RT01TransSel& d) { d.Unload(); });
             g.CmdTrans->click();
             Pump();
             return g;
         },
         kResultKeys, ResultsTyped},
        {"back from Transfer Data",
         [&]() -> QWidget& {
             RE01Resgrid& g = editResults();
             OnModal<RE02ResTransfer>([](RE02ResTransfer& d) { d.cmdReturn->click(); });
             g.cmdTransferData->click();
             Pump();
             return g;
         },
         kResultKeys, ResultsTyped},
        {"back from Print refused",
         [&]() -> QWidget& {
             RE01Resgrid& g = editResults();
             // Answering No keeps the user on the results grid, so what is tested is that the keys
             // find the current cell again after a message box.
             Boxes().Expect("Proceed with result print?", "", vbNo);
             g.CmdPrint->click();
             Pump();
             return g;
         },
         kResultKeys, ResultsTyped},
        {"back from OK refused for a missing result",
         [&]() -> QWidget& {
             RE01Resgrid& g = editResults();
             // This click comes first so that OK is refused with the missing-result message; an
             // accepted OK would leave the screen and there would be no grid to type into.
             g.CmdResCell->click();
             Boxes().Expect("One or more results are missing.", "", vbOK);
             g.CmdOk->click();
             Pump();
             return g;
         },
         kResultKeys, ResultsTyped},
        {"Analysis > Standard Analysis, a view: the arrows move the cell framed, typing changes nothing",
         analysedView, kViewKeys, viewMoved},
        {"a view, a cell clicked: the arrows go on from it",
         [&]() -> QWidget& {
             auto& g = dynamic_cast<RE01Resgrid&>(analysedView());
             // Starts at row 1, column 1, so Down and Tab alone reach row 2, column 2, the same
             // end as the longer key string, and viewMoved serves both roads.
             ClickCell(g.MainGrid, 1, 1);
             return g;
         },
         "{Down}{Tab}", viewMoved},
        {"Edit > Results, a cell clicked: what is typed lands in it",
         [&]() -> QWidget& {
             RE01Resgrid& g = editResults();
             // The click puts the cursor at row 4, column 2. From there 41 and Enter lead to row
             // 5, 42 and Tab lead to column 3, and 43 is typed there.
             ClickCell(g.MainGrid, 4, 2);
             return g;
         },
         "41{Enter}42{Tab}43",
         [](QWidget& form) {
             auto& g = dynamic_cast<RE01Resgrid&>(form);
             EXPECT_EQ(Cell(g.MainGrid, 4, 2), "41");
             EXPECT_EQ(Cell(g.MainGrid, 5, 2), "42");
             // No key leaves the cell after 43, so this value is read from the edit box and not
             // from the grid.
             EXPECT_EQ(g.Text1->text().toStdString(), "43");
             EXPECT_EQ(g.MainGrid->Row(), 5);
             EXPECT_EQ(g.MainGrid->Col(), 3);
             EXPECT_EQ(QApplication::focusWidget(), g.Text1);
         }},
        {"the view again, back from the main effects through the quality characteristic",
         [&]() -> QWidget& {
             RE01Resgrid& g = dynamic_cast<RE01Resgrid&>(analysedView());
             // OK on the view goes on to the main effects, Cancel there goes back to the quality
             // characteristic, and OK there opens the view a second time. The option picked on the
             // first pass isn't clicked again.
             g.CmdOk->click();
             Pump();
             Next<ME00MainEffectScreen>(ScreenCode::ME00MainEffectScreen).CmdCancel->click();
             Pump();
             CA00QualChar& qc = Next<CA00QualChar>(ScreenCode::CA00QualChar);
             qc.CmdOk->click();
             Pump();
             return Next<RE01Resgrid>(ScreenCode::RE01Resgrid);
         },
         kViewKeys, viewMoved},

        {"Edit > Factor && Levels",
         []() -> QWidget& {
             OpenSample("Piston.kvw");
             return Choose<FactorGrid>("MnuEdit_Factor", ScreenCode::FactorGrid);
         },
         kFactorKeys, factorsTyped},

        {"File > New, an L8 chosen", [this]() -> QWidget& { return NewL8Design(); }, kFactorKeys,
         factorsTyped},
        // The automatic design: its sheet of factor names and levels, then the factor grid it fills.
        {"Design > Automatic Design, the factor sheet",
         [this]() -> QWidget& { return AutomaticFourFactors(); },
         "Speed{Tab}Slow{Tab}Fast{Tab}Feed{S-Tab}Quick",
         [](QWidget& form) {
             auto& a = dynamic_cast<DA02autodesign&>(form);
             EXPECT_EQ(a.Text1[0]->text().toStdString(), "Speed");
             EXPECT_EQ(a.Text1[1]->text().toStdString(), "Slow");
             // The boxes are filled in order as Speed, Slow, Fast and Feed. Shift+Tab from the
             // fourth returns to the third, where Quick replaces Fast; a caret without a selection
             // would have given a mix of the two.
             EXPECT_EQ(a.Text1[2]->text().toStdString(), "Quick")
                 << "Shift+Tab came back to the box, its text picked";
             EXPECT_EQ(a.Text1[3]->text().toStdString(), "Feed");
         }},
        {"Design > Automatic Design, the three-level factor sheet",
         [this]() -> QWidget& {
             return AutomaticDesign<DA03autodesign>(
                 {{&DA01autodesign::Check3D3, &DA01autodesign::Lev3Scroll, 4}}, ScreenCode::DA03autodesign);
         },
         "Temp{Tab}150{Tab}175{Tab}200", boxesTyped({"Temp", "150", "175", "200"})},
        {"Design > Automatic Design, the four-level factor sheet",
         [this]() -> QWidget& {
             // Two kinds are ticked here. A two-level sheet that comes up ahead of the four-level
             // one is filled and accepted by AutomaticDesign, and the keys then give one name and
             // its four levels.
             return AutomaticDesign<DA04autodesign>(
                 {{&DA01autodesign::Check3D1, &DA01autodesign::Lev2Scroll, 3},
                  {&DA01autodesign::Check3D4, &DA01autodesign::Lev4Scroll, 1}},
                 ScreenCode::DA04autodesign);
         },
         "Tool{Tab}A{Tab}B{Tab}C{Tab}D", boxesTyped({"Tool", "A", "B", "C", "D"})},
        {"Design > Automatic Design, the noise factor sheet",
         [this]() -> QWidget& {
             return AutomaticDesign<nosfactdsn1>({{&DA01autodesign::Check3D1, &DA01autodesign::Lev2Scroll, 3},
                                                  {&DA01autodesign::Check3D5, &DA01autodesign::OutScroll, 4}},
                                                 ScreenCode::nosfactdsn1);
         },
         "Dust{Tab}None{Tab}Heavy", boxesTyped({"Dust", "None", "Heavy"})},
        {"Design > Automatic Design on to its factor grid",
         [this]() -> QWidget& {
             // Accepts the sheet with its default texts, so the factor grid opens with cells
             // already filled, and the typed name and level must replace those texts.
             DA02autodesign& a = AutomaticFourFactors();
             a.CmdTest->click();
             a.CmdOK->click();
             Pump();
             return Next<FactorGrid>(ScreenCode::FactorGrid);
         },
         "Speed{Tab}Slow{Down}",
         [](QWidget& form) {
             auto& f = dynamic_cast<FactorGrid&>(form);
             EXPECT_EQ(Cell(f.FactGrid, 1, 1), "Speed");
             EXPECT_EQ(Cell(f.FactGrid, 1, 2), "Slow");
             EXPECT_EQ(QApplication::focusWidget(), f.Text1);
         }},
        {"Design > Automatic Design of two-level factors and chosen interactions",
         [this]() -> QWidget& {
             OpenSample("Piston.kvw");
             Auto = AutoDesignState();
             Boxes().Expect("All current experiment data will be erased", "", vbYes);
             DA01autodesign& d = Choose<DA01autodesign>("MnuDesign_Automat", ScreenCode::DA01autodesign);
             // This tick leads to a different entry sheet with no counts to set and no summary to
             // confirm, so the road doesn't go through AutomaticDesign.
             d.chkNewAuto->click();
             d.CmdOK->click();
             Pump();
             return Next<DA03New2Lev>(ScreenCode::DA03New2Lev);
         },
         "Speed{Tab}Slow{Tab}Fast{Enter}",
         [](QWidget& form) {
             PasteGrid* g = dynamic_cast<DA03New2Lev&>(form).FactorGrid;
             // Rows and columns of this sheet count from 0, unlike the factor grid's, where the
             // first name is at row 1, column 1.
             EXPECT_EQ(Sheet(g, 0, 0), "Speed");
             EXPECT_EQ(Sheet(g, 0, 1), "Slow");
             EXPECT_EQ(Sheet(g, 0, 2), "Fast");
         }},

        {"Edit > Inner Array",
         []() -> QWidget& {
             OpenSample("Piston.kvw");
             return Choose<InnerTable>("MnuEdit_Inner", ScreenCode::InnerTable);
         },
         kArrayKeys, arrayTyped},

        {"Edit > Noise Factors",
         []() -> QWidget& {
             // The roads to the noise factors and to the outer array open Molding, while the other
             // roads of this table open Piston.
             OpenSample("Molding.kvw");
             return Choose<FactorGrid>("MnuEdit_Noise", ScreenCode::FactorGrid);
         },
         kFactorKeys, factorsTyped},
        {"factor grid, a cell clicked",
         []() -> QWidget& {
             OpenSample("Piston.kvw");
             FactorGrid& f = Choose<FactorGrid>("MnuEdit_Factor", ScreenCode::FactorGrid);
             ClickCell(f.FactGrid, 2, 1);
             return f;
         },
         "Feed{Up}",
         [](QWidget& form) {
             auto& f = dynamic_cast<FactorGrid&>(form);
             EXPECT_EQ(Cell(f.FactGrid, 2, 1), "Feed");
             EXPECT_EQ(QApplication::focusWidget(), f.Text1);
         }},
        {"factor grid back from Dummy Data",
         []() -> QWidget& {
             OpenSample("Piston.kvw");
             FactorGrid& f = Choose<FactorGrid>("MnuEdit_Factor", ScreenCode::FactorGrid);
             f.CmdTest->click();
             Pump();
             return f;
         },
         "{Down}Feed{Up}",
         [](QWidget& form) {
             // The buttons of the screen took the focus when one was clicked, so Down has to work
             // from the cell still shown as current, row 1, and bring Feed to row 2.
             auto& f = dynamic_cast<FactorGrid&>(form);
             EXPECT_EQ(Cell(f.FactGrid, 2, 1), "Feed");
             EXPECT_EQ(QApplication::focusWidget(), f.Text1);
         }},
        {"the array editor at the end of a manual design",
         [this]() -> QWidget& {
             // A manual design goes from the factor grid to the comment and from there to the
             // array editor; each OK must be pumped through before the next screen can be asked
             // for.
             FactorGrid& f = NewL8Design();
             f.CmdTest->click();
             f.cmdOk->click();
             Pump();
             Next<Comment>(ScreenCode::Comment).CmdOK->click();
             Pump();
             return Next<InnerTable>(ScreenCode::InnerTable);
         },
         kArrayKeys, arrayTyped},
        {"Edit > Outer Array",
         []() -> QWidget& {
             OpenSample("Molding.kvw");
             return Choose<InnerTable>("MnuEdit_Outer", ScreenCode::InnerTable);
         },
         kArrayKeys, arrayTyped},
        {"array editor back from Examine",
         [&]() -> QWidget& {
             OpenSample("Piston.kvw");
             InnerTable& a = Choose<InnerTable>("MnuEdit_Inner", ScreenCode::InnerTable);
             // Examine answers with a message box and leaves the editor open, so the road returns
             // the same form and not a new one.
             Boxes().Expect("Examine the array", "", vbOK);
             a.cmdExamine->click();
             Pump();
             return a;
         },
         "2{Tab}1",
         [](QWidget& form) {
             auto& a = dynamic_cast<InnerTable&>(form);
             EXPECT_EQ(Cell(a.ArrayGrid, 1, 1), "2");
             // The 1 is read from the grid although no key leaves its cell, so a level counts as
             // entered as soon as it is typed.
             EXPECT_EQ(Cell(a.ArrayGrid, 1, 2), "1");
         }},

        // The criteria table: a description, then the worst and best values by Ctrl+arrows.
        {"Results > Multiple Criteria (OEC)",
         []() -> QWidget& {
             OpenSample("Piston.kvw");
             Rec.NumResultsPerTrial = 0;
             return Choose<R02EvalCrit>("MnuResult_Multi", ScreenCode::R02EvalCrit);
         },
         "Taste{C-Right}0{C-Right}10{C-Left}",
         [](QWidget& form) {
             auto& r = dynamic_cast<R02EvalCrit&>(form);
             // Ctrl+Right moves from the description in column 1 to columns 2 and 3, and the
             // closing Ctrl+Left leaves the cell that holds 10 before the values are read.
             EXPECT_EQ(Cell(r.DescGrid, 1, 1), "Taste");
             EXPECT_EQ(Cell(r.DescGrid, 1, 2), "0");
             EXPECT_EQ(Cell(r.DescGrid, 1, 3), "10");
         }},

        // The signal and noise levels: Tab through the description and along each grid's levels.
        {"signal and noise levels",
         []() -> QWidget& {
             OpenSample("Piston.kvw");
             // No menu leads here in this road: the record is filled by hand and WhichForm names
             // the screen to come. The level counts must be set before it opens, as they decide
             // how many cells the keys can Tab through: three for the signal and two for the
             // noise.
             Rec.EditMode = "EDIT";
             Rec.NumSignalLevels = 3;
             Rec.NumNoiseLevels = 2;
             Rec.NumResultsPerCell = 1;
             Rec.WhichForm = ScreenCode::DCEntLevels;
             return Next<DCEntLevels>(ScreenCode::DCEntLevels);
         },
         "Field{Tab}1{Tab}2{Tab}3{Tab}Temp{Tab}Cold{Tab}Hot{S-Tab}{S-Tab}",
         [](QWidget& form) {
             auto& d = dynamic_cast<DCEntLevels&>(form);
             // A level may still be in the edit box that stands over its cell and not yet in the
             // grid. The box is read when it is at the column asked for, and row 1 of the grid
             // otherwise.
             const auto shown = [](DisplayGrid* g, GridEditBox* box, int c) {
                 return box->Col() == c ? box->text().toStdString() : Cell(g, 1, c);
             };
             EXPECT_EQ(d.SignalDescText->text().toStdString(), "Field");
             for (int c = 0; c < 3; ++c)
                 EXPECT_EQ(shown(d.SignalGrid, d.SignalText, c), std::to_string(c + 1));
             EXPECT_EQ(d.NoiseDescText->text().toStdString(), "Temp");
             EXPECT_EQ(shown(d.NoiseGrid, d.NoiseText, 0), "Cold");
             EXPECT_EQ(shown(d.NoiseGrid, d.NoiseText, 1), "Hot");
             // From Hot in column 1 the first Shift+Tab goes to Cold in column 0 and the second
             // leaves the grid for the description.
             EXPECT_EQ(QApplication::focusWidget(), d.NoiseDescText) << "Shift+Tab from the first level";
         }},

        // A column of values: Enter and Tab go down it.
        {"Loss > Population Statistics",
         []() -> QWidget& {
             OpenSample("Piston.kvw");
             return Choose<L04PopStat>("mnuPopStat", ScreenCode::L04PopStat);
         },
         "5{Enter}7{Tab}9{Enter}",
         [](QWidget& form) {
             auto& p = dynamic_cast<L04PopStat&>(form);
             EXPECT_EQ(Cell(p.xgdUserData, 1, 1), "5");
             // With one column to fill, Tab after 7 goes down to row 3 just as Enter went down
             // from row 1.
             EXPECT_EQ(Cell(p.xgdUserData, 2, 1), "7");
             EXPECT_EQ(Cell(p.xgdUserData, 3, 1), "9");
             EXPECT_EQ(QApplication::focusWidget(), p.Text1);
         }},

        // The sheet of the five easy steps' results: Enter goes down it.
        {"Design > Five Easy Steps",
         []() -> QWidget& {
             OpenSample("Piston.kvw");
             return Choose<DF05EasySteps>("MnuEasy5Steps", ScreenCode::DF05EasySteps);
         },
         "5{Enter}7{Enter}9{Enter}",
         [](QWidget& form) {
             PasteGrid* g = dynamic_cast<DF05EasySteps&>(form).xgdUserResult;
             EXPECT_EQ(Sheet(g, 0, 0), "5");
             EXPECT_EQ(Sheet(g, 1, 0), "7");
             EXPECT_EQ(Sheet(g, 2, 0), "9");
         }},

        // The transfer sheet, from the menu and from the results grid's button.
        {"Results > Transfer Results",
         [&]() -> QWidget& {
             OpenSample("Piston.kvw");
             // The typing and the check both happen inside the sheet's modal loop, while the menu
             // item is still being carried out. The sheet is closed by the time the road returns,
             // so the main screen is handed back only because a form is expected.
             OnModal<RE02ResTransfer>(sheet("1{Tab}2{Enter}3{Enter}", sheetTyped));
             ShowMain();
             Forms::Get<C00MainScreen>().Menu("mnuTransfer")->trigger();
             Pump();
             return Forms::Get<C00MainScreen>();
         },
         "", [](QWidget&) {}},
        {"Transfer Data on the results grid",
         [&]() -> QWidget& {
             RE01Resgrid& g = editResults();
             // Same sheet, keys and check as from the menu; only the way in differs, and the
             // results grid is the screen left at the end.
             OnModal<RE02ResTransfer>(sheet("1{Tab}2{Enter}3{Enter}", sheetTyped));
             g.cmdTransferData->click();
             Pump();
             return g;
         },
         "", [](QWidget&) {}},
    };
    for (const Road& road : roads) {
        // Names the road in every failure below, since the shared checks would otherwise report
        // the same lines for many roads.
        SCOPED_TRACE(road.name);
        QWidget& form = road.open();
        if (*road.keys) Keys(form, road.keys);
        road.typed(form);
        // Checked for each road, so that a question which never came is blamed on the road that
        // expected it and not carried into the next.
        Boxes().Verify();
        // The screens are unloaded before the next road starts, which would otherwise find this
        // road's forms still loaded.
        for (Form* loaded : Forms::Loaded()) loaded->UnloadSilently();
        Pump();
        // The state of the results grid lives outside its form, so unloading the form doesn't
        // reset it; a later road into the grid must not start from this road's values.
        ResGrid = ResultsGridState();
        ForgetWorkBeforeErase();
    }
}

}  // namespace
}  // namespace kv
