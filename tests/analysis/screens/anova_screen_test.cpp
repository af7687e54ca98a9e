// The ANOVA screen driven as a user drives it: the table after the main effects, pooling by a double click
// with the questions answered on the message form, automatic pooling at a typed confidence level, Unpool All,
// the hand-on to the optimum and the main effects, closing the chain, and printing.
#include <gtest/gtest.h>

#include <QTableWidget>
#include <QTest>
#include <array>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "analysis/analysis_fixture.h"
#include "analysis/analysis_screen_fixture.h"
#include "analysis/analysis_state.h"
#include "analysis/anova.h"
#include "analysis/level_averages.h"
#include "analysis/screens/CA00QualChar.h"
#include "analysis/screens/CA01AnovaScreen.h"
#include "analysis/screens/ME00MainEffectScreen.h"
#include "analysis/screens/OP00Optimum.h"
#include "analysis/screens/anova_printing.h"
#include "analysis/trial_values.h"
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/C00MainScreen.h"
#include "core/screens/M00AllMsg.h"
#include "core/screens/shared_state.h"
#include "core/screens/startup.h"
#include "platform/ini/profile.h"
#include "platform/print/recording_surface.h"
#include "platform/qt/help_viewer.h"
#include "platform/qt/qt_printer_surface.h"
#include "results/screens/RE01Resgrid.h"
#include "support/screen_test.h"

namespace kv {
namespace {

using Table = std::vector<std::array<std::string, 7>>;

Table Shown(const CA01AnovaScreen& s) {
    Table t;
    for (int k = 0; k < s.FactorGrid->Rows(); ++k) {
        std::array<std::string, 7> row;
        for (int i = 0; i < 7; ++i) row[i] = s.CellText(k, i);
        t.push_back(row);
    }
    return t;
}
std::array<std::string, 7> ErrorRow(const CA01AnovaScreen& s) {
    std::array<std::string, 7> row;
    for (int i = 0; i < 7; ++i) row[i] = s.ErrorGrid->TextMatrix(0, i).toStdString();
    return row;
}
// What the engine made of the table: the screen shows exactly that.
Table EngineTable() {
    Table t;
    for (int k = 1; k <= Ana.AnovaRowCount; ++k) {
        std::array<std::string, 7> row;
        for (int i = 0; i < 7; ++i) row[i] = Ana.AnovaTable(k).Text[i];
        t.push_back(row);
    }
    return t;
}

// A user's double click: press and release, then the second press that the system reports as a double
// click, and its release.
void DoubleClickRow(CA01AnovaScreen& s, int row) {
    QTableWidget* t = s.FactorGrid->table();
    t->doItemsLayout();
    const QPoint at = t->visualItemRect(t->item(row, 0)).center();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

std::string Line(QLabel* l) { return l->text().toStdString(); }

class AnovaScreen : public test::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Ana = AnalysisState();
    }

    // The worked L8 S/N analysis (factors in columns 1, 2, 4 and 7) as the quality-characteristic and
    // main-effects screens leave it.
    static void WorkedL8() {
        auto e = testing::WorkedL8();
        Rec = *e->rec;
        Rec.QCType = 3;
        Rec.CurrentFileName = "Rings.kvw";
        Rec.AnalysisReady = -1;
        ComputeLevelAverages(Rec, Ana);
    }

    // A saturated L16: fifteen two-level columns, each a factor, so the error has no DOF.
    static void SaturatedL16() {
        std::vector<std::vector<uint8_t>> array;
        for (int t = 0; t < 16; ++t) {
            std::vector<uint8_t> row;
            for (int mask = 1; mask <= 15; ++mask)
                row.push_back(static_cast<uint8_t>(__builtin_parity(t & mask) + 1));
            array.push_back(row);
        }
        testing::Experiment e(array);
        std::vector<double> y;
        for (int t = 0; t < 16; ++t) y.push_back(10 + t * t % 7 + 0.25 * t);
        e.TrialValues(y);
        Rec = *e.rec;
        Rec.QCType = 3;
        ComputeLevelAverages(Rec, Ana);
    }

    // The experiment's results analysed by their averages (bigger is better) as the quality-characteristic
    // and main-effects screens leave them; false where the per-trial values could not be computed.
    static bool AnalyseAverages(const testing::Experiment& e) {
        Rec = *e.rec;
        Rec.StandardAnalysis = -1;
        Rec.DataType = 1;
        Rec.QCType = 3;
        Rec.AnalysisReady = -1;
        BeginTrialValues(Rec, Ana);
        if (!ComputeTrialValues(Rec, Ana, kQCBigger).ok) return false;
        ComputeLevelAverages(Rec, Ana);
        return true;
    }

