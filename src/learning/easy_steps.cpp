#include "learning/easy_steps.h"

#include <cfloat>
#include <cmath>

#include "learning/typed_number.h"
#include "platform/basic/conversions.h"
#include "platform/basic/key_text.h"

namespace kv {

namespace {

constexpr const char* kLetters = "abcdef";

}  // namespace

std::string EasyStepsLayoutText(const L8Layout& layout) {
    std::string s;
    for (int t = 1; t <= 8; ++t) {
        if (t > 1) s += "\n";
        s += "Test " + std::to_string(t) + ":    [";
        for (size_t f = 0; f < 6; ++f)
            s += std::string(" ") + kLetters[f] + std::to_string(layout.Level[t][kEasyStepsColumns[f]]);
        s += " ]  result R" + std::to_string(t);
    }
    return s;
}

EasyStepsOutcome CalculateEasySteps(const std::array<std::string, 8>& cells, bool smaller,
                                    const L8Layout& layout) {
    EasyStepsOutcome out;
    std::array<double, 9> result{};
    for (int t = 1; t <= 8; ++t) {
        const std::string& cell = cells[static_cast<size_t>(t - 1)];
        if (!ReadTypedSingle(cell, result[static_cast<size_t>(t)])) {
            out.ProblemCaption = "Cannot Calculate";
            out.Problem = TrimStr(cell).empty() ? "Test " + std::to_string(t) +
                                                      " has no result. Please enter the results of all "
                                                      "eight tests before calculating."
                                                : "The result of Test " + std::to_string(t) +
                                                      " is not a number: " + QuotedTyped(cell) +
                                                      ". Please correct it before calculating.";
            return out;
        }
    }
    if (!(result[1] > 0)) {
        out.ProblemCaption = "Cannot Calculate";
        out.Problem = "Please eneter data > 0 before calculating";
        return out;
    }
    for (size_t f = 0; f < 6; ++f) {
        double sum[3] = {};
        for (int t = 1; t <= 8; ++t)
            sum[layout.Level[t][kEasyStepsColumns[f]]] += result[static_cast<size_t>(t)];
        for (int l = 1; l <= 2; ++l) {
            if (std::fabs(sum[l]) > FLT_MAX) {
                out.ProblemCaption = "Cannot Calculate";
                out.Problem = "The results are too large to be added up. Please enter them in larger units.";
                return out;
            }
            out.Total[f][static_cast<size_t>(l)] = static_cast<float>(sum[l]);
        }
    }

    out.TotalsMessage =
        "Factor Effects Used to Determine Desirable Condition: [Factor and level notations: A, B, "
        "C, A1, A2, B1, etc.], Calculated Total Factor Effects: ";
    out.ConditionLine = "   ";
    for (size_t f = 0; f < 6; ++f) {
        const char upper = static_cast<char>(kLetters[f] - 'a' + 'A');
        const float t1 = out.Total[f][1], t2 = out.Total[f][2];
        out.TotalsMessage +=
            std::string(5, ' ') + upper + "1= " + CStrSingle(t1) + ",  " + upper + "2= " + CStrSingle(t2);
        const bool second = smaller ? t2 < t1 : t2 > t1;
        out.ConditionLine += std::string(" ") + kLetters[f] + (second ? "2" : "1");
    }
    out.TotalsMessage += std::string(62, ' ');
    out.ConditionLine += smaller ? "   for SMALLER result" : "   for BIGGER result";
    return out;
}

}  // namespace kv
