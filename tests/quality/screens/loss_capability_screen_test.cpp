// The loss and capability calculator as a user reaches it from the Loss/Savings menu: its worked defaults,
// each block, the refusals that keep the outputs, the plot block's hand-over and the printout.
#include <gtest/gtest.h>

#include <QTemporaryDir>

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

    // Loss/Savings > Loss and Capability Statistics, then the screen of its code. With no analysis done the
    // deviation is 0 and Cp and Cpk each tell so.
    L03LossCapability& Open() {
        MenuCommand item = FindMenuCommand("Loss_Statistics");
        EXPECT_TRUE(item);
        if (item) item();
        EXPECT_EQ(Rec.WhichForm, kLossCapabilityCode);
        Boxes().Expect(kSigmaNearZeroText, "", vbOK).Expect(kSigmaNearZeroText, "", vbOK);
        CaseForms();
        Boxes().Verify();
        return Forms::Get<L03LossCapability>();
    }
    static std::string Text(const QLineEdit* box) { return box->text().toStdString(); }

    RecordingSurface printer_;
    Surface* oldPrinter_ = nullptr;
};

TEST_F(LossCapabilityScreen, DefaultsBlocksAndPrintout) {
    L03LossCapability& s = Open();
    ASSERT_TRUE(s.isVisible());
    EXPECT_EQ(Text(s.txtMSD1), "324.339");
    EXPECT_EQ(Text(s.txtAvgCurrent), "0");
    EXPECT_EQ(Text(s.txtCpkCurrent), "1666666.666");
    EXPECT_EQ(Text(s.txtMSDcalculated), "324.339");
    EXPECT_EQ(Text(s.txtSNcalculated), "16.02");
    EXPECT_EQ(Text(s.txtSavings), " 65.4 Cents/$Loss");

    // The other blocks with their floors; the typed text stays as typed.
    s.txtSNgiven->setText("-85");
    s.cmdCalculate2->click();
    EXPECT_EQ(Text(s.txtMSDcalculated), "10000000");
    EXPECT_EQ(Text(s.txtSNgiven), "-85");
    s.txtMSDgiven->setText("-1");
    s.cmdCalculate3->click();
    EXPECT_EQ(Text(s.txtSNcalculated), "70");
    s.txtMSDgiven->setText("0.025");
    s.cmdCalculate3->click();

    // With the experiment's deviation, a smaller-is-better study: consistent, no notice.
    Ana.ResultStdDev = 2;
    s.cboQualityChar->setCurrentText("Smaller is Better");
    s.txtAvg1->setText("10");
    s.txtNominal->setText("10");
    s.txtSNRatio1->setText("-20.5");
    s.txtLCL->setText("0");
    s.txtUCL->setText("18");
    s.cmdCalculate1->click();
    EXPECT_EQ(Var.VarQCText, kVarSmallerText);
    EXPECT_EQ(Text(s.txtAvgCurrent), "2");
    EXPECT_EQ(Text(s.txtCpCurrent), "1.5");
    EXPECT_EQ(Text(s.txtCpkCurrent), "1.333");

    // An S/N of 150: told and refused; the outputs keep their texts and the record the 99 the report prints.
    s.txtSNRatio1->setText("150");
    Boxes()
        .Expect("Incorrect input: Current S/N is too high. ",
                "Variation Reduction (input data check) SN1=150", vbOK)
        .Expect("Incorrect input: Either S/N or Avergae value is incorrect. MSD<Avg^2 ",
                kVariationCheckCaption, vbOK)
        .Expect(kBadVariationDataText, kVariationCheckCaption, vbOK);
    s.cmdCalculate1->click();
    Boxes().Verify();
    EXPECT_EQ(Text(s.txtCpkCurrent), "1.333");
    s.cmdPrint->click();
    ASSERT_EQ(printer_.DocumentsEnded(), 1);
    EXPECT_NE(printer_.FindText("S/N Raio(SN1)  = 99"), nullptr);
    EXPECT_NE(printer_.FindText("Quality Characteristic:   Smaller is Better"), nullptr);
    EXPECT_NE(printer_.FindText("MSD(Input)  = 0.025"), nullptr);
    EXPECT_NE(printer_.FindText("S/N Ratio (calculated)  =  16.02"), nullptr);

    // Reset puts block 1 back to its defaults, with the experiment's deviation now.
    s.cmdReset->click();
    EXPECT_EQ(Text(s.txtSNRatio1), "-25.11");
    EXPECT_EQ(Text(s.txtCpCurrent), "10");

    LossInputKeep = -1;
    s.cmdReturn->click();
    EXPECT_FALSE(Forms::IsLoaded<L03LossCapability>());
    EXPECT_EQ(Rec.WhichForm, kMainScreenCode);
    EXPECT_EQ(LossInputKeep, 0);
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
    s.Command4->click();
    EXPECT_DOUBLE_EQ(avg, 80);
    EXPECT_DOUBLE_EQ(sd, 0.0025);
    EXPECT_DOUBLE_EQ(target, 85);
    s.close();
    EXPECT_FALSE(Forms::IsLoaded<L03LossCapability>());
    EXPECT_EQ(Rec.WhichForm, kMainScreenCode);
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