    // The screen shown by the navigation loop's dispatcher for code 28.
    static CA01AnovaScreen& Open() {
        Rec.WhichForm = ScreenCode::CA01AnovaScreen;
        CaseForms();
        CA01AnovaScreen& s = Forms::Get<CA01AnovaScreen>();
        EXPECT_TRUE(s.isVisible());
        return s;
    }
};

TEST_F(AnovaScreen, ShowsTheTableOfTheWorkedL8) {
    WorkedL8();
    CA01AnovaScreen& s = Open();
    EXPECT_EQ(s.Caption(), "A N O V A  Table" + std::string(117, ' ') + "Kestrava-4 (CA01AnovaScreen)");
    EXPECT_EQ(s.FileLabel->text(), "RINGS.KVW");
    EXPECT_EQ(s.Datalabel->text(), " S/N Ratio");
    EXPECT_EQ(s.QCLabel->text(), " Bigger is Better");
    EXPECT_TRUE(s.Text2->toPlainText().startsWith("OPTIONS AND ACTIVITIES\n\n1. Review the right-most"));
    EXPECT_TRUE(s.Text2->toPlainText().contains("          b.\tIf DOF of error term is zero"));

    // Hand-worked: S = (T1 - T2)^2 / 8, Se = 35.7109375 on 3 DOF, Ve = 11.903645833, ST = 147.3046875;
    // F = S / Ve, S' = S - Ve (at least 0), P = 100 S' / ST, each cut to three decimals.
    const Table expected = {
        {{" 1 F1", "1", "46.32 ", "46.32 ", "3.891 ", "34.416 ", "23.364 "}},
        {{" 2 F2", "1", "18.757 ", "18.757 ", "1.575 ", "6.854 ", "4.653 "}},
        {{" 4 F4", "1", "41.632 ", "41.632 ", "3.497 ", "29.729 ", "20.182 "}},
        {{" 7 F7", "1", "4.882 ", "4.882 ", ".41 ", "0 ", "0 "}},
    };
    EXPECT_EQ(Shown(s), expected);
    // The error share is what the shown percents leave of 100.
    const std::array<std::string, 7> error = {"Other/Error", "3 ", "35.71 ", "11.903 ", "", "", "51.801 "};
    EXPECT_EQ(ErrorRow(s), error);
    EXPECT_TRUE(s.ErrorGrid->table()->selectedItems().isEmpty()) << "the error row is not a pick";
    EXPECT_EQ(s.TotFreeLabel->text(), " 7 ");
    EXPECT_EQ(s.TotSumLabel->text(), " 147.304 ");
    EXPECT_EQ(s.TotPercLabel->text(), " 100.00% ");

    // Four rows fit without the scroll bar: 4 x 315 + 15 twips.
    EXPECT_FALSE(s.VScroll1->isVisible());
    EXPECT_EQ(s.FactorGrid->HeightTwips(), 1275);
    EXPECT_EQ(s.PercentGrid->HeightTwips(), 1275);
    EXPECT_GT(s.ErrorGrid->TopTwips(), s.Picture1->y() + s.FactorGrid->HeightTwips() / 15);
    // Nothing is stored for printing until the screen is left or prints.
    EXPECT_EQ(Rec.AnovaPrintRows(1).Text[kCellSource], "");
    EXPECT_TRUE(s.CmdBar->isEnabled());
    EXPECT_TRUE(s.CmdPie->isEnabled());
    // The experiment's own count of results is left alone; the ANOVA used one value per trial.
    EXPECT_EQ(Ana.ResultsPerTrial, 1);
}

// Results typed 5.505 to 5.605 in hundredths, three a trial, their averages analysed with factors in columns
// 1, 2 and 4: the table shows the exact sums of squares .015, .0024, .0006 and F 187.5, 30, 7.5 over the
// error variance .00008, not the figures of the results' binary values a unit below.
TEST_F(AnovaScreen, DecimalResultsShowTheirExactSumsAndRatios) {
    testing::Experiment e(testing::kL8);
    std::vector<std::vector<float>> rows;
    for (int first : {0, 1, 2, 3, 5, 6, 7, 8}) {
        rows.emplace_back();
        for (int j = 0; j < 3; ++j)
            rows.back().push_back(static_cast<float>((5505 + 10 * (first + j)) / 1000.0));
    }
    e.Results(rows);
    for (int c : {3, 5, 6, 7}) e.MarkUnused(c);
    ASSERT_TRUE(AnalyseAverages(e));
    CA01AnovaScreen& s = Open();

    const Table t = Shown(s);
    ASSERT_EQ(t.size(), 3u);
    const char* sums[] = {".015 ", ".0024 ", ".0006 "};
    const char* ratios[] = {"187.5 ", "30 ", "7.5 "};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(t[k][kCellSumSq], sums[k]) << k;
        EXPECT_EQ(t[k][kCellFRatio], ratios[k]) << k;
    }
    EXPECT_EQ(ErrorRow(s)[kCellVariance], "8E-05 ");
}

