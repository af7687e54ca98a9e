// S/N back into units of the quality characteristic, for each characteristic, with the texts the screens and
// the printout show.
#include "analysis/back_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "analysis/confidence_interval.h"
#include "analysis/expected_sn.h"
#include "analysis/nominal_variant_fixture.h"
#include "analysis/optimum.h"

namespace kv {
namespace {

struct TransformCase {
    const char* name;
    uint8_t qc;
    float sn, target;
    double yexp;         // independently: 10^(-sn/20) or its inverse
    const char* snText;  // after "S/N = ... = "
    const char* msdText;
    const char* result;  // the result line
    const char* pair;    // nominal only
    const char* basedOn;
};

class BackTransformTest : public ::testing::TestWithParam<TransformCase> {};

TEST_P(BackTransformTest, ValuesAndTexts) {
    const TransformCase& k = GetParam();
    const BackTransform bt = ComputeBackTransform(k.sn, k.qc, k.target);
    ASSERT_TRUE(bt.Valid);
    EXPECT_NEAR(bt.Yexp, k.yexp, 1e-6 * k.yexp);
    const BackTransformTexts t = BackTransformLines(bt);
    EXPECT_EQ(t.SNLine, std::string("       S/N   =  -10 Log (MSD)   = ") + k.snText);
    EXPECT_EQ(t.MSDLine, std::string(" or   MSD = 10^[ -(S/N)/10 ]  = ") + k.msdText);
    EXPECT_EQ(t.ResultLine, k.result);
    EXPECT_EQ(t.PairLine, k.pair);
    EXPECT_EQ(t.BasedOnLine, std::string("       (Based on S/N = ") + k.basedOn + " at optimum)");
    if (bt.Nominal) {
        EXPECT_NEAR(bt.Low, k.target - k.yexp, 1e-6);
        EXPECT_NEAR(bt.High, k.target + k.yexp, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackTransformTest,
    ::testing::Values(
        TransformCase{"SmallerAt20", 2, 20, 0, 0.1, "20.0", "0.01", "       Yexp = 0.1 QC units", "", "20.0"},
        TransformCase{"SmallerAtMinus20", 2, -20, 0, 10, "-20.0", "100.0", "       Yexp = 10.0 QC units", "",
                      "-20.0"},
        TransformCase{"BiggerAt20", 3, 20, 0, 10, "20.0", "0.01", "       Yexp = 10.0 QC units", "", "20.0"},
        // The MSD lies below the sixth decimal: it shows in exponent form rather than as 0.
        TransformCase{"BiggerAt80", 3, 80, 0, 10000, "80.0", "1.000E-08", "       Yexp = 10000.0 QC units",
                      "", "80.0"},
        TransformCase{"NominalAt0", 1, 0, 10, 1, "0.0", "1.0", "       Yexp = 10.0 +/- 1.0 units of QC",
                      "(9.0, 11.0)", "0.0"},
        TransformCase{"NominalAtMinus20", 1, -20, 10, 10, "-20.0", "100.0",
                      "       Yexp = 10.0 +/- 10.0 units of QC", "(0.0, 20.0)", "-20.0"},
        // Any characteristic other than 2 and 3 is nominal is best.
        TransformCase{"OtherIsNominal", 0, 0, 2.5f, 1, "0.0", "1.0", "       Yexp = 2.5 +/- 1.0 units of QC",
                      "(1.5, 3.5)", "0.0"},
        // The S/N and the target enter as the decimals they show: 10^(11.9 / 20) is 3.93550 (the single's
        // -11.8999996 gave 3.935), 10^(22.616 / 20) is 13.51450, and 1.0005 +/- 1 reaches 2.0005 (the
        // single's 1.00049996 gave 2.0).
        TransformCase{"SmallerAtMinus11_9", 2, -11.9f, 0, 3.9355007, "-11.9", "15.48817",
                      "       Yexp = 3.936 QC units", "", "-11.9"},
        TransformCase{"BiggerAt22_616", 3, 22.616f, 0, 13.5145007, "22.616", "0.005475",
                      "       Yexp = 13.515 QC units", "", "22.616"},
        TransformCase{"NominalTargetOnABoundary", 1, 0, 1.0005f, 1, "0.0", "1.0",
                      "       Yexp = 1.001 +/- 1.0 units of QC", "(0.0005, 2.001)", "0.0"},
        // Four decimals on the S/N line, three on the last.
        TransformCase{"ManyDecimals", 2, 12.345678f, 0, 0.24138822, "12.3457", "0.058268",
                      "       Yexp = 0.241 QC units", "", "12.346"}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(BackTransform, FormulaTextsFollowTheCharacteristic) {
    const BackTransformTexts smaller = BackTransformLines(ComputeBackTransform(3, 2, 0));
    const BackTransformTexts bigger = BackTransformLines(ComputeBackTransform(3, 3, 0));
    const BackTransformTexts nominal = BackTransformLines(ComputeBackTransform(3, 1, 10.5f));
    EXPECT_EQ(smaller.FormulaLine, " or   Yexp = SQR(MSD) ");
    EXPECT_EQ(bigger.FormulaLine, " or   Yexp =  SQR(1/MSD) ");
    EXPECT_EQ(nominal.FormulaLine, " or   Yexp = Y0 +/- SQR(MSD) ");
    EXPECT_EQ(bigger.AverageLine, "                = [ Avg. (1/yi)^2 ] = 1/Yexp^2");
    EXPECT_EQ(nominal.DefinitionLine, "       MSD = [(y1-y0)^2 + (y2-y0)^2 + ...] / n");
    EXPECT_EQ(smaller.TargetCaption, "");
    EXPECT_EQ(nominal.TargetCaption, "Target Value : Yo = ");
    EXPECT_EQ(nominal.TargetText, "10.5");
    EXPECT_EQ(nominal.Heading, "Estimate of expected results from S/N ratio ");
}

TEST(BackTransform, RecordsTheValuesInTheAnalysisState) {
    auto a = std::make_unique<AnalysisState>();
    RunBackTransform(*a, 20.5f, 2, 0);
    EXPECT_EQ(a->SNValue, 20.5f);
    EXPECT_EQ(a->MSDValue, static_cast<float>(std::pow(10.0, -2.05)));
    // An S/N of 0 (a table without a value): MSD 1, result 1.
    const BackTransform none = RunBackTransform(*a, 0, 2, 0);
    EXPECT_EQ(a->MSDValue, 1.0f);
    EXPECT_EQ(none.Yexp, 1.0);
}

TEST(BackTransform, OutOfRangeSaysSoInsteadOfDividingByZero) {
    for (auto [sn, qc] : {std::pair{500.0f, uint8_t{3}}, std::pair{-500.0f, uint8_t{2}}}) {
        const BackTransform bt = ComputeBackTransform(sn, qc, 0);
        EXPECT_FALSE(bt.Valid) << sn;
        EXPECT_FALSE(bt.Message.empty());
        EXPECT_NE(BackTransformLines(bt).ResultLine.find("too far out"), std::string::npos);
    }
    // An MSD too small for a single is no MSD of 0: no expected value of 0 follows from it either.
    EXPECT_FALSE(ComputeBackTransform(500, 2, 0).Valid);
}

// Beyond the single's range the derivation writes the MSD as the power of ten it is, never Inf, NaN or 0,
// above its refusal; every line of the screen and the page is free of them, on each side and kind.
TEST(BackTransform, AnMSDNoSingleHoldsIsWrittenAsItsPowerOfTen) {
    const struct {
        float sn;
        uint8_t qc;
        const char* msd;
    } cases[] = {
        {-386, 2, "10^38.6"}, {-400, 1, "10^40"}, {-3000, 3, "10^300"},
        {455, 3, "10^-45.5"}, {500, 2, "10^-50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sn);
        const BackTransform bt = ComputeBackTransform(c.sn, c.qc, 10);
        EXPECT_FALSE(bt.Valid);
        const BackTransformTexts t = BackTransformLines(bt);
        EXPECT_EQ(t.MSDLine, std::string(" or   MSD = 10^[ -(S/N)/10 ]  = ") + c.msd);
        for (const std::string* line : {&t.SNLine, &t.MSDLine, &t.ResultLine, &t.PairLine, &t.BasedOnLine})
            for (const char* word : {"Inf", "NaN", "inf", "nan"})
                EXPECT_EQ(line->find(word), std::string::npos) << *line;
        EXPECT_NE(t.ResultLine.find("lies too far out"), std::string::npos);
    }
    // Just inside the range the MSD is a figure and the result follows.
    const BackTransform inside = ComputeBackTransform(-385, 2, 0);
    EXPECT_TRUE(inside.Valid);
    EXPECT_EQ(BackTransformLines(inside).MSDLine.find("10^3"), std::string::npos);
    // No S/N at all (a figure beyond every range): no line shows one.
    const BackTransformTexts none = BackTransformLines(ComputeBackTransform(INFINITY, 2, 0));
    for (const std::string* line : {&none.SNLine, &none.MSDLine, &none.ResultLine, &none.BasedOnLine})
        EXPECT_EQ(line->find("Inf"), std::string::npos) << *line;
}

// Variant II (-10 log Ve') is turned back as variant I is, about the grand average of all results, which the
// optimum's load puts in the place of the target the variant does not take: the L8 worked by hand expects
// 40 dB at A2 B2, so MSD = .0001, Yexp = .01 and the pair is (9.99, 10.01) about 10. The estimate and the
// interval offer it too; the ratios of variants III and IV stay refused on all three, with the note.
TEST(BackTransform, NominalVariantTwoIsTurnedBackAboutTheGrandAverage) {
    const auto e = testing::NominalVariantL8(2);
    ASSERT_NE(e, nullptr);
    auto o = std::make_unique<OptimumState>();
    const OptimumTable t = LoadOptimum(e->r, e->a, *o);
    EXPECT_EQ(t.ExpResLabel, "40");
    EXPECT_EQ(t.QCLabel, " Nominal is the Best-II");
    EXPECT_TRUE(t.TransformEnabled);
    EXPECT_EQ(t.TransformNote, "");
    EXPECT_EQ(e->r.TargetValue, 10.0f);

    const BackTransform bt =
        ComputeBackTransformOf(ExpectedSN(t), e->r.QCType, TransformTargetOf(e->r, e->a));
    ASSERT_TRUE(bt.Valid);
    EXPECT_TRUE(bt.Nominal);
    EXPECT_FLOAT_EQ(bt.MSDValue, 1e-4f);
    const BackTransformTexts x = BackTransformLines(bt);
    EXPECT_EQ(x.TargetText, "10");
    EXPECT_EQ(x.SNLine, "       S/N   =  -10 Log (MSD)   = 40.0");
    EXPECT_EQ(x.MSDLine, " or   MSD = 10^[ -(S/N)/10 ]  = 0.0001");
    EXPECT_EQ(x.FormulaLine, " or   Yexp = Y0 +/- SQR(MSD) ");
    EXPECT_EQ(x.ResultLine, "       Yexp = 10.0 +/- 0.01 units of QC");
    EXPECT_EQ(x.PairLine, "(9.99, 10.01)");
    EXPECT_EQ(x.BasedOnLine, "       (Based on S/N = 40.0 at optimum)");

    EXPECT_TRUE(LoadEstimate(e->r, e->a).TransformEnabled);
    EXPECT_TRUE(ComputeConfidenceInterval(e->r, e->a, 90, o->ExpectedResultExact).TransformEnabled);

    for (const int16_t ratio : {3, 4}) {
        SCOPED_TRACE(ratio);
        e->a.NominalSNType = e->a.NominalSNTypeShown = ratio;
        for (const OptimumTable& refused : {LoadOptimum(e->r, e->a, *o), LoadEstimate(e->r, e->a)}) {
            EXPECT_FALSE(refused.TransformEnabled);
            EXPECT_EQ(refused.TransformNote, kNoBackTransformNote);
        }
        EXPECT_FALSE(ComputeConfidenceInterval(e->r, e->a, 90, o->ExpectedResultExact).TransformEnabled);
    }
}

// Which S/N the Transform buttons offer: every one of the form -10 log(MSD); a variant the program does not
// know is not taken for one.
TEST(BackTransform, OfferedForTheStandardFormOnly) {
    const struct {
        int16_t variant;
        bool offered;
    } cases[] = {{0, true}, {1, true}, {2, true}, {3, false}, {4, false}, {5, false}, {-1, false}};
    auto a = std::make_unique<AnalysisState>();
    for (const auto& c : cases) {
        a->NominalSNType = a->NominalSNTypeShown = c.variant;
        EXPECT_EQ(BackTransformMeaningful(*a), c.offered) << c.variant;
        // Either of the two standing for a ratio refuses it.
        a->NominalSNType = 3;
        EXPECT_FALSE(BackTransformMeaningful(*a)) << c.variant;
    }
    EXPECT_EQ(std::string(kNoBackTransformNote).find("-10 Log"), std::string::npos)
        << "variant II is of that form";
}

// The pair's centre keeps every digit of the grand average the all-results line shows: results 12345.67 and
// 12345.68 average 12345.675, whose single shows 12345.68. A target typed for variant I is taken as typed.
TEST(BackTransform, TheGrandAverageInTheTargetsPlaceKeepsItsDigits) {
    testing::Experiment e(testing::kL4);
    e.Results(
        {{12345.67f, 12345.68f}, {12345.67f, 12345.68f}, {12345.67f, 12345.68f}, {12345.67f, 12345.68f}});
    BeginTrialValues(e.r, e.a);
    e.a.NominalSNType = e.a.NominalSNTypeShown = 2;
    e.r.TargetValue = e.a.ResultGrandMean;  // as the optimum's load sets it
    const TransformTarget mean = TransformTargetOf(e.r, e.a);
    EXPECT_EQ(mean.Value, 12345.675);
    EXPECT_EQ(mean.Text, "12345.675");
    const BackTransformTexts x = BackTransformLines(ComputeBackTransformOf(20, 1, mean));
    EXPECT_EQ(x.TargetText, "12345.675");
    EXPECT_EQ(x.ResultLine, "       Yexp = 12345.675 +/- 0.1 units of QC");
    EXPECT_EQ(x.PairLine, "(12345.575, 12345.775)");

    e.a.NominalSNType = e.a.NominalSNTypeShown = 1;
    e.r.TargetValue = 12.5f;
    const TransformTarget typed = TransformTargetOf(e.r, e.a);
    EXPECT_EQ(typed.Value, 12.5);
    EXPECT_EQ(typed.Text, "12.5");
}

}  // namespace
}  // namespace kv
