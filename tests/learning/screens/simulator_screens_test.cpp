// The two simulator screens driven as a user drives them: from the Simulations menu, Compute and Find DOE
// Optimum, the refusals that leave the listing as it was, the background texts and the second simulator.
#include <QFontMetrics>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "learning/screens/SimDOE_Additional.h"
#include "learning/screens/SimDOE_L8Array.h"
#include "learning/screens/text_screen_form.h"
#include "learning_screen_fixture.h"
#include "platform/basic/msgbox.h"

namespace kv {
namespace {

class SimulatorScreens : public test::LearningTest {
  protected:
    // Opens the simulator from its menu item and runs `body` on it while it is up; the body's last step
    // closes it.
    void WithSimulator(std::function<void(SimDOE_L8Array&)> body) {
        ShowMain();
        bool shown = false;
        OnModal<SimDOE_L8Array>([&](SimDOE_L8Array& s) {
            shown = true;
            body(s);
            if (s.IsLoaded()) Click(s.cmdExit);
        });
        Choose("Mnu_SimulDOE");
        EXPECT_TRUE(shown);
        EXPECT_FALSE(Forms::IsLoaded<SimDOE_L8Array>());
        EXPECT_TRUE(Forms::Get<C00MainScreen>().isVisible());
    }
    static std::vector<std::string> Lines(const DisplayGrid* g) { return ListingLines(g); }
};

TEST_F(SimulatorScreens, LinearListingAndTheExactPrediction) {
    WithSimulator([&](SimDOE_L8Array& s) {
        EXPECT_TRUE(s.Option1->isChecked());
        EXPECT_EQ(s.txtPolynomial->text().toStdString(), SimEquationText(SimEquation::GeneralPolynomial));
        EXPECT_FALSE(s.cmdOptimum->isVisible());
        Click(s.Option2);
        EXPECT_EQ(s.txtPolynomial->text().toStdString(),
                  "Y = K1 * A + K2 * B + K3 * C + K4 * D + K5 * E + K6 * F + K7 * G");
        Click(s.cmdComputePoly);
        std::vector<std::string> lines = Lines(s.lstSolution);
        ASSERT_EQ(lines.size(), 146u);
        EXPECT_EQ(lines[0], "                 Solution of   Polynomial => System Simulation");
        EXPECT_EQ(lines[134].substr(0, 9), "      71 ");
        EXPECT_EQ(lines[134].substr(lines[134].size() - 5), "14.55");
        EXPECT_NE(lines[4 + 105].find("<====  L-8 #  8"), std::string::npos);
        // Every line fits its column whole: the trial number after "L-8 #" is never cut.
        const QFontMetrics metrics(s.lstSolution->table()->font());
        for (const std::string& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(line)),
                      s.lstSolution->table()->columnWidth(0))
                << line;
        ASSERT_TRUE(s.cmdOptimum->isVisible());

        // Another equation chosen now changes only the equation text; the analysis is of the listing shown.
        Click(s.Option4);
        EXPECT_EQ(Lines(s.lstSolution), lines);
        Boxes().Expect("Optimum Condition : a2b1c1d1e2f2g1   Yopt = 14.55", "", vbOK);
        Click(s.cmdOptimum);
        lines = Lines(s.lstSolution);
        ASSERT_EQ(lines.size(), 152u);
        EXPECT_EQ(lines[147], "=======DOE ANALYSIS for Optimum ======  ");
        EXPECT_NE(lines[149].find("Yopt = 14.55"), std::string::npos);
        EXPECT_NE(lines[149].find("Error = 0. %"), std::string::npos) << lines[149];
        EXPECT_FALSE(s.cmdOptimum->isVisible());
    });
}

TEST_F(SimulatorScreens, BadInputsAreNamedAndTheListingStaysAsItWas) {
    WithSimulator([&](SimDOE_L8Array& s) {
        Click(s.cmdComputePoly);  // the general polynomial on the defaults
        const std::vector<std::string> before = Lines(s.lstSolution);
        ASSERT_EQ(before.size(), 146u);
        const std::array<float, 9> kept = s.L8Value;

        QLineEdit* c = s.Boxes.txtLev1[2];
        c->setText("3.O");
        Boxes().Expect("Level-1 of factor C is not a number: \"3.O\".", "", vbOK);
        Click(s.cmdComputePoly);
        EXPECT_EQ(Lines(s.lstSolution), before);
        c->setText("3.0");

        // The S/N of a Y at or below 0; and a negative base under a fractional exponent.
        for (QLineEdit* k : s.Boxes.txtCon) k->setText("-1");
        Click(s.Option2);
        Boxes().Expect("the S/N 10 * Log-10 (Y) needs a Y greater than 0", "", vbOK);
        Click(s.cmdComputeLog);
        Click(s.Option1);
        s.Boxes.txtCon[1]->setText("1.5");
        s.Boxes.txtLev1[1]->setText("-0.8");
        Boxes().Expect("The equation has no value for row 1 ", "", vbOK);
        Click(s.cmdComputePoly);
        EXPECT_EQ(Lines(s.lstSolution), before);
        EXPECT_EQ(s.L8Value, kept);
        EXPECT_TRUE(s.cmdOptimum->isVisible());
    });
}

TEST_F(SimulatorScreens, BackgroundAndTheSecondSimulatorKeepTheFirstAsItWas) {
    WithSimulator([&](SimDOE_L8Array& s) {
        s.Boxes.txtCon[0]->setText("1.25");
        Click(s.cmdComputeLog);
        const std::vector<std::string> before = Lines(s.lstSolution);

        OnModal<TextScreenForm>([&](TextScreenForm& t) {
            EXPECT_EQ(t.objectName(), "SimDOE_L8Background");
            EXPECT_NE(t.Boxes[0]->toPlainText().indexOf("128"), -1);
            Click(t.findChild<QPushButton*>("Command1"));
        });
        Click(s.Command1);

        OnModal<SimDOE_Additional>([&](SimDOE_Additional& a) {
            // Its own boxes, with their defaults.
            EXPECT_EQ(a.Boxes.txtCon[0]->text(), "1");
            EXPECT_EQ(a.Boxes.txtLev1[0]->text(), "2 ");
            Click(a.cmdComputeQuad);
            Click(a.cmdComputeLog);
            const std::vector<std::string> lines = ListingLines(a.lstSolution);
            ASSERT_EQ(lines.size(), 146u);
            // The S/N listing of the cubic and hyperbolic expression, under the polynomial's title.
            EXPECT_EQ(lines[0], "                 Solution of   Plynomial Expression");
            EXPECT_EQ(lines[134].substr(0, 9), "      70 ");
            EXPECT_EQ(lines[134].substr(lines[134].size() - 5), "11.81");
            EXPECT_EQ(lines[135].substr(lines[135].size() - 4), "6.71");
            OnModal<TextScreenForm>([&](TextScreenForm& t) {
                EXPECT_EQ(t.objectName(), "SimDOE_AdlBackground");
                Click(t.findChild<QPushButton*>("Command1"));
            });
            Click(a.Command1);
            EXPECT_EQ(ListingLines(a.lstSolution), lines);
            Click(a.cmdExit);
        });
        Click(s.Command12);
        EXPECT_TRUE(ModalActionsDone());
        EXPECT_EQ(Lines(s.lstSolution), before);
        EXPECT_EQ(s.Boxes.txtCon[0]->text(), "1.25");
    });
}

}  // namespace
}  // namespace kv