// Results exactly additive in four decimals (two equal results a trial, factors in columns 1, 2, 4 and 7):
// the error is 0, so S' = S, F reads "-----" beside the note, and the question says why there is no test.
// Pooling column 4 by a double click makes the error its S alone, and F is exactly 192, 48 and 3.
TEST_F(AnovaScreen, AnExactFitShowsAsOneUntilAColumnIsPooled) {
    testing::Experiment e(testing::kL8);
    std::vector<std::vector<float>> rows;
    for (int t = 1; t <= 8; ++t) {
        int units = 10000;
        const int weight[] = {0, 200, 100, 0, 50, 0, 0, 25};
        for (int c : {1, 2, 4, 7}) units += weight[c] * (e.Level(c, t) == 1 ? -1 : 1);
        const float v = static_cast<float>(units / 10000.0);
        rows.push_back({v, v});
    }
    e.Results(rows);
    for (int c : {3, 5, 6}) e.MarkUnused(c);
    ASSERT_TRUE(AnalyseAverages(e));
    CA01AnovaScreen& s = Open();

    const Table expected = {
        {{" 1 F1", "1", ".0064 ", ".0064 ", "-----", ".0064 ", "75.294 "}},
        {{" 2 F2", "1", ".0016 ", ".0016 ", "-----", ".0016 ", "18.823 "}},
        {{" 4 F4", "1", ".0004 ", ".0004 ", "-----", ".0004 ", "4.705 "}},
        {{" 7 F7", "1", ".0001 ", ".0001 ", "-----", ".0001 ", "1.176 "}},
    };
    EXPECT_EQ(Shown(s), expected);
    const std::array<std::string, 7> error = {"Other/Error", "11 ", "0 ", "0 ", "", "", "0 "};
    EXPECT_EQ(ErrorRow(s), error);
    EXPECT_EQ(s.TotSumLabel->text(), " .0085 ");
    EXPECT_EQ(s.NoteLabel->text().toStdString(), kExactFitNote);

    OnModal<M00AllMsg>([](M00AllMsg& f) {
        EXPECT_EQ(Line(f.Label2), "Since error variance = 0, test for significance");
        f.cmdOk->click();
    });
    s.CmdAuto->click();
    EXPECT_TRUE(ModalActionsDone());
    OnModal<M00AllMsg>([](M00AllMsg& f) {
        EXPECT_EQ(Line(f.Label1), "Since error variance = 0, test for significance ");
        f.CmdYes->click();
    });
    DoubleClickRow(s, 2);
    EXPECT_TRUE(ModalActionsDone());

    const Table t = Shown(s);
    ASSERT_EQ(t.size(), 4u);
    const char* ratios[] = {"192 ", "48 ", " P O O L E D", "3 "};
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(t[k][kCellFRatio], ratios[k]) << k;
    EXPECT_EQ(t, EngineTable());
    EXPECT_EQ(ErrorRow(s)[kCellDOF], "12 ");
    EXPECT_EQ(ErrorRow(s)[kCellSumSq], ".0004 ");
    EXPECT_EQ(ErrorRow(s)[kCellVariance], "3.333E-05 ");
    EXPECT_EQ(s.NoteLabel->text(), "");
}

