#pragma once
// The main-effects report: for every analysed column its number, factor name, level averages and the level
// difference last chosen on the main-effects screen, in one ruled table; one page for up to 31 columns, a
// second page "(cont.)" for the rest. The same routine serves the printer, a PDF and the tests.
#include <string>
#include <vector>

namespace kv {

class Surface;
struct ExperimentRecord;
struct AppState;
struct AnalysisState;

// The difference column as the report prints it: its heading ("L2 - L1") and one text per listed column,
// in listed order ("1.25 ", "n/a").
struct MainEffectsDifferences {
    std::string Heading;
    std::vector<std::string> Texts;
};

// What the main-effects screen stored when it last computed (AnalysisState::MainEffectsDifferenceItem and
// its texts); when nothing was stored, the difference the screen selects first.
MainEffectsDifferences StoredMainEffectsDifferences(const ExperimentRecord& r, const AnalysisState& a);

// Prints the report of the main effects in `r` and `a` with the given differences and ends the document.
// A printer failure is reported with the standard message instead of ending the program.
void PrintMainEffects(Surface& p, const ExperimentRecord& r, const AppState& app, const AnalysisState& a,
                      const MainEffectsDifferences& differences);

}  // namespace kv
