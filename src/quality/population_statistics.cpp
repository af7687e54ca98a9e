#include "quality/population_statistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"
#include "quality/all_calculations.h"
#include "quality/number_texts.h"
#include "quality/variation_record.h"

namespace kv {
namespace {

bool Empty(const std::string& s) { return s.empty(); }

std::string FigureText(double v) { return std::isfinite(v) ? PlainCut3(v) : kPopulationNotCalculated; }

}  // namespace

PopulationStatistics ComputePopulationStatistics(const std::vector<double>& y, PopulationQC qc,
                                                 double nominal) {
    PopulationStatistics s;
    s.N = static_cast<int>(y.size());
    if (y.empty()) return s;
    const double n = static_cast<double>(y.size());
    // The values' decimals are taken as typed: the mean is their decimal mean, and each deviation from it
    // their decimal difference, so that the spread of data far from 0 keeps every digit it has
    // (1700000000.001, .002 and .003 deviate by .001, where a binary deviation is off by the data's last
    // place, 2.4E-07).
    const double mean = MeanOfDecimals(y);
    std::vector<double> deviation(y.size());
    double beyond = 0;  // how far the true mean lies beyond the double that holds it
    for (size_t i = 0; i < y.size(); ++i) {
        deviation[i] = DifferenceOfDecimals(y[i], mean);
        beyond += deviation[i];
    }
    beyond /= n;

    double squares = 0, inverse = 0;
    for (size_t i = 0; i < y.size(); ++i) {
        const double v = y[i], d = deviation[i] - beyond;
        squares += d * d;
        if (v == 0 && s.ZeroRow == 0) s.ZeroRow = static_cast<int>(i) + 1;
        if (v != 0) inverse += 1 / (v * v);
    }
    const auto [lo, hi] = std::minmax_element(y.begin(), y.end());
    s.Average = mean;
    s.HasStdDev = y.size() >= 2;
    s.StdDev = s.HasStdDev ? std::sqrt(squares / (n - 1)) : 0;
    s.Range = DifferenceOfDecimals(*hi, *lo);
    s.TotalSS = squares;
    s.CorrectionFactor = n * mean * mean;
    switch (qc) {
        case PopulationQC::Bigger:
            // A value of 0 has no 1/y^2: no MSD, as the analysis has none for a trial holding it.
            s.MSD = s.ZeroRow != 0 ? 0 : inverse / n;
            break;
        case PopulationQC::Smaller:
            s.MSD = mean * mean + squares / n;
            break;
        case PopulationQC::Nominal: {
            const double offset = DifferenceOfDecimals(mean, nominal) + beyond;
            s.MSD = offset * offset + squares / n;
            break;
        }
    }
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
    t.Average = FigureText(s.Average);
    t.StdDev = s.HasStdDev ? FigureText(s.StdDev) : kPopulationNotCalculated;
    t.Range = FigureText(s.Range);
    t.MSDZero = s.MSD == 0 && !(qc == PopulationQC::Bigger && s.ZeroRow != 0);
    if (s.MSD == 0 || !std::isfinite(s.MSD)) {
        t.MSD = t.SNRatio = t.CorrectionFactor = t.TotalSS = kPopulationNotCalculated;
        return t;
    }
    // Written as the other figures beside it are, with a zero before the point ("0.978", not ".978").
    t.MSD = " " + PlainCut3(s.MSD);
    t.SNRatio = PlainText(CutToDecimals(s.SNRatio, 3));
    t.CorrectionFactor = FigureText(s.CorrectionFactor);
    t.TotalSS = FigureText(s.TotalSS);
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
