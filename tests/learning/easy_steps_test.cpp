// The five easy steps calculator: the prescribed tests from the installed L-8, the level totals and the
// condition for both directions, ties, the refusals, and the same results scaled and shifted.
#include "learning/easy_steps.h"

#include <gtest/gtest.h>

#include "learning_data.h"
#include "platform/basic/conversions.h"

namespace kv {
namespace {

L8Layout Installed() {
    L8Layout l;
    EXPECT_EQ(ReadL8Layout(test::InstalledDataFolder() + "DATA-L8", l), "");
    return l;
}

std::array<std::string, 8> Cells(const std::array<double, 8>& v) {
    std::array<std::string, 8> c;
    for (size_t i = 0; i < 8; ++i) c[i] = CStr(v[i]);
    return c;
}

constexpr std::array<double, 8> kExample = {8, 12, 10, 11, 15, 13, 9, 14};

TEST(EasySteps, TheEightTestsAsTheLayoutPrescribesThem) {
    const std::string text = EasyStepsLayoutText(Installed());
    EXPECT_EQ(text,
              "Test 1:    [ a1 b1 c1 d1 e1 f1 ]  result R1\n"
              "Test 2:    [ a1 b1 c2 d2 e2 f2 ]  result R2\n"
              "Test 3:    [ a1 b2 c1 d2 e2 f1 ]  result R3\n"
              "Test 4:    [ a1 b2 c2 d1 e1 f2 ]  result R4\n"
              "Test 5:    [ a2 b1 c1 d2 e1 f2 ]  result R5\n"
              "Test 6:    [ a2 b1 c2 d1 e2 f1 ]  result R6\n"
              "Test 7:    [ a2 b2 c1 d1 e2 f2 ]  result R7\n"
              "Test 8:    [ a2 b2 c2 d2 e1 f1 ]  result R8");
}

TEST(EasySteps, ExampleTotalsAndConditionBothWays) {
    const L8Layout layout = Installed();
    const EasyStepsOutcome bigger = CalculateEasySteps(Cells(kExample), false, layout);
    ASSERT_EQ(bigger.Problem, "");
    const float expected[6][2] = {{41, 51}, {48, 44}, {42, 50}, {41, 51}, {48, 44}, {45, 47}};
    for (size_t f = 0; f < 6; ++f) {
        EXPECT_EQ(bigger.Total[f][1], expected[f][0]) << f;
        EXPECT_EQ(bigger.Total[f][2], expected[f][1]) << f;
    }
    EXPECT_EQ(
        bigger.TotalsMessage,
        "Factor Effects Used to Determine Desirable Condition: [Factor and level notations: A, B, C, A1, A2, "
        "B1, etc.], Calculated Total Factor Effects:      A1= 41,  A2= 51     B1= 48,  B2= 44     C1= 42,  "
        "C2= 50     D1= 41,  D2= 51     E1= 48,  E2= 44     F1= 45,  F2= 47" +
            std::string(62, ' '));
    EXPECT_EQ(bigger.ConditionLine, "    a2 b1 c2 d2 e1 f2   for BIGGER result");
    EXPECT_EQ(CalculateEasySteps(Cells(kExample), true, layout).ConditionLine,
              "    a1 b2 c1 d1 e2 f1   for SMALLER result");
    std::array<double, 8> equal;
    equal.fill(7);
    EXPECT_EQ(CalculateEasySteps(Cells(equal), false, layout).ConditionLine,
              "    a1 b1 c1 d1 e1 f1   for BIGGER result");
    EXPECT_EQ(CalculateEasySteps(Cells(equal), true, layout).ConditionLine,
              "    a1 b1 c1 d1 e1 f1   for SMALLER result");
}

TEST(EasySteps, ConditionHoldsOnScaledAndShiftedResults) {
    const L8Layout layout = Installed();
    for (double scale : {1e-6, 1e6}) {
        for (double shift : {0.0, 500.0}) {
            std::array<double, 8> v;
            for (size_t i = 0; i < 8; ++i) v[i] = (kExample[i] + shift) * scale;
            const EasyStepsOutcome out = CalculateEasySteps(Cells(v), false, layout);
            ASSERT_EQ(out.Problem, "");
            EXPECT_EQ(out.ConditionLine, "    a2 b1 c2 d2 e1 f2   for BIGGER result")
                << scale << " " << shift;
        }
    }
}

TEST(EasySteps, RefusalsNameTheCell) {
    const L8Layout layout = Installed();
    struct Case {
        int test;
        std::string cell;
        const char* problem;
    };
    const Case cases[] = {
        {1, "0", "Please eneter data > 0 before calculating"},
        {1, "-3", "Please eneter data > 0 before calculating"},
        {1, "", "Test 1 has no result."},
        {4, "", "Test 4 has no result."},
        {6, "12kg", "The result of Test 6 is not a number: \"12kg\"."},
        {8, "1e400", "The result of Test 8 is not a number"},
        {2, std::string(5000, '7') + "x",
         "The result of Test 2 is not a number: \"77777777777777777777777777777777...[5001 characters]\"."},
    };
    for (const Case& k : cases) {
        std::array<std::string, 8> cells = Cells(kExample);
        cells[static_cast<size_t>(k.test - 1)] = k.cell;
        const EasyStepsOutcome out = CalculateEasySteps(cells, false, layout);
        EXPECT_EQ(out.ProblemCaption, "Cannot Calculate") << k.cell;
        EXPECT_EQ(out.Problem.rfind(k.problem, 0), 0u) << out.Problem;
        EXPECT_EQ(out.ConditionLine, "");
    }
    // Later results of 0 or below count as they are.
    std::array<std::string, 8> cells = Cells(kExample);
    cells[1] = "-20";
    cells[7] = " 0 ";
    EXPECT_EQ(CalculateEasySteps(cells, false, layout).Problem, "");
    // Totals beyond the single range.
    cells = Cells(kExample);
    cells[1] = cells[2] = "3e38";
    EXPECT_NE(CalculateEasySteps(cells, false, layout).Problem.find("too large"), std::string::npos);
}

}  // namespace
}  // namespace kv
