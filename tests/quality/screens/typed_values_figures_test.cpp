// Every screen that shows an average or a standard deviation of values the user typed, with the values typed
// into it as a user types them: the population statistics and the explorer's companion (their column), the
// results screen (its cells, then the analysis's view of the stored results), and Variation Reduction with
// its diagram over those results. Each figure is held to an independent exact computation of the decimals
// typed (fractions, the root to fifty digits), cut to what a screen shows: one quantity, one figure.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/analysis_screen_fixture.h"
#include "analysis/exact_decimal_reference.h"
#include "analysis/screens/CA00QualChar.h"
#include "analysis/screens/CA01AnovaScreen.h"
#include "analysis/screens/ME00MainEffectScreen.h"
#include "analysis/screens/OP00Optimum.h"
#include "core/screens/C00MainScreen.h"
#include "core/screens/screen_registry.h"
#include "platform/print/recording_surface.h"
#include "platform/qt/qt_printer_surface.h"
#include "quality/explorers/screens/L05LossPlotManipX1PopStat.h"
#include "quality/explorers/screens/L05LossPlotManipulations.h"
#include "quality/screens/L04PopStat.h"
#include "quality/screens/V01VarDiagram.h"
#include "quality/screens/V01VariationInput.h"
#include "results/screens/RE01Resgrid.h"

namespace kv {
namespace {

using testing::Rational;

// The average and the deviation as the exact computation gives them: the mean and the root of the variance
// (divisor n - 1) of the decimals typed, each cut as the screens cut (three decimals, or four significant
// digits below .1).
struct Reference {
    Rational mean, deviation;
};
Reference ReferenceOf(const std::vector<std::string>& typed) {
    Rational sum = 0;
    for (const std::string& t : typed) sum += testing::DecimalOf(t);
    const Rational n = static_cast<int64_t>(typed.size());
    const Rational mean = sum / n;
    Rational squares = 0;
    for (const std::string& t : typed)
        squares += (testing::DecimalOf(t) - mean) * (testing::DecimalOf(t) - mean);
    return {mean, testing::SquareRoot(squares / (n - 1))};
}
double ShownValue(const Rational& v) { return std::stod(testing::ShownFigure(v)); }

// A figure a screen shows, read as a number: the text after `after` up to `end` (or the end).
double FigureIn(const std::string& text, const std::string& after = "", char end = '\0') {
    const size_t at = after.empty() ? 0 : text.find(after);
    if (at == std::string::npos) return std::nan("");
    const size_t from = at + after.size();
    const size_t to = end == '\0' ? std::string::npos : text.find(end, from);
    try {
        return std::stod(text.substr(from, to == std::string::npos ? std::string::npos : to - from));
    } catch (const std::exception&) {
        return std::nan("");
    }
}

// What the screens of one road showed: the average and the deviation, by screen.
struct Figures {
    double average = 0, deviation = 0;
};
using ShownBy = std::map<std::string, Figures>;

class TypedValuesFigures : public test::AnalysisScreenTest {
  protected:
    void SetUp() override {
        AnalysisScreenTest::SetUp();
        ProgramPrinter();  // installed once; the recording printer takes its place
        oldPrinter_ = SetPrinter(&printer_);
    }
    void TearDown() override {
        SetPrinter(oldPrinter_);
        AnalysisScreenTest::TearDown();
    }
    static std::string Text(const QLineEdit* box) { return box->text().toStdString(); }

    // The population column: each value typed into its row through the grid's edit box, then Calculate.
    static Figures CalculateColumn(L04PopStat& s, const std::vector<std::string>& typed) {
        s.cmdRest->click();
        s.optQC[1]->click();  // smaller is better: a value of 0 has an MSD
        for (size_t i = 0; i < typed.size(); ++i) {
            s.xgdUserData->SetRow(static_cast<int>(i) + 1);
            s.Text1->setFocus();
            s.Text1->selectAll();
            QTest::keyClicks(s.Text1, QString::fromStdString(typed[i]));
            QTest::keyClick(s.Text1, Qt::Key_Return);
        }
        s.cmdReCalculate->click();
        return {FigureIn(Text(s.txtAverage)), FigureIn(Text(s.txtStDev))};
    }

