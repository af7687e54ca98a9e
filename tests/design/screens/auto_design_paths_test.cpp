// The automatic design with user-defined interactions as a user reaches it: Design > Automatic Design on the
// main screen, the start screen's option, the factor grid, the pairs, the review, the noise factors, then the
// factor grid and the array editor in mode "AUTO"; and a second design after the first.
#include <gtest/gtest.h>

#include <QListWidget>

#include "core/app_state.h"
#include "core/screens/C00MainScreen.h"
#include "core/screens/shared_state.h"
#include "core/screens/startup.h"
#include "core/shell_utilities.h"
#include "datagen/standard_arrays.h"
#include "design/auto/auto_design_state.h"
#include "design/auto/screens/DA01autodesign.h"
#include "design/auto/screens/DA03New2Lev.h"
#include "design/auto/screens/DA03NewInteraction.h"
#include "design/auto/screens/DA05NewPlacement.h"
#include "design/auto/screens/nosfactdsn1.h"
#include "design/design_fixture.h"
#include "design/screens/Comment.h"
#include "platform/basic/conversions.h"

namespace kv {
namespace {

class AutoDesignPaths : public test::DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        ASSERT_TRUE(LoadInteractionTable64(App, Rec));
    }

    // Design > Automatic Design on the main screen, the erase question answered Yes, then the option of the
    // design with user-defined interactions, with `noise` noise factors when above 0.
    DA01autodesign& StartRanked(int noise) {
        Rec.WhichForm = ScreenCode::C00MainScreen;
        CaseForms();
        Boxes().Expect(
            "All current experiment data will be erased and a new experiment will begin. Is this Ok?",
            "Design New Experiment", vbYes);
        Forms::Get<C00MainScreen>().Menu("MnuDesign_Automat")->trigger();
        Pump();
        DA01autodesign& s = Next<DA01autodesign>(ScreenCode::DA01autodesign);
        EXPECT_FALSE(s.chkNewAuto->isChecked());
        EXPECT_FALSE(s.Check3D5->isEnabled()) << "noise factors only with some kind of factor";
        Click(s.chkNewAuto);
        EXPECT_FALSE(s.Check3D1->isEnabled());
        EXPECT_TRUE(s.Check3D5->isEnabled());
        if (noise > 0) {
            Click(s.Check3D5);
            while (-s.OutScroll->value() < noise)
                s.OutScroll->triggerAction(QAbstractSlider::SliderSingleStepSub);
            Pump();
            EXPECT_TRUE(s.chkNewAuto->isChecked()) << "ticking the noise factors keeps the option";
        }
        Click(s.CmdOK);
        EXPECT_FALSE(s.isVisible());
        EXPECT_TRUE(s.IsLoaded());
        return s;
    }

    // The factor grid typed and accepted, the pairs picked and accepted: the review shown.
    DA05NewPlacement& PlaceFactors(const std::vector<QStringList>& factors,
                                   const std::vector<std::pair<QString, QString>>& pairs) {
        DA03New2Lev& entry = Next<DA03New2Lev>(ScreenCode::DA03New2Lev);
        for (int r = 0; r < static_cast<int>(factors.size()); ++r) {
            EXPECT_EQ(entry.FactorGrid->item(r, 0) ? entry.FactorGrid->item(r, 0)->text() : QString(), "")
                << "the grid starts empty";
            for (int c = 0; c < 3; ++c) {
                entry.FactorGrid->SetTargetCell(c, r);
                entry.FactorGrid->SetValue(factors[static_cast<size_t>(r)][c]);
            }
        }
        Boxes().Expect("You have entered " + std::to_string(factors.size()) + " factors. Is this correct?",
                       "Factor Verification", vbYes);
        Click(entry.cmdOk);
        DA03NewInteraction& pick = Next<DA03NewInteraction>(ScreenCode::DA03NewInteraction);
        EXPECT_EQ(pick.InterList->count(), 0) << "the list starts empty";
        EXPECT_EQ(pick.FactorList->count(), static_cast<int>(factors.size()));
        for (const auto& [a, b] : pairs) {
            for (const QString& name : {a, b}) {
                const auto found = pick.FactorList->findItems(name, Qt::MatchExactly);
                EXPECT_EQ(found.size(), 1) << name.toStdString();
                if (!found.empty()) emit pick.FactorList->itemDoubleClicked(found[0]);
            }
        }
        Click(pick.cmdOk);
        return Next<DA05NewPlacement>(ScreenCode::DA05NewPlacement);
    }

