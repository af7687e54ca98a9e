// The whole road of a dynamic experiment as a user travels it: designed from the Design menu on an L8, its
// results typed, analysed to the optimum, saved, opened again with File > Open and analysed again to the
// same optimum.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <filesystem>

#include "analysis/optimum.h"
#include "analysis/screens/CA01AnovaScreen.h"
#include "analysis/screens/ME00MainEffectScreen.h"
#include "analysis/screens/OP00Optimum.h"
#include "core/file_dialog_test_support.h"
#include "core/screens/C00MainScreen.h"
#include "core/screens/F01Openfile.h"
#include "core/screens/F02SaveAs.h"
#include "dynamic/screens/DC01PDiagram.h"
#include "dynamic/screens/DCAnova.h"
#include "dynamic/screens/DCDescriptions.h"
#include "dynamic/screens/DCEntLevels.h"
#include "dynamic/screens/DCEquation.h"
#include "dynamic/screens/DCSelection.h"
#include "dynamic/screens/dynamic_screen_fixture.h"
#include "platform/basic/conversions.h"
#include "results/screens/RE01Resgrid.h"

namespace kv {
namespace {

using test::NextScreen;

class DynamicRoad : public test::FileDialogTest {
  protected:
    void SetUp() override {
        FileDialogTest::SetUp();
        test::FillL8();
        Opt = OptimumState();
    }

    static C00MainScreen& Main() {
        Rec.WhichForm = ScreenCode::C00MainScreen;
        return NextScreen<C00MainScreen>(ScreenCode::C00MainScreen);
    }

    // The sample of trial t at signal level h (M = 1, 2, 3), noise level j and repetition q: the slope rises
    // with the gap (column 1) and falls with the voltage (column 2); the hot level reads a little high where
    // the core (column 4) is at level 1, and the repetitions differ by a hundredth.
    static double Sample(int t, int h, int j, int q) {
        const double m = h;
        const double beta = 2 + 0.5 * (Rec.InnerArray(1, t) - 1) - 0.3 * (Rec.InnerArray(2, t) - 1);
        const double hot = j == 2 ? (Rec.InnerArray(4, t) == 1 ? 0.4 : 0.1) * m : 0;
        return beta * m + hot + 0.01 * (q - 1) + 0.02 * t;
    }

