// The full-factorial simulator on the default inputs: the listing's rows against the equations, the L-8
// marks as the installed array places them, the maximum and minimum, and the L-8 prediction against the true
// optimum for every equation type; the refusals; the prediction on scaled and shifted values.
#include "learning/simulation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "learning_data.h"

namespace kv {
namespace {

// Takes the inputs as typed texts through the whole calculation: ReadSimInputs turns them into
// numbers, ReadL8Layout loads the array, ComputeSimListing lists the 128 combinations, and
// PredictL8Optimum works from the listing's eight trial values and its maximum. Results are
// checked against fixed figures and against a second calculation made here. The readers return an
// empty string on success and the listing reports through Problem, so those are checked before the
// figures are used. Trials, rows and array columns count from 1, while the vectors of rows and
// levels count from 0.
SimInputTexts DefaultTexts() {
    return {{"1", "1.5", "2", "2.5", "3", "3.5", "4"},
            {"2.0", " 0.80", "3.0", "0.08", "0.60", "0.25", "0.075"},
            {"3.0", "0.50", "2.0", "0.05", "0.70", "0.50", "0.060"}};
}

struct Fixture {
    SimInputs in;
    L8Layout layout;
    // EXPECT rather than ASSERT, since ASSERT returns from the function and cannot be used in a
    // constructor. Every test builds its own Fixture, so a test may alter `in` without affecting
    // the others.
    Fixture() {
        EXPECT_EQ(ReadSimInputs(DefaultTexts(), in), "");
        EXPECT_EQ(ReadL8Layout(test::InstalledDataFolder() + "DATA-L8", layout), "");
    }
    SimListing List(SimEquation eq, SimListed listed = SimListed::Y) const {
        return ComputeSimListing(in, eq, listed, layout, "  Polynomial => System Simulation");
    }
};

// Y at a combination, written out from the equations independently of the program's evaluator.
double ByHand(SimEquation eq, const std::array<int, 7>& lv) {
    // The same figures as the level texts in DefaultTexts(); the two must be changed together. The
    // constants K are worked into the equations below, so the function holds for the default
    // inputs only.
    const double l1[] = {2.0, 0.80, 3.0, 0.08, 0.60, 0.25, 0.075},
                 l2[] = {3.0, 0.50, 2.0, 0.05, 0.70, 0.50, 0.060};
    double v[7];
    // Rounded to float first, so that a level such as 0.80 starts from single precision here too;
    // the arithmetic after that is in double.
    for (int f = 0; f < 7; ++f) v[f] = static_cast<double>(static_cast<float>(lv[f] == 1 ? l1[f] : l2[f]));
    const double A = v[0], B = v[1], C = v[2], D = v[3], E = v[4], F = v[5], G = v[6];
    switch (eq) {
        case SimEquation::Linear:
            return A + 1.5 * B + 2 * C + 2.5 * D + 3 * E + 3.5 * F + 4 * G;
        case SimEquation::Quadratic:
            return A * A + 3.5 * B * C + 5.5 * D * E + 3.5 * F * F + 4 * G * G;
        case SimEquation::GeneralPolynomial:
            return A + std::pow(B, 1.5) +
                   C * C * std::pow(D, 2.5) * E * E * E / (std::pow(F, 3.5) + std::pow(G, 4));
        case SimEquation::CubicHyperbolic:
            return A * A + 1.5 * B * B * B + 7.5 * C * D * E / (3.5 * F * F + 4 * G * G);
        case SimEquation::HigherOrder:
            return A + std::pow(B, 1.5) + 7.5 * C * D * E / (std::pow(F, 3.5) + std::pow(G, 4));
    }
    return 0;
}

TEST(Simulation, RowsFollowTheEquationsAndTheArrayMarksTheEightTrials) {
    const Fixture f;
    // Points as levels of A to G. The second and third are the linear equation's maximum and
    // minimum, rows 71 and 58.
    const std::array<int, 7> points[] = {{1, 1, 1, 1, 1, 1, 1},
                                         {2, 1, 1, 1, 2, 2, 1},
                                         {1, 2, 2, 2, 1, 1, 2},
                                         {2, 2, 2, 2, 2, 2, 2},
                                         {1, 2, 1, 2, 1, 2, 1}};
    for (SimEquation eq : {SimEquation::GeneralPolynomial, SimEquation::Linear, SimEquation::Quadratic,
                           SimEquation::CubicHyperbolic, SimEquation::HigherOrder}) {
        const SimListing l = f.List(eq);
        ASSERT_EQ(l.Problem, "");
        ASSERT_EQ(l.Rows.size(), 128u);
        for (const auto& p : points) {
            // SimRowOf counts from 1. A row number is 1 plus 64, 32, 16, 8, 4, 2 and 1 for A to G
            // at level 2, so {2,1,1,1,2,2,1} is 1 + 64 + 4 + 2 = 71, at index 70.
            const SimRow& row = l.Rows[static_cast<size_t>(SimRowOf(p) - 1)];
            EXPECT_EQ(row.Levels, p);
            // The tolerance is relative, because the equations give values of different size.
            EXPECT_NEAR(row.Value, ByHand(eq, p), 1e-5 * std::fabs(ByHand(eq, p)));
        }
        // A outermost, G innermost, level 1 first.
        EXPECT_EQ(l.Rows[1].Levels, (std::array<int, 7>{1, 1, 1, 1, 1, 1, 2}));
        // The six inner factors take 64 rows, so A first turns to level 2 in row 65, at index 64.
        EXPECT_EQ(l.Rows[64].Levels, (std::array<int, 7>{2, 1, 1, 1, 1, 1, 1}));
    }
    const SimListing l = f.List(SimEquation::Linear);
    // Position in this list plus 1 is the trial number. Row 52 is 1 + 32 + 16 + 2 + 1, that is
    // levels 1 2 2 1 1 2 2, and stands third, so it is trial 3.
    const int markedRows[] = {1, 16, 52, 61, 86, 91, 103, 106};
    for (const SimRow& row : l.Rows) {
        const int* at = std::find(std::begin(markedRows), std::end(markedRows), row.Row);
        // Unmarked rows must carry trial 0, so a mark too many fails as well as a missing one.
        EXPECT_EQ(row.Trial, at == std::end(markedRows) ? 0 : static_cast<int>(at - markedRows) + 1)
            << row.Row;
        if (row.Trial) {
            EXPECT_EQ(l.L8Value[static_cast<size_t>(row.Trial)], row.Value);
            // The array's columns count from 1 and the row's levels from 0, hence c - 1 on one
            // side only.
            for (int c = 1; c <= 7; ++c)
                EXPECT_EQ(row.Levels[static_cast<size_t>(c - 1)], f.layout.Level[row.Trial][c]);
        }
    }
}

TEST(Simulation, ListingLinesOfTheLinearEquation) {
    const SimListing l = Fixture().List(SimEquation::Linear);
    // Heading, rows, maximum and minimum block, trial heading and trials: 146 lines. The rows
    // therefore start at index 4, the maximum is at 134 and the trials start at 138.
    ASSERT_EQ(l.Lines.size(), 4u + 128u + 4u + 2u + 8u);
    EXPECT_EQ(l.Lines[0], "                 Solution of   Polynomial => System Simulation");
    EXPECT_EQ(l.Lines[1], "  ");
    // Row 1 is L-8 trial 1: condition part, value, 10 blanks, row number, the mark; the numbers stand
    // right-aligned so that the columns line up.
    EXPECT_EQ(l.Lines[4], "       1          1     1     1     1     1     1     1" + std::string(20, ' ') +
                              "     12.38" + std::string(10, ' ') + "  1    <====  L-8 #  1");
    // Compares widths with the mark cut off. Without a mark find() gives npos and substr keeps the
    // whole line; Lines[5] is row 2, which has no mark, and so serves as the measure.
    for (size_t i = 4; i < 4 + 128; ++i)
        EXPECT_EQ(l.Lines[i].substr(0, l.Lines[i].find("    <====")).size(), l.Lines[5].size()) << i;
    EXPECT_EQ(l.Lines[133], "    Maximum and Minimum Conditions:");
    // Each factor at its larger contribution: 3 + 1.2 + 6 + 0.2 + 2.1 + 1.75 + 0.3 = 14.55.
    EXPECT_EQ(l.Lines[134], "      71          2     1     1     1     2     2     1" + std::string(20, ' ') +
                                "     14.55");
    EXPECT_EQ(l.Lines[135], "      58          1     2     2     2     1     1     2" + std::string(20, ' ') +
                                "      9.79");
    EXPECT_EQ(l.Lines[137], "    Eight Trial Results of L-8 Design:");
    EXPECT_EQ(l.Lines[138], std::string(10, ' ') + "1" + std::string(15, ' ') + "12.38");
}

// The L-8 prediction against the full factorial's optimum, per equation type (default inputs).
struct PredictionCase {
    SimEquation eq;
    SimListed listed;
    // A maxRow of 0 skips the checks on both rows and both values.
    int maxRow, minRow;
    float max, min;
    // Empty skips the comparison with a fixed condition; the one worked out in the loop is still
    // compared.
    const char* condition;
    // A negative yopt skips both fixed figures. The error itself may be negative: for the S/N of
    // the linear equation the prediction 11.685 lies above the listed maximum of about 11.63.
    double yopt, error;
};

TEST(Simulation, PredictionAgainstTheFullFactorialOptimum) {
    const Fixture f;
    const PredictionCase cases[] = {
        {SimEquation::Linear, SimListed::Y, 71, 58, 14.55f, 9.79f, "a2b1c1d1e2f2g1", 14.55, 0},
        {SimEquation::GeneralPolynomial, SimListed::Y, 70, 59, 4.43f, 2.36f, "a2b1c1d1e1f1g1", 4.149, 6.324},
        {SimEquation::Linear, SimListed::SNOfRoundedY, 71, 58, 11.63f, 9.91f, "a2b1c1d1e2f2g1", 11.685,
         -0.483},
        {SimEquation::Quadratic, SimListed::Y, 71, 58, 18.61f, 7.90f, "a2b1c1d1e2f2g1", -1, -1},
        {SimEquation::CubicHyperbolic, SimListed::SNOfY, 70, 59, 11.81f, 6.71f, "", -1, -1},
        {SimEquation::HigherOrder, SimListed::Y, 0, 0, 0, 0, "", -1, -1},
    };
    for (const PredictionCase& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.eq));
        const SimListing l = f.List(k.eq, k.listed);
        ASSERT_EQ(l.Problem, "");
        if (k.maxRow) {
            EXPECT_EQ(l.MaxRow, k.maxRow);
            EXPECT_EQ(l.MinRow, k.minRow);
            EXPECT_NEAR(l.ListMax, k.max, 0.005);
            EXPECT_NEAR(l.ListMin, k.min, 0.005);
        }
        const L8Prediction p = PredictL8Optimum(l.L8Value, l.ListMax, f.layout);
        if (*k.condition) {
            EXPECT_EQ(p.Condition, k.condition);
        }
        if (k.yopt >= 0) {
            EXPECT_NEAR(p.Yopt, k.yopt, 0.001);
            EXPECT_NEAR(p.ErrorPercent, k.error, 0.002);
        }