    // Loss/Savings > Population Statistics, and the loss explorer's "Compute Raw Data Statistics".
    ShownBy PopulationRoads(const std::vector<std::string>& typed) {
        ShownBy shown;
        Rec.WhichForm = ScreenCode::C00MainScreen;
        CaseForms();
        C00MainScreen& main = Forms::Get<C00MainScreen>();
        main.Menu("mnuPopStat")->trigger();
        Pump();
        L04PopStat& s = Next<L04PopStat>(ScreenCode::L04PopStat);
        shown["Population Statistics"] = CalculateColumn(s, typed);
        s.cmdReturn->click();
        Pump();

        L05LossPlotManipulations& explorer = Forms::Get<L05LossPlotManipulations>();
        explorer.Show();
        OnModal<L05LossPlotManipX1PopStat>([&](L05LossPlotManipX1PopStat& p) {
            shown["Population Statistics Computation"] = CalculateColumn(p, typed);
            p.cmdReturn->click();
        });
        explorer.Command2->click();
        EXPECT_TRUE(ModalActionsDone());
        explorer.Unload();
        return shown;
    }

    // An L4 whose results (one a trial) are typed into the results screen, analysed as averages to the
    // optimum, then Variation Reduction from the Loss/Savings menu and its Plot. One factor, in column 1, so
    // that the optimum of smaller is better is the smaller level average, above 0 on data of 0 and more.
    ShownBy ExperimentRoads(const std::vector<std::string>& typed) {
        ShownBy shown;
        static const uint8_t l4[4][3] = {{1, 1, 1}, {1, 2, 2}, {2, 1, 2}, {2, 2, 1}};
        Rec.NumTrials = 4;
        Rec.NumColumns = 3;
        for (int c = 1; c <= 7; ++c) {
            for (int t = 1; t <= 8; ++t) Rec.InnerArray(c, t) = c <= 3 && t <= 4 ? l4[t - 1][c - 1] : 0;
            if (c > 1) {
                Rec.FactorName(c) = "COLUMN UNUSED";
                Rec.LevelDesc(c, 1) = "*UNUSED*";
                Rec.LevelDesc(c, 2) = "";
            }
        }
        for (int t = 1; t <= kMaxTrials; ++t)
            for (int s = 1; s <= kMaxSamples; ++s) Rec.ResultData(s, t) = 0;
        Rec.NumResultsPerTrial = 0;
        Rec.EditMode = "NEW";
        Rec.AnalysisReady = 0;
        Rec.WhichForm = ScreenCode::RE01Resgrid;
        RE01Resgrid& g = ShowByCode<RE01Resgrid>(ScreenCode::RE01Resgrid);
        for (const std::string& t : typed) {
            QTest::keyClicks(g.Text1, QString::fromStdString(t));
            QTest::keyClick(g.Text1, Qt::Key_Return);
        }
        const auto line = [](const QLabel* l) {
            const std::string text = l->text().toStdString();
            return Figures{FigureIn(text, "Avg.=", ','), FigureIn(text, "StDev.=", ')')};
        };
        shown["Results (typed)"] = line(g.lblAvgStDev);
        g.CmdOk->click();
        Pump();
        EXPECT_EQ(Rec.NumResultsPerTrial, 1);

        StartStandardAnalysis(false);
        CA00QualChar& qc = ShowByCode<CA00QualChar>(ScreenCode::CA00QualChar);
        qc.OptSmaller->click();
        qc.CmdOk->click();
        RE01Resgrid& view = ShowByCode<RE01Resgrid>(ScreenCode::RE01Resgrid);
        shown["Results (view)"] = line(view.lblAvgStDev);
        view.CmdOk->click();
        ShowByCode<ME00MainEffectScreen>(ScreenCode::ME00MainEffectScreen).CmdAnova->click();
        ShowByCode<CA01AnovaScreen>(ScreenCode::CA01AnovaScreen).CmdOptimum->click();
        ShowByCode<OP00Optimum>(ScreenCode::OP00Optimum);

        Boxes().Expect("Since the results of the experiments are analyzed using AVERAGE", "", vbOK);
        Rec.WhichForm = ScreenCode::V01VariationInput;
        V01VariationInput& v = ShowByCode<V01VariationInput>(ScreenCode::V01VariationInput);
        shown["Variation Reduction"] = {FigureIn(Text(v.txtAvg1)),
                                        FigureIn(v.lblStDev1->text().toStdString(), "StDev. = ")};
        v.chkSigma->setChecked(true);
        OnModal<V01VarDiagram>([&](V01VarDiagram& d) {
            shown["Variation diagram"] = {FigureIn(Text(d.txtAvgCurrent)), FigureIn(Text(d.txtStdCurrent))};
            d.cmdPrintData->click();
            d.cmdOk->click();
        });
        v.cmdOk->click();
        EXPECT_TRUE(ModalActionsDone());
        // The printed data: the current condition's lines come first.
        const auto printed = [this](const std::string& caption) {
            for (const PrintRecord& t : printer_.Texts(printer_.PageCount()))
                if (t.text.starts_with(caption)) return FigureIn(t.text, caption);
            return std::nan("");
        };
        shown["Variation diagram (printed)"] = {printed("Average =  "), printed("Std Deviation =  ")};
        v.cmdCancel->click();
        Pump();
        return shown;
    }

