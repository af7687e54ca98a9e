// The screens shown from the optimum screen: the estimate at a chosen condition, the confidence-level dialog
// and the confidence interval with its bound back-transformations, and the optimum's back-transformation.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "analysis/back_transform.h"
#include "analysis/optimum_screen_fixture.h"
#include "analysis/pooling.h"
#include "analysis/screens/OP00OptimumCI.h"
#include "analysis/screens/OP03CITransfrmL.h"
#include "analysis/screens/OP03OptTransform.h"
#include "analysis/screens/Op01ConfLev.h"
#include "analysis/screens/Op01Estimate.h"
#include "analysis/screens/Op02EstTransform.h"
#include "analysis/trial_values.h"
#include "core/sample_experiments.h"
#include "core/screens/shared_state.h"
#include "platform/basic/conversions.h"
#include "platform/basic/typed_numbers.h"
#include "platform/print/recording_surface.h"
#include "platform/qt/controls.h"
#include "platform/qt/drawn_text.h"
#include "platform/qt/qt_printer_surface.h"

#ifdef KV_HAVE_BOOST_MATH
#include <boost/math/distributions/fisher_f.hpp>
#endif

namespace kv {
namespace {

using OptimumDialogs = test::OptimumScreenTest;

std::string Trim(const std::string& s) { return TrimStr(s); }

// The number after the last "=" or "+/-" of a drawn line.
double LastNumber(const std::string& line) {
    const size_t at =
        std::max(line.rfind('='), line.rfind("+/-") == std::string::npos ? 0 : line.rfind("+/-") + 2);
    return Val(line.substr(at + 1));
}

// Column 7 pooled: the optimum lists columns 1, 2 and 4; the estimate lists all four at their optimum levels
// and adds their contributions uncut (2.40625 + 1.53125 + 2.28125 + 0.78125 = 7). Typing a level changes the
// row and the labels at once; a level the column does not have beeps and changes nothing.
TEST_F(OptimumDialogs, EstimateAtAChosenConditionLeavesTheOptimumAsItWas) {
    PoolColumn(Rec, Ana, 7);
    OP00Optimum& s = Open();
    ASSERT_EQ(Text(s.ExpResLabel->text()), "23");
    const double expected = Rec.ExpectedResult;

    OnModal<Op01Estimate>([this](Op01Estimate& e) {
        EXPECT_EQ(Cell(e.FactorGrid, 3), "7 F7") << "pooled factors are listed here";
        EXPECT_EQ(Text(e.TotContrLabel->text()), "7");
        EXPECT_EQ(Text(e.ExpResLabel->text()), "23.781");

        QTest::keyClick(e.InputText, '1');  // column 1 at level 1: 14.375 - 16.78125
        EXPECT_EQ(Cell(e.LevelGrid, 0), "   1");
        EXPECT_EQ(Cell(e.LvlNameGrid, 0), " 1");
        EXPECT_EQ(Cell(e.ContribGrid, 0), "-2.407 ");
        EXPECT_EQ(Text(e.TotContrLabel->text()), " 2.187");
        EXPECT_EQ(Text(e.ExpResLabel->text()), " 18.968");

        for (int i = 0; i < 3; ++i) QTest::keyClick(e.InputText, Qt::Key_Down);
        EXPECT_EQ(e.CurrentRow, 3);
        const int beeps = ScreenBeepCount();
        QTest::keyClick(e.InputText, '3');  // a two-level column
        QTest::keyClick(e.InputText, Qt::Key_Backspace);
        EXPECT_EQ(ScreenBeepCount(), beeps + 2);
        EXPECT_EQ(Cell(e.LevelGrid, 3), "   1");
        QTest::keyClick(e.InputText, '0');  // leaves column 7 out
        EXPECT_EQ(Cell(e.LvlNameGrid, 3), " ********");
        EXPECT_EQ(Cell(e.ContribGrid, 3), "*****");
        EXPECT_EQ(Text(e.TotContrLabel->text()), " 1.406");
        EXPECT_EQ(Text(e.ExpResLabel->text()), " 18.187");

        // Its back-transformation starts from its own expected result as its label shows it.
        OnModal<Op02EstTransform>([](Op02EstTransform& t) {
            Pump();  // drawn when it becomes active
            EXPECT_EQ(t.Result().SNValue, 18.187f);
            EXPECT_EQ(t.Drawn().TextAt(1300), "       S/N   =  -10 Log (MSD)   = 18.187");
            t.CmdOk->click();
        });
        e.CmdTrans->click();

        // Minimised, it takes the optimum screen along; restored, it brings it back.
        e.SetWindowState(vbMinimized);
        Pump();
        EXPECT_EQ(Forms::Get<OP00Optimum>().WindowState(), vbMinimized);
        e.SetWindowState(vbNormal);
        Pump();
        EXPECT_EQ(Forms::Get<OP00Optimum>().WindowState(), vbNormal);
        e.CmdOk->click();
    });
    s.CmdEstimate->click();
    ASSERT_TRUE(ModalActionsDone());

    EXPECT_EQ(Text(s.ExpResLabel->text()), "23");
    EXPECT_EQ(Cell(s.LevelGrid, 0), "   2");
    EXPECT_EQ(Opt.OptimumLevel(1), 2);
    EXPECT_DOUBLE_EQ(Opt.Contribution(1), 2.40625);
    EXPECT_DOUBLE_EQ(Rec.ExpectedResult, expected);
    EXPECT_EQ(Opt.OptRowCount, 3);
    EXPECT_EQ(Rec.OptPrintRows(1).LevelText, "   1") << "the estimate stores what it showed";
    EXPECT_EQ(Rec.OptPrintRows(7).FactorText, "") << "a pooled column is not stored";
    s.Store_For_Printing();
    EXPECT_EQ(Rec.OptPrintRows(1).LevelText, "   2");
}

// Typing into the level box: the whole default is replaced, digits and one point, as many as are typed; OK
// hands the level on, or refuses one of 100 or more naming the box; Cancel -1.
TEST_F(OptimumDialogs, ConfidenceLevelBoxFiltersItsKeys) {
    OnModal<Op01ConfLev>([](Op01ConfLev& d) {
        EXPECT_EQ(d.Text1->text(), "90.00");
        EXPECT_EQ(d.Text1->selectedText(), "90.00");
        QTest::keyClicks(d.Text1, "9x9..9995");
        EXPECT_EQ(d.Text1->text(), "99.9995");
        d.cmdOk->click();
    });
    Forms::Get<Op01ConfLev>().Show(vbModal);
    EXPECT_FLOAT_EQ(Opt.CIConfidenceLevel, 99.9995f);

    Boxes().Expect(
        "Confidence Level (C.L.): \"100\" is too large: a confidence level is a percent below 100. Enter a "
        "smaller level.",
        "Invalid", vbOK);
    OnModal<Op01ConfLev>([](Op01ConfLev& d) {
        EXPECT_EQ(d.Text1->text(), "90.00") << "every opening starts from the default";
        d.Text1->clear();
        QTest::keyClicks(d.Text1, "100");
        EXPECT_EQ(d.Text1->text(), "100");
        d.cmdOk->click();
        EXPECT_TRUE(d.isVisible()) << "the user stays with the level as typed";
        EXPECT_EQ(d.Text1->text(), "100");
        d.cmdCancel->click();
    });
    Forms::Get<Op01ConfLev>().Show(vbModal);
    EXPECT_FLOAT_EQ(Opt.CIConfidenceLevel, -1);
}

#ifdef KV_HAVE_BOOST_MATH
// At 95 %: F(1, 3) from the F distribution, Ve = 35.7109375 / 3, Ne = 8 / (1 + 4); the interval is centred on
// the expected result as the optimum's label shows it (23.781, of 23.78125). The low bound goes to its
// back-transformation as this screen shows it.
TEST_F(OptimumDialogs, ConfidenceIntervalFromTheOptimumScreen) {
    OP00Optimum& s = Open();
    const double ve = Ana.ErrorVariance;
    const double f = boost::math::quantile(boost::math::fisher_f(1, 3), 0.95);
    const double ci = std::sqrt(f * (35.7109375 / 3) / 1.6);

    OnModal<Op01ConfLev>([](Op01ConfLev& d) {
        QTest::keyClicks(d.Text1, "95");
        d.cmdOk->click();
    });
    OnModal<OP00OptimumCI>([&](OP00OptimumCI& w) {
        Pump();  // drawn when it becomes active
        const DrawnText& d = w.Drawn();
        EXPECT_EQ(d.TextAt(1000), "Expression :   C.I. = sqr. Root((F(1,n2) * Ve) / Ne)");
        ASSERT_GT(d.TextAt(1300).size(), 21u);
        EXPECT_NEAR(Val(d.TextAt(1300).substr(21)), f, 0.0005);
        EXPECT_EQ(d.TextAt(1600), std::string(13, ' ') + "n1  = 1  Error DOF,   n2 = 3");
        EXPECT_NEAR(LastNumber(d.TextAt(1800)), 35.7109375 / 3, 0.00005);
        EXPECT_EQ(d.TextAt(2000), std::string(13, ' ') + "Ne  =    Effective Number of Replications = 1.6");
        EXPECT_EQ(d.TextAt(2200), std::string(13, ' ') + "[Factor DOF's Included in the Estimate    = 4]");
        EXPECT_EQ(d.TextAt(2500), "Confidence Level      =  95");
        EXPECT_NEAR(LastNumber(d.TextAt(2700)), ci, 0.0005);
        EXPECT_EQ(d.TextAt(3100).rfind("Expected Results at Optimum  =  23.781   +/-   ", 0), 0u);
        const DrawnItem& bounds = d.Strokes().back();
        EXPECT_GT(bounds.X, 400);
        EXPECT_GT(bounds.Y, 3100);
        EXPECT_NE(bounds.Text.find("Low Value = "), std::string::npos);
        const std::string low =
            bounds.Text.substr(bounds.Text.find('=') + 1, bounds.Text.find(',') - bounds.Text.find('=') - 1);
        EXPECT_NEAR(Val(low), 23.781 - ci, 0.0005);

        ASSERT_TRUE(w.CmdTransformLow->isEnabled());
        OnModal<OP03CITransfrmL>([&](OP03CITransfrmL& t) {
            Pump();
            EXPECT_EQ(Ana.SNValue, static_cast<float>(Val(low)));
            EXPECT_EQ(t.Drawn().TextAt(1300), "       S/N   =  -10 Log (MSD)   = " + Trim(low));
            t.CmdOk->click();
        });
        w.CmdTransformLow->click();
        w.cmdOk->click();
    });
    s.CmdCi->click();
    ASSERT_TRUE(ModalActionsDone());
    EXPECT_FLOAT_EQ(Opt.CIStatus, 1.11f);
    EXPECT_FLOAT_EQ(Ana.ColumnConfidence, 1.3f);
    EXPECT_DOUBLE_EQ(Ana.ErrorVariance, ve) << "the ANOVA's values are not touched";
}
#endif

// No error DOF: refused before the dialog. A cancelled dialog: nothing. An error variance of 0: a message
// instead of an invented interval, and no screen.
TEST_F(OptimumDialogs, ConfidenceIntervalRefusals) {
    OP00Optimum& s = Open();
    const int16_t dof = Rec.ErrorDOF;
    Rec.ErrorDOF = 0;
    Boxes().Expect("The error degrees of freedom must be a positive integer before C.I. can be calculated.",
                   "Calculation not possible", vbOK);
    s.CmdCi->click();
    Boxes().Verify();

    Rec.ErrorDOF = dof;
    OnModal<Op01ConfLev>([](Op01ConfLev& d) { d.close(); });
    s.CmdCi->click();
    EXPECT_FLOAT_EQ(Opt.CIConfidenceLevel, -1);

    Ana.ErrorVariance = 0;
    OnModal<Op01ConfLev>([](Op01ConfLev& d) { d.cmdOk->click(); });
    Boxes().Expect("The error variance is 0", "Calculation not possible", vbOK);
    s.CmdCi->click();
    Boxes().Verify();
    EXPECT_FALSE(Forms::IsLoaded<OP00OptimumCI>());
    EXPECT_FLOAT_EQ(Opt.CIStatus, 0);
    EXPECT_EQ(Ana.ErrorVariance, 0);
    EXPECT_TRUE(ModalActionsDone());
}

// The optimum's Transform turns the expected S/N into units as the optimum's label shows it (23.781, of
// 23.78125): bigger is better, y = 10^(S/N / 20). For a nominal characteristic the target stands on the
// heading's line, in white.
TEST_F(OptimumDialogs, OptimumTransformStartsFromTheLabelsFigure) {
    OP00Optimum& s = Open();
    ASSERT_TRUE(s.CmdTrans->isEnabled());
    OnModal<OP03OptTransform>([](OP03OptTransform& t) {
        Pump();
        const DrawnText& d = t.Drawn();
        EXPECT_EQ(d.TextAt(1000), "Estimate of expected results from S/N ratio ");
        EXPECT_EQ(t.Result().SNValue, 23.781f);
        EXPECT_EQ(d.TextAt(1300), "       S/N   =  -10 Log (MSD)   = 23.781");
        // The lines under the S/N line, in order, each at least a line of the font below the one before.
        std::vector<const Stroke*> lines;
        for (const Stroke& k : d.Strokes())
            if (k.Kind == StrokeKind::Text && k.Y > 1300) lines.push_back(&k);
        ASSERT_EQ(lines.size(), 9u);
        for (size_t i = 1; i < lines.size(); ++i)
            EXPECT_GE(lines[i]->Y - lines[i - 1]->Y, TextHeightTwips(DrawingFont())) << lines[i]->Text;
        EXPECT_EQ(lines[1]->Text, " where ");
        EXPECT_EQ(lines[2]->Text, "       MSD = [(1/y1)^2 + (1/y2)^2 + ... + (1/yn)^2] / n");
        EXPECT_NEAR(Val(lines[7]->Text.substr(14)), std::pow(10.0, 23.781 / 20), 0.0005);
        EXPECT_EQ(lines[8]->Text, "       (Based on S/N = 23.781 at optimum)");
        EXPECT_TRUE(t.CmdPrint->isEnabled());
        t.CmdOk->click();
    });
    s.CmdTrans->click();

    Rec.QCType = 1;
    Rec.TargetValue = 10;
    OnModal<OP03OptTransform>([](OP03OptTransform& t) {
        Pump();
        const DrawnItem* target = t.Drawn().Find("10");
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->Y, 1000);
        EXPECT_EQ(target->Color, ToRgb(Qt::white));
        EXPECT_EQ(t.Drawn().Find("Target Value : Yo = ")->Y, 1000);
        t.CmdCancel->click();
    });
    s.CmdTrans->click();
    EXPECT_TRUE(ModalActionsDone());
}

// A bound whose MSD no single holds (S/N -400 dB): the derivation writes the MSD as its power of ten above
// the refusal, and no line of the screen or of its page shows Inf.
TEST_F(OptimumDialogs, ABoundBeyondWhatAnMSDHoldsIsWrittenWithoutInfinity) {
    Rec.QCType = 2;
    Ana.SNValue = -400;
    App.AskInitials = 0;
    ProgramPrinter();  // installed once; the recording printer takes its place
    RecordingSurface printer;
    Surface* const oldPrinter = SetPrinter(&printer);
    OnModal<OP03CITransfrmL>([this, &printer](OP03CITransfrmL& t) {
        Pump();
        const DrawnText& d = t.Drawn();
        const DrawnItem* msd = d.Find(" or   MSD = 10^[ -(S/N)/10 ]  = 10^40");
        ASSERT_NE(msd, nullptr);
        EXPECT_GE(msd->Y - 1300, TextHeightTwips(DrawingFont()));
        bool refused = false;
        for (const DrawnItem& item : d.Strokes())
            refused |= item.Text.find("lies too far out") != std::string::npos;
        EXPECT_TRUE(refused);
        for (const DrawnItem& item : d.Strokes())
            EXPECT_EQ(item.Text.find("Inf"), std::string::npos) << item.Text;
        Boxes().Expect("Print?", "Print Confirmation", vbYes);
        t.CmdPrint->click();
        Boxes().Verify();
        bool msdPrinted = false;
        for (const PrintRecord& r : printer.Texts()) {
            EXPECT_EQ(r.text.find("Inf"), std::string::npos) << r.text;
            msdPrinted = msdPrinted || r.text == " or   MSD = 10^[ -(S/N)/10 ]  = 10^40";
        }
        EXPECT_TRUE(msdPrinted);
        t.CmdCancel->click();
    });
    Forms::Get<OP03CITransfrmL>().Show(vbModal);
    SetPrinter(oldPrinter);
    EXPECT_TRUE(ModalActionsDone());
}

// An analysis of averages as the screens leave it: the sample's piston rings' wear, smaller is better, or an
// L4 of averages 10, 12, 14 and 17.9304, bigger is better, with column 3 pooled.
void AnalyseForTheScreens(bool piston) {
    const auto made = std::make_unique<testing::Experiment>(piston ? testing::kL8 : testing::kL4);
    testing::Experiment& e = *made;
    if (piston)
        BuildPistonExperiment(e.r);
    else
        e.Results({{10}, {12}, {14}, {17.9304f}});
    e.r.CurrentFileName = piston ? "Piston.kvw" : "Shafts.kvw";
    e.r.StandardAnalysis = -1;
    e.r.DataType = 1;
    e.r.QCType = piston ? 2 : 3;
    BeginTrialValues(e.r, e.a);
    ASSERT_TRUE(ComputeTrialValues(e.r, e.a, e.r.QCType).ok);
    testing::RunAnova(e);
    if (!piston) PoolColumn(e.r, e.a, 3);
    Rec = e.r;
    Ana = e.a;
    StoreAnovaForPrinting(Rec, Ana);
}

// The expected result shows one figure on the optimum screen, the interval's screen and page and the optimum
// report: 12.091 on the pistons (exactly 12.0916...), 17.447 on the L4 (17.4478), each of which a rounding
// would show as another figure. The interval's bounds are centred on it.
TEST_F(OptimumDialogs, TheExpectedResultShowsOneFigureOnTheIntervalAndThePages) {
    App.AskInitials = 0;
    ProgramPrinter();  // installed once; the recording printer takes its place
    RecordingSurface paper;
    Surface* const oldPrinter = SetPrinter(&paper);
    for (const auto& [piston, label] : {std::pair{true, "12.091"}, std::pair{false, "17.447"}}) {
        SCOPED_TRACE(label);
        AnalyseForTheScreens(piston);
        OP00Optimum& s = Open();
        ASSERT_EQ(Text(s.ExpResLabel->text()), label);
        OnModal<Op01ConfLev>([](Op01ConfLev& d) {
            QTest::keyClicks(d.Text1, "90");
            d.cmdOk->click();
        });
        OnModal<OP00OptimumCI>([&](OP00OptimumCI& w) {
            Pump();  // drawn when it becomes active
            const std::string line = w.Drawn().TextAt(3100);
            EXPECT_EQ(line.rfind("Expected Results at Optimum  =  " + std::string(label) + "   +/-   ", 0),
                      0u)
                << line;
            const std::string half = line.substr(line.rfind(' ') + 1);
            // The bounds are the label's figure -/+ the interval, as the screen shows them.
            EXPECT_EQ(w.Interval().Expected, ExactNumber::OfDecimal(Val(label)));
            const std::string bounds = w.Drawn().Strokes().back().Text;
            EXPECT_NEAR(Val(bounds.substr(bounds.find('=') + 1)), Val(label) - Val(half), 0.0015) << bounds;
            paper.Clear();
            Boxes().Expect("Print?", "Print Confirmation", vbYes);
            w.CmdPrint->click();
            Boxes().Verify();
            bool printed = false;
            for (const PrintRecord& r : paper.Texts())
                printed |=
                    r.text.rfind("Expected Results at Optimum  =  " + std::string(label) + "  +/-  ", 0) == 0;
            EXPECT_TRUE(printed) << "the page shows the label's figure";
            w.cmdOk->click();
        });
        s.CmdCi->click();
        ASSERT_TRUE(ModalActionsDone());

        paper.Clear();
        Boxes().Expect("Print?", "Print Confirmation", vbYes);
        s.CmdPrint->click();
        Boxes().Verify();
        const std::vector<PrintRecord> report = paper.Texts();
        EXPECT_TRUE(std::any_of(report.begin(), report.end(), [&](const PrintRecord& r) {
            return TrimStr(r.text) == label;
        })) << "the optimum report's expected result";
        s.CmdMain->click();
    }
    SetPrinter(oldPrinter);
}

// A bound as the interval's screen shows it, on its back-transformation's screen and page: one whose MSD no
// single holds (-16558.159 dB) is named so in the S/N line, the MSD's power of ten and the sentence, with no
// double's digits; one whose MSD has thirty-one whole digits (-302.256 dB) shows it to its sixth decimal.
// Every line stands whole within the window, left of the explanation box, and within the page's frame.
TEST_F(OptimumDialogs, BoundsFarOutShowTheirFiguresWholeOnScreenAndPage) {
    const struct {
        const char* sn;
        std::vector<std::string> shown;  // each within one drawn and one printed line
    } cases[] = {
        {"-16558.159",
         {"= -16558.159", "= 10^1655.8159", "The S/N value -16558.159 lies too far out", "characteristic."}},
        {"-302.256",
         {"= -302.256", "1681124974476959549121857502472.396285", "Yexp = 1296582035382628.44 QC"}},
    };
    Rec.QCType = 2;
    App.AskInitials = 0;
    ProgramPrinter();
    RecordingSurface printer;
    Surface* const oldPrinter = SetPrinter(&printer);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sn);
        CarrySNValue(Ana, *WholeDecimal(c.sn));
        OnModal<OP03CITransfrmL>([this, &printer, &c](OP03CITransfrmL& t) {
            Pump();
            const double room = PixelsToTwipsX(t.Text1->x());
            std::vector<std::string> drawn;
            for (const DrawnItem& item : t.Drawn().Strokes()) {
                if (item.Kind != StrokeKind::Text) continue;
                EXPECT_LE(item.X + TextWidthTwips(DrawingFont(), item.Text), room) << item.Text;
                drawn.push_back(item.Text);
            }
            printer.Clear();
            Boxes().Expect("Print?", "Print Confirmation", vbYes);
            t.CmdPrint->click();
            Boxes().Verify();
            double right = 0;
            for (const PrintRecord& r : printer.Records())
                if (r.kind == PrintRecord::Kind::Line) right = std::max({right, r.x1, r.x2});
            std::vector<std::string> printed;
            for (const PrintRecord& r : printer.Texts()) {
                if (r.x1 < right) {
                    EXPECT_LE(r.x2, right) << r.text;
                }
                EXPECT_EQ(r.text.find("E+"), std::string::npos) << r.text;
                printed.push_back(r.text);
            }
            for (const std::string& figure : c.shown)
                for (const std::vector<std::string>* lines : {&drawn, &printed})
                    EXPECT_TRUE(std::any_of(lines->begin(), lines->end(), [&](const std::string& line) {
                        return line.find(figure) != std::string::npos;
                    })) << figure;
            t.CmdCancel->click();
        });
        Forms::Get<OP03CITransfrmL>().Show(vbModal);
    }
    SetPrinter(oldPrinter);
    EXPECT_TRUE(ModalActionsDone());
}

}  // namespace
}  // namespace kv
