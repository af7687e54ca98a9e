// The loss, MSD and capability formulas: the worked cases, published examples with their published figures,
// and the same inputs in other units (scaled by 1e-6 .. 1e3 and shifted), where capability indices and S/N
// differences must not move and MSDs scale with the square of the unit.
#include "quality/all_calculations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/experiment_record.h"
#include "platform/basic/conversions.h"

namespace kv {
namespace {

// An experiment whose results are `values`, `perTrial` of them per trial.
ExperimentRecord WithResults(const std::vector<double>& values, int perTrial) {
    ExperimentRecord r;
    r.NumResultsPerTrial = static_cast<int16_t>(perTrial);
    r.NumTrials = static_cast<int16_t>(static_cast<int>(values.size()) / perTrial);
    for (size_t i = 0; i < values.size(); ++i)
        r.ResultData(static_cast<int>(i) % perTrial + 1, static_cast<int>(i) / perTrial + 1) =
            static_cast<float>(values[i]);
    return r;
}

std::vector<double> Transformed(std::vector<double> v, double scale, double shift = 0) {
    for (double& x : v) x = x * scale + shift;
    return v;
}

TEST(MsdAndSn, ConvertEachOtherAndRefuseAnMsdWithoutLogarithm) {
    EXPECT_DOUBLE_EQ(MSDFromSN(-20), 100);
    EXPECT_DOUBLE_EQ(MSDFromSN(0), 1);
    EXPECT_DOUBLE_EQ(SNFromMSD(100).value, -20);
    EXPECT_NEAR(SNFromMSD(MSDFromSN(-25.11)).value, -25.11, 1e-12);
    for (double bad : {0.0, -1.0, std::nan("")}) {
        const Figure f = SNFromMSD(bad);
        EXPECT_TRUE(f.refused) << bad;
        EXPECT_FALSE(f.message.empty());
    }
}

TEST(Savings, PercentReductionOfTheMsdCutDownToOneDecimal) {
    struct Case {
        double sn1, sn2, percent;
    };
    const Case cases[] = {
        {-25.11, -20.9, 62.0},  // the screens' default pair
        {5, 5, 0},
        {0, -1.372, -37.2},  // a loss in S/N: -37.12.. cut towards minus infinity
        // Textbook rules of thumb: a 3 dB gain halves the loss, 10 dB cuts it by nine tenths (exactly 90.0,
        // not 89.9 from the binary 0.9).
        {10, 13, 49.8},
        {10, 20, 90.0},
    };
    for (const Case& c : cases) {
        double tenfold = 0;
        EXPECT_DOUBLE_EQ(PercentReductionFromSN(c.sn1, c.sn2, tenfold), c.percent) << c.sn1 << " " << c.sn2;
        // Only the difference of the ratios counts: the same pair in other units (+60 dB) saves the same.
        double shifted = 0;
        EXPECT_DOUBLE_EQ(PercentReductionFromSN(c.sn1 + 60, c.sn2 + 60, shifted), c.percent);
    }
    // The colour-density comparison of two television plants (Phadke, Quality Engineering Using Robust
    // Design, ch. 2, tolerance m +/- 5): output spread uniformly over the tolerance averages a loss of A0/3,
    // normal output whose +/-3 sigma spans it A0/9. The MSDs (delta^2/3 and delta^2/9) say the same: a third
    // of the loss, 66.6 cents saved on the dollar, 4.77 dB, in any unit of density.
    for (double unit : {1.0, 1e-3, 1e3}) {
        const double delta = 5 * unit;
        const double uniform = SNFromMSD(delta * delta / 3).value,
                     normal = SNFromMSD(delta * delta / 9).value;
        double tenfold = 0;
        EXPECT_DOUBLE_EQ(PercentReductionFromSN(uniform, normal, tenfold), 66.6) << unit;
        EXPECT_NEAR(normal - uniform, 10 * std::log10(3.0), 1e-9);
    }

    VariationRecord v;
    EXPECT_DOUBLE_EQ(PercentReductionFromSN(-25.11, -20.9, v), 62.0);
    EXPECT_NEAR(v.VarSavingsPct, 620.7, 0.05);  // ten times the percentage, uncut
}

TEST(Capability, WorkedCasesAndTheNearZeroDeviation) {
    // Limits 135 and 15 with no deviation: told once, computed with 0.00001.
    const Figure cp = CapabilityCp(135, 15, 0);
    EXPECT_EQ(cp.message, kSigmaNearZeroText);
    EXPECT_FALSE(cp.refused);
    // 120 / 0.00006 lands a hair below two million in binary; the program's cut counts it as two million.
    EXPECT_DOUBLE_EQ(Round3(cp.value), 2000000);
    const Figure cpk = CapabilityCpk(65, 135, 15, 0);
    EXPECT_EQ(cpk.message, kSigmaNearZeroText);
    EXPECT_DOUBLE_EQ(Round3(cpk.value), 1666666.666);
    // A negative deviation of some size is taken as 0.001, without the message.
    EXPECT_TRUE(CapabilityCp(10, 0, -1).message.empty());
    EXPECT_DOUBLE_EQ(CapabilityCp(10, 0, -1).value, 10 / 0.006);
    // Centred: Cpk is Cp; outside a limit: negative; limits of zero width: Cp 0, no division by zero.
    EXPECT_DOUBLE_EQ(CapabilityCpk(75, 135, 15, 10).value, CapabilityCp(135, 15, 10).value);
    EXPECT_LT(CapabilityCpk(140, 135, 15, 10).value, 0);
    EXPECT_LT(CapabilityCpk(10, 135, 15, 10).value, 0);
    EXPECT_DOUBLE_EQ(CapabilityCp(50, 50, 2).value, 0);
}

TEST(Capability, PublishedStudiesInAnyUnits) {
    struct Study {
        const char* source;
        double avg, usl, lsl, sigma, cp, cpk, tolerance;
    };
    const Study studies[] = {
        // Montgomery, Introduction to Statistical Quality Control, the hard-bake process: flow width limits
        // 1.00 and 2.00 microns, sigma estimated 0.1398 from the R chart, Cp = 1.192; the mean 1.5056 puts
        // the upper limit nearer (Cpu = 1.18).
        {"hard bake", 1.5056, 2.00, 1.00, 0.1398, 1.192, 1.18, 0.002},
        // The same book's glass bottles: bursting strength above 200 psi, mean 264, s 32: Cpl = 0.67. The
        // upper limit is far away, so the lower one decides Cpk.
        {"bottles", 264, 1000, 200, 32, 4.17, 0.67, 0.005},
    };
    for (const Study& s : studies) {
        // Millionths to thousands, and shifted by a constant of a plant's size.
        const double units[][2] = {{1, 0}, {1e-3, 0}, {1e3, 0}, {1e-6, 0}, {1, 1e6}, {1e-3, 50}};
        const double cp1 = CapabilityCp(s.usl, s.lsl, s.sigma).value;
        const double cpk1 = CapabilityCpk(s.avg, s.usl, s.lsl, s.sigma).value;
        for (const auto& u : units) {
            const double a = u[0], b = u[1];
            const Figure cp = CapabilityCp(s.usl * a + b, s.lsl * a + b, s.sigma * a);
            const Figure cpk = CapabilityCpk(s.avg * a + b, s.usl * a + b, s.lsl * a + b, s.sigma * a);
            EXPECT_TRUE(cp.message.empty()) << s.source << " x" << a;
            EXPECT_NEAR(cp.value, s.cp, s.tolerance) << s.source << " x" << a << " +" << b;
            EXPECT_NEAR(cpk.value, s.cpk, s.tolerance) << s.source << " x" << a << " +" << b;
            EXPECT_NEAR(cp.value, cp1, 1e-9 * cp1) << s.source << " x" << a << " +" << b;
            EXPECT_NEAR(cpk.value, cpk1, 1e-9 * cpk1) << s.source << " x" << a << " +" << b;
        }
    }
}

TEST(ThreeSigma, SidesAndImprovedAverage) {
    EXPECT_DOUBLE_EQ(ThreeSigmaLimit(kUpperLimitSide, 10, 2), 16);
    EXPECT_DOUBLE_EQ(ThreeSigmaLimit(kLowerLimitSide, 10, 2), 4);
    EXPECT_DOUBLE_EQ(ThreeSigmaLimit(1, 10, 2), 0);
    VariationRecord v;
    v.VarTarget = 70;
    v.VarAvgCurrent = 65;
    EXPECT_DOUBLE_EQ(ImprovedAverageByQC(kVarNominalText, v), 70);
    EXPECT_DOUBLE_EQ(ImprovedAverageByQC(kVarSmallerText, v), 65);
    EXPECT_DOUBLE_EQ(ImprovedAverageByQC(kVarBiggerText, v), 65);
    EXPECT_DOUBLE_EQ(ImprovedAverageByQC("Nominal is the Best!", v), 0);  // not a record text
}

TEST(AllResults, AverageAndItsRefusalWithoutCounts) {
    const std::vector<double> data = {9.5, 8.3, 8.6, 9.2, 9.6, 10.0, 8.8, 9.3};
    EXPECT_EQ(OverallAverage(WithResults(data, 2)).value, 9.162)
        << "9.1625 cut, as the line on all results shows it";
    const Figure shifted = OverallAverage(WithResults(Transformed(data, 1, 1e6), 4));
    EXPECT_TRUE(shifted.message.empty());
    EXPECT_NEAR(shifted.value, 1e6 + 9.1625, 0.1);  // single-precision results of a plant's size
    ExperimentRecord none;
    none.NumResultsPerTrial = 3;
    const Figure f = OverallAverage(none);
    EXPECT_EQ(f.message, " Bad Vlaues of Ne or Nr  0   3");
    EXPECT_DOUBLE_EQ(f.value, 0);
}

TEST(AllResults, SnOfAllResultsWorkedCasesAndUnits) {
    // Every result on target: the empty sum counts as 0.01, so 8 trials of 3 give 10 log10(2400) dB.
    // The floor is said, with the S/N it gives; a sum above 0 has no word.
    const ExperimentRecord onTarget = WithResults(std::vector<double>(24, 75), 3);
    const Figure floored = SNOfAllResults(onTarget, 75, kVarNominalText);
    EXPECT_FALSE(floored.refused);
    EXPECT_NEAR(floored.value, 33.802, 0.001);
    EXPECT_EQ(
        floored.message,
        "Every result equals the target, so the MSD of all results is 0 and has no S/N ratio. The S/N of "
        "all results is taken for a sum of squares of 0.01 instead: 33.802 dB.");
    EXPECT_EQ(SNOfAllResults(WithResults(std::vector<double>(8, 0), 1), 0, kVarSmallerText)
                  .message.rfind("Every result is 0, so the MSD", 0),
              0u);
    const Figure none = SNOfAllResults(ExperimentRecord(), 0, kVarSmallerText);
    EXPECT_NEAR(none.value, 20, 1e-6);
    EXPECT_EQ(none.message.rfind("There are no results, so", 0), 0u);
    EXPECT_EQ(SNOfAllResults(WithResults({75, 75, 75, 75.001F}, 2), 75, kVarNominalText).message, "");

    // The MSD about the target is (mean - target)^2 + sigma^2 (divisor n): the identity behind the average
    // loss k[(mu - m)^2 + sigma^2] of the quality-loss function (Phadke, Quality Engineering Using Robust
    // Design, ch. 2). For 9, 10, 11, 12 about 10: 0.25 + 1.25 = 1.5.
    const std::vector<double> data = {9, 10, 11, 12};
    EXPECT_NEAR(SNOfAllResults(WithResults(data, 2), 10, kVarNominalText).value, -10 * std::log10(1.5), 1e-6);
    // Smaller: mean of squares 111.5; bigger: mean of 1/y^2.
    EXPECT_NEAR(SNOfAllResults(WithResults(data, 2), 0, kVarSmallerText).value, -10 * std::log10(111.5),
                1e-6);
    const double inv = (1 / 81.0 + 1 / 100.0 + 1 / 121.0 + 1 / 144.0) / 4;
    EXPECT_NEAR(SNOfAllResults(WithResults(data, 2), 0, kVarBiggerText).value, -10 * std::log10(inv), 1e-6);
    // No characteristic adds nothing: the floored sum over 4 results.
    EXPECT_NEAR(SNOfAllResults(WithResults(data, 2), 0, "other").value, -10 * std::log10(0.01 / 4), 1e-6);

    // In thousandths and millionths, or in thousands, every S/N moves by the same 20 log10 of the unit, so
    // differences between conditions stay as they are; results in millionths are not floored.
    for (double scale : {1e-6, 1e-3, 1e3}) {
        const double shift = -20 * std::log10(scale);
        const ExperimentRecord r = WithResults(Transformed(data, scale), 2);
        EXPECT_NEAR(SNOfAllResults(r, 10 * scale, kVarNominalText).value, -10 * std::log10(1.5) + shift, 1e-4)
            << scale;
        EXPECT_NEAR(SNOfAllResults(r, 0, kVarSmallerText).value, -10 * std::log10(111.5) + shift, 1e-4)
            << scale;
        EXPECT_NEAR(SNOfAllResults(r, 0, kVarBiggerText).value, -10 * std::log10(inv) - shift, 1e-4) << scale;
    }
    // A plant's offset: nominal about a target of a million.
    EXPECT_NEAR(SNOfAllResults(WithResults(Transformed(data, 1, 1e6), 2), 1e6 + 10, kVarNominalText).value,
                -10 * std::log10(1.5), 1e-4);

    // Bigger is better has no S/N for a result of 0: refused with the trial named.
    const Figure zero = SNOfAllResults(WithResults({4, 0, 5, 6}, 2), 0, kVarBiggerText);
    EXPECT_TRUE(zero.refused);
    EXPECT_NE(zero.message.find("Trial 1"), std::string::npos);
}

// An MSD of exactly .01 or 100 is 20 or -20 dB, not the 19.999 of a rounded ln 10; nominal and smaller
// is better take the MSD on the results' decimals.
TEST(AllResults, SnOfAllResultsOnABoundaryShowsIt) {
    const struct {
        std::vector<double> results;
        double target;
        const char* qc;
        double shown;
    } cases[] = {
        {{.1, .1, .1, .1}, 0, kVarSmallerText, 20},     {{10, 10, -10, 10}, 0, kVarSmallerText, -20},
        {{5.1, 4.9, 5.1, 4.9}, 5, kVarNominalText, 20}, {{1000010, 999990}, 1000000, kVarNominalText, -20},
        {{10, 10, 10, 10}, 0, kVarBiggerText, 20},      {{.1, .1}, 0, kVarBiggerText, -20},
    };
    for (const auto& c : cases) {
        const Figure f = SNOfAllResults(WithResults(c.results, 2), c.target, c.qc);
        EXPECT_EQ(CutToDecimals(f.value, 3), c.shown) << c.qc << " " << c.results.front();
        EXPECT_EQ(f.message, "");
    }
}

TEST(Sigma, CurrentAndImprovedByWhatWasAnalysed) {
    const ResultSpread spread{50, 4};
    EXPECT_DOUBLE_EQ(CurrentSigmaByQC(kVarBiggerText, spread), 4);
    EXPECT_DOUBLE_EQ(CurrentSigmaByQC(" nominal is the best", spread), 0);

    struct Case {
        const char* qc;
        uint8_t dataType;
        int16_t flag;
        double sigma;
        float targetValue;  // r.TargetValue afterwards (starts 7)
        double varTarget;   // v.VarTarget afterwards (starts 70)
    };
    // S/N gain 6 dB: 4 * 10^(-0.3). Expected result 3 (Yopt, or the expected deviation).
    const double shrunk = 4 * std::pow(10.0, -0.3);
    const Case cases[] = {
        {kVarNominalText, 2, 0, shrunk, 7, 70},
        {kVarNominalText, 1, 0, 4, 53, 70},
        {kVarSmallerText, 1, 0, 4, 7, 3},
        {kVarBiggerText, 1, 0, 4, 7, 3},
        {kVarNominalText, 12, 0, 3, 50, 70},
        {kVarSmallerText, 12, 0, 3, 7, 50},
        {kVarBiggerText, 12, 0, 3, 50, 70},
        // An example is loaded: the analysis never overrides, nothing else is written.
        {kVarNominalText, 1, 1, shrunk, 7, 70},
        {kVarSmallerText, 12, 2, shrunk, 7, 70},
        {kVarBiggerText, 1, 3, shrunk, 7, 70},
        {"Bigger is Better", 1, 0, 0, 7, 70},
    };
    for (const Case& c : cases) {
        VariationRecord v;
        v.VarSNCurrent = -20;
        v.VarSNImproved = -14;
        v.VarTarget = 70;
        v.VarFlag = c.flag;
        ExperimentRecord r;
        r.DataType = c.dataType;
        r.TargetValue = 7;
        r.ExpectedResult = 3;
        EXPECT_NEAR(ImprovedSigmaFromSN(c.qc, v, r, spread), c.sigma, 1e-12)
            << c.qc << " " << int(c.dataType);
        EXPECT_EQ(r.TargetValue, c.targetValue) << c.qc << " " << int(c.dataType) << " flag " << c.flag;
        EXPECT_DOUBLE_EQ(v.VarTarget, c.varTarget) << c.qc << " " << int(c.dataType) << " flag " << c.flag;
    }
}

// The MSD of an average and a deviation for each characteristic is the relation SigmaOfMSD inverts: the
// figures of the worked cases, in other units (the MSD with the square of the unit, the inverse for
// bigger-is-better), and back to the deviation.
TEST(MsdOfSpread, EachCharacteristicInAnyUnitsAndBackToItsDeviation) {
    struct Case {
        int qc;
        const char* text;
        double avg, s, target, msd;
    } cases[] = {
        {1, kVarNominalText, 65, 10, 75, 200},
        {2, kVarSmallerText, 5, 1, 0, 26},  // the target plays no part
        {2, kVarSmallerText, 5, 1, 99, 26},
        {3, kVarBiggerText, 30, 5, 0, (1 + 3 * 25.0 / 900) / 900},
    };
    for (const Case& c : cases)
        for (double unit : {1e-6, 1.0, 1e3}) {
            const Figure m = MSDByQC(c.qc, c.avg * unit, c.s * unit, c.target * unit);
            ASSERT_FALSE(m.refused) << c.qc;
            const double expected = c.qc == 3 ? c.msd / (unit * unit) : c.msd * unit * unit;
            EXPECT_NEAR(m.value, expected, 1e-12 * expected) << c.qc << " unit " << unit;
            const Figure s = SigmaOfMSD(c.text, m.value, c.avg * unit, c.target * unit);
            EXPECT_NEAR(s.value, c.s * unit, 1e-6 * c.s * unit) << c.qc << " unit " << unit;
        }
    // Nominal shifted by a million: only the offset from the target counts.
    EXPECT_DOUBLE_EQ(MSDByQC(1, 1000065, 10, 1000075).value, 200);
    // No characteristic, a bigger-is-better average of 0 and an MSD beyond the doubles have none.
    for (const Figure& f :
         {MSDByQC(0, 5, 1, 0), MSDByQC(3, 0, 1, 0), MSDByQC(2, 1e200, 1e200, 0), MSDByQC(3, 1e-200, 1, 0)}) {
        EXPECT_TRUE(f.refused);
        EXPECT_NE(f.message, "");
        EXPECT_EQ(f.value, 0);
    }
}

}  // namespace
}  // namespace kv
