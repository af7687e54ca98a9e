// The population statistics screen driven from the Loss/Savings menu: the sample data under each quality
// characteristic, gaps, a cell that is no number, 10,000 pasted values, ordering, deleting and resetting,
// the normal distribution it opens, and Return.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <cmath>
#include <random>

#include "core/screens/screen_commands.h"
#include "quality/explorers/screens/L05LossPlotManipX1PopStat.h"
#include "quality/explorers/screens/L05LossPlotManipulations.h"
#include "quality/population_statistics.h"
#include "quality/screens/L03LossCapability.h"
#include "quality/screens/L04NDGRF.h"
#include "quality/screens/L04PopStat.h"
#include "quality/screens/quality_screen_fixture.h"
#include "quality/variation_record.h"

namespace kv {
namespace {

class PopulationScreen : public test::QualityScreenTest {
  protected:
    L04PopStat& Open() { return FromMenu<L04PopStat>("mnuPopStat", ScreenCode::L04PopStat); }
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
    EXPECT_EQ(Results(s), (std::vector<std::string>{"9.162", "0.562", "1.7", " Bigger is Better", " 0.01203",
                                                    "19.196", "671.611", "2.218"}));
    EXPECT_TRUE(s.cmdPlotNormal->isEnabled());
    s.optQC[1]->click();
    Click(s.cmdReCalculate);
    EXPECT_EQ(Text(s.txtMSD), " 84.228");
    EXPECT_EQ(Text(s.txtSNRatio), "-19.255");