TEST_F(AnovaScreen, DoubleClickTestsAndPoolsAndAPooledRowIsNotPooledAgain) {
    WorkedL8();
    CA01AnovaScreen& s = Open();

    // Column 7 (row 3) has F below 1: no level, and the question whether to pool it.
    OnModal<M00AllMsg>([](M00AllMsg& f) {
        EXPECT_FALSE(f.Label1->isVisible());
        EXPECT_TRUE(f.Label7->isVisible());
        EXPECT_EQ(Line(f.FactorLabel), "F7");
        EXPECT_EQ(f.FactorLabel->palette().color(QPalette::WindowText), QColor(128, 0, 0));
        EXPECT_EQ(Line(f.Label2), std::string(26, ' ') + "(F)Ratio < 1" + std::string(13, ' '));
        EXPECT_EQ(Line(f.Label3), "Confidence not computed.  Confidence = 0");
        EXPECT_EQ(Line(f.Label6), std::string(23, ' ') + "Pool this factor?" + std::string(21, ' '));
        EXPECT_TRUE(f.CmdYes->isVisible());
        EXPECT_TRUE(f.CmdNo->isVisible());
        EXPECT_FALSE(f.cmdOk->isVisible());
        EXPECT_FALSE(f.Text1->isVisible());
        f.CmdYes->click();
    });
    DoubleClickRow(s, 3);
    EXPECT_TRUE(ModalActionsDone());
    EXPECT_FALSE(Forms::IsLoaded<M00AllMsg>()) << "the message form is unloaded after each question";

    // Pooled against Se = 40.59375 on 4 DOF, Ve = 10.1484375 (hand-worked): the other rows are recomputed.
    const Table t = Shown(s);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0][kCellFRatio], "4.564 ");
    EXPECT_EQ(t[0][kCellPure], "36.171 ");
    EXPECT_EQ(t[0][kCellPercent], "24.555 ");
    const std::array<std::string, 7> pooled = {" 7 F7",        " (1)",        "(4.882) ", "",
                                               " P O O L E D", " (CL= *NC*)", ""};
    EXPECT_EQ(t[3], pooled);
    EXPECT_EQ(t, EngineTable());
    EXPECT_EQ(ErrorRow(s)[kCellDOF], "4 ");
    EXPECT_EQ(ErrorRow(s)[kCellSumSq], "40.593 ");
    EXPECT_EQ(ErrorRow(s)[kCellVariance], "10.148 ");
    EXPECT_EQ(s.FRatioGrid->table()->item(3, 0)->foreground().color(), QColor(0, 128, 0));
    EXPECT_TRUE(IsPooled(Rec, 7));

    // Column 2 now has F = 1.848 on (1, 4): its level is shown.
    OnModal<M00AllMsg>([](M00AllMsg& f) {
        EXPECT_EQ(Line(f.FactorLabel), "F2");
        EXPECT_EQ(Line(f.Label2), " ");
        EXPECT_EQ(Line(f.Label3).rfind(std::string(16, ' ') + "Confidence Level =  ", 0), 0u)
            << Line(f.Label3);
        f.CmdNo->click();
    });
    DoubleClickRow(s, 1);
    EXPECT_FALSE(IsPooled(Rec, 2));
    EXPECT_GT(Ana.ColumnConfidence, 2.0f) << "the computed level stays after the test";

    const Table before = Shown(s);
    OnModal<M00AllMsg>([](M00AllMsg& f) {
        EXPECT_EQ(Line(f.Label3), "   This Factor has already been pooled.");
        EXPECT_FALSE(f.CmdYes->isVisible());
        EXPECT_TRUE(f.cmdOk->isVisible());
        f.cmdOk->click();
    });
    DoubleClickRow(s, 3);
    EXPECT_EQ(Shown(s), before);
    EXPECT_EQ(Rec.ErrorDOF, 4);
}

TEST_F(AnovaScreen, ClosingAPoolingQuestionByItsCloseBoxIsNo) {
    WorkedL8();
    CA01AnovaScreen& s = Open();
    const Table first = Shown(s);
    // An earlier Yes must not count for a question closed without an answer.
    Rec.MsgAnswerYes = -1;
    Rec.MsgCancelled = 0;
    OnModal<M00AllMsg>([](M00AllMsg& f) { f.close(); });
    DoubleClickRow(s, 1);
    EXPECT_FALSE(IsPooled(Rec, 2));
    EXPECT_EQ(Shown(s), first);

    // The minimum-level dialog of Auto Pool likewise pools nothing when closed.
    OnModal<M00AllMsg>([](M00AllMsg& f) { f.close(); });
    s.CmdAuto->click();
    EXPECT_EQ(Shown(s), first);
    EXPECT_EQ(Rec.ErrorDOF, 3);
}