        // The prediction, worked independently: grand mean plus each factor's better level effect.
        double t = 0;
        // Index 0 of L8Value is no trial, so the sum runs from 1 to 8.
        for (int tr = 1; tr <= 8; ++tr) t += l.L8Value[static_cast<size_t>(tr)] / 8.0;
        double yopt = t;
        std::string condition;
        for (int c = 1; c <= 7; ++c) {
            // Indexed by level, so slot 0 stays unused. Each level stands in four of the eight
            // trials of a column, hence the division by 4.
            double avg[3] = {};
            for (int tr = 1; tr <= 8; ++tr)
                avg[f.layout.Level[tr][c]] += l.L8Value[static_cast<size_t>(tr)] / 4.0;
            // Strictly greater, so that a tie goes to level 1.
            const int best = avg[2] > avg[1] ? 2 : 1;
            yopt += avg[best] - t;
            condition += std::string(1, static_cast<char>('a' + c - 1)) + std::to_string(best);
        }
        EXPECT_EQ(p.Condition, condition);
        EXPECT_NEAR(p.Yopt, yopt, 1e-6 * std::fabs(yopt));
        // The error is relative to the full factorial's maximum: a maximum of 4.43 and a
        // prediction of 4.149 give about 6.3 percent.
        EXPECT_NEAR(p.ErrorPercent, (l.ListMax - yopt) * 100 / l.ListMax, 1e-4);

