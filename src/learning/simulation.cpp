/*
 * Computes a seven-factor, two-level simulation and checks how well an L-8 analysis foretells its
 * best result. Box texts are first turned into single-precision inputs, then the chosen equation
 * is evaluated for all 128 level combinations, and the values that fall on L-8 trials are set
 * aside by trial number. Those eight values and the listing's maximum then feed the prediction,
 * which runs them through the program's ordinary analysis. The row number ties the parts together:
 * it encodes the seven levels as bits, so a trial is found in the listing without a search. Input
 * problems come back as message texts, and showing them is left to the caller.
 */
#include "learning/simulation.h"

#include <cfloat>
#include <cmath>
#include <memory>

#include "analysis/analysis_state.h"
#include "analysis/anova.h"
#include "analysis/level_averages.h"
#include "analysis/optimum.h"
#include "core/experiment_record.h"
#include "learning/typed_number.h"
#include "platform/basic/conversions.h"
#include "platform/basic/key_text.h"

namespace kv {

namespace {

constexpr const char* kFactorLetters = "ABCDEFG";

// One box's number, as a single; `name` names it where the single does not keep it as typed.
bool ReadBox(const std::string& text, float& out, const std::string& name, ValuesNotKept& notKept) {
    // The number is held as a double first, so that Check is given both the value typed and the
    // single it became.
    double v = 0;
    if (!ReadTypedSingle(text, v)) return false;
    out = static_cast<float>(v);
    notKept.Check(name, v, out, TrimStr(text));
    return true;
}

std::string LevelsText(const std::array<int, 7>& levels) {
    std::string s;
    for (int f = 0; f < 7; ++f)
        s += std::string(f ? " " : "") + kFactorLetters[f] + "=" + std::to_string(levels[f]);
    return s;
}

// The condition part of a row's line.
// Numbers right-aligned in a field, so that the listing's columns line up whatever their digit counts.
std::string RightAligned(const std::string& text, size_t width) {
    // A text longer than the field is kept whole and pushes the rest of its line to the right.
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The part is 75 characters long for every row: 5 + 3 for the row number, 10 blanks, 1 + 6 * 6 for
// the levels and 20 blanks. The header line and the maximum and minimum lines rely on that width.
std::string ConditionPart(const SimRow& row) {
    std::string s = std::string(5, ' ') + RightAligned(std::to_string(row.Row), 3) + std::string(10, ' ') +
                    std::to_string(row.Levels[0]);
    for (int f = 1; f < 7; ++f) s += std::string(5, ' ') + std::to_string(row.Levels[f]);
    return s + std::string(20, ' ');
}

}  // namespace

std::string ReadSimInputs(const SimInputTexts& texts, SimInputs& out) {
    // Filled apart from `out`, so that a failure part way leaves the caller's inputs untouched.
    SimInputs read;
    for (int k = 0; k < 7; ++k)
        if (!ReadBox(texts.K[static_cast<size_t>(k)], read.K[static_cast<size_t>(k)],
                     "the constant K" + std::to_string(k + 1), read.notKept))
            return "The constant K" + std::to_string(k + 1) +
                   " is not a number: " + QuotedTyped(texts.K[static_cast<size_t>(k)]) +
                   ". Please enter a number and compute again.";
    // All seven level-1 boxes come before the level-2 ones, and the first bad box ends the
    // reading.
    for (int level = 1; level <= 2; ++level)
        for (size_t f = 0; f < 7; ++f) {
            const std::string& text = level == 1 ? texts.Level1[f] : texts.Level2[f];
            if (!ReadBox(text, level == 1 ? read.Level1[f] : read.Level2[f],
                         "level-" + std::to_string(level) + " of factor " + kFactorLetters[f], read.notKept))
                return "Level-" + std::to_string(level) + " of factor " + kFactorLetters[f] +
                       " is not a number: " + QuotedTyped(text) +
                       ". Please enter a number and compute again.";
        }
    out = read;
    return "";
}

std::string SimInputsNotKeptText(const SimInputs& in) {
    const std::string text = ValuesNotKeptText(in.notKept, "values", "typed");
    return text.empty() ? text : text + " The simulation computes with the figures kept.";
}

double SimEquationValue(SimEquation eq, const SimInputs& in, const std::array<double, 7>& v) {
    const double A = v[0], B = v[1], C = v[2], D = v[3], E = v[4], F = v[5], G = v[6];
    double K[7];
    // The index runs one behind the constant's name: K[0] is K1. The singles are widened here so
    // that the equations work in double.
    for (size_t k = 0; k < 7; ++k) K[k] = in.K[k];
    switch (eq) {
        // Only the C, D, E product is divided by the F and G sum. A negative base with a
        // fractional exponent gives NaN, and a zero divisor gives an infinity or NaN; neither is
        // caught here, as ComputeSimListing tests each result.
        case SimEquation::GeneralPolynomial:
            return std::pow(A, K[0]) + std::pow(B, K[1]) +
                   std::pow(C, K[2]) * std::pow(D, K[3]) * std::pow(E, K[4]) /
                       (std::pow(F, K[5]) + std::pow(G, K[6]));
        case SimEquation::Linear:
            return K[0] * A + K[1] * B + K[2] * C + K[3] * D + K[4] * E + K[5] * F + K[6] * G;
        // K2 and K3 act only as a sum on B * C, and K4 and K5 likewise on D * E.
        case SimEquation::Quadratic:
            return K[0] * A * A + (K[1] + K[2]) * B * C + (K[3] + K[4]) * D * E + K[5] * F * F + K[6] * G * G;
        case SimEquation::CubicHyperbolic:
            return K[0] * A * A + K[1] * B * B * B +
                   (K[2] + K[3] + K[4]) * C * D * E / (K[5] * F * F + K[6] * G * G);
        case SimEquation::HigherOrder:
            return std::pow(A, K[0]) + std::pow(B, K[1]) +
                   (K[2] + K[3] + K[4]) * C * D * E / (std::pow(F, K[5]) + std::pow(G, K[6]));
    }
    // Reached only by a value outside the enumeration; NaN makes the listing refuse it.
    return std::nan("");
}

// These texts repeat the formulas of SimEquationValue by hand, so a change to one has to be made
// in the other.
const char* SimEquationText(SimEquation eq) {
    switch (eq) {
        case SimEquation::GeneralPolynomial:
            return "Y = A ^ K1 + B ^ K2 + C ^ K3 * D ^ K4 * E ^ K5 / (F ^ K6 + G ^ K7)";
        case SimEquation::Linear:
            return "Y = K1 * A + K2 * B + K3 * C + K4 * D + K5 * E + K6 * F + K7 * G";
        case SimEquation::Quadratic:
            return "Y = K1 * A ^ 2 + (K2 + K3) * B * C + (K4 + K5) * D * E + K6 * F ^ 2 + K7 * G ^ 2";
        case SimEquation::CubicHyperbolic:
            return "Y = K1 * A ^ 2 + K2 * B ^ 3 + (K3 + K4 + K5) * C * D * E / (K6 * F ^ 2 + K7 * G ^ 2)";
        case SimEquation::HigherOrder:
            return "Y = A ^ K1 + B ^ K2 + (K3 + K4 + K5) * C * D * E / (F ^ K6 + G ^ K7)";
    }
    return "";
}

int SimRowOf(const std::array<int, 7>& levels) {
    int row = 1;
    // Each level adds a bit, with A worth 64 and G worth 1. All levels 1 give row 1, all levels 2
    // give row 128, and A and G alone at level 2 give 1 + 64 + 1 = 66. A level other than 1 or 2
    // would break the range 1 to 128 that the caller indexes with.
    for (int f = 0; f < 7; ++f) row += (levels[static_cast<size_t>(f)] - 1) << (6 - f);
    return row;
}

std::string SimValueText(double v) { return Format(v, "######0.00"); }

std::string SimFigureText(double v) {
    // A value that rounds to nothing at three decimals reads "0." (the pattern alone would leave a bare
    // point, or "-." for a tiny negative one).
    if (std::fabs(v) < 0.0005) return "0.";
    // Has up to three decimals and no zero before the point: 12.5 stays "12.5" while 0.25 reads
    // ".25".
    return Format(v, "######.###");
}

SimListing ComputeSimListing(const SimInputs& in, SimEquation eq, SimListed listed, const L8Layout& layout,
                             const std::string& titleCaption) {
    SimListing out;
    // One entry longer than the rows, so that row numbers index it directly; 0 marks a row that is
    // no L-8 trial.
    int trialOfRow[129] = {};
    for (int t = 1; t <= 8; ++t) {
        std::array<int, 7> levels{};
        for (int f = 0; f < 7; ++f) levels[static_cast<size_t>(f)] = layout.Level[t][f + 1];
        trialOfRow[SimRowOf(levels)] = t;
    }

    out.Rows.reserve(128);
    for (int r = 0; r < 128; ++r) {
        SimRow row;
        row.Row = r + 1;
        std::array<double, 7> value{};
        for (int f = 0; f < 7; ++f) {
            const size_t i = static_cast<size_t>(f);
            // The reverse of SimRowOf. For r = 65, binary 1000001, the first and last bits are
            // set, so row 66 has A and G at level 2 and the others at level 1.
            row.Levels[i] = ((r >> (6 - f)) & 1) + 1;
            value[i] = row.Levels[i] == 1 ? in.Level1[i] : in.Level2[i];
        }
        const double y = SimEquationValue(eq, in, value);
        // The size test is needed because the value is stored as a single below, and converting a
        // double beyond that range is undefined. NaN and infinities are caught by isfinite.
        // Callers must look at Problem before any other field.
        if (!std::isfinite(y) || std::fabs(y) > FLT_MAX) {
            out.Problem = "The equation has no value for row " + std::to_string(row.Row) + " (" +
                          LevelsText(row.Levels) +
                          "): a negative number raised to a fractional power, a division by zero or a result "
                          "too large. Please change the constants or levels; the listing is left as it was.";
            return out;
        }
        double shown = y;
        // A Y of 1e-50 shows the difference: as a single it is 0 and the listing is refused, while
        // SNOfY goes on and lists -500.
        if (listed != SimListed::Y) {
            // The logarithm needs Y > 0; where Y is rounded to single precision first, a tiny Y becomes 0.
            const double base =
                listed == SimListed::SNOfRoundedY ? static_cast<double>(static_cast<float>(y)) : y;
            if (base <= 0) {
                out.Problem =
                    "Y is " + SimValueText(y) + " for row " + std::to_string(row.Row) + " (" +
                    LevelsText(row.Levels) +
                    "): the S/N 10 * Log-10 (Y) needs a Y greater than 0. Please change the constants "
                    "or levels; the listing is left as it was.";
                return out;
            }
            // The base-10 logarithm by way of the natural one: a Y of 100 gives 20.
            shown = std::log(base) * 10 / std::log(10.0);
        }
        // Rounded before the comparisons below, so the maximum and minimum are chosen among the
        // values as stored, and two Y that differ only beyond single precision count as equal.
        row.Value = static_cast<float>(shown);
        row.Trial = trialOfRow[row.Row];
        if (row.Trial) out.L8Value[static_cast<size_t>(row.Trial)] = row.Value;
        // The first row sets both; later rows replace them only when strictly beyond, so the earliest of
        // equal values stays.
        if (r == 0 || row.Value > out.ListMax) {
            out.ListMax = row.Value;
            out.MaxRow = row.Row;
        }
        if (r == 0 || row.Value < out.ListMin) {
            out.ListMin = row.Value;
            out.MinRow = row.Row;
        }
        out.Rows.push_back(row);
    }

    // The text is made only after every row has a value, so a refused listing has no lines.
    std::vector<std::string>& lines = out.Lines;
    lines.push_back("                 Solution of " + titleCaption);
    lines.push_back("  ");
    lines.push_back("     #         Variable Combination                        Computed Values    #");
    lines.push_back("   =================================================");
    for (const SimRow& row : out.Rows) {
        std::string line = ConditionPart(row) + RightAligned(SimValueText(row.Value), 10) +
                           std::string(10, ' ') + RightAligned(std::to_string(row.Row), 3);
        if (row.Trial) line += "    <====  L-8 #  " + std::to_string(row.Trial);
        lines.push_back(line);
    }
    lines.push_back("     ================================================");
    lines.push_back("    Maximum and Minimum Conditions:");
    // Rows are numbered from 1 but stored from 0, hence the minus one.
    lines.push_back(ConditionPart(out.Rows[static_cast<size_t>(out.MaxRow - 1)]) +
                    RightAligned(SimValueText(out.ListMax), 10));
    lines.push_back(ConditionPart(out.Rows[static_cast<size_t>(out.MinRow - 1)]) +
                    RightAligned(SimValueText(out.ListMin), 10));
    lines.push_back("  ");
    lines.push_back("    Eight Trial Results of L-8 Design:");
    for (int t = 1; t <= 8; ++t)
        lines.push_back(std::string(10, ' ') + std::to_string(t) + std::string(15, ' ') +
                        SimValueText(out.L8Value[static_cast<size_t>(t)]));
    return out;
}

L8Prediction PredictL8Optimum(const std::array<float, 9>& l8Value, float listMax, const L8Layout& layout) {
    // A private experiment of its own: seven factors on the L-8, one value per trial, bigger is better, run
    // through the analysis' level averages, ANOVA and optimum.
    auto rec = std::make_unique<ExperimentRecord>();
    auto ana = std::make_unique<AnalysisState>();
    ExperimentRecord& r = *rec;
    AnalysisState& a = *ana;
    r.NumTrials = 8;
    r.NumColumns = 7;
    r.NumResultsPerTrial = 1;
    for (int c = 1; c <= 7; ++c) {
        r.FactorName(c) = std::string(1, kFactorLetters[c - 1]);
        r.LevelDesc(c, 1) = "1";
        r.LevelDesc(c, 2) = "2";
        // The index order changes: the layout is asked by trial and then column, the record by
        // column and then trial.
        for (int t = 1; t <= 8; ++t) r.InnerArray(c, t) = layout.Level[t][c];
    }
    r.StandardAnalysis = 0;
    r.DataType = 2;
    r.QCType = 3;
    // With a single result per trial, the trial's value and its result are the same number.
    for (int t = 1; t <= 8; ++t) {
        r.TrialValue(t) = l8Value[static_cast<size_t>(t)];
        r.ResultData(0, t) = l8Value[static_cast<size_t>(t)];
        r.ResultData(1, t) = l8Value[static_cast<size_t>(t)];
    }
    a.FirstColumn = 1;
    // The three steps share the record and the state, and their order matters: the optimum table
    // is taken last, from the state the first two have worked on.
    ComputeLevelAverages(r, a);
    ComputeAnova(r, a);
    const OptimumTable table = ComputeOptimumTable(r, a, OptimumScreenKind::Optimum);

    L8Prediction p;
    for (int c = 1; c <= 7; ++c) {
        // Any answer other than 2 counts as level 1, so the condition names a level for every
        // factor.
        const int level = table.OptimumLevel(c) == 2 ? 2 : 1;
        p.Condition += static_cast<char>(kFactorLetters[c - 1] - 'A' + 'a');
        p.Condition += std::to_string(level);
    }
    p.Yopt = table.ExpectedResult;
    const double max = listMax == 0 ? 1.0 : static_cast<double>(listMax);
    p.ErrorPercent = (max - p.Yopt) * 100 / max;

    std::string field = p.Condition;
    // Seven letter and digit pairs make 14 characters, so 8 blanks are added here.
    if (field.size() < 22) field += std::string(22 - field.size(), ' ');
    p.Lines = {"  ",
               "=======DOE ANALYSIS for Optimum ======  ",
               "  ",
               "Optimum Condition:  " + field + std::string(10, ' ') + "   Yopt = " + SimFigureText(p.Yopt) +
                   std::string(10, ' ') + "      Error = " + SimFigureText(p.ErrorPercent) + " %",
               "  ",
               "  "};
    // Yopt is written here as a single in its general form, not with the three decimals of the
    // listing, so the two texts can show different digits.
    p.Message =
        " Check the DOE Analysis at the bottom of results box below. Review Optimum from DOE and error in "
        "prediction. Click OK to proceed.    Optimum Condition : " +
        p.Condition + "   Yopt = " + CStrSingle(static_cast<float>(p.Yopt));
    return p;
}

}  // namespace kv
