// The main-effects screen as the analysis reaches it: the table of level averages and the chosen
// difference, its layout for mixed levels and long lists, the ways on and back, and its report.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTableWidget>
#include <bit>

#include "analysis/analysis_screen_fixture.h"
#include "analysis/level_averages.h"
#include "analysis/screens/CA00QualChar.h"
#include "analysis/screens/ME00MainEffectScreen.h"
#include "analysis/screens/ME05InterPlot.h"
#include "analysis/trial_values.h"
#include "core/app_state.h"
#include "core/screens/Initial_Entry.h"
#include "core/screens/shared_state.h"
#include "platform/print/recording_surface.h"
#include "platform/qt/qt_printer_surface.h"
#include "results/screens/RE01Resgrid.h"

namespace kv {
namespace {

using MainEffects = test::AnalysisScreenTest;

// The level averages of the smaller-is-better S/N of the fixture's L8, worked by hand from the trial values
// 0, -4.7712, -9.5424, -6.0206, -7.7815, -20, -8.0163, -13.9794 (trial 1's 0 counts as 0.000001).
// Column 1: levels 1 (trials 1-4) -20.3342 / 4 = -5.08356 and 2 (trials 5-8) -49.7772 / 4 = -12.44431.
const struct ShownRow {
    const char* factor;
    const char* level1;
    const char* level2;
    const char* l2MinusL1;
    const char* l1MinusL2;
} kShown[] = {
    {" 1  Ring Material", "-5.084 ", "-12.445 ", "-7.361 ", "7.361 "},
    {" 2  Bore Honing", "-8.139 ", "-9.39 ", "-1.251 ", "1.251 "},
    {" 3  INTER COLS 1 X 2", "-6.692 ", "-10.837 ", "-4.145 ", "4.145 "},
    {" 4  Oil Grade", "-6.336 ", "-11.193 ", "-4.857 ", "4.857 "},
    {" 5  Ring Tension", "-10.881 ", "-6.648 ", "4.233 ", "-4.233 "},
    {" 6  Coating", "-6.946 ", "-10.583 ", "-3.637 ", "3.637 "},
};

// Analysis > S/N Analysis, smaller is better, OK; the results grid in view mode and its OK; code 27.
ME00MainEffectScreen& RunToMainEffects() {
    Rec.DataType = 2;
    Rec.StandardAnalysis = 0;
    Rec.WhichForm = ScreenCode::CA00QualChar;
    CaseForms();
    CA00QualChar& qc = Forms::Get<CA00QualChar>();
    qc.OptSmaller->click();
    qc.CmdOk->click();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::RE01Resgrid);
    CaseForms();
    RE01Resgrid& grid = Forms::Get<RE01Resgrid>();
    EXPECT_TRUE(grid.isVisible());
    grid.CmdOk->click();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::ME00MainEffectScreen);
    CaseForms();
    ME00MainEffectScreen& me = Forms::Get<ME00MainEffectScreen>();
    EXPECT_TRUE(me.isVisible());
    return me;
}

std::vector<std::string> Items(QComboBox* box) {
    std::vector<std::string> items;
    for (int i = 0; i < box->count(); ++i) items.push_back(box->itemText(i).toStdString());
    return items;
}

