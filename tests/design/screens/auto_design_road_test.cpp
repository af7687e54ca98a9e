// Automatic designs as a user makes them: Design > Automatic Design on the main screen, the start screen's
// counts, the entry screens, the interaction choice and the noise factors, then the factor grid and the array
// editor in mode "AUTO", as far as the Save As dialog, and back through File > Open.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/screens/C00MainScreen.h"
#include "core/screens/F01Openfile.h"
#include "core/screens/F02SaveAs.h"
#include "core/screens/shared_state.h"
#include "core/screens/startup.h"
#include "datagen/standard_arrays.h"
#include "design/auto/auto_design_state.h"
#include "design/auto/screens/DA01autodesign.h"
#include "design/auto/screens/DA02autodesign.h"
#include "design/auto/screens/DA03autodesign.h"
#include "design/auto/screens/DA04autodesign.h"
#include "design/auto/screens/DA05Autodesign.h"
#include "design/auto/screens/nosfactdsn1.h"
#include "design/design_fixture.h"
#include "design/screens/Comment.h"
#include "platform/basic/conversions.h"
#include "platform/ini/profile.h"
#include "platform/qt/controls.h"

namespace kv {
namespace {

class AutoDesignRoad : public test::DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        Auto = AutoDesignState();
    }

    // Design > Automatic Design on the main screen, the erase question answered Yes.
    DA01autodesign& Start() {
        Rec.WhichForm = ScreenCode::C00MainScreen;
        CaseForms();
        C00MainScreen& main = Forms::Get<C00MainScreen>();
        Boxes().Expect(
            "All current experiment data will be erased and a new experiment will begin. Is this Ok?",
            "Design New Experiment", vbYes);
        main.Menu("MnuDesign_Automat")->trigger();
        Pump();
        EXPECT_FALSE(main.IsLoaded());
        return Next<DA01autodesign>(ScreenCode::DA01autodesign);
    }

    // A kind ticked and its count set with the scroll bar, whose upper arrow raises the count.
    static void Count(QCheckBox* kind, QScrollBar* bar, int n) {
        Click(kind);
        SetCount(bar, n);
    }
    static void SetCount(QScrollBar* bar, int n) {
        while (-bar->value() < n) bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        while (-bar->value() > n) bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        Pump();
    }

    // OK on the start screen, the design confirmed.
    void Confirm(DA01autodesign& s, const std::string& caption) {
        Boxes().Expect("Based on your input:", caption, vbYes);
        Click(s.CmdOK);
        Boxes().Verify();
        EXPECT_FALSE(s.isVisible());
        EXPECT_TRUE(s.IsLoaded()) << "hidden, for a later screen's Cancel";
    }

    // An entry screen of the design, its lines filled with the default texts and accepted.
    template <class S>
    void WithDefaultTexts(ScreenCode code) {
        S& e = Next<S>(code);
        Click(e.CmdTest);
        Click(e.CmdOK);
    }

    static void TypeBox(AutoEntryScreen& e, int box, const QString& text) {
        e.Text1[static_cast<size_t>(box)]->setFocus();
        QTest::keyClicks(e.Text1[static_cast<size_t>(box)], text);
    }

    // The factor grid as the design arrives there, accepted; the project description passed; the array
    // editor accepted. Answers the editor's grid totals of columns 1..n before OK.
    std::vector<QString> ThroughGridAndEditor(const char* arrayLabel) {
        FactorGrid& g = Next<FactorGrid>(ScreenCode::FactorGrid);
        EXPECT_EQ(Rec.EditMode, "AUTO");
        EXPECT_EQ(Rec.EditArray, "INNER");
        EXPECT_EQ(g.ArrayLabel->text(), arrayLabel);
        EXPECT_TRUE(AutoScreensClosed());
        Click(g.cmdOk);
        Click(Next<Comment>(ScreenCode::Comment).CmdOK);
        InnerTable& e = Next<InnerTable>(ScreenCode::InnerTable);
        std::vector<QString> totals;
        for (int c = 1; c <= Rec.NumColumns; ++c) totals.push_back(Total(e, c));
        Click(e.CmdOk);
        return totals;
    }

