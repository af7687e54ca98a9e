#include "quality/population_statistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "analysis/exact_decimals.h"
#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"
#include "quality/all_calculations.h"
#include "quality/number_texts.h"
#include "quality/variation_record.h"

namespace kv {
namespace {

bool Empty(const std::string& s) { return s.empty(); }

std::string FigureText(double v) { return std::isfinite(v) ? PlainCut3(v) : kPopulationNotCalculated; }
std::string FigureText(const ExactNumber& v) { return PlainCut3(v); }
std::string FigureText(const BoundedNumber& v) { return PlainCut3(v); }

}  // namespace

PopulationStatistics ComputePopulationStatistics(const std::vector<double>& y, PopulationQC qc,
                                                 double nominal) {
    PopulationStatistics s;
    s.N = static_cast<int>(y.size());
    if (y.empty()) return s;
    const double n = static_cast<double>(y.size());
    // The values' decimals are taken as typed, as whole units u of one place (the nominal's too). The
    // average, the deviation and the total sum of squares (the squared deviations) are taken of them on the
    // road every figure of typed values takes, the correction factor is n times the squared mean: all exact
    // but the root, so that the spread of data far from 0 keeps every digit it has (1700000000.001, .002 and
    // .003 deviate by .001).
    std::vector<double> values = y;
    values.push_back(nominal);
    const ExactUnits units(values);
    const DecimalMoments moments = MomentsOfUnits(units, 0, y.size());
    s.Figures = ResultsFiguresOf(moments);
    s.TotalSSExact = moments.squaredDeviationsExact;
    s.CorrectionFactorExact =
        moments.meanExact * moments.meanExact * ExactNumber(static_cast<int64_t>(y.size()));
    // The MSDs of smaller and nominal: the mean square of the units, and of their offsets from the nominal.
    const BigInt msdDenominator =
        BigInt(static_cast<int64_t>(y.size())) * units.Denominator() * units.Denominator();
    BigInt squares, offsetSquares;
    const BigInt target = units.Unit(y.size());
    double inverse = 0;
    for (size_t i = 0; i < y.size(); ++i) {
        const BigInt u = units.Unit(i);
        squares += u * u;
        const BigInt offset = u - target;
        offsetSquares += offset * offset;
        if (y[i] == 0 && s.ZeroRow == 0) s.ZeroRow = static_cast<int>(i) + 1;
        if (y[i] != 0) inverse += 1 / (y[i] * y[i]);
    }
    const auto [lo, hi] = std::minmax_element(y.begin(), y.end());
    s.Average = s.Figures.mean.ToDouble();
    s.HasStdDev = y.size() >= 2;
    s.StdDev = s.HasStdDev ? s.Figures.deviation.ToDouble() : 0;
    s.Range = DifferenceOfDecimals(*hi, *lo);
    s.TotalSS = s.TotalSSExact.ToDouble();
    s.CorrectionFactor = s.CorrectionFactorExact.ToDouble();
    switch (qc) {
        case PopulationQC::Bigger:
            // A value of 0 has no 1/y^2: no MSD, as the analysis has none for a trial holding it.
            s.MSD = s.ZeroRow != 0 ? 0 : inverse / n;
            break;
        case PopulationQC::Smaller:
            // The mean of the squares.
            s.MSDExact = ExactNumber(squares, msdDenominator);
            break;
        case PopulationQC::Nominal:
            // The mean of the squared offsets from the nominal.
            s.MSDExact = ExactNumber(offsetSquares, msdDenominator);
            break;
    }
    if (s.MSDExact) s.MSD = s.MSDExact->ToDouble();
    const Figure sn = SNFromMSD(s.MSD);
    s.SNRatio = sn.refused ? 0 : sn.value;
    return s;
}

std::string ZeroForBiggerMessage(int row) {
    return "Row " + std::to_string(row) +
           " holds 0: a Bigger is Better characteristic has no MSD for a value of 0 (its 1/y^2 is beyond any "
           "number), so the MSD and the S/N ratio cannot be calculated. Correct the value or choose another "
           "quality characteristic.";
}

std::string PopulationQCText(PopulationQC qc) {
    switch (qc) {
        case PopulationQC::Bigger:
            return kVarBiggerText;
        case PopulationQC::Smaller:
            return kVarSmallerText;
        case PopulationQC::Nominal:
            return kVarNominalText;
    }
    return {};
}

PopulationTexts PopulationStatisticsTexts(const PopulationStatistics& s, PopulationQC qc) {
    PopulationTexts t;
    t.QC = PopulationQCText(qc);
    // Every figure is taken on the values' decimals, so none carries the noise of the data's size.
    t.Average = FigureText(s.Figures.mean);
    t.StdDev = s.HasStdDev ? FigureText(s.Figures.deviation) : kPopulationNotCalculated;
    t.Range = FigureText(s.Range);
    t.MSDZero = s.MSD == 0 && !(qc == PopulationQC::Bigger && s.ZeroRow != 0);
    if (s.MSD == 0 || !std::isfinite(s.MSD)) {
        t.MSD = t.SNRatio = t.CorrectionFactor = t.TotalSS = kPopulationNotCalculated;
        return t;
    }
    // Written as the other figures beside it are, with a zero before the point ("0.978", not ".978").
    t.MSD = " " + (s.MSDExact ? PlainCut3(*s.MSDExact) : PlainCut3(s.MSD));
    t.SNRatio = PlainText(CutToDecimals(s.SNRatio, 3));
    t.CorrectionFactor = FigureText(s.CorrectionFactorExact);
    t.TotalSS = FigureText(s.TotalSSExact);
    return t;
}

int CloseGaps(std::vector<std::string>& cells) {
    std::stable_partition(cells.begin(), cells.end(), [](const std::string& c) { return !Empty(c); });
    return CountFilled(cells);
}

int CountFilled(const std::vector<std::string>& cells) {
    return static_cast<int>(std::find_if(cells.begin(), cells.end(), Empty) - cells.begin());
}

std::optional<double> CellNumber(const std::string& text) { return WholeNumber(text); }

PopulationValues ReadPopulationValues(const std::vector<std::string>& cells, int n) {
    PopulationValues out;
    const int count = std::clamp(n, 0, static_cast<int>(cells.size()));
    out.Values.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::string& text = cells[static_cast<size_t>(i)];
        const std::optional<double> v = CellNumber(text);
        const std::string problem = v ? PopulationSizeProblem("Row " + std::to_string(i + 1), text, *v)
                                      : NotANumberMessage(i + 1, text);
        if (!problem.empty()) {
            out.Values.clear();
            out.BadRow = i + 1;
            out.BadText = text;
            out.Message = problem;
            return out;
        }
        out.Values.push_back(*v);
    }
    return out;
}

