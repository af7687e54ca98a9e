// The analysis's boxes whose number is kept as a single, the target (of a standard nominal analysis and of
// the S/N about a target) and the confidence level: a number typed with more digits than a single keeps is
// taken as kept and the user is told so, under the caption the results' notice has; one kept as typed goes
// on without a word (the script fails on any box it does not expect).
#include <gtest/gtest.h>

#include <QTest>
#include <string>

#include "analysis/analysis_screen_fixture.h"
#include "analysis/optimum.h"
#include "analysis/optimum_screen_fixture.h"
#include "analysis/screens/CA00QualChar.h"
#include "analysis/screens/CA00TargetForm.h"
#include "analysis/screens/NominalVal.h"
#include "analysis/screens/Op01ConfLev.h"
#include "core/kept_digits.h"
#include "core/screens/shared_state.h"

namespace kv {
namespace {

std::string TargetNotice(const std::string& typed, const std::string& kept) {
    return "The target cannot be kept as typed: it holds about seven significant digits, and is kept as the "
           "nearest figure it can hold. It reads \"" +
           typed + "\" and is kept as " + kept +
           ". The results are measured from the target as it is kept: to keep all of its digits, enter the "
           "results and the target in other units, or less a value common to all of them.";
}

class TargetDigits : public test::AnalysisScreenTest {
  protected:
    // The nominal QC with `typed` as its target (after the variant dialog's OK, for an S/N analysis): the
    // notice of it kept as `kept`, once, and the analysis goes on to the results.
    void TypeTarget(bool variants, const std::string& typed, const std::string& kept) {
        Rec.QCType = 1;
        CA00QualChar& qc = ShowByCode<CA00QualChar>(ScreenCode::CA00QualChar);
        if (variants) OnModal<CA00TargetForm>([](CA00TargetForm& d) { d.CmdOk->click(); });
        OnModal<NominalVal>([typed](NominalVal& d) {
            QTest::keyClicks(d.Text1, QString::fromStdString(typed));
            d.CmdOk->click();
        });
        Boxes().Expect(TargetNotice(typed, kept), kDigitsNotKeptCaption, vbOK);
        qc.CmdOk->click();
        EXPECT_TRUE(ModalActionsDone());
        Boxes().Verify();
        EXPECT_EQ(Boxes().Shown().size(), 1u);
        EXPECT_EQ(Rec.WhichForm, ScreenCode::RE01Resgrid);
    }
};

TEST_F(TargetDigits, AStandardNominalTargetIsToldAndTakenAsKept) {
    StartStandardAnalysis(false);
    TypeTarget(false, "12345678901", "1.234568E+10");
    EXPECT_EQ(Rec.TargetValue, 12345678901.0f);
    EXPECT_EQ(Ana.StdAnalysisTarget, 12345678901.0f);
}

TEST_F(TargetDigits, TheTargetOfVariantOneIsToldTheSameWay) {
    StartSNAnalysis();
    TypeTarget(true, "1.5773503", "1.57735");
    EXPECT_EQ(Ana.NominalSNTypeShown, 1);
    EXPECT_EQ(Rec.TargetValue, 1.5773503f);
}

using LevelDigits = test::OptimumScreenTest;

TEST_F(LevelDigits, AConfidenceLevelKeptWithFewerDigitsIsToldAndHandedOnAsKept) {
    OnModal<Op01ConfLev>([](Op01ConfLev& d) {
        QTest::keyClicks(d.Text1, "95.12345678");
        d.cmdOk->click();
    });
    Boxes().Expect(
        "The confidence level cannot be kept as typed: it holds about seven significant digits, and is kept "
        "as the nearest figure it can hold. It reads \"95.12345678\" and is kept as 95.12346. The interval "
        "is "
        "computed at the level as it is kept.",
        kDigitsNotKeptCaption, vbOK);
    Forms::Get<Op01ConfLev>().Show(vbModal);
    EXPECT_TRUE(ModalActionsDone());
    Boxes().Verify();
    EXPECT_EQ(Opt.CIConfidenceLevel, 95.12345678f);
}

}  // namespace
}  // namespace kv