TEST_F(AnovaScreen, AutoPoolAtATypedLevelThenUnpoolAllGivesBackTheFirstTable) {
    WorkedL8();
    CA01AnovaScreen& s = Open();
    const Table first = Shown(s);
    const auto firstError = ErrorRow(s);

    // Refusals first: a level outside 0..100 and Cancel pool nothing.
    OnModal<M00AllMsg>([](M00AllMsg& f) {
        EXPECT_EQ(Line(f.Label3), "Enter the minimum Confidence Level(%):");
        EXPECT_TRUE(f.Text1->isVisible());
        EXPECT_EQ(f.Text1->text(), "90.00");
        EXPECT_EQ(f.Text1->y(), f.Label5->y());
        EXPECT_EQ(f.CmdYes->text(), "&Ok");
        EXPECT_EQ(f.CmdNo->text(), "&Cancel");
        EXPECT_FALSE(f.cmdOk->isVisible());
        EXPECT_FALSE(f.Label7->isVisible());
        f.Text1->setText("150");
        f.CmdYes->click();
    });
    OnModal<M00AllMsg>([](M00AllMsg& f) {
        EXPECT_EQ(Line(f.Label2), "That is not a valid Confidence Level!");
        EXPECT_EQ(Line(f.Label4), "Please try another value that is valid,");
        EXPECT_EQ(Line(f.Label6), "or just continue on.");
        f.cmdOk->click();
    });
    s.CmdAuto->click();
    OnModal<M00AllMsg>([](M00AllMsg& f) { f.CmdNo->click(); });
    s.CmdAuto->click();
    EXPECT_TRUE(ModalActionsDone());
    EXPECT_EQ(Shown(s), first);

    // At 80%: column 7 (F 0.41, no level) is the weakest and pooled first; then column 2 (F 1.848 on 1 and 4
    // DOF); against that error columns 1 and 4 (F 3.902 and 3.507 on 1 and 5 DOF) lie above 80% and stay.
    OnModal<M00AllMsg>([](M00AllMsg& f) {
        f.Text1->setText(" 80 ");
        f.CmdYes->click();
    });
    s.CmdAuto->click();
    EXPECT_FALSE(IsPooled(Rec, 1));
    EXPECT_TRUE(IsPooled(Rec, 2));
    EXPECT_FALSE(IsPooled(Rec, 4));
    EXPECT_TRUE(IsPooled(Rec, 7));
    EXPECT_EQ(Rec.ErrorDOF, 5);
    // The pooled model is shown whole: Se = 35.7109375 + 18.7578125 + 4.8828125 = 59.3515625 on 5 DOF.
    EXPECT_DOUBLE_EQ(Ana.ErrorVariance, 59.3515625 / 5);
    const Table t = Shown(s);
    EXPECT_EQ(t, EngineTable());
    EXPECT_EQ(t[0][kCellFRatio], "3.902 ");  // 46.3203125 / 11.8703125
    EXPECT_EQ(t[1][kCellFRatio], " P O O L E D");
    EXPECT_EQ(t[3][kCellPure], " (CL= *NC*)");
    EXPECT_EQ(ErrorRow(s)[kCellVariance], "11.87 ");

    s.CmdUnpool->click();
    EXPECT_EQ(Shown(s), first);
    EXPECT_EQ(ErrorRow(s), firstError);
    EXPECT_EQ(Rec.ErrorDOF, 3);
    for (int c : {1, 2, 4, 7}) EXPECT_FALSE(IsPooled(Rec, c));
    EXPECT_EQ(s.FRatioGrid->table()->item(1, 0)->foreground().style(), Qt::NoBrush);
}

