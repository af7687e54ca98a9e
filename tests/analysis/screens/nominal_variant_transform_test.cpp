// The nominal S/N of variant II turned back into units on every screen that offers Transform, and on their
// pages: the L8 worked by hand (tests/analysis/nominal_variant_fixture.h) expects 40 dB at the optimum, MSD
// .0001, Yexp .01 about the grand average of all results, 10: the pair (9.99, 10.01). The interval's bounds
// go the same way; the ratios of variants III and IV stay refused, with the note. The interval's level is
// shown as typed.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <functional>

#include "analysis/nominal_variant_fixture.h"
#include "analysis/optimum_screen_fixture.h"
#include "analysis/screens/OP00OptimumCI.h"
#include "analysis/screens/OP03CITransfrmH.h"
#include "analysis/screens/OP03CITransfrmL.h"
#include "analysis/screens/OP03OptTransform.h"
#include "analysis/screens/Op01ConfLev.h"
#include "analysis/screens/Op01Estimate.h"
#include "analysis/screens/Op02EstTransform.h"
#include "core/screens/shared_state.h"
#include "platform/basic/conversions.h"
#include "platform/print/recording_surface.h"
#include "platform/qt/qt_printer_surface.h"

namespace kv {
namespace {

class NominalVariantTransform : public test::OptimumScreenTest {
  protected:
    void SetUp() override {
        OptimumScreenTest::SetUp();
        auto e = testing::NominalVariantL8(2);
        ASSERT_NE(e, nullptr);
        e->r.CurrentFileName = "Shims.kvw";
        Rec = *e->rec;
        Ana = *e->ana;
        StoreAnovaForPrinting(Rec, Ana);
        App.AskInitials = 0;
        ProgramPrinter();  // installed first, so that the recording printer replaces it
        previous_ = SetPrinter(&paper_);
    }
    void TearDown() override {
        SetPrinter(previous_);
        OptimumScreenTest::TearDown();
    }

    // The pair a screen drew: "(low, high)".
    static std::string DrawnPair(const DrawnText& d) {
        for (const DrawnItem& item : d.Strokes())
            if (item.Text.size() > 2 && item.Text.front() == '(' && item.Text.back() == ')') return item.Text;
        return {};
    }

    // Prints the screen's page on the recording surface, answering its question.
    void PrintPage(TransformScreen& t) {
        paper_.Clear();
        Boxes().Expect("Print?", "Print Confirmation", vbYes);
        t.CmdPrint->click();
        Boxes().Verify();
    }

    // The interval at a level typed into the level box; `action` answers its screen once it is drawn.
    void OnInterval(const char* level, const std::function<void(OP00OptimumCI&)>& action) {
        OnModal<Op01ConfLev>([level](Op01ConfLev& d) {
            QTest::keyClicks(d.Text1, level);
            d.cmdOk->click();
        });
        OnModal<OP00OptimumCI>([action](OP00OptimumCI& w) {
            Pump();  // drawn when it becomes active
            action(w);
        });
    }

    // A screen's derivation of its S/N (as its S/N line and its MSD show them), the result line and the pair
    // about the grand average, 10, with the target on the heading's line; its page the same.
    void ExpectThePair(TransformScreen& t, const std::string& sn, const std::string& msd,
                       const std::string& result, const std::string& pair) {
        Pump();  // drawn when it becomes active
        const DrawnText& d = t.Drawn();
        EXPECT_EQ(d.TextAt(1300), "       S/N   =  -10 Log (MSD)   = " + sn);
        ASSERT_NE(d.Find("Target Value : Yo = "), nullptr);
        ASSERT_NE(d.Find("10"), nullptr);
        EXPECT_EQ(d.Find("10")->Y, 1000);
        const std::string msdLine = " or   MSD = 10^[ -(S/N)/10 ]  = " + msd;
        const std::string resultLine = "       Yexp = " + result + " units of QC";
        EXPECT_NE(d.Find(msdLine), nullptr) << msdLine;
        EXPECT_NE(d.Find(" or   Yexp = Y0 +/- SQR(MSD) "), nullptr);
        EXPECT_NE(d.Find(resultLine), nullptr) << resultLine;
        EXPECT_EQ(DrawnPair(d), pair);
        EXPECT_EQ(Text(t.QCLabel->text()), " Nominal is the Best-II");

        PrintPage(t);
        EXPECT_EQ(paper_.PageCount(), 1);
        for (const std::string& line : {std::string("Target Value : Yo = "), std::string("10"), msdLine,
                                        resultLine, pair, "       (Based on S/N = " + sn + " at optimum)"})
            EXPECT_NE(paper_.FindText(line), nullptr) << line;
    }