    static bool NoAutoScreenLoaded() {
        return !Forms::IsLoaded<DA01autodesign>() && !Forms::IsLoaded<DA03New2Lev>() &&
               !Forms::IsLoaded<DA03NewInteraction>() && !Forms::IsLoaded<DA05NewPlacement>() &&
               !Forms::IsLoaded<nosfactdsn1>();
    }

    // The inner array's factors accepted in the grid, the project description passed, the array editor
    // accepted.
    void ThroughGridAndEditor(const char* arrayLabel) {
        FactorGrid& g = Next<FactorGrid>(ScreenCode::FactorGrid);
        EXPECT_EQ(Rec.EditMode, "AUTO");
        EXPECT_EQ(Rec.EditArray, "INNER");
        EXPECT_EQ(g.ArrayLabel->text(), arrayLabel);
        EXPECT_TRUE(NoAutoScreenLoaded());
        Click(g.cmdOk);
        Click(Next<Comment>(ScreenCode::Comment).CmdOK);
        Click(Next<InnerTable>(ScreenCode::InnerTable).CmdOk);
    }

    static void ExpectL8Columns(std::initializer_list<int> columns) {
        const OrthogonalArray l8 = BuildStandardArray("L8");
        for (int c : columns)
            for (int t = 1; t <= 8; ++t)
                EXPECT_EQ(Rec.InnerArray(c, t), l8.Level(t, c)) << "column " << c << " trial " << t;
    }

    const std::vector<QStringList> kFactors{
        {"Speed", "Slow", "Fast"}, {"Feed", "Low", "High"}, {"Tool", "HSS", "Carbide"}};
};

TEST_F(AutoDesignPaths, RankedInteractionsFromTheMainScreenToTheArrayEditor) {
    StartRanked(0);
    EXPECT_EQ(Auto.AutoCountNoise(0), 0);
    DA05NewPlacement& review = PlaceFactors(kFactors, {{"Speed", "Tool"}});
    EXPECT_EQ(review.lblArraySize->text(), " L -  8");
    Click(review.cmdOk);

    ThroughGridAndEditor(" L-8");
    EXPECT_EQ(Rec.WhichForm, ScreenCode::F02SaveAs) << "Save As next";
    EXPECT_EQ(Rec.OuterDesignPending, 0);
    EXPECT_EQ(Rec.NumOuterTrials, 0);
    // Speed 1, Tool 2, their interaction 3, Feed on the first free column.
    const std::pair<int, const char*> names[] = {
        {1, "Speed"}, {2, "Tool"}, {3, "Speed x Tool"}, {4, "Feed"}, {5, "COLUMN UNUSED"}};
    for (const auto& [c, name] : names) EXPECT_EQ(TrimStr(Rec.FactorName(c)), name) << c;
    EXPECT_EQ(Rec.LevelDesc(2, 2), "Carbide");
    EXPECT_EQ(Rec.LevelDesc(3, 1), "*INTER*");
    ExpectL8Columns({1, 2, 3, 4});
    for (int c = 5; c <= 7; ++c) EXPECT_EQ(Rec.InnerArray(c, 1), 0) << "unused column " << c;
    EXPECT_TRUE(NoAutoScreenLoaded());
    EXPECT_TRUE(Boxes().Done());
}