        // The true optimum of an additive equation is the prediction.
        if (k.eq == SimEquation::Linear && k.listed == SimListed::Y) {
            // In an additive equation a factor's effect does not depend on the other factors, so
            // the eight trials are enough to find the true maximum.
            EXPECT_EQ(SimFigureText(p.ErrorPercent), "0.");
            EXPECT_NEAR(p.Yopt, l.ListMax, 1e-5);
        }
    }
}

TEST(Simulation, PredictionTextsAndTheMessage) {
    const Fixture f;
    const SimListing l = f.List(SimEquation::GeneralPolynomial);
    const L8Prediction p = PredictL8Optimum(l.L8Value, l.ListMax, f.layout);
    // These six lines are what the screen's listing grows by, from 146 to 152.
    ASSERT_EQ(p.Lines.size(), 6u);
    EXPECT_EQ(p.Lines[1], "=======DOE ANALYSIS for Optimum ======  ");
    EXPECT_EQ(p.Lines[3], "Optimum Condition:  a2b1c1d1e1f1g1" + std::string(8, ' ') + std::string(10, ' ') +
                              "   Yopt = 4.149" + std::string(10, ' ') + "      Error = 6.324 %");
    // The message gives Yopt with more digits than the listing line, 4.149483 against 4.149, so
    // the two texts are formatted separately.
    EXPECT_EQ(
        p.Message,
        " Check the DOE Analysis at the bottom of results box below. Review Optimum from DOE and error in "
        "prediction. Click OK to proceed.    Optimum Condition : a2b1c1d1e1f1g1   Yopt = 4.149483");
}