    static bool AutoScreensClosed() {
        return !Forms::IsLoaded<DA01autodesign>() && !Forms::IsLoaded<DA02autodesign>() &&
               !Forms::IsLoaded<DA03autodesign>() && !Forms::IsLoaded<DA04autodesign>() &&
               !Forms::IsLoaded<DA05Autodesign>() && !Forms::IsLoaded<nosfactdsn1>();
    }

    static void ExpectColumn(int column, const OrthogonalArray& a, int fromColumn) {
        for (int t = 1; t <= a.rows; ++t)
            EXPECT_EQ(Rec.InnerArray(column, t), a.Level(t, fromColumn))
                << "column " << column << " trial " << t;
    }
    static void ExpectEmptyColumn(int column, int trials) {
        for (int t = 1; t <= trials; ++t) EXPECT_EQ(Rec.InnerArray(column, t), 0) << "column " << column;
    }
};

TEST_F(AutoDesignRoad, TwoLevelFactorsWithAnInteraction) {
    DA01autodesign& s = Start();
    Count(s.Check3D1, s.Lev2Scroll, 4);
    EXPECT_EQ(s.Lev2Label->text(), "4");
    Count(s.Check3D2, s.IntScroll, 3);
    EXPECT_FALSE(s.Check3D3->isEnabled()) << "interactions exclude three-level factors";
    EXPECT_TRUE(s.Label9->isVisible());
    EXPECT_TRUE(s.Label10->isVisible());
    Confirm(s, "Condition: 7");

    DA02autodesign& f = Next<DA02autodesign>(ScreenCode::DA02autodesign);
    EXPECT_FALSE(f.VScroll1->isVisible());
    EXPECT_FALSE(f.Text1[12]->isVisible()) << "four rows for four factors";
    TypeBox(f, 0, "Speed");
    TypeBox(f, 1, "Slow");
    TypeBox(f, 2, "Fast");
    Click(f.CmdTest);  // the other lines by default
    EXPECT_EQ(f.Text1[0]->text(), "Factor A") << "Default Text fills every line";
    f.Text1[0]->setFocus();  // back to the first line, whose default replaced what was typed
    f.Text1[0]->setText("Speed");
    Click(f.CmdOK);
    EXPECT_FALSE(f.IsLoaded());

    DA05Autodesign& i = Next<DA05Autodesign>(ScreenCode::DA05Autodesign);
    ASSERT_EQ(i.List1->count(), 3);
    EXPECT_EQ(i.List1->item(0)->text(), "  1  x  2  =   3");
    EXPECT_EQ(i.List1->item(2)->text(), "  2  x  4  =   6");
    i.List1->item(0)->setSelected(true);
    emit i.List1->itemDoubleClicked(i.List1->item(0));
    EXPECT_EQ(i.List2->count(), 1);
    Click(i.CmdOK);

    const std::vector<QString> totals = ThroughGridAndEditor(" L-8");
    EXPECT_EQ(totals, (std::vector<QString>{"12", "12", "12", "12", "0", "0", "12"}));
    EXPECT_EQ(Rec.WhichForm, ScreenCode::F02SaveAs) << "Save As next";
    const OrthogonalArray l8 = BuildStandardArray("L8");
    for (int c : {1, 2, 3, 4, 7}) ExpectColumn(c, l8, c);
    ExpectEmptyColumn(5, 8);
    ExpectEmptyColumn(6, 8);
    EXPECT_EQ(TrimStr(Rec.FactorName(1)), "Speed");
    EXPECT_EQ(Rec.FactorName(2), "Factor B");
    EXPECT_EQ(Rec.FactorName(3), "INTER COLS 1 x  2");
    EXPECT_EQ(Rec.LevelDesc(3, 1), "*INTER*");
    EXPECT_EQ(Rec.FactorName(5), "COLUMN UNUSED");
    EXPECT_EQ(Rec.ColumnStatus(1), 2);
    EXPECT_EQ(Rec.ColumnStatus(3), 1);
    EXPECT_EQ(Rec.ColumnStatus(5), -1);
}

