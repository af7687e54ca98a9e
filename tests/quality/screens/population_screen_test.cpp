// The population statistics screen driven from the Loss/Savings menu: the sample data under each quality
// characteristic, gaps, a cell that is no number, 10,000 pasted values, ordering, deleting and resetting,
// the normal distribution it opens, and Return.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <cmath>
#include <random>

#include "core/screens/screen_commands.h"
#include "quality/number_texts.h"
#include "quality/population_statistics.h"
#include "quality/screens/L04NDGRF.h"
#include "quality/screens/L04PopStat.h"
#include "quality/screens/quality_screen_fixture.h"
#include "quality/variation_record.h"

namespace kv {
namespace {

class PopulationScreen : public test::QualityScreenTest {
  protected:
    L04PopStat& Open() { return FromMenu<L04PopStat>("mnuPopStat", kPopStatCode); }
    // Types a value into a row through the grid's edit box, as a user does.
    static void TypeInto(L04PopStat& s, int row, const QString& text) {
        s.xgdUserData->SetRow(row);
        Retype(s.Text1, text);
        QTest::keyClick(s.Text1, Qt::Key_Return);
    }
    static std::vector<std::string> Results(L04PopStat& s) {
        return {Text(s.txtAverage), Text(s.txtStDev),   Text(s.txtRange),  Text(s.txtQCbox),
                Text(s.txtMSD),     Text(s.txtSNRatio), Text(s.txtCFtoSS), Text(s.txtTotalSS)};
    }
};

TEST_F(PopulationScreen, SampleDataUnderEachCharacteristic) {
    L04PopStat& s = Open();
    EXPECT_FALSE(s.cmdPlotNormal->isEnabled());
    EXPECT_FALSE(s.cmdPrint->isEnabled());
    EXPECT_FALSE(s.txtNominal->isEnabled());
    Click(s.Command1);
    Click(s.cmdReCalculate);
    EXPECT_EQ(Results(s), (std::vector<std::string>{"9.162", "0.562", "1.7", " Bigger is Better", " .01203",
                                                    "19.196", "671.611", "2.218"}));
    EXPECT_TRUE(s.cmdPlotNormal->isEnabled());
    s.optQC[1]->click();
    Click(s.cmdReCalculate);
    EXPECT_EQ(Text(s.txtMSD), " 84.228");
    EXPECT_EQ(Text(s.txtSNRatio), "-19.255");

    // Nominal: without a value the statistics that need it wait; with one they come.
    s.optQC[2]->click();
    EXPECT_TRUE(s.txtNominal->isEnabled());
    Boxes().Expect("Please enter the Nominal value before proceeding.", "Data Not Complete", vbOK);
    Click(s.cmdReCalculate);
    EXPECT_EQ(Text(s.txtQCbox), " Nominal is the Best");
    EXPECT_EQ(Text(s.txtSNRatio), "Not Calculated");
    Retype(s.txtNominal, "ten");
    Boxes().Expect("The nominal value entered is invalid.", "Not A Valid Number", vbOK);
    Click(s.cmdReCalculate);
    Retype(s.txtNominal, "10");
    Click(s.cmdReCalculate);
    EXPECT_EQ(Text(s.txtMSD), " .978");
    EXPECT_EQ(Text(s.txtSNRatio), "0.093");
}

TEST_F(PopulationScreen, GapsCloseAndACellThatIsNoNumberStopsWithItsRow) {
    L04PopStat& s = Open();
    TypeInto(s, 1, "4");
    TypeInto(s, 3, "6");
    TypeInto(s, 5, "8");
    Click(s.cmdReCalculate);
    EXPECT_EQ(s.Value(2), "6");
    EXPECT_EQ(s.Value(3), "8");
    EXPECT_EQ(Text(s.txtAverage), "6");
    EXPECT_EQ(Text(s.txtStDev), "2");

    TypeInto(s, 2, "6,5");
    const std::vector<std::string> before = Results(s);
    Boxes().Expect(
        "Row 2 holds \"6,5\", which is not a number. Correct it or delete the cell, then try again.",
        "Cannot Calculate", vbOK);
    Click(s.cmdReCalculate);
    EXPECT_EQ(Results(s), before);  // no box half updated
    EXPECT_EQ(s.Value(2), "6,5");   // nor the text changed

    // All zeros under smaller is better: no S/N, the range still shown.
    Click(s.cmdRest);
    EXPECT_EQ(Text(s.txtAverage), "Not Calculated");
    EXPECT_FALSE(s.cmdPlotNormal->isEnabled());
    TypeInto(s, 1, "0");
    TypeInto(s, 2, "0");
    s.optQC[1]->click();
    Boxes().Expect("MSD = 0. Cannot calculate S/N Ratio", "Cannot Proceed", vbOK);
    Click(s.cmdReCalculate);
    EXPECT_EQ(Text(s.txtRange), "0");
    EXPECT_EQ(Text(s.txtSNRatio), "Not Calculated");

    Click(s.cmdRest);
    Boxes().Expect("Please eneter data before calculating", "Cannot Calculate", vbOK);
    Click(s.cmdReCalculate);
}

TEST_F(PopulationScreen, OrderDeleteAndOneValue) {
    L04PopStat& s = Open();
    TypeInto(s, 1, "3");
    TypeInto(s, 3, "1");
    TypeInto(s, 4, "2");
    Click(s.cmdOrderData);
    EXPECT_EQ((std::vector<std::string>{s.Value(1), s.Value(2), s.Value(3), s.Value(4)}),
              (std::vector<std::string>{"1", "2", "3", ""}));
    s.xgdUserData->SetRow(2);
    Click(s.cmdDeleteCell);
    EXPECT_EQ(s.Value(2), "");
    Click(s.cmdReCalculate);
    EXPECT_EQ(s.Value(2), "3");
    EXPECT_EQ(Text(s.txtAverage), "2");

    Click(s.cmdRest);
    TypeInto(s, 1, "7");
    Click(s.cmdReCalculate);
    EXPECT_EQ(Text(s.txtStDev), "Not Calculated");
    EXPECT_FALSE(s.cmdPlotNormal->isEnabled());
    EXPECT_EQ(Text(s.txtTotalSS), "0");
}

// 10,000 values pasted as a spreadsheet column, a million from 0: the screen shows what a two-pass sum in
// long double gives.
TEST_F(PopulationScreen, TenThousandPastedValues) {
    L04PopStat& s = Open();
    std::mt19937 gen(7);
    std::normal_distribution<double> normal(1e6 + 50, 3);
    QString column;
    std::vector<double> y;
    for (int i = 0; i < 10000; ++i) {
        const double v = std::round(normal(gen) * 1000) / 1000;
        y.push_back(v);
        column += QString::number(v, 'f', 3) + "\r\n";
    }
    QApplication::clipboard()->setText(column);
    s.Text1->setFocus();
    QTest::keyClick(s.Text1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(s.Rows(), 10000);
    Click(s.cmdReCalculate);
    long double sum = 0;
    for (double v : y) sum += v;
    const long double mean = sum / y.size();
    long double ss = 0;
    for (double v : y) ss += (v - mean) * (v - mean);
    const double sd = static_cast<double>(std::sqrt(ss / (y.size() - 1)));
    EXPECT_EQ(Text(s.txtAverage), PlainCut3(static_cast<double>(mean), 1e6));
    EXPECT_EQ(Text(s.txtStDev), PlainCut3(sd, 1e6));
    EXPECT_NEAR(std::stod(Text(s.txtStDev)), 3, 0.1);
    EXPECT_EQ(Text(s.txtTotalSS), PlainCut3(static_cast<double>(ss), 1e10));
}

// The diagram of the computed average and deviation; the experiment's own target is left alone.
TEST_F(PopulationScreen, NormalDistributionOfTheSampleData) {
    Rec.TargetValue = 42;
    L04PopStat& s = Open();
    Click(s.Command1);
    Click(s.cmdReCalculate);
    bool shown = false;
    OnModal<L04NDGRF>([&](L04NDGRF& d) {
        shown = true;
        EXPECT_EQ(Text(d.txtAVg), "Average  =  9.162");
        EXPECT_EQ(Text(d.txtStDev), "Std.Dev. =  .562");
        EXPECT_EQ(Text(d.txtTarget), "Target    =  0");
        const ChartModel& m = d.Pesgraph1->Model();
        EXPECT_EQ(m.NumPoints(), 500);
        EXPECT_TRUE(m.MarkerLines.empty());  // a target of 0 lies far off the curve
        d.cmdPrint->click();
        d.Command1->click();
    });
    Click(s.cmdPlotNormal);
    EXPECT_TRUE(shown);
    EXPECT_FLOAT_EQ(Rec.TargetValue, 42);
    ASSERT_EQ(printer_.Charts().size(), 1u);
    EXPECT_EQ(printer_.Charts()[0].chart->Title, "Normal Distribution");

    // A negative average has no diagram.
    Click(s.cmdRest);
    TypeInto(s, 1, "-3");
    TypeInto(s, 2, "-5");
    Click(s.cmdReCalculate);
    Boxes().Expect("The normal distribution can only be drawn for an average above 0. The average is -4.",
                   "Cannot Plot", vbOK);
    Click(s.cmdPlotNormal);
    EXPECT_FALSE(Forms::IsLoaded<L04NDGRF>());

    Click(s.cmdReturn);
    EXPECT_EQ(Rec.WhichForm, kMainScreenCode);
    EXPECT_EQ(LossInputKeep, 0);
}

// The loss and capability screen reaches the diagram by its command; a deviation of 0 shows the example.
TEST_F(PopulationScreen, NormalDiagramCommandWithAZeroDeviation) {
    ASSERT_TRUE(HasScreenCommand(kNormalDistributionCommand));
    Var.VarAvgCurrent = 5;
    Var.VarStDevCurrent = 0;
    Var.VarTarget = 70;
    OnModal<L04NDGRF>([&](L04NDGRF& d) {
        EXPECT_EQ(Text(d.txtAVg), "Average  =  80");
        EXPECT_EQ(Text(d.txtStDev), "Std.Dev. =  10");
        EXPECT_EQ(Text(d.txtTarget), "Target    =  70");
        d.Command1->click();
    });
    RunScreenCommand(kNormalDistributionCommand);
    EXPECT_TRUE(ModalActionsDone());
}

}  // namespace
}  // namespace kv
