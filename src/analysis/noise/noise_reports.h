#pragma once
// The two printed reports of the noise-factor analysis.
//
// "Noise Effects": one ruled row per listed noise column (number, noise factor, its average at each level,
// the chosen level difference); 31 rows on the first page, the rest on "(cont.)" pages.
//
// "Experimental Results for Noise Effects": the results transposed, a table per block of 8 trials with a
// row per noise condition (at most 32 rows a table, further rows in further tables), tables stacked down the
// page and continued on further pages; then a page of the noise-condition averages.
#include <string>
#include <vector>

#include "platform/basic/bounded_number.h"

namespace kv {

class Surface;
struct ExperimentRecord;
struct AppState;
struct NoiseState;

void PrintNoiseEffects(Surface& p, const ExperimentRecord& r, const AppState& app, const NoiseState& n);

// A result or a noise-condition average as the noise results screen and its report show it, as every
// average of the analysis shows (AnalysisFigureStr): cut to three decimals when `cut` (the Math Rounding
// option) as the decimal it shows, so that a result of 1.39 stays 1.39; uncut with the digits it has, so that
// an average of 1000000.5 is not the 1000000 of a single.
std::string NoiseResultText(double value, bool cut);
std::string NoiseResultText(const BoundedNumber& value, bool cut);

void PrintNoiseResults(Surface& p, const ExperimentRecord& r, const AppState& app, const NoiseState& n);

// Where the tables of the results report go: for each table, its page (from 1), top, first trial, trial
// count, first noise condition and condition count. The report draws exactly these.
struct NoiseResultsTablePlace {
    int Page = 1;
    double Top = 0;
    int FirstTrial = 1, Trials = 0;
    int FirstCondition = 1, Conditions = 0;
    std::string PageTitle;  // the title of the page the table starts, empty when it shares a page
};
std::vector<NoiseResultsTablePlace> NoiseResultsLayout(int trials, int conditions);

}  // namespace kv