TEST_F(AnovaScreen, SaturatedDesignShowsNoFAndScrollsFifteenRows) {
    SaturatedL16();
    CA01AnovaScreen& s = Open();
    ASSERT_EQ(s.FactorGrid->Rows(), Ana.AnovaRowCount);
    ASSERT_GT(Ana.AnovaRowCount, 11);
    EXPECT_TRUE(s.VScroll1->isVisible());
    EXPECT_EQ(s.VScroll1->maximum(), Ana.AnovaRowCount - 11);
    EXPECT_EQ(s.FactorGrid->HeightTwips(), 3330);
    for (int k = 0; k < s.FRatioGrid->Rows(); ++k) EXPECT_EQ(s.CellText(k, kCellFRatio), "-----") << k;
    const std::array<std::string, 7> error = {"Other/Error", "0 ", "", "", "", "", ""};
    EXPECT_EQ(ErrorRow(s), error);

    // The scroll bar moves all seven grids together.
    s.VScroll1->setValue(2);
    EXPECT_EQ(s.FactorGrid->TopRow(), 2);
    EXPECT_EQ(s.PercentGrid->TopRow(), 2);

    // No test without error DOF, and no automatic pooling.
    OnModal<M00AllMsg>([](M00AllMsg& f) {
        EXPECT_EQ(Line(f.Label2), "Since error DOF = 0, test for significance");
        EXPECT_EQ(Line(f.Label4), "is not possible.  Pool at least one factor");
        EXPECT_EQ(Line(f.Label6), "using the manual pool feature.");
        f.cmdOk->click();
    });
    s.CmdAuto->click();
    // By hand a factor can still be pooled, and then every other F is shown.
    s.VScroll1->setValue(0);
    OnModal<M00AllMsg>([](M00AllMsg& f) {
        EXPECT_TRUE(f.Label1->isVisible());
        EXPECT_EQ(Line(f.Label1), "Since error DOF = 0, test for significance ");
        EXPECT_EQ(Line(f.Label2), "is not possible.  Pool factors that show ");
        EXPECT_FALSE(f.FactorLabel->isVisible());
        f.CmdYes->click();
    });
    DoubleClickRow(s, 0);
    EXPECT_EQ(Rec.ErrorDOF, 1);
    EXPECT_EQ(s.CellText(0, kCellFRatio), " P O O L E D");
    EXPECT_NE(s.CellText(1, kCellFRatio), "-----");
    EXPECT_EQ(Shown(s), EngineTable());
}

TEST_F(AnovaScreen, HandsOnAndComesBackAsItWasLeft) {
    WorkedL8();
    CA01AnovaScreen& s = Open();
    OnModal<M00AllMsg>([](M00AllMsg& f) { f.CmdYes->click(); });
    DoubleClickRow(s, 3);
    const Table pooled = Shown(s);

    s.CmdOptimum->click();
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(s.IsLoaded());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::OP00Optimum);
    EXPECT_EQ(Rec.AnovaDone, -1);
    EXPECT_EQ(Rec.AnovaPrintRows(7).Text[kCellFRatio], " P O O L E D");
    EXPECT_EQ(Rec.AnovaPrintRows(1).Text[kCellSource], " 1 F1");
    EXPECT_EQ(Rec.AnovaPrintRows(3).Text[kCellSource], "") << "a column without a row stores nothing";
    EXPECT_EQ(Ana.AnovaErrorDOFText, "4 ");

    // Back at code 28 the hidden screen is shown again without a new computation.
    Rec.WhichForm = ScreenCode::CA01AnovaScreen;
    CaseForms();
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(Shown(s), pooled);
    EXPECT_TRUE(IsPooled(Rec, 7));

    s.CmdMain->click();
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::ME00MainEffectScreen);

    // OK goes on to the optimum like the Optimum button.
    Rec.WhichForm = ScreenCode::CA01AnovaScreen;
    CaseForms();
    s.CmdOk->click();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::OP00Optimum);
    EXPECT_TRUE(s.IsLoaded());
}

TEST_F(AnovaScreen, ClosingOrCancellingEndsTheChainAndStoresTheTable) {
    for (const bool cancel : {false, true}) {
        WorkedL8();
        CA01AnovaScreen& s = Open();
        ASSERT_EQ(Rec.AnovaDone, 0);
        if (cancel)
            s.CmdCancel->click();
        else
            s.close();
        EXPECT_FALSE(s.IsLoaded()) << cancel;
        EXPECT_EQ(Rec.WhichForm, ScreenCode::CA00QualChar) << cancel;
        EXPECT_EQ(Rec.AnovaDone, -1) << cancel;
        EXPECT_EQ(Rec.AnovaPrintRows(4).Text[kCellSumSq], "41.632 ") << cancel;
        EXPECT_EQ(Ana.AnovaTotalSumSqText, " 147.304 ") << cancel;
        Rec.AnovaDone = 0;
    }
}

