// The loss and capability calculator as a user reaches it from the Loss/Savings menu: its worked defaults,
// each block, the refusals that keep the outputs, the plot block's hand-over and the printout.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <set>

#include "analysis/analysis_state.h"
#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/screen_commands.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "core/screens/startup.h"
#include "platform/print/recording_surface.h"
#include "platform/qt/qt_printer_surface.h"
#include "quality/all_calculations.h"
#include "quality/screens/L03LossCapability.h"
#include "quality/variation_reduction.h"
#include "support/pdf_file.h"
#include "support/screen_test.h"

namespace kv {
namespace {

class LossCapabilityScreen : public test::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ProgramPrinter();
        oldPrinter_ = SetPrinter(&printer_);
    }
    void TearDown() override {
        SetPrinter(oldPrinter_);
        ScreenTest::TearDown();
    }

    // Loss/Savings > Loss and Capability Statistics, then the screen of its code; its defaults give every
    // figure with no message.
    L03LossCapability& Open() {
        MenuCommand item = FindMenuCommand("Loss_Statistics");
        EXPECT_TRUE(item);
        if (item) item();
        EXPECT_EQ(Rec.WhichForm, ScreenCode::L03LossCapability);
        CaseForms();
        Boxes().Verify();
        return Forms::Get<L03LossCapability>();
    }
    static std::string Text(const QLineEdit* box) { return box->text().toStdString(); }
    static std::vector<std::string> Capability(const L03LossCapability& s) {
        return {Text(s.txtMSD1), Text(s.txtAvgCurrent), Text(s.txtCpCurrent), Text(s.txtCpkCurrent)};
    }

    RecordingSurface printer_;
    Surface* oldPrinter_ = nullptr;
};

// The capability block's figures come from the typed values whatever experiment is open: sqrt(324.3396 -
// (65 - 75)^2) = 14.978, Cp = 120 / (6 x 14.978) = 1.3353, Cpk = 50 / (3 x 14.978) = 1.1127, each cut.
TEST_F(LossCapabilityScreen, SameFiguresWithOrWithoutAnExperiment) {
    const std::vector<std::string> byHand{"324.339", "14.977", "1.335", "1.112"};
    L03LossCapability& s = Open();
    EXPECT_EQ(Capability(s), byHand);
    s.cmdReturn->click();

    // Another experiment analysed: its own spread and average do not enter.
    Ana.ResultStdDev = 25.618F;
    Ana.ResultGrandMean = 40;
    L03LossCapability& t = Open();
    EXPECT_EQ(Capability(t), byHand);
    t.cmdReset->click();
    EXPECT_EQ(Capability(t), byHand);
    t.cmdCalculate1->click();
    EXPECT_EQ(Capability(t), byHand);
}

