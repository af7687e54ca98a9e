// The noise-factor analysis as a user walks it on the Molding sample (an L9 with an outer L4 of three noise
// factors): S/N analysis, main effects, Noise Effects, the noise results, the effects table, one graph, the
// multiple graphs, an interaction of two noise factors, back to the quality characteristic; then the main
// screen's Report > Main Effects prints the control factors as the main-effects screen showed them.
//
// Set KV_KEEP_SCREENS to a folder to keep a picture of every screen the road passes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <cstdlib>

#include "analysis/analysis_screen_fixture.h"
#include "analysis/interaction_severity.h"
#include "analysis/noise/noise_effects.h"
#include "analysis/noise/screens/CA06NoiseResult.h"
#include "analysis/noise/screens/CA07NoiseEffect.h"
#include "analysis/noise/screens/CA07NoiseGraph.h"
#include "analysis/noise/screens/CA07NoiseMultMe.h"
#include "analysis/screens/CA00QualChar.h"
#include "analysis/screens/ME00MainEffectScreen.h"
#include "analysis/screens/ME05InterPlot.h"
#include "core/app_state.h"
#include "core/experiment_file.h"
#include "core/screens/C00MainScreen.h"
#include "core/screens/U01PrintSetup.h"
#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"
#include "platform/chart/chart_model.h"
#include "platform/print/recording_surface.h"
#include "platform/qt/qt_printer_surface.h"
#include "results/screens/RE01Resgrid.h"

namespace kv {
namespace {

void Look(QWidget& w, const char* name) {
    const char* folder = std::getenv("KV_KEEP_SCREENS");
    if (!folder) return;
    QCoreApplication::processEvents();
    w.grab().save(QDir(folder).filePath(QString(name) + ".png"));
}

class NoiseRoad : public test::AnalysisScreenTest {
  protected:
    void SetUp() override {
        AnalysisScreenTest::SetUp();
        ProgramPrinter();  // installed first, so that the recording printer replaces it
        oldPrinter_ = SetPrinter(&paper_);
        oldSetup_ = U01PrintSetup::SetPrinterForTests(&paper_);
        App.AskInitials = 0;
        Rec = ExperimentRecord();
        Rec.OpenLastUsedFile = 0;
        Rec.UseOpenedPath = -1;
        Rec.OpenedPath = std::string(std::getenv("KV_SOURCE_DIR")) + "/data/samples/Molding.kvw";
        ASSERT_TRUE(Readkv4(Rec, *std::make_unique<ExperimentRecord>()));
        ASSERT_EQ(Rec.NumOuterTrials, 4);
    }
    void TearDown() override {
        U01PrintSetup::SetPrinterForTests(oldSetup_);
        SetPrinter(oldPrinter_);
        AnalysisScreenTest::TearDown();
    }

    // Analysis > S/N Analysis from the main screen, smaller is better, up to the main effects.
    ME00MainEffectScreen& RunToMainEffects() {
        Rec.WhichForm = ScreenCode::C00MainScreen;
        ShowByCode<C00MainScreen>(ScreenCode::C00MainScreen).Menu("MnuAnl_SN")->trigger();
        CA00QualChar& qc = ShowByCode<CA00QualChar>(ScreenCode::CA00QualChar);
        qc.OptSmaller->click();
        qc.CmdOk->click();
        ShowByCode<RE01Resgrid>(ScreenCode::RE01Resgrid).CmdOk->click();
        return ShowByCode<ME00MainEffectScreen>(ScreenCode::ME00MainEffectScreen);
    }

    CA06NoiseResult& AskForNoiseEffects(ME00MainEffectScreen& me) {
        EXPECT_TRUE(me.cmdNoise->isEnabled());
        Boxes().Expect("You selected the option to calculate effects of Noise",
                       "Noise Factor Effects Calculation ", vbYes);
        me.cmdNoise->click();
        EXPECT_FALSE(me.IsLoaded());
        return ShowByCode<CA06NoiseResult>(ScreenCode::CA06NoiseResult);
    }