TEST_F(AnovaScreen, PrintAsksFirstAndPrintsTheTableAsShown) {
    WorkedL8();
    App.UserInitials = "JS";
    CA01AnovaScreen& s = Open();
    ProgramPrinter();  // installed first, so that the recording printer below replaces it
    RecordingSurface paper;
    Surface* previous = SetPrinter(&paper);

    Boxes().Expect("Print?", "Print Confirmation", vbNo);
    s.CmdPrint->click();
    EXPECT_EQ(paper.DocumentsBegun(), 0);
    EXPECT_EQ(Rec.AnovaDone, 0) << "No stores nothing";

    OnModal<M00AllMsg>([](M00AllMsg& f) { f.CmdYes->click(); });
    DoubleClickRow(s, 3);
    Boxes().Expect("Print?", "Print Confirmation", vbYes);
    s.CmdPrint->click();
    EXPECT_EQ(Rec.AnovaDone, -1);
    EXPECT_EQ(paper.DocumentsEnded(), 1);
    EXPECT_NE(paper.FindText("Analysis Of Variance (ANOVA)"), nullptr);
    EXPECT_NE(paper.FindText(" P O O L E D"), nullptr);
    EXPECT_NE(paper.FindText("36.171"), nullptr) << "the pure sum of column 1 against the pooled error";

    // The Report menu prints the same store again without a question.
    const size_t firstRecords = paper.Records().size();
    ReportMenuPrintAnova();
    EXPECT_EQ(paper.DocumentsEnded(), 2);
    EXPECT_EQ(paper.Records().size(), 2 * firstRecords);
    SetPrinter(previous);
}

TEST_F(AnovaScreen, HelpOpensItsOwnTopic) {
    std::ofstream(ProgramConfigDir() + "/" + kIniFileName)
        << "[Paths]\nDataPath=" << std::getenv("KV_SOURCE_DIR") << "/data/\n";
    WorkedL8();
    CA01AnovaScreen& s = Open();
    s.CmdHelp->click();
    EXPECT_EQ(Rec.HelpContext, 30);
    EXPECT_NE(HelpWindowText().find("Analysis of variance (ANOVA)"), std::string::npos) << HelpWindowText();
    CloseHelpWindow();
}

// The road a user takes: Analysis > S/N Analysis on the main screen, smaller is better, the results grid, the
// main effects, the ANOVA table; then a row pooled by a double click.
class AnovaRoad : public test::AnalysisScreenTest {};

TEST_F(AnovaRoad, FromTheMainScreenToTheTableAndPoolingByDoubleClick) {
    Rec.WhichForm = ScreenCode::C00MainScreen;
    C00MainScreen& main = ShowByCode<C00MainScreen>(ScreenCode::C00MainScreen);
    main.Menu("MnuAnl_SN")->trigger();
    CA00QualChar& qc = ShowByCode<CA00QualChar>(ScreenCode::CA00QualChar);
    qc.OptSmaller->click();
    qc.CmdOk->click();
    ShowByCode<RE01Resgrid>(ScreenCode::RE01Resgrid).CmdOk->click();
    ShowByCode<ME00MainEffectScreen>(ScreenCode::ME00MainEffectScreen).CmdAnova->click();
    CA01AnovaScreen& s = ShowByCode<CA01AnovaScreen>(ScreenCode::CA01AnovaScreen);

    // Worked from the S/N values -10 log10(MSD), MSD = 1, 3, 9, 4, 6, 100, 19/3, 25, to sixty digits:
    // S = (T1 - T2)^2 / 8, ST = 255.8546; the unused column 7 is the error, S = Ve = 0.51899 on 1 DOF;
    // F = S / Ve (column 5: 69.05200202), S' = S - Ve, P = 100 S' / ST, each cut to three decimals.
    const Table first = {
        {{" 1 Ring Material", "1", "108.361 ", "108.361 ", "208.792 ", "107.842 ", "42.149 "}},
        {{" 2 Bore Honing", "1", "3.132 ", "3.132 ", "6.035 ", "2.613 ", "1.021 "}},
        {{" 3 INTER COLS 1 X 2", "1", "34.352 ", "34.352 ", "66.19 ", "33.833 ", "13.223 "}},
        {{" 4 Oil Grade", "1", "47.195 ", "47.195 ", "90.936 ", "46.676 ", "18.243 "}},
        {{" 5 Ring Tension", "1", "35.837 ", "35.837 ", "69.052 ", "35.318 ", "13.804 "}},
        {{" 6 Coating", "1", "26.457 ", "26.457 ", "50.978 ", "25.938 ", "10.137 "}},
    };
    EXPECT_EQ(Shown(s), first);
    EXPECT_EQ(ErrorRow(s),
              (std::array<std::string, 7>{"Other/Error", "1 ", ".518 ", ".518 ", "", "", "1.423 "}));
    EXPECT_EQ(Str(s.TotFreeLabel->text()), " 7 ");
    EXPECT_EQ(Str(s.TotSumLabel->text()), " 255.854 ");

    // Bore Honing: F = 6.0358 on (1, 1), whose level is exactly 2/pi atan(sqrt F) = 75.39 %.
    OnModal<M00AllMsg>([](M00AllMsg& f) {
        EXPECT_EQ(Line(f.FactorLabel), "Bore Honing");
        EXPECT_EQ(Line(f.Label3), std::string(16, ' ') + "Confidence Level =  75.39");
        f.CmdYes->click();
    });
    DoubleClickRow(s, 1);
    EXPECT_TRUE(ModalActionsDone());

    // Se = 0.51899 + 3.13253 = 3.65152 on 2 DOF, Ve = 1.82576.
    const Table pooled = {
        {{" 1 Ring Material", "1", "108.361 ", "108.361 ", "59.351 ", "106.535 ", "41.639 "}},
        {{" 2 Bore Honing", " (1)", "(3.132) ", "", " P O O L E D", " (CL=75.39%)", ""}},
        {{" 3 INTER COLS 1 X 2", "1", "34.352 ", "34.352 ", "18.815 ", "32.526 ", "12.712 "}},
        {{" 4 Oil Grade", "1", "47.195 ", "47.195 ", "25.849 ", "45.369 ", "17.732 "}},
        {{" 5 Ring Tension", "1", "35.837 ", "35.837 ", "19.628 ", "34.011 ", "13.293 "}},
        {{" 6 Coating", "1", "26.457 ", "26.457 ", "14.491 ", "24.631 ", "9.627 "}},
    };
    EXPECT_EQ(Shown(s), pooled);
    EXPECT_EQ(ErrorRow(s),
              (std::array<std::string, 7>{"Other/Error", "2 ", "3.651 ", "1.825 ", "", "", "4.997 "}));
    EXPECT_EQ(Rec.ErrorDOF, 2);
    EXPECT_EQ(Rec.NumResultsPerTrial, 3) << "the experiment's own size is left alone";
}