TEST_F(AutoDesignRoad, ThreeLevelFactors) {
    DA01autodesign& s = Start();
    Count(s.Check3D3, s.Lev3Scroll, 4);
    Confirm(s, "Condition: 22");

    DA03autodesign& f = Next<DA03autodesign>(ScreenCode::DA03autodesign);
    Click(f.CmdTest);
    TypeBox(f, 4, "x");  // one more letter on the second factor's name
    Click(f.CmdOK);
    const std::vector<QString> totals = ThroughGridAndEditor(" L-9");
    EXPECT_EQ(totals, (std::vector<QString>{"18", "18", "18", "18"}));
    const OrthogonalArray l9 = BuildStandardArray("L9");
    for (int c = 1; c <= 4; ++c) {
        ExpectColumn(c, l9, c);
        EXPECT_EQ(Rec.ColumnStatus(c), 3);
    }
    EXPECT_EQ(TrimStr(Rec.FactorName(2)), "Factor Bx");
    EXPECT_EQ(Rec.LevelDesc(4, 3), "D-Lev 3");
}

TEST_F(AutoDesignRoad, AFourLevelFactorOnBuiltColumns) {
    DA01autodesign& s = Start();
    Count(s.Check3D1, s.Lev2Scroll, 3);
    Count(s.Check3D4, s.Lev4Scroll, 1);
    EXPECT_FALSE(s.Check3D2->isEnabled()) << "no interactions with mixed levels";
    EXPECT_TRUE(s.Label9->isVisible());
    Confirm(s, "Condition: 8");

    DA02autodesign& two = Next<DA02autodesign>(ScreenCode::DA02autodesign);
    Click(two.CmdTest);
    Click(two.CmdOK);
    DA04autodesign& four = Next<DA04autodesign>(ScreenCode::DA04autodesign);
    EXPECT_EQ(four.CmdOK->text(), "&Ok");
    Click(four.CmdTest);
    EXPECT_EQ(four.Text1[0]->text(), "Factor D") << "letters follow the two-level factors";
    EXPECT_EQ(four.Text1[4]->text(), "D-Lev 4");
    Click(four.CmdOK);

    const std::vector<QString> totals = ThroughGridAndEditor(" L-8");
    EXPECT_EQ(totals, (std::vector<QString>{"20", "0", "0", "12", "12", "12", "0"}));
    const OrthogonalArray l8 = BuildStandardArray("L8");
    for (int t = 1; t <= 8; ++t)
        EXPECT_EQ(Rec.InnerArray(1, t), 2 * (l8.Level(t, 1) - 1) + l8.Level(t, 2)) << "trial " << t;
    EXPECT_EQ(Rec.ColumnStatus(1), 4);
    EXPECT_EQ(Rec.FactorName(2), "*UPGRADE*");
    EXPECT_EQ(TrimStr(Rec.FactorName(4)), "Factor A");
    EXPECT_EQ(Rec.FactorName(7), "COLUMN UNUSED");
}

TEST_F(AutoDesignRoad, NoiseFactorsOnAnOuterArray) {
    DA01autodesign& s = Start();
    Count(s.Check3D1, s.Lev2Scroll, 3);
    Count(s.Check3D5, s.OutScroll, 4);
    Confirm(s, "Condition: 2");
    ASSERT_EQ(Rec.NumOuterTrials, 8);

    DA02autodesign& f = Next<DA02autodesign>(ScreenCode::DA02autodesign);
    Click(f.CmdTest);
    Click(f.CmdOK);
    nosfactdsn1& n = Next<nosfactdsn1>(ScreenCode::nosfactdsn1);
    // Cancel goes back to the factor screen with its texts, and on again.
    Click(n.CmdCancel);
    DA02autodesign& again = Next<DA02autodesign>(ScreenCode::DA02autodesign);
    EXPECT_EQ(again.Text1[3]->text(), "Factor B");
    Click(again.CmdOK);
    nosfactdsn1& noise = Next<nosfactdsn1>(ScreenCode::nosfactdsn1);
    Boxes().Expect(" All the factors and levels MUST be completed.", "", vbOK);
    Click(noise.CmdOK);
    EXPECT_TRUE(noise.isVisible());
    Click(noise.CmdTest);
    Click(noise.CmdOK);
    EXPECT_EQ(Rec.OuterDesignPending, -1);

    ThroughGridAndEditor(" L-4");
    // The outer array next: its factors reviewed in the grid, its levels in the editor.
    FactorGrid& og = Next<FactorGrid>(ScreenCode::FactorGrid);
    EXPECT_EQ(Rec.EditArray, "OUTER");
    EXPECT_EQ(og.ArrayLabel->text(), " L-8");
    EXPECT_EQ(og.FactGrid->TextMatrix(4, kNameCol), "Factor D");
    EXPECT_EQ(og.FactGrid->TextMatrix(5, kNameCol), "COLUMN UNUSED");
    Click(og.cmdOk);
    InnerTable& oe = Next<InnerTable>(ScreenCode::InnerTable);
    EXPECT_EQ(Total(oe, 4), "12");
    EXPECT_EQ(Total(oe, 5), "0");
    Click(oe.CmdOk);
    EXPECT_EQ(Rec.WhichForm, ScreenCode::F02SaveAs);
    EXPECT_EQ(Rec.OuterArrayName, "L8");
    EXPECT_EQ(Rec.NumOuterColumns, 7);
    EXPECT_EQ(TrimStr(Rec.NoiseFactorName(1)), "Factor A");
    EXPECT_EQ(Rec.OuterColumnStatus(4), 2);
    EXPECT_EQ(Rec.OuterColumnStatus(5), -1);
    const OrthogonalArray l8 = BuildStandardArray("L8");
    for (int t = 1; t <= 8; ++t) EXPECT_EQ(Rec.OuterArray(3, t), l8.Level(t, 3));
}