TEST_F(MainEffects, SmallerIsBetterOnTheL8ShowsItsLevelAveragesAndDifference) {
    ME00MainEffectScreen& me = RunToMainEffects();
    EXPECT_TRUE(Boxes().Shown().empty());
    EXPECT_EQ(Str(me.ExperLabel->text()), "WEAR.KVW");
    EXPECT_EQ(Str(me.DataLabel->text()), " S/N Ratio");
    EXPECT_EQ(Str(me.QCLabel->text()), " Smaller is Better");
    EXPECT_EQ(Rec.MainEffectsDone, -1);
    EXPECT_EQ(Rec.ResultData(0, 1), 0) << "a trial value of 0 (an S/N of 0 dB) is averaged as 0";

    ASSERT_EQ(me.ListedCount(), 6) << "the unused column 7 is not listed";
    ASSERT_EQ(me.FactorGrid->Rows(), 6);
    ASSERT_EQ(me.LevelGrid->Cols(), 2);
    for (int r = 0; r < 6; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(Cell(me.FactorGrid, r, 0), kShown[r].factor);
        EXPECT_EQ(Cell(me.LevelGrid, r, 0), kShown[r].level1);
        EXPECT_EQ(Cell(me.LevelGrid, r, 1), kShown[r].level2);
        EXPECT_EQ(Cell(me.SubGrid, r, 0), kShown[r].l2MinusL1);
    }
    EXPECT_EQ(Items(me.Label6), (std::vector<std::string>{"L1 - L2", "L2 - L1"}));
    EXPECT_EQ(Str(me.Label6->currentText()), "L2 - L1");
    for (DisplayGrid* g : {me.FactorGrid, me.LevelGrid, me.SubGrid})
        EXPECT_TRUE(g->table()->selectedItems().isEmpty()) << "no row looks picked";
    EXPECT_FALSE(me.Label4->isVisibleTo(&me));
    EXPECT_FALSE(me.Label5->isVisibleTo(&me));
    EXPECT_FALSE(me.VScroll1->isVisibleTo(&me));
    for (QPushButton* b : {me.CmdPlot, me.cmdMultME, me.CmdInter})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_FALSE(me.cmdNoise->isEnabled());

    // The other difference, chosen from the list.
    me.Label6->setFocus();
    QTest::keyClick(me.Label6, Qt::Key_Up);
    ASSERT_EQ(Str(me.Label6->currentText()), "L1 - L2");
    for (int r = 0; r < 6; ++r) EXPECT_EQ(Cell(me.SubGrid, r, 0), kShown[r].l1MinusL2) << r;
}

// The Print button asks first and prints the table as shown; after the analysis screens are closed the
// Report menu prints what the screen last showed, without loading the screen again.
TEST_F(MainEffects, PrintAndTheReportMenuPrintTheDifferenceLastShown) {
    ProgramPrinter();
    RecordingSurface paper;
    Surface* program = SetPrinter(&paper);
    ME00MainEffectScreen& me = RunToMainEffects();
    QTest::keyClick(me.Label6, Qt::Key_Up);  // L1 - L2

    Boxes().Expect("Print?", "Print Confirmation", vbNo);
    me.cmdPrint->click();
    EXPECT_EQ(paper.DocumentsBegun(), 0) << "No prints nothing";

    Boxes().Expect("Print?", "Print Confirmation", vbYes);
    me.cmdPrint->click();
    ASSERT_EQ(paper.DocumentsEnded(), 1);
    EXPECT_NE(paper.FindText("L1 - L2"), nullptr);
    EXPECT_NE(paper.FindText("7.361 "), nullptr);
    EXPECT_NE(paper.FindText("Ring Material"), nullptr);

    me.CmdCancel->click();
    EXPECT_FALSE(me.IsLoaded());
    EXPECT_FALSE(Forms::IsLoaded<RE01Resgrid>()) << "Cancel closes the analysis chain";
    EXPECT_EQ(Rec.WhichForm, ScreenCode::CA00QualChar);

    App.AskInitials = -1;
    OnModal<Initial_Entry>([](Initial_Entry& f) {
        f.txtInitials->setText("RK");
        f.cmdOk->click();
    });
    paper.Clear();
    PrintMainEffectsReport(false);
    EXPECT_EQ(paper.DocumentsEnded(), 1);
    EXPECT_NE(paper.FindText("L1 - L2"), nullptr);
    EXPECT_NE(paper.FindText("-4.233 "), nullptr);
    EXPECT_FALSE(Forms::IsLoaded<ME00MainEffectScreen>()) << "no hidden screen is left behind";
    SetPrinter(program);
}

// Anova only hides the screen: shown again by its code it is as it was, with the difference last chosen.
// Closing its window closes the chain and returns to the quality characteristic.
TEST_F(MainEffects, AnovaKeepsTheScreenAndTheCloseBoxEndsTheChain) {
    ME00MainEffectScreen& me = RunToMainEffects();
    QTest::keyClick(me.Label6, Qt::Key_Up);
    Rec.TrialValue(1) = Rec.ResultData(0, 1) = 99;  // would change the table if it were computed again
    me.CmdAnova->click();
    EXPECT_FALSE(me.isVisible());
    EXPECT_TRUE(me.IsLoaded());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::CA01AnovaScreen);

    Rec.WhichForm = ScreenCode::ME00MainEffectScreen;
    CaseForms();
    EXPECT_TRUE(me.isVisible());
    EXPECT_EQ(Str(me.Label6->currentText()), "L1 - L2");
    EXPECT_EQ(Cell(me.LevelGrid, 0, 0), kShown[0].level1);

    me.close();
    EXPECT_FALSE(me.IsLoaded());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::CA00QualChar);
    EXPECT_EQ(Rec.MainEffectsDone, -1);
    EXPECT_FALSE(Forms::IsLoaded<RE01Resgrid>());
}