TEST_F(LossCapabilityScreen, DefaultsBlocksAndPrintout) {
    L03LossCapability& s = Open();
    ASSERT_TRUE(s.isVisible());
    EXPECT_EQ(Text(s.txtMSDcalculated), "324.339");
    EXPECT_EQ(Text(s.txtSNcalculated), "16.02");
    EXPECT_EQ(Text(s.txtSavings), " 65.4 Cents/$Loss");

    // The other blocks; the typed text stays as typed.
    s.txtSNgiven->setText("-85");
    s.cmdCalculate2->click();
    EXPECT_EQ(Text(s.txtMSDcalculated), "316227766.016");
    EXPECT_EQ(Text(s.txtSNgiven), "-85");
    s.txtSNgiven->setText("80");
    s.cmdCalculate2->click();
    EXPECT_EQ(Text(s.txtMSDcalculated), "1E-08");
    // A refusal takes the block's figure away: none stands beside the box it names.
    s.txtSNgiven->setText("4000");
    Boxes().Expect("S/N Ratio: 4000 dB is too high: its MSD", "Loss and Capability Statistics", vbOK);
    s.cmdCalculate2->click();
    Boxes().Verify();
    EXPECT_EQ(Text(s.txtMSDcalculated), "");
    s.txtMSDgiven->setText("-1");
    Boxes().Expect("MSD: The MSD must be greater than 0 to have an S/N ratio.",
                   "Loss and Capability Statistics", vbOK);
    s.cmdCalculate3->click();
    Boxes().Verify();
    EXPECT_EQ(Text(s.txtSNcalculated), "");
    s.txtMSDgiven->setText("0.025");
    s.cmdCalculate3->click();

    // A smaller-is-better study: MSD 10^2.05 = 112.2018 leaves sqrt(112.2018 - 100) = 3.4931; Cp = 18 / (6 x
    // 3.4931) = 0.8588, Cpk = 8 / (3 x 3.4931) = 0.7634.
    s.cboQualityChar->setCurrentText("Smaller is Better");
    s.txtAvg1->setText("10");
    s.txtNominal->setText("10");
    s.txtSNRatio1->setText("-20.5");
    s.txtLCL->setText("0");
    s.txtUCL->setText("18");
    s.cmdCalculate1->click();
    EXPECT_EQ(Var.VarQCText, kVarSmallerText);
    EXPECT_EQ(Capability(s), (std::vector<std::string>{"112.201", "3.493", "0.858", "0.763"}));

    // A characteristic of the user's own words gives no deviation: said once, and no Cp.
    s.cboQualityChar->setCurrentText("tight");
    Boxes().Expect("is none of the three", "Loss and Capability Statistics", vbOK);
    s.cmdCalculate1->click();
    Boxes().Verify();
    EXPECT_EQ(Capability(s),
              (std::vector<std::string>{"112.201", "Not Calculated", "Not Calculated", "Not Calculated"}));
    s.cmdPrint->click();
    ASSERT_EQ(printer_.DocumentsEnded(), 1);
    EXPECT_NE(printer_.FindText("CP  = Not Calculated"), nullptr);
    EXPECT_NE(printer_.FindText("Std. Deviation  =  Not Calculated"), nullptr);

    // An S/N whose MSD is below the doubles: told why in one message and refused; the outputs are empty,
    // and the record keeps the values the report prints together.
    s.cboQualityChar->setCurrentText("Smaller is Better");
    s.cmdCalculate1->click();
    s.txtSNRatio1->setText("4000");
    Boxes().Expect("Incorrect input: Current S/N of 4000 dB is too high: its MSD",
                   "Variation Reduction (input data check) SN1=4000", vbOK);
    s.cmdCalculate1->click();
    Boxes().Verify();
    EXPECT_EQ(Capability(s), (std::vector<std::string>{"", "", "", ""}));
    s.cmdPrint->click();
    ASSERT_EQ(printer_.DocumentsEnded(), 2);
    EXPECT_NE(printer_.FindText("S/N Raio(SN1)  = -20.5"), nullptr);
    EXPECT_NE(printer_.FindText("Quality Characteristic:   Smaller is Better"), nullptr);
    EXPECT_NE(printer_.FindText("CPK  = 0.763"), nullptr);
    EXPECT_NE(printer_.FindText("MSD(Input)  = 0.025"), nullptr);
    EXPECT_NE(printer_.FindText("S/N Ratio (calculated)  =  16.02"), nullptr);

    // Reset puts block 1 back to its defaults.
    s.cmdReset->click();
    EXPECT_EQ(Text(s.txtSNRatio1), "-25.11");
    EXPECT_EQ(Text(s.txtCpCurrent), "1.335");
    // The defaults under bigger-is-better imply a spread far beyond the approximation: the MSD stands, no
    // deviation, Cp or Cpk.
    s.cboQualityChar->setCurrentText("Bigger is Better");
    Boxes().Expect("too low for the average", "Loss and Capability Statistics", vbOK);
    s.cmdCalculate1->click();
    Boxes().Verify();
    EXPECT_EQ(Capability(s),
              (std::vector<std::string>{"324.339", "Not Calculated", "Not Calculated", "Not Calculated"}));

    LossInputKeep = -1;
    s.cmdReturn->click();
    EXPECT_FALSE(Forms::IsLoaded<L03LossCapability>());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    EXPECT_EQ(LossInputKeep, 0);
}