TEST_F(AutoDesignRoad, StartScreenRefusalsAndTheWayBack) {
    DA01autodesign& s = Start();
    Boxes().Expect("You have not selected any factors.", "WARNING!", vbOK);
    Click(s.CmdOK);
    EXPECT_TRUE(s.isVisible());

    Count(s.Check3D1, s.Lev2Scroll, 12);
    Count(s.Check3D2, s.IntScroll, 4);
    Boxes().Expect("Unable to match a standard KV4 design.", "Match Not Found!", vbOK);
    Click(s.CmdOK);
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(Rec.NumTrials, 0);

    // No keeps every tick and count; Yes goes on.
    SetCount(s.IntScroll, 3);
    Boxes().Expect("Based on your input:", "Condition: 15", vbNo);
    Click(s.CmdOK);
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.Lev2Label->text(), "12");
    Confirm(s, "Condition: 15");

    // The entry screen's close box is its Cancel: the start screen comes back as it was left.
    DA02autodesign& f = Next<DA02autodesign>(ScreenCode::DA02autodesign);
    EXPECT_TRUE(f.VScroll1->isVisible());
    EXPECT_EQ(f.VScroll1->maximum(), 7);
    f.close();
    Pump();
    EXPECT_FALSE(f.IsLoaded());
    DA01autodesign& back = Next<DA01autodesign>(ScreenCode::DA01autodesign);
    EXPECT_EQ(&back, &s);
    EXPECT_EQ(s.IntLabel->text(), "3");
    EXPECT_TRUE(s.Check3D2->isChecked());

    // Unticking the two-level factors unticks the interactions.
    Click(s.Check3D1);
    EXPECT_FALSE(s.Check3D2->isChecked());
    EXPECT_EQ(s.IntLabel->text(), "-");
    EXPECT_TRUE(s.Picture2->isVisible()) << "the user-defined-interaction design is offered again";

    // The start screen's close box is Cancel: the main screen next, and a new design starts clean.
    s.close();
    Pump();
    EXPECT_FALSE(s.IsLoaded());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    DA01autodesign& fresh = Start();
    EXPECT_FALSE(fresh.Check3D1->isChecked());
    EXPECT_EQ(fresh.Lev2Label->text(), "-");
}