    RecordingSurface paper_;
    Surface* oldPrinter_ = nullptr;
    Surface* oldSetup_ = nullptr;
};

// Condition averages over the nine trials, worked from the file: 12.66 / 9, 13.47 / 9, 12.31 / 9, 14.09 / 9.
// Resin Lot (conditions 1, 2 | 3, 4): 1.45166 | 1.46666; Humidity (1, 3 | 2, 4): 1.38722 | 1.53111; Press
// (1, 4 | 2, 3): 1.48611 | 1.43222.
TEST_F(NoiseRoad, FromTheMainEffectsThroughEveryNoiseScreenAndBack) {
    ME00MainEffectScreen& me = RunToMainEffects();
    Look(me, "me00");
    std::vector<std::string> controlLevels;
    for (int r = 0; r < me.ListedCount(); ++r)
        for (int l = 0; l < 3; ++l) controlLevels.push_back(Cell(me.LevelGrid, r, l));
    const int16_t controlMaxLevels = Rec.MaxLevels;
    ASSERT_EQ(controlMaxLevels, 3);

    CA06NoiseResult& results = AskForNoiseEffects(me);
    Look(results, "ca06");
    EXPECT_EQ(Cell(results.ColGrid, 0, 8), "Trial# 9");
    EXPECT_EQ(Cell(results.RowGrid, 3, 0), "Cond# 4");
    EXPECT_EQ(Cell(results.MainGrid, 3, 0), "1.8");   // trial 1 under condition 4
    EXPECT_EQ(Cell(results.MainGrid, 0, 8), "1.21");  // trial 9 under condition 1
    EXPECT_NEAR(Val(Str(results.ReduceGrid->TextMatrix(0, 0))), 12.66 / 9, 1e-6);
    EXPECT_NEAR(Val(Str(results.ReduceGrid->TextMatrix(3, 0))), 14.09 / 9, 1e-6);
    EXPECT_NEAR(Val(Str(results.LabelGrand->text())), (12.66 + 13.47 + 12.31 + 14.09) / 36, 1e-6);
    EXPECT_TRUE(results.HScroll1->isVisibleTo(&results)) << "nine trials, six shown";
    EXPECT_EQ(results.HScroll1->maximum(), 3);
    EXPECT_FALSE(results.VScroll1->isVisibleTo(&results));
    results.HScroll1->setValue(1);
    EXPECT_EQ(results.MainGrid->LeftCol(), 1);
    EXPECT_EQ(results.ColGrid->LeftCol(), 1) << "the headings follow the table";

    Boxes().Expect("Print?", "Print Confirmation", vbYes);
    results.CmdPrint->click();
    ASSERT_EQ(paper_.DocumentsEnded(), 1);
    EXPECT_NE(paper_.FindText("Experimental Results for Noise Effects"), nullptr);
    EXPECT_NE(paper_.FindText("Trial 9"), nullptr);
    EXPECT_NE(paper_.FindText("Result Averages for Noise factors"), nullptr);

    results.CmdOk->click();
    CA07NoiseEffect& effects = ShowByCode<CA07NoiseEffect>(ScreenCode::CA07NoiseEffect);
    Look(effects, "ca07");
    ASSERT_EQ(effects.ListedCount(), 3);
    const struct {
        const char* factor;
        const char *l1, *l2, *diff;
    } kShown[] = {{" 1  Resin Lot", "1.451 ", "1.466 ", ".015 "},
                  {" 2  Humidity", "1.387 ", "1.531 ", ".144 "},
                  {" 3  Press", "1.486 ", "1.432 ", "-.054 "}};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(Str(effects.FactorGrid->TextMatrix(r, 0)).rfind(kShown[r].factor, 0), 0u) << r;
        EXPECT_EQ(Cell(effects.LevelGrid, r, 0), kShown[r].l1) << r;
        EXPECT_EQ(Cell(effects.LevelGrid, r, 1), kShown[r].l2) << r;
        EXPECT_EQ(Cell(effects.SubGrid, r, 0), kShown[r].diff) << r;
    }
    EXPECT_EQ(effects.LevelGrid->Cols(), 2);
    EXPECT_FALSE(effects.Label4->isVisibleTo(&effects));
    EXPECT_EQ(Str(effects.QCLabel->text()), " Smaller is Better");

    Boxes().Expect("Print?", "Print Confirmation", vbYes);
    effects.cmdPrint->click();
    ASSERT_EQ(paper_.DocumentsEnded(), 2);
    EXPECT_NE(paper_.FindText("Noise Factors"), nullptr);
    EXPECT_NE(paper_.FindText("-.054 "), nullptr);

    // One graph: it opens on the first listed column and steps round the listed ones.
    OnModal<CA07NoiseGraph>([](CA07NoiseGraph& g) {
        Look(g, "ca07graph");
        EXPECT_EQ(g.ColNumLabel->text().toStdString(), "Column (1)");
        EXPECT_EQ(g.NoiseGraphPoints(), 2);
        EXPECT_EQ(g.DataLabel->text().toStdString(), " Average Noise Effects")
            << "not the S/N of the analysis";
        g.CmdUp->click();
        EXPECT_EQ(g.LineGraph->Model().Title, "Average Noise Effects of Humidity");
        g.CmdDown->click();
        g.CmdDown->click();
        EXPECT_EQ(g.NoiseGraphColumn(), 3);
        g.CmdMERet->click();
    });
    effects.CmdPlot->click();

