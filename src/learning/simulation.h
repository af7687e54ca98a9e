#pragma once
// Full-factorial simulation of seven two-level factors A..G: an equation in the factors and seven constants
// K1..K7 is evaluated for all 128 combinations of levels, listed with the eight combinations that are the
// trials of an L-8 experiment marked, and the optimum an L-8 analysis of those eight values predicts is
// compared with the true maximum of the listing.
#include <array>
#include <string>
#include <vector>

#include "core/kept_digits.h"
#include "learning/l8_layout.h"

namespace kv {

enum class SimEquation { GeneralPolynomial, Linear, Quadratic, CubicHyperbolic, HigherOrder };

// What a row of the listing shows: Y itself, or its S/N 10 Log10(Y) taken from Y rounded to single
// precision first, or from Y as computed.
enum class SimListed { Y, SNOfRoundedY, SNOfY };

// The typed inputs, as single-precision numbers: K1..K7 in K[0..6], level 1 and level 2 of A..G, and those a
// single keeps other than as typed (the first named), which the user is told of.
struct SimInputs {
    std::array<float, 7> K{};
    std::array<float, 7> Level1{}, Level2{};
    ValuesNotKept notKept;
};

// The texts of the boxes, in the same order.
struct SimInputTexts {
    std::array<std::string, 7> K, Level1, Level2;
};

// Reads the boxes: each must hold one number (blanks around it allowed) within the single-precision range.
// Answers "" or the message naming the first box that does not.
std::string ReadSimInputs(const SimInputTexts& texts, SimInputs& out);
// The notice of the typed values a single keeps other than as typed; "" when every one is kept as typed.
std::string SimInputsNotKeptText(const SimInputs& in);

// Y for one combination: `value[0..6]` the current values of A..G. Computed in double; NaN or an infinity
// when the equation is undefined there.
double SimEquationValue(SimEquation eq, const SimInputs& in, const std::array<double, 7>& value);

// The equation text the L-8 simulator shows for a type.
const char* SimEquationText(SimEquation eq);

struct SimRow {
    int Row = 0;                  // 1..128
    std::array<int, 7> Levels{};  // 1 or 2 for A..G
    float Value = 0;              // the listed value
    int Trial = 0;                // 1..8 for an L-8 trial, else 0
};

struct SimListing {
    std::string Problem;  // "" when the listing was made; else why not (nothing else is filled)
    std::vector<SimRow> Rows;
    int MaxRow = 0, MinRow = 0;  // rows of the first maximum and minimum
    float ListMax = 0, ListMin = 0;
    std::array<float, 9> L8Value{};  // listed value of L-8 trial 1..8
    std::vector<std::string> Lines;  // the listing as shown
};

// The listing of all 128 rows, A outermost and G innermost, level 1 before level 2. `titleCaption` follows
// "Solution of" in the first line. A value the equation does not define (or beyond the single range), or a
// Y of 0 or below where the S/N is listed, refuses the whole listing with the row named.
SimListing ComputeSimListing(const SimInputs& in, SimEquation eq, SimListed listed, const L8Layout& layout,
                             const std::string& titleCaption);

// The row of a combination of levels (each 1 or 2) of A..G.
int SimRowOf(const std::array<int, 7>& levels);

struct L8Prediction {
    std::string Condition;  // "a2b1c1d1e2f2g1"
    double Yopt = 0;
    double ErrorPercent = 0;
    std::vector<std::string> Lines;  // appended to the listing
    std::string Message;             // shown with OK and the program title
};

// Analyses the eight L-8 values as a bigger-is-better experiment with A..G on columns 1..7 (level averages,
// best level of each factor, expected result at the optimum) and measures the prediction against the
// listing's maximum (a maximum of 0 counts as 1).
L8Prediction PredictL8Optimum(const std::array<float, 9>& l8Value, float listMax, const L8Layout& layout);

// The listing's number forms: "######0.00" (two decimals) and "######.###" (up to three, the point always
// written, no zero before it; "0." for a value that rounds to 0).
std::string SimValueText(double v);
std::string SimFigureText(double v);

}  // namespace kv
