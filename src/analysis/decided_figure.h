#pragma once
// Figures shown to a pattern's places with every digit decided on their exact values, and decimals the
// program takes as another screen shows them.
//
// A figure that no fraction holds (the half-width of an interval, a power of ten of an S/N) is known by a
// bracket that holds it, narrowed until it decides, or by a comparison that tells on which side of any number
// it lies: either is enough to round it at a pattern's places, or cut it to four significant digits, as its
// exact value would be.
#include <functional>
#include <string>

#include "platform/basic/exact_number.h"

namespace kv {

// Where a figure lies: low <= figure <= high.
struct Bracket {
    ExactNumber low, high;
};
// The sign of the figure's exact value less g: 1 above g, -1 below, 0 on it.
using FigureComparison = std::function<int(const ExactNumber& g)>;

// The spacing of the grid that decides every rounding at `places` or fewer decimals, and every cut to four
// significant digits, of a figure at least `nearest` (above 0) in size: half of the place two beyond them.
ExactNumber DecidingSpacing(const ExactNumber& nearest, int places);

// A number that every such rounding and cut takes as they take the figure: the figure itself where it is a
// point of the grid, else a number strictly between the same two neighbours of the grid. The bracket may
// hold many points; `compare` places the figure against them exactly, by halving.
ExactNumber Representative(const Bracket& b, const ExactNumber& spacing, const FigureComparison& compare);

// An exact figure in a pattern: rounded at its places (half away from zero), or cut to four significant
// digits where those keep fewer than three (FormatKeepingDigits); without the point a whole number would
// keep ("1000002", not "1000002.").
std::string PatternFigure(const ExactNumber& v, const std::string& pattern);

// 10^y of an exact y (|y| up to some hundreds), held between two fractions whose ratio is within
// 2^(24 - bits) of 1, each bound proved (the series of ln 10 and of the exponential taken down for the low
// end and up for the high one, with their remainders); the same fraction twice where y is whole.
Bracket PowerOfTen(const ExactNumber& y, int bits);

// A figure known by brackets that narrow as they are taken to more bits (`bracketAt(bits)` holds it at
// every width; the same fraction twice where the figure is a fraction), in a pattern as PatternFigure shows
// its exact value: the bracket is taken to twice the bits until no point of the grid those places need lies
// within it, or it is that fraction.
std::string DecidedFigure(const std::function<Bracket(int bits)>& bracketAt, const std::string& pattern);

// A decimal the program takes as it is shown (an expected result as its label shows it, a level as typed) in
// a pattern: as the pattern rounds it where that keeps its value, else with its own digits (99.99 in "##.#"
// is 99.99, not 100; .01234 in "###0.0###" is .01234), so that one figure shows one way wherever it stands.
std::string DecimalFigure(const ExactNumber& decimal, const std::string& pattern);

}  // namespace kv
