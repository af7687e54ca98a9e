// Cp and Cpk exactly on a boundary, typed into each screen that shows them: the loss and capability
// calculator's block 1 (reached from the Loss/Savings menu), the capability explorer and the loss function
// explorer's companion of statistics against limits. Limits a few ten-thousandths apart about 100 to 2500
// lose about 1E-11 of their difference in binary; each screen shows the boundary, none a unit below it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/screen_commands.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "core/screens/startup.h"
#include "quality/explorers/screens/L05LossPlotManipX2Capb.h"
#include "quality/explorers/screens/L05LossPlotManipulations.h"
#include "quality/explorers/screens/L06LossCapabilityRelations.h"
#include "quality/screens/L03LossCapability.h"
#include "support/screen_test.h"

namespace kv {
namespace {

class CapabilityBoundariesScreens : public test::ScreenTest {
  protected:
    static std::string Text(const QLineEdit* b) { return b->text().toStdString(); }
    static void Type(std::initializer_list<std::pair<QLineEdit*, const char*>> boxes) {
        for (const auto& [box, text] : boxes) box->setText(text);
    }
};

TEST_F(CapabilityBoundariesScreens, EachScreenShowsAnIndexOnItsBoundary) {
    const struct {
        const char *centre, *sd, *sn, *lsl, *usl;  // sn: the S/N of the deviation about the centre
        const char* index;                         // Cp and Cpk, as the calculator shows them
    } rows[] = {
        {"100", ".0001", "80", "99.9997", "100.0003", "1"},
        {"2500", ".0002", "73.9794000867204", "2499.9994", "2500.0006", "1"},
        {"500", ".00001", "100", "499.9999601", "500.0000399", "1.33"},
        {"1000", ".00001", "100", "999.99994", "1000.00006", "2"},
    };
    for (const auto& r : rows) {
        const std::string row = std::string(r.lsl) + " " + r.usl + " sd " + r.sd;

        MenuCommand item = FindMenuCommand("Loss_Statistics");
        ASSERT_TRUE(item);
        item();
        ASSERT_EQ(Rec.WhichForm, ScreenCode::L03LossCapability);
        CaseForms();
        L03LossCapability& calculator = Forms::Get<L03LossCapability>();
        calculator.cboQualityChar->setCurrentText("Nominal is the Best!");
        Type({{calculator.txtAvg1, r.centre},
              {calculator.txtNominal, r.centre},
              {calculator.txtSNRatio1, r.sn},
              {calculator.txtLCL, r.lsl},
              {calculator.txtUCL, r.usl}});
        calculator.cmdCalculate1->click();
        EXPECT_EQ(Text(calculator.txtCpCurrent), r.index) << row;
        EXPECT_EQ(Text(calculator.txtCpkCurrent), r.index) << row;
        calculator.cmdReturn->click();
        CaseForms();

        L06LossCapabilityRelations& explorer = Forms::Get<L06LossCapabilityRelations>();
        explorer.Show();
        Type({{explorer.TxtUSL, r.usl},
              {explorer.txtLSL, r.lsl},
              {explorer.txtTarget, r.centre},
              {explorer.txtAvg, r.centre},
              {explorer.txtStDev, r.sd}});
        explorer.cmdCpk->click();
        EXPECT_EQ(Text(explorer.txtCp), std::string(" ") + r.index) << row;
        EXPECT_EQ(Text(explorer.txtCpk), std::string(" ") + r.index) << row;
        explorer.Command1->click();

        L05LossPlotManipulations& lossExplorer = Forms::Get<L05LossPlotManipulations>();
        lossExplorer.Show();
        OnModal<L05LossPlotManipX2Capb>([&](L05LossPlotManipX2Capb& c) {
            c.cboQualityChar->setCurrentText("Nominal is the Best!");
            Type({{c.txtAvg1, r.centre},
                  {c.txtNominal, r.centre},
                  {c.txtStDev1, r.sd},
                  {c.txtLCL, r.lsl},
                  {c.txtUCL, r.usl}});
            c.cmdCalculate1->click();
            EXPECT_EQ(Text(c.txtCpCurrent), std::string(" ") + r.index) << row;
            EXPECT_EQ(Text(c.txtCpkCurrent), std::string(" ") + r.index) << row;
            c.cmdReturn->click();
        });
        lossExplorer.Command5->click();
        EXPECT_TRUE(ModalActionsDone());
        lossExplorer.Command1->click();
    }
}

}  // namespace
}  // namespace kv