TEST_F(AutoDesignRoad, EntryKeysScrollingAndResets) {
    DA01autodesign& s = Start();
    Count(s.Check3D1, s.Lev2Scroll, 7);
    Confirm(s, "Condition: 7");
    DA02autodesign& f = Next<DA02autodesign>(ScreenCode::DA02autodesign);
    EXPECT_EQ(f.VScroll1->maximum(), 2);
    Click(f.CmdTest);

    // A name box takes a 17th character but not an 18th, and never a comma.
    f.Text1[0]->setFocus();
    f.Text1[0]->clear();
    TypeBox(f, 0, "ABCDEFGHIJKLMNOPQR,");
    EXPECT_EQ(f.Text1[0]->text(), "ABCDEFGHIJKLMNOPQ");

    // Typed text followed at once by Page Down in the bottom row survives the window's move.
    TypeBox(f, 12, "Z");
    QTest::keyClick(f.Text1[12], Qt::Key_PageDown);
    EXPECT_EQ(f.VScroll1->value(), 1);
    EXPECT_EQ(f.Text1[12]->text(), "Factor F") << "the same box shows the next line";
    EXPECT_EQ(Auto.AutoEntry2(4, 0), "Factor EZ");
    QTest::keyClick(f.Text1[12], Qt::Key_PageDown);
    QTest::keyClick(f.Text1[12], Qt::Key_PageDown);
    EXPECT_EQ(f.VScroll1->value(), 2) << "at the bottom Page Down does nothing";
    EXPECT_EQ(f.LineLabels[0]->text(), "3:");

    // Reset Line clears the line the box shows; End wraps to the row's name.
    f.Text1[14]->setFocus();
    QTest::keyClick(f.Text1[14], Qt::Key_End);
    EXPECT_EQ(f.CurrentBox, 12);
    Click(f.CmdResLine);
    EXPECT_EQ(Auto.AutoEntry2(6, 0), "");
    EXPECT_EQ(Auto.AutoEntry2(6, 2), "");
    Boxes().Expect(" All the factors and levels MUST be completed.", "", vbOK);
    Click(f.CmdOK);
    EXPECT_TRUE(f.isVisible());

    // Enter runs OK with the text being typed.
    TypeBox(f, 12, "G");
    TypeBox(f, 13, "lo");
    TypeBox(f, 14, "hi");
    QTest::keyClick(f.Text1[14], Qt::Key_Return);
    Pump();
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(Auto.AutoFactorName(7), "G");
    EXPECT_EQ(Auto.AutoLevelName(7, 2), "hi");
    EXPECT_EQ(Rec.FactorName(3), "G") << "the seventh factor on column 3 of the L8";
    EXPECT_EQ(Rec.WhichForm, ScreenCode::FactorGrid);
}

// The question promises the interactions the choice then offers: on an L-16 with four factors (columns 1, 2,
// 4 and 7) the three pairs of columns 1, 2 and 4, none with column 8, which holds no factor.
TEST_F(AutoDesignRoad, TheChoiceOffersWhatTheQuestionPromised) {
    DA01autodesign& s = Start();
    Count(s.Check3D1, s.Lev2Scroll, 4);
    Count(s.Check3D2, s.IntScroll, 4);
    Boxes().Expect(
        "  * An L-16 array has been selected for the inner array\n\r"
        "  * Number of Interactions available =3\n\r  * Number of Interactions desired =4",
        "Condition: 17", vbYes);
    Click(s.CmdOK);
    Boxes().Verify();
    DA02autodesign& f = Next<DA02autodesign>(ScreenCode::DA02autodesign);
    Click(f.CmdTest);
    Click(f.CmdOK);
    DA05Autodesign& i = Next<DA05Autodesign>(ScreenCode::DA05Autodesign);
    QStringList offered;
    for (int k = 0; k < i.List1->count(); ++k) offered << i.List1->item(k)->text();
    EXPECT_EQ(offered, (QStringList{"  1  x  2  =   3", "  1  x  4  =   5", "  2  x  4  =   6"}));
}