TEST_F(AutoDesignPaths, NoiseFactorsAfterTheReviewAndTheWayBackToIt) {
    StartRanked(3);
    EXPECT_EQ(Auto.AutoCountNoise(0), 3);
    DA05NewPlacement& review = PlaceFactors(kFactors, {{"Feed", "Tool"}});
    Click(review.cmdOk);
    nosfactdsn1& noise = Next<nosfactdsn1>(ScreenCode::nosfactdsn1);
    EXPECT_EQ(Rec.EditMode, "") << "nothing named before the noise factors are in";

    // Cancel comes back to the review as it was left, and its OK goes on again.
    Click(noise.CmdCancel);
    EXPECT_FALSE(noise.IsLoaded());
    DA05NewPlacement& again = Next<DA05NewPlacement>(ScreenCode::DA05NewPlacement);
    EXPECT_EQ(&again, &review);
    EXPECT_EQ(again.lblArraySize->text(), " L -  8");
    EXPECT_FALSE(again.lstNotPlaced->isVisible());
    Click(again.cmdOk);
    Click(Next<nosfactdsn1>(ScreenCode::nosfactdsn1).CmdCancel);

    // Cancel on each screen back to the start screen, which kept its option and its noise count.
    Click(Next<DA05NewPlacement>(ScreenCode::DA05NewPlacement).cmdCancel);
    Click(Next<DA03NewInteraction>(ScreenCode::DA03NewInteraction).cmdCancel);
    Click(Next<DA03New2Lev>(ScreenCode::DA03New2Lev).cmdCancel);
    Boxes().Verify();
    DA01autodesign& start = Next<DA01autodesign>(ScreenCode::DA01autodesign);
    EXPECT_TRUE(start.chkNewAuto->isChecked());
    EXPECT_TRUE(start.Check3D5->isChecked());
    EXPECT_EQ(start.OutLabel->text(), "3");
    EXPECT_FALSE(Forms::IsLoaded<DA03New2Lev>() || Forms::IsLoaded<DA03NewInteraction>() ||
                 Forms::IsLoaded<DA05NewPlacement>());
    Click(start.CmdOK);
    EXPECT_EQ(Auto.AutoCountNoise(0), 3);
    Click(PlaceFactors(kFactors, {{"Speed", "Tool"}}).cmdOk);

    nosfactdsn1& entry = Next<nosfactdsn1>(ScreenCode::nosfactdsn1);
    Click(entry.CmdTest);
    Click(entry.CmdOK);
    EXPECT_EQ(Rec.OuterDesignPending, -1);
    EXPECT_EQ(Rec.OuterArrayName, "L4");
    ThroughGridAndEditor(" L-8");

    FactorGrid& outer = Next<FactorGrid>(ScreenCode::FactorGrid);
    EXPECT_EQ(Rec.EditArray, "OUTER");
    EXPECT_EQ(outer.ArrayLabel->text(), " L-4");
    EXPECT_EQ(outer.FactGrid->TextMatrix(3, kNameCol), "Factor C");
    EXPECT_EQ(TrimStr(Rec.FactorName(1)), "Speed");
    EXPECT_EQ(TrimStr(Rec.FactorName(3)), "Speed x Tool");
    EXPECT_TRUE(NoAutoScreenLoaded());
    EXPECT_TRUE(Boxes().Done());
}

TEST_F(AutoDesignPaths, ASecondDesignStartsClean) {
    // The first design with noise factors, taken to the end: both arrays reviewed and accepted.
    StartRanked(3);
    Click(PlaceFactors(kFactors, {{"Speed", "Feed"}}).cmdOk);
    nosfactdsn1& noise = Next<nosfactdsn1>(ScreenCode::nosfactdsn1);
    Click(noise.CmdTest);
    Click(noise.CmdOK);
    ThroughGridAndEditor(" L-8");
    Click(Next<FactorGrid>(ScreenCode::FactorGrid).cmdOk);
    Click(Next<InnerTable>(ScreenCode::InnerTable).CmdOk);
    ASSERT_EQ(Rec.WhichForm, ScreenCode::F02SaveAs);

    // The second without: fresh screens, and no noise entry.
    StartRanked(0);
    EXPECT_EQ(Auto.AutoCountNoise(0), 0);
    DA05NewPlacement& review = PlaceFactors({{"P", "lo", "hi"}, {"Q", "lo", "hi"}}, {});
    EXPECT_EQ(review.lblArraySize->text(), " L -  4");
    EXPECT_FALSE(review.lstNotPlaced->isVisible());
    Click(review.cmdOk);
    ThroughGridAndEditor(" L-4");
    EXPECT_EQ(Rec.OuterDesignPending, 0);
    EXPECT_EQ(Rec.NumOuterTrials, 0);
    EXPECT_EQ(Rec.FactorName(3), "COLUMN UNUSED");
    EXPECT_EQ(Rec.WhichForm, ScreenCode::F02SaveAs);
    EXPECT_TRUE(Boxes().Done());
}

}  // namespace
}  // namespace kv