    RecordingSurface printer_;
    Surface* oldPrinter_ = nullptr;
};

// One row of the table: values as typed, and the average and deviation the exact computation cuts them to.
struct Case {
    std::vector<std::string> typed;
    const char *average, *deviation;
    bool experiment;  // within a single's seven digits, so an experiment takes them as typed
};

void PrintTo(const Case& c, std::ostream* out) {
    for (const std::string& t : c.typed) *out << t << " ";
}

class EveryScreen : public TypedValuesFigures, public ::testing::WithParamInterface<Case> {};

// Each row typed into every screen: the population screens always, the experiment's screens where an
// experiment keeps the values as typed. Every figure shown is the exact one cut; Variation Reduction takes a
// deviation of 0 as a fifth of the average (its own rule).
TEST_P(EveryScreen, ShowsTheExactAverageAndDeviationCut) {
    const Case& c = GetParam();
    const Reference exact = ReferenceOf(c.typed);
    ASSERT_EQ(testing::ShownFigure(exact.mean), c.average) << "the reference";
    ASSERT_EQ(testing::ShownFigure(exact.deviation), c.deviation) << "the reference";
    ShownBy shown = PopulationRoads(c.typed);
    if (c.experiment) {
        const ShownBy experiment = ExperimentRoads(c.typed);
        shown.insert(experiment.begin(), experiment.end());
    }
    EXPECT_EQ(shown.size(), c.experiment ? 7u : 2u);
    for (const auto& [screen, f] : shown) {
        const bool assumed = exact.deviation == 0 && screen.starts_with("Variation");
        EXPECT_EQ(f.average, ShownValue(exact.mean)) << screen;
        EXPECT_EQ(f.deviation, ShownValue(assumed ? Rational(exact.mean / 5) : exact.deviation)) << screen;
    }
}

// The two sets whose deviations lie a hair below a boundary (694.7209999947..., 647.2949999978...: a
// double's root and the doubles' cut showed 694.721 and 647.295), in millionths and in trillions, shifted,
// shifted far and below 0 (the population screens alone: an experiment keeps a result to a single's seven
// digits, and Variation Reduction takes an average below 0 by a rule of its own), and all equal (a deviation
// of exactly 0).
INSTANTIATE_TEST_SUITE_P(
    Values, EveryScreen,
    ::testing::Values(
        Case{{"0", "584.006", "866.505", "1670.851"}, "780.34", "694.72", true},
        Case{{"0", "674.982", "189.172", "1451.097"}, "578.812", "647.294", true},
        Case{{"0", ".000584006", ".000866505", ".001670851"}, ".0007803", ".0006947", true},
        Case{
            {"0", "584006000000", "866505000000", "1670851000000"}, "780340500000", "694720999994.722", true},
        Case{{"1000", "1584.006", "1866.505", "2670.851"}, "1780.34", "694.72", true},
        Case{{"1000000000", "1000000584.006", "1000000866.505", "1000001670.851"},
             "1000000780.34",
             "694.72",
             false},
        Case{{"-5000", "-4415.994", "-4133.495", "-3329.149"}, "-4219.66", "694.72", false},
        Case{{"1234.567", "1234.567", "1234.567", "1234.567"}, "1234.567", "0", true},
        Case{{"98765432.123456", "98765432.123456", "98765432.123456"}, "98765432.123", "0", false}),
    [](const ::testing::TestParamInfo<Case>& c) { return "Row" + std::to_string(c.index + 1); });

}  // namespace
}  // namespace kv