// The texts of an automatic design come back from its file as the entry screens showed them: each box takes
// no more than the file keeps of its text, and refuses the rest while it is typed.
TEST_F(AutoDesignRoad, TypedTextsComeBackFromTheFileAsShown) {
    UseSaveFolder();

    DA01autodesign& s = Start();
    Count(s.Check3D1, s.Lev2Scroll, 3);
    Count(s.Check3D5, s.OutScroll, 3);
    Confirm(s, "Condition: 2");

    // Line 1 typed past every limit; the other lines keep their default texts.
    struct Typed {
        QString text, shown;
    };
    const auto typeLine = [this](AutoEntryScreen& e, const std::vector<Typed>& line) {
        Click(e.CmdTest);
        e.Text1[0]->setFocus();
        Click(e.CmdResLine);
        for (size_t b = 0; b < line.size(); ++b) {
            const int beeps = ScreenBeepCount();
            TypeBox(e, static_cast<int>(b), line[b].text);
            EXPECT_EQ(e.Text1[b]->text(), line[b].shown) << "box " << b;
            EXPECT_EQ(ScreenBeepCount() > beeps, line[b].text != line[b].shown) << "a refusal beeps";
        }
    };
    // What the boxes of lines 1..3 show, name first.
    const auto shownLines = [](AutoEntryScreen& e) {
        std::vector<std::vector<std::string>> lines(3);
        for (int b = 0; b < 9; ++b) lines[b / 3].push_back(e.Text1[b]->text().toStdString());
        return lines;
    };

    DA02autodesign& f = Next<DA02autodesign>(ScreenCode::DA02autodesign);
    typeLine(f, {{"Cylinder temperature", "Cylinder temperat"},  // 17 of 20
                 {"Cold-start", "Cold-star"},                    // level 1: 9
                 {"Full-power", "Full-power"}});                 // level 2: kept whole by the file
    const auto control = shownLines(f);
    EXPECT_EQ(control[1], (std::vector<std::string>{"Factor B", "B-Lev 1", "B-Lev 2"}));
    Click(f.CmdOK);

    nosfactdsn1& n = Next<nosfactdsn1>(ScreenCode::nosfactdsn1);
    typeLine(n, {{"Relative humidity %", "Relative humidity"},
                 {"Dry season", "Dry seaso"},
                 {"Wet season", "Wet seaso"}});
    const auto noise = shownLines(n);
    EXPECT_EQ(noise[2], (std::vector<std::string>{"Factor C", "C-Lev 1", "C-Lev 2"}));
    Click(n.CmdOK);

    ThroughGridAndEditor(" L-4");
    Click(Next<FactorGrid>(ScreenCode::FactorGrid).cmdOk);
    Click(Next<InnerTable>(ScreenCode::InnerTable).CmdOk);
    SaveAs("AUTOTXT");
    OpenOnMainScreen("AUTOTXT");
    ASSERT_EQ(Rec.CurrentFileName, "AUTOTXT.KVW");
    ASSERT_EQ(Rec.NumOuterColumns, 3);

    // Blanks that pad a text to its width in the file are no part of it.
    const auto held = [](const std::string& t) { return t.substr(0, t.find_last_not_of(' ') + 1); };
    for (int c = 1; c <= 3; ++c) {
        SCOPED_TRACE("factor " + std::to_string(c));
        EXPECT_EQ(held(Rec.FactorName(c)), control[c - 1][0]);
        EXPECT_EQ(held(Rec.NoiseFactorName(c)), noise[c - 1][0]);
        for (int l = 1; l <= 2; ++l) {
            EXPECT_EQ(held(Rec.LevelDesc(c, l)), control[c - 1][l]);
            EXPECT_EQ(held(Rec.NoiseLevelDesc(c, l)), noise[c - 1][l]);
        }
    }
}

