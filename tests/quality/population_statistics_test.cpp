// Population statistics on the sample data of both calculators, on a published reference, on the same data
// moved far from 0 and in millionths, and on 10,000 values against a two-pass sum in long double; what the
// calculators do to their column of cells.
#include "quality/population_statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "platform/basic/conversions.h"

namespace kv {
namespace {

using QC = PopulationQC;

struct Expected {
    QC qc;
    double nominal;
    const char* msd;
    const char* sn;
};

void ExpectTexts(const std::vector<double>& data, const char* avg, const char* sd, const char* range,
                 const char* tss, const char* cf, const std::vector<Expected>& byQC) {
    for (const Expected& e : byQC) {
        const PopulationTexts t =
            PopulationStatisticsTexts(ComputePopulationStatistics(data, e.qc, e.nominal), e.qc);
        EXPECT_EQ(t.Average, avg);
        EXPECT_EQ(t.StdDev, sd);
        EXPECT_EQ(t.Range, range);
        EXPECT_EQ(t.TotalSS, tss);
        EXPECT_EQ(t.CorrectionFactor, cf);
        EXPECT_EQ(t.MSD, e.msd) << static_cast<int>(e.qc);
        EXPECT_EQ(t.SNRatio, e.sn) << static_cast<int>(e.qc);
    }
}

// The screen's sample data. MSDs below 0.1 keep four significant digits rather than cutting to .012 and .01
// (the house rule for figures in the data's units); the S/N is cut toward minus infinity.
TEST(PopulationStatistics, SampleDataOfTheScreen) {
    ExpectTexts(kPopulationSampleData, "9.162", "0.562", "1.7", "2.218", "671.611",
                {{QC::Bigger, 0, " 0.01203", "19.196"},
                 {QC::Smaller, 0, " 84.228", "-19.255"},
                 {QC::Nominal, 10, " 0.978", "0.093"}});
}

TEST(PopulationStatistics, SampleDataOfTheExplorerCompanion) {
    const std::vector<double> twenty{10.5, 12.3, 9.6,   9.2,  11.6,  10.3,  8.8,  12.5, 11.3, 10.8,
                                     9.3,  8.11, 10.12, 9.33, 13.14, 10.08, 7.16, 8.25, 9.18, 12.2};
    ExpectTexts(twenty, "10.188", "1.611", "5.98", "49.331", "2076.11",
                {{QC::Bigger, 0, " 0.01036", "19.843"},
                 {QC::Smaller, 0, " 106.272", "-20.265"},
                 {QC::Nominal, 10, " 2.502", "-3.984"}});
}

// NIST Statistical Reference Datasets, univariate summary statistics, NumAcc3 and NumAcc4: 1000000.2 (and
// 10000000.2) followed by 500 pairs of the value -0.1 and +0.1; certified mean 1000000.2 (10000000.2) and
// standard deviation 0.1. NumAcc1: 10000001, 10000003, 10000002, certified mean 10000002, deviation 1.
TEST(PopulationStatistics, PublishedReferenceFarFromZero) {
    for (double centre : {1000000.2, 10000000.2}) {
        std::vector<double> y{centre};
        for (int i = 0; i < 500; ++i) {
            y.push_back(centre - 0.1);
            y.push_back(centre + 0.1);
        }
        const PopulationStatistics s = ComputePopulationStatistics(y, QC::Smaller, 0);
        EXPECT_NEAR(s.Average, centre, 1e-8);
        EXPECT_NEAR(s.StdDev, 0.1, 1e-9);
        EXPECT_NEAR(s.Range, 0.2, 1e-8);
        EXPECT_NEAR(s.TotalSS, 1000 * 0.01, 1e-6);
    }
    const PopulationStatistics one =
        ComputePopulationStatistics({10000001, 10000003, 10000002}, QC::Smaller, 0);
    EXPECT_DOUBLE_EQ(one.Average, 10000002);
    EXPECT_DOUBLE_EQ(one.StdDev, 1);
    EXPECT_EQ(PopulationStatisticsTexts(one, QC::Smaller).StdDev, "1");
}

// The sample data shifted by a million, and in millionths: the spread and the figures that follow from it
// keep their digits.
TEST(PopulationStatistics, SampleDataShiftedAndScaled) {
    std::vector<double> shifted, tiny;
    for (double v : kPopulationSampleData) {
        shifted.push_back(v + 1e6);
        tiny.push_back(v * 1e-6);
    }
    const PopulationTexts s =
        PopulationStatisticsTexts(ComputePopulationStatistics(shifted, QC::Nominal, 1e6 + 10), QC::Nominal);
    EXPECT_EQ(s.Average, "1000009.162");
    EXPECT_EQ(s.StdDev, "0.562");
    EXPECT_EQ(s.Range, "1.7");
    EXPECT_EQ(s.TotalSS, "2.218");
    EXPECT_EQ(s.MSD, " 0.978");
    EXPECT_EQ(s.SNRatio, "0.093");

    const PopulationStatistics t = ComputePopulationStatistics(tiny, QC::Smaller, 0);
    const PopulationTexts tt = PopulationStatisticsTexts(t, QC::Smaller);
    EXPECT_EQ(tt.Average, "9.162E-06");  // 9.1625E-06
    EXPECT_EQ(tt.StdDev, "5.629E-07");   // 5.6296E-07
    EXPECT_EQ(tt.Range, "1.7E-06");
    EXPECT_EQ(tt.MSD, " 8.422E-11");   // 8.422875E-11
    EXPECT_EQ(tt.SNRatio, "100.745");  // 120 dB above the data in units
}

// 10,000 values as a spreadsheet column would hold them, alone and a million higher, against a two-pass
// computation in long double.
TEST(PopulationStatistics, TenThousandValuesAgreeWithLongDouble) {
    std::mt19937 gen(20240611);
    std::normal_distribution<double> normal(50, 3);
    for (double shift : {0.0, 1e6}) {
        std::vector<double> y(10000);
        for (double& v : y) v = std::round(normal(gen) * 1000) / 1000 + shift;
        long double sum = 0;
        for (double v : y) sum += v;
        const long double mean = sum / y.size();
        long double ss = 0, inv = 0;
        for (double v : y) {
            ss += (v - mean) * (v - mean);
            inv += 1.0L / (static_cast<long double>(v) * v);
        }
        const long double n = y.size();
        for (QC qc : {QC::Bigger, QC::Smaller, QC::Nominal}) {
            const PopulationStatistics s = ComputePopulationStatistics(y, qc, 50 + shift);
            EXPECT_NEAR(s.Average, static_cast<double>(mean), 1e-9);
            EXPECT_NEAR(s.StdDev, static_cast<double>(std::sqrt(ss / (n - 1))), 1e-9);
            EXPECT_NEAR(s.TotalSS, static_cast<double>(ss), 1e-6);
            EXPECT_NEAR(s.CorrectionFactor / static_cast<double>(sum * sum / n), 1, 1e-14);
            const long double msd = qc == QC::Bigger    ? inv / n
                                    : qc == QC::Smaller ? mean * mean + ss / n
                                                        : (mean - 50 - shift) * (mean - 50 - shift) + ss / n;
            EXPECT_NEAR(s.MSD / static_cast<double>(msd), 1, 1e-12);
            EXPECT_NEAR(s.SNRatio, static_cast<double>(-10 * std::log10(msd)), 1e-9);
        }
    }
}

TEST(PopulationStatistics, OneValueZerosAndAllAlike) {
    const PopulationTexts one =
        PopulationStatisticsTexts(ComputePopulationStatistics({7}, QC::Smaller, 0), QC::Smaller);
    EXPECT_EQ(one.StdDev, "Not Calculated");
    EXPECT_EQ(one.TotalSS, "0");
    EXPECT_EQ(one.CorrectionFactor, "49");

    // A 0 in bigger is better has no MSD: the row is named, nothing stands in for it; the other
    // characteristics take it.
    const PopulationStatistics zero = ComputePopulationStatistics({5, 0, 7, 0}, QC::Bigger, 0);
    EXPECT_EQ(zero.ZeroRow, 2);
    EXPECT_EQ(zero.MSD, 0);
    const PopulationTexts zeroTexts = PopulationStatisticsTexts(zero, QC::Bigger);
    EXPECT_FALSE(zeroTexts.MSDZero);  // not the "MSD = 0" case: the row is told instead
    EXPECT_EQ(zeroTexts.MSD, "Not Calculated");
    EXPECT_EQ(zeroTexts.Average, "3");
    EXPECT_NE(ZeroForBiggerMessage(2).find("Row 2 holds 0"), std::string::npos);
    EXPECT_NEAR(ComputePopulationStatistics({5, 0, 7, 0}, QC::Smaller, 0).MSD, 74.0 / 4, 1e-12);

    const PopulationTexts zeros =
        PopulationStatisticsTexts(ComputePopulationStatistics({0, 0, 0}, QC::Smaller, 0), QC::Smaller);
    EXPECT_TRUE(zeros.MSDZero);
    EXPECT_EQ(zeros.SNRatio, "Not Calculated");
    EXPECT_EQ(zeros.Range, "0");

    // Values all on the nominal, far from 0: the MSD is exactly 0, not rounding noise.
    const PopulationStatistics alike =
        ComputePopulationStatistics({1e6 + 0.1, 1e6 + 0.1, 1e6 + 0.1}, QC::Nominal, 1e6 + 0.1);
    EXPECT_EQ(alike.MSD, 0);
    EXPECT_EQ(alike.StdDev, 0);

    // The range of values all beyond a million (a search seeded at 999999 would miss them).
    EXPECT_DOUBLE_EQ(ComputePopulationStatistics({2e6, 3e6}, QC::Smaller, 0).Range, 1e6);
    EXPECT_DOUBLE_EQ(ComputePopulationStatistics({-2e6, -3e6}, QC::Smaller, 0).Range, 1e6);
}

TEST(PopulationCells, GapsOrderAndNumbers) {
    std::vector<std::string> cells{"3", "", "1", "", "2.50", "", ""};
    EXPECT_EQ(CountFilled(cells), 1);
    EXPECT_EQ(CloseGaps(cells), 3);
    EXPECT_EQ(cells, (std::vector<std::string>{"3", "1", "2.50", "", "", "", ""}));
    EXPECT_EQ(OrderCells(cells, 3), 0);
    EXPECT_EQ(cells, (std::vector<std::string>{"1", "2.50", "3", "", "", "", ""}));  // texts as typed

    std::vector<std::string> equal{"2", "1", "2.0", "1"};
    OrderCells(equal, 4);
    EXPECT_EQ(equal, (std::vector<std::string>{"1", "1", "2", "2.0"}));  // equal values keep their order

    std::vector<std::string> bad{"3", "x1", "2"};
    EXPECT_EQ(OrderCells(bad, 3), 2);
    EXPECT_EQ(bad, (std::vector<std::string>{"3", "x1", "2"}));

    const PopulationValues read = ReadPopulationValues({"1", " 2 ", "1,5", "4"}, 4);
    EXPECT_EQ(read.BadRow, 3);
    EXPECT_EQ(read.BadText, "1,5");
    EXPECT_TRUE(read.Values.empty());
    EXPECT_EQ(NotANumberMessage(3, "1,5"),
              "Row 3 holds \"1,5\", which is not a number. Correct it or delete the cell, then try again.");

    struct Case {
        const char* text;
        std::optional<double> value;
    } cases[] = {{"0", 0.0},          {" -2.5 ", -2.5},      {"1e3", 1000.0},         {"", std::nullopt},
                 {" ", std::nullopt}, {"1-2", std::nullopt}, {"1e999", std::nullopt}, {"abc", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(CellNumber(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

bool Finite(const std::string& text) {
    return text.find("Inf") == std::string::npos && text.find("NaN") == std::string::npos &&
           text.find("nan") == std::string::npos && text.find("inf") == std::string::npos;
}

// Hostile texts in a cell among ordinary ones and in the nominal box, under each characteristic: a message
// naming the row (or the nominal), or figures that are all finite.
TEST(PopulationCells, HostileInputIsToldOrGivesFiniteFigures) {
    const char* hostile[] = {"", "abc", "0", "-5", "1e308", "1e-320"};
    for (const char* text : hostile) {
        for (QC qc : {QC::Bigger, QC::Smaller, QC::Nominal}) {
            const std::vector<std::string> cells{"9.5", text, text, "8.3"};
            const PopulationValues read = ReadPopulationValues(cells, 4);
            const std::string t = text;
            if (t == "" || t == "abc" || t == "1e308" || t == "1e-320") {
                EXPECT_EQ(read.BadRow, 2) << text;
                EXPECT_EQ(read.Message.rfind("Row 2 holds ", 0), 0u) << read.Message;
                continue;
            }
            ASSERT_EQ(read.BadRow, 0) << text;
            const PopulationTexts p =
                PopulationStatisticsTexts(ComputePopulationStatistics(read.Values, qc, 9), qc);
            for (const std::string& f :
                 {p.Average, p.StdDev, p.Range, p.MSD, p.SNRatio, p.CorrectionFactor, p.TotalSS})
                EXPECT_TRUE(Finite(f)) << text << " " << f;
        }
        const std::optional<double> nominal = CellNumber(text);
        if (nominal) {
            const std::string problem = PopulationSizeProblem("The nominal value", text, *nominal);
            EXPECT_EQ(problem.empty(), std::string(text) != "1e308" && std::string(text) != "1e-320") << text;
        }
    }
    // The edges of the sizes taken.
    EXPECT_EQ(PopulationSizeProblem("Row 1", "1e100", 1e100), "");
    EXPECT_EQ(PopulationSizeProblem("Row 1", "-1e-100", -1e-100), "");
    EXPECT_NE(PopulationSizeProblem("Row 1", "2e100", 2e100), "");
}

// Data S + k*d typed as decimals, S from 1E+6 to 1E+12 in both signs and d from .001 to 1: the average, the
// deviation, the range and the total sum of squares show the exact decimal cut, computed here on whole
// numbers of thousandths (the deviation as the whole square root of its square in units of 1E-12). The
// average of data whose decimals cancel is 0.
using Whole = __int128;

Whole WholeRoot(Whole x) {  // the largest r with r * r <= x
    Whole r = static_cast<Whole>(std::sqrt(static_cast<long double>(x)));
    while (r * r > x) --r;
    while ((r + 1) * (r + 1) <= x) ++r;
    return r;
}

Whole FloorDivide(Whole a, Whole b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

std::string WholeText(Whole v) {
    if (v == 0) return "0";
    std::string s;
    const bool negative = v < 0;
    for (Whole m = negative ? -v : v; m > 0; m /= 10) s.insert(s.begin(), static_cast<char>('0' + m % 10));
    return negative ? "-" + s : s;
}

// The figure that floor(x * 10^places) = units stands for, cut as the screens cut: three decimals where they
// keep three significant digits, else four significant digits.
double ShownCut(Whole units, int places) {
    if (units == 0) return 0;
    const std::string digits = WholeText(units < 0 ? -units : units);
    const int leading = static_cast<int>(digits.size()) - 1 - places;  // exponent of the leading digit
    const int keep = leading >= -1 ? 3 : 3 - leading;                  // places kept: 3, or 4 digits
    Whole power = 1;
    for (int i = keep; i < places; ++i) power *= 10;
    const Whole cut = FloorDivide(units, power);
    return std::strtod((WholeText(cut) + "e-" + std::to_string(keep)).c_str(), nullptr);
}

TEST(PopulationStatistics, ASmallSpreadOfLargeDataShowsTheExactDecimalCut) {
    // The figures of the three data sets the screens were seen to lose.
    const struct {
        std::vector<double> y;
        const char *average, *deviation, *range, *totalSS;
    } seen[] = {
        {{1000000000001, 1000000000002, 1000000000003}, "1000000000002", "1", "2", "2"},
        {{1700000000.001, 1700000000.002, 1700000000.003}, "1700000000.002", "0.001", "0.002", "2E-06"},
        {{100000000.002, 100000000.004, 100000000.006}, "100000000.004", "0.002", "0.004", "8E-06"},
        {{-1700000000.001, 0, 1700000000.001},
         "0",
         "1700000000.001",
         "3400000000.002",
         "5.7800000000068E+18"},
        {{1000000000000.001, 1000000000000.002, 1000000000000.006},
         "1000000000000.003",
         "0.002645",
         "0.005",
         "1.4E-05"},
        // Deviations a hair below a boundary: 694.7209999947... and 647.2949999978..., not the 694.721 and
        // 647.295 of a double's root.
        {{0, 584.006, 866.505, 1670.851}, "780.34", "694.72", "1670.851", "1447911.803"},
        {{0, 674.982, 189.172, 1451.097}, "578.812", "647.294", "1451.097", "1256972.451"},
    };
    for (const auto& c : seen) {
        const PopulationTexts t =
            PopulationStatisticsTexts(ComputePopulationStatistics(c.y, QC::Smaller, 0), QC::Smaller);
        EXPECT_EQ(t.Average, c.average) << c.average;
        EXPECT_EQ(t.StdDev, c.deviation) << c.average;
        EXPECT_EQ(t.Range, c.range) << c.average;
        EXPECT_EQ(t.TotalSS, c.totalSS) << c.average;
    }

    const std::vector<std::vector<int>> patterns = {
        {0, 1, 2}, {0, 2, 4}, {0, 0, 1}, {0, 1, 2, 3}, {-3, -1, 0, 5, 9}, {0, 1}, {7, 0, 3, 3, 1, 12},
    };
    const int steps[] = {1, 2, 5, 10, 100, 250, 1000};  // d in thousandths
    std::vector<std::string> faults;
    int cases = 0;
    std::vector<Whole> sizes;  // 1, 1.7 and 9.9 times 10^6 to 10^11, and 10^12
    for (Whole power = 100000; power <= 10000000000; power *= 10)
        for (Whole mantissa : {10, 17, 99}) sizes.push_back(mantissa * power);
    sizes.push_back(sizes.front() * 1000000);
    for (Whole size : sizes) {
        for (int sign : {1, -1}) {
            for (int step : steps) {
                for (const std::vector<int>& k : patterns) {
                    // The values in thousandths, as typed, and as read.
                    std::vector<double> y;
                    std::vector<Whole> units;
                    bool readsBack = true;
                    for (int ki : k) {
                        const Whole u = sign * size * 1000 + static_cast<Whole>(ki) * step;
                        const int thousandths = static_cast<int>((u < 0 ? -u : u) % 1000);
                        const std::string text =
                            WholeText(u / 1000) + "." + std::to_string(1000 + thousandths).substr(1);
                        const double v = std::strtod(text.c_str(), nullptr);
                        char back[64];
                        std::snprintf(back, sizeof back, "%.3f", v);
                        readsBack = readsBack && text == back;
                        y.push_back(v);
                        units.push_back(u);
                    }
                    if (!readsBack) continue;
                    ++cases;
                    const Whole n = static_cast<Whole>(k.size());
                    Whole sum = 0, squares = 0, lo = units[0], hi = units[0];
                    for (size_t i = 0; i < k.size(); ++i) {
                        sum += units[i] - units[0];
                        squares += (units[i] - units[0]) * (units[i] - units[0]);
                        lo = std::min(lo, units[i]);
                        hi = std::max(hi, units[i]);
                    }
                    // n times the total sum of squares, in millionths (thousandths squared).
                    const Whole nTotal = n * squares - sum * sum;
                    const double average = ShownCut(FloorDivide(units[0] * n + sum, n), 3);
                    // The deviation in 1E-12: its square is nTotal / (n (n - 1)) millionths.
                    Whole eighteen = 1;
                    for (int i = 0; i < 18; ++i) eighteen *= 10;
                    const double deviation = ShownCut(WholeRoot(nTotal * eighteen / (n * (n - 1))), 12);
                    const double range = ShownCut((hi - lo) * 1000000000, 12);
                    const double total = ShownCut(nTotal * 1000000 / n, 12);
                    const PopulationTexts t = PopulationStatisticsTexts(
                        ComputePopulationStatistics(y, QC::Smaller, 0), QC::Smaller);
                    const auto check = [&](const char* what, const std::string& shown, double want) {
                        if (std::strtod(shown.c_str(), nullptr) != want)
                            faults.push_back(std::string(what) + " of " + StrRoundTrip(y[0]) + " + " +
                                             std::to_string(step) + "/1000 x {" + std::to_string(k[0]) +
                                             "...} shows " + shown + ", not " + StrRoundTrip(want));
                    };
                    check("average", t.Average, average);
                    check("deviation", t.StdDev, deviation);
                    check("range", t.Range, range);
                    check("total SS", t.TotalSS, total);
                }
            }
        }
    }
    EXPECT_GT(cases, 1800);
    std::string first;
    for (size_t i = 0; i < faults.size() && i < 20; ++i) first += faults[i] + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " figures not the exact cut:\n" << first;
}

// Typed values whose figures lie a hair below a boundary their doubles round onto: 2469134 and -2E-16
// average 1234566.9999999999999999 with a correction factor of 3048311354977.9999999995, each cut from its
// exact value on the decimals, not shown on the boundary.
TEST(PopulationStatistics, FiguresAHairBelowABoundaryAreCutFromTheirExactValues) {
    const PopulationTexts t = PopulationStatisticsTexts(
        ComputePopulationStatistics({2469134, -2e-16}, QC::Smaller, 0), QC::Smaller);
    EXPECT_EQ(t.Average, "1234566.999");
    EXPECT_EQ(t.CorrectionFactor, "3048311354977.999");
}

// Data in millionths: the total sum of squares keeps its figures beside a deviation of 1E-06.
TEST(PopulationStatistics, TotalSumOfSquaresInMillionthsKeepsItsFigures) {
    for (double shift : {0.0, 5e-6, 1.0}) {
        const std::vector<double> y{shift + 1e-6, shift + 2e-6, shift + 3e-6};
        const PopulationStatistics s = ComputePopulationStatistics(y, QC::Smaller, 0);
        const PopulationTexts t = PopulationStatisticsTexts(s, QC::Smaller);
        EXPECT_NEAR(s.TotalSS, 2e-12, 1e-18) << shift;
        EXPECT_NE(t.TotalSS, "0") << shift;
        EXPECT_NEAR(std::stod(t.TotalSS), 2e-12, 1e-15) << shift << " " << t.TotalSS;
    }
}

}  // namespace
}  // namespace kv