    RecordingSurface paper_;
    Surface* previous_ = nullptr;
};

// The optimum screen keeps its Transform off for the variants II to IV and says where II is offered; the
// estimate offers it.
TEST_F(NominalVariantTransform, EstimateShowsThePairOnScreenAndPageTheOptimumDoesNotOfferIt) {
    OP00Optimum& s = Open();
    EXPECT_EQ(Text(s.ExpResLabel->text()), "40");
    EXPECT_FALSE(s.CmdTrans->isEnabled());
    EXPECT_EQ(Text(s.CmdTrans->toolTip()), kOptimumVariantTwoTransformNote);
    EXPECT_NE(s.Text2->toPlainText().indexOf(kOptimumVariantTwoTransformNote), -1);

    // At the optimum's levels (40 dB: MSD .0001, Yexp .01), and at A1 B2 (20 dB: MSD .01, Yexp .1).
    const struct {
        char key;  // typed into the first row, 0 for none
        const char *label, *sn, *msd, *result, *pair;
    } levels[] = {{0, "40", "40.0", "0.0001", "10.0 +/- 0.01", "(9.99, 10.01)"},
                  {'1', " 20", "20.0", "0.01", "10.0 +/- 0.1", "(9.9, 10.1)"}};
    for (const auto& l : levels) {
        OnModal<Op01Estimate>([this, &l](Op01Estimate& e) {
            ASSERT_TRUE(e.CmdTrans->isEnabled());
            EXPECT_EQ(e.Text1->toPlainText().indexOf("Transform:"), -1)
                << "no note where Transform is offered";
            if (l.key != 0) QTest::keyClick(e.InputText, l.key);
            EXPECT_EQ(Text(e.ExpResLabel->text()), l.label);
            OnModal<Op02EstTransform>([this, &l](Op02EstTransform& t) {
                ExpectThePair(t, l.sn, l.msd, l.result, l.pair);
                t.CmdOk->click();
            });
            e.CmdTrans->click();
            e.CmdOk->click();
        });
        s.CmdEstimate->click();
    }
    EXPECT_TRUE(ModalActionsDone());
}

// Each bound of the interval is an S/N whose pair is 10 -/+ 10^(-bound / 20), on its screen and its page.
TEST_F(NominalVariantTransform, ConfidenceBoundsShowTheirPairsOnScreenAndPage) {
    OP00Optimum& s = Open();
    OnInterval("90", [this](OP00OptimumCI& w) {
        ASSERT_TRUE(w.CmdTransformLow->isEnabled());
        ASSERT_TRUE(w.CmdTransformHigh->isEnabled());
        EXPECT_FALSE(w.LblTransformNote->isVisible());
        const auto expectPair = [this](TransformScreen& t, double bound) {
            Pump();
            const double y = std::pow(10.0, -bound / 20);
            const std::string pair = DrawnPair(t.Drawn());
            ASSERT_FALSE(pair.empty());
            const size_t comma = pair.find(',');
            EXPECT_NEAR(Val(pair.substr(1)), 10 - y, 0.0005) << pair;
            EXPECT_NEAR(Val(pair.substr(comma + 1)), 10 + y, 0.0005) << pair;
            PrintPage(t);
            EXPECT_NE(paper_.FindText(pair), nullptr) << "the page shows the screen's pair";
            t.CmdOk->click();
        };
        const double low = w.Interval().LowValue.ToDouble(), high = w.Interval().HighValue.ToDouble();
        ASSERT_LT(low, 40);
        OnModal<OP03CITransfrmL>([&](OP03CITransfrmL& t) { expectPair(t, low); });
        w.CmdTransformLow->click();
        OnModal<OP03CITransfrmH>([&](OP03CITransfrmH& t) { expectPair(t, high); });
        w.CmdTransformHigh->click();
        w.cmdOk->click();
    });
    s.CmdCi->click();
    EXPECT_TRUE(ModalActionsDone());
}

// A level of 99.99, which the screen's "##.#" would round to 100, shows as typed on the screen and the page.
TEST_F(NominalVariantTransform, ConfidenceLevelShowsAsTyped) {
    OP00Optimum& s = Open();
    OnInterval("99.99", [this](OP00OptimumCI& w) {
        EXPECT_EQ(w.Drawn().TextAt(2500), "Confidence Level      =  99.99");
        paper_.Clear();
        Boxes().Expect("Print?", "Print Confirmation", vbYes);
        w.CmdPrint->click();
        Boxes().Verify();
        EXPECT_NE(paper_.FindText("Confidence Level       =  99.99"), nullptr);
        w.cmdOk->click();
    });
    s.CmdCi->click();
    EXPECT_TRUE(ModalActionsDone());
}

// Variants III and IV are ratios with no value in units: every Transform stays off and says why.
TEST_F(NominalVariantTransform, RatiosStayRefusedWithTheNote) {
    for (const int16_t ratio : {3, 4}) {
        SCOPED_TRACE(ratio);
        Ana.NominalSNType = Ana.NominalSNTypeShown = ratio;
        OP00Optimum& s = Open();
        EXPECT_FALSE(s.CmdTrans->isEnabled());
        EXPECT_EQ(Text(s.CmdTrans->toolTip()), kNoBackTransformNote);
        EXPECT_NE(s.Text2->toPlainText().indexOf(kNoBackTransformNote), -1);
        OnModal<Op01Estimate>([](Op01Estimate& e) {
            EXPECT_FALSE(e.CmdTrans->isEnabled());
            EXPECT_NE(e.Text1->toPlainText().indexOf(kNoBackTransformNote), -1);
            e.CmdOk->click();
        });
        s.CmdEstimate->click();
        OnInterval("90", [](OP00OptimumCI& w) {
            EXPECT_FALSE(w.CmdTransformLow->isEnabled());
            EXPECT_FALSE(w.CmdTransformHigh->isEnabled());
            EXPECT_TRUE(w.LblTransformNote->isVisible());
            EXPECT_EQ(Text(w.LblTransformNote->text()), kNoBackTransformNote);
            w.cmdOk->click();
        });
        s.CmdCi->click();
        EXPECT_TRUE(ModalActionsDone());
        s.Unload();
    }
}

}  // namespace
}  // namespace kv