    // Nominal: without a value the statistics that need it wait; with one they come.
    s.optQC[2]->click();
    EXPECT_TRUE(s.txtNominal->isEnabled());
    Boxes().Expect("Nominal/Target Value: Please enter the Nominal value before proceeding.",
                   "Data Not Complete", vbOK);
    Click(s.cmdReCalculate);
    EXPECT_EQ(Text(s.txtQCbox), " Nominal is the Best");
    EXPECT_EQ(Text(s.txtSNRatio), "Not Calculated");
    Retype(s.txtNominal, "ten");
    Boxes().Expect("Nominal/Target Value: The nominal value entered is invalid.", "Not A Valid Number", vbOK);
    Click(s.cmdReCalculate);
    Retype(s.txtNominal, "10");
    Click(s.cmdReCalculate);
    EXPECT_EQ(Text(s.txtMSD), " 0.978");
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

// A small spread of large data, typed, on both roads to the statistics (the Loss/Savings menu and the loss
// explorer's companion): the deviation, range and total sum of squares are the spread, not 0 nor a hair
// below it, and data whose decimals cancel average 0.
TEST_F(PopulationScreen, ASmallSpreadOfLargeDataIsShownOnBothScreens) {
    const struct {
        std::vector<QString> typed;
        const char *average, *deviation, *range, *totalSS;
    } cases[] = {
        {{"1000000000001", "1000000000002", "1000000000003"}, "1000000000002", "1", "2", "2"},
        {{"1700000000.001", "1700000000.002", "1700000000.003"}, "1700000000.002", "0.001", "0.002", "2E-06"},
        {{"100000000.002", "100000000.004", "100000000.006"}, "100000000.004", "0.002", "0.004", "8E-06"},
        {{"1000000000000.001", "1000000000000.002", "1000000000000.006"},
         "1000000000000.003",
         "0.002645",
         "0.005",
         "1.4E-05"},
        {{"-1700000000.001", "0", "1700000000.001"},
         "0",
         "1700000000.001",
         "3400000000.002",
         "5.7800000000068E+18"},
    };
    const auto expectShown = [&](L04PopStat& s, const std::string& screen) {
        s.optQC[1]->click();
        for (const auto& c : cases) {
            Click(s.cmdRest);
            for (size_t i = 0; i < c.typed.size(); ++i)
                s.xgdUserData->SetTextMatrix(static_cast<int>(i) + 1, 1, c.typed[i]);
            s.Text1->Reload();
            Click(s.cmdReCalculate);
            const std::string what = screen + ": " + c.typed[0].toStdString();
            EXPECT_EQ(Text(s.txtAverage), c.average) << what;
            EXPECT_EQ(Text(s.txtStDev), c.deviation) << what;
            EXPECT_EQ(Text(s.txtRange), c.range) << what;
            EXPECT_EQ(Text(s.txtTotalSS), c.totalSS) << what;
        }
    };
    expectShown(Open(), "L04PopStat");
    L05LossPlotManipulations& explorer = Forms::Get<L05LossPlotManipulations>();
    explorer.Show();
    OnModal<L05LossPlotManipX1PopStat>([&](L05LossPlotManipX1PopStat& p) {
        expectShown(p, "L05LossPlotManipX1PopStat");
        p.cmdReturn->click();
    });
    explorer.Command2->click();
    EXPECT_TRUE(ModalActionsDone());
}

// 10,000 values pasted as a spreadsheet column, near 50 and a million higher: the screen shows what a
// two-pass sum in long double gives, each figure cut to three decimals.
TEST_F(PopulationScreen, TenThousandPastedValues) {
    L04PopStat& s = Open();
    s.optQC[2]->click();
    for (double shift : {0.0, 1e6}) {
        std::mt19937 gen(7);
        std::normal_distribution<double> normal(50, 3);
        QString column;
        std::vector<double> y;
        for (int i = 0; i < 10000; ++i) {
            const double v = std::round(normal(gen) * 1000) / 1000 + shift;
            y.push_back(v);
            column += QString::number(v, 'f', 3) + "\r\n";
        }
        Click(s.cmdRest);
        Retype(s.txtNominal, QString::number(50 + shift, 'f', 0));
        QApplication::clipboard()->setText(column);
        s.Text1->setFocus();
        QTest::keyClick(s.Text1, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(s.Rows(), 10000);
        Click(s.cmdReCalculate);

        const long double n = y.size();
        long double sum = 0, lo = y[0], hi = y[0];
        for (double v : y) {
            sum += v;
            lo = std::min<long double>(lo, v);
            hi = std::max<long double>(hi, v);
        }
        const long double mean = sum / n;
        long double ss = 0;
        for (double v : y) ss += (v - mean) * (v - mean);
        const long double msd = (mean - 50 - shift) * (mean - 50 - shift) + ss / n;
        // A figure shown cut to three decimals lies within a thousandth below the exact one.
        auto expectCut = [&](const QLineEdit* box, long double exact) {
            const long double shown = std::stold(Text(box));
            EXPECT_LE(shown, exact + 1e-9L) << box->objectName().toStdString() << " " << shift;
            EXPECT_GT(shown, exact - 0.001L - 1e-9L) << box->objectName().toStdString() << " " << shift;
        };
        expectCut(s.txtAverage, mean);
        expectCut(s.txtStDev, std::sqrt(ss / (n - 1)));
        expectCut(s.txtRange, hi - lo);
        expectCut(s.txtMSD, msd);
        expectCut(s.txtSNRatio, -10 * std::log10(msd));
        expectCut(s.txtTotalSS, ss);
    }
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
    Boxes().Expect(
        "Average: the normal distribution can only be drawn for an average above 0. The average is -4.",
        "Normal Distribution", vbOK);
    Click(s.cmdPlotNormal);
    EXPECT_FALSE(Forms::IsLoaded<L04NDGRF>());

    Click(s.cmdReturn);
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    EXPECT_EQ(LossInputKeep, 0);
}

// Values too large or too small for their squares are refused with their row, and the figures shown stay
// finite; so is a nominal of that size.
TEST_F(PopulationScreen, HugeAndTinyValuesAreToldByRow) {
    L04PopStat& s = Open();
    for (const char* value : {"1e-320", "1e308"}) {
        Click(s.cmdRest);
        TypeInto(s, 1, value);
        TypeInto(s, 2, value);
        Boxes().Expect(std::string("Row 1 holds ") + value, "Cannot Calculate", vbOK);
        Click(s.cmdReCalculate);
        Boxes().Verify();
        for (const std::string& t : Results(s)) {
            EXPECT_EQ(t.find("NaN"), std::string::npos) << value;
            EXPECT_EQ(t.find("Inf"), std::string::npos) << value;
        }
    }
    Click(s.cmdRest);
    TypeInto(s, 1, "9.5");
    TypeInto(s, 2, "8.3");
    s.optQC[2]->click();
    Retype(s.txtNominal, "1e308");
    Boxes().Expect("The nominal value holds 1e308", "Not A Valid Number", vbOK);
    Click(s.cmdReCalculate);
    Boxes().Verify();
    EXPECT_EQ(Text(s.txtMSD), "Not Calculated");
}

// The close box leaves as Return does: the main screen follows, not the population screen again.
TEST_F(PopulationScreen, CloseBoxLeavesAsReturnDoes) {
    L04PopStat& s = Open();
    LossInputKeep = 1;
    s.close();
    EXPECT_FALSE(s.IsLoaded());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    EXPECT_EQ(LossInputKeep, 0);
}

// The loss and capability screen's Plot Normal Distribution reaches the diagram by its command. Values with
// no curve to draw are refused naming the box, and no diagram opens: a deviation of 0 or one vanishing
// beside the average, an average too small for its frequencies to be numbers.
TEST_F(PopulationScreen, FromTheLossAndCapabilityScreenValuesWithoutACurveAreRefused) {
    ASSERT_TRUE(HasScreenCommand(kNormalDistributionCommand));
    L03LossCapability& lc = FromMenu<L03LossCapability>("Loss_Statistics", ScreenCode::L03LossCapability);
    // A typed value below full precision is refused as it is read, quoted as typed.
    struct Case {
        const char *avg, *sd, *told, *caption;
    } cases[] = {
        {"5", "0", "Std. Deviation: 0 is no spread beside the average 5.", "Normal Distribution"},
        {"80", "1e-320", "Std. Deviation: \"1e-320\" is too small", "Loss and Capability Statistics"},
        {"1e-320", "10", "Average: \"1e-320\" is too small", "Loss and Capability Statistics"},
        {"1e-300", "10", "Average: an average of 1E-300 is too close to 0", "Normal Distribution"},
    };
    lc.txtTarget->setText("70");
    for (const Case& c : cases) {
        lc.txtAvg->setText(c.avg);
        lc.txtStDev->setText(c.sd);
        Boxes().Expect(c.told, c.caption, vbOK);
        Click(lc.Command4);
        Boxes().Verify();
        EXPECT_FALSE(Forms::IsLoaded<L04NDGRF>()) << c.avg << " " << c.sd;
    }
    lc.txtAvg->setText("80");
    lc.txtStDev->setText("10");
    OnModal<L04NDGRF>([&](L04NDGRF& d) {
        EXPECT_EQ(Text(d.txtAVg), "Average  =  80");
        EXPECT_EQ(Text(d.txtStDev), "Std.Dev. =  10");
        EXPECT_EQ(Text(d.txtTarget), "Target    =  70");
        EXPECT_EQ(d.Pesgraph1->Model().MarkerLines.size(), 1u);
        d.Command1->click();
    });
    Click(lc.Command4);
    EXPECT_TRUE(ModalActionsDone());
    EXPECT_TRUE(lc.IsLoaded());
}

// Bigger is better has no MSD for a value of 0: refused naming its row, as the analysis refuses it, and the
// S/N boxes are not calculated; average and deviation stand.
TEST_F(PopulationScreen, BiggerIsBetterRefusesAZeroByItsRow) {
    L04PopStat& s = Open();
    TypeInto(s, 1, "5");
    TypeInto(s, 2, "0");
    TypeInto(s, 3, "7");
    s.optQC[0]->click();
    Boxes().Expect("Row 2 holds 0: a Bigger is Better characteristic has no MSD", "Cannot Calculate", vbOK);
    Click(s.cmdReCalculate);
    Boxes().Verify();
    EXPECT_EQ(Text(s.txtAverage), "4");
    EXPECT_EQ(Text(s.txtMSD), "Not Calculated");
    EXPECT_EQ(Text(s.txtSNRatio), "Not Calculated");
    // Smaller is better takes the same 0.
    s.optQC[1]->click();
    Click(s.cmdReCalculate);
    EXPECT_NE(Text(s.txtMSD), "Not Calculated");
}

// Shown by its code rather than over an opener, the diagram hands back to the main screen on Return.
TEST_F(PopulationScreen, NormalDiagramByItsCodeReturnsToTheMainScreen) {
    Var.VarAvgCurrent = 9.162;
    Var.VarStDevCurrent = 0.562;
    Rec.WhichForm = ScreenCode::L04NDGRF;
    L04NDGRF& d = Next<L04NDGRF>(ScreenCode::L04NDGRF);
    EXPECT_EQ(d.Pesgraph1->Model().NumPoints(), 500);
    Click(d.Command1);
    EXPECT_FALSE(d.IsLoaded());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
}

}  // namespace
}  // namespace kv
