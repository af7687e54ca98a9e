// S/N back into units of the quality characteristic, for each characteristic, with the texts the screens and
// the printout show.
#include "analysis/back_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

#include "analysis/confidence_interval.h"
#include "analysis/decided_figure.h"
#include "analysis/exact_decimal_reference.h"
#include "analysis/expected_sn.h"
#include "analysis/nominal_variant_fixture.h"
#include "analysis/optimum.h"
#include "platform/basic/conversions.h"
#include "platform/basic/exact_number.h"
#include "platform/basic/typed_numbers.h"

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
        // single's 1.00049996 gave 2.0). The MSD 10^1.19 = 15.4881661891 is rounded once, not through a
        // single's 15.48817.
        TransformCase{"SmallerAtMinus11_9", 2, -11.9f, 0, 3.9355007, "-11.9", "15.488166",
                      "       Yexp = 3.936 QC units", "", "-11.9"},
        TransformCase{"BiggerAt22_616", 3, 22.616f, 0, 13.5145007, "22.616", "0.005475",
                      "       Yexp = 13.515 QC units", "", "22.616"},
        TransformCase{"NominalTargetOnABoundary", 1, 0, 1.0005f, 1, "0.0", "1.0",
                      "       Yexp = 1.001 +/- 1.0 units of QC", "(0.0005, 2.001)", "0.0"},
        // An S/N with more decimals than the lines' patterns shows its own digits on both, one figure: the
        // single's 12.34568 as it shows.
        TransformCase{"ManyDecimals", 2, 12.345678f, 0, 0.24138822, "12.34568", "0.058268",
                      "       Yexp = 0.241 QC units", "", "12.34568"}),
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
    RunBackTransform(*a, ExactNumber::OfDecimal(20.5), 2, TargetOfSingle(0));
    EXPECT_EQ(a->SNValue, 20.5f);
    EXPECT_EQ(a->MSDValue, static_cast<float>(std::pow(10.0, -2.05)));
    // An S/N of 0 (a table without a value): MSD 1, result 1.
    const BackTransform none = RunBackTransform(*a, ExactNumber(), 2, TargetOfSingle(0));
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
// interval offer it; the optimum screen does not, and says where it is offered; the ratios of variants III
// and IV stay refused on all three, with the note.
TEST(BackTransform, NominalVariantTwoIsTurnedBackAboutTheGrandAverage) {
    const auto e = testing::NominalVariantL8(2);
    ASSERT_NE(e, nullptr);
    auto o = std::make_unique<OptimumState>();
    const OptimumTable t = LoadOptimum(e->r, e->a, *o);
    EXPECT_EQ(t.ExpResLabel, "40");
    EXPECT_EQ(t.QCLabel, " Nominal is the Best-II");
    EXPECT_FALSE(t.TransformEnabled);
    EXPECT_EQ(t.TransformNote, kOptimumVariantTwoTransformNote);
    EXPECT_EQ(e->r.TargetValue, 10.0f);

    const BackTransform bt = ComputeBackTransformOf(ExpectedResultShown(t.ExpResLabel), e->r.QCType,
                                                    TransformTargetOf(e->r, e->a));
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
    const ExactNumber shown = ExpectedResultShown(t.ExpResLabel);
    EXPECT_TRUE(ComputeConfidenceInterval(e->r, e->a, 90, shown).TransformEnabled);

    for (const int16_t ratio : {3, 4}) {
        SCOPED_TRACE(ratio);
        e->a.NominalSNType = e->a.NominalSNTypeShown = ratio;
        for (const OptimumTable& refused : {LoadOptimum(e->r, e->a, *o), LoadEstimate(e->r, e->a)}) {
            EXPECT_FALSE(refused.TransformEnabled);
            EXPECT_EQ(refused.TransformNote, kNoBackTransformNote);
        }
        EXPECT_FALSE(ComputeConfidenceInterval(e->r, e->a, 90, shown).TransformEnabled);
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
    EXPECT_EQ(mean.Value, ExactNumber::OfDecimal(12345.675));
    EXPECT_EQ(mean.Text, "12345.675");
    const BackTransformTexts x = BackTransformLines(ComputeBackTransformOf(ExactNumber(20), 1, mean));
    EXPECT_EQ(x.TargetText, "12345.675");
    EXPECT_EQ(x.ResultLine, "       Yexp = 12345.675 +/- 0.1 units of QC");
    EXPECT_EQ(x.PairLine, "(12345.575, 12345.775)");

    e.a.NominalSNType = e.a.NominalSNTypeShown = 1;
    e.r.TargetValue = 12.5f;
    const TransformTarget typed = TransformTargetOf(e.r, e.a);
    EXPECT_EQ(typed.Value, ExactNumber::OfDecimal(12.5));
    EXPECT_EQ(typed.Text, "12.5");
    // A target of ten digits is given as its single's general text gives it, and centres the pair as the
    // decimal that text shows.
    e.r.TargetValue = 5902961000.f;
    const TransformTarget far = TransformTargetOf(e.r, e.a);
    EXPECT_EQ(far.Text, "5.902961E+09");
    EXPECT_EQ(far.Value, ExactNumber(5902961000));
    EXPECT_EQ(BackTransformLines(ComputeBackTransformOf(ExactNumber(0), 1, far)).TargetText, "5.902961E+09");
}

// ---- Every figure decided on the exact MSD, against fifty digits ----

namespace ref = testing;

// 10^y at a hundred digits, kept to ninety-five: an MSD of 10^38 shows forty-four.
using Real100 = boost::multiprecision::number<boost::multiprecision::cpp_dec_float<100>>;
ref::Rational PowerOfTen(const ref::Rational& y) {
    const Real100 v =
        boost::multiprecision::pow(Real100(10), Real100(boost::multiprecision::numerator(y)) /
                                                    Real100(boost::multiprecision::denominator(y)));
    const int e =
        static_cast<int>(boost::multiprecision::floor(boost::multiprecision::log10(v)).convert_to<double>());
    const ref::BigInt whole(boost::multiprecision::round(v * boost::multiprecision::pow(Real100(10), 94 - e))
                                .convert_to<ref::BigInt>());
    return ref::Rational(whole) * ref::Pow10(e - 94);
}
ref::Rational Exact(const ExactNumber& v) {
    const auto big = [](const BigInt& b) {
        const ref::BigInt m(b.DigitsOfMagnitude());
        return b.Negative() ? ref::BigInt(-m) : m;
    };
    return {big(v.Numerator()), big(v.Denominator())};
}

// 10^y held between two fractions, against a hundred digits: whole exponents exactly, and exponents just
// off whole ones, tiny and large, of both signs, each bracket holding the value and as narrow as it says.
TEST(PowerOfTen, HeldBetweenProvedBoundsAgainstAHundredDigits) {
    std::vector<std::string> exponents = {"0",
                                          "1",
                                          "-1",
                                          "38",
                                          "-45",
                                          "0.5",
                                          "-0.5",
                                          "1E-30",
                                          "-1E-30",
                                          "0.999999999999",
                                          "37.9999999999999",
                                          "-45.0000000000001",
                                          "2.2616",
                                          "-13.80202774321906",
                                          "0.0001",
                                          "-0.0003"};
    std::mt19937_64 rng(1024);
    for (int k = 0; k < 60; ++k)
        exponents.push_back(TrimStr(Format(
            static_cast<double>(static_cast<int64_t>(rng() % 900000001) - 450000000) / 1e7, "0.0000000")));
    for (const std::string& text : exponents) {
        SCOPED_TRACE(text);
        const ExactNumber y = *WholeDecimal(text);
        const ref::Rational truth = PowerOfTen(ref::DecimalOf(text));
        for (const int bits : {96, 192, 384}) {
            const Bracket b = PowerOfTen(y, bits);
            const ref::Rational low = Exact(b.low), high = Exact(b.high);
            if (ref::DecimalOf(text) == ref::Rational(ref::Floor(ref::DecimalOf(text)))) {
                EXPECT_EQ(low, truth);
                EXPECT_EQ(high, truth);
                continue;
            }
            // The reference's own last digit aside (ninety-five are kept).
            const ref::Rational slack = truth * ref::Pow10(-93);
            EXPECT_LE(low, truth + slack) << bits;
            EXPECT_GE(high, truth - slack) << bits;
            EXPECT_LT((high - low) / truth, ref::Rational(1, ref::BigInt(1) << (bits - 24))) << bits;
        }
    }
}
// A figure as a pattern of `places` decimals shows it: rounded at them, half away from zero, or cut to four
// significant digits where they keep fewer than three.
ref::Rational AsPatternShows(const ref::Rational& v, int places) {
    if (v == 0) return 0;
    const int e = ref::LeadingExponent(v);
    return places + e + 1 >= 3 ? ref::RoundPlaces(v, places) : ref::FloorTo(v, 3 - e);
}
ref::Rational Written(const std::string& text) { return ref::DecimalOf(TrimStr(text)); }
ExactNumber Held(const char* decimal) { return *WholeDecimal(decimal); }

// The MSD and the expected value are taken from the S/N's decimal, not from the single MSD the record keeps:
// the MSD 10^-.348049266 = .44869448752 rounds to .448694 (its single shows .4486945, which rounded to
// .448695), 10^-.0003 = .99930946 to .999309; 10^(138.0202774321906 / 20) is 7961847.806 (from the single
// MSD 7961847.956). A target of ten digits centres the pair to its last digit.
TEST(BackTransform, FiguresAreDecidedOnTheExactMSDNotItsSingle) {
    const struct {
        const char* sn;
        uint8_t qc;
        float target;
        const char* msd;
        const char* result;  // after "Yexp = "
        const char* pair;
    } cases[] = {
        {"3.48049266", 2, 0, "0.448694", "0.67", ""},
        {"0.003", 3, 0, "0.999309", "1.0", ""},
        {"138.0202774321906", 3, 0, "1.577E-14", "7961847.806 QC units", ""},
        {"-20", 1, 5902961000.f, "100.0", "5902961000.0 +/- 10.0 units of QC",
         "(5902960990.0, 5902961010.0)"},
        {"40", 1, 10, "0.0001", "10.0 +/- 0.01 units of QC", "(9.99, 10.01)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sn);
        const BackTransform bt = ComputeBackTransformOf(Held(c.sn), c.qc, c.target);
        ASSERT_TRUE(bt.Valid);
        const BackTransformTexts t = BackTransformLines(bt);
        EXPECT_EQ(ref::TextBetween(t.MSDLine, "]  = ", ""), c.msd);
        EXPECT_EQ(t.ResultLine.rfind(std::string("       Yexp = ") + c.result, 0), 0u) << t.ResultLine;
        EXPECT_EQ(t.PairLine, c.pair);
    }
    // The single the record keeps beside them.
    EXPECT_EQ(ComputeBackTransformOf(Held("3.48049266"), 2, 0).MSDValue, static_cast<float>(0.44869448752));
}

// A seeded sweep of S/N ratios as labels and intervals show them (three decimals, or four significant digits
// near 0), of every characteristic and of targets far from 0: the S/N lines show the S/N itself, and the MSD,
// the result and the pair are the exact figures rounded once by their patterns.
TEST(BackTransform, SweepOfFiguresAgainstFiftyDigits) {
    std::mt19937_64 rng(20240623);
    int wrong = 0;
    std::string examples;
    const auto check = [&](const std::string& what, const std::string& text, const ref::Rational& want) {
        if (text.find_first_of("0123456789") != std::string::npos && Written(text) == want) return;
        if (++wrong <= 8) examples += what + ": \"" + text + "\", want " + ref::GeneralText(want, 60) + "\n";
    };
    for (int k = 0; k < 400; ++k) {
        // S/N of three decimals up to 380 dB each way, or a small one of four significant digits.
        const int64_t units = static_cast<int64_t>(rng() % 760001) - 380000;
        const std::string sn = rng() % 5 == 0 ? "0.000" + std::to_string(1000 + rng() % 9000)
                                              : TrimStr(Format(static_cast<double>(units) / 1000, "0.000"));
        const uint8_t qc = std::vector<uint8_t>{1, 2, 3}[rng() % 3];
        const float target = static_cast<float>(rng() % 2 == 0 ? 10.5 : 123456.7);
        const BackTransform bt = ComputeBackTransformOf(Held(sn.c_str()), qc, target);
        const std::string what = sn + " dB, QC " + std::to_string(qc);
        ASSERT_TRUE(bt.Valid) << what;
        const BackTransformTexts t = BackTransformLines(bt);
        const ref::Rational s = ref::DecimalOf(sn), y0 = ref::DecimalOf(CStrSingle(target));
        check(what + " S/N", ref::TextBetween(t.SNLine, "(MSD)   = ", ""), s);
        check(what + " based on", ref::TextBetween(t.BasedOnLine, "S/N = ", " at"), s);
        check(what + " MSD", ref::TextBetween(t.MSDLine, "]  = ", ""),
              AsPatternShows(PowerOfTen(-s / 10), 6));
        const ref::Rational root = PowerOfTen((qc == 3 ? s : ref::Rational(-s)) / 20);
        if (qc == 1) {
            check(what + " deviation", ref::TextBetween(t.ResultLine, "+/- ", " units"),
                  AsPatternShows(root, 3));
            check(what + " low", ref::TextBetween(t.PairLine, "(", ","), AsPatternShows(y0 - root, 3));
            check(what + " high", ref::TextBetween(t.PairLine, ", ", ")"), AsPatternShows(y0 + root, 3));
        } else {
            check(what + " result", ref::TextBetween(t.ResultLine, "Yexp = ", " QC"),
                  AsPatternShows(root, 3));
        }
    }
    EXPECT_EQ(wrong, 0) << examples;
}

// An MSD beyond the single the record keeps it in: the sentence names the S/N as it is shown (a bound of
// -16558.159 dB), and the MSD line its power of ten exactly, with no double's digits.
TEST(BackTransform, AnMSDOutOfReachNamesTheSNAsShown) {
    const BackTransformTexts t = BackTransformLines(ComputeBackTransformOf(Held("-16558.159"), 2, 0));
    EXPECT_EQ(t.SNLine, "       S/N   =  -10 Log (MSD)   = -16558.159");
    EXPECT_EQ(t.MSDLine, " or   MSD = 10^[ -(S/N)/10 ]  = 10^1655.8159");
    EXPECT_EQ(t.ResultLine,
              "       The S/N value -16558.159 lies too far out to be transformed into units of the quality "
              "characteristic.");
    EXPECT_EQ(t.BasedOnLine, "       (Based on S/N = -16558.159 at optimum)");
}

}  // namespace
}  // namespace kv