TEST(Simulation, PredictionHoldsOnScaledAndShiftedValuesAndTiesGoToLevelOne) {
    const Fixture f;
    const SimListing l = f.List(SimEquation::GeneralPolynomial);
    const L8Prediction base = PredictL8Optimum(l.L8Value, l.ListMax, f.layout);
    for (double scale : {1e-6, 1e6}) {
        for (double shift : {0.0, 1000.0}) {
            std::array<float, 9> v{};
            // A shift moves the grand mean but cancels out of the effects, and a scale multiplies
            // both. Yopt must follow as (Yopt + shift) * scale, and the chosen levels must stay
            // the same at 1e-6 as at 1e6.
            for (size_t t = 1; t <= 8; ++t) v[t] = static_cast<float>(l.L8Value[t] * scale + shift * scale);
            const L8Prediction p =
                PredictL8Optimum(v, static_cast<float>(l.ListMax * scale + shift * scale), f.layout);
            EXPECT_EQ(p.Condition, base.Condition) << scale << " " << shift;
            EXPECT_NEAR(p.Yopt, (base.Yopt + shift) * scale, 1e-5 * (base.Yopt + shift) * scale);
        }
    }
    // All eight equal: every factor ties at level 1, the prediction is the value itself; a maximum of 0
    // counts as 1.
    std::array<float, 9> equal{};
    equal.fill(3.5f);
    const L8Prediction tie = PredictL8Optimum(equal, 0, f.layout);
    EXPECT_EQ(tie.Condition, "a1b1c1d1e1f1g1");
    EXPECT_NEAR(tie.Yopt, 3.5, 1e-6);
    // With the maximum taken as 1 the error is (1 - 3.5) * 100 = -250 percent.
    EXPECT_NEAR(tie.ErrorPercent, (1 - 3.5) * 100, 1e-4);
}

TEST(Simulation, EqualValuesKeepTheEarliestRowAsMaximumAndMinimum) {
    Fixture f;
    f.in.Level2 = f.in.Level1;  // every row the same
    const SimListing l = f.List(SimEquation::Linear);
    EXPECT_EQ(l.MaxRow, 1);
    EXPECT_EQ(l.MinRow, 1);
}

TEST(Simulation, ValuesASingleCannotKeepAreToldNamingTheFirst) {
    // Whether a notice is given depends on the digits typed, not on an exact binary value: the
    // default 0.80 has no exact float, yet the first case expects no notice. 100000001 has nine
    // digits, and floats of that size are 8 apart, so it becomes 1E+08. The blanks in " 3 " do not
    // count as a change.
    struct Case {
        const char* k2;
        const char* level1C;
        const char* notice;  // "" when every value is kept as typed
    } cases[] = {
        {"1.5", "2.25", ""},
        {"1.2345678", "2.25",
         "The constant K2 cannot be kept as typed: it holds about seven significant digits, and is kept as "
         "the "
         "nearest figure it can hold. It reads \"1.2345678\" and is kept as 1.234568. The simulation "
         "computes "
         "with the figures kept."},
        {"9090709000", "100000001",
         "2 values cannot be kept as typed: each holds about seven significant digits, and is kept as the "
         "nearest figure it can hold. The first, the constant K2, reads \"9090709000\" and is kept as "
         "9.09071E+09. The simulation computes with the figures kept."},
        {" 3 ", "100000001",
         "Level-1 of factor C cannot be kept as typed: it holds about seven significant digits, and is kept "
         "as "
         "the nearest figure it can hold. It reads \"100000001\" and is kept as 1E+08. The simulation "
         "computes "
         "with the figures kept."},
    };
    for (const Case& c : cases) {
        SimInputTexts texts = DefaultTexts();
        // Index 1 is K2 and index 2 is factor C. With both inexact the notice counts 2 and names
        // K2, as the constants come before the levels.
        texts.K[1] = c.k2;
        texts.Level1[2] = c.level1C;
        SimInputs in;
        // Lost digits are not a refusal: the inputs are read without a problem and the notice is
        // asked for separately.
        ASSERT_EQ(ReadSimInputs(texts, in), "") << c.k2;
        EXPECT_EQ(SimInputsNotKeptText(in), c.notice) << c.k2 << " " << c.level1C;
    }
}