// The pooling holds over a visit to the optimum: its ANOVA button returns to the table as it was left, and
// the next optimum again leaves the pooled factor out.
TEST_F(AnovaRoad, PoolingSurvivesTheTripToTheOptimumAndBack) {
    Rec.WhichForm = ScreenCode::C00MainScreen;
    ShowByCode<C00MainScreen>(ScreenCode::C00MainScreen).Menu("MnuAnl_SN")->trigger();
    CA00QualChar& qc = ShowByCode<CA00QualChar>(ScreenCode::CA00QualChar);
    qc.OptSmaller->click();
    qc.CmdOk->click();
    ShowByCode<RE01Resgrid>(ScreenCode::RE01Resgrid).CmdOk->click();
    ShowByCode<ME00MainEffectScreen>(ScreenCode::ME00MainEffectScreen).CmdAnova->click();
    CA01AnovaScreen& s = ShowByCode<CA01AnovaScreen>(ScreenCode::CA01AnovaScreen);
    OnModal<M00AllMsg>([](M00AllMsg& f) { f.CmdYes->click(); });
    DoubleClickRow(s, 1);  // Bore Honing
    ASSERT_TRUE(ModalActionsDone());
    const Table pooled = Shown(s);
    const auto error = ErrorRow(s);
    ASSERT_EQ(pooled[1][4], " P O O L E D");

    auto listsBoreHoning = [](OP00Optimum& o) {
        for (int r = 0; r < 7; ++r)
            if (Cell(o.FactorGrid, r, 0) == "2 Bore Honing") return true;
        return false;
    };
    for (int trip = 0; trip < 2; ++trip) {
        ShowByCode<CA01AnovaScreen>(ScreenCode::CA01AnovaScreen).CmdOptimum->click();
        OP00Optimum& o = ShowByCode<OP00Optimum>(ScreenCode::OP00Optimum);
        EXPECT_FALSE(listsBoreHoning(o)) << trip;
        EXPECT_EQ(Rec.ErrorDOF, 2) << trip;
        o.CmdAnova->click();
        CA01AnovaScreen& back = ShowByCode<CA01AnovaScreen>(ScreenCode::CA01AnovaScreen);
        EXPECT_EQ(Shown(back), pooled) << trip;
        EXPECT_EQ(ErrorRow(back), error) << trip;
    }
}

}  // namespace
}  // namespace kv
