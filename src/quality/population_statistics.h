#pragma once
// The statistics of a typed population: average, standard deviation, range, the MSD of a quality
// characteristic with its S/N ratio, the correction factor and the total sum of squares; and what the
// calculators do to their column of cells (closing gaps, ordering, reading the values). Values in, a result
// out: the population screen and the explorer's companion both show it.
#include <optional>
#include <string>
#include <vector>

#include "analysis/shown_values.h"
#include "platform/basic/exact_number.h"

namespace kv {

// The options in the order the screens show them.
enum class PopulationQC { Bigger = 0, Smaller = 1, Nominal = 2 };

struct PopulationStatistics {
    int N = 0;
    double Average = 0;
    bool HasStdDev = false;  // two values at least
    double StdDev = 0;       // divisor n - 1
    double Range = 0;
    double MSD = 0;
    double SNRatio = 0;           // -10 log10(MSD); meaningless while MSD is 0
    double CorrectionFactor = 0;  // (sum y)^2 / n
    double TotalSS = 0;           // sum y^2 - (sum y)^2 / n
    int ZeroRow = 0;              // the first value of 0 (from 1): bigger is better has no MSD then
    // The average and the standard deviation as every figure of typed values is taken (ResultsFiguresOf):
    // the exact mean and the root of the exact variance, with its bound. The texts are cut from these.
    ResultsFigures Figures;
    // The figures that are fractions of the decimals typed, exactly: the texts are cut from these. The MSD
    // of bigger is better (a sum of 1/y^2) has none.
    ExactNumber CorrectionFactorExact, TotalSSExact;
    std::optional<ExactNumber> MSDExact;
};

// The mean, the sums of squares and the MSD of smaller and nominal are taken exactly on the decimals the
// values read as, each double one rounding of its exact value: data shifted far from 0 keep their spread,
// and data whose decimals average 0 average exactly 0. The deviation is the root of the exact variance, as
// the line on all results takes it: 0, 584.006, 866.505 and 1670.851 deviate by 694.7209999947..., shown
// 694.72 on both screens. The values (and the nominal) are of the sizes ReadPopulationValues takes. Bigger
// is better has no MSD (0, and ZeroRow names the value) when a value is 0. Needs one value at least.
PopulationStatistics ComputePopulationStatistics(const std::vector<double>& y, PopulationQC qc,
                                                 double nominal);

// The texts of the result boxes. Figures in the data's units are cut to three decimals, or keep four
// significant digits where the cut would lose them; the S/N is cut to three decimals. A figure that cannot
// be given reads "Not Calculated".
struct PopulationTexts {
    std::string Average, StdDev, Range, QC, MSD, SNRatio, CorrectionFactor, TotalSS;
    bool MSDZero = false;  // the S/N and what goes with it are not calculated
};
PopulationTexts PopulationStatisticsTexts(const PopulationStatistics& s, PopulationQC qc);
inline constexpr const char* kPopulationNotCalculated = "Not Calculated";
// Why bigger is better has no MSD when row `row` holds 0.
std::string ZeroForBiggerMessage(int row);
// The quality characteristic as the record of the variation screens names it (" Bigger is Better" ...).
std::string PopulationQCText(PopulationQC qc);

// --- The column of cells (texts of rows 1, 2, ... from index 0)

// Moves the filled cells up, in their order and as they were typed, to a run at the top; answers how many
// there are.
int CloseGaps(std::vector<std::string>& cells);
// The run of filled cells from the top down to the first empty one.
int CountFilled(const std::vector<std::string>& cells);
// The number a cell holds: its whole text, blanks around it aside, read as one number; nothing otherwise.
std::optional<double> CellNumber(const std::string& text);

// The first n cells as numbers, or the first row (from 1) whose text is not one.
// A number too large or too small in size (not 0) for its square to stay within the doubles is refused too.
struct PopulationValues {
    std::vector<double> Values;
    int BadRow = 0;
    std::string BadText;
    std::string Message;  // what to tell about the bad row
};
PopulationValues ReadPopulationValues(const std::vector<std::string>& cells, int n);
std::string NotANumberMessage(int row, const std::string& text);
// The sizes a value may have: 0, or between these two.
inline constexpr double kSmallestPopulationValue = 1e-100;
inline constexpr double kLargestPopulationValue = 1e100;
// Why `v`, typed as `text` and named by `what` ("Row 3", "The nominal value"), cannot be taken; empty when
// it can.
std::string PopulationSizeProblem(const std::string& what, const std::string& text, double v);

// The nominal box of "Nominal Is The Best", read whole: its value, or the message that refuses it, headed by
// the box's caption as every typed box's refusal is, with the title and icon of its message box.
inline constexpr const char* kPopulationNominalCaption = "Nominal/Target Value";
struct PopulationNominal {
    double Value = 0;
    std::string Message;  // empty: the value is taken
    std::string Title;
    int Style = 0;
};
PopulationNominal ReadPopulationNominal(const std::string& text);

// Orders the first n cells by their values, smallest at the top; cells of equal value keep their order.
// Refused (nothing moves) when a cell is not a number: the row is answered, else 0.
int OrderCells(std::vector<std::string>& cells, int n);

// The sample data of the population screen.
inline const std::vector<double> kPopulationSampleData{9.5, 8.3, 8.6, 9.2, 9.6, 10.0, 8.8, 9.3};

}  // namespace kv
