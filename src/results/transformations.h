#pragma once
// Transformations of all results at once, on the texts of the results grid and of its edit box: scaling by
// powers of ten, omega and its back transformation, integer, sine, cosine, tangent, natural logarithm,
// exponential, absolute value and a typed multiplier. They change texts only; the results screen's OK
// stores them.
//
// Every cell that is not exactly empty is read as a number (its leading numeric part, 0 when there is none)
// and receives the result text; the edit box likewise. Every cut is taken on the decimal a value prints as,
// not on its binary neighbour below. A result cut to four decimals keeps four significant digits instead
// where the decimals would lose it. A cell whose value no result can be (1e-400, 3.5E+38), or whose result
// would leave its domain or the range a result can be stored in, is found over every cell first and the
// transformation refused as a whole, naming the trial and sample: the grid is never left half transformed.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kv {

// The grid's texts: row r (from 0) is trial r + 1, column c (from 0) sample c + 1; the edit box stands over
// cell (EditRow, EditCol).
struct TransformCells {
    int Rows = 0;
    int Cols = 0;
    std::vector<std::string> Cells;  // row by row
    std::string EditText;
    int EditRow = 0;
    int EditCol = 0;

    TransformCells() = default;
    TransformCells(int rows, int cols) : Rows(rows), Cols(cols), Cells(static_cast<size_t>(rows * cols)) {}
    std::string& At(int r, int c) { return Cells[static_cast<size_t>(r * Cols + c)]; }
    const std::string& At(int r, int c) const { return Cells[static_cast<size_t>(r * Cols + c)]; }
};

struct TransformOutcome {
    bool Applied = true;
    std::string Refusal;  // the message when refused
    int Beeps = 0;        // omega: values moved inside 0 to 100
    // Natural logarithm: the first three grid cells raised to 0.01, as (column, row) from 0 in walk order.
    std::vector<std::pair<int, int>> RaisedCells;
};

// The functions of the function dialog, by their choice numbers.
enum TrigChoiceValue : int {
    kTrigSine = 2,
    kTrigCosine = 3,
    kTrigTangent = 4,
    kTrigLog = 5,
    kTrigExp = 6,
    kTrigAbs = 7,
    kTrigMultiplier = 8
};

// --- Scaling. factor: exactly 10 ... 10000 up; the singles nearest 0.1 ... 0.0001 down, taken as those
// decimals.
enum class ScaleDirection { Up, Down };
// The scaled value of x: x multiplied (up) or divided (down) by the factor's power of ten in binary, which
// lands within a hair of the decimal product of the digits x shows; then cut to four decimals (downward, so
// -1.234567 x 10 is -12.3457), or to four significant digits where four decimals would lose the figure (a
// result in ten-thousandths: 1.23456 x .01 is .01234). The cut reads the product as its shortest decimal and
// takes a product a hair below a boundary as on it, so that the stored value is the cut of the exact decimal
// product (50000 x .1 is 5000, -.57 x 100 is -57), not of its binary neighbour. Infinite beyond the single
// range, and the product itself when it is not 0 but below the smallest single.
double ScaledValue(double x, float factor);
// Judges every non-empty cell and the edit box: -3 when one is no result or would be too small to keep (its
// refusal names the first such cell), else -2 when one would leave the single-precision range (either
// direction), else -1 when one would reach 100000 (up) or become 0 without being "0" (down), else 0.
struct ScaleJudgement {
    int flag = 0;
    std::string refusal;  // with -3
};
ScaleJudgement JudgeScaling(const TransformCells& cells, float factor, ScaleDirection direction);
int CheckScaleResults(const TransformCells& cells, float factor, ScaleDirection direction);
void ScaleResults(TransformCells& cells, float factor);

// --- The other transformations; each computes in double precision.
double OmegaValue(double percent, bool* clamped = nullptr);
double OmegaBackValue(double omega);
TransformOutcome IntegerResults(TransformCells& cells);
TransformOutcome OmegaResults(TransformCells& cells);
TransformOutcome OmegaBackResults(TransformCells& cells);
// `multiplier` is used by choice 8 only.
TransformOutcome TrigTransformResults(TransformCells& cells, int trigChoice, double multiplier = 0);

// The typed multiplier's answer: none (empty, which Cancel also gives: nothing is to change), a number (the
// whole answer, blanks around it aside), or not a number.
struct MultiplierAnswer {
    enum class Kind { None, Number, NotANumber } kind = Kind::None;
    double value = 0;
};
MultiplierAnswer ReadMultiplier(const std::string& answer);
std::string MultiplierRefusalText(const std::string& answer);

// The messages of the dialogs.
std::string ScaleUpLimitText();
std::string ScaleDownZeroText();
std::string BadLogResultText(int col, int row);

}  // namespace kv