// Hostile texts through every box of the calculator: each gives a message or figures, and no box ever shows
// an infinity or a not-a-number.
TEST_F(LossCapabilityScreen, HostileInputsGiveAMessageOrAFiniteFigure) {
    L03LossCapability& s = Open();
    struct Block {
        std::vector<QLineEdit*> in;
        QPushButton* go;
        std::vector<QLineEdit*> out;
    };
    const Block blocks[] = {
        {{s.txtAvg1, s.txtNominal, s.txtSNRatio1, s.txtLCL, s.txtUCL},
         s.cmdCalculate1,
         {s.txtMSD1, s.txtAvgCurrent, s.txtCpCurrent, s.txtCpkCurrent}},
        {{s.txtSNgiven}, s.cmdCalculate2, {s.txtMSDcalculated}},
        {{s.txtMSDgiven}, s.cmdCalculate3, {s.txtSNcalculated}},
        {{s.txtSNCurrent, s.txtSNImproved}, s.cmdCalculate4, {s.txtSavings}},
    };
    const char* hostile[] = {"", "abc", "0", "-5", "1e308", "-1e308", "1e-320", "7111", "1e999"};
    // Whatever each case tells is answered and kept.
    std::vector<std::string> shown;
    const MsgBoxHandler script = SetMsgBoxHandler([&](const std::string& text, int, const std::string&) {
        shown.push_back(text);
        return vbOK;
    });
    // What cannot be a number is always refused, by the box's name.
    const std::set<std::string> notANumber{"", "abc", "1e999"};
    for (const Block& b : blocks)
        for (QLineEdit* box : b.in)
            for (const char* text : hostile) {
                s.cmdReset->click();
                s.txtSNgiven->setText("-25.11");
                s.txtMSDgiven->setText("0.025");
                s.txtSNCurrent->setText("-25.11");
                s.txtSNImproved->setText("-20.5");
                box->setText(text);
                shown.clear();
                b.go->click();
                const std::string where = box->objectName().toStdString() + " \"" + text + "\"";
                if (notANumber.count(text)) {
                    ASSERT_EQ(shown.size(), 1u) << where;
                    EXPECT_NE(shown[0].find(text), std::string::npos) << where << ": " << shown[0];
                }
                for (QLineEdit* o : b.out)
                    for (const char* bad : {"inf", "Inf", "nan", "NaN"})
                        EXPECT_EQ(Text(o).find(bad), std::string::npos) << where << ": " << Text(o);
                EXPECT_EQ(Text(box), text) << where;  // as typed
            }
    SetMsgBoxHandler(script);
    // The savings of a current S/N thousands of dB above the improved one are refused, not shown as -Inf.
    s.txtSNCurrent->setText("-25.11");
    s.txtSNImproved->setText("-20.5");
    s.cmdCalculate4->click();
    s.txtSNCurrent->setText("3000");
    s.txtSNImproved->setText("-3000");
    Boxes().Expect("Current S/N and Improved S/N: the current S/N (3000 dB)",
                   "Loss and Capability Statistics", vbOK);
    s.cmdCalculate4->click();
    Boxes().Verify();
    EXPECT_EQ(Text(s.txtSavings), "");
    s.cmdPrint->click();
    EXPECT_NE(printer_.FindText("Savings  =  65.4 Cents for each Dollar Loss at current condition"), nullptr);
    // A USL of 1e308 gives a Cp that is a number.
    s.cmdReset->click();
    s.txtUCL->setText("1e308");
    s.cmdCalculate1->click();
    EXPECT_EQ(Text(s.txtCpCurrent), "1.112E+306");  // 1.1127E+306, cut
}

TEST_F(LossCapabilityScreen, PlotBlockHandsItsValuesToTheDiagram) {
    double avg = 0, sd = 0, target = 0;
    const ScopedScreenCommand diagram(kNormalDistributionCommand, [&] {
        avg = Var.VarAvgCurrent;
        sd = Var.VarStDevCurrent;
        target = Var.VarTarget;
    });
    L03LossCapability& s = Open();
    ASSERT_TRUE(s.Command4->isEnabled());
    s.txtStDev->setText("2.5e-3");
    s.txtTarget->setText("abc");
    Boxes().Expect("Target Value: \"abc\" is not a number.", "Loss and Capability Statistics", vbOK);
    s.Command4->click();
    Boxes().Verify();
    EXPECT_DOUBLE_EQ(avg, 0);  // not shown
    s.txtTarget->setText("85");
    s.Command4->click();
    EXPECT_DOUBLE_EQ(avg, 80);
    EXPECT_DOUBLE_EQ(sd, 0.0025);
    EXPECT_DOUBLE_EQ(target, 85);
    s.close();
    EXPECT_FALSE(Forms::IsLoaded<L03LossCapability>());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
}

TEST_F(LossCapabilityScreen, PrintedIntoAPdfFile) {
    QTemporaryDir dir;
    const std::string folder = test::ReportPdfFolder(dir);
    QtPrinterSurface pdf(QtPrinterSurface::Destination::Pdf, [&] { return folder; });
    L03LossCapability& s = Open();
    SetPrinter(&pdf);
    Boxes().Expect("report was saved as", "", vbOK);
    s.cmdPrint->click();
    const test::PdfFile file = test::ReadPdf(pdf.LastPdfPath());
    EXPECT_TRUE(file.Finished());
    EXPECT_EQ(file.Pages(), 1);
    SetPrinter(&printer_);
    s.cmdReturn->click();
}

}  // namespace
}  // namespace kv