TEST_F(AutoDesignRoad, TheDesignsGridKeepsToItsColumnsAndTheEditorChecksAnEditedFactor) {
    UseSaveFolder();
    const std::string twoLevels = "This column of the array holds only 2 levels.";

    // Five two-level factors on an L-8 and two noise factors on an L-4.
    DA01autodesign& s = Start();
    Count(s.Check3D1, s.Lev2Scroll, 5);
    Count(s.Check3D5, s.OutScroll, 2);
    Confirm(s, "");
    WithDefaultTexts<DA02autodesign>(ScreenCode::DA02autodesign);
    WithDefaultTexts<nosfactdsn1>(ScreenCode::nosfactdsn1);

    // Already in the design's own grid the two-level column refuses a third level.
    FactorGrid& ag = Next<FactorGrid>(ScreenCode::FactorGrid);
    ASSERT_EQ(ag.ArrayLabel->text(), " L-8");
    Boxes().Expect(twoLevels, "", vbOK);
    ClickCell(ag.FactGrid, 1, kLevel4Col);
    Boxes().Verify();
    EXPECT_EQ(ag.FactGrid->Col(), kLevel2Col);
    Type(ag, "CC");
    EXPECT_EQ(Cell(ag, 1, kLevel3Col), kNoLevelText);
    EXPECT_NE(ag.Text1->text(), "CC");
    Click(ag.cmdOk);
    Click(Next<Comment>(ScreenCode::Comment).CmdOK);
    // The editor takes the laid-out columns, and refuses a factor's column typed above, below or short of its
    // factor's two levels, on the inner array and on the noise factors' array.
    ASSERT_TRUE(ExpectColumnHeldToItsFactor(Next<InnerTable>(ScreenCode::InnerTable), 1,
                                            TrimStr(Rec.FactorName(1)), 2, true));
    ASSERT_EQ(Rec.WhichForm, ScreenCode::FactorGrid) << "the noise factors' array next";
    Click(Next<FactorGrid>(ScreenCode::FactorGrid).cmdOk);
    ASSERT_TRUE(ExpectColumnHeldToItsFactor(Next<InnerTable>(ScreenCode::InnerTable), 1,
                                            TrimStr(Rec.NoiseFactorName(1)), 2, false));
    SaveAs("LEVELS");

    // Edit > Factor && Levels is a manual road: the L-8's own rule lets one column take a third level, and
    // the array editor's OK then asks for it in the column the design laid out with two.
    Rec.WhichForm = ScreenCode::C00MainScreen;
    CaseForms();
    Forms::Get<C00MainScreen>().Menu("MnuEdit_Factor")->trigger();
    Pump();
    FactorGrid& g = Next<FactorGrid>(ScreenCode::FactorGrid);
    ASSERT_EQ(Rec.EditMode, "EDIT");
    ClickCell(g.FactGrid, 1, kLevel4Col);
    EXPECT_EQ(g.FactGrid->Col(), kLevel3Col);
    Type(g, "CC");
    Boxes().Expect("An L-8 array can only have one column with three or four levels.", "", vbOK);
    ClickCell(g.FactGrid, 2, kLevel4Col);
    Boxes().Verify();
    EXPECT_EQ(g.FactGrid->Col(), kLevel2Col);
    Click(g.cmdOk);
    Click(Next<Comment>(ScreenCode::Comment).CmdOK);
    InnerTable& e = Next<InnerTable>(ScreenCode::InnerTable);
    ASSERT_TRUE(ExpectLevelCountRefusal(e, 1, 2, TrimStr(Rec.FactorName(1)), 3));
}

TEST_F(AutoDesignRoad, EachGridOfTheDesignKeepsToTheLevelsOfItsColumns) {
    const std::string twoLevels = "This column of the array holds only 2 levels.";
    // Three two-level factors and a four-level one on an L-8, two noise factors on an L-4.
    DA01autodesign& s = Start();
    Count(s.Check3D1, s.Lev2Scroll, 3);
    Count(s.Check3D4, s.Lev4Scroll, 1);
    Count(s.Check3D5, s.OutScroll, 2);
    Confirm(s, "");
    WithDefaultTexts<DA02autodesign>(ScreenCode::DA02autodesign);
    WithDefaultTexts<DA04autodesign>(ScreenCode::DA04autodesign);
    WithDefaultTexts<nosfactdsn1>(ScreenCode::nosfactdsn1);

    FactorGrid& g = Next<FactorGrid>(ScreenCode::FactorGrid);
    ASSERT_EQ(g.ArrayLabel->text(), " L-8");
    ASSERT_EQ(Cell(g, 1, kLevel4Col), "D-Lev 4");
    ExpectRowHoldsLevels(g, 1, 4, 4, "");
    ExpectRowHoldsLevels(g, 4, 2, 2, twoLevels);
    Click(g.cmdOk);
    Click(Next<Comment>(ScreenCode::Comment).CmdOK);
    Click(Next<InnerTable>(ScreenCode::InnerTable).CmdOk);

    FactorGrid& og = Next<FactorGrid>(ScreenCode::FactorGrid);
    ASSERT_EQ(Rec.EditArray, "OUTER");
    ASSERT_EQ(og.ArrayLabel->text(), " L-4");
    ExpectRowHoldsLevels(og, 2, 2, 2, "An L-4 array cannot have 3 or 4 levels!");
    Forms::DestroyAll();

    // Three-level columns.
    DA01autodesign& s3 = Start();
    Count(s3.Check3D3, s3.Lev3Scroll, 4);
    Confirm(s3, "");
    WithDefaultTexts<DA03autodesign>(ScreenCode::DA03autodesign);
    FactorGrid& g3 = Next<FactorGrid>(ScreenCode::FactorGrid);
    ASSERT_EQ(g3.ArrayLabel->text(), " L-9");
    ExpectRowHoldsLevels(g3, 2, 3, 3, "The columns of an L-9 array can only have 3 levels.");
}

}  // namespace
}  // namespace kv