TEST(Simulation, RefusalsNameTheBoxOrTheRow) {
    SimInputs in;
    SimInputTexts bad = DefaultTexts();
    bad.Level2[2] = "2,0";
    EXPECT_EQ(ReadSimInputs(bad, in),
              "Level-2 of factor C is not a number: \"2,0\". Please enter a number and "
              "compute again.");
    bad = DefaultTexts();
    bad.K[3] = "";
    EXPECT_NE(ReadSimInputs(bad, in).find("The constant K4 is not a number"), std::string::npos);
    // A well-formed number, but beyond the range of a float, about 3.4E+38, so it is refused like
    // a text that is no number.
    bad.K[3] = "1e99";
    EXPECT_NE(ReadSimInputs(bad, in).find("K4"), std::string::npos);

    Fixture f;
    // A negative base under a fractional exponent: no real value.
    f.in.Level1[1] = -0.8f;
    SimListing l = f.List(SimEquation::GeneralPolynomial);
    EXPECT_TRUE(l.Lines.empty());
    EXPECT_NE(l.Problem.find("row 1 (A=1 B=1 C=1 D=1 E=1 F=1 G=1)"), std::string::npos) << l.Problem;
    // A zero denominator.
    Fixture z;
    // F and G must both be 0 for the denominator to vanish. The first row with both at level 2 is
    // 1 + 2 + 1 = 4.
    z.in.Level2[5] = 0;
    z.in.Level2[6] = 0;
    EXPECT_NE(z.List(SimEquation::CubicHyperbolic).Problem.find("row 4 "), std::string::npos);
    // Y <= 0 where the S/N takes its logarithm; the plain listing of the same Y is fine.
    Fixture n;
    // With all constants at -1 and positive levels, every linear Y is negative, so the S/N fails
    // at row 1.
    n.in.K.fill(-1);
    EXPECT_EQ(n.List(SimEquation::Linear).Problem, "");
    const std::string problem = n.List(SimEquation::Linear, SimListed::SNOfRoundedY).Problem;
    EXPECT_NE(problem.find("for row 1 "), std::string::npos);
    EXPECT_NE(problem.find("greater than 0"), std::string::npos);
}

TEST(Simulation, NumberForms) {
    // At most three decimals, with trailing zeros and the leading zero dropped but the point kept:
    // 12 becomes "12.". A value that rounds to zero loses its sign, so -0.0001 gives "0.".
    const std::pair<double, const char*> figures[] = {{0.25, ".25"},     {12, "12."},     {-0.4833, "-.483"},
                                                      {4.1491, "4.149"}, {-0.0001, "0."}, {0, "0."}};
    for (const auto& [v, text] : figures) EXPECT_EQ(SimFigureText(v), text) << v;
    EXPECT_EQ(SimValueText(0.5), "0.50");
    // .125 is exact in binary, so this is a true tie: it goes away from zero to .13, where
    // rounding half to even would give .12.
    EXPECT_EQ(SimValueText(-12345678.125), "-12345678.13");
}

TEST(L8Layout, RefusesAFileThatIsNotTheL8) {
    L8Layout layout;
    const std::string l16 = test::InstalledDataFolder() + "DATA-L16";
    EXPECT_NE(ReadL8Layout(l16, layout).find("instead of 8 trials of 7 columns"), std::string::npos);
    EXPECT_NE(ReadL8Layout(test::InstalledDataFolder() + "DATA-L9", layout).find("instead of"),
              std::string::npos);
    EXPECT_NE(ReadL8Layout("/nonexistent/DATA-L8", layout).find("could not be read"), std::string::npos);
    // Trial 1 has factor A at level 1 in the real array, so a 0 shows that nothing was written.
    EXPECT_EQ(layout.Level[1][1], 0);  // untouched by the refusals
}

}  // namespace
}  // namespace kv