    // Analysis > Dynamic Characteristics, the diagram's OK, the dynamic ANOVA's OK, then OK up to the
    // optimum.
    struct Optimum {
        std::vector<int> levels;
        std::string expected;
    };
    static Optimum AnalyseToOptimum() {
        Main().Menu("MnuAnl_Dynamic")->trigger();
        NextScreen<DC01PDiagram>(ScreenCode::DC01PDiagram).CmdOk->click();
        NextScreen<DCAnova>(ScreenCode::DCAnova).CmdOk->click();
        NextScreen<RE01Resgrid>(ScreenCode::RE01Resgrid).CmdOk->click();
        NextScreen<ME00MainEffectScreen>(ScreenCode::ME00MainEffectScreen).CmdAnova->click();
        NextScreen<CA01AnovaScreen>(ScreenCode::CA01AnovaScreen).CmdOptimum->click();
        OP00Optimum& o = NextScreen<OP00Optimum>(ScreenCode::OP00Optimum);
        Optimum found;
        for (int c = 1; c <= Rec.NumColumns; ++c) found.levels.push_back(Opt.OptimumLevel(c));
        found.expected = o.ExpResLabel->text().toStdString();
        o.CmdMain->click();
        return found;
    }
};

TEST_F(DynamicRoad, DesignedEnteredAnalysedSavedReopenedAndAnalysedToTheSameOptimum) {
    // Design > Manual Design > Dynamic Characteristics: the diagram opens empty.
    Main().Menu("MnuDesign_Man_Dynamic")->trigger();
    DC01PDiagram& diagram = NextScreen<DC01PDiagram>(ScreenCode::DC01PDiagram);
    EXPECT_EQ(diagram.Combo2->count(), 0);
    QTest::mouseDClick(diagram.SignalLabel, Qt::LeftButton);

    DCSelection& counts = NextScreen<DCSelection>(ScreenCode::DCSelection);
    counts.SignalScroll->setValue(3);
    counts.NoiseScroll->setValue(2);
    counts.ResultScroll->setValue(2);
    counts.CmdOK->click();

    DCEntLevels& levels = NextScreen<DCEntLevels>(ScreenCode::DCEntLevels);
    QApplication::setActiveWindow(&levels);
    QTest::keyClicks(levels.SignalDescText, "Field strength");
    QTest::keyClicks(levels.NoiseDescText, "Temperature");
    const char* const values[] = {"1", "2", "3"};
    for (int i = 0; i < 3; ++i) {
        levels.SignalGrid->SetCol(i);
        QTest::keyClicks(levels.SignalText, values[i]);
    }
    const char* const names[] = {"Cold", "Hot"};
    for (int j = 0; j < 2; ++j) {
        levels.NoiseGrid->SetCol(j);
        QTest::keyClicks(levels.NoiseText, names[j]);
    }
    levels.CmdOk->click();

    DCEquation& equation = NextScreen<DCEquation>(ScreenCode::DCEquation);
    equation.OptZero->click();
    equation.CmdOk->click();

    QTest::mouseDClick(NextScreen<DC01PDiagram>(ScreenCode::DC01PDiagram).SSPanel2, Qt::LeftButton);
    DCDescriptions& descriptions = NextScreen<DCDescriptions>(ScreenCode::DCDescriptions);
    QTest::keyClicks(descriptions.SymptomText, "Reading drifts when warm");
    QTest::keyClicks(descriptions.ResponseText, "Output voltage");
    QTest::keyClicks(descriptions.SystemText, "Hall sensor");
    descriptions.CmdOk->click();

    DC01PDiagram& complete = NextScreen<DC01PDiagram>(ScreenCode::DC01PDiagram);
    EXPECT_EQ(complete.Combo2->itemText(2).toStdString(), "3: 3");
    EXPECT_EQ(complete.EquationLabel->text().toStdString(), "Zero Point");
    complete.CmdOk->click();
    ASSERT_EQ(Rec.NumSignalLevels * Rec.NumNoiseLevels * Rec.NumResultsPerCell, 12);

    // Results > Enter Results: twelve samples a trial, typed down each column with Enter.
    Main().Menu("MnuResult_Enter")->trigger();
    RE01Resgrid& grid = NextScreen<RE01Resgrid>(ScreenCode::RE01Resgrid);
    ASSERT_EQ(grid.MainGrid->Cols(), 12);
    for (int s = 1; s <= 12; ++s)
        for (int t = 1; t <= 8; ++t) {
            const int h = (s - 1) / 4 + 1, j = (s - 1) / 2 % 2 + 1, q = (s - 1) % 2 + 1;
            char text[16];
            std::snprintf(text, sizeof text, "%.2f", Sample(t, h, j, q));
            QTest::keyClicks(grid.Text1, text);
            QTest::keyClick(grid.Text1, Qt::Key_Return);
        }
    grid.CmdOk->click();

    // The Save As dialog comes next in the loop and writes the file.
    F02SaveAs& save = NextScreen<F02SaveAs>(ScreenCode::F02SaveAs);
    Type(save.FileText, "Hall");
    save.CmdOK->click();
    const std::string path = Saves() + "/Hall.KVW";
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_FLOAT_EQ(Rec.ResultData(12, 8), static_cast<float>(Val("7.07")));

    const Optimum first = AnalyseToOptimum();
    EXPECT_EQ(first.levels[0], 2) << "the larger gap gives the larger slope and the better S/N";
    EXPECT_EQ(first.levels[3], 2) << "the core at level 2 keeps the hot readings close";
    EXPECT_FALSE(first.expected.empty());

    // File > Open of the saved file, then the same analysis.
    Main();
    Rec.SignalValue(1) = 99;  // anything left in memory is replaced by the file
    OnModal<F01Openfile>([&](F01Openfile& d) {
        PickFile(d.File1, "Hall.KVW");
        d.CmdOK->click();
    });
    Boxes().Expect("Save the changes to", "", vbNo);
    Main().Menu("MnuFile_Open")->trigger();
    Boxes().Clear();
    ASSERT_EQ(Rec.CurrentFileName, "Hall.KVW");
    EXPECT_EQ(Rec.SignalValue(1), 1);
    EXPECT_EQ(Rec.NoiseLevelName(2), "Hot");
    EXPECT_EQ(Rec.DCSymptom, "Reading drifts when warm");
    const Optimum again = AnalyseToOptimum();
    EXPECT_EQ(again.levels, first.levels);
    EXPECT_EQ(again.expected, first.expected);
}

}  // namespace
}  // namespace kv