// Per-trial values straight into the record, as an S/N analysis leaves them, then code 27.
ME00MainEffectScreen& ShowWithValues(const std::vector<double>& y) {
    Rec.DataType = 2;
    Rec.QCType = 2;
    Rec.AnalysisReady = -1;
    for (size_t t = 1; t <= y.size(); ++t)
        Rec.TrialValue(static_cast<int>(t)) = Rec.ResultData(0, static_cast<int>(t)) =
            static_cast<float>(y[t - 1]);
    Rec.WhichForm = ScreenCode::ME00MainEffectScreen;
    CaseForms();
    return Forms::Get<ME00MainEffectScreen>();
}

// An L18 with its two-level column and two three-level columns analysed: the two-level column's level-3
// cell is empty, and a difference with level 3 is "n/a" for it. Values y = t: column 1 averages 45 / 9 = 5
// and 126 / 9 = 14; column 2 averages 39 / 6 = 6.5, 57 / 6 = 9.5, 75 / 6 = 12.5; column 3 (levels 1, 2, 3
// cycling within each block of three) (1+4+7+10+13+16) / 6 = 8.5, 9.5, 10.5. Column 4, level 1 in the first
// nine trials and no level in the rest, is warned about as the screen loads and is not listed.
TEST_F(MainEffects, MixedLevelsShowEmptyCellsAndNotApplicableDifferences) {
    static const uint8_t l18[18][3] = {{1, 1, 1}, {1, 1, 2}, {1, 1, 3}, {1, 2, 1}, {1, 2, 2}, {1, 2, 3},
                                       {1, 3, 1}, {1, 3, 2}, {1, 3, 3}, {2, 1, 1}, {2, 1, 2}, {2, 1, 3},
                                       {2, 2, 1}, {2, 2, 2}, {2, 2, 3}, {2, 3, 1}, {2, 3, 2}, {2, 3, 3}};
    Rec = ExperimentRecord();
    Rec.NumTrials = 18;
    Rec.NumColumns = 4;
    for (int c = 1; c <= 3; ++c) {
        Rec.FactorName(c) = "F" + std::to_string(c);
        for (int t = 1; t <= 18; ++t) Rec.InnerArray(c, t) = l18[t - 1][c - 1];
    }
    for (int t = 1; t <= 9; ++t) Rec.InnerArray(4, t) = 1;
    Boxes().Expect("ERROR in column # 4: it appears that there is at least one zero", "Kestrava-4", vbOK);
    std::vector<double> y;
    for (int t = 1; t <= 18; ++t) y.push_back(t);
    ME00MainEffectScreen& me = ShowWithValues(y);
    ASSERT_EQ(me.ListedCount(), 3);
    ASSERT_EQ(me.LevelGrid->Cols(), 3);
    EXPECT_TRUE(me.Label4->isVisibleTo(&me));
    EXPECT_FALSE(me.Label5->isVisibleTo(&me));
    EXPECT_EQ(Items(me.Label6).size(), 6u);
    EXPECT_EQ(Str(me.Label6->currentText()), "L2 - L1");
    const char* levels[3][3] = {{"5 ", "14 ", ""}, {"6.5 ", "9.5 ", "12.5 "}, {"8.5 ", "9.5 ", "10.5 "}};
    for (int r = 0; r < 3; ++r)
        for (int l = 0; l < 3; ++l) EXPECT_EQ(Cell(me.LevelGrid, r, l), levels[r][l]) << r << "," << l;
    EXPECT_EQ(Cell(me.SubGrid, 0, 0), "9 ");
    me.Label6->setCurrentIndex(4);  // "L3 - L1"
    emit me.Label6->activated(4);
    EXPECT_EQ(Cell(me.SubGrid, 0, 0), "n/a");
    EXPECT_EQ(Cell(me.SubGrid, 1, 0), "6 ");
    EXPECT_EQ(Cell(me.SubGrid, 2, 0), "2 ");
}