    // The multiple graphs print the report and then exactly the three listed columns.
    OnModal<CA07NoiseMultMe>([this](CA07NoiseMultMe& m) {
        Look(m, "ca07mult");
        EXPECT_EQ(m.Shown(), 3);
        EXPECT_FALSE(m.Command1->isEnabled());
        paper_.Clear();
        Boxes().Expect("Print?", "Print Confirmation", vbYes);
        for (int k = 0; k < 3; ++k) {
            Boxes().Expect("Print?", "Print Confirmation", vbYes);
            OnModal<U01PrintSetup>([](U01PrintSetup& s) { s.CmdAccept->click(); });
        }
        m.Command5->click();
        m.Command3->click();
    });
    effects.cmdMultME->click();
    std::vector<std::string> printedTitles;
    for (const PrintRecord& c : paper_.Records())
        if (c.kind == PrintRecord::Kind::Chart) printedTitles.push_back(c.chart->Title);
    EXPECT_EQ(printedTitles, (std::vector<std::string>{"Average Noise Effects of Resin Lot",
                                                       "Average Noise Effects of Humidity",
                                                       "Average Noise Effects of Press"}));

    // The interaction of two noise factors over the outer array: cells are the condition averages, so
    // SI = |(12.31 - 12.66) - (14.09 - 13.47)| * 50 / (14.09 - 12.31) = 27.24 (cut).
    effects.FactorGrid_DblClick(0);
    OnModal<ME05InterPlot>([](ME05InterPlot& p) {
        Look(p, "me05noise");
        EXPECT_EQ(p.XFactLabel->text().toStdString().rfind("X: Resin Lot", 0), 0u);
        EXPECT_EQ(p.YFactLabel->text().toStdString().rfind("Y: Humidity", 0), 0u);
        EXPECT_EQ(p.SeverityLabel->text().toStdString(), " 27.24%");
        p.CmdOk->click();
    });
    effects.FactorGrid_DblClick(1);
    EXPECT_EQ(Inter.InterColumn1, 0);

    effects.cmdOk->click();
    EXPECT_FALSE(Forms::IsLoaded<CA07NoiseEffect>());
    EXPECT_FALSE(Forms::IsLoaded<CA06NoiseResult>());
    CA00QualChar& qc = ShowByCode<CA00QualChar>(ScreenCode::CA00QualChar);
    qc.CmdCancel->click();

    // The control factors' main effects are as the main-effects screen showed them.
    EXPECT_EQ(Rec.MaxLevels, controlMaxLevels);
    C00MainScreen& main = ShowByCode<C00MainScreen>(ScreenCode::C00MainScreen);
    ASSERT_TRUE(main.Menu("MnuReport_MainEffects")->isEnabled());
    paper_.Clear();
    main.Menu("MnuReport_MainEffects")->trigger();
    ASSERT_EQ(paper_.DocumentsEnded(), 1);
    EXPECT_NE(paper_.FindText("Level 3"), nullptr);
    std::string names;
    for (const PrintRecord& t : paper_.Texts()) names += t.text + "|";
    EXPECT_NE(names.find("Melt Temperature"), std::string::npos);
    EXPECT_EQ(names.find("Resin Lot"), std::string::npos);
    for (const std::string& t : controlLevels) {
        std::string value = t;
        while (!value.empty() && value.back() == ' ') value.pop_back();
        EXPECT_NE(paper_.FindText(value), nullptr) << value;
    }
}

TEST_F(NoiseRoad, CancelOfTheEffectsBringsTheResultsBackAndItsCancelTheMainScreen) {
    App.MathRounding = -1;  // as the program starts
    CA06NoiseResult& results = AskForNoiseEffects(RunToMainEffects());
    EXPECT_EQ(Cell(results.MainGrid, 0, 2), "1.39") << "cut as the decimal shown, not the single below it";
    EXPECT_EQ(Cell(results.ReduceGrid, 0, 0), "1.406");
    results.CmdOk->click();
    CA07NoiseEffect& effects = ShowByCode<CA07NoiseEffect>(ScreenCode::CA07NoiseEffect);
    effects.CmdCancel->click();
    EXPECT_FALSE(effects.IsLoaded());
    CA06NoiseResult& again = ShowByCode<CA06NoiseResult>(ScreenCode::CA06NoiseResult);
    EXPECT_EQ(&again, &results);
    EXPECT_EQ(Cell(again.MainGrid, 3, 0), "1.8") << "as it was";
    again.CmdCancel->click();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    EXPECT_FALSE(again.IsLoaded());

    // A file whose trials hold fewer results than noise conditions: OK says so and stays.
    CA06NoiseResult& short_ = AskForNoiseEffects(RunToMainEffects());
    Rec.NumResultsPerTrial = 3;
    Boxes().Expect(kNoiseResultsMissingText, "Warning!", vbOK);
    short_.CmdOk->click();
    EXPECT_TRUE(short_.isVisible());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::CA06NoiseResult);
}

}  // namespace
}  // namespace kv