std::string PopulationSizeProblem(const std::string& what, const std::string& text, double v) {
    const double size = std::fabs(v);
    if (size > kLargestPopulationValue)
        return what + " holds " + TrimStr(text) +
               ", too large for the statistics (its square passes the range of numbers). Enter a value "
               "between -1E+100 and 1E+100, then try again.";
    if (size != 0 && size < kSmallestPopulationValue)
        return what + " holds " + TrimStr(text) +
               ", too small for the statistics (its square is lost below the range of numbers). Enter 0 "
               "or a value of at least 1E-100 in size, then try again.";
    return {};
}

PopulationNominal ReadPopulationNominal(const std::string& text) {
    PopulationNominal out;
    const std::string box = std::string(kPopulationNominalCaption) + ": ";
    if (TrimStr(text).empty()) {
        out.Message = box + "Please enter the Nominal value before proceeding.";
        out.Title = "Data Not Complete";
        out.Style = vbOKOnly | vbInformation;
        return out;
    }
    const std::optional<double> v = CellNumber(text);
    const std::string tooBig = v ? PopulationSizeProblem("The nominal value", text, *v) : std::string();
    if (!v || !tooBig.empty()) {
        out.Message = box + (v ? tooBig : "The nominal value entered is invalid.");
        out.Title = "Not A Valid Number";
        out.Style = vbOKOnly | vbExclamation;
        return out;
    }
    out.Value = *v;
    return out;
}

std::string NotANumberMessage(int row, const std::string& text) {
    return "Row " + std::to_string(row) + " holds \"" + text +
           "\", which is not a number. Correct it or delete the cell, then try again.";
}

int OrderCells(std::vector<std::string>& cells, int n) {
    const PopulationValues read = ReadPopulationValues(cells, n);
    if (read.BadRow != 0) return read.BadRow;
    std::vector<size_t> order(read.Values.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return read.Values[a] < read.Values[b]; });
    std::vector<std::string> sorted;
    sorted.reserve(order.size());
    for (size_t i : order) sorted.push_back(cells[i]);
    std::copy(sorted.begin(), sorted.end(), cells.begin());
    return 0;
}

}  // namespace kv