// No analysed column leaves an empty table; eleven rows fit; from twelve on the screen's scroll bar moves the
// three grids together.
TEST_F(MainEffects, ScrollBarOnlyForMoreRowsThanTheTableShows) {
    for (int listed : {0, 11, 12, 15}) {
        SCOPED_TRACE(listed);
        Rec = ExperimentRecord();
        Rec.NumTrials = 16;
        Rec.NumColumns = 15;
        for (int c = 1; c <= 15; ++c) {
            Rec.FactorName(c) = "F" + std::to_string(c);
            Rec.LevelDesc(c, 1) = c <= listed ? "Low" : "*UNUSED*";
            for (int t = 1; t <= 16; ++t)
                Rec.InnerArray(c, t) =
                    static_cast<uint8_t>(1 + std::popcount(unsigned(t - 1) & unsigned(c)) % 2);
        }
        std::vector<double> y;
        for (int t = 1; t <= 16; ++t) y.push_back(t * 1.5);
        ME00MainEffectScreen& me = ShowWithValues(y);
        ASSERT_EQ(me.FactorGrid->Rows(), listed);
        EXPECT_EQ(me.VScroll1->isVisibleTo(&me), listed > 11);
        if (listed > 11) {
            EXPECT_EQ(me.VScroll1->maximum(), listed - 11);
            me.VScroll1->setValue(1);
            for (DisplayGrid* g : {me.FactorGrid, me.LevelGrid, me.SubGrid}) EXPECT_EQ(g->TopRow(), 1);
        }
        me.CmdCancel->click();
    }
}

// The level and difference cells whose text does not show whole in its column, as "row,col: text".
std::vector<std::string> CutCells(DisplayGrid* g) {
    std::vector<std::string> cut;
    const QFontMetrics metrics(g->table()->font());
    for (int r = 0; r < g->Rows(); ++r)
        for (int c = 0; c < g->Cols(); ++c) {
            const QString text = g->TextMatrix(r, c);
            // The cell's own padding, each side.
            if (metrics.horizontalAdvance(text) + 6 > g->table()->columnWidth(c))
                cut.push_back(std::to_string(r) + "," + std::to_string(c) + ": " + text.toStdString());
        }
    return cut;
}

// Results in the negative billions (a calibrated offset), on two- and four-level columns (thirds of a unit
// among the four-level averages, the widest table): every level average and difference shows whole, the table
// keeps clear of the buttons beside it and inside the form, and results of the usual size keep the design
// widths.
TEST_F(MainEffects, LongFiguresShowWholeAndTheButtonsMakeRoom) {
    struct Case {
        int levels;
        double offset, step;
        bool designWidths;
    };
    for (const Case k : {Case{2, 0, 1.5, true}, Case{4, 0, 1.5, true}, Case{2, -1234567936, 1280, false},
                         Case{4, -1234567936, 1280, false}}) {
        SCOPED_TRACE(std::to_string(k.levels) + " levels from " + std::to_string(k.offset));
        Rec = ExperimentRecord();
        Rec.NumTrials = 12;
        Rec.NumColumns = 3;
        for (int c = 1; c <= 3; ++c) {
            Rec.FactorName(c) = "F" + std::to_string(c);
            for (int t = 1; t <= 12; ++t)
                Rec.InnerArray(c, t) = static_cast<uint8_t>(1 + ((t - 1) >> (c - 1)) % k.levels);
        }
        std::vector<double> y;
        for (int t = 1; t <= 12; ++t) y.push_back(k.offset + k.step * t * t / 3);
        ME00MainEffectScreen& me = ShowWithValues(y);
        ASSERT_EQ(me.LevelGrid->Cols(), k.levels);
        for (int item = 0; item < me.Label6->count(); ++item) {
            me.Label6->setCurrentIndex(item);
            emit me.Label6->activated(item);
            EXPECT_EQ(CutCells(me.SubGrid), std::vector<std::string>{}) << Str(me.Label6->currentText());
        }
        EXPECT_EQ(CutCells(me.LevelGrid), std::vector<std::string>{});
        EXPECT_EQ(me.LevelGrid->ColWidth(0) == 1005, k.designWidths) << me.LevelGrid->ColWidth(0);
        const QRect table = me.Picture3->geometry();
        EXPECT_TRUE(me.rect().contains(table));
        for (QWidget* w : std::initializer_list<QWidget*>{me.cmdOk, me.CmdCancel, me.cmdPrint, me.Cmdhelp}) {
            EXPECT_FALSE(table.intersects(w->geometry())) << w->objectName().toStdString();
            EXPECT_TRUE(me.rect().contains(w->geometry())) << w->objectName().toStdString();
        }
        me.CmdCancel->click();
    }
}

