// Where a figure keeps four significant digits because its decimals would lose it, every way of keeping them
// cuts (CutToSignificant): towards minus infinity, never onto a boundary the figure does not reach, at every
// size from 1E-300 to 1E+300 and in both signs; a figure computed a hair below a boundary is on it.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/basic/conversions.h"
#include "quality/explorers/limits_statistics.h"
#include "quality/loss.h"
#include "quality/loss_capability.h"
#include "quality/number_texts.h"
#include "quality/population_statistics.h"
#include "results/transformations.h"

namespace kv {
namespace {

double Decimal(const std::string& text) { return std::strtod(text.c_str(), nullptr); }
std::string Power(int e) { return "e" + std::to_string(e); }
// What a single keeps of a double, as the decimal it shows.
double AsSingle(double v) { return DecimalOfSingle(static_cast<float>(v)); }

struct Variant {
    const char* name;
    std::function<double(double)> shown;  // the figure as kept, or its text read back
    int fromDecade, toDecade;             // the decades 10^e where it keeps four digits...
    int largeFrom = 400;                  // ...and from this one up
    bool single = false;                  // the figure is a single (seven digits)...
    bool keptAsSingle = false;            // ...and so is what it keeps: the single nearest the cut
};

TEST(FourSignificantDigits, EveryVariantCutsAtEverySize) {
    const std::vector<Variant> variants = {
        {"CutToSignificant", [](double v) { return CutToSignificant(v, 4); }, -300, 300},
        {"Round3KeepingDigits", [](double v) { return Round3KeepingDigits(v); }, -300, -2},
        {"Round3KeepingDigits of a single",
         [](double v) { return static_cast<double>(Round3KeepingDigits(static_cast<float>(v))); }, -37, -2,
         400, true, true},
        {"CutKeepingDigits", [](double v) { return Val(CutKeepingDigits(v)); }, -300, -2},
        {"FormatKeepingDigits", [](double v) { return Val(FormatKeepingDigits(v, "##,##0.000")); }, -300, -2},
        {"FormatKeepingDigits of a confidence interval",
         [](double v) { return Val(FormatKeepingDigits(v, "####.###")); }, -300, -2},
        {"FormatSingleKeepingDigits",
         [](double v) { return Val(FormatSingleKeepingDigits(static_cast<float>(v), "####.###")); }, -37, -2,
         400, true},
        {"CutKeepingFigures", [](double v) { return CutKeepingFigures(v, 3); }, -300, -2, 15},
        {"CutKeepingADigit", [](double v) { return CutKeepingADigit(v, 3); }, -300, -4, 15},
        {"CutIndex", [](double v) { return CutIndex(v, 2); }, -300, -1, 15},
        {"PlainCut3", [](double v) { return Val(PlainCut3(v)); }, -300, -2},
        {"CutText", [](double v) { return Val(CutText(v)); }, -300, -2, 15},
        {"ScaledValue", [](double v) { return ScaledValue(v * 100, 0.01f); }, -37, -2},
    };
    // Per decade: the figure, as typed or computed, and the four digits it shows.
    struct Row {
        std::string value, shown;
        bool hair = false;  // a computed figure one unit of the last binary place beside the boundary
    };
    std::vector<std::string> faults;
    for (const Variant& variant : variants) {
        for (int e = -300; e <= 300; ++e) {
            if ((e < variant.fromDecade || e > variant.toDecade) && e < variant.largeFrom) continue;
            std::vector<Row> rows = {
                {"1.23499" + Power(e), "1.234" + Power(e)},      // rounded, 1.235
                {"9.99999" + Power(e), "9.999" + Power(e)},      // rounded, 10: a boundary it does not reach
                {"-1.23401" + Power(e), "-1.235" + Power(e)},    // towards minus infinity
                {"-9.99901" + Power(e), "-1" + Power(e + 1)},    // the same onto the next power of ten
                {"1.235" + Power(e), "1.235" + Power(e), true},  // a hair below 1.235
                {"-1.235" + Power(e), "-1.235" + Power(e), true},
            };
            // A double holds figures closer to the boundary than a single's seven digits.
            if (!variant.single) {
                rows.push_back({"1.2349999999" + Power(e), "1.234" + Power(e)});
                rows.push_back({"-9.9990000001" + Power(e), "-1" + Power(e + 1)});
            }
            for (const Row& row : rows) {
                double v = Decimal(row.value);
                if (variant.single) v = AsSingle(v);
                // One unit of the last binary place below the boundary: towards 0 above it, away below it.
                if (row.hair && variant.single)
                    v = std::nextafter(static_cast<float>(v), v > 0 ? 0.0f : -FLT_MAX);
                else if (row.hair)
                    v = std::nextafter(v, v > 0 ? 0.0 : -HUGE_VAL);
                double want = Decimal(row.shown);
                if (variant.keptAsSingle) want = static_cast<double>(static_cast<float>(want));
                const double got = variant.shown(v);
                if (got != want)
                    faults.push_back(std::string(variant.name) + "(" + StrRoundTrip(v) +
                                     ") = " + StrRoundTrip(got) + ", not " + row.shown);
            }
        }
    }
    std::string first;
    for (size_t i = 0; i < faults.size() && i < 20; ++i) first += faults[i] + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " figures not cut:\n" << first;
}

// The figures of the screens and reports: each shows the cut, and a line adds up from its own terms.
TEST(FourSignificantDigits, TheScreensShowTheCut) {
    // Scale Down of 1.23456 by .01 stores .01234.
    EXPECT_EQ(ScaledValue(1.23456, 0.01f), 0.01234);
    EXPECT_EQ(ScaledValue(-1.23456, 0.01f), -0.01235);
    // Block 1 and the variation diagram: an index of .0999997 is .09999, not the boundary .1.
    EXPECT_EQ(CutText(0.0999997), "0.09999");
    EXPECT_EQ(CutIndex(0.0999997, 2), 0.09999);
    // The limits companion: savings of 0.999999 % are .9999, not 1.
    char sn[32];
    std::snprintf(sn, sizeof sn, "%.17g", -10 * std::log10(1 - 0.00999999));
    const CalculatorResult savings = SavingsOfSN("0", sn);
    ASSERT_TRUE(savings.Refusal.empty()) << savings.Refusal;
    EXPECT_EQ(savings.Value, 0.9999) << savings.Text;
    // A loss of .00013489 is .0001348, and the savings line adds up from the terms it shows.
    LossRecord r;
    r.LossPerUnitBefore = 0.00013489;
    r.LossPerUnitAfter = 4e-05;
    r.LossUnitsPerMonth = 100000;
    r.LossMonthlySavings = (r.LossPerUnitBefore - r.LossPerUnitAfter) * r.LossUnitsPerMonth;
    const NominalEstimateTexts t = NominalTexts(r);
    EXPECT_EQ(t.LossBefore, "0.0001348");
    EXPECT_EQ(t.SavingsSum, "( $.0001348 - $4E-05 ) x 100000");
    EXPECT_EQ(t.SavingsFigure, "9.48");
    EXPECT_EQ(CutToDecimals((Val(".0001348") - Val("4E-05")) * 100000, 2), Val(t.SavingsFigure));
    // Population figures from data near 5E+8 are cut, not rounded: an average .0006 above a thousandth, and
    // one a hair below it.
    const PopulationTexts p = PopulationStatisticsTexts(
        ComputePopulationStatistics({5e8 + 0.0016, 5e8 + 0.0016}, PopulationQC::Smaller, 0),
        PopulationQC::Smaller);
    EXPECT_EQ(p.Average, "500000000.001");
    EXPECT_EQ(PlainCut3(5e8 + 0.0006), "500000000");
    EXPECT_EQ(PlainCut3(std::nextafter(5e8 + 0.001, 0.0)), "500000000.001");
    // The deviation of data a million from 0 in thousandths is their spread, .001, not .0009999.
    const PopulationTexts m = PopulationStatisticsTexts(
        ComputePopulationStatistics({1e6 + 0.001, 1e6 + 0.002, 1e6 + 0.003}, PopulationQC::Smaller, 0),
        PopulationQC::Smaller);
    EXPECT_EQ(m.StdDev, "0.001");
}

}  // namespace
}  // namespace kv