// Analysis > Standard Analysis of averages, smaller is better, OK: the results grid in view mode.
class MainEffectsOfAverages : public MainEffects {
  protected:
    static RE01Resgrid& AveragesToResults() {
        StartStandardAnalysis(false);
        CaseForms();
        CA00QualChar& qc = Forms::Get<CA00QualChar>();
        qc.OptSmaller->click();
        qc.CmdOk->click();
        CaseForms();
        return Forms::Get<RE01Resgrid>();
    }
};

// Averages of results in millions: an L8 of two results a trial, factors in columns 1 and 2, results
// 1000000 + 1, 2 | 4, 3 | 6, 9 | 8, 7 | 2, 3 | 9, 8 | 5, 6 | 3, 4. Worked by hand: trial means 1.5, 3.5,
// 7.5, 7.5, 2.5, 8.5, 5.5, 3.5 above a million; column 1 levels 1000005 and 1000005, column 2 levels 1000004
// and 1000006; the cells 2.5, 7.5 / 5.5, 4.5 give SI 60; the grand average is 1000005. Every screen shows
// them whole: the results screen, the table, its printed report and the interaction plot.
TEST_F(MainEffectsOfAverages, InMillionsShowEveryDigitOnEveryScreen) {
    const float y[8][2] = {{1, 2}, {4, 3}, {6, 9}, {8, 7}, {2, 3}, {9, 8}, {5, 6}, {3, 4}};
    Rec.NumResultsPerTrial = 2;
    for (int t = 1; t <= 8; ++t)
        for (int s = 1; s <= 2; ++s) Rec.ResultData(s, t) = 1000000 + y[t - 1][s - 1];
    for (int c = 3; c <= 7; ++c) Rec.LevelDesc(c, 1) = "*UNUSED*";
    RE01Resgrid& grid = AveragesToResults();
    EXPECT_EQ(Str(grid.LabelGrand->text()), "1000005");
    EXPECT_EQ(Str(grid.lblAvgStDev->text()), "(All results: Avg.=  1000005,  StDev.=  2.633)");
    grid.CmdOk->click();
    CaseForms();
    ME00MainEffectScreen& me = Forms::Get<ME00MainEffectScreen>();
    ASSERT_EQ(me.ListedCount(), 2);
    EXPECT_EQ(Cell(me.LevelGrid, 0, 0), "1000005 ");
    EXPECT_EQ(Cell(me.LevelGrid, 1, 0), "1000004 ");
    EXPECT_EQ(Cell(me.LevelGrid, 1, 1), "1000006 ");
    EXPECT_EQ(Cell(me.SubGrid, 1, 0), "2 ");

    ProgramPrinter();
    RecordingSurface paper;
    Surface* program = SetPrinter(&paper);
    Boxes().Expect("Print?", "Print Confirmation", vbYes);
    me.cmdPrint->click();
    EXPECT_NE(paper.FindText("1000006"), nullptr);
    EXPECT_NE(paper.FindText("1000004"), nullptr);
    SetPrinter(program);

    me.FactorGrid->table()->cellDoubleClicked(0, 0);
    OnModal<ME05InterPlot>([](ME05InterPlot& p) {
        EXPECT_EQ(Str(p.SeverityLabel->text()), " 60%");
        p.CmdOk->click();
    });
    me.FactorGrid->table()->cellDoubleClicked(1, 0);
    EXPECT_TRUE(ModalActionsDone());
}

// The results screen shows the grand average the analysis uses, cut as the optimum's: seven results of
// 13271.6 and one of 13271.7 average 13271.6125, 13271.612 (a single's seven digits would round it to
// 13271.61); their deviation is sqrt(.00875 / 7) = .035355, .03535 (four digits kept in small units).
TEST_F(MainEffectsOfAverages, ResultsScreenCutsTheGrandAverageAsTheAnalysisDoes) {
    App.MathRounding = -1;
    Rec.NumResultsPerTrial = 1;
    for (int t = 1; t <= 8; ++t) Rec.ResultData(1, t) = t < 8 ? 13271.6f : 13271.7f;
    RE01Resgrid& grid = AveragesToResults();
    EXPECT_EQ(Str(grid.LabelGrand->text()), "13271.612");
    EXPECT_EQ(Str(grid.lblAvgStDev->text()), "(All results: Avg.=  13271.612,  StDev.=  0.03535)");
}

}  // namespace
}  // namespace kv
